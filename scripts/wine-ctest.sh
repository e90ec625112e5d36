#!/usr/bin/env bash
# Runs the Windows tests of one build under Wine on a private X display, then ends the display
# and the Wine server it started.
#   scripts/wine-ctest.sh mingw64   the 64-bit twin under wine64
#   scripts/wine-ctest.sh mingw32   the 32-bit program under 32-bit Wine (where 32-bit code runs:
#                                   scripts/test-windows.sh calls it through scripts/run-32bit.sh)
set -euo pipefail
cd "$(dirname "$0")/.."

preset=${1:?usage: $0 mingw32|mingw64}
[ "$preset" = mingw32 ] && export LUMVO1_WINE_ARCH=win32
source scripts/wine-env.sh
wine_env_start --own-display
timeout "${LUMVO1_CTEST_SECONDS:-900}" ctest --preset "$preset"
