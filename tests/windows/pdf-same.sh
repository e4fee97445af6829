#!/usr/bin/env bash
# The sample heroes' PDFs as the Windows build writes them under Wine against the Linux
# build's: the same words in the same order, each within a quarter of a point of its place,
# every font embedded, the same fonts.
# Usage: pdf-same.sh WINE_RUN WINDOWS_PDF_SAMPLES LINUX_PDF_SAMPLES WORK_DIR
set -euo pipefail

wine_run=$1 windows_samples=$2 linux_samples=$3 work=$4
if [ ! -x "$linux_samples" ]; then
  echo "No Linux build's pdf_samples at $linux_samples (make test builds it): skipped"
  exit 77
fi
rm -rf "$work"
mkdir -p "$work"/{windows,linux}
"$wine_run" "$windows_samples" "$work/windows"
"$linux_samples" "$work/linux"

# One line a word: the word and its box in points.
words() {
  pdftotext -bbox "$1" - |
    sed -n 's|.*<word xMin="\([^"]*\)" yMin="\([^"]*\)" xMax="\([^"]*\)" yMax="\([^"]*\)">\(.*\)</word>.*|\5 \1 \2 \3 \4|p'
}
# The fonts' names without the subset's prefix, and whether each is embedded.
fonts() {
  pdffonts "$1" | tail -n +3 | awk '{ sub(/^[A-Z][A-Z][A-Z][A-Z][A-Z][A-Z]\+/, "", $1); print $1, $(NF-4) }' | sort -u
}

status=0
for linux in "$work"/linux/*.pdf; do
  name=${linux##*/}
  windows=$work/windows/$name
  [ -f "$windows" ] || { echo "$name: Windows wrote none"; status=1; continue; }
  words "$linux" > "$work/$name.linux.words"
  words "$windows" > "$work/$name.windows.words"
  if ! diff <(cut -d' ' -f1 "$work/$name.linux.words") <(cut -d' ' -f1 "$work/$name.windows.words") \
       > "$work/$name.text.diff"; then
    echo "$name: the text differs:"; head -n 20 "$work/$name.text.diff"; status=1
  fi
  if ! paste -d' ' "$work/$name.linux.words" "$work/$name.windows.words" |
       awk -v file="$name" '
         function off(a, b) { return a > b ? a - b : b - a }
         { n = NF / 2; worst = 0
           for (i = 2; i <= 5; i++) if (off($i, $(n + i)) > worst) worst = off($i, $(n + i))
           if (worst > max) { max = worst; where = $1 }
           if (worst > 0.25) { print file ": \"" $1 "\" lies " worst " pt from its place"; bad = 1 } }
         END { printf "%s: %d words, at most %.3f pt apart (\"%s\")\n", file, NR, max, where
               exit bad }'; then
    status=1
  fi
  fonts "$windows" > "$work/$name.windows.fonts"
  fonts "$linux" > "$work/$name.linux.fonts"
  if grep -qv ' yes$' "$work/$name.windows.fonts"; then
    echo "$name: a font is not embedded:"; cat "$work/$name.windows.fonts"; status=1
  fi
  if ! diff "$work/$name.linux.fonts" "$work/$name.windows.fonts"; then
    echo "$name: other fonts than Linux's"; status=1
  fi
done
exit $status
