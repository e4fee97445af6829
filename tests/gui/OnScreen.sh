#!/usr/bin/env bash
# OnScreen.sh WIDTHxHEIGHT SCALE PROGRAM FILTER: runs the GUI tests FILTER of PROGRAM on an Xvfb
# screen of that size of its own, with GTK drawing at that scale.
set -eu
size="$1" scale="$2" program="$3" filter="$4"
source "$(dirname "$0")/../../scripts/own-xvfb.sh"
dir=$(mktemp -d)
xvfb=
trap 'kill $xvfb 2>/dev/null || true; wait $xvfb 2>/dev/null || true; rm -rf "$dir"' EXIT
own_xvfb "$dir" "${size}x24"
status=0
DISPLAY="$display" GDK_SCALE="$scale" "$program" --gtest_filter="$filter" \
  >"$dir/out" 2>&1 || status=$?
cat "$dir/out"
# A filter that matches nothing would pass unseen.
grep -q '^\[  PASSED  \] [1-9]' "$dir/out" || { echo "no test of $filter passed" >&2; exit 1; }
exit $status
