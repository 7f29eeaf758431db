#!/usr/bin/env bash
# Builds the benchmarks (Release, -DEAS_BUILD_BENCH=ON, in build/bench) and
# runs them, printing Markdown tables of the results.
# Usage: scripts/bench.sh [framing|road|all] (default all)
# Environment: BENCH_PEERS="1 10 100 500" (peer counts of the picture road),
#              BENCH_SECONDS=5 (seconds of pushing per peer count),
#              BENCH_ALARMS=20000 (alarm road), BENCH_STALLED_ALARMS=40000
#              (alarms sent to a PCS that stopped reading; 0: none),
#              BENCH_SUSTAINED_SECONDS=10 (back-to-back alarms to a PCS that
#              reads and to one that reads slowly; 0: none).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --bench
what=${1:-all}
dir=build/bench
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DEAS_BUILD_BENCH=ON \
  -DEAS_BUILD_TESTS=OFF -DEAS_BUILD_EXAMPLES=OFF >/dev/null
cmake --build "$dir" -j "$(nproc)" >/dev/null
echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), load $(cut -d' ' -f1-3 /proc/loadavg)"

if [ "$what" = framing ] || [ "$what" = all ]; then
  csv=$dir/framing.csv
  "$dir"/bench/eas_framing_bench --benchmark_min_time=0.5 --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null >"$csv"
  echo
  echo "### Framing and decoding (median of 5 runs)"
  echo
  awk -F, '
    /_median"?,/ {
      name=$1; gsub(/"/, "", name); sub(/_median$/, "", name)
      split(name, p, "/"); bench=p[1]; sub(/^BM_/, "", bench)
      msg = (p[2] == 0) ? "picture" : "register_answer"
      ns[bench "," msg] = $3; order[++n] = bench "," msg
      printf "| %s | %s | %.0f | %.0f | %.1f |\n", bench, msg, $3, $7, $6 / 1e6
    }
    BEGIN { print "| benchmark | message | ns/message | messages/s | MB/s |"; print "|---|---|---|---|---|" }
    END {
      print ""
      print "| ratio to http-parser framing the same bytes | picture | register_answer |"
      print "|---|---|---|"
      split("HttpParserSpans HttpCommonDecode HttpCommonDecodeFresh FactoryParseMessage", b, " ")
      for (i = 1; i <= 4; i++)
        printf "| %s | %.1fx | %.1fx |\n", b[i], ns[b[i] ",picture"] / ns["HttpParserFrame,picture"],
               ns[b[i] ",register_answer"] / ns["HttpParserFrame,register_answer"]
      printf "| TinyXmlParseBody (TinyXML alone, the body only) | - | %.1fx |\n",
             ns["TinyXmlParseBody,register_answer"] / ns["HttpParserFrame,register_answer"]
      printf "\ntarget: FactoryParseMessage(picture) <= 2x http-parser: %s\n",
             (ns["FactoryParseMessage,picture"] <= 2 * ns["HttpParserFrame,picture"]) ? "met" : "NOT met"
      printf "target: FactoryParseMessage(register_answer) <= 6x http-parser: %s\n",
             (ns["FactoryParseMessage,register_answer"] <= 6 * ns["HttpParserFrame,register_answer"]) ? "met" : "NOT met"
    }' "$csv"
fi

if [ "$what" = road ] || [ "$what" = all ]; then
  if [ -x "$dir"/bench/eas_road_bench ]; then
    echo
    # The library logs to the console and to log/ZelvorLog/: run it in a
    # scratch folder and keep its console output out of the tables.
    mkdir -p "$dir/run"
    (cd "$dir/run" && ../bench/eas_road_bench --peers "${BENCH_PEERS:-1 10 100 500}" \
       --seconds "${BENCH_SECONDS:-5}" --alarms "${BENCH_ALARMS:-20000}" \
       --stalled-alarms "${BENCH_STALLED_ALARMS:-40000}" \
       --sustained-seconds "${BENCH_SUSTAINED_SECONDS:-10}" 2>road.log)
  else
    echo "road benchmark not built (the service core's exports are missing)"
  fi
fi
