#!/usr/bin/env bash
# Checks the Debian packages as a Debian maintainer and a user would meet
# them: lintian at its strictest reports no tag at all; every ELF file in
# them passes hardening-check; each package has a synopsis of its own and a
# body of lines with one leading space; the libraries are Multi-Arch: same;
# the desktop files validate; the consumer project builds and runs
# against the unpacked library packages, with the shared library and with
# the static one; and the unpacked SQLite extension, Python module and
# PostgreSQL extension (one package for each server version) pass their own
# tests (the random calls for the module come from BUILD_DIR).
# Usage: check-deb.sh PACKAGE_DIR CONSUMER_SOURCE_DIR BUILD_DIR
set -euo pipefail
dir=$1
source=$2
build=$(realpath "$3")
top=$(cd "$(dirname "$0")/../.." && pwd)
arch=$(dpkg --print-architecture)
version=$(dpkg-parsechangelog -l "$(dirname "$0")/../../debian/changelog" -SVersion)
deb() { echo "$dir/${1}_${version}_$arch.deb"; }
packages=(mumpsex libmumpsex1 libmumpsex-dev libsqlite3-mod-mumpsex python3-mumpsex)
pg_versions=()
for file in "$dir"/postgresql-*-mumpsex_"${version}_$arch.deb"; do
  [ -e "$file" ] || continue
  package=$(dpkg-deb -f "$file" Package)
  packages+=("$package")
  pg_versions+=("$(echo "$package" | cut -d- -f2)")
done
if [ ${#pg_versions[@]} -eq 0 ] && command -v pg_buildext >/dev/null; then
  echo "no PostgreSQL extension package in $dir"
  exit 1
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Any tag, of any severity, fails; overrides stand only with their reasons.
debs=()
for package in "${packages[@]}"; do debs+=("$(deb "$package")"); done
lintian --pedantic -I -E --fail-on error,warning,info,pedantic,experimental "${debs[@]}"

synopses=()
for package in "${packages[@]}"; do
  description=$(dpkg-deb -f "$(deb "$package")" Description)
  synopsis=${description%%$'\n'*}
  body=${description#*$'\n'}
  if [ -z "$synopsis" ] || [ ${#synopsis} -gt 80 ] || [ "$body" = "$description" ]; then
    echo "$package: the Description needs a synopsis of up to 80 characters and a body"
    exit 1
  fi
  if printf '%s\n' "$body" | grep -q -v '^ [^ ]'; then
    echo "$package: each line of the Description's body must begin with exactly one space:"
    printf '%s\n' "$body" | grep -v '^ [^ ]'
    exit 1
  fi
  synopses+=("$synopsis")
  dpkg-deb -x "$(deb "$package")" "$scratch/$package"
done
if [ "$(printf '%s\n' "${synopses[@]}" | sort -u | wc -l)" -ne ${#packages[@]} ]; then
  echo "two packages share a synopsis"
  exit 1
fi
for package in libmumpsex1 libmumpsex-dev libsqlite3-mod-mumpsex; do
  [ "$(dpkg-deb -f "$(deb "$package")" Multi-Arch)" = same ] ||
    { echo "$package is not Multi-Arch: same"; exit 1; }
done

pg_folders=()
for v in "${pg_versions[@]}"; do pg_folders+=("$scratch/postgresql-$v-mumpsex"); done

# x86's control-flow protection needs C run-time files built with it, which
# Debian 12's and 13's toolchains lack: a trivial program shows whether this
# one has them. Branch protection is aarch64's; newer hardening-check asks
# for it of every file.
echo 'int main() { return 0; }' >"$scratch/probe.cpp"
c++ -fcf-protection "$scratch/probe.cpp" -o "$scratch/probe" 2>/dev/null || true
hardening=()
if ! readelf -n "$scratch/probe" 2>/dev/null | grep -q 'x86 feature: IBT, SHSTK'; then
  hardening+=(--nocfprotection)
fi
# (Its help is read whole: grep -q would end the pipe early, and pipefail
# would take hardening-check's SIGPIPE for a no.)
help=$(hardening-check --help 2>&1 || true)
if [[ $help == *--nobranchprotection* && $arch != arm64 ]]; then
  hardening+=(--nobranchprotection)
fi
# A file whose only unprotected calls are memcpy, memmove and memset passes
# the fortify test: the compiler emits those itself for libstdc++'s string
# copies and for zeroing, where _FORTIFY_SOURCE checks nothing, and a
# binding does little else.
while IFS= read -r -d '' file; do
  if file -b "$file" | grep -q '^ELF'; then
    if ! hardening-check "${hardening[@]}" "$file" >"$scratch/hardening"; then
      hardening-check -v "${hardening[@]}" --nofortify "$file" >"$scratch/without-fortify" &&
        ! grep 'unprotected:' "$scratch/without-fortify" | grep -qv -e ': memcpy$' -e ': memmove$' -e ': memset$' ||
        { cat "$scratch/hardening"; exit 1; }
    fi
  fi
done < <(find "$scratch"/mumpsex "$scratch"/libmumpsex1 "$scratch"/libsqlite3-mod-mumpsex \
  "$scratch"/python3-mumpsex "${pg_folders[@]}" -type f -print0)

"$(dirname "$0")/validate-desktop.sh" \
  "$scratch/mumpsex/usr/share/applications/org.mumpsex.Mumpsex.desktop" \
  "$scratch/mumpsex/usr/share/metainfo/org.mumpsex.Mumpsex.metainfo.xml"

root=$scratch/library
mkdir -p "$root"
cp -a "$scratch/libmumpsex1/." "$scratch/libmumpsex-dev/." "$root"
"$(dirname "$0")/consume.sh" "$root/usr" "$source" "$scratch"

# The bindings as unpacked, on the unpacked shared library. The SQLite
# extension is loaded by its name alone, as from the library directory it
# is installed in.
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
export LD_LIBRARY_PATH=$scratch/libmumpsex1/usr/lib/$multiarch:$scratch/libsqlite3-mod-mumpsex/usr/lib/$multiarch
/usr/bin/python3 "$top/sqlite/tests/shell_check.py" sqlite3 mod_mumpsex \
  "$top/tests/cases/functions.json"
export PYTHONPATH=$scratch/python3-mumpsex/usr/lib/python3/dist-packages
/usr/bin/python3 -c 'import mumpsex, sys; sys.exit(not mumpsex.__file__.startswith(sys.argv[1]))' \
  "$PYTHONPATH/" || { echo "python3 does not import the unpacked module"; exit 1; }
MUMPSEX_CASES=$top/tests/cases/functions.json MUMPSEX_RANDOM_CALLS=$build/python/mumpsex_random_calls \
  /usr/bin/python3 -m pytest -q -p no:cacheprovider "$top/python/tests"
unset PYTHONPATH
# The server loads the unpacked module, from the server's own layout
# (lib/postgresql/N/lib, share/postgresql/N/extension), with 100,000 rows
# for the parallel plan: the build's test has the 10,000,000. The server
# runs as its own user, who reads the unpacked library here.
chmod 755 "$scratch"
for v in "${pg_versions[@]}"; do
  unpacked=$scratch/postgresql-$v-mumpsex/usr
  /usr/bin/python3 "$top/postgresql/tests/server_check.py" \
    --pg-config "/usr/lib/postgresql/$v/bin/pg_config" \
    --module "$unpacked/lib/postgresql/$v/lib/mumpsex.so" \
    --extension "$unpacked/share/postgresql/$v/extension" \
    --cases "$top/tests/cases/functions.json" --rows 100000
done
unset LD_LIBRARY_PATH
echo "packages checked: ${packages[*]} $version ($arch)"
