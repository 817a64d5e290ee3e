#!/usr/bin/env bash
# Unpacks Debian's own Qt source (qt6-base, the version of the installed qt6-base-dev) into DIR,
# adding a deb-src entry for Debian's archive first when apt has none, and prints the source
# folder. Shared by the cross builds (scripts/windows/build_qt.sh, web/build_qt.sh).
# Usage: scripts/fetch_qt_source.sh DIR
set -euo pipefail
dir="$1"
version="$(dpkg-query -W -f='${Version}' qt6-base-dev)"
if ! grep -rqs '^\(deb-src\|Types:.*deb-src\)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  echo "Adding a deb-src entry for Debian's archive (apt-get source needs it)" >&2
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  codename="$(. /etc/os-release && echo "$VERSION_CODENAME")"
  printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: %s %s-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
    "$codename" "$codename" | $sudo tee /etc/apt/sources.list.d/orvane-debian-src.sources >/dev/null
  $sudo apt-get update -qq
fi
mkdir -p "$dir"
rm -rf "$dir"/qt6-base-*
(cd "$dir" && apt-get source -qq "qt6-base=$version" >&2)
find "$dir" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1
