#!/usr/bin/env bash
# Builds the toolkit (Qt's Core, Gui and Widgets) for WebAssembly from Debian's own Qt source with
# Debian's emscripten, once, into a cache outside the checkout (scripts/build_qt_cached.sh), and
# prints the prefix it is installed in. The patches in web/qt-patches/ are applied to the source first (each says at its
# top why it is needed). The cache is keyed by the Debian versions of the source and of emscripten,
# the configure options and the patches, so a later run with the same key only prints the prefix.
# The moc, rcc and uic of the build machine's Debian Qt (the same version) serve as host tools.
# Usage: web/build_qt.sh    (ORVANE_JOBS: parallel jobs, default 6)
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${ORVANE_JOBS:-6}"

. scripts/build_qt_cached.sh
qt_build_packages emscripten patch python3
version="$(dpkg-query -W -f='${Version}' qt6-base-dev)"
emscripten_version="$(dpkg-query -W -f='${Version}' emscripten)"

# Only what the program uses, so that a first build stays short: no threads (a page without
# cross-origin isolation has none), no network, SQL, XML, D-Bus, printing or test library; PNG only
# among the image formats; none of the widgets, dialogs and text formats the program does not show
# (scripts/build_qt_cached.sh), nor session management (a page has no desktop session).
# OpenGL stays: the page's window compositor draws the windows with WebGL. Asyncify lets a modal
# dialog wait for its answer.
options=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=OFF
  -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten
  -DQT_QMAKE_DEVICE_OPTIONS=QT_EMSCRIPTEN_ASYNCIFY=1
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_thread=OFF -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_xml=OFF
  -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF -DFEATURE_testlib=OFF -DFEATURE_concurrent=OFF
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF -DFEATURE_icu=OFF -DFEATURE_zstd=OFF
  -DFEATURE_harfbuzz=ON -DFEATURE_system_harfbuzz=OFF -DFEATURE_freetype=ON
  -DFEATURE_system_freetype=OFF -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF
  -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF
  "${qt_features_not_used[@]}"
  -DFEATURE_sessionmanager=OFF
)
key="$( {
  echo "$version"
  echo "$emscripten_version"
  printf '%s\n' "${options[@]}"
  cat web/qt-patches/*.patch
} | sha256sum | cut -c1-12)"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/orvane"

# Qt's configure looks for an emscripten SDK folder ($EMSDK) holding a .emscripten file that names
# the emscripten folder, its emcc and its CMake files; this stand-in points at Debian's emscripten.
# The toolkit's CMake files name it, so builds against the toolkit need it too.
emsdk="$cache/emsdk-debian"
mkdir -p "$emsdk/upstream/emscripten"
echo "EMSCRIPTEN_ROOT = 'upstream/emscripten'" >"$emsdk/.emscripten"
ln -sfn /usr/bin/emcc "$emsdk/upstream/emscripten/emcc"
ln -sfn /usr/share/emscripten/cmake "$emsdk/upstream/emscripten/cmake"
export EMSDK="$emsdk" EMSCRIPTEN=/usr/share/emscripten

qt_build_cached wasm "$key" "$jobs" web/qt-patches "${options[@]}"
