#!/usr/bin/env bash
# scripts/include-graph on small source trees, one break of the layering each: each must be
# found, named in its own section and fail the run; includes the layering allows must pass.
# Usage: include_graph_cases.sh PYTHON SCRIPT
set -uo pipefail

python="$1" script="$2"
root="$(mktemp -d "${TMPDIR:-/tmp}/zumpel-include-graph.XXXXXX")"
trap 'rm -rf "$root"' EXIT
failures=0

# check NAME EXPECTED_STATUS EXPECTED_LINE FILE=INCLUDE... — makes a tree in which each FILE
# (below src/) includes INCLUDE ("-" for nothing; <Header> for an outside header), runs the
# script on it and compares. ALLOWED=FILE:<Header> lists a toolkit header as allowed.
check()
{
    local name="$1" status="$2" line="$3" tree="$root/$1" pair file include output actual
    shift 3
    mkdir -p "$tree"
    : >"$tree.allowed"
    for pair in "$@"; do
        file="${pair%%=*}" include="${pair#*=}"
        if [[ "$file" == ALLOWED ]]; then
            echo "${include%%:*} ${include#*:}" >>"$tree.allowed"
            continue
        fi
        mkdir -p "$tree/$(dirname "$file")"
        if [[ "$include" == \<* ]]; then
            echo "#include $include" >>"$tree/$file"
        elif [[ "$include" != - ]]; then
            echo "#include \"$include\"" >>"$tree/$file"
        fi
        touch "$tree/$file"
    done
    output="$("$python" "$script" --src "$tree" --allowed "$tree.allowed")"
    actual=$?
    if ((actual != status)) || ! grep -qxF -- "$line" <<<"$output"; then
        echo "FAIL: $name: exit status $actual (expected $status), no line \"$line\" in:" >&2
        echo "$output" >&2
        failures=$((failures + 1))
    else
        echo "ok: $name"
    fi
}

check "layered" 0 "The layering holds." \
    Unit1.cpp=vcl/Form.h vcl/Form.h=Control.h vcl/Form.cpp=platform/WindowPeer.h \
    vcl/Control.h=- vcl/platform/WindowPeer.h=vcl/Types.h vcl/Types.h=- \
    vcl/Form_p.h=- vcl/FormInternals.cpp=Form_p.h \
    vcl/platform/qt/QtPlatform.cpp=vcl/platform/WindowPeer.h \
    vcl/platform/qt/FormWindow.cpp=../x11/XConnection.h vcl/platform/x11/XConnection.h=- \
    vcl/platform/recording/RecordingWindow.cpp=../WindowPeer.h
check "platform includes a form" 1 "  vcl/platform/FormWindow.cpp -> vcl/Form.h" \
    vcl/platform/FormWindow.cpp=vcl/Form.h vcl/Form.h=-
check "description includes a window unit" 1 "  vcl/description/Loader.cpp -> Unit1.h" \
    vcl/description/Loader.cpp=Unit1.h Unit1.h=-
check "public header shows an internal one" 1 "Internal headers shown by public headers: 1" \
    vcl/Control.h=platform/FormPresentation.h vcl/platform/FormPresentation.h=-
check "window unit includes a private header" 1 \
    "Private headers included by window units or public headers: 1" \
    Unit1.cpp=vcl/Form_p.h vcl/Form_p.h=-
check "files include each other" 1 "  vcl/A.h <-> vcl/B.h" vcl/A.h=B.h vcl/B.h=A.h

check "toolkit header above the platform" 1 "  vcl/Form.h -> <QString>" \
    vcl/Form.h="<QString>" vcl/platform/qt/FormWindow.cpp="<QWidget>"
check "toolkit header in the platform interface" 1 "  vcl/platform/Canvas.h -> <QPainter>" \
    vcl/platform/Canvas.h="<QPainter>"
check "X header in a window unit" 1 "  Unit1.cpp -> <xcb/xcb.h>" Unit1.cpp="<xcb/xcb.h>"
check "toolkit header in the recording platform" 1 \
    "  vcl/platform/recording/RecordingCanvas.cpp -> <QPainter>" \
    vcl/platform/recording/RecordingCanvas.cpp="<QPainter>"
check "Windows header above the platform" 1 "  vcl/Form.cpp -> <windows.h>" \
    vcl/Form.cpp="<windows.h>" vcl/platform/win32/Win32Platform.cpp="<windows.h>"
check "Qt header in the Win32 platform" 1 "  vcl/platform/win32/Win32Canvas.cpp -> <QPainter>" \
    vcl/platform/win32/Win32Canvas.cpp="<QPainter>"
check "Windows header in the Qt platform" 1 "  vcl/platform/qt/QtProcess.cpp -> <commctrl.h>" \
    vcl/platform/qt/QtProcess.cpp="<commctrl.h>"
check "Win32 platform includes the Qt one" 1 \
    "  vcl/platform/win32/Win32Fonts.cpp -> vcl/platform/qt/QtGraphics.h" \
    vcl/platform/win32/Win32Fonts.cpp=vcl/platform/qt/QtGraphics.h vcl/platform/qt/QtGraphics.h=-
check "toolkit headers allowed, and anywhere below the platform" 0 "The layering holds." \
    vcl/platform/win32/Win32Process.cpp="<windows.h>" \
    vcl/platform/win32/Win32Process.cpp=vcl/platform/Process.h vcl/platform/Process.h=- \
    vcl/Form.h="<QString>" ALLOWED="vcl/Form.h:<QString>" vcl/platform/qt/FormWindow.cpp="<QWidget>" \
    vcl/platform/x11/XConnection.cpp="<xcb/xcb.h>" vcl/Types.h="<cstdint>"
check "allowance left behind" 1 \
    "Allowed toolkit headers no longer included (take them off the allowance): 1" \
    vcl/Form.h="<QString>" ALLOWED="vcl/Form.h:<QString>" ALLOWED="vcl/Form.h:<QSize>"

check "platform interface includes the Qt platform" 1 \
    "  vcl/platform/Platform.h -> vcl/platform/qt/QtString.h" \
    vcl/platform/Platform.h=qt/QtString.h vcl/platform/qt/QtString.h=-
check "platform interface includes the start-up" 1 \
    "  vcl/platform/Platform.h -> vcl/startup/CommandLine.h" \
    vcl/platform/Platform.h=vcl/startup/CommandLine.h vcl/startup/CommandLine.h=-
check "a component includes the Qt platform" 1 "  vcl/Form.cpp -> vcl/platform/qt/FormWindow.h" \
    vcl/Form.cpp=platform/qt/FormWindow.h vcl/platform/qt/FormWindow.h=-
check "the recording platform includes the Qt one" 1 \
    "  vcl/platform/recording/RecordingPlatform.cpp -> vcl/platform/qt/QtString.h" \
    vcl/platform/recording/RecordingPlatform.cpp=../qt/QtString.h vcl/platform/qt/QtString.h=-
check "the X11 units include the Qt platform" 1 \
    "  vcl/platform/x11/XConnection.cpp -> vcl/platform/qt/QtString.h" \
    vcl/platform/x11/XConnection.cpp=../qt/QtString.h vcl/platform/qt/QtString.h=-
check "the Qt platform includes the start-up" 1 \
    "  vcl/platform/qt/QtProcess.cpp -> vcl/startup/ProcessStart.h" \
    vcl/platform/qt/QtProcess.cpp=vcl/startup/ProcessStart.h vcl/startup/ProcessStart.h=-

((failures == 0))
