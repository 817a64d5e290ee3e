#!/usr/bin/env bash
# Installs the Debian packages the build needs (only the missing ones) and builds Orvane into the
# given build folder (default: build). The folder is configured the first time, or again when
# extra cmake arguments are given; after that the build itself notices changed CMake files, and
# only what changed is rebuilt.
# Usage: scripts/setup.sh [build-dir] [extra cmake arguments...]
# ORVANE_BUILD_TARGET names the one target to build (default: everything).
set -euo pipefail
cd "$(dirname "$0")/.."

# libxkbcommon-dev is only there for the toolkit's CMake files, which look for it; xdg-utils is
# the desktop's own answer to which program opens a lesson file, which a test asks; ccache keeps
# what was compiled for the next build (CMakeLists.txt).
scripts/install_packages.sh g++ cmake ninja-build pkg-config qt6-base-dev libgl-dev \
  libxkbcommon-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-liberation2 \
  nlohmann-json3-dev xdg-utils ccache

build_dir="${1:-build}"
shift || true
if [ ! -f "$build_dir/build.ninja" ] || [ $# -gt 0 ]; then
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@"
fi
target=()
[ -n "${ORVANE_BUILD_TARGET:-}" ] && target=(--target "$ORVANE_BUILD_TARGET")
cmake --build "$build_dir" --parallel "$(nproc)" "${target[@]}"
