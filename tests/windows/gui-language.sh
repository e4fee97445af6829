#!/usr/bin/env bash
# The Windows build under Wine in Czech and in English, as a system of that language starts it:
# the About box opens through the translated menu's access key and bears the translated title.
# Usage: gui-language.sh WINE_RUN QUELMAR_EXE WORK_DIR
set -euo pipefail
wine_run=$1 exe=$2 work=$3
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/drive.sh"
begin_session "$work"

cd "$work"
# language, the locale Wine hands on, the access key of the help menu, the About box's title
for run in "cs cs_CZ.UTF-8 v O programu" "en en_US.UTF-8 h About"; do
  read -r language locale key about <<<"$run"
  export QUELMAR_WINE_LANGUAGE=$language LANG=$locale
  start_quelmar "$wine_run" "$exe" "$work/quelmar-$language.log"
  focus_main
  shot "$main" "main-window-$language"
  xdotool key "alt+$key"
  sleep 0.5
  xdotool key Return
  box=$(find_window "$about")
  shot "$box" "about-box-$language"
  xdotool key Escape
  gone "$about" "$box"
  quit_quelmar
done
echo "The About box came up as \"O programu\" in Czech and \"About\" in English"
