# Sourced by the tests that drive quelmar.exe under Wine with real X input (xdotool, through
# XTest), after lib.sh. Expects $shots (the screenshot folder), which begin_session sets.

# begin_session WORK: WORK made anew with out/ and shots/ (sets out and shots), an Xvfb of its
# own, and the program and that Xvfb ended when the script ends, however it ends.
begin_session() {
  rm -rf "$1" && mkdir -p "$1/out" "$1/shots"
  out=$1/out shots=$1/shots
  own_xvfb "$1" 1280x1024x24
  export DISPLAY=$display
  program=
  trap end_session EXIT
}
end_session() {
  [ -n "$program" ] && kill "$program" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  wait 2>/dev/null || true
}

# Dialog units to pixels: the templates' 8-point "MS Sans Serif" has base units 6 x 12 here.
du_x() { echo $((($1 * 6 + 2) / 4)); }
du_y() { echo $((($1 * 12 + 4) / 8)); }
fail() { echo "FAIL: $*" >&2; shot_root failure; exit 1; }
shot_root() { import -window root "$shots/$1.png" 2>/dev/null || true; }

# The newest shown window of that title, other than $2 (message boxes share the main
# window's title).
find_window() {
  local name=$1 not=${2:-} id
  for ((i = 0; i < 200; i++)); do
    id=$(xdotool search --onlyvisible --name "^$name\$" 2>/dev/null | grep -vx "${not:-none}" |
         tail -1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  fail "no window '$name'"
}
shown() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -qx "$2"; }
gone() {
  for ((i = 0; i < 200; i++)); do
    shown "$1" "$2" || return 0
    sleep 0.1
  done
  fail "window '$1' stayed open"
}
# waits NAME ID SHOT: the window is still there and drawn a few seconds later, waiting for its
# answer (a box that took the key that opened it ended itself about two seconds after showing);
# its screenshot as $shots/SHOT.png. A capture of a window that is gone hangs, hence timeout.
waits() {
  sleep 3.5
  { shown "$1" "$2" && timeout 5 import -window "$2" "$shots/$3.png" 2>/dev/null; } ||
    fail "window '$1' closed by itself"
  shot "$2" "$3"
}
# no_window NAME [NOT]: no window of that title but NOT comes up within a second and a half.
no_window() {
  local id
  for ((i = 0; i < 15; i++)); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -vx "${2:-none}" || true)
    [ -n "$id" ] && fail "window '$1' came up"
    sleep 0.1
  done
}
# click WINDOW X Y [MENU_HEIGHT]: the centre of a control, in the template's dialog units.
click() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool mousemove $((X + $(du_x "$2"))) $((Y + ${4:-0} + $(du_y "$3"))) click 1
  sleep 0.3
}
# pick WINDOW X Y INDEX [MENU_HEIGHT]: opens a drop-down list and takes its item INDEX.
pick() {
  click "$1" "$2" "$3" "${5:-0}"
  xdotool key Home
  for ((k = 0; k < $4; k++)); do xdotool key Down; done
  xdotool key Return
  sleep 0.3
}
wait_file() {
  for ((i = 0; i < 100; i++)); do [ -s "$1" ] && return 0; sleep 0.1; done
  fail "nothing written to $1"
}
# The native file dialog takes the focus in its name field: a whole Windows path replaces it.
answer_file_dialog() {
  local dialog
  dialog=$(find_window "$1")
  shot "$dialog" "$2"
  xdotool key ctrl+a
  xdotool type --delay 10 "Z:${3//\//\\}"
  xdotool key Return
  gone "$1" "$dialog"
}

# start_quelmar WINE_RUN EXE LOG: sets program (its process), main (its window) and menu (the
# height of the menu bar, which the main window's dialog units start below).
start_quelmar() {
  bash "$1" "$2" >"$3" 2>&1 &
  program=$!
  main=$(find_window "Quelmar v 1.4")
  menu=$(($(xdotool getwindowgeometry --shell "$main" | sed -n 's/^HEIGHT=//p') - $(du_y 211)))
  sleep 1
}
focus_main() { click "$main" 460 150 "$menu"; }
# Ctrl+Q, and the program has ended.
quit_quelmar() {
  sleep 0.5; focus_main
  xdotool key ctrl+q
  for ((i = 0; i < 100; i++)); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$program" 2>/dev/null && fail "Ctrl+Q left the program running"
  program=
}
