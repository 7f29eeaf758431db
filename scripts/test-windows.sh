#!/usr/bin/env bash
# Cross-builds the Windows DLL and the test programs with mingw-w64 and runs
# the whole test suite under Wine, headless.
#   build/mingw-deps  static TinyXML, pugixml, jsoncpp, GoogleTest (cached)
#   build/mingw       the cross build
#   build/wineprefix  the Wine prefix, made once
# Installs missing packages first. Extra arguments go to ctest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/install-deps.sh --windows
jobs=$(nproc)

scripts/build-mingw-deps.sh "$root/build/mingw-deps"

echo "=== mingw: configure and build"
# The "mingw" preset: toolchain cmake/mingw-w64-x86_64.cmake, build/mingw,
# EAS_DEPS_PREFIX=build/mingw-deps/prefix.
cmake --preset mingw >/dev/null
cmake --build --preset mingw -j "$jobs"

# Every test program runs through tests/windows/wine_launcher.py (the
# build sets it as the emulator): a pass is the program's own word, and a
# run that Wine's server dies under is ended and run again on a new server.
export WINEPREFIX=$root/build/wineprefix
launcher=(python3 "$root/tests/windows/wine_launcher.py" "--prefix=$WINEPREFIX")
# Whatever an earlier run left, then one persistent server for the run with
# Wine's background processes started now, detached from any test's output
# (made with the prefix, the first time).
"${launcher[@]}" --stop
"${launcher[@]}" --start
trap '"${launcher[@]}" --stop' EXIT

echo "=== mingw: test under wine"
rc=0
ctest --test-dir build/mingw -j "$jobs" --output-on-failure "$@" </dev/null || rc=$?
"${launcher[@]}" --summary
"${launcher[@]}" --check-log build/mingw/Testing/Temporary/LastTest.log || { [ "$rc" -ne 0 ] || rc=1; }
exit "$rc"
