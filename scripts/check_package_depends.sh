#!/usr/bin/env bash
# Fails unless the Debian package depends on the Qt libraries the program links and on the fonts
# it asks for: a package packed without dpkg-shlibdeps names none of the libraries, installs
# anywhere and then cannot start.
# Usage: scripts/check_package_depends.sh PACKAGE.deb
set -euo pipefail
package="$1"
# Each entry of Depends without its version, one a line.
depends="$(dpkg-deb --field "$package" Depends | tr ',|' '\n\n' | sed 's/(.*//; s/ //g')"
lacking=()
for needed in libqt6core6 libqt6gui6 libqt6widgets6 fonts-liberation2; do
  grep -qx "$needed" <<<"$depends" || lacking+=("$needed")
done
if [ ${#lacking[@]} -gt 0 ]; then
  echo "check_package: $package does not depend on ${lacking[*]}; installed elsewhere it would" \
    "not start (was it packed without dpkg-shlibdeps? scripts/package.sh installs it)" >&2
  exit 1
fi
