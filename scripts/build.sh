# shellcheck shell=bash
# Sourced by scripts/run and scripts/test: configure and build one build tree, quietly.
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

# build_tree PRESET DIR — configures with the CMake preset PRESET (CMakePresets.json), whose
# build directory is DIR, and builds it from the repository in the current directory. More
# trees, e.g. a sanitizer build, are just further calls with their own preset. BUILD_TARGETS,
# if set, names the targets to build instead of all.
build_tree()
{
    local preset="$1" dir="$2" targets=()
    [[ -n "${BUILD_TARGETS:-}" ]] && read -ra targets <<<"--target $BUILD_TARGETS"
    mkdir -p "$dir" || return 1
    echo "Configuring in $dir/ ..."
    run_logged "configure ($dir)" "$dir/configure.log" cmake --preset "$preset" || return 1
    echo "Building in $dir/ ..."
    run_logged "build ($dir)" "$dir/build.log" \
        cmake --build "$dir" -j"$(nproc)" "${targets[@]}" || return 1
}
