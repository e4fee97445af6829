#!/usr/bin/env bash
# Starts the program from the project folder, where data/ lies.
set -euo pipefail
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Quelmar is a desktop program and needs a display, but none is set (DISPLAY is empty)." >&2
  echo "On a machine without a screen run it under a virtual one:  xvfb-run make run" >&2
  exit 1
fi
exec "$1"
