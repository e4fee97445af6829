#!/usr/bin/env bash
# quelmar.exe under Wine prints through a CUPS of the test's own (scripts/own-cups.sh): Wine's
# PostScript driver sends the job to its raw queue, which keeps the document and the job's name.
# Driven with real X input on an Xvfb of its own: a hero opened, exported through "Do PDF...",
# Ctrl+P, the preview's print button, the print dialog's OK. The kept document, made a PDF by
# Ghostscript, must be one A4 page holding the whole sheet as text in embedded fonts, with no
# image, the hero's name and "Profibody" within 1 mm of their place in the export; the job is
# named after the hero. Screenshots of the preview and a rendering of the printed page are
# left in the shots folder. Works in a copy of the build's Wine folder: the queue it adds is
# the test's alone.
# Usage: print.sh WINE_RUN QUELMAR_EXE BASE_WINE_PREFIX HERO_FILE WORK_DIR
set -euo pipefail
wine_run=$1 exe=$2 base_prefix=$3 hero=$4 work=$5
here=$(dirname "$0")
source "$here/lib.sh"
source "$here/drive.sh"
source "$here/../../scripts/own-cups.sh"
begin_session "$work"
cupsd= prefix=
end_print_session() {
  [ -n "$cupsd" ] && kill "$cupsd" 2>/dev/null
  end_session
  WINEPREFIX=$prefix /usr/lib/wine/wineserver -k 2>/dev/null || true
}
trap end_print_session EXIT

[ -f "$base_prefix/.quelmar-ready" ] || bash "$wine_run" --prefix="$base_prefix" cmd.exe /c exit
prefix=$work/wine
cp -a "$base_prefix" "$prefix"
export WINEPREFIX=$prefix
own_cups "$work/cups" quelmar-test
printed=$work/cups/printed

cp "$hero" "$out/boromir.hero"
cd "$work"
bash "$wine_run" "$exe" "Z:${out//\//\\}\\boromir.hero" >"$work/quelmar.log" 2>&1 &
program=$!
main=$(find_window "boromir.hero – Quelmar")
menu=$(($(xdotool getwindowgeometry --shell "$main" | sed -n 's/^HEIGHT=//p') - $(du_y 211)))
sleep 1
shot "$main" main-window

# Súbor > Export > Do PDF...
focus_main
xdotool key alt+s; sleep 0.4
xdotool key Down Down Down Down Right; sleep 0.4
xdotool key Down Return
answer_file_dialog "Uložiť ako" export-dialog "$out/boromir.pdf"
wait_file "$out/boromir.pdf"

focus_main
xdotool key ctrl+p
preview=$(find_window "Ukážka tlače - Boromir")
shot "$preview" preview
# The preview's print button is the first of its bar, a picture of a printer.
eval "$(xdotool getwindowgeometry --shell "$preview")"
xdotool mousemove $((X + 20)) $((Y + 20)) click 1
# Wine's own print dialog, which speaks the system's language.
dialog=$(find_window "(Tlač|Print)")
shot "$dialog" print-dialog
xdotool key Return
gone "(Tlač|Print)" "$dialog"

for ((i = 0; i < 300; i++)); do [ -f "$printed/1" ] && break; sleep 0.1; done
[ -f "$printed/1" ] || fail "the queue got no job"
shot "$preview" preview-after-print

status=0
check() { if ! eval "$2"; then echo "FAIL: $1"; status=1; fi; }
title=$(cat "$printed/1.title")
check "the job is named '$title', not after the hero" '[ "$title" = Boromir ]'
head -c 4 "$printed/1" | grep -q '%!PS' || fail "the queue got no PostScript"
ps2pdf -dAutoRotatePages=/None "$printed/1" "$work/printed.pdf"
pdftotext -enc UTF-8 "$work/printed.pdf" "$work/printed.txt"
for word in Boromir Profibody Poznámky Vlastnosti Nosnosť; do
  check "no '$word' on the paper" "grep -q '$word' '$work/printed.txt'"
done
pages=$(pdfinfo "$work/printed.pdf" | sed -n 's/^Pages: *//p')
size=$(pdfinfo "$work/printed.pdf" | sed -n 's/^Page size: *\([0-9.]*\) x \([0-9.]*\).*/\1 \2/p')
check "$pages pages, not one" '[ "$pages" = 1 ]'
check "paper of $size pt, not A4" \
  'awk -v s="$size" '"'"'BEGIN { split(s, a, " "); exit !(a[1] > 593 && a[1] < 597 && a[2] > 840 && a[2] < 844) }'"'"
# Every font of pdffonts' list (FILE) embedded, and at least one.
all_embedded() { [ -s "$1" ] && awk '$(NF-4) != "yes" { bad = 1 } END { exit bad }' "$1"; }
pdffonts "$work/printed.pdf" | tail -n +3 > "$work/printed.fonts"
check "no font on the paper" '[ -s "$work/printed.fonts" ]'
check "a font not embedded: $(cat "$work/printed.fonts")" 'all_embedded "$work/printed.fonts"'
# The page has no image: any would be a part of it that cairo fell back to drawing as pixels.
pdfimages -list "$work/printed.pdf" | tail -n +3 > "$work/printed.images"
check "an image on the paper: $(cat "$work/printed.images")" \
  '! awk '"'"'$4 * $5 > 0 { big = 1 } END { exit !big }'"'"' "$work/printed.images"'
# The first box of each word, top left corner, in millimetres.
place() {
  pdftotext -bbox "$2" - | awk -v word="$1" '
    !found && index($0, ">" word "</word>") {
      found = 1
      match($0, /xMin="[^"]*"/); x = substr($0, RSTART + 6, RLENGTH - 7)
      match($0, /yMin="[^"]*"/); y = substr($0, RSTART + 6, RLENGTH - 7)
      printf "%.2f %.2f\n", x * 25.4 / 72, y * 25.4 / 72 }'
}
for word in Boromir Profibody; do
  exported=$(place "$word" "$out/boromir.pdf") printed_at=$(place "$word" "$work/printed.pdf")
  echo "$word: exported at $exported mm, printed at $printed_at mm"
  check "'$word' printed at $printed_at mm, exported at $exported mm" \
    'awk -v a="$exported" -v b="$printed_at" '"'"'BEGIN { split(a, p, " "); split(b, q, " ")
       if (p[1] == "" || q[1] == "") exit 1
       dx = p[1] - q[1]; dy = p[2] - q[2]; exit !(dx * dx + dy * dy <= 1) }'"'"
done
pdffonts "$out/boromir.pdf" | tail -n +3 > "$work/exported.fonts"
check "the export has a font not embedded: $(cat "$work/exported.fonts")" \
  'all_embedded "$work/exported.fonts"'
pdftoppm -r 60 -png -singlefile "$work/printed.pdf" "$shots/printed"
[ $status -eq 0 ] && echo "printed through CUPS: one A4 page, text in embedded fonts, no image, job '$title'; shots in $shots"
exit $status
