#!/usr/bin/env bash
# Builds everything with clang under ASan and UBSan (any report stops the program, so it fails
# its test) in its own folder and runs every test there: the unit tests, the GUI tests and the
# replay of the fuzz corpus.
#   scripts/sanitize.sh <build folder> <jobs>
set -euo pipefail
build="$1"
jobs="$2"
cd "$(dirname "$0")/.."
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DQUELMAR_SANITIZE=address,undefined >/dev/null
cmake --build "$build" -j "$jobs"
exec bash scripts/test.sh "$build"
