#!/usr/bin/env bash
# Installs what is missing, builds the exerciser and starts its window.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
scripts/ensure-packages.sh "${window_packages[@]}"
cmake -S . -B build -G Ninja -DMUMPS_BUILD_TESTS=OFF -DMUMPS_BUILD_SQLITE=OFF -DMUMPS_BUILD_PYTHON=OFF
cmake --build build --target mumpsex
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: start it from a desktop session, or under xvfb-run." >&2
fi
exec build/app/mumpsex
