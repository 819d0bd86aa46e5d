#!/usr/bin/env bash
# Checks the two Debian packages as a Debian user would meet them: lintian
# reports nothing, the desktop files validate, and the consumer project builds
# and runs against the library package's contents, once through find_package
# and once through pkg-config.
# Usage: check-deb.sh BUILD_DIR CONSUMER_SOURCE_DIR
set -euo pipefail
build=$1
source=$2
arch=$(dpkg --print-architecture)
program=$(echo "$build"/mumpsex_*_"$arch".deb)
library=$(echo "$build"/libmumpsex-dev_*_"$arch".deb)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Any tag at all, warnings and errors included, fails; informational ones are shown.
lintian --fail-on error,warning --info "$program" "$library"

dpkg-deb -x "$program" "$scratch/program"
"$(dirname "$0")/validate-desktop.sh" \
  "$scratch/program/usr/share/applications/org.mumpsex.Mumpsex.desktop" \
  "$scratch/program/usr/share/metainfo/org.mumpsex.Mumpsex.metainfo.xml"

root=$scratch/library
dpkg-deb -x "$library" "$root"
"$(dirname "$0")/consume.sh" "$root/usr" "$source" "$scratch"
echo "packages checked: $(basename "$program") $(basename "$library")"
