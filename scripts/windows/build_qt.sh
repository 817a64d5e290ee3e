#!/usr/bin/env bash
# Builds the toolkit (Qt's Core, Gui and Widgets) for 64-bit Windows from Debian's own Qt source,
# once, into a cache outside the checkout, and prints the prefix it is installed in. The cache is
# keyed by the Debian version of the source, the configure options below, the toolchain file and
# the compiler, so a later run with the same key only prints the prefix.
# The moc, rcc and uic of the build machine's Debian Qt (the same version) serve as host tools.
# Usage: scripts/windows/build_qt.sh    (ORVANE_JOBS: parallel jobs, default all cores)
set -euo pipefail
cd "$(dirname "$0")/../.."
root="$PWD"
toolchain="$root/cmake/mingw-w64-x86_64.cmake"
jobs="${ORVANE_JOBS:-$(nproc)}"

version="$(dpkg-query -W -f='${Version}' qt6-base-dev)"
upstream="${version%%+*}"

# Only what the program and its tests use: no OpenGL (the program paints with the raster engine),
# no D-Bus, SQL, network, printing or XML; the test library, whose clicks and keys take the window
# system's road into a window, for the tests; no Direct2D platform nor the DirectWrite 3 font
# database (the desktop uses the default one). Tablet events need a header Debian's source leaves
# out, and the program reads no tablets. The image, font and text libraries are Qt's bundled ones;
# FreeType is what the offscreen platform draws text with on Windows.
options=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DQT_QMAKE_TARGET_MKSPEC=win32-g++
  -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_vulkan=OFF
  -DFEATURE_dbus=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_printsupport=OFF
  -DFEATURE_xml=OFF -DFEATURE_testlib=ON -DFEATURE_concurrent=OFF
  -DFEATURE_tabletevent=OFF -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF -DFEATURE_icu=OFF
  -DFEATURE_zstd=OFF
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_sql_sqlite=OFF
  -DFEATURE_freetype=ON -DFEATURE_system_freetype=OFF -DFEATURE_harfbuzz=ON
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF
  -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF
)
key="$( {
  echo "$version"
  printf '%s\n' "${options[@]}"
  cat "$toolchain"
  x86_64-w64-mingw32-g++-posix --version | head -n 1
} | sha256sum | cut -c1-12)"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/orvane"
prefix="$cache/qt-mingw-$upstream-$key"

if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

# The build folder stays until the toolkit is installed, so that an interrupted build goes on
# where it stopped.
work="$prefix.build"
mkdir -p "$work"
rm -rf "$prefix"
echo "Building Qt $upstream for Windows into $prefix (once; later builds reuse it)" >&2
[ -d "$work/build" ] || scripts/fetch_qt_source.sh "$work" >/dev/null
source_dir="$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)"
cmake -S "$source_dir" -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(gcc -dumpmachine)/cmake" \
  -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}" >"$work/configure.log" 2>&1 ||
  { tail -n 40 "$work/configure.log" >&2; exit 1; }
cmake --build "$work/build" --parallel "$jobs" >&2
cmake --install "$work/build" >/dev/null
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
