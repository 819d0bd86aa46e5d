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
# A platform plugin that cannot load is not a missing display: Qt's reason follows.
broken=$(mktemp -d)
trap 'rm -rf "$broken"' EXIT
: >"$broken/libxcb-icccm.so.4"  # a library only the xcb plugin needs
check "mumpsex: cannot start the Qt platform 'xcb'
  qt.qpa.plugin: Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found." \
  -u QT_QPA_PLATFORM DISPLAY=:4242 LD_LIBRARY_PATH="$broken"
exit $failed
