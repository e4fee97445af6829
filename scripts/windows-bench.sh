#!/usr/bin/env bash
# Start-up under Wine: quelmar.exe and the bare reference window, started alternately, each on
# an Xvfb of its own, timed until its main window is mapped. Prints both medians and their
# ratio. Usage: scripts/windows-bench.sh QUELMAR_EXE BARE_EXE [RUNS]
set -euo pipefail
quelmar=$(realpath "$1") bare=$(realpath "$2") runs=${3:-11}
wine_run=$(cd "$(dirname "$0")/.." && pwd)/packaging/windows/wine-run.sh
# The Wine server outlives each run, so every start finds it up, as a desktop's would.
export QUELMAR_WINE_LINGER=30
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/own-xvfb.sh"

# Prints the milliseconds from the start of EXE until a visible window named TITLE exists.
start_once() {
  local exe=$1 title=$2 display xvfb program t0 t1
  own_xvfb "$work" 1280x1024x24 >/dev/null
  t0=$(date +%s%N)
  (cd "$work" && DISPLAY=$display exec bash "$wine_run" "$exe") >/dev/null 2>&1 &
  program=$!
  # xdotool's own --sync looks only every half second.
  local deadline=$((t0 + 60000000000))
  until DISPLAY=$display xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1; do
    if [ "$(date +%s%N)" -gt "$deadline" ]; then
      kill "$program" "$xvfb" 2>/dev/null; wait "$program" "$xvfb" 2>/dev/null || true
      echo "no window '$title' from $exe" >&2
      return 1
    fi
    sleep 0.01
  done
  t1=$(date +%s%N)
  kill "$program" 2>/dev/null; wait "$program" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null || true
  echo $(((t1 - t0) / 1000000))
}
median() { printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"; }

# One start of each first, untimed: the first start of the server and the disk cache.
start_once "$quelmar" "Quelmar v 1.4" >/dev/null
start_once "$bare" Bare >/dev/null
q=() b=()
# Which of a pair starts first alternates, as the load of the machine may drift within it.
for ((i = 0; i < runs; i++)); do
  if ((i % 2 == 0)); then
    q+=("$(start_once "$quelmar" "Quelmar v 1.4")")
    b+=("$(start_once "$bare" Bare)")
  else
    b+=("$(start_once "$bare" Bare)")
    q+=("$(start_once "$quelmar" "Quelmar v 1.4")")
  fi
done
mq=$(median "${q[@]}") mb=$(median "${b[@]}")
echo "quelmar.exe:     ${q[*]} ms, median $mq ms"
echo "bare reference:  ${b[*]} ms, median $mb ms"
# Each pair's ratio; their median with its quartiles, against the goal.
ratios=()
for ((i = 0; i < runs; i++)); do
  ratios+=("$(awk -v q="${q[i]}" -v b="${b[i]}" 'BEGIN { printf "%.3f", q / b }')")
done
quartile() {
  printf '%s\n' "${ratios[@]}" | sort -n |
    awk -v p="$1" '{ v[NR] = $1 } END { printf "%.2f", v[int(p * (NR - 1) + 1.5)] }'
}
echo "ratios:          ${ratios[*]}"
echo "ratio:           $(quartile 0.5) (quartiles $(quartile 0.25) to $(quartile 0.75); goal <= 1.10)"
