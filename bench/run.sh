#!/usr/bin/env bash
# Builds the benchmarks in Release mode, runs each several times pinned to one
# CPU, and writes the report: docs/performance.md (the whole table, stamped
# with the date, the processor, the kernels, the compiler and this command),
# docs/performance.svg (throughput against text size) and the README's few
# rows. The library first, then the window on Qt's offscreen platform and
# under Xvfb, then the SQLite extension and the Python module against
# SQLite's and Python's own ways (bench/bindings.py). Figures only: nothing
# here passes or fails on a time.
# Arguments go to the library benchmark (for example
# --benchmark_filter=PieceCount); MUMPSEX_KERNEL picks other kernels, and
# BENCH_CPU the CPU (default 2).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
scripts/ensure-packages.sh "${bench_packages[@]}"
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DMUMPS_BUILD_TESTS=OFF \
  -DMUMPS_BUILD_BENCH=ON -DMUMPS_BUILD_SQLITE=ON -DMUMPS_BUILD_PYTHON=ON \
  -DMUMPS_BUILD_POSTGRESQL=ON >/dev/null
cmake --build build-bench
out=build-bench/results
mkdir -p "$out"
pin=(taskset -c "${BENCH_CPU:-2}")
repeat=(--benchmark_repetitions=3 --benchmark_report_aggregates_only=true)
echo "running the library benchmarks" >&2
"${pin[@]}" build-bench/bench/bench_library "${repeat[@]}" --benchmark_out="$out/library.json" \
  --benchmark_out_format=json "$@" >&2
echo "running the window benchmarks, offscreen and under Xvfb" >&2
QT_QPA_PLATFORM=offscreen "${pin[@]}" build-bench/bench/bench_window "${repeat[@]}" \
  --benchmark_out="$out/window-offscreen.json" --benchmark_out_format=json >&2
xvfb-run -a -s "-screen 0 1024x768x24" env QT_QPA_PLATFORM=xcb "${pin[@]}" \
  build-bench/bench/bench_window "${repeat[@]}" \
  --benchmark_out="$out/window-xvfb.json" --benchmark_out_format=json >&2
command="bench/run.sh${*:+ $*}"
/usr/bin/python3 bench/table.py --command "$command" --out docs --readme README.md \
  "$out/library.json" "$out/window-offscreen.json:offscreen" "$out/window-xvfb.json:Xvfb"
echo "running the bindings' benchmarks" >&2
{
  echo
  echo "## The bindings"
  echo
  echo "\`bench/bindings.py build-bench 5\`, pinned to one CPU: the SQLite extension against"
  echo "SQLite's own functions, and the Python module against \`str.split\` and \`bytes.split\`."
  echo
  "${pin[@]}" /usr/bin/python3 bench/bindings.py build-bench 5
  echo
  echo "## PostgreSQL"
  echo
  echo "\`bench/postgresql.py build-bench 5\`: a server of its own pinned to one CPU, one worker"
  echo "a query, our functions beside PostgreSQL's own forms of the same job."
  echo
  /usr/bin/python3 bench/postgresql.py build-bench 5
} >>docs/performance.md
