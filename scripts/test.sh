#!/usr/bin/env bash
# Builds and runs every test: the native build, the AddressSanitizer +
# UndefinedBehaviorSanitizer build, the ThreadSanitizer build, and the
# Windows DLL cross-built with mingw-w64 and run under Wine, then a bounded
# run of every fuzz target and a short soak.
# Installs missing packages first. EAS_SKIP_WINDOWS=1 leaves out the Windows
# build, EAS_SKIP_FUZZ=1 the fuzzing and the soak.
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

if [ "${EAS_SKIP_FUZZ:-0}" != 1 ]; then
  echo "=== fuzz: every target, bounded"
  scripts/fuzz.sh "${EAS_FUZZ_SECONDS:-20}"
  echo "=== soak: short"
  scripts/soak.sh "${EAS_SOAK_SECONDS:-45}"
fi

if [ "${EAS_SKIP_WINDOWS:-0}" != 1 ] && [ -x scripts/test-windows.sh ]; then
  echo "=== Windows DLL under Wine"
  scripts/test-windows.sh
fi
