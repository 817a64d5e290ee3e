#!/usr/bin/env bash
# Sets everything up (packages, build) and runs the whole test suite. Window tests run under Qt's
# offscreen platform, so no display is needed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
# What the random-input test drove through the program.
cat build/tests/random_input_totals/totals 2>/dev/null || true
