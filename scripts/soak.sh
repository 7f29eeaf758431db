#!/usr/bin/env bash
# Soak test: stand-in PTS peers connect, push, close and reset at random
# while host threads add and delete PTS servers; checks descriptors,
# threads, live messages and resident memory (see tests/soak/soak.cpp).
# Usage: scripts/soak.sh [seconds] (default 180; SOAK_SECONDS too; CI uses 45)
#        SOAK_PEERS=50 SOAK_SEED=N SOAK_SANITIZE=address (ASan + UBSan build)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --bench
secs=${1:-${SOAK_SECONDS:-180}}
dir=build/soak
san=${SOAK_SANITIZE:-}
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DEAS_BUILD_BENCH=ON \
  -DEAS_BUILD_TESTS=OFF -DEAS_BUILD_EXAMPLES=OFF -DEAS_SANITIZE="$san" >/dev/null
cmake --build "$dir" -j "$(nproc)" --target eas_soak >/dev/null
mkdir -p "$dir/run"
cd "$dir/run"
args=(--seconds "$secs" --peers "${SOAK_PEERS:-50}")
[ -n "${SOAK_SEED:-}" ] && args+=(--seed "$SOAK_SEED")
# The library's console log goes to a file; the checks go to the terminal.
../bench/eas_soak "${args[@]}" 2>soak-stderr.log
