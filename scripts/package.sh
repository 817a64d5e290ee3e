#!/usr/bin/env bash
# Builds the Debian package on this machine: installs what packing needs (file, and dpkg-dev for
# dpkg-shlibdeps, which names the Qt libraries the package depends on) along with the build's own
# packages, builds the program into the build folder and packs it there with cpack.
# Prints the package's path last.
# Usage: scripts/package.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${1:-build}"
scripts/install_packages.sh file dpkg-dev
scripts/setup.sh "$build_dir"
log="$(mktemp --suffix=-cpack.log)"
if ! (cd "$build_dir" && cpack -G DEB) >"$log" 2>&1; then
  cat "$log" >&2
  echo "package: cpack failed (its output above)" >&2
  exit 1
fi
rm -f "$log"
ls -t "$build_dir"/orvane_*.deb | head -n 1
