// The rubber band: a left-button drag draws an inverting rectangle straight on the window and,
// on release, zooms into the selected region.
#pragma once

#include "model/chart_state.h"
#include "win/windows_api.h"

// Inverts the outline of the rectangle on the window; a second call with the same corners
// erases it. The corners may come in any order. Returns false, having drawn nothing, when the
// window gives no device context.
bool DrawSelectionRectangle(HWND window, int left, int top, int right, int bottom);

// A press that cannot draw the band starts no drag. A move that cannot erase or draw it ends the
// drag without a zoom, and a release that cannot erase it zooms all the same: the capture is
// released, and a repaint wipes whatever is left of the band.
LRESULT OnLeftButtonDown(HWND window, LPARAM lParam, ChartState& chart);
LRESULT OnMouseMove(HWND window, LPARAM lParam, ChartState& chart);
LRESULT OnLeftButtonUp(HWND window, LPARAM lParam, ChartState& chart);

// Where the band gets its device contexts: GetDC, or while a test hands in another source (one
// that fails, as GetDC may when the system runs short), that one. nullptr restores GetDC.
using WindowDcSource = HDC(WINAPI*)(HWND);
void SetBandDcSourceForTests(WindowDcSource source);
