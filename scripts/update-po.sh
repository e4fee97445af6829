#!/usr/bin/env bash
# Extracts every marked text of the program into a template and merges it into each catalogue:
#   update-po.sh            po/quelmar.pot, po/cs.po and po/en.po anew
#   update-po.sh --pot OUT  only the template, written to OUT (the test compares it)
set -euo pipefail
cd "$(dirname "$0")/.."

target=po/quelmar.pot
merge=1
if [ "${1:-}" = "--pot" ]; then
  target=$2
  merge=0
fi
# Written aside first: a template that differs only in its date stays as it was, so that the
# date alone never makes a change (or a conflict between two branches).
fresh=$(mktemp)
trap 'rm -f "$fresh"' EXIT

# The program's own sources: the layers, never the tests or benchmarks. Sorted, so the
# template's references do not move with the file system's order.
mapfile -t sources < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' | grep -Ev '^(tests|bench)/' | LC_ALL=C sort)

# The sources are UTF-8, which xgettext reads only under a UTF-8 locale. Its note that a Slovak
# source text is not ASCII (four lines and the text) is dropped: that is the design; so is
# the one that there is no address for reports.
export LC_ALL=C.UTF-8
xgettext --language=C++ --from-code=UTF-8 --keyword=_ --keyword=N_ --keyword=C_:1c,2 \
  --add-comments=TRANSLATORS: --package-name=Quelmar --package-version=1.4 \
  --add-location=file --no-wrap --sort-by-file -o "$fresh" "${sources[@]}" \
  2> >(awk '/warning: The following msgid contains non-ASCII/ { skip = 4; next }
            /warning: The option --msgid-bugs-address/ { skip = 3; next }
            skip > 0 { skip--; next } { print > "/dev/stderr" }')

if [ -f "$target" ] && diff -q <(grep -v '^"POT-Creation-Date:' "$target") \
                             <(grep -v '^"POT-Creation-Date:' "$fresh") >/dev/null; then
  :
else
  cp "$fresh" "$target"
fi
pot=$target

[ "$merge" -eq 1 ] || exit 0
for po in po/*.po; do
  msgmerge --quiet --update --backup=none --no-fuzzy-matching --no-wrap --add-location=file --sort-by-file "$po" "$pot"
  # A text the sources no longer have is dropped, not kept as an obsolete entry.
  msgattrib --no-obsolete --no-wrap --sort-by-file -o "$po" "$po"
done
