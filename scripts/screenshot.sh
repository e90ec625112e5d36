#!/usr/bin/env bash
# Runs the built program under Wine on a private X display over a record folder (examples/ by
# default), photographs its window, with any message box it shows, to build/screenshot.png (or
# the path given second) and closes the program again. Every wait is bounded. The program is the
# 64-bit twin under wine64, or with LUMVO1_WINE_ARCH=win32 (scripts/run.sh sets it where 32-bit
# code runs) the 32-bit program under 32-bit Wine.
#   scripts/screenshot.sh [FOLDER] [PNG]
set -euo pipefail
cd "$(dirname "$0")/.."

folder=$(cd "${1:-examples}" && pwd)
output=$(realpath -m "${2:-build/screenshot.png}")
preset=mingw64
[ "${LUMVO1_WINE_ARCH:-win64}" = win32 ] && preset=mingw32
program=$(pwd)/build/$preset/win/lumvo1.exe
[ -x "$program" ] || {
  echo "build the program first: cmake --build --preset $preset" >&2
  exit 1
}

source scripts/wine-env.sh
wine_env_start --own-display

# The program reads its record from the current folder.
(cd "$folder" && exec "${wine_locale[@]}" "$WINELOADER" "$program") &
program_pid=$!
close_program() {
  kill "$program_pid" 2>/dev/null || true
  wine_env_stop
}
trap close_program EXIT

# The program's visible windows: its main window, and a message box over it (the report of
# problems in the data files) when it shows one; they share the caption.
program_windows() {
  xdotool search --onlyvisible --name '^Lumvo1$' 2>/dev/null || true
}

window=""
for _ in $(seq 100); do
  window=$(program_windows | head -n 1)
  [ -n "$window" ] && break
  sleep 0.2
done
[ -n "$window" ] || { echo "the program's window did not appear" >&2; exit 1; }
# Time for the resize's repaint and for a box to appear; nothing observable from outside marks
# their end.
sleep 1

# The part of the screen that all of the program's windows cover, as ImageMagick's geometry: a
# box is a window of its own, so a picture of the main window alone would show a black hole.
screen_part() {
  local left=1000000 top=1000000 right=0 bottom=0 each X Y WIDTH HEIGHT SCREEN WINDOW
  for each in $(program_windows); do
    eval "$(xdotool getwindowgeometry --shell "$each")"
    left=$((X < left ? X : left))
    top=$((Y < top ? Y : top))
    right=$((X + WIDTH > right ? X + WIDTH : right))
    bottom=$((Y + HEIGHT > bottom ? Y + HEIGHT : bottom))
  done
  echo "$((right - left))x$((bottom - top))+$left+$top"
}

mkdir -p "$(dirname "$output")"
import -window root -crop "$(screen_part)" +repage "$output"
echo "screenshot: $output"

# A box is answered first, as a user would: Return presses its OK button once the pointer has
# put it in front.
for box in $(program_windows); do
  [ "$box" = "$window" ] && continue
  eval "$(xdotool getwindowgeometry --shell "$box")"
  xdotool mousemove "$((X + WIDTH / 2))" "$((Y + HEIGHT / 2))" key Return
  sleep 0.5
done

# Alt+F4 through the X server's test extension reaches the window under the pointer; the
# program closes as from its own menu.
xdotool mousemove --window "$window" 400 300 key alt+F4
for _ in $(seq 50); do
  kill -0 "$program_pid" 2>/dev/null || break
  sleep 0.2
done
if kill -0 "$program_pid" 2>/dev/null; then
  echo "the program did not close; ending it" >&2
  exit 1
fi
wait "$program_pid" || { echo "the program ended with status $?" >&2; exit 1; }
