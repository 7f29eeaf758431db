#!/usr/bin/env bash
# Soak test: stand-in PTS peers connect, push, close and reset at random
# while host threads add and delete PTS servers; checks descriptors,
# threads, live messages and memory (see tests/soak/soak.cpp).
# First checks that eas_soak and eas_road_bench refuse flags and values
# they do not understand.
# Usage: scripts/soak.sh [seconds] (default 180; SOAK_SECONDS too; CI uses 45)
#        SOAK_PEERS=50 SOAK_SEED=N
#        SOAK_SANITIZE=address  AddressSanitizer + UBSan build: every check,
#                               memory read as the live heap, and any error
#                               the sanitizers report fails the run
#        SOAK_SANITIZE=thread   ThreadSanitizer build: the same, data races
#                               among the errors
# In a plain build the memory checks read resident memory; a sanitizer's
# allocator keeps freed blocks and shadow pages resident, so there they
# read the live heap bytes the sanitizer counts. Each mode builds in a
# folder of its own (build/soak, build/soak-address, build/soak-thread).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --bench
secs=${1:-${SOAK_SECONDS:-180}}
san=${SOAK_SANITIZE:-}
case "$san" in
  ""|address|thread) ;;
  *) echo "SOAK_SANITIZE is address, thread or empty, not '$san'" >&2; exit 2 ;;
esac
dir=build/soak${san:+-$san}
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DEAS_BUILD_BENCH=ON \
  -DEAS_BUILD_TESTS=OFF -DEAS_BUILD_EXAMPLES=OFF -DEAS_SANITIZE="$san" >/dev/null
cmake --build "$dir" -j "$(nproc)" --target eas_soak eas_road_bench >/dev/null
mkdir -p "$dir/run"
cd "$dir/run"

# A mistyped flag or value must stop a run, not quietly measure something
# else: status 2 with a line naming the flag and the usage on standard
# error, nothing on standard output; --help exits 0 with the usage on standard output and runs nothing
# (the time limit catches a program that goes on to run).
flag_out=$(mktemp) flag_err=$(mktemp)
trap 'rm -f "$flag_out" "$flag_err"' EXIT
flag_check() {  # want-status stream-with-usage program args...
  local want=$1 stream=$2 rc=0
  shift 2
  timeout 30 "$@" >"$flag_out" 2>"$flag_err" </dev/null || rc=$?
  local usage=$flag_err quiet=$flag_out
  [ "$stream" = stdout ] && usage=$flag_out quiet=$flag_err
  if [ "$rc" -ne "$want" ] || ! grep -q '^Usage: ' "$usage" || [ -s "$quiet" ] ||
     { [ "$want" -ne 0 ] && ! grep -qF -- "$2" "$flag_err"; }; then
    echo "FAILED: '${*#../bench/}' exited with $rc (want $want, the usage on $stream alone)" >&2
    echo "--- stdout:" >&2; cat "$flag_out" >&2
    echo "--- stderr:" >&2; cat "$flag_err" >&2
    exit 1
  fi
  echo "ok: '${*#../bench/}' exits with $want, the usage on $stream"
}
flag_check 2 stderr ../bench/eas_soak --no-such-flag
flag_check 2 stderr ../bench/eas_soak --seconds abc
flag_check 2 stderr ../bench/eas_road_bench --bogus
flag_check 2 stderr ../bench/eas_road_bench --peers 10,x
flag_check 0 stdout ../bench/eas_road_bench --help

args=(--seconds "$secs" --peers "${SOAK_PEERS:-50}")
[ -n "${SOAK_SEED:-}" ] && args+=(--seed "$SOAK_SEED")
# The library's console log goes to a file; the checks go to the terminal.
rc=0
../bench/eas_soak "${args[@]}" 2>soak-stderr.log || rc=$?
if [ "$rc" -ne 0 ] && [ -n "$san" ]; then
  # What the sanitizers reported is in that file, among the log lines.
  grep -E -A40 '^(==[0-9]+==ERROR|WARNING: ThreadSanitizer)|runtime error:' soak-stderr.log |
    head -200 >&2 || true
  echo "soak: exit status $rc; the whole output is in $dir/run/soak-stderr.log" >&2
fi
exit "$rc"
