#!/usr/bin/env bash
# Configures the sources with ZUMPEL_QT off and Qt made impossible to find, builds all there is
# (the components, the window units, the recording platform and the tests on it) and runs those
# tests. A Qt header reached by anything built fails the compile: Qt's headers lie outside the
# compiler's own include path, and nothing puts them on it.
# Usage: builds_without_qt.sh SOURCE_DIR BUILD_DIR CXX_COMPILER
set -euo pipefail

source_dir="$1" build_dir="$2" compiler="$3"
rm -rf "$build_dir"
cmake -S "$source_dir" -B "$build_dir" -DZUMPEL_QT=OFF -DBUILD_TESTING=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON -DCMAKE_CXX_COMPILER="$compiler" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$build_dir.configure.log" 2>&1 ||
    { tail -n 30 "$build_dir.configure.log"; exit 1; }
cmake --build "$build_dir" -j"$(nproc)" >"$build_dir.build.log" 2>&1 ||
    { grep -m 20 -E "error" "$build_dir.build.log"; exit 1; }
# What was built is what was meant to be: the window units and main() among it.
for object in Unit1.cpp.o Unit2.cpp.o Unit3.cpp.o ProgramWindows.cpp.o main.cpp.o \
    DescriptionLoader.cpp.o Application.cpp.o; do
    if ! find "$build_dir" -name "$object" | grep -q .; then
        echo "error: $object was not built without Qt" >&2
        exit 1
    fi
done
ctest --test-dir "$build_dir" --output-on-failure --no-tests=error -j"$(nproc)" </dev/null
