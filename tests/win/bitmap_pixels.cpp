/*
 * Runs a drawing callback on a memory context over a white, top-down, 32-bit DIB section and
 * copies the pixels out before freeing everything; WindowPixels reuses it with a callback that
 * copies the window's client area into the bitmap with BitBlt.
 */
#include "tests/win/bitmap_pixels.h"

#include <cstddef>
#include <cstring>

std::vector<std::uint32_t> DrawIntoBitmap(int width, int height,
                                          const std::function<void(HDC)>& draw) {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  // A negative height puts row 0 at the top, so pixel (x, y) lands at index y * width + x, e.g. y
  // * 675 + x for a 675-wide bitmap.
  info.bmiHeader.biHeight = -height;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ previous = SelectObject(dc, bitmap);
  const auto count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  // Every byte set to 0xFF makes each pixel read 0xFFFFFFFF, top byte included, wherever the
  // drawing leaves it untouched.
  std::memset(bits, 0xFF, count * sizeof(std::uint32_t));
  // Undoes whatever pens, fonts or modes the callback selects, so the original bitmap can be
  // selected back and freed.
  const int saved = SaveDC(dc);
  draw(dc);
  RestoreDC(dc, saved);
  // Batched GDI calls must finish before the bits are read directly through the pointer.
  GdiFlush();
  const auto* pixels = static_cast<const std::uint32_t*>(bits);
  std::vector<std::uint32_t> result(pixels, pixels + count);
  SelectObject(dc, previous);
  DeleteDC(dc);
  DeleteObject(bitmap);
  return result;
}

std::vector<std::uint32_t> WindowPixels(HWND window) {
  RECT client = {};
  GetClientRect(window, &client);
  // GetClientRect always reports left and top as 0, so right and bottom are the width and height.
  return DrawIntoBitmap(client.right, client.bottom, [&](HDC dc) {
    HDC windowDc = GetDC(window);
    BitBlt(dc, 0, 0, client.right, client.bottom, windowDc, 0, 0, SRCCOPY);
    ReleaseDC(window, windowDc);
  });
}
