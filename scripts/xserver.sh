#!/usr/bin/env bash
# Private X servers for the scripts and the desktop tests: Xvfb on a display it picks itself
# (-displayfd), with a window manager that manages the screen before anything is shown on it.
# Every server, window manager and session bus started here ends with xserver_stop_all, and
# also when the shell that started it dies (setpriv --pdeathsig).
#
# Sourced:    source scripts/xserver.sh
#             xserver_start VAR WxHxDEPTH WM [XVFB_OPTION...] — sets VAR to the display (":N")
#             xserver_stop_all
# Executed:   scripts/xserver.sh WxHxDEPTH WM [XVFB_OPTION...]
#             prints "DISPLAY=:N" once the window manager manages the screen, then runs until
#             it gets SIGTERM, SIGINT or SIGHUP, or the server or window manager ends; the
#             desktop tests' X11Session starts it this way.
#
# WM is openbox, mutter (with a private session bus, its GL on Mesa's software renderer),
# xfwm4 (with a private session bus, no compositor) or none. Xvfb always gets -nolisten tcp
# -noreset -dpi 96. The logs are kept in a folder under TMPDIR until xserver_stop_all; on
# failure the log's last lines and one "error: ..." line go to stderr.

XSERVER_PIDS=()
XSERVER_DIRS=()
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
    DISPLAY="$1" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id #'
}

# xserver_start VAR WxHxDEPTH WM [XVFB_OPTION...]
xserver_start()
{
    local xs_var="$1" xs_screen="$2" xs_wm="$3" xs_dir xs_display
    shift 3
    case "$xs_wm" in
    openbox | mutter | xfwm4 | none) ;;
    *)
        echo "error: unknown window manager '$xs_wm' (openbox, mutter, xfwm4 or none)" >&2
        return 1
        ;;
    esac
    local xs_tools=(Xvfb xprop) xs_tool
    [[ $xs_wm != none ]] && xs_tools+=("$xs_wm")
    [[ $xs_wm == mutter || $xs_wm == xfwm4 ]] && xs_tools+=(dbus-daemon)
    for xs_tool in "${xs_tools[@]}"; do
        command -v "$xs_tool" >/dev/null || {
            echo "error: $xs_tool not installed" >&2
            return 1
        }
    done
    xs_dir="$(mktemp -d "${TMPDIR:-/tmp}/zumpel-x.XXXXXX")" || return 1
    XSERVER_DIRS+=("$xs_dir")
    mkdir -p "$xs_dir/home" "$xs_dir/config" "$xs_dir/cache" "$xs_dir/data" "$xs_dir/runtime" &&
        chmod 700 "$xs_dir/runtime" || return 1

    # Xvfb writes the number of the display it took once it accepts connections.
    xserver_spawn "$xs_dir/xvfb.log" Xvfb -displayfd 3 -screen 0 "$xs_screen" -nolisten tcp -noreset \
        -dpi 96 "$@" 3>"$xs_dir/display"
    if ! xserver_wait "$xserver_pid" "$XSERVER_TIMEOUT" xserver_has_display "$xs_dir/display"; then
        tail -n 5 "$xs_dir/xvfb.log" >&2
        echo "error: Xvfb did not start; see $xs_dir/xvfb.log" >&2
        return 1
    fi
    xs_display=":$(head -n 1 "$xs_dir/display")"

    if [[ $xs_wm != none ]]; then
        # The window manager away from the user's own configuration, cache and settings.
        local xs_env=(env -u WAYLAND_DISPLAY -u SESSION_MANAGER DISPLAY="$xs_display" HOME="$xs_dir/home"
            XDG_CONFIG_HOME="$xs_dir/config" XDG_CACHE_HOME="$xs_dir/cache" XDG_DATA_HOME="$xs_dir/data"
            XDG_RUNTIME_DIR="$xs_dir/runtime" GSETTINGS_BACKEND=memory)
        if [[ $xs_wm == mutter || $xs_wm == xfwm4 ]]; then
            # A bus of our own rather than dbus-run-session, so that stopping it is in our
            # hands.
            xserver_spawn "$xs_dir/dbus.log" dbus-daemon --session --nofork --nopidfile \
                --address="unix:path=$xs_dir/bus"
            if ! xserver_wait "$xserver_pid" "$XSERVER_TIMEOUT" xserver_has_socket "$xs_dir/bus"; then
                tail -n 5 "$xs_dir/dbus.log" >&2
                echo "error: dbus-daemon made no bus at $xs_dir/bus; see $xs_dir/dbus.log" >&2
                return 1
            fi
            xs_env+=(DBUS_SESSION_BUS_ADDRESS="unix:path=$xs_dir/bus")
        fi
        case "$xs_wm" in
        openbox)
            xserver_openbox_config >"$xs_dir/openbox-rc.xml"
            xserver_spawn "$xs_dir/wm.log" "${xs_env[@]}" openbox --sm-disable \
                --config-file "$xs_dir/openbox-rc.xml"
            ;;
        mutter)
            xserver_spawn "$xs_dir/wm.log" "${xs_env[@]}" mutter --x11 --replace --sm-disable
            ;;
        xfwm4)
            xserver_spawn "$xs_dir/wm.log" "${xs_env[@]}" xfwm4 --compositor=off --sm-client-disable
            ;;
        esac
        # A window manager announces itself on the root window once it manages the screen.
        if ! xserver_wait "$xserver_pid" "$XSERVER_TIMEOUT" xserver_wm_manages "$xs_display"; then
            tail -n 5 "$xs_dir/wm.log" >&2
            echo "error: $xs_wm did not start managing $xs_display; see $xs_dir/wm.log" >&2
            return 1
        fi
    fi
    printf -v "$xs_var" '%s' "$xs_display"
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
}

# Executed rather than sourced: one desktop, kept until told to end.
if [[ "${BASH_SOURCE[0]}" == "$0" ]]; then
    set -uo pipefail
    if (($# < 2)); then
        echo "usage: $0 WxHxDEPTH openbox|mutter|xfwm4|none [XVFB_OPTION...]" >&2
        exit 2
    fi
    trap 'xserver_stop_all; exit 0' TERM INT HUP
    trap xserver_stop_all EXIT
    xserver_start display "$@" || exit 1
    echo "DISPLAY=$display"
    # Until a signal comes (its trap ends the script), or the server or the window manager
    # ends on its own.
    wait -n
    echo "error: the X server or the window manager ended" >&2
    exit 1
fi
