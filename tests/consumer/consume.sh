#!/usr/bin/env bash
# Builds and runs the consumer project against a library installed under
# PREFIX: once through find_package, once through pkg-config.
# Usage: consume.sh PREFIX CONSUMER_SOURCE_DIR SCRATCH_DIR
set -euo pipefail
prefix=$1
source=$2
scratch=$3
cmake -S "$source" -B "$scratch/by-cmake" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$scratch/by-cmake" >/dev/null
"$scratch/by-cmake/consumer"
pc_dir=$(dirname "$(find "$prefix" -name mumpsex.pc)")
# shellcheck disable=SC2046  # the flags are meant to split
c++ -std=c++17 "$source/main.cpp" "$source/compat.cpp" $(PKG_CONFIG_PATH=$pc_dir pkg-config --cflags --libs mumpsex) \
  -o "$scratch/by-pkg-config"
"$scratch/by-pkg-config"
