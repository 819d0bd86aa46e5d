#!/usr/bin/env bash
# Builds and installs the library alone, as a user without Qt would (the
# program and the bindings off, no tests), then builds and runs the consumer project against
# that install with ctest --build-and-test.
# Usage: library-only.sh SOURCE_DIR [CMAKE_ARGUMENT...]
set -euo pipefail
source=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cmake -S "$source" -B "$scratch/build" -G Ninja -DMUMPS_BUILD_APP=OFF -DMUMPS_BUILD_TESTS=OFF \
  -DMUMPS_BUILD_SQLITE=OFF -DMUMPS_BUILD_PYTHON=OFF \
  -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON "${@:2}" >/dev/null
cmake --build "$scratch/build" >/dev/null
cmake --install "$scratch/build" --prefix "$scratch/prefix" >/dev/null
ctest --build-and-test "$source/tests/consumer" "$scratch/consumer" --build-generator Ninja \
  --build-options -DCMAKE_PREFIX_PATH="$scratch/prefix" --test-command consumer
