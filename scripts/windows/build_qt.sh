#!/usr/bin/env bash
# Builds the toolkit (Qt's Core, Gui and Widgets) for 64-bit Windows from Debian's own Qt source,
# once, into a cache outside the checkout (scripts/build_qt_cached.sh), and prints the prefix it is
# installed in. The cache is keyed by the Debian version of the source, the configure options
# below, the toolchain file and the compiler, so a later run with the same key only prints the
# prefix.
# The moc, rcc and uic of the build machine's Debian Qt (the same version) serve as host tools.
# Usage: scripts/windows/build_qt.sh    (ORVANE_JOBS: parallel jobs, default all cores)
set -euo pipefail
cd "$(dirname "$0")/../.."
root="$PWD"
toolchain="$root/cmake/mingw-w64-x86_64.cmake"
jobs="${ORVANE_JOBS:-$(nproc)}"

. scripts/build_qt_cached.sh
qt_build_packages g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
version="$(dpkg-query -W -f='${Version}' qt6-base-dev)"

# Only what the program and its tests use: no OpenGL (the program paints with the raster engine),
# no D-Bus, SQL, network, printing or XML; the test library, whose clicks and keys take the window
# system's road into a window, for the tests; no Direct2D platform nor the DirectWrite 3 font
# database (the desktop uses the default one). Tablet events need a header Debian's source leaves
# out, and the program reads no tablets. The image, font and text libraries are Qt's bundled ones;
# FreeType is what the offscreen platform draws text with on Windows. None of the widgets, dialogs
# and text formats the program does not show (scripts/build_qt_cached.sh).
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
  "${qt_features_not_used[@]}"
)
key="$( {
  echo "$version"
  printf '%s\n' "${options[@]}"
  cat "$toolchain"
  x86_64-w64-mingw32-g++-posix --version | head -n 1
} | sha256sum | cut -c1-12)"
qt_build_cached mingw "$key" "$jobs" "" -DCMAKE_TOOLCHAIN_FILE="$toolchain" "${options[@]}"
