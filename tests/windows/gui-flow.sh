#!/usr/bin/env bash
# The Windows build under Wine on its own Xvfb, driven by real X input (xdotool, through
# XTest): a hero from typed-in attributes raised to level 6 through the specialization
# dialog, saved and opened through the native file dialogs, its sheet exported, a race and a
# class made in the editors and saved. Every file must hold the bytes of expected/, which the
# Linux build writes for the same input (app_tests, TheWindowsGuiFlowWritesTheExpectedBytes).
# A screenshot of every window is left in the shots folder.
# Usage: gui-flow.sh WINE_RUN QUELMAR_EXE EXPECTED_DIR WORK_DIR
set -euo pipefail
wine_run=$1 exe=$2 expected=$3 work=$4
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/drive.sh"
begin_session "$work"

cd "$work"
start_quelmar "$wine_run" "$exe" "$work/quelmar.log"
shot "$main" main-window
focus_main

# Človek, Válečník, muž, "Boromir", attributes typed in.
pick "$main" 112 31 0 "$menu"
pick "$main" 182 31 0 "$menu"
pick "$main" 252 31 0 "$menu"
click "$main" 42 31 "$menu"; xdotool key ctrl+a; xdotool type "Boromir"
click "$main" 40 115 "$menu"
click "$main" 270 94 "$menu"
entry=$(find_window Vlastnosti)
shot "$entry" attribute-entry-dialog
values=(12 13 14 10 11)
for row in 0 1 2 3 4; do pick "$entry" 70 $((21 + 15 * row)) $((values[row] - 1)); done
pick "$entry" 47 112 2
shot "$entry" attribute-entry-dialog-filled
click "$entry" 125 117
gone Vlastnosti "$entry"

# "Vlastné", a gain of 5 hit points a level, raised to 6; the second specialization.
click "$main" 40 190 "$menu"
pick "$main" 159 191 5 "$menu"
for level in 2 3 4 5 6; do click "$main" 270 169 "$menu"; sleep 0.3; done
special=$(find_window "Špecializácia")
shot "$special" specialization-dialog
pick "$special" 58 21 1
shot "$special" specialization-dialog-chosen
click "$special" 58 49
gone "Špecializácia" "$special"
shot "$main" main-window-level-6

focus_main
xdotool key ctrl+s
answer_file_dialog "Uložiť ako" save-dialog "$out/boromir.hero"
wait_file "$out/boromir.hero"

focus_main
xdotool key ctrl+o
question=$(find_window "Quelmar v 1.4" "$main")
shot "$question" overwrite-question
xdotool key Return
answer_file_dialog "Otvoriť" open-dialog "$out/boromir.hero"

# Súbor > Export > Do TXT...
sleep 0.5; focus_main
xdotool key alt+s; sleep 0.4
shot_root file-menu
xdotool key Down Down Down Down Right; sleep 0.4
xdotool key Return
answer_file_dialog "Uložiť ako" export-dialog "$out/boromir.txt"
wait_file "$out/boromir.txt"

# Nástroje > Editor > Rás...: saved as it opens.
sleep 0.5; focus_main
xdotool key alt+n; sleep 0.4
xdotool key Right Return
race=$(find_window "Vytváranie Rasy")
shot "$race" race-editor
click "$race" 297 17
answer_file_dialog "Uložiť ako" race-save-dialog "$out/nova.race"
wait_file "$out/nova.race"
gone "Vytváranie Rasy" "$race"

# Nástroje > Editor > Povolaní...: two main attributes and a rising experience table.
sleep 0.5; focus_main
xdotool key alt+n; sleep 0.4
xdotool key Right Down Return
class=$(find_window "Vytvaranie Povolania")
shot "$class" class-editor
pick "$class" 117 99 0
pick "$class" 117 116 1
click "$class" 281 34
xdotool key ctrl+a
for level in $(seq 1 36); do
  xdotool type "$(((level - 1) * 1000))"
  [ "$level" -lt 36 ] && xdotool key Tab
done
shot "$class" class-editor-filled
click "$class" 332 278
answer_file_dialog "Uložiť ako" class-save-dialog "$out/nove.class"
wait_file "$out/nove.class"
gone "Vytvaranie Povolania" "$class"

quit_quelmar

status=0
for name in boromir.hero boromir.txt nova.race nove.class; do
  if ! cmp "$expected/$name" "$out/$name"; then status=1; fi
done
[ $status -eq 0 ] && echo "all four files as the Linux build writes them; screenshots in $shots"
exit $status
