// The program's message boxes. Its texts are Windows-1250; a box shows them through the wide
// function, converted, so that their Polish letters come out right whatever the system's code
// page (the narrow function would read them in that code page: "Usuniêto" under Windows-1252).
#pragma once

#include "win/windows_api.h"

// MessageBoxW with `text` and `caption` converted from Windows-1250; returns its result.
int ShowMessageBox(HWND owner, const char* text, const char* caption, UINT type);
