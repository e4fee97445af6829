#!/usr/bin/env bash
# The Windows build under Wine on its own Xvfb, driven by real X input: what Escape and Enter
# open in the main window waits for its answer (Windows hands those keys to the program from
# inside a keyboard hook, where a box opened at once would take the same key), and a number
# the race editor refuses is told once, the focus back in its field.
# Usage: gui-keys.sh WINE_RUN QUELMAR_EXE EXPECTED_DIR WORK_DIR
set -euo pipefail
wine_run=$1 exe=$2 expected=$3 work=$4
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/drive.sh"
begin_session "$work"

title="Quelmar v 1.4"
# The question or prompt over the main window or a dialog: it shares the main window's title.
question() { find_window "$title" "$main"; }
in_name_field() { click "$main" 42 31 "$menu"; }
# The message box's buttons, left to right, by Tab from its default one and the space bar.
answer() { for ((t = 0; t < $1; t++)); do xdotool key Tab; done; xdotool key space; }

cd "$work"
start_quelmar "$wine_run" "$exe" "$work/quelmar.log"
focus_main
in_name_field; xdotool key ctrl+a; xdotool type "Boromir"
click "$main" 270 94 "$menu"

# Escape with the unsaved hero: the question waits; Zrušiť keeps the program and the hero.
in_name_field
xdotool key Escape
box=$(question)
waits "$title" "$box" escape-unsaved-question
answer 2
gone "$title" "$box"
# The main window names the unsaved hero now.
shown ".*Quelmar" "$main" || fail "Zrušiť ended the program"

# Enter over a level-2 hero asks before a new one replaces it; Nie keeps it, so the next
# Enter asks again, and Áno (the default) replaces it with a level-1 hero, over which Enter
# asks nothing.
click "$main" 270 169 "$menu"
in_name_field
xdotool key Return
box=$(question)
waits "$title" "$box" enter-replace-question
answer 1
gone "$title" "$box"
xdotool key Return
box=$(question)
xdotool key Return
gone "$title" "$box"
xdotool key Return
no_window "$title" "$main"

# Enter with "Zadať vlastnosti" opens the entry dialog, which waits for the values.
click "$main" 40 115 "$menu"
in_name_field
xdotool key Return
entry=$(find_window Vlastnosti)
waits Vlastnosti "$entry" enter-attribute-entry
xdotool key Escape
gone Vlastnosti "$entry"

# Nástroje > Editor > Rás...: a height of 5005 is refused once when Tab leaves its field and
# once when "Ulož" takes it over, under the program's title; the focus is back in the field,
# where the height it had is typed again, and the race saves as the GUI flow's new race.
sleep 0.5; focus_main
xdotool key alt+n; sleep 0.4
xdotool key Right Return
race=$(find_window "Vytváranie Rasy")
click "$race" 190 41
xdotool key ctrl+a; xdotool type "5005"
for take in tab save; do
  if [ $take = tab ]; then xdotool key Tab; else click "$race" 297 17; fi
  prompt=$(question)
  waits "$title" "$prompt" "race-height-prompt-$take"
  xdotool key Return
  gone "$title" "$prompt"
  no_window "$title" "$main"
  shown "Vytváranie Rasy" "$race" || fail "the race editor closed"
done
xdotool key ctrl+a; xdotool type "20"
click "$race" 297 17
answer_file_dialog "Uložiť ako" race-save-dialog "$out/nova.race"
wait_file "$out/nova.race"
gone "Vytváranie Rasy" "$race"
cmp "$expected/nova.race" "$out/nova.race" || fail "the race saved other bytes"

# Ctrl+Q asks for the unsaved hero and waits; Nie ends the program.
sleep 0.5; focus_main
xdotool key ctrl+q
box=$(question)
waits "$title" "$box" quit-unsaved-question
answer 1
for ((i = 0; i < 100; i++)); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
kill -0 "$program" 2>/dev/null && fail "Nie left the program running"
program=
echo "every question waited for its answer; screenshots in $shots"
