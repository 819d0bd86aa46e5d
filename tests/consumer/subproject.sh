#!/usr/bin/env bash
# Builds the consumer project with this source tree as its subproject, runs
# it, and checks that the subproject installs and packages nothing of its own.
# Usage: subproject.sh SOURCE_DIR [CMAKE_ARGUMENT...]
set -euo pipefail
source=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cmake -S "$source/tests/consumer" -B "$scratch/build" -G Ninja -DMUMPS_SOURCE_DIR="$source" \
  "${@:2}" >/dev/null
cmake --build "$scratch/build" >/dev/null
"$scratch/build/consumer"
cmake --install "$scratch/build" --prefix "$scratch/prefix" >/dev/null
if [ -d "$scratch/prefix" ] && [ -n "$(find "$scratch/prefix" -type f)" ]; then
  echo "the subproject installed files:"
  find "$scratch/prefix" -type f
  exit 1
fi
if [ -e "$scratch/build/CPackConfig.cmake" ]; then
  echo "the subproject set up packaging"
  exit 1
fi
echo "subproject: library built and used, nothing installed or packaged"
