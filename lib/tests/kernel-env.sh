#!/usr/bin/env bash
# MUMPSEX_KERNEL chooses the kernels among those the processor runs; a name
# it cannot run is told on standard error once and the best is used.
# Usage: kernel-env.sh PROGRAM (which prints the active kernel's name)
program=$1
failed=0
best=$(env -u MUMPSEX_KERNEL "$program")
expect() {  # name printed, what standard error must hold ('' for nothing), the value
  local said err
  said=$(MUMPSEX_KERNEL=$3 "$program" 2>/tmp/kernel-env.$$)
  err=$(cat /tmp/kernel-env.$$)
  rm -f /tmp/kernel-env.$$
  if [[ $said == "$1" && ( -z $2 && -z $err || -n $2 && $err == *"$2"* ) ]]; then
    echo "ok     MUMPSEX_KERNEL='$3': $said"
  else
    echo "FAILED MUMPSEX_KERNEL='$3': printed '$said', said '$err'"
    failed=1
  fi
}
expect "$best" "" ""
expect scalar "" scalar
expect "$best" "" "$best"
expect "$best" "names no kernel this processor runs" nonsense
expect "$best" "names no kernel this processor runs" SCALAR
case $(uname -m) in
  x86_64) expect sse2 "" sse2 ;  expect "$best" "it runs scalar, sse2" neon ;;
  aarch64) expect "$best" "it runs scalar, neon" avx2 ;;
esac
exit $failed
