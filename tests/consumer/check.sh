#!/usr/bin/env bash
# Installs a build tree into a scratch prefix, checks the installed desktop
# files, and builds and runs the consumer project against the installed
# library: once through find_package, once through pkg-config.
# Usage: check.sh BUILD_DIR CONSUMER_SOURCE_DIR
set -euo pipefail
build=$1
source=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

for file in bin/mumpsex share/applications/org.mumpsex.Mumpsex.desktop \
    share/metainfo/org.mumpsex.Mumpsex.metainfo.xml \
    share/icons/hicolor/32x32/apps/org.mumpsex.Mumpsex.png include/mumpsex/Mumps.h \
    share/man/man1/mumpsex.1.gz share/doc/mumpsex/copyright share/doc/libmumpsex-dev/changelog.gz; do
  [ -e "$prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done
"$(dirname "$0")/validate-desktop.sh" "$prefix/share/applications/org.mumpsex.Mumpsex.desktop" \
  "$prefix/share/metainfo/org.mumpsex.Mumpsex.metainfo.xml"

"$(dirname "$0")/consume.sh" "$prefix" "$source" "$scratch"
