#!/usr/bin/env bash
# Starts the program where no display can be opened and checks that it says
# so in one line and exits with status 1, for each way a display goes missing;
# then, on a display that works (its own Xvfb), that a platform plugin that
# cannot load is told as such, with Qt's reasons after the line.
# Usage: no-display.sh PROGRAM [XVFB]
program=$1
xvfb=$2
failed=0
report() {  # whether it passed, then what ran
  if [[ $1 == yes ]]; then echo "ok     ${*:2}"; else echo "FAILED ${*:2}: status $status, said: $output"; failed=1; fi
}
run() {  # the environment to run in
  output=$(env "$@" "$program" 2>&1 </dev/null)
  status=$?
}
check() {  # expected output, then the environment to run in
  local expected=$1
  shift
  run "$@"
  [[ $status -eq 1 && $output == "$expected" ]] && report yes "$@" || report no "$@"
}
check "mumpsex: cannot open a display: DISPLAY is not set" -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
check "mumpsex: cannot open the display ':4242'" -u QT_QPA_PLATFORM DISPLAY=:4242
check "mumpsex: cannot start the Qt platform 'nosuch'" QT_QPA_PLATFORM=nosuch

# A library only the xcb plugin needs, broken, on a display that answers.
if [[ -z $xvfb ]]; then
  echo "not run: a broken xcb plugin, which needs Xvfb"
  exit $failed
fi
work=$(mktemp -d)
trap 'kill "$server" 2>/dev/null; rm -rf "$work"' EXIT
: >"$work/libxcb-icccm.so.4"
"$xvfb" -displayfd 3 -nolisten tcp -screen 0 320x240x24 3>"$work/number" 2>"$work/xvfb.log" &
server=$!
for _ in $(seq 300); do
  [[ $(wc -l <"$work/number") -ge 1 ]] && break  # the number, once it answers
  sleep 0.1
done
number=$(cat "$work/number")
[[ -n $number ]] || { echo "FAILED: Xvfb did not start: $(cat "$work/xvfb.log")"; exit 1; }
run -u QT_QPA_PLATFORM DISPLAY=":$number" LD_LIBRARY_PATH="$work"
# The first line is ours; Qt's own words, which vary by version, follow it.
first=${output%%$'\n'*}
[[ $status -eq 1 && $first == "mumpsex: cannot start the Qt platform 'xcb'" &&
   $output == *$'\n  qt.qpa.'* ]] && report yes "broken xcb plugin" || report no "broken xcb plugin"
exit $failed
