# The 32-bit Windows program, the deliverable. Its tests run under 32-bit Wine, only where 32-bit
# code runs: scripts/test-windows.sh starts them through scripts/run-32bit.sh.
set(LUMVO1_MINGW_PREFIX i686-w64-mingw32)
set(CMAKE_SYSTEM_PROCESSOR i686)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine32-run.sh)
