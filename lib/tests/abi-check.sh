#!/usr/bin/env bash
# Compares the shared library's ABI with the baseline kept beside the
# sources (abigail's abidiff, on the types of the public headers): any change
# but an addition fails (a symbol gone, a type or a signature changed),
# unless the SONAME changed with it, in which case the baseline is the old
# one's. Functions and variables added are compatible, and not reported.
# A new baseline: abidw --no-corpus-path --no-comp-dir-path --headers-dir
#   lib/include --drop-private-types build/lib/libmumpsex.so.1 > BASELINE
# Usage: abi-check.sh BASELINE LIBRARY INCLUDE_DIR
set -uo pipefail
baseline=$1
library=$2
include=$3
was=$(sed -n "1s/.*soname='\([^']*\)'.*/\1/p" "$baseline")
now=$(readelf -d "$library" | sed -n 's/.*Library soname: \[\(.*\)\]/\1/p')
if [ "$was" != "$now" ]; then
  echo "SONAME $now, the baseline's $was: the ABI may change; write a baseline for $now"
  exit 0
fi
abidiff --no-added-syms --headers-dir2 "$include" --drop-private-types "$baseline" "$library"
status=$?
# abidiff's status is a set of bits: 1 error, 2 usage, 4 a change, 8 a
# symbol gone; with additions left out, a change of any kind breaks users.
if (( status & 3 )); then
  echo "abidiff could not compare (status $status)"
  exit 1
elif (( status & 12 )); then
  echo "the ABI changed, and the SONAME ($now) did not"
  exit 1
fi
echo "ABI of $now compatible with the baseline"
