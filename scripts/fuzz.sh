#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, ASan and UBSan in every library) and runs each
# for the given seconds from its seed corpus. New inputs gather in <build>/corpus/<target>,
# failing ones in <build>/crashes/<target>; the repository's corpus is only read.
#   scripts/fuzz.sh <build folder> <seconds per target> <jobs>
set -euo pipefail
build="$1"
seconds="$2"
jobs="$3"
cd "$(dirname "$0")/.."

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DQUELMAR_FUZZ=ON >/dev/null
cmake --build "$build" -j "$jobs" --target fuzz_targets >/dev/null

seeds=tests/fuzz/corpus
failed=()
summary=()
for target in race_body class_body hero_file name_database recent_heroes recovery generation; do
  work="$build/corpus/$target"
  crashes="$build/crashes/$target"
  log="$build/fuzz-$target.log"
  mkdir -p "$work" "$crashes"
  extra=()
  # The generation target takes a race and a class body in a row; single bodies seed it too.
  [ "$target" = generation ] && extra=("$seeds/race_body" "$seeds/class_body")
  echo "== $target: $seconds s"
  if ! "$build/tests/fuzz/${target}_fuzz" -max_total_time="$seconds" -timeout=10 \
      -dict=tests/fuzz/quelmar.dict -artifact_prefix="$crashes/" -print_final_stats=1 \
      "$work" "$seeds/$target" "${extra[@]}" >"$log" 2>&1; then
    failed+=("$target")
    grep -E "ERROR|SUMMARY|property failed|Test unit written" "$log" || tail -20 "$log"
  fi
  runs=$(grep -oE '^stat::number_of_executed_units: *[0-9]+' "$log" | grep -oE '[0-9]+$' || echo "?")
  cov=$(grep -oE 'cov: [0-9]+ ft: [0-9]+' "$log" | tail -1 || echo "cov: ? ft: ?")
  summary+=("$(printf '%-14s %12s runs  %s  corpus %s' "$target" "$runs" "$cov" \
    "$(find "$work" -type f | wc -l)")")
done

echo
printf '%s\n' "${summary[@]}"
if [ ${#failed[@]} -gt 0 ]; then
  echo "Failing inputs of ${failed[*]} are in $build/crashes" >&2
  exit 1
fi
