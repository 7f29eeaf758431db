#!/usr/bin/env bash
# Runs the exit host <runs> times in a row in one mode; fails on the first
# run that does not exit 0 or whose output holds a sanitizer's report or
# the C library's heap complaint.
#   exit_host_runs.sh <runs> <exit host> <library> <mode>
set -uo pipefail
runs=$1
shift
out=$(mktemp)
trap 'rm -f "$out"' EXIT
for i in $(seq 1 "$runs"); do
  "$@" >"$out" 2>&1
  rc=$?
  if [ "$rc" -ne 0 ] || grep -qE 'Sanitizer|runtime error|double free|corrupted|free\(\)' "$out"; then
    cat "$out"
    echo "run $i of $runs: exit status $rc"
    exit 1
  fi
done
tail -n 2 "$out"
echo "$runs of $runs runs exited 0 with nothing reported"
