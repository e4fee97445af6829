# Sourced: own_xvfb DIR SCREEN [ARGS...] starts an Xvfb that picks a free display itself and
# says which (-displayfd), with its log in DIR, and waits for it; sets xvfb (its process) and
# display (":N"). The caller kills it. With xvfb-run -a two runs at once (other worktrees, the
# two passes of CI on a loaded machine) could pick the same number: the later server failed,
# and its tests talked to the other run's display until that ended.
own_xvfb() {
  local dir=$1 screen=$2
  shift 2
  # -noreset: as a desktop's server, it does not reset each time its last client leaves; the GUI
  # tests are one program each, and one starting during a reset could find no display.
  Xvfb -displayfd 3 -nolisten tcp -noreset "$@" -screen 0 "$screen" \
    3>"$dir/display" 2>"$dir/xvfb.log" &
  xvfb=$!
  for _ in $(seq 1 300); do
    [ -s "$dir/display" ] && break
    kill -0 $xvfb 2>/dev/null || { cat "$dir/xvfb.log" >&2; echo "Xvfb did not start" >&2; return 1; }
    sleep 0.1
  done
  [ -s "$dir/display" ] || { echo "Xvfb gave no display within 30 s" >&2; return 1; }
  display=":$(head -n1 "$dir/display")"
}
