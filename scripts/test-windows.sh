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

# Wine, without a display and without its own chatter.
export WINEPREFIX=$root/build/wineprefix
export WINEARCH=win64
export WINEDEBUG=-all
# No Mono or Gecko prompts when the prefix is made.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "=== wine: making the prefix"
  wineboot --init >/dev/null 2>&1 </dev/null
fi

# One persistent server for the whole run: without it every test program
# pays Wine's start-up again, and a server that exits between two programs
# can leave a pipe hanging.
wineserver -k >/dev/null 2>&1 || true
wineserver -p
stop_wineserver() { wineserver -k >/dev/null 2>&1 || true; }
trap stop_wineserver EXIT
# Start Wine's own background processes now, detached from any pipe: when
# the first test program starts them, they keep its output pipe open and
# ctest waits for it until the time-out.
wine cmd.exe /c exit </dev/null >/dev/null 2>&1

echo "=== mingw: test under wine"
# Wine is a stand-in for Windows, with start-up hiccups of its own: a test
# that fails there gets one more run.
ctest --test-dir build/mingw -j "$jobs" --output-on-failure --timeout 300 --repeat until-pass:2 "$@" </dev/null
