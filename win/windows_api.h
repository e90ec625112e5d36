// The Win32 headers as the window shell uses them (the build defines WIN32_LEAN_AND_MEAN and
// NOMINMAX for every target of the shell). <windows.h> names a macro DrawText, which would
// rename the DrawingSurface operation wherever both are seen, so it is undone here.
#pragma once

#include <windows.h>

#undef DrawText
