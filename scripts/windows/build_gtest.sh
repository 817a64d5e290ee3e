#!/usr/bin/env bash
# Builds GoogleTest for 64-bit Windows from the source Debian's libgtest-dev ships, once, into a
# cache outside the checkout (keyed like the toolkit's), and prints the prefix.
# Usage: scripts/windows/build_gtest.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
toolchain="$PWD/cmake/mingw-w64-x86_64.cmake"
version="$(dpkg-query -W -f='${Version}' libgtest-dev)"
options=(-DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON -Dgtest_disable_pthreads=OFF)
key="$( {
  echo "$version"
  printf '%s\n' "${options[@]}"
  cat "$toolchain"
  x86_64-w64-mingw32-g++-posix --version | head -n 1
} | sha256sum | cut -c1-12)"
prefix="${XDG_CACHE_HOME:-$HOME/.cache}/orvane/gtest-mingw-${version%%-*}-$key"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi
mkdir -p "$(dirname "$prefix")"
work="$(mktemp -d "$(dirname "$prefix")/gtest-build.XXXXXX")"
trap 'rm -rf "$work"' EXIT
rm -rf "$prefix"
cmake -S /usr/src/googletest -B "$work" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}" >"$work.log" 2>&1 ||
  { tail -n 40 "$work.log" >&2; rm -f "$work.log"; exit 1; }
rm -f "$work.log"
cmake --build "$work" --parallel "${ORVANE_JOBS:-$(nproc)}" >&2
cmake --install "$work" >/dev/null
touch "$prefix/.complete"
echo "$prefix"
