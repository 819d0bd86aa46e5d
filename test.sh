#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. The window
# tests draw on Qt's offscreen platform, so no display is needed.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
scripts/ensure-packages.sh "${test_packages[@]}"
cmake -S . -B build -G Ninja -DMUMPS_BUILD_TESTS=ON
cmake --build build
ctest --test-dir build --output-on-failure -j "$(nproc)"
