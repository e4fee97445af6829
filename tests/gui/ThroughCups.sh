#!/usr/bin/env bash
# ThroughCups.sh PROGRAM FILTER WORK: runs the GUI tests FILTER of PROGRAM with a CUPS of their
# own (scripts/own-cups.sh) in the fresh folder WORK as the only print system they see.
set -eu
program="$1" filter="$2" work="$3"
source "$(dirname "$0")/../../scripts/own-cups.sh"
rm -rf "$work"
mkdir -p "$work"
cupsd=
trap 'kill $cupsd 2>/dev/null || true; wait $cupsd 2>/dev/null || true' EXIT
own_cups "$work/cups" quelmar-test
status=0
QUELMAR_TEST_QUEUE=quelmar-test QUELMAR_TEST_PRINTED="$work/cups/printed" \
  "$program" --gtest_filter="$filter" >"$work/out" 2>&1 || status=$?
cat "$work/out"
echo "CUPS's jobs:"
lpstat -W completed -o quelmar-test || true
[ $status -eq 0 ] || cat "$work/cups/log/error_log" >&2
# A filter that matches nothing, or a test that skipped, would pass unseen.
grep -q '^\[  PASSED  \] [1-9]' "$work/out" && ! grep -q '^\[  SKIPPED \]' "$work/out" ||
  { echo "no test of $filter passed" >&2; exit 1; }
exit $status
