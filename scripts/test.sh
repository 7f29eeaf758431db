#!/usr/bin/env bash
# Builds and runs every test: the native build, the AddressSanitizer +
# UndefinedBehaviorSanitizer build, the ThreadSanitizer build, and the
# Windows DLL cross-built with mingw-w64 and run under Wine.
# Installs missing packages first. Set EAS_SKIP_WINDOWS=1 to leave out the
# Windows build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)

for preset in default asan tsan; do
  echo "=== build: $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "=== test: $preset"
  ctest --preset "$preset" -j "$jobs"
done

if [ "${EAS_SKIP_WINDOWS:-0}" != 1 ] && [ -x scripts/test-windows.sh ]; then
  echo "=== Windows DLL under Wine"
  scripts/test-windows.sh
fi
