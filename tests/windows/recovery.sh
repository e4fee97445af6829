#!/usr/bin/env bash
# quelmar.exe under Wine on its own Xvfb, killed three seconds after a change to its hero, and
# started again: it offers the hero back, and "Áno" makes the copy its own.
# Usage: recovery.sh WINE_RUN QUELMAR_EXE WORK_DIR
set -euo pipefail
wine_run=$1 exe=$2 work=$3
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/drive.sh"
prefix=${WINEPREFIX:-$(cd "$(dirname "$0")/../.." && pwd)/build-windows/wine}
# %LOCALAPPDATA%\Quelmar of the prefix the other tests share: it must be left empty.
forget_copies() { rm -rf "$prefix"/drive_c/users/*/AppData/Local/Quelmar; }
copies() { find "$prefix"/drive_c/users/*/AppData/Local/Quelmar -name '*.recovery' 2>/dev/null; }
begin_session "$work"
trap 'end_session; forget_copies' EXIT
forget_copies
cd "$work"

start_quelmar "$wine_run" "$exe" "$work/quelmar.log"
focus_main
click "$main" 42 31 "$menu"; xdotool key ctrl+a; xdotool type "Zabity"
click "$main" 270 94 "$menu"
sleep 3
copy=$(copies)
[ -n "$copy" ] && grep -qa Zabity "$copy" || fail "no copy three seconds after the change"
# The Windows process itself, as the task manager would end it.
kill -9 "$(xdotool getwindowpid "$main")"
for ((i = 0; i < 100; i++)); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
program=

bash "$wine_run" "$exe" >>"$work/quelmar.log" 2>&1 &
program=$!
box=$(find_window "Quelmar v 1.4")
shot "$box" offer
xdotool windowfocus "$box" 2>/dev/null || true
xdotool key Return
for ((i = 0; i < 100; i++)); do
  now=$(copies)
  [ -n "$now" ] && [ "$now" != "$copy" ] && break
  sleep 0.1
done
[ -n "$now" ] && [ "$now" != "$copy" ] && grep -qa Zabity "$now" || fail "the hero was not taken back"
[ -e "$copy" ] && fail "the copy of the killed program stayed"
# Taken back unsaved, the window is named after it, marked.
main=$(find_window "\\*Zabity – Quelmar")
shot "$main" recovered
kill -9 "$(xdotool getwindowpid "$main")"
echo ok
