#!/usr/bin/env bash
# Sets everything up (packages, build of the program) and starts Orvane. Extra arguments go to
# the program (for example --scale 1.5 or --seed 42). The program needs a display; without one,
# scripts/render_png paints its windows into a PNG file instead (and builds what it needs). A
# display that does not answer is named by the program itself.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  cat >&2 <<'TEXT'
run.sh: no display (neither DISPLAY nor WAYLAND_DISPLAY is set).
Orvane is a desktop program and needs one. Without a display, paint its windows into a picture
instead (this builds what it needs; the picture shows 1,000 sample means of 25 values):
    scripts/render_png /tmp/orvane.png distribution --shape normal --draw 25 1000
TEXT
  exit 1
fi
ORVANE_BUILD_TARGET=orvane scripts/setup.sh build
exec build/orvane "$@"
