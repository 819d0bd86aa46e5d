#!/usr/bin/env bash
# Builds the Debian packages twice, from two directories of different names
# and depths, and fails unless every package comes out byte for byte the
# same: the date comes from the changelog, the build paths are mapped out.
# Usage: reproducible.sh FIRST_BUILD_DIR (packages already built there)
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
first=$1
second=$(mktemp -d)/elsewhere/at/another/depth
trap 'rm -rf "${second%/elsewhere/at/another/depth}"' EXIT
"$top/scripts/build-debs.sh" "$second"
(cd "$first" && sha256sum -- *.deb) >"$second/../first.sums"
(cd "$second" && sha256sum -- *.deb) >"$second/../second.sums"
if ! diff "$second/../first.sums" "$second/../second.sums"; then
  echo "the packages differ between the two builds"
  exit 1
fi
echo "reproducible: $(wc -l <"$second/../second.sums") packages the same from two directories"
