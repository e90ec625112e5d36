// Pixels to compare: what a drawing leaves in a memory bitmap, and what a window shows.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "win/windows_api.h"

// The pixels that `draw` leaves in a white 32-bit memory bitmap of width x height, row by row,
// 0x00RRGGBB each. The context is handed back as it was given.
std::vector<std::uint32_t> DrawIntoBitmap(int width, int height,
                                          const std::function<void(HDC)>& draw);

// The pixels of the window's client area as it shows them, from another process as well.
std::vector<std::uint32_t> WindowPixels(HWND window);
