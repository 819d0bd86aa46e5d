#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each of them, all at once, for
# SECONDS (default 60). New inputs go to build-fuzz/corpus/, seeded from the
# checked-in fuzz/corpus/; a difference from the model stops that target and
# leaves its input as build-fuzz/crash-*.
# Usage: fuzz/run.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
scripts/ensure-packages.sh cmake ninja-build clang libclang-rt-dev
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMUMPS_BUILD_APP=OFF -DMUMPS_BUILD_TESTS=OFF -DMUMPS_BUILD_FUZZ=ON >/dev/null
cmake --build build-fuzz
# The targets as fuzz/CMakeLists.txt lists them.
IFS=';' read -r -a targets <build-fuzz/fuzz/targets.txt
pids=()
for target in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$target"
  (cd build-fuzz && "fuzz/$target" -max_total_time="$seconds" -malloc_limit_mb=64 \
      -print_final_stats=1 "corpus/$target" "../fuzz/corpus/$target" >"$target.log" 2>&1) &
  pids+=($!)
done
status=0
# A bare `wait` returns 0 whatever its children did; each one is waited for by name.
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
for target in "${targets[@]}"; do
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "build-fuzz/$target.log")
  if grep -q -E "difference in|property broken|ERROR:" "build-fuzz/$target.log"; then
    echo "$target: FAULT after ${runs:-?} runs, see build-fuzz/$target.log"
    status=1
  else
    echo "$target: ${runs:-?} runs in $seconds s, no difference"
  fi
done
exit $status
