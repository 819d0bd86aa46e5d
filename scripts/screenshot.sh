#!/usr/bin/env bash
# Takes docs/screenshot.png: starts the window under Xvfb, presses a few of its
# buttons with xdotool so that a result shows, and keeps the window's area.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-packages.sh xvfb xauth xdotool imagemagick
cmake --build build --target mumpsex
xvfb-run -a -s "-screen 0 800x600x24" bash -c '
  build/app/mumpsex & app=$!
  sleep 2
  click() { xdotool mousemove $((211 + $1)) $((184 + $2)) click 1; sleep 0.3; }
  # SpinEdit7 to 2 by its up arrow, twice, then the left "$Piece (get)".
  click 194 86; click 194 86; click 53 92
  import -window root -crop 543x327+211+184 +repage docs/screenshot.png
  kill $app'
echo "docs/screenshot.png"
