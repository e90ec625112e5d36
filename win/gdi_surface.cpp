#include "win/gdi_surface.h"

#include <cstring>

// PenStyle and RasterOp hold the platform's own numbers.
static_assert(static_cast<int>(PenStyle::Solid) == PS_SOLID);
static_assert(static_cast<int>(PenStyle::Dash) == PS_DASH);
static_assert(static_cast<int>(PenStyle::Dot) == PS_DOT);
static_assert(static_cast<int>(RasterOp::CopyPen) == R2_COPYPEN);

namespace {

bool Selected(HGDIOBJ replaced) {
  return replaced != nullptr && replaced != HGDI_ERROR;
}

}  // namespace

void GdiSurface::SelectPen(PenStyle style, int width, std::uint8_t red, std::uint8_t green,
                           std::uint8_t blue) {
  HPEN pen = CreatePen(static_cast<int>(style), width, RGB(red, green, blue));
  Check(pen != nullptr);
  Check(Selected(SelectObject(dc, pen)));
  // Deletes the replaced pen when the surface made it.
  ownPen.Reset(pen);
}

void GdiSurface::SelectBlackPen() {
  HGDIOBJ replaced = SelectObject(dc, GetStockObject(BLACK_PEN));
  Check(Selected(replaced));
  if (ownPen) {
    // Only the surface's own pen has to go; the delete of any other is ignored, as it always
    // was: the context's own pen is a stock one.
    Check(DeleteObject(ownPen.Release()) != 0);
  } else {
    DeleteObject(replaced);
  }
}

void GdiSurface::SetRasterOp(RasterOp mode) {
  Check(SetROP2(dc, static_cast<int>(mode)) != 0);
}

void GdiSurface::DrawRectangle(int left, int top, int right, int bottom) {
  Check(Rectangle(dc, left, top, right, bottom) != 0);
}

void GdiSurface::MoveTo(int x, int y) {
  Check(MoveToEx(dc, x, y, nullptr) != 0);
}

void GdiSurface::LineTo(int x, int y) {
  Check(::LineTo(dc, x, y) != 0);
}

void GdiSurface::DrawText(int x, int y, const char* text) {
  Check(TextOutA(dc, x, y, text, static_cast<int>(std::strlen(text))) != 0);
}
