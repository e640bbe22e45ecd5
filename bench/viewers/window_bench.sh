#!/bin/sh
# Runs the viewers' benchmark with a window on a virtual X server, beside the
# same pictures on the memory screen.
#   window_bench.sh VIEWERS_BENCH [benchmark options]
set -eu
bench=$1
shift
work=$(mktemp -d)
# -noreset: the benchmark opens one window after another.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
i=0
until [ -s "$work/display" ]; do
  i=$((i + 1))
  [ $i -le 100 ] || { cat "$work/xvfb.log"; exit 1; }
  sleep 0.1
done
DISPLAY=:$(cat "$work/display") "$bench" --benchmark_filter='^(window|scan)/' "$@"
