#!/usr/bin/env bash
# The library against a real M engine on records: GT.M (Debian's fis-gtm,
# run as a black box) times each M operation with bench/engine/records.m,
# its caches missed and hit, and the library's record rows time the forms
# a C++ user would pick; the two run in turn, ROUNDS times (default 3),
# pinned to one CPU (BENCH_CPU, default 2), and the table shows the medians
# and the engine's time over the library's. Figures only.
# Usage: bench/engine.sh [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-3}
source scripts/packages.sh
scripts/ensure-packages.sh "${window_packages[@]}" libbenchmark-dev fis-gtm
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DMUMPS_BUILD_TESTS=OFF \
  -DMUMPS_BUILD_BENCH=ON >/dev/null
cmake --build build-bench --target bench_library
out=build-bench/engine
mkdir -p "$out/objects"
gtm_dist=$(dirname "$(find /usr/lib -path '*fis-gtm*/mumps' -type f | sort | tail -n 1)")
export gtm_dist gtmroutines="$PWD/$out/objects($PWD/bench/engine)"
pin=(taskset -c "${BENCH_CPU:-2}")
for round in $(seq "$rounds"); do
  echo "round $round of $rounds: the engine, then the library" >&2
  "${pin[@]}" "$gtm_dist/mumps" -run records >"$out/engine-$round.txt"
  "${pin[@]}" build-bench/bench/bench_library --benchmark_filter='x16$' --benchmark_min_time=0.3 \
    --benchmark_out="$out/library-$round.json" --benchmark_out_format=json >/dev/null
done
/usr/bin/python3 bench/engine.py "$out" "$rounds"
