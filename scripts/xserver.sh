#!/usr/bin/env bash
# Private X servers for the scripts and the desktop tests: Xvfb on a display it picks itself
# (-displayfd), with a window manager that manages the screen before anything is shown on it.
# Every server, window manager and session bus started here ends with xserver_stop_all, and
# also when the shell that started it dies (setpriv --pdeathsig).
#
# Sourced:    source scripts/xserver.sh
#             xserver_start VAR WxHxDEPTH WM [XVFB_OPTION...] — sets VAR to the display (":N"),
#             and XSERVER_ENV to the other variables a program on it needs (NAME=value)
#             xserver_stop_all
# Executed:   scripts/xserver.sh WxHxDEPTH WM [XVFB_OPTION...]
#             prints "DISPLAY=:N", then the XSERVER_ENV lines, then "ready" once the window
#             manager manages the screen, then runs until it gets SIGTERM, SIGINT or SIGHUP,
#             or the server or window manager ends; the desktop tests' X11Session starts it
#             this way.
#
# WM is openbox, mutter (with a private session bus, its GL on Mesa's software renderer),
# xfwm4 (with a private session bus, no compositor), kwin (KDE Plasma's window manager in its X11
# session, kwin_x11, with a private session bus and compositing off; its Breeze frame is a title
# bar with no side or bottom border), none, or mutter-wayland: a GNOME Wayland
# session without a screen: mutter as the Wayland compositor on a virtual monitor of WxH
# (the options are further monitors' WxH) with XWayland as its X server, and programs started
# as a desktop launcher of such a session starts them (WAYLAND_DISPLAY, XDG_SESSION_TYPE=wayland
# and XDG_CURRENT_DESKTOP=GNOME besides DISPLAY, the server's XAUTHORITY and the session's
# XDG_RUNTIME_DIR); or kwin-wayland, the same with KDE's KWin as the compositor on a virtual
# screen of WxH (XDG_CURRENT_DESKTOP=KDE). Xvfb always gets -nolisten tcp
# -noreset -dpi 96. The logs are kept in a folder under TMPDIR until xserver_stop_all; on
# failure the log's last lines and one "error: ..." line go to stderr.

XSERVER_PIDS=()
XSERVER_DIRS=()
XSERVER_ENV=()
# Seconds to wait for the server, the session bus and the window manager each.
XSERVER_TIMEOUT="${XSERVER_TIMEOUT:-20}"

# Openbox without a session: one desktop, the stock theme, focus on click, and of the key
# bindings only Alt+F4, which closes the active window as on any desktop; every other key sent
# to the screen reaches the program. No "Frame" mouse bindings either: those grab the client
# area too and swallow the clicks meant for the program.
xserver_openbox_config()
{
    cat <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy></placement>
  <theme><name>Clearlooks</name></theme>
  <desktops><number>1</number></desktops>
  <keyboard>
    <keybind key="A-F4"><action name="Close"/></keybind>
  </keyboard>
  <mouse>
    <context name="Client">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
    </context>
    <context name="Titlebar">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Left" action="Drag"><action name="Move"/></mousebind>
    </context>
    <context name="Close">
      <mousebind button="Left" action="Click"><action name="Close"/></mousebind>
    </context>
  </mouse>
</openbox_config>
EOF
}

# xserver_spawn LOG COMMAND... — starts COMMAND in the background, its output in LOG, to end
# with this shell; its pid in XSERVER_PIDS and in xserver_pid.
xserver_spawn()
{
    local log="$1"
    shift
    if command -v setpriv >/dev/null; then
        setpriv --pdeathsig TERM -- "$@" </dev/null >"$log" 2>&1 &
    else
        "$@" </dev/null >"$log" 2>&1 &
    fi
    xserver_pid=$!
    XSERVER_PIDS+=("$xserver_pid")
}

# xserver_wait PID SECONDS COMMAND... — polls COMMAND every 0.1 s until it succeeds; fails
# once the process PID has ended or SECONDS have passed.
xserver_wait()
{
    local pid="$1" tries=$(($2 * 10))
    shift 2
    while ((tries-- > 0)); do
        "$@" && return 0
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.1
    done
    "$@"
}

xserver_has_display() { grep -qx '[0-9][0-9]*' "$1" 2>/dev/null; }
xserver_has_socket() { [[ -S "$1" ]]; }
xserver_wm_manages()
{
    env "${XSERVER_ENV[@]}" DISPLAY="$1" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null |
        grep -q 'window id #'
}
# Mutter names the X display it gives XWayland in its log (and keeps the server's
# authorization in a file of its own in the session's runtime folder).
xserver_mutter_display()
{
    sed -n 's/.*Using public X11 display \(:[0-9][0-9]*\).*/\1/p' "$1" | head -n 1
}
# xserver_prints COMMAND... — whether COMMAND prints something.
xserver_prints() { [[ -n "$("$@")" ]]; }

# xserver_need TOOL... — fails with one clear line for the first tool that is missing.
xserver_need()
{
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || {
            echo "error: $tool not installed" >&2
            return 1
        }
    done
}

# xserver_make_dir — a fresh folder for one desktop's logs, sockets and settings, in xs_dir,
# and the environment that keeps a session there away from the user's own configuration,
# cache and settings, in xs_env.
xserver_make_dir()
{
    xs_dir="$(mktemp -d "${TMPDIR:-/tmp}/zumpel-x.XXXXXX")" || return 1
    XSERVER_DIRS+=("$xs_dir")
    mkdir -p "$xs_dir/home" "$xs_dir/config" "$xs_dir/cache" "$xs_dir/data" "$xs_dir/runtime" &&
        chmod 700 "$xs_dir/runtime" || return 1
    xs_env=(env -u DISPLAY -u WAYLAND_DISPLAY -u SESSION_MANAGER -u XAUTHORITY HOME="$xs_dir/home"
        XDG_CONFIG_HOME="$xs_dir/config" XDG_CACHE_HOME="$xs_dir/cache" XDG_DATA_HOME="$xs_dir/data"
        XDG_RUNTIME_DIR="$xs_dir/runtime" GSETTINGS_BACKEND=memory)
}

# xserver_start_bus [env VAR=VALUE...] — a session bus of our own in xs_dir rather than
# dbus-run-session, so that stopping it is in our hands; added to xs_env. The services it starts
# on demand run with the environment given, if any.
xserver_start_bus()
{
    xserver_spawn "$xs_dir/dbus.log" "$@" dbus-daemon --session --nofork --nopidfile \
        --address="unix:path=$xs_dir/bus"
    if ! xserver_wait "$xserver_pid" "$XSERVER_TIMEOUT" xserver_has_socket "$xs_dir/bus"; then
        tail -n 5 "$xs_dir/dbus.log" >&2
        echo "error: dbus-daemon made no bus at $xs_dir/bus; see $xs_dir/dbus.log" >&2
        return 1
    fi
    xs_env+=(DBUS_SESSION_BUS_ADDRESS="unix:path=$xs_dir/bus")
}

# xserver_await_wm NAME DISPLAY — waits until the window manager started last announces itself
# on the root window, as it does once it manages the screen.
xserver_await_wm()
{
    if ! xserver_wait "$xserver_pid" "$XSERVER_TIMEOUT" xserver_wm_manages "$2"; then
        tail -n 5 "$xs_dir/wm.log" >&2
        echo "error: $1 did not start managing $2; see $xs_dir/wm.log" >&2
        return 1
    fi
}

# xserver_start VAR WxHxDEPTH WM [XVFB_OPTION...]
xserver_start()
{
    local xs_var="$1" xs_screen="$2" xs_wm="$3" xs_dir xs_display xs_env=()
    shift 3
    XSERVER_ENV=()
    case "$xs_wm" in
    openbox | none) xserver_need Xvfb xprop ${xs_wm/none/} || return 1 ;;
    mutter | xfwm4) xserver_need Xvfb xprop dbus-daemon "$xs_wm" || return 1 ;;
    kwin) xserver_need Xvfb xprop dbus-daemon kwin_x11 || return 1 ;;
    mutter-wayland)
        xserver_start_wayland "$xs_var" "$xs_screen" "$@"
        return
        ;;
    kwin-wayland)
        xserver_start_kwin "$xs_var" "$xs_screen" "$@"
        return
        ;;
    *)
        echo "error: unknown window manager '$xs_wm' (openbox, mutter, xfwm4, kwin," \
            "mutter-wayland, kwin-wayland or none)" >&2
        return 1
        ;;
    esac
    xserver_make_dir || return 1

    # Xvfb writes the number of the display it took once it accepts connections.
    xserver_spawn "$xs_dir/xvfb.log" Xvfb -displayfd 3 -screen 0 "$xs_screen" -nolisten tcp -noreset \
        -dpi 96 "$@" 3>"$xs_dir/display"
    if ! xserver_wait "$xserver_pid" "$XSERVER_TIMEOUT" xserver_has_display "$xs_dir/display"; then
        tail -n 5 "$xs_dir/xvfb.log" >&2
        echo "error: Xvfb did not start; see $xs_dir/xvfb.log" >&2
        return 1
    fi
    xs_display=":$(head -n 1 "$xs_dir/display")"
    xs_env+=(DISPLAY="$xs_display")

    case "$xs_wm" in
    openbox)
        xserver_openbox_config >"$xs_dir/openbox-rc.xml"
        xserver_spawn "$xs_dir/wm.log" "${xs_env[@]}" openbox --sm-disable \
            --config-file "$xs_dir/openbox-rc.xml"
        ;;
    mutter)
        xserver_start_bus || return 1
        xserver_spawn "$xs_dir/wm.log" "${xs_env[@]}" mutter --x11 --replace --sm-disable
        ;;
    xfwm4)
        xserver_start_bus || return 1
        xserver_spawn "$xs_dir/wm.log" "${xs_env[@]}" xfwm4 --compositor=off --sm-client-disable
        ;;
    kwin)
        # KWIN_COMPOSE=N: no compositor, as on a machine without GL; KWin would otherwise try
        # OpenGL on Xvfb, then XRender. KWin's first call for its shortcuts has the bus start
        # KDE's shortcut service, which needs the display and the session's folders, as in a
        # Plasma session: without the display it aborted at once, and KWin asked again and again
        # (144 times) for 12-18 s before it managed the screen.
        xserver_start_bus "${xs_env[@]}" || return 1
        xserver_spawn "$xs_dir/wm.log" "${xs_env[@]}" KWIN_COMPOSE=N kwin_x11 --replace
        ;;
    esac
    if [[ $xs_wm != none ]]; then
        xserver_await_wm "$xs_wm" "$xs_display" || return 1
    fi
    printf -v "$xs_var" '%s' "$xs_display"
}

# xserver_await_wayland VAR NAME DESKTOP COMMAND ARG — once COMMAND ARG prints the display of the
# XWayland that the compositor NAME started, the session's environment goes to XSERVER_ENV
# (with XWayland's authorization where the compositor keeps one in the runtime folder), and
# VAR is set to the display once NAME manages it.
xserver_await_wayland()
{
    local xs_out="$1" xs_name="$2" xs_desktop="$3" xs_display xs_auth
    shift 3
    if ! xserver_wait "$xserver_pid" "$XSERVER_TIMEOUT" xserver_prints "$@"; then
        tail -n 5 "$xs_dir/wm.log" >&2
        echo "error: $xs_name started no Wayland session with XWayland; see $xs_dir/wm.log" >&2
        return 1
    fi
    xs_display="$("$@")"
    XSERVER_ENV=(WAYLAND_DISPLAY=wayland-zumpel XDG_RUNTIME_DIR="$xs_dir/runtime"
        XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP="$xs_desktop")
    xs_auth="$(find "$xs_dir/runtime" -maxdepth 1 -name '*Xwaylandauth*' | head -n 1)"
    [[ -n $xs_auth ]] && XSERVER_ENV+=(XAUTHORITY="$xs_auth")
    xserver_await_wm "$xs_name" "$xs_display" || return 1
    printf -v "$xs_out" '%s' "$xs_display"
}

# xserver_start_wayland VAR WxHxDEPTH [WxH...] — the GNOME Wayland session: mutter on a virtual
# monitor of WxH (and one more for each further WxH, side by side, left to right), drawing
# with Mesa's software renderer, and XWayland, which mutter starts on the first free display
# and manages as the X window manager.
xserver_start_wayland()
{
    local xs_var="$1" xs_dir xs_env=() xs_monitors=(--virtual-monitor "${2%x*}") xs_size
    shift 2
    for xs_size in "$@"; do
        if [[ ! $xs_size =~ ^[0-9]+x[0-9]+$ ]]; then
            echo "error: mutter-wayland takes further monitors as WxH, not '$xs_size'" >&2
            return 1
        fi
        xs_monitors+=(--virtual-monitor "$xs_size")
    done
    xserver_need mutter Xwayland xprop dbus-daemon || return 1
    xserver_make_dir || return 1
    xserver_start_bus || return 1
    xserver_spawn "$xs_dir/wm.log" "${xs_env[@]}" mutter --wayland --headless "${xs_monitors[@]}" \
        --wayland-display=wayland-zumpel --sm-disable
    xserver_await_wayland "$xs_var" mutter GNOME xserver_mutter_display "$xs_dir/wm.log"
}

# The X display of the XWayland that the process PID started, from its command line.
xserver_child_xwayland()
{
    local stat args
    for stat in /proc/[0-9]*/stat; do
        [[ "$(cut -d ' ' -f 4 "$stat" 2>/dev/null)" == "$1" ]] || continue
        args="$(tr '\0' ' ' <"${stat%/stat}/cmdline" 2>/dev/null)"
        [[ $args =~ Xwayland\ (:[0-9]+) ]] && echo "${BASH_REMATCH[1]}" && return 0
    done
    return 1
}

# The X display that the process PID listens on, from the sockets it holds: KWin 6 makes
# XWayland's sockets itself and starts XWayland only once a client connects.
xserver_listening_display()
{
    local fd link
    for fd in /proc/"$1"/fd/*; do
        link="$(readlink "$fd" 2>/dev/null)"
        [[ $link =~ ^socket:\[([0-9]+)\]$ ]] || continue
        awk -v inode="${BASH_REMATCH[1]}" '$7 == inode { print $8 }' /proc/net/unix
    done | sed -n 's#.*/tmp/\.X11-unix/X\([0-9][0-9]*\)$#:\1#p' | head -n 1
}

# The X display of KDE's Wayland session: the XWayland that KWin 5 starts at once, or the one
# that KWin 6 starts on demand.
xserver_kwin_display()
{
    xserver_child_xwayland "$1" || xserver_listening_display "$1"
}

# xserver_start_kwin VAR WxHxDEPTH [WxH...] — the KDE Plasma Wayland session's compositor:
# KWin on a virtual screen of WxH (and one more of the same size for each further WxH), drawing
# with Mesa's software renderer, with XWayland, which KWin starts on the first free display and
# manages as the X window manager. KWin's binary carries a file capability that a container may
# not grant, so a copy of it runs, which lacks it.
xserver_start_kwin()
{
    local xs_var="$1" xs_size="${2%x*}" xs_dir xs_env=() xs_more
    shift 2
    # KWin's virtual outputs all have the one size, side by side, left to right.
    for xs_more in "$@"; do
        if [[ $xs_more != "$xs_size" ]]; then
            echo "error: kwin-wayland takes further monitors of its first one's size" \
                "($xs_size), not '$xs_more'" >&2
            return 1
        fi
    done
    xserver_need kwin_wayland Xwayland xprop dbus-daemon || return 1
    xserver_make_dir || return 1
    cp "$(command -v kwin_wayland)" "$xs_dir/kwin_wayland" || return 1
    xserver_start_bus || return 1
    xserver_spawn "$xs_dir/wm.log" "${xs_env[@]}" "$xs_dir/kwin_wayland" --virtual --xwayland \
        --width "${xs_size%x*}" --height "${xs_size#*x}" --output-count $(($# + 1)) \
        --socket wayland-zumpel --no-lockscreen --no-global-shortcuts --no-kactivities
    xserver_await_wayland "$xs_var" KWin KDE xserver_kwin_display "$xserver_pid"
}

# Ends every process xserver_start started, and removes its folders.
xserver_stop_all()
{
    local pid dir
    for pid in "${XSERVER_PIDS[@]}"; do
        kill "$pid" 2>/dev/null
    done
    for pid in "${XSERVER_PIDS[@]}"; do
        wait "$pid" 2>/dev/null
    done
    for dir in "${XSERVER_DIRS[@]}"; do
        rm -rf "$dir"
    done
    XSERVER_PIDS=()
    XSERVER_DIRS=()
    XSERVER_ENV=()
}

# Executed rather than sourced: one desktop, kept until told to end.
if [[ "${BASH_SOURCE[0]}" == "$0" ]]; then
    set -uo pipefail
    if (($# < 2)); then
        echo "usage: $0 WxHxDEPTH openbox|mutter|xfwm4|kwin|mutter-wayland|kwin-wayland|none" \
            "[OPTION...]" >&2
        exit 2
    fi
    trap 'xserver_stop_all; exit 0' TERM INT HUP
    trap xserver_stop_all EXIT
    xserver_start display "$@" || exit 1
    echo "DISPLAY=$display"
    ((${#XSERVER_ENV[@]})) && printf '%s\n' "${XSERVER_ENV[@]}"
    echo ready
    # Until a signal comes (its trap ends the script), or the server or the window manager
    # ends on its own.
    wait -n
    echo "error: the X server or the window manager ended" >&2
    exit 1
fi
