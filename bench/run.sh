#!/usr/bin/env bash
# Builds the benchmarks in Release mode, runs them and prints one table: each
# function or command, its text size, its time, its throughput and its ratio
# to the baseline measured in the same run; the library first, then the
# window on Qt's offscreen platform and under Xvfb. Figures only: nothing
# here passes or fails on a time. Arguments go to the library benchmark
# (for example --benchmark_filter=PieceCount).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
scripts/ensure-packages.sh "${window_packages[@]}" libbenchmark-dev xvfb xauth python3
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DMUMPS_BUILD_TESTS=OFF \
  -DMUMPS_BUILD_BENCH=ON >/dev/null
cmake --build build-bench
out=build-bench/results
mkdir -p "$out"
echo "running the library benchmarks" >&2
build-bench/bench/bench_library --benchmark_out="$out/library.json" --benchmark_out_format=json \
  "$@" >&2
echo "running the window benchmarks, offscreen and under Xvfb" >&2
QT_QPA_PLATFORM=offscreen build-bench/bench/bench_window \
  --benchmark_out="$out/window-offscreen.json" --benchmark_out_format=json >&2
xvfb-run -a -s "-screen 0 1024x768x24" env QT_QPA_PLATFORM=xcb build-bench/bench/bench_window \
  --benchmark_out="$out/window-xvfb.json" --benchmark_out_format=json >&2
echo "$(nproc) cores, $(date -u +%Y-%m-%d)"
python3 bench/table.py "$out/library.json" "$out/window-offscreen.json:offscreen" \
  "$out/window-xvfb.json:Xvfb"
