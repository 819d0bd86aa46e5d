#!/usr/bin/env bash
# Builds the library and its tests for other processors and for Windows, with
# Debian's cross compilers, and runs the tests there: aarch64, s390x (big
# endian) and i686 (32-bit) under qemu-user-static, x86-64 Windows under
# wine. GoogleTest is built from Debian's sources for each. Called by
# test.sh, which installs the packages; arguments pick targets by name.
set -euo pipefail
cd "$(dirname "$0")/.."
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(aarch64-linux-gnu s390x-linux-gnu i686-linux-gnu x86_64-w64-mingw32)
# wine sets up its prefix (some 700 MB) in a scratch directory, without the
# .NET and browser engines it would offer to download, and says nothing of
# itself.
WINEPREFIX=$(mktemp -d)
trap 'rm -rf "$WINEPREFIX"' EXIT
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# The prefix is made whole before any test runs: made by the first program
# that wine runs, it was still being written while ctest started fifteen,
# and one of them failed to start.
if [[ " ${targets[*]} " == *mingw* ]]; then
  wineboot --init >/dev/null 2>&1 || true
  # wineserver is on PATH on Debian 12 and 13; later releases keep it in
  # wine's own directory.
  wineserver=$(command -v wineserver || true)
  for candidate in /usr/lib/wine/wineserver /usr/lib/*/wine/wineserver; do
    [ -n "$wineserver" ] || [ ! -x "$candidate" ] || wineserver=$candidate
  done
  "${wineserver:?no wineserver found}" -w
fi
for target in "${targets[@]}"; do
  echo "== $target"
  dir=build-cross/$target
  case $target in
    *-linux-gnu) toolchain=(-DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/toolchains/linux-cross.cmake"
                            -DMUMPS_CROSS="$target") ;;
    # Linked statically for Windows, so that wine needs no DLLs.
    *) toolchain=(-DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/toolchains/$target.cmake" -DBUILD_SHARED_LIBS=OFF
                  -DCMAKE_EXE_LINKER_FLAGS=-static) ;;
  esac
  # One build takes the library's C++20 forms, which clear a result before
  # writing it, where the others have C++23's resize_and_overwrite.
  standard=()
  [[ $target == i686-* ]] && standard=(-DMUMPS_LIBRARY_CXX_STANDARD=20)
  cmake -S . -B "$dir" -G Ninja "${toolchain[@]}" "${standard[@]}" -DCMAKE_BUILD_TYPE=Release \
    -DMUMPS_BUILD_APP=OFF -DMUMPS_INSTALL=OFF \
    -DMUMPS_GTEST_SOURCE_DIR=/usr/src/googletest >/dev/null
  cmake --build "$dir"
  # qemu-user starts no thread on this kind of host (aarch64 and i686 hang
  # in the clone), so the tests that start threads run natively alone.
  skip=()
  [[ $target == *-linux-gnu ]] && skip=(-E 'Threads$')
  if ! ctest --test-dir "$dir" --output-on-failure -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}" "${skip[@]}" >"$dir/ctest.log" 2>&1; then
    cat "$dir/ctest.log"
    exit 1
  fi
  grep -E "tests passed" "$dir/ctest.log"
done

# The library's packages cross-built for arm64, as Debian cross-builds them:
# labelled with the architecture they hold, with the target's dependencies.
if [ ${#@} -eq 0 ] || [[ " $* " == *" aarch64-linux-gnu "* ]]; then
  echo "== the library's packages for arm64"
  scripts/build-debs.sh build-cross/deb-arm64 -aarm64 -Ppkg.mumpsex.libonly -d
  for package in libmumpsex1 libmumpsex-dev; do
    deb=$(echo build-cross/deb-arm64/"${package}"_*_arm64.deb)
    dpkg-deb --field "$deb" Package Architecture Depends
    if dpkg-deb --field "$deb" Depends | grep -q -e ':arm64' -e '-cross'; then
      echo "$package depends on the build machine's cross packages"
      exit 1
    fi
  done
  dpkg-deb -x build-cross/deb-arm64/libmumpsex1_*_arm64.deb build-cross/deb-arm64/unpacked
  file -L build-cross/deb-arm64/unpacked/usr/lib/aarch64-linux-gnu/libmumpsex.so.1 |
    grep -q 'ARM aarch64' || { echo "libmumpsex1:arm64 does not hold aarch64 code"; exit 1; }
  lintian --pedantic -I -E --fail-on error,warning,info,pedantic,experimental \
    build-cross/deb-arm64/libmumpsex1_*_arm64.deb build-cross/deb-arm64/libmumpsex-dev_*_arm64.deb
fi
