#!/usr/bin/env bash
# Takes docs/screenshot.png: starts the window under Xvfb, presses a few of its
# buttons with xdotool so that a result shows, and keeps the window's area.
# Where the controls sit comes from the tests' place table.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
scripts/ensure-packages.sh "${screenshot_packages[@]}"
cmake --build build --target mumpsex
xvfb-run -a -s "-screen 0 800x600x24" bash -c '
  build/app/mumpsex & app=$!
  window=$(xdotool search --sync --onlyvisible --name "^Form1$" | head -1)
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y, WIDTH, HEIGHT
  # Prints the left, top, width and height of a control.
  place() { grep -o "{\"$1\", [0-9, ]*}" tests/support/Places.h | tr -d "{}," | cut -d" " -f2-; }
  click() { xdotool mousemove $((X + $1)) $((Y + $2)) click 1; sleep 0.3; }
  read -r left top width _ <<<"$(place SpinEdit7)"
  # SpinEdit7 to 2 by its up arrow, twice, then the left "$Piece (get)".
  click $((left + width - 8)) $((top + 6)); click $((left + width - 8)) $((top + 6))
  read -r left top width height <<<"$(place Btn1)"
  click $((left + width / 2)) $((top + height / 2))
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage docs/screenshot.png
  kill $app'
echo "docs/screenshot.png"
