#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan + UBSan) and runs each for a
# bounded time from its seed corpus.
# Usage: scripts/fuzz.sh [seconds-per-target] [target-name...]
# A crash fails the run; its input is kept in build/fuzz/artifacts/ and
# printed in hex. Reports of open issues that the lead has on file are
# suppressed through fuzz/ubsan.supp and fuzz/asan.supp (empty them as the
# fixes land).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
scripts/install-deps.sh --bench
secs=${1:-30}
shift || true
dir=build/fuzz
CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DEAS_BUILD_FUZZ=ON >/dev/null
cmake --build "$dir" -j "$(nproc)"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$root/fuzz/ubsan.supp"
export ASAN_OPTIONS="detect_leaks=1:suppressions=$root/fuzz/asan.supp"
artifacts=$dir/artifacts
mkdir -p "$artifacts"
status=0
start=$(date +%s)
for bin in "$dir"/fuzz/*_fuzzer; do
  name=$(basename "$bin")
  if [ $# -gt 0 ] && ! printf '%s\n' "$@" | grep -qx "${name%_fuzzer}\|$name"; then continue; fi
  work=$(mktemp -d)
  seeds=fuzz/corpus/${name%_fuzzer}
  [ -d "$seeds" ] && cp -r "$seeds"/. "$work"/
  echo "=== fuzz: $name for ${secs}s"
  log=$artifacts/$name.log
  if (cd "$work" && "$root/$bin" -max_total_time="$secs" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -close_fd_mask=1 -artifact_prefix="$root/$artifacts/$name-" "$work" >"$root/$log" 2>&1); then
    grep -E '^(#[0-9]+.*DONE|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  else
    status=1
    grep -E 'ERROR|runtime error|SUMMARY|^    #[0-9]+ ' "$log" | head -n 30 || tail -n 30 "$log"
    for crash in "$artifacts/$name"-*; do
      [ -f "$crash" ] || continue
      echo "--- input $crash ($(wc -c <"$crash") bytes):"
      xxd -l 1024 "$crash"
    done
    echo "fuzz: $name FAILED; log $log"
  fi
  rm -rf "$work"
done
echo "fuzz: done in $(( $(date +%s) - start ))s"
exit $status
