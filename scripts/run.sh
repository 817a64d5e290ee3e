#!/usr/bin/env bash
# Sets everything up (packages, build of the program) and starts Orvane. Extra arguments go to
# the program (for example --scale 1.5 or --seed 42). The program needs a display; without one,
# scripts/render_png paints its windows into a PNG file instead.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run.sh: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
  echo "Orvane is a desktop program and needs one. Without a display, paint its windows into a" >&2
  echo "picture instead:  scripts/render_png /tmp/orvane.png population,distribution" >&2
  exit 1
fi
ORVANE_BUILD_TARGET=orvane scripts/setup.sh build
exec build/orvane "$@"
