#!/usr/bin/env bash
# Builds the library and runs the example host against stand-in PCS and
# PTS peers on loopback. Installs missing packages first.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target example_host
exec build/default/examples/example_host "$@"
