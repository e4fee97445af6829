#!/usr/bin/env bash
# The catalogues hold every text the sources mark, each translated, none fuzzy, with the
# placeholders of its source; the template is what the sources give now. The catalogues of
# wx's texts (po/wx/) hold every text of their template, kept by hand, the same way.
set -euo pipefail
source_dir=$1
work=$2
mkdir -p "$work"
cd "$source_dir"

failed=0
bash scripts/update-po.sh --pot "$work/quelmar.pot"
# The extraction's date is the one line that differs between two runs.
if ! diff <(grep -v '^"POT-Creation-Date:' po/quelmar.pot) \
          <(grep -v '^"POT-Creation-Date:' "$work/quelmar.pot") >"$work/pot.diff"; then
  echo "po/quelmar.pot is not what the sources mark; run make update-po:"
  head -40 "$work/pot.diff"
  failed=1
fi

for po in po/*.po po/wx/*.po; do
  template=po/quelmar.pot
  [[ $po == po/wx/* ]] && template=po/wx/quelmar-wx.pot
  if ! statistics=$(LC_ALL=C msgfmt --check --statistics -o /dev/null "$po" 2>&1); then
    echo "$po: $statistics"
    failed=1
    continue
  fi
  if grep -Eq 'fuzzy|untranslated' <<<"$statistics"; then
    echo "$po: $statistics"
    failed=1
  fi
  if ! LC_ALL=C msgcmp "$po" "$template" >"$work/msgcmp.out" 2>&1; then
    echo "$po does not hold the template's texts:"
    head -20 "$work/msgcmp.out"
    failed=1
  fi
  # A text left in Slovak passes all of the above: Czech has none of these letters, English
  # none of the accented ones.
  case "$(basename "$po" .po)" in
    cs) foreign='[äĺľôŕÄĹĽÔŔ]' ;;
    en) foreign='[áäčďéěíĺľňóôŕřšťúůýžÁÄČĎÉĚÍĹĽŇÓÔŔŘŠŤÚŮÝŽ]' ;;
    *) foreign='' ;;
  esac
  if [ -n "$foreign" ]; then
    slovak=$(LC_ALL=C.UTF-8 msgcat --no-wrap "$po" | LC_ALL=C.UTF-8 grep -E "^msgstr .*$foreign" || true)
    if [ -n "$slovak" ]; then
      echo "$po has texts that are still Slovak:"
      head -20 <<<"$slovak"
      failed=1
    fi
  fi
done
exit "$failed"
