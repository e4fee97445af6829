#!/usr/bin/env bash
# Runs every test; the GUI tests need a display, so without one the whole run goes under Xvfb.
set -euo pipefail
build="$1"
tests=(ctest --test-dir "$build" --output-on-failure -j 4)
if [ -n "${DISPLAY:-}" ]; then
  exec "${tests[@]}"
fi
source "$(dirname "$0")/own-xvfb.sh"
dir=$(mktemp -d)
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
export XAUTHORITY="$dir/Xauthority"
# The server takes the cookie whatever display it ends up on.
xauth -f "$XAUTHORITY" add :0 . "$cookie" 2>/dev/null
xvfb=
trap 'kill $xvfb 2>/dev/null || true; wait $xvfb 2>/dev/null || true; rm -rf "$dir"' EXIT
own_xvfb "$dir" 1600x1000x24 -auth "$XAUTHORITY"
export DISPLAY=$display
xauth -f "$XAUTHORITY" add "$DISPLAY" . "$cookie"
status=0
"${tests[@]}" || status=$?
exit $status
