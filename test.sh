#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: first with
# g++ in build/, then the Debian packages in build-deb/ (checked, and built
# a second time elsewhere to show they come out the same), then with clang under
# AddressSanitizer and UndefinedBehaviorSanitizer in build-sanitize/, where the
# fuzz targets also replay their checked-in corpora, then the library alone
# for aarch64, s390x, i686 and Windows in build-cross/, with the library's
# packages cross-built for arm64. The window tests draw
# on Qt's offscreen platform, so no display is needed.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
scripts/ensure-packages.sh "${test_packages[@]}" --if-available "${optional_test_packages[@]}"
jobs=$(nproc)

cmake -S . -B build -G Ninja -DMUMPS_BUILD_TESTS=ON -DMUMPS_BUILD_BENCH=ON \
  -DMUMPS_BUILD_SQLITE=ON -DMUMPS_BUILD_PYTHON=ON
cmake --build build
ctest --test-dir build --output-on-failure -j "$jobs"
# The Debian packages, built as Debian builds them.
scripts/build-debs.sh build-deb
for package in mumpsex libmumpsex1 libmumpsex-dev libsqlite3-mod-mumpsex python3-mumpsex; do
  dpkg-deb --field "build-deb/${package}_"*_"$(dpkg --print-architecture)".deb Package Depends
done
tests/consumer/check-deb.sh build-deb tests/consumer build
tests/consumer/reproducible.sh build-deb

CC=clang CXX=clang++ cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMUMPS_BUILD_TESTS=ON -DMUMPS_BUILD_FUZZ=ON -DMUMPS_SANITIZE=ON
cmake --build build-sanitize
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

scripts/cross-test.sh
