# shellcheck shell=bash
# Sourced by scripts/run, scripts/test and scripts/busy-check: configure and build one build
# tree, quietly, and the environment the sanitizer build's tests run in.
# Each step's full output goes to <build dir>/<step>.log; on failure the tail of that log is shown.

# run_logged STEP LOG COMMAND... — runs COMMAND with its output in LOG.
run_logged()
{
    local step="$1" log="$2"
    shift 2
    if ! "$@" </dev/null >"$log" 2>&1; then
        tail -n 30 "$log" >&2
        echo "error: $step failed; full log: $log" >&2
        return 1
    fi
}

# build_tree PRESET DIR [CACHE_ARG...] — configures with the CMake preset PRESET
# (CMakePresets.json), whose build directory is DIR, and the further -D arguments given, and
# builds it from the repository in the current directory. More trees, e.g. a sanitizer build,
# are just further calls with their own preset. BUILD_TARGETS, if set, names the targets to
# build instead of all.
build_tree()
{
    local preset="$1" dir="$2" targets=()
    shift 2
    [[ -n "${BUILD_TARGETS:-}" ]] && read -ra targets <<<"--target $BUILD_TARGETS"
    mkdir -p "$dir" || return 1
    echo "Configuring in $dir/ ..."
    run_logged "configure ($dir)" "$dir/configure.log" cmake --preset "$preset" "$@" || return 1
    echo "Building in $dir/ ..."
    run_logged "build ($dir)" "$dir/build.log" \
        cmake --build "$dir" -j"$(nproc)" "${targets[@]}" || return 1
}

# The sanitizers stop at the first report, with a stack; leaks are reported at exit, except
# the system libraries' own caches listed in tests/lsan.supp. Qt 6.8 (Debian 13) asks the
# desktop portal for its version at start and leaves the call pending at exit when no portal
# answers, as in the tests' sessions; that probe is left out here, so that a leak report is
# always the program's. Likewise Mesa's EGL, which Qt's Wayland plugin sets up for GL buffers
# the program never uses when it runs natively on Wayland, keeps a buffer from its one-time
# set-up in a driver it unloads at exit, where no suppression can name it: the plugin is left
# with shared-memory buffers only, as the program's windows use anyway.
sanitizer_env()
{
    export QT_NO_XDG_DESKTOP_PORTAL=1 QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=0
    export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
    export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
}
