#!/usr/bin/env bash
# Builds the window for 64-bit Windows with Debian's packages only, and
# leaves in OUTDIR:
#   mumpsex-win64/                  mumpsex.exe and everything it needs beside
#                                   it; sdk/ holds the library's headers and
#                                   import library for C++ users
#   mumpsex-VERSION-win64.zip       that folder, zipped
#   mumpsex-VERSION-win64-setup.exe an installer (NSIS) with a Start menu
#                                   entry and an uninstaller
#   build/                          the build, with the tests that
#                                   windows-test.sh runs under wine
# Debian ships no Qt for Windows, so Qt is built first from Debian's own
# source of the host's Qt (only Core, Gui, Widgets, Test and the windows
# platform), with the mingw-w64 cross compiler, and kept in a cache folder:
# QT_CACHE, or ~/.cache/mumpsex/qt-windows. apt fetches the source through a
# source list of its own, so the machine's apt sources are not touched.
# Usage: scripts/windows-build.sh OUTDIR
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 OUTDIR" >&2; exit 2; }
cd "$(dirname "$0")/.."
root=$PWD
mkdir -p "$1"
out=$(cd "$1" && pwd)
source scripts/packages.sh
scripts/ensure-packages.sh "${windows_packages[@]}"
jobs=$(nproc)
version=$(sed -n 's/^project(Mumpsex VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)

# Qt for Windows, of the host Qt's version: its tools (moc, uic, rcc) run on
# the host, and must be the same release.
qt_source_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
cache=${QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/mumpsex/qt-windows}/$qt_source_version
qt=$cache/install
if [ ! -f "$qt/.complete" ]; then
  work=$cache/work
  rm -rf "$work" "$qt"
  mkdir -p "$work/apt/sources.list.d" "$work/apt/lists/partial" "$work/apt/cache/archives/partial"
  # The archive the host's Qt came from, as apt names it ("500 URI SUITE/COMPONENT ...").
  read -r uri suite < <(apt-cache policy qt6-base-dev |
    awk '/^ \*\*\*/ {mine = 1; next} mine && $2 ~ /^https?:/ {split($3, s, "/"); print $2, s[1]; exit}')
  [ -n "${uri:-}" ] || { echo "apt does not say which archive qt6-base-dev came from" >&2; exit 1; }
  cat >"$work/apt/sources.list.d/qt-source.sources" <<EOF
Types: deb-src
URIs: $uri
Suites: $suite
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  apt_options=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$work/apt/sources.list.d"
    -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache=$work/apt/cache"
    -o "Debug::NoLocking=1" -o "APT::Sandbox::User=$(id -un)")
  echo "== Qt $qt_source_version's source, from $uri $suite"
  apt-get "${apt_options[@]}" update -qq
  (cd "$work" && apt-get "${apt_options[@]}" source -qq --download-only "qt6-base=$qt_source_version")
  # apt checked the files against the archive's signed index; dpkg-source
  # applies Debian's patches.
  dpkg-source --no-check -x "$work"/qt6-base_*.dsc "$work/src" >/dev/null
  echo "== Qt for Windows (some 1,400 CPU seconds)"
  # No OpenGL (the window draws with the raster engine), no tablet events
  # (Debian's source leaves out wintab), and Qt's own copies of its
  # libraries, since Debian has none built for Windows.
  cmake -S "$work/src" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/x86_64-w64-mingw32.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$qt" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DBUILD_WITH_PCH=OFF \
    -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_vulkan=OFF -DFEATURE_tabletevent=OFF \
    -DFEATURE_dbus=OFF -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_xml=OFF \
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_testlib=ON \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF \
    -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
    -DFEATURE_system_doubleconversion=OFF >"$work/configure.log" ||
    { tail -40 "$work/configure.log"; exit 1; }
  cmake --build "$work/build" --parallel "$jobs" >"$work/build.log" 2>&1 ||
    { grep -E 'error|FAILED' "$work/build.log" | head -40; exit 1; }
  cmake --install "$work/build" >/dev/null
  mkdir -p "$qt/licenses"
  cp "$work/src/LICENSES/LGPL-3.0-only.txt" "$work/src/LICENSES/GPL-3.0-only.txt" "$qt/licenses/"
  rm -rf "$work"
  touch "$qt/.complete"
fi

# wine runs the build's own programs (the icons, the tests' lists of cases)
# in a prefix of the build's, finding the DLLs on WINEPATH.
build=$out/build
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
pthread=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")
export WINEPREFIX=${WINEPREFIX:-$out/.wine} WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPATH="$qt/bin;$runtime;$pthread;$build/lib;$build/bin"
echo "== the window for Windows"
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/x86_64-w64-mingw32.cmake" \
  -DCMAKE_PREFIX_PATH="$qt" -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" \
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON -DMUMPS_BUILD_APP=ON \
  -DMUMPS_BUILD_TESTS=ON -DMUMPS_GTEST_SOURCE_DIR=/usr/src/googletest \
  -DMUMPS_BUILD_PYTHON=OFF -DMUMPS_BUILD_POSTGRESQL=OFF -DMUMPS_BUILD_SQLITE=OFF \
  -DMUMPS_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --parallel "$jobs"

echo "== the folder, the zip and the installer"
folder=$out/mumpsex-win64
stage=$out/stage
rm -rf "$folder" "$stage"
cmake --install "$build" --prefix "$stage" >/dev/null
mkdir -p "$folder/platforms" "$folder/styles" "$folder/sdk" "$folder/licenses"
cp "$stage"/bin/mumpsex.exe "$stage"/bin/*.dll "$folder/"
cp "$qt"/bin/Qt6Core.dll "$qt"/bin/Qt6Gui.dll "$qt"/bin/Qt6Widgets.dll "$folder/"
cp "$qt"/plugins/platforms/qwindows.dll "$folder/platforms/"
cp "$qt"/plugins/styles/qwindowsvistastyle.dll "$folder/styles/"
# One C++ run time in the process: the DLLs Qt's and ours both use.
for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
  cp "$(x86_64-w64-mingw32-g++-posix -print-file-name="$dll")" "$folder/"
done
cp -r "$stage/include" "$stage/lib" "$folder/sdk/"
cp LICENSE "$folder/licenses/mumpsex.txt"
cp "$qt"/licenses/* "$folder/licenses/"
find "$folder" \( -name '*.dll' -o -name '*.exe' \) -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
# What the program links against is all beside it.
missing=$(for binary in "$folder"/*.exe "$folder"/*.dll "$folder"/*/*.dll; do
  x86_64-w64-mingw32-objdump -p "$binary" | sed -n 's/^\tDLL Name: //p'
done | sort -u | while read -r dll; do
  [ -e "$folder/$dll" ] || [ -e "$WINEPREFIX/drive_c/windows/system32/${dll,,}" ] ||
    case ${dll,,} in kernel32.dll|user32.dll|gdi32.dll|shell32.dll|ole32.dll|oleaut32.dll|advapi32.dll|\
      msvcrt.dll|ws2_32.dll|comdlg32.dll|winspool.drv|imm32.dll|winmm.dll|version.dll|netapi32.dll|\
      userenv.dll|mpr.dll|uxtheme.dll|dwmapi.dll|d3d11.dll|dxgi.dll|shcore.dll|setupapi.dll|\
      authz.dll|ntdll.dll|wtsapi32.dll|dwrite.dll|d2d1.dll|api-ms-*|ext-ms-*) ;; *) echo "$dll" ;; esac
done)
[ -z "$missing" ] || { echo "not in the folder: $missing" >&2; exit 1; }
rm -f "$out"/mumpsex-*-win64.zip "$out"/mumpsex-*-win64-setup.exe
(cd "$out" && zip -qr "mumpsex-$version-win64.zip" mumpsex-win64)
# The uninstaller removes the files the installer wrote, and then the
# folders if they are empty: never a folder's contents unseen.
(cd "$folder" && find . -type f | sed 's|^\./||; s|/|\\|g; s|.*|  Delete "$INSTDIR\\&"|'
 find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g; s|.*|  RMDir "$INSTDIR\\&"|') \
  >"$out/uninstall-files.nsh"
makensis -V2 -DVERSION="$version" -DSOURCE="$folder" -DOUTFILE="$out/mumpsex-$version-win64-setup.exe" \
  scripts/windows/mumpsex.nsi
du -sh "$folder" "$out/mumpsex-$version-win64.zip" "$out/mumpsex-$version-win64-setup.exe"
