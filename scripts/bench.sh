#!/usr/bin/env bash
# Builds the benchmarks in release mode (in <build>/release) and runs them: one table on the
# terminal and the same figures as JSON in <build>/bench.json. They always run on a virtual
# display, so the real-window figures do not depend on the desktop.
#   scripts/bench.sh <build> <jobs> [benchmark options, e.g. --benchmark_filter=rules]
set -euo pipefail
build="$1"
jobs="$2"
shift 2
release="$build/release"
cmake -S . -B "$release" -DCMAKE_BUILD_TYPE=Release -DQUELMAR_BENCH=ON -DQUELMAR_TESTS=OFF >/dev/null
cmake --build "$release" -j "$jobs" --target quelmar_bench >/dev/null
# The print row prints to a CUPS of its own, as the printing test does.
source "$(dirname "$0")/own-cups.sh"
source "$(dirname "$0")/own-xvfb.sh"
dir=$(mktemp -d)
xvfb=
cupsd=
trap 'kill $cupsd $xvfb 2>/dev/null || true; wait $cupsd $xvfb 2>/dev/null || true; rm -rf "$dir"' EXIT
rm -rf "$build/bench-cups"
own_cups "$build/bench-cups" quelmar-bench
export QUELMAR_BENCH_QUEUE=quelmar-bench QUELMAR_BENCH_PRINTED="$build/bench-cups/printed"
own_xvfb "$dir" 1600x1000x24
DISPLAY=$display "$release/bench/quelmar_bench" \
  --benchmark_out="$build/bench.json" --benchmark_out_format=json "$@"
