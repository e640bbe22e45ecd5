#!/bin/sh
# Runs one fuzz target for $XMATH_FUZZ_SECONDS (60 unless set), its output
# kept in LOG; prints the run's figures, or on a finding the end of the log.
#   run.sh FUZZER LOG [libFuzzer options and corpus directories]
fuzzer=$1 log=$2
shift 2
"$fuzzer" -max_total_time="${XMATH_FUZZ_SECONDS:-60}" "$@" >"$log" 2>&1
status=$?
if [ $status -ne 0 ]; then
  tail -n 60 "$log"
  exit $status
fi
grep -E '^(Done |stat::number_of_executed_units|stat::average_exec_per_sec|stat::peak_rss_mb)' "$log"
grep 'cov: ' "$log" | tail -n 1
