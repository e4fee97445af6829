#!/usr/bin/env bash
# Runs every test; the GUI tests need a display, so without one the whole run goes under Xvfb.
set -euo pipefail
build="$1"
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1600x1000x24" ctest --test-dir "$build" --output-on-failure -j 4
fi
exec ctest --test-dir "$build" --output-on-failure -j 4
