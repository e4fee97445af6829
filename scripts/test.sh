#!/usr/bin/env bash
# Runs every test; the GUI tests need a display, so without one the whole run goes under Xvfb.
set -euo pipefail
build="$1"
tests=(ctest --test-dir "$build" --output-on-failure -j 4)
if [ -n "${DISPLAY:-}" ]; then
  exec "${tests[@]}"
fi
# Xvfb picks a free display itself and says which (-displayfd). With xvfb-run -a two runs at
# once (other worktrees, the two passes of CI on a loaded machine) could pick the same number:
# the later server failed, and its tests talked to the other run's display until that ended.
dir=$(mktemp -d)
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
export XAUTHORITY="$dir/Xauthority"
# The server takes the cookie whatever display it ends up on.
xauth -f "$XAUTHORITY" add :0 . "$cookie" 2>/dev/null
# -noreset: as a desktop's server, it does not reset each time its last client leaves; the GUI
# tests are one program each, and one starting during a reset could find no display.
Xvfb -displayfd 3 -nolisten tcp -noreset -auth "$XAUTHORITY" -screen 0 1600x1000x24 \
  3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; wait $xvfb 2>/dev/null || true; rm -rf "$dir"' EXIT
for _ in $(seq 1 300); do
  [ -s "$dir/display" ] && break
  kill -0 $xvfb 2>/dev/null || { cat "$dir/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done
[ -s "$dir/display" ] || { echo "Xvfb gave no display within 30 s" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$dir/display")"
xauth -f "$XAUTHORITY" add "$DISPLAY" . "$cookie"
status=0
"${tests[@]}" || status=$?
exit $status
