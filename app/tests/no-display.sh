#!/usr/bin/env bash
# Starts the program where no display can be opened and checks that it says
# so in one line and exits with status 1, for each way a display goes missing.
# Usage: no-display.sh PROGRAM
program=$1
failed=0
check() {  # expected line, then the environment to run in
  local expected=$1
  shift
  local output status
  output=$(env "$@" "$program" 2>&1 </dev/null)
  status=$?
  if [[ $status -eq 1 && $output == "$expected" ]]; then
    echo "ok     $*"
  else
    echo "FAILED $*: status $status, said: $output"
    failed=1
  fi
}
check "mumpsex: cannot open a display: DISPLAY is not set" -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
check "mumpsex: cannot open the display ':4242'" -u QT_QPA_PLATFORM DISPLAY=:4242
check "mumpsex: cannot start the Qt platform 'nosuch'" QT_QPA_PLATFORM=nosuch
exit $failed
