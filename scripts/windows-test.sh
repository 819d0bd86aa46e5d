#!/usr/bin/env bash
# Checks what windows-build.sh made, under wine on Xvfb: first the toolkit's
# and the window's Qt tests, built for Windows (on Qt's offscreen platform,
# though wine's user32 still needs a display); then the folder as a user
# would use it: the window opens; the INPUT text, selected and copied
# with the keys, reaches the clipboard whole; $Length pressed, OUTPUT copied
# back says 34; and the captions INPUT and OUTPUT are drawn whole, every
# letter a run of inked columns of its own (under Qt 6.4 and wine, the "I"
# of Liberation Sans was not drawn at 11 px); then the installer and its
# uninstaller. Leaves the screenshot it measured beside the folder, as
# wine-window.png, to look at.
# Usage: scripts/windows-test.sh OUTDIR   (the OUTDIR given to windows-build.sh)
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 OUTDIR" >&2; exit 2; }
cd "$(dirname "$0")/.."
out=$(cd "$1" && pwd)
[ -x "$out/mumpsex-win64/mumpsex.exe" ] || { echo "no $out/mumpsex-win64/mumpsex.exe" >&2; exit 1; }
source scripts/packages.sh
scripts/ensure-packages.sh "${windows_packages[@]}"
WINEPREFIX=$(mktemp -d)
trap 'rm -rf "$WINEPREFIX"' EXIT
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" OUT=$out
wineboot --init >/dev/null 2>&1 || true
wineserver -w
qt=$(sed -n 's/^Qt6_DIR:PATH=\(.*\)\/lib\/cmake\/Qt6$/\1/p' "$out/build/CMakeCache.txt")
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
pthread=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")
echo "== the toolkit's and the window's Qt tests, under wine"
# One at a time: run together, the windows of one wine take each other's
# focus, and tests of the keys fail. Pass or fail by the exit status: wine
# passes ctest none of Qt Test's output. To read a failure, run the test
# under wine with -o 'Z:\tmp\t.txt,txt'.
# Qt Test stops a test function after 5 minutes; under wine the
# accessibility test's table of offsets takes longer.
WINEPATH="$qt/bin;$runtime;$pthread;$out/build/lib;$out/build/bin" QTEST_FUNCTION_TIMEOUT=1800000 \
  xvfb-run -a -s "-screen 0 1024x768x24" \
  ctest --test-dir "$out/build" -R '^(toolkit|app)\.' -E '\.xcb$' --timeout 1800 || tests=$?
echo "== the folder, as a user uses it"
set +e
xvfb-run -a -s "-screen 0 800x600x24" bash -c '
  set -euo pipefail
  cd "$OUT/mumpsex-win64"
  wine mumpsex.exe & app=$!
  trap "kill $app 2>/dev/null; wineserver -k" EXIT
  window=$(timeout 60 xdotool search --sync --onlyvisible --name "^Form1$" | head -1)
  sleep 2
  eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y, WIDTH, HEIGHT
  cd - >/dev/null
  place() { grep -o "{\"$1\", [0-9, ]*}" tests/support/Places.h | tr -d "{}," | cut -d" " -f2-; }
  # The form'"'"'s client area: wine puts no frame of its own on an X window
  # without a window manager.
  click() {
    read -r left top width height <<<"$(place "$1")"
    xdotool mousemove $((X + left + width / 2)) $((Y + top + height / 2)) click 1
    sleep 0.5
  }
  copied() { xdotool key ctrl+a ctrl+c; sleep 0.5; xclip -o -selection clipboard; }
  failed=0
  click Input
  input=$(copied)
  if [ "$input" = "ABC^DEF^GHI^JKL^MNO^PQR^STU^VWX^YZ" ]; then echo "INPUT copied: $input"
  else echo "INPUT copied as \"$input\""; failed=1; fi
  click BitBtn2  # $Length
  click Output
  output=$(copied)
  if [ "$output" = 34 ]; then echo "\$Length gave $output"
  else echo "\$Length gave \"$output\", not 34"; failed=1; fi
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$OUT/wine-window.png"
  # Letters of a caption: the runs of columns with ink in its box.
  letters() {
    read -r left top width height <<<"$(place "$1")"
    convert "$OUT/wine-window.png" -crop "${width}x${height}+${left}+${top}" +repage \
      -colorspace Gray -threshold 60% -negate -scale "${width}x1!" -threshold 0 txt:- |
      awk -F"[ ,:]+" "NR > 1 {ink = (\$0 ~ /white|#FFFFFF/); if (ink && !was) runs++; was = ink}
        END {print runs + 0}"
  }
  for caption in Label1:INPUT Label2:OUTPUT; do
    name=${caption%%:*} text=${caption#*:}
    runs=$(letters "$name")
    if [ "$runs" -eq "${#text}" ]; then echo "$text drawn whole: $runs letters"
    else echo "$text drawn as $runs letters, not ${#text}"; failed=1; fi
  done
  # The caption of every button inside it: ink in the first or last column
  # inside its frame is a caption cut off. (Labels are as wide as their
  # text, so their letters are counted instead.)
  edges() {
    read -r left top width height <<<"$(place "$1")"
    local inset=$2
    convert "$OUT/wine-window.png" \
      -crop "$((width - 2 * inset))x$((height - 2 * inset))+$((left + inset))+$((top + inset))" +repage \
      -colorspace Gray -threshold 60% -negate -scale "$((width - 2 * inset))x1!" -threshold 0 txt:- |
      awk -F"[ ,:]+" "NR > 1 {ink[\$1] = (\$0 ~ /white|#FFFFFF/); last = \$1}
        END {print ink[0] || ink[last] ? \"cut\" : \"whole\"}"
  }
  cut=""
  for control in Btn1 BitBtn1 BitBtn2 BitBtn3 BitBtn4 BitBtn5 BitBtn6 BitBtn7 BitBtn8 BitBtn9 \
                 BitBtn10 BitBtn11; do
    [ "$(edges $control 4)" = whole ] || cut+=" $control"
  done
  if [ -z "$cut" ]; then echo "every button caption inside its button"
  else echo "captions cut off:$cut"; failed=1; fi
  exit $failed'
status=$?
set -e
echo "screenshot: $out/wine-window.png"
# The installer, silent, then its uninstaller: the files, the Start menu
# entry and the entry in Settings come, and go again with nothing left.
setup=$(echo "$out"/mumpsex-*-win64-setup.exe)
installed="$WINEPREFIX/drive_c/Program Files/Mumpsex"
link="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Mumpsex.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Mumpsex'
wine "$setup" /S
wineserver -w
[ -x "$installed/mumpsex.exe" ] && [ -f "$link" ] && wine reg query "$key" >/dev/null 2>&1 ||
  { echo "the installer left no program, Start menu entry or uninstall entry"; exit 1; }
echo "installed: $(find "$installed" -type f | wc -l) files, the Start menu entry, the uninstall entry"
wine "$installed/uninstall.exe" /S
sleep 5  # the uninstaller runs on from a copy of itself
wineserver -w
if [ -e "$installed" ] || [ -e "$link" ] || wine reg query "$key" >/dev/null 2>&1; then
  echo "the uninstaller left some of the program behind"; exit 1
fi
echo "uninstalled: nothing left"
[ "${tests:-0}" -eq 0 ] || { echo "some of the Qt tests failed under wine"; exit 1; }
exit $status
