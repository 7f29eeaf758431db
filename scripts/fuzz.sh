#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan + UBSan) and runs each for a
# bounded time from its seed corpus. Usage: scripts/fuzz.sh [seconds-per-target]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --bench
secs=${1:-30}
dir=build/fuzz
CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DEAS_BUILD_FUZZ=ON >/dev/null
cmake --build "$dir" -j "$(nproc)"
status=0
for bin in "$dir"/fuzz/*_fuzzer; do
  name=$(basename "$bin")
  work=$(mktemp -d)
  seeds=fuzz/corpus/${name%_fuzzer}
  [ -d "$seeds" ] && cp -r "$seeds"/. "$work"/
  echo "=== fuzz: $name for ${secs}s"
  if ! (cd "$work" && "$OLDPWD/$bin" -max_total_time="$secs" -timeout=10 -rss_limit_mb=2048 \
          -print_final_stats=1 -artifact_prefix="$work/" "$work" 2>&1 | tail -n 15); then
    status=1
    echo "fuzz: $name FAILED; artifacts in $work"
  else
    rm -rf "$work"
  fi
done
exit $status
