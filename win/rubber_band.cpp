#include "win/rubber_band.h"

// For GET_X_LPARAM and GET_Y_LPARAM only. It also names a macro SelectPen, which would rename
// the DrawingSurface operation, so no file that draws on a surface includes it.
#include <windowsx.h>

#include "model/zoom.h"
#include "win/scoped_handles.h"

// Mouse positions are read sign-extended: while the window holds the capture, a cursor left of
// or above the client area reports negative coordinates (5 px to the left is x = -5).

namespace {

// The tests' seam; GetDC when it is null.
WindowDcSource bandDcSource = nullptr;

// Ends a drag whose band can no longer be drawn or erased, without a zoom: the capture goes, and
// the repaint wipes whatever part of the band is still on the window.
LRESULT AbandonDrag(HWND window, ChartState& chart) {
  chart.dragging = 0;
  ReleaseCapture();
  InvalidateRect(window, nullptr, TRUE);
  return 0;
}

}  // namespace

void SetBandDcSourceForTests(WindowDcSource source) {
  bandDcSource = source;
}

bool DrawSelectionRectangle(HWND window, int left, int top, int right, int bottom) {
  const ScopedWindowDc dc(window, bandDcSource != nullptr ? bandDcSource : GetDC);
  if (dc.Get() == nullptr) {
    return false;
  }
  // R2_NOT ignores the pen colour, which is what makes the second draw an exact erase.
  SetROP2(dc.Get(), R2_NOT);
  SelectObject(dc.Get(), GetStockObject(NULL_BRUSH));
  Rectangle(dc.Get(), left, top, right, bottom);
  return true;
}

LRESULT OnLeftButtonDown(HWND window, LPARAM lParam, ChartState& chart) {
  const int x = GET_X_LPARAM(lParam);
  const int y = GET_Y_LPARAM(lParam);
  if (!DrawSelectionRectangle(window, x, y, x, y)) {
    return 0;
  }
  chart.cursorX = x;
  chart.anchorX = x;
  chart.cursorY = y;
  chart.anchorY = y;
  SetCapture(window);
  chart.dragging = 1;
  return 0;
}

LRESULT OnMouseMove(HWND window, LPARAM lParam, ChartState& chart) {
  if (chart.dragging == 0) {
    return 0;
  }
  if (!DrawSelectionRectangle(window, chart.anchorX, chart.anchorY, chart.cursorX, chart.cursorY)) {
    return AbandonDrag(window, chart);
  }
  chart.cursorX = GET_X_LPARAM(lParam);
  chart.cursorY = GET_Y_LPARAM(lParam);
  if (!DrawSelectionRectangle(window, chart.anchorX, chart.anchorY, chart.cursorX, chart.cursorY)) {
    return AbandonDrag(window, chart);
  }
  return 0;
}

LRESULT OnLeftButtonUp(HWND window, LPARAM lParam, ChartState& chart) {
  if (chart.dragging == 0) {
    return 0;
  }
  const bool erased =
      DrawSelectionRectangle(window, chart.anchorX, chart.anchorY, chart.cursorX, chart.cursorY);
  chart.selLeft = chart.anchorX;
  chart.selTop = chart.anchorY;
  chart.selRight = GET_X_LPARAM(lParam);
  chart.selBottom = GET_Y_LPARAM(lParam);
  ReleaseCapture();
  chart.dragging = 0;
  const bool zoomed = ZoomToSelection(chart) == 1;
  if (zoomed || !erased) {
    InvalidateRect(window, nullptr, TRUE);
  }
  return 0;
}
