#!/usr/bin/env bash
# The browser test: builds the page (scripts/build_web.sh) and the desktop program's window tests
# (for the desktop side of the lesson), installs Debian's Chromium and the test's playwright-core
# (npm, at the version of web/package-lock.json), and runs web/browser_test.mjs, which leaves its
# downloads, screenshots, console and measurements.json in OUT (default: build-web/test).
# Usage: web/test_browser.sh [OUT]
set -euo pipefail
cd "$(dirname "$0")/.."
out="$(realpath -m "${1:-build-web/test}")"
scripts/install_packages.sh chromium nodejs
command -v npm >/dev/null || scripts/install_packages.sh npm
scripts/build_web.sh build-web/site
ORVANE_BUILD_TARGET=windows_tests scripts/setup.sh build >/dev/null
(cd web && npm ci --no-audit --no-fund --loglevel=error)
rm -rf "$out"
node web/browser_test.mjs build-web/site build/tests/windows_tests "$out"
