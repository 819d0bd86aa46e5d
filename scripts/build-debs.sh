#!/usr/bin/env bash
# Builds the Debian packages as Debian builds them (dpkg-buildpackage from
# debian/: hardened flags from dpkg-buildflags, the date from the changelog)
# in OUT_DIR, from a copy of the sources git knows of (or of the tree less
# its build directories, without git), so that the tree's own build
# directories stay out. The tests are test.sh's, but for the PostgreSQL
# extension's pg_regress tests, which run here as Debian's extensions do.
# The packages land in OUT_DIR. Further arguments go to dpkg-buildpackage:
# -a arm64 -Ppkg.mumpsex.libonly cross-builds the library alone.
# Usage: scripts/build-debs.sh OUT_DIR [DPKG_BUILDPACKAGE_ARGUMENT...]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "$1")
shift
version=$(dpkg-parsechangelog -l "$top/debian/changelog" -SVersion)
rm -rf "$out"
src=$out/mumpsex-$version
mkdir -p "$src"
if command -v git >/dev/null && git -C "$top" rev-parse --git-dir >/dev/null 2>&1; then
  git -C "$top" ls-files -z --cached --others --exclude-standard |
    (cd "$top" && tar --null -T - -cf -) | tar -C "$src" -xf -
else
  # A tree without git (a copy, or a machine without it): all but the
  # build directories, which .gitignore would have left out.
  (cd "$top" && tar --exclude='./build*' --exclude=./out --exclude='*.user' --exclude=./.git -cf - .) | tar -C "$src" -xf -
fi
# debian/control names the PostgreSQL extension's package for each server
# version this release supports, from debian/control.in, as Debian's
# PostgreSQL extensions are built; a build without PostgreSQL (the library
# alone) keeps the file as it is.
if command -v pg_buildext >/dev/null; then
  (cd "$src" && pg_buildext updatecontrol >/dev/null)
fi
if ! (cd "$src" && DEB_BUILD_OPTIONS="parallel=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" \
      dpkg-buildpackage -b -uc -us "$@" >"$out/build.log" 2>&1); then
  tail -n 40 "$out/build.log"
  echo "the package build failed; its log: $out/build.log" >&2
  exit 1
fi
rm -rf "$src"
