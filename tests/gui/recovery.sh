#!/usr/bin/env bash
# The real program, made to end while its hero is unsaved (SIGTERM, SIGHUP, SIGKILL three
# seconds after the change, the X server gone) and started again, offers the hero back; two
# programs at once keep their own copies. Each runs on an Xvfb of its own, driven with real X
# input (xdotool).
#   recovery.sh <quelmar> <work folder>
set -uo pipefail
program=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state LANGUAGE=sk
state=$XDG_STATE_HOME/quelmar
mkdir -p "$HOME"
cd "$work"

xpid=
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null; done
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null
  return 0
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; ls -l "$state" >&2 2>/dev/null; exit 1; }

source "$(dirname "$0")/../../scripts/own-xvfb.sh"
start_x() {
  rm -f "$work/display"
  own_xvfb "$work" 1280x1024x24
  xpid=$xvfb
  export DISPLAY=$display
}

# start: the program's pid in $pid, its first window focused.
start() {
  "$program" >>"$work/log" 2>&1 &
  pid=$!
  pids+=("$pid")
  local window=
  for ((i = 0; i < 200; i++)); do
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | tail -1)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || fail "no window of the program"
  sleep 0.5
  xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
  sleep 0.3
}

# The copy of the program whose hero has this name, once it is there.
copy_of() {
  local name=$1
  for ((i = 0; i < 50; i++)); do
    for file in "$state"/*.recovery; do
      [ -f "$file" ] && grep -qa "$name" "$file" && { echo "$file"; return 0; }
    done
    sleep 0.1
  done
  return 1
}

# A new hero of that name: typed into the name edit, which has the focus at start; Enter makes
# it.
generate() {
  xdotool type --delay 20 "$1"
  xdotool key Return
}

# Started again, the program asks first; Enter takes the hero back, as this program's own copy.
offered_back() {
  local name=$1 before=$2
  start
  xdotool key Return
  local copy
  copy=$(copy_of "$name") || fail "$name not offered back"
  [ "$copy" != "$before" ] || fail "$name: the copy of the ended program stayed"
  [ -e "$before" ] && fail "$name: the copy of the ended program stayed"
  kill -9 "$pid"
  wait "$pid" 2>/dev/null
  rm -rf "$state"
}

start_x
for signal in TERM HUP; do
  start
  generate "Hrdina$signal"
  copy=$(copy_of "Hrdina$signal") || fail "no copy after the change"
  kill -"$signal" "$pid"
  { wait "$pid"; } 2>/dev/null
  status=$?
  expected=$((128 + $(kill -l "$signal")))
  [ "$status" = "$expected" ] || fail "SIG$signal: status $status, not $expected"
  [ -s "$copy" ] || fail "SIG$signal wrote no copy"
  offered_back "Hrdina$signal" "$copy"
done

start
generate "Zabity"
sleep 3
kill -9 "$pid"
wait "$pid" 2>/dev/null
copy=$(copy_of "Zabity") || fail "SIGKILL three seconds after the change: no copy"
offered_back "Zabity" "$copy"

# Two at once: one killed, the other running; a third takes the killed one's hero alone.
start
first=$pid
generate "Prvy"
start
second=$pid
generate "Druhy"
firstCopy=$(copy_of "Prvy") || fail "no copy of the first"
secondCopy=$(copy_of "Druhy") || fail "no copy of the second"
kill -9 "$first"
wait "$first" 2>/dev/null
start
xdotool key Return
copy_of "Prvy" >/dev/null || fail "the first not offered back"
[ -e "$firstCopy" ] && fail "the copy of the killed program stayed"
[ -e "$secondCopy" ] || fail "the running program's copy was taken"
[ "$(ls "$state"/*.recovery | wc -l)" = 2 ] || fail "not one copy for each running program"
kill -9 "$second" "$pid"
wait "$second" "$pid" 2>/dev/null
rm -rf "$state"

# The display goes away.
start
generate "BezDispleja"
copy=$(copy_of "BezDispleja") || fail "no copy after the change"
kill "$xpid"
wait "$xpid" 2>/dev/null
xpid=
wait "$pid"
status=$?
[ "$status" = 1 ] || fail "the display gone: status $status, not 1"
[ -s "$copy" ] || fail "the display gone: no copy"
start_x
offered_back "BezDispleja" "$copy"
echo "ok"
