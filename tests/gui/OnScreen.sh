#!/usr/bin/env bash
# OnScreen.sh WIDTHxHEIGHT SCALE PROGRAM FILTER: runs the GUI tests FILTER of PROGRAM on an Xvfb
# screen of that size of its own, with GTK drawing at that scale.
set -eu
size="$1" scale="$2" program="$3" filter="$4"
dir=$(mktemp -d)
Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 "${size}x24" 3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; wait $xvfb 2>/dev/null || true; rm -rf "$dir"' EXIT
for _ in $(seq 1 300); do
  [ -s "$dir/display" ] && break
  kill -0 $xvfb 2>/dev/null || { cat "$dir/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done
[ -s "$dir/display" ] || { echo "Xvfb gave no display within 30 s" >&2; exit 1; }
status=0
DISPLAY=":$(head -n1 "$dir/display")" GDK_SCALE="$scale" "$program" --gtest_filter="$filter" \
  >"$dir/out" 2>&1 || status=$?
cat "$dir/out"
# A filter that matches nothing would pass unseen.
grep -q '^\[  PASSED  \] [1-9]' "$dir/out" || { echo "no test of $filter passed" >&2; exit 1; }
exit $status
