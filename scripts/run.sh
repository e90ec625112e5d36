#!/usr/bin/env bash
# Runs the program: installs what is missing, builds it and starts it under Wine over a record
# folder (examples/ unless one is given; the program reads the folder it is started in): the
# 32-bit program that users get, under 32-bit Wine, where this machine's kernel runs 32-bit code,
# and its 64-bit twin under wine64 where it does not. It says which one it started. On a desktop
# (DISPLAY set) the window opens and the script returns when it is closed; without a display it
# photographs the window to build/screenshot.png and closes it.
#   scripts/run.sh [FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."

folder=$(cd "${1:-examples}" && pwd)
bash scripts/setup.sh
# The same tiny static i386 probe that decides where the 32-bit tests run.
if bash scripts/run-32bit.sh --check; then
  preset=mingw32
  export LUMVO1_WINE_ARCH=win32
  echo "run: the 32-bit program, the one users get (build/mingw32/win/lumvo1.exe)," \
    "under 32-bit Wine"
else
  preset=mingw64
  echo "run: this kernel runs no 32-bit code, so the program's 64-bit twin" \
    "(build/mingw64/win/lumvo1.exe) under wine64"
fi
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target lumvo1

if [ -z "${DISPLAY:-}" ]; then
  exec bash scripts/screenshot.sh "$folder"
fi
source scripts/wine-env.sh
wine_env_start
cd "$folder"
wine_run "$OLDPWD/build/$preset/win/lumvo1.exe"
