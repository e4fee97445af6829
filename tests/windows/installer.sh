#!/usr/bin/env bash
# The Windows installer under Wine, in a Wine folder of its own on an Xvfb of its own: it
# asks for Slovak, Czech or English and greets in the one picked; a silent install puts the
# program and its name databases under Program Files, a Start-menu entry and the uninstall and
# file-type keys in place; a .hero opened as Explorer opens it (through its association)
# starts the installed program on that hero; a silent uninstall then leaves the files and
# registry exactly as they were before.
# Usage: installer.sh WINE_RUN SETUP_EXE BASE_WINE_PREFIX DATA_DIR HERO_FILE WORK_DIR KINDS
# (KINDS: the extensions of cmake/FileKinds.cmake, separated by spaces)
set -euo pipefail
wine_run=$1 setup=$2 base_prefix=$3 data=$4 hero_source=$5 work=$6
read -r -a kinds <<<"$7"
version=1.4

rm -rf "$work" && mkdir -p "$work/shots" "$work/state" "$work/moje postavy"
shots=$work/shots state=$work/state
# The build's Wine folder, made ready once and copied, so nothing here changes it.
[ -f "$base_prefix/.quelmar-ready" ] || bash "$wine_run" --prefix="$base_prefix" cmd.exe /c exit
prefix=$work/wine
cp -a "$base_prefix" "$prefix"
export WINEPREFIX=$prefix QUELMAR_WINE_LINGER=1
wine() { bash "$wine_run" --prefix="$prefix" "$@"; }
wineserver() { /usr/lib/wine/wineserver "$@"; }
[ -x /usr/lib/wine/wineserver ] || wineserver() { command wineserver "$@"; }

source "$(dirname "$0")/lib.sh"
own_xvfb "$work" 1024x768x24
export DISPLAY=$display
background=
cleanup() {
  [ -n "$background" ] && kill "$background" 2>/dev/null
  wineserver -k 2>/dev/null || true
  kill "$xvfb" 2>/dev/null
  wait 2>/dev/null || true
}
trap cleanup EXIT

failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }
die() { echo "FAIL: $*" >&2; import -window root "$shots/failure.png" 2>/dev/null || true; exit 1; }
find_window() {
  local id
  for ((i = 0; i < 300; i++)); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  die "no window '$1'"
}
# Every process of the prefix ended, so the registry on disk is the final one.
settle() { wineserver -w 2>/dev/null || true; }

drive=$prefix/drive_c
dir=$drive/Program\ Files/Quelmar
win_dir='C:\Program Files\Quelmar'
start_menu=$drive/ProgramData/Microsoft/Windows/Start\ Menu/Programs
keys=('HKLM\Software\Classes' 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall')
# What the installer may touch; the user's own folders and TEMP are not its.
snapshot() {
  (cd "$drive" && find "Program Files" ProgramData | LC_ALL=C sort) >"$state/$1-files"
  local k=0
  for key in "${keys[@]}"; do
    wine reg export "$key" "Z:${state//\//\\}\\$1-keys-$k.reg" /y >/dev/null ||
      die "reg export $key"
    k=$((k + 1))
  done
}
# One value as reg.exe prints it: "    NAME    REG_SZ    DATA".
value() {
  wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
    sed -n "s/^ *$2 \{1,\}REG_[A-Z_]* \{1,\}//p"
}
default() {
  wine reg query "$1" /ve 2>/dev/null | tr -d '\r' |
    sed -n 's/^ *([^)]*) \{1,\}REG_[A-Z_]* \{1,\}//p'
}
expect() {
  [ "$2" == "$3" ] || fail "$1 is '$2', not '$3'"
}

snapshot before

# Not silent, the installer first asks for its language, in the system's, with the system's
# preselected; its first page then speaks the one picked (KEYS in the list, which is sorted:
# Čeština, English, Slovenčina). The prefix's processes ended under it.
# Usage: ask LOCALE QUESTION_TITLE KEYS FIRST_PAGE_TITLE SHOT
ask() {
  LANG=$1 LC_ALL=$1 wine "$setup" >>"$work/setup-ui.log" 2>&1 &
  background=$!
  local window
  window=$(find_window "$2")
  shot "$window" "installer-language-$5"
  xdotool key $3 Return
  window=$(find_window "$4")
  shot "$window" "installer-welcome-$5"
  wineserver -k 2>/dev/null || true
  wait "$background" 2>/dev/null || true
  background=
  settle
  [ -e "$dir" ] && die "the installer's first page installed something"
  return 0
}
ask sk_SK.UTF-8 "Jazyk inštalácie" "" "Inštalácia programu Quelmar" sk
ask cs_CZ.UTF-8 "Jazyk instalace" "Home Down" "Quelmar Setup" cs-en
ask en_US.UTF-8 "Installer Language" "Home" "Instalace Quelmar" en-cs

start=$SECONDS
# In the system's language, which names the file types.
LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 wine "$setup" /S || die "silent install returned $?"
settle
echo "silent install: $((SECONDS - start)) s"

for file in quelmar.exe LiberationSans-LICENSE.txt Uninstall.exe data/slovenske.name data/vymyslene.name icons/hero.ico \
            icons/race.ico icons/class.ico; do
  [ -s "$dir/$file" ] || fail "no $file in $win_dir"
done
for name in slovenske.name vymyslene.name; do
  cmp -s "$data/$name" "$dir/data/$name" || fail "data\\$name differs from $data/$name"
done
[ -s "$start_menu/Quelmar.lnk" ] || fail "no Start-menu entry Quelmar.lnk"

uninstall='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quelmar'
expect DisplayName "$(value "$uninstall" DisplayName)" Quelmar
expect DisplayVersion "$(value "$uninstall" DisplayVersion)" "$version"
expect UninstallString "$(value "$uninstall" UninstallString)" "\"$win_dir\\Uninstall.exe\""
expect DisplayIcon "$(value "$uninstall" DisplayIcon)" "$win_dir\\quelmar.exe,0"
open_command="\"$win_dir\\quelmar.exe\" \"%1\""
for ext in "${kinds[@]}"; do
  progid=Quelmar.${ext^}
  expect ".$ext" "$(default "HKCR\\.$ext")" "$progid"
  expect "$progid open" "$(default "HKCR\\$progid\\shell\\open\\command")" "$open_command"
  expect "$progid icon" "$(default "HKCR\\$progid\\DefaultIcon")" "$win_dir\\icons\\$ext.ico,0"
done
expect "Quelmar.Class" "$(default 'HKCR\Quelmar.Class')" "Class (Quelmar)"

# As Explorer opens a file: ShellExecute through the association, a space in the path.
hero="$work/moje postavy/boromir hrdina.hero"
cp "$hero_source" "$hero"
recent=$drive/users/$(id -un)/AppData/Roaming/Quelmar/recent-heroes
rm -f "$recent"
wine start /unix "$hero" >"$work/quelmar.log" 2>&1 || die "start returned $?"
# The main window is titled by the hero's file once it is open.
main=$(find_window "boromir hrdina\.hero .+ Quelmar")
for ((i = 0; i < 100; i++)); do [ -s "$recent" ] && break; sleep 0.1; done
grep -qF 'boromir hrdina.hero' "$recent" 2>/dev/null ||
  fail "the program did not open the hero (recent-heroes: $(cat "$recent" 2>/dev/null))"
shot "$main" installed-program-with-hero
# An error would come as a message box of the same title.
windows=$({ xdotool search --onlyvisible --name "^Quelmar v $version\$" || true; } | wc -l)
[ "$windows" -eq 0 ] || fail "$windows windows titled 'Quelmar v $version' beside the main one"
xdotool windowactivate --sync "$main" key ctrl+q 2>/dev/null || xdotool key ctrl+q
settle

start=$SECONDS
# It copies itself to TEMP and returns at once; that copy removes the folder.
wine "$win_dir\\Uninstall.exe" /S || die "silent uninstall returned $?"
for ((i = 0; i < 600; i++)); do [ -e "$dir" ] || break; sleep 0.1; done
settle
echo "silent uninstall: $((SECONDS - start)) s"

[ -e "$dir" ] && fail "$win_dir is left: $(cd "$dir" && find . | tr '\n' ' ')"
[ -e "$start_menu/Quelmar.lnk" ] && fail "the Start-menu entry is left"
type_keys=()
for ext in "${kinds[@]}"; do type_keys+=("HKCR\\.$ext" "HKCR\\Quelmar.${ext^}"); done
for key in "$uninstall" "${type_keys[@]}"; do
  wine reg query "$key" >/dev/null 2>&1 && fail "$key is left"
done
snapshot after
diff "$state/before-files" "$state/after-files" || fail "files differ from before the install"
for ((k = 0; k < ${#keys[@]}; k++)); do
  cmp -s "$state/before-keys-$k.reg" "$state/after-keys-$k.reg" ||
    fail "${keys[k]} differs from before the install"
done

[ $failed -eq 0 ] && echo "installed, opened a hero through its association, uninstalled clean"
exit $failed
