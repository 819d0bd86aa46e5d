#!/usr/bin/env bash
# Builds and runs the consumer project against a library installed under
# PREFIX, with the shared library and with the static one: through
# find_package, and through pkg-config (--static for the static one). Each
# program must need the shared library exactly when it was meant to.
# Usage: consume.sh PREFIX CONSUMER_SOURCE_DIR SCRATCH_DIR
set -euo pipefail
prefix=$1
source=$2
scratch=$3
pc_dir=$(dirname "$(find "$prefix" -name mumpsex.pc)")
libdir=$(dirname "$pc_dir")
needs() {  # program, whether it must need libmumpsex.so.1
  local found=no
  readelf -d "$1" | grep -q 'NEEDED.*libmumpsex\.so\.1' && found=yes
  [ "$found" = "$2" ] || { echo "$1 needs libmumpsex.so.1: $found, not $2"; exit 1; }
}
shared=no
[ -e "$libdir/libmumpsex.so.1" ] && shared=yes
forms=(static)
[ $shared = yes ] && forms=(shared static)
for form in "${forms[@]}"; do
  static_target=OFF
  [ "$form" = static ] && [ $shared = yes ] && static_target=ON
  cmake -S "$source" -B "$scratch/by-cmake-$form" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" \
    -DMUMPS_CONSUMER_STATIC=$static_target >/dev/null
  cmake --build "$scratch/by-cmake-$form" >/dev/null
  needs "$scratch/by-cmake-$form/consumer" "$([ "$form" = shared ] && echo yes || echo no)"
  LD_LIBRARY_PATH=$libdir "$scratch/by-cmake-$form/consumer"
done
export PKG_CONFIG_PATH=$pc_dir
# shellcheck disable=SC2046  # the flags are meant to split
if [ $shared = yes ]; then
  c++ -std=c++17 "$source/main.cpp" "$source/compat.cpp" $(pkg-config --cflags --libs mumpsex) \
    -o "$scratch/by-pkg-config"
  needs "$scratch/by-pkg-config" yes
  LD_LIBRARY_PATH=$libdir "$scratch/by-pkg-config"
fi
# shellcheck disable=SC2046
c++ -std=c++17 "$source/main.cpp" "$source/compat.cpp" $(pkg-config --static --cflags mumpsex) \
  -Wl,-Bstatic $(pkg-config --static --libs-only-l mumpsex) -Wl,-Bdynamic \
  $(pkg-config --static --libs-only-L mumpsex) -o "$scratch/by-pkg-config-static"
needs "$scratch/by-pkg-config-static" no
"$scratch/by-pkg-config-static"
