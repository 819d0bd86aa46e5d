#!/usr/bin/env bash
# The library against each release it keeps the ABI of (lib/abi/baseline),
# both built by this compiler: exported functions, the inline code's
# contract, and a program built on the old header run on the new library.
# Usage: abi-check.sh SOURCE_DIR LIBRARY INCLUDE_DIR WORK_DIR CXX
# Exits 77 (skipped) where the sources are not a git checkout with that
# commit, as in a release tarball.
set -euo pipefail
source=$1 library=$2 include=$3 work=$4 cxx=$5
check_release() {  # commit, version
  local commit=$1 version=$2
  old=$work/$version
  # The old library, built once in this build directory.
  if [ ! -s "$old/lib/libmumpsex.so.1" ]; then
    rm -rf "$old" && mkdir -p "$old/src"
    git -C "$source" archive "$commit" | tar -x -C "$old/src"
    cmake -S "$old/src" -B "$old" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER="$cxx" \
      -DMUMPS_BUILD_APP=OFF -DMUMPS_BUILD_TESTS=OFF -DMUMPS_INSTALL=OFF -DMUMPS_BUILD_SQLITE=OFF \
      -DMUMPS_BUILD_PYTHON=OFF -DMUMPS_BUILD_POSTGRESQL=OFF >"$old/configure.log"
    cmake --build "$old" --target mumps >"$old/build.log"
  fi
  old_library=$(ls "$old"/lib/libmumpsex.so.* | head -n 1)
  old_soname=$(readelf -d "$old_library" | sed -n 's/.*Library soname: \[\(.*\)\]/\1/p')
  if [ "$old_soname" != "$soname" ]; then
    echo "SONAME $soname, release $version's $old_soname: a new ABI; name its release in lib/abi/baseline"
    return 0
  fi

  # Every function the old library exports is still there.
  exports() { nm -D --defined-only "$1" | awk '$2 ~ /^[TWVRDB]$/ {print $3}' | sort -u; }
  gone=$(comm -23 <(exports "$old_library") <(exports "$library"))
  if [ -n "$gone" ]; then
    echo "exported by $version, gone now:"
    c++filt <<<"$gone" | sed 's/^/  /'
    status=1
  fi

  # The contract's facts under the old header all hold under the new one,
  # and a user's debug mode changes none of them.
  facts() {
    "$cxx" -std=c++17 "${@:2}" -DMUMPS_SHARED -I "$1" "$source/lib/tests/abi/facts.cpp" \
      "$library" -o "$work/facts" && LD_LIBRARY_PATH="$(dirname "$library")" "$work/facts"
  }
  facts "$old/src/lib/include" >"$work/facts-$version.txt"
  facts "$include" >"$work/facts-now.txt"
  facts "$include" -D_GLIBCXX_DEBUG >"$work/facts-debug.txt"
  changed=$(comm -23 <(sort "$work/facts-$version.txt") <(sort "$work/facts-now.txt"))
  if [ -n "$changed" ]; then
    echo "the inline code's contract changed; under $version's header, and now:"
    sed 's/^/  /' <<<"$changed"
    grep -F -f <(cut -d' ' -f1 <<<"$changed" | sed 's/$/ /') "$work/facts-now.txt" | sed 's/^/  now: /'
    status=1
  fi
  if ! diff -u "$work/facts-now.txt" "$work/facts-debug.txt"; then
    echo "with -D_GLIBCXX_DEBUG the header's types are laid out otherwise"
    status=1
  fi

  # A program built on the old header and library, run on both libraries.
  "$cxx" -std=c++17 -O2 -DMUMPS_SHARED -I "$old/src/lib/include" \
    "$source/lib/tests/abi/old-program.cpp" -L "$(dirname "$old_library")" -lmumpsex \
    -o "$work/old-program-$version"
  LD_LIBRARY_PATH="$(dirname "$old_library")" "$work/old-program-$version" >"$work/old-$version-on-$version.txt" || {
    echo "the program built on $version fails on its own library"
    status=1
    return 0
  }
  mkdir -p "$work/now" && cp -L "$library" "$work/now/$soname"
  # (A loop that no longer ends is a failure too.)
  if ! LD_LIBRARY_PATH="$work/now" timeout 60 "$work/old-program-$version" >"$work/old-$version-on-now.txt"; then
    echo "the program built on $version fails on today's library:"
    tail -n 5 "$work/old-$version-on-now.txt"
    status=1
  elif ! differences=$(diff -u "$work/old-$version-on-$version.txt" "$work/old-$version-on-now.txt"); then
    head -n 40 <<<"$differences"
    echo "the program built on $version gives other results on today's library"
    status=1
  fi
  if ! LD_LIBRARY_PATH="$work/now" ldd "$work/old-program-$version" | grep -q "$work/now/$soname"; then
    echo "the old program did not load today's library"
    status=1
  fi
  [ $status -eq 0 ] && echo "$soname keeps release $version's ABI: $(wc -l <"$work/facts-$version.txt") facts, $(wc -l <"$work/old-$version-on-now.txt") lines of results"
  return 0
}

soname=$(readelf -d "$library" | sed -n 's/.*Library soname: \[\(.*\)\]/\1/p')
status=0
while read -r commit version; do
  if ! git -C "$source" cat-file -e "$commit^{commit}" 2>/dev/null; then
    echo "no commit $commit ($version) here: not a git checkout with its history"
    exit 77
  fi
  check_release "$commit" "$version"
done < <(grep -v '^#' "$source/lib/abi/baseline")
exit $status
