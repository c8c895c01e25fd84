#!/usr/bin/env bash
# The Wine prefix the desktop tests run the Windows program in: the fixture set-up and clean-up
# of the wine tests (tests/desktop/CMakeLists.txt), once per CTest run.
#
#   wine_prefix.sh PREFIX --start   a new prefix in PREFIX, in which Wine draws the windows'
#                                   frames itself (X11 Driver "Decorated" off), with a
#                                   wineserver kept running
#   wine_prefix.sh PREFIX --stop    shuts that wineserver down
#
# The first test's program starts Wine's desktop process on its display (wine-test --serve).
set -uo pipefail

if (($# != 2)); then
    echo "usage: wine_prefix.sh PREFIX --start | --stop" >&2
    exit 2
fi
prefix="$1"
wine_test="$(dirname "$0")/../../scripts/wine-test"

case "$2" in
--start)
    "$wine_test" "$prefix" --start || exit 1
    if ! "$wine_test" "$prefix" reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f \
        >/dev/null; then
        echo "error: cannot turn Wine's window manager decorations off in $prefix" >&2
        exit 1
    fi
    "$wine_test" "$prefix" --serve
    ;;
--stop)
    exec "$wine_test" "$prefix" --stop
    ;;
*)
    echo "usage: wine_prefix.sh PREFIX --start | --stop" >&2
    exit 2
    ;;
esac
