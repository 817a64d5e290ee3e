#!/usr/bin/env bash
# Builds Orvane as a web page here on Debian and writes into OUT (default: build-web/site) a folder
# that any static web server can host:
#   index.html   the page: the program's name and icon, a loading bar, then the program;
#   orvane.js, orvane.wasm, qtloader.js, orvane.png   what the page loads (the server must send
#                .wasm files as application/wasm, as scripts/serve_web.sh does).
# Installs the Debian packages it lacks; builds the toolkit for WebAssembly once from Debian's own
# Qt source into ~/.cache/orvane (web/build_qt.sh), and reuses it after that.
# Usage: scripts/build_web.sh [OUT]    (ORVANE_JOBS: parallel jobs, default 6)
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
out="$(realpath -m "${1:-build-web/site}")"
build="$root/build-web/cmake"
jobs="${ORVANE_JOBS:-6}"

# qt6-base-dev for its moc, rcc and uic (the host tools), libgl-dev and libxkbcommon-dev only for
# the host Qt's CMake files, which look for them; the fonts the page carries.
scripts/install_packages.sh cmake ninja-build dpkg-dev patch emscripten qt6-base-dev \
  qt6-base-dev-tools libgl-dev libxkbcommon-dev fonts-liberation2 fonts-dejavu-core python3

version="$(sed -n 's/^project(Orvane VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
qt="$(web/build_qt.sh)"
export EMSDK="${XDG_CACHE_HOME:-$HOME/.cache}/orvane/emsdk-debian" EMSCRIPTEN=/usr/share/emscripten
# Debian's emscripten runs JavaScript tools that need Debian's node modules (acorn), which a
# Node.js from elsewhere does not look for.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

# A toolkit built with other options lives in a folder of its own: a build made against another
# one is configured afresh.
if [ -f "$build/CMakeCache.txt" ] && [ "$(cat "$build/prefix" 2>/dev/null)" != "$qt" ]; then
  rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
fi
mkdir -p "$build"
printf '%s\n' "$qt" >"$build/prefix"
"$qt/bin/qt-cmake" -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(gcc -dumpmachine)/cmake" \
  -DORVANE_BUILD_TESTS=OFF -DORVANE_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --parallel "$jobs" --target orvane

rm -rf "$out"
mkdir -p "$out"
cp "$build/orvane.js" "$build/orvane.wasm" "$qt/plugins/platforms/qtloader.js" "$out/"
cp resources/orvane.png "$out/"
wasm_bytes="$(stat -c %s "$out/orvane.wasm")"
sed -e "s/@VERSION@/$version/g" -e "s/@WASM_BYTES@/$wasm_bytes/g" web/index.html >"$out/index.html"
gzip_bytes="$(cat "$out"/*.js "$out/orvane.wasm" "$out/index.html" | gzip -9 | wc -c)"
echo "wrote $out (download: $((gzip_bytes / 1024)) KiB with gzip, $((wasm_bytes / 1024)) KiB of wasm unpacked)"
