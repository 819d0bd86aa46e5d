#!/usr/bin/env bash
# The header refuses, with one message that says why, what it cannot serve:
# a standard older than C++17, and a user's own setting of its SIMD macro.
# Usage: header-refusals.sh COMPILER INCLUDE_DIR
compiler=$1
include=$2
failed=0
expect() {  # message, then the compiler's arguments
  local message=$1
  shift
  local said
  said=$(echo '#include <mumpsex/Mumps.h>' | "$compiler" -fsyntax-only -x c++ -I "$include" "$@" - 2>&1)
  local errors
  errors=$(grep -c ': error' <<<"$said")
  if [[ $said == *"$message"* && $errors -eq 1 ]]; then
    echo "ok     $*: $message"
  else
    echo "FAILED $*: $errors errors, said:"
    echo "$said" | head -n 5
    failed=1
  fi
}
expect "needs C++17 or later" -std=c++14
expect "belongs to <mumpsex/Mumps.h>" -std=c++17 -DMUMPSEX_INTERNAL_SSE2
echo '#include <mumpsex/Mumps.h>' | "$compiler" -fsyntax-only -x c++ -I "$include" -std=c++17 - ||
  { echo "FAILED: C++17 is refused"; failed=1; }
exit $failed
