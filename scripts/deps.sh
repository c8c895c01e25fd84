# shellcheck shell=bash
# Sourced by the scripts in scripts/: makes sure the Debian packages they need are present.

# The program draws its layouts' font with Liberation Sans, and its menus with the desktop's
# default sans-serif font, DejaVu Sans on Debian: without it a fresh system falls back to a
# narrow monospaced look.
# shellcheck disable=SC2034 # the lists are used by the scripts that source this file
ZUMPEL_BUILD_PACKAGES=(build-essential cmake pkg-config qt6-base-dev libjpeg62-turbo-dev
    libxcb1-dev libgl-dev fonts-liberation fonts-dejavu-core)
# The desktop tests drive a private X server: Xvfb, the window managers they run under (openbox,
# mutter, xfwm4 and KDE's KWin in its X11 session with its Breeze frame, the latter three with a
# private session bus from dbus-daemon, mutter's GL on Mesa's software renderer), the X
# command-line tools (xrandr among them, which divides a screen into two monitors), and
# at-spi2-core's accessibility bus that a screen reader reads the windows from. Mutter and KWin
# also run the GNOME and KDE Wayland sessions, with XWayland as their X server and Qt's Wayland
# plugin there for the program to choose. Python runs the check of the sources' include graph;
# doctest, header-only, runs the tests of the parts that stand on no Qt.
# shellcheck disable=SC2034
ZUMPEL_TEST_PACKAGES=(xvfb openbox mutter xfwm4 kwin-x11 kwin-style-breeze kwin-wayland xwayland
    qt6-wayland dbus-daemon libgl1-mesa-dri xdotool imagemagick x11-utils x11-xserver-utils wmctrl
    libbenchmark-dev doctest-dev desktop-file-utils appstream at-spi2-core python3)
# The fuzz step of scripts/test builds its libFuzzer targets with clang and its runtimes: the
# release's default clang (14 on Debian 12, 19 on Debian 13), through the unversioned packages
# that both releases have.
# shellcheck disable=SC2034
ZUMPEL_FUZZ_PACKAGES=(clang libclang-rt-dev)

# scripts/fresh-check: fresh Debian roots, and a private X server to show the program's window.
# shellcheck disable=SC2034
ZUMPEL_FRESH_CHECK_PACKAGES=(debootstrap git xvfb openbox xdotool wmctrl x11-utils imagemagick)
# scripts/package: the Debian package's build tools and its checker; the build's own packages
# are listed in debian/control.
# shellcheck disable=SC2034
ZUMPEL_PACKAGE_PACKAGES=(dpkg-dev debhelper lintian)

# scripts/windows: the Windows build, cross-compiled and tested under Wine.
# - g++-mingw-w64-x86-64-posix: the compilers (and binutils with windres) for 64-bit Windows,
#   in their posix flavour, whose C++ library has std::thread and std::mutex (the win32 one
#   has neither);
# - cmake and make: the build, as on Linux;
# - dpkg-dev: apt-get source unpacks Debian's libjpeg-turbo source with its dpkg-source (there
#   is no Windows build of libjpeg in Debian, so it is built from that source);
# - doctest-dev: the tests' framework, header-only, so the host's headers serve the Windows
#   build too;
# - wine and wine64: the tests and the installer run under Wine, with its 64-bit loader (both
#   names exist in Debian 12 and 13); most tests are console programs and need no display;
# - xvfb and x11-utils (xprop): a private X server for the tests that open windows
#   (scripts/wine-desktop-test);
# - nsis: makensis builds the installer; zip the portable archive.
# shellcheck disable=SC2034
ZUMPEL_WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix cmake make dpkg-dev doctest-dev wine wine64
    nsis zip xvfb x11-utils)

# ensure_packages PKG... — installs whichever of PKG are missing; returns non-zero (after one
# clear line on stderr) when they cannot be installed.
ensure_packages()
{
    local missing=() pkg
    if ! command -v dpkg-query >/dev/null; then
        echo "error: dpkg-query not found; install these Debian packages by hand: $*" >&2
        return 1
    fi
    for pkg in "$@"; do
        if [[ "$(dpkg-query -W -f='${db:Status-Abbrev}' "$pkg" 2>/dev/null)" != ii* ]]; then
            missing+=("$pkg")
        fi
    done
    ((${#missing[@]} == 0)) && return 0

    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -q -y -o DPkg::Lock::Timeout=300)
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null || ! sudo -n true 2>/dev/null; then
            echo "error: missing packages; run: sudo apt-get update && sudo apt-get install -y" \
                "--no-install-recommends ${missing[*]}" >&2
            return 1
        fi
        apt=(sudo -n "${apt[@]}")
    fi

    echo "Installing missing packages: ${missing[*]}"
    local log
    log="$(mktemp "${TMPDIR:-/tmp}/zumpel-apt.XXXXXX.log")"
    if ! { "${apt[@]}" update && "${apt[@]}" install --no-install-recommends "${missing[@]}"; } \
        </dev/null >"$log" 2>&1; then
        tail -n 15 "$log" >&2
        echo "error: installing packages failed (${missing[*]}); full log: $log" >&2
        return 1
    fi
    rm -f "$log"
}
