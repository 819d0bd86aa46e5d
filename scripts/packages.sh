# The Debian packages the scripts install, sourced by run.sh and test.sh.
# To build and test the library for other processors and for Windows: the
# cross compilers, the emulators that run their programs, GoogleTest's sources.
cross_packages=(g++-aarch64-linux-gnu g++-s390x-linux-gnu g++-i686-linux-gnu qemu-user-static
  g++-mingw-w64-x86-64-posix wine wine64 googletest)
# To build and start the window (the boxes draw long texts through Qt's
# line edit internals, whose headers come apart):
window_packages=(cmake ninja-build g++ qt6-base-dev qt6-base-private-dev qt6-base-dev-tools fonts-liberation)
# Added for the tests:
# (Google Benchmark, so that the benchmarks are built too; clang and its
# runtimes for the sanitizer build and the fuzz targets; pkg-config and the
# desktop file validators for the installed tree; dpkg-dev and file to make
# the .deb packages with their dependencies, lintian to check them; Xvfb,
# D-Bus and AT-SPI for the screen reader's view of the window; a symbol
# font, whose missing letters come from other fonts, for the drawing test;
# the cross builds').
test_packages=("${window_packages[@]}" libgtest-dev libbenchmark-dev clang libclang-rt-14-dev
  pkgconf desktop-file-utils appstream dpkg-dev file
  xvfb xauth dbus-daemon at-spi2-core python3-pyatspi lintian fonts-urw-base35
  "${cross_packages[@]}")
