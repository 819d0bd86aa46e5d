# The Debian packages the scripts install, sourced by run.sh and test.sh.
# To build and start the window:
window_packages=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools fonts-liberation)
# Added for the tests:
# (Google Benchmark, so that the benchmarks are built too; clang and its
# runtimes for the sanitizer build and the fuzz targets; pkg-config and the
# desktop file validators for the installed tree; dpkg-dev and file to make
# the .deb packages with their dependencies, lintian to check them; Xvfb,
# D-Bus and AT-SPI for the screen reader's view of the window).
test_packages=("${window_packages[@]}" qt6-base-private-dev libgtest-dev libbenchmark-dev clang libclang-rt-14-dev
  pkgconf desktop-file-utils appstream dpkg-dev file
  xvfb xauth dbus-daemon at-spi2-core python3-pyatspi lintian)
