#!/usr/bin/env bash
# Builds the README's example program as it stands against the library,
# runs it, and compares what it prints with what its comments say.
# Usage: readme.sh README LIBRARY INCLUDE_DIR CXX
set -euo pipefail
readme=$1 library=$2 include=$3 cxx=$4
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The first C++ block with a main.
awk '/^```cpp$/ {block = ""; inside = 1; next}
     /^```$/ && inside {inside = 0; if (block ~ /int main\(/) {printf "%s", block; exit}; next}
     inside {block = block $0 "\n"}' "$readme" >"$scratch/example.cpp"
grep -q 'int main(' "$scratch/example.cpp" || { echo "no example with a main in $readme"; exit 1; }
"$cxx" -std=c++17 -Wall -Wextra -Werror -DMUMPS_SHARED -I "$include" "$scratch/example.cpp" \
  "$library" -o "$scratch/example"
LD_LIBRARY_PATH=$(dirname "$library") "$scratch/example" >"$scratch/got.txt"
cat >"$scratch/want.txt" <<'WANT'
DEF
3
ABC^DEF^GHI^^X
abc^DEF^GHI
  ABC
ABC
DEF
GHI
GHI
GHI
abc^xy^ghi
    ABC^XY^GHI
WANT
diff -u "$scratch/want.txt" "$scratch/got.txt"
echo "the README's example builds and prints what it says"
