# The Debian packages the scripts install, sourced by run.sh and test.sh.
# Each is named as Debian 12 and 13 both have it: where a package's name
# carries a version (the clang runtime, say), the name without one, which
# follows the release's default, is used instead. package_use says what each
# is for, which ensure-packages.sh tells when a release lacks one.
declare -A package_use=(
  [cmake]="building" [ninja-build]="building" [g++]="building"
  [qt6-base-dev]="the window (Qt 6 Widgets)" [qt6-base-dev-tools]="the window (Qt's moc and uic)"
  [qt6-base-private-dev]="the accessibility tests (they listen as a screen reader)"
  [libxcb1-dev]="the start-up's own check of the X display"
  [fonts-liberation]="the window's font"
  [libgtest-dev]="the library's tests" [libbenchmark-dev]="the benchmarks"
  [clang]="the sanitizer build and the fuzz targets"
  [libclang-rt-dev]="the sanitizer build and the fuzz targets (clang's runtime for the default clang)"
  [pkgconf]="the pkg-config consumer check"
  [desktop-file-utils]="validating the desktop entry" [appstream]="validating the AppStream record"
  [dpkg-dev]="making the .deb packages" [file]="making the .deb packages (dpkg-shlibdeps)"
  [lintian]="checking the .deb packages" [debhelper]="making the .deb packages"
  [build-essential]="making the .deb packages (dpkg-buildpackage asks for it)"
  [devscripts]="checking the .deb packages (hardening-check)"
  [git]="checking the shared library's ABI (the release it keeps, built from its commit)"
  [libc6:arm64]="the arm64 library package's dependencies (dpkg-shlibdeps)"
  [libstdc++6:arm64]="the arm64 library package's dependencies (dpkg-shlibdeps)"
  [libgcc-s1:arm64]="the arm64 library package's dependencies (dpkg-shlibdeps)"
  [xvfb]="the window's checks on a display" [xauth]="the window's checks on a display"
  [dbus-daemon]="the screen reader's check (a private D-Bus session)"
  [at-spi2-core]="the screen reader's check (AT-SPI)"
  [python3-pyatspi]="the screen reader's check (AT-SPI from Python)"
  [orca]="the check with the real screen reader"
  [speech-dispatcher]="the check with the real screen reader (its speech, written to a file)"
  [openbox]="the check with the real screen reader (a window manager)"
  [xdotool]="the check with the real screen reader (keys through XTest)"
  [fonts-urw-base35]="the drawing test (a symbol font)"
  [libsqlite3-dev]="the SQLite extension (sqlite3ext.h)" [sqlite3]="the SQLite extension's test (the shell)"
  [python3-dev]="the Python module"
  [python3-pytest]="the Python module's tests" [mypy]="checking the Python module's type stubs"
  [dh-python]="making the Python module's package"
  [python3-pandas]="the Python module's columns and its pandas accessor"
  [python3-dask]="the Python module on a Dask cluster" [python3-distributed]="the Python module on a Dask cluster"
  [postgresql-server-dev-all]="the PostgreSQL extension (the server's headers, pg_config, pg_buildext)"
  [postgresql]="the PostgreSQL extension's tests (a server of their own, started by them)"
  [fis-gtm]="comparing the UTF-8 forms with an M engine (where the release has one)"
  [g++-aarch64-linux-gnu]="the aarch64 build" [g++-s390x-linux-gnu]="the s390x build"
  [g++-i686-linux-gnu]="the i686 build" [qemu-user-static]="running the other processors' tests"
  [python3-matplotlib]="the benchmark report's picture" [imagemagick]="the README's screenshot"
  [debootstrap]="the bare Debian of another release that CI tries"
  [g++-mingw-w64-x86-64-posix]="the Windows build" [wine]="running the Windows tests"
  [wine64]="running the Windows tests" [googletest]="the cross builds' tests (GoogleTest's sources)"
  [nsis]="the Windows installer (makensis)" [zip]="the Windows folder's zip"
  [debian-archive-keyring]="checking Qt's source for the Windows build"
  [xclip]="the Windows window's check (the clipboard)"
  [fonts-wine]="the Windows window's check (the fonts wine itself has)"
)
# To build and test the library for other processors and for Windows: the
# cross compilers, the emulators that run their programs, GoogleTest's sources.
# For the library package cross-built for arm64, the target's own C and C++
# run-time packages, which dpkg-shlibdeps reads (multiarch).
cross_packages=(g++-aarch64-linux-gnu g++-s390x-linux-gnu g++-i686-linux-gnu qemu-user-static
  g++-mingw-w64-x86-64-posix wine wine64 googletest libc6:arm64 libstdc++6:arm64 libgcc-s1:arm64)
# To build and start the window.
window_packages=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libxcb1-dev
  fonts-liberation)
# For bench/run.sh: the window's, the benchmarks', the bindings' and the
# report's picture.
bench_packages=("${window_packages[@]}" libbenchmark-dev xvfb xauth python3-matplotlib
  libsqlite3-dev sqlite3 python3-dev python3-pandas postgresql-server-dev-all postgresql)
# For scripts/windows-build.sh and windows-test.sh: Qt built for Windows
# from the host Qt's own source (dpkg-dev unpacks it), the window, its
# installer, and its checks under wine on a display.
windows_packages=(cmake ninja-build g++-mingw-w64-x86-64-posix qt6-base-dev qt6-base-dev-tools
  dpkg-dev debian-archive-keyring wine wine64 nsis zip googletest xvfb xauth xdotool xclip
  imagemagick fonts-liberation fonts-wine)
# For scripts/screenshot.sh.
screenshot_packages=(xvfb xauth xdotool imagemagick)
# For scripts/release-test.sh.
release_test_packages=(debootstrap)
# Installed for the tests where the release's archive has them.
optional_test_packages=(fis-gtm)
# Added for the tests and the packages.
test_packages=("${window_packages[@]}" qt6-base-private-dev libgtest-dev libbenchmark-dev clang libclang-rt-dev
  pkgconf desktop-file-utils appstream dpkg-dev build-essential debhelper file devscripts git
  xvfb xauth dbus-daemon at-spi2-core python3-pyatspi orca speech-dispatcher openbox xdotool
  lintian fonts-urw-base35
  libsqlite3-dev sqlite3 python3-dev python3-pytest mypy dh-python
  python3-pandas python3-dask python3-distributed postgresql-server-dev-all postgresql
  "${cross_packages[@]}")
