// The program's message boxes. Its texts are UTF-8; a box shows them through the wide function,
// converted, so that their Polish letters, and any character a data file holds, come out right
// whatever the system's code page.
#pragma once

#include "win/windows_api.h"

// MessageBoxW with `text` and `caption` converted from UTF-8; returns its result.
int ShowMessageBox(HWND owner, const char* text, const char* caption, UINT type);
