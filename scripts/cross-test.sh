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
for target in "${targets[@]}"; do
  echo "== $target"
  dir=build-cross/$target
  case $target in
    *-linux-gnu) toolchain=(-DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/toolchains/linux-cross.cmake"
                            -DMUMPS_CROSS="$target") ;;
    *) toolchain=(-DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/toolchains/$target.cmake") ;;
  esac
  cmake -S . -B "$dir" -G Ninja "${toolchain[@]}" -DCMAKE_BUILD_TYPE=Release -DMUMPS_BUILD_APP=OFF -DMUMPS_INSTALL=OFF \
    -DMUMPS_GTEST_SOURCE_DIR=/usr/src/googletest >/dev/null
  cmake --build "$dir"
  if ! ctest --test-dir "$dir" --output-on-failure -j "$(nproc)" >"$dir/ctest.log" 2>&1; then
    cat "$dir/ctest.log"
    exit 1
  fi
  grep -E "tests passed" "$dir/ctest.log"
done
