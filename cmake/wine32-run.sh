#!/usr/bin/env bash
# CMake's emulator for the 32-bit program: runs a Windows program under 32-bit Wine in a prefix
# of its own. Only where 32-bit code runs: scripts/test-windows.sh starts the tests through
# scripts/run-32bit.sh, with an X display.
LUMVO1_WINE_ARCH=win32 exec "$(dirname "$0")/wine-run.sh" "$@"
