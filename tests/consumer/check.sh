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

# What was installed finds the library installed beside it, from this
# prefix, with no ldconfig and no LD_LIBRARY_PATH: the program, the SQLite
# extension and the Python module, each used.
unset LD_LIBRARY_PATH
library=$(find "$prefix" -name 'libmumpsex.so.1' | head -n 1)
if [ -n "$library" ]; then
  from_prefix() {  # a program or module, and what its libmumpsex.so.1 resolves to
    local resolved
    resolved=$(ldd "$1" | awk '/libmumpsex\.so\.1/ {print $3}')
    [ "$(realpath "$resolved")" = "$(realpath "$library")" ] ||
      { echo "$1 loads libmumpsex.so.1 from '$resolved', not $library"; exit 1; }
  }
  from_prefix "$prefix/bin/mumpsex"
  # The window starts, on the offscreen platform, and runs until stopped.
  status=0
  QT_QPA_PLATFORM=offscreen timeout 3 "$prefix/bin/mumpsex" 2>"$scratch/start.log" || status=$?
  [ $status -eq 124 ] || { echo "the installed program stopped ($status):"; cat "$scratch/start.log"; exit 1; }
  extension=$(find "$prefix" -name 'mod_mumpsex.so' | head -n 1)
  if [ -n "$extension" ]; then
    from_prefix "$extension"
    [ "$(sqlite3 :memory: ".load ${extension%.so}" "SELECT piece('A^B^C', '^', 2);")" = B ] ||
      { echo "the installed SQLite extension does not answer"; exit 1; }
  fi
  module=$(find "$prefix" -name '_mumpsex*.so' | head -n 1)
  if [ -n "$module" ]; then
    from_prefix "$module"
    # The prefix's own place for packages, on PYTHONPATH as for any prefix
    # Python does not search by itself.
    site=$(dirname "$(dirname "$module")")
    PYTHONPATH=$site /usr/bin/python3 -c "
import mumpsex, sys
assert mumpsex.__file__.startswith(sys.argv[1]), mumpsex.__file__
assert mumpsex.piece('A^B^C', '^', 2) == 'B'
" "$prefix" || { echo "the installed Python module does not answer"; exit 1; }
    [ "${site#"$prefix"/}" = "$(/usr/bin/python3 "$(dirname "$0")/../../python/install-dir.py" "$prefix")" ] ||
      { echo "the Python module went to $site"; exit 1; }
  fi
fi

"$(dirname "$0")/consume.sh" "$prefix" "$source" "$scratch"
