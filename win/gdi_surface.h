// DrawingSurface on a Win32 device context: each drawing operation of the chart as the GDI calls
// that the paint records into its metafile, or draws straight onto the window.
#pragma once

#include <cstdint>

#include "draw/drawing_surface.h"
#include "win/scoped_handles.h"
#include "win/windows_api.h"

class GdiSurface final : public DrawingSurface {
 public:
  // Draws on `context`, which stays the caller's: the surface neither releases nor restores it.
  explicit GdiSurface(HDC context) : dc(context) {}

  void SelectPen(PenStyle style, int width, std::uint8_t red, std::uint8_t green,
                 std::uint8_t blue) override;
  void SelectBlackPen() override;
  void SetRasterOp(RasterOp mode) override;
  void DrawRectangle(int left, int top, int right, int bottom) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void DrawText(int x, int y, const char* text) override;

  // Whether a call of any operation so far failed. On a metafile's context that means the
  // picture is not whole: a record that found no memory is missing from it.
  bool Failed() const { return failed; }

 private:
  void Check(bool succeeded) { failed = failed || !succeeded; }

  HDC dc;
  // The pen SelectPen created and made current, while it is; deleted once it is replaced. The
  // pen the context started with is never the surface's.
  ScopedPen ownPen;
  bool failed = false;
};
