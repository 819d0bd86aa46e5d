#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: first with
# g++ in build/, then the Debian packages in build-deb/ (checked, and built
# a second time elsewhere to show they come out the same), then with clang under
# AddressSanitizer and UndefinedBehaviorSanitizer in build-sanitize/, where the
# fuzz targets also replay their checked-in corpora, then the library alone
# for aarch64, s390x, i686 and Windows in build-cross/, with the library's
# packages cross-built for arm64. The window tests draw
# on Qt's offscreen platform, so no display is needed.
#
# ./test.sh --quick stops after the g++ build and its tests: the day-to-day
# loop. The whole run is what CI and a change before it lands need.
set -euo pipefail
cd "$(dirname "$0")"
quick=false
case "${1:-}" in
  --quick) quick=true ;;
  "") ;;
  *)
    echo "usage: $0 [--quick]" >&2
    exit 2
    ;;
esac
source scripts/packages.sh
scripts/ensure-packages.sh "${test_packages[@]}" --if-available "${optional_test_packages[@]}"
# CMAKE_BUILD_PARALLEL_LEVEL sets how many jobs build at once, and
# CTEST_PARALLEL_LEVEL how many tests run at once (the first, if unset):
# both default to the processors there are, for a smaller machine to lower.
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$CMAKE_BUILD_PARALLEL_LEVEL}
jobs=$CTEST_PARALLEL_LEVEL

cmake -S . -B build -G Ninja -DMUMPS_BUILD_TESTS=ON -DMUMPS_BUILD_BENCH=ON \
  -DMUMPS_BUILD_SQLITE=ON -DMUMPS_BUILD_PYTHON=ON -DMUMPS_BUILD_POSTGRESQL=ON
cmake --build build
ctest --test-dir build --output-on-failure -j "$jobs"
if $quick; then
  echo "quick run: the g++ build's tests passed; ./test.sh runs the rest" >&2
  exit 0
fi
# The Debian packages, built as Debian builds them.
scripts/build-debs.sh build-deb
# Every package debian/control names, as built (PostgreSQL's, one for each
# server version).
for package in $(cd build-deb && ls ./*_"$(dpkg --print-architecture)".deb | cut -d_ -f1); do
  dpkg-deb --field "build-deb/${package#./}_"*_"$(dpkg --print-architecture)".deb Package Depends
done
tests/consumer/check-deb.sh build-deb tests/consumer build
tests/consumer/reproducible.sh build-deb

CC=clang CXX=clang++ cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMUMPS_BUILD_TESTS=ON -DMUMPS_BUILD_FUZZ=ON -DMUMPS_SANITIZE=ON
cmake --build build-sanitize
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

scripts/cross-test.sh
