// One paint of the program taken apart, in this process, over the record in a folder at
// 1200 x 800: the loading, the recording of the chart's picture as the paint records it,
// PlayMetaFile onto a window and onto a memory bitmap, CopyMetaFileA (the copy command's cost),
// and the chart drawn straight onto the window, as the paint draws a view whose picture has no
// room. One "name value" line per phase, each the best of a few runs.
//
// Usage: lumvo1_paint_phases RECORD_FOLDER [RUNS]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "bench/wine/measurement_lines.h"
#include "bench/wine/stopwatch.h"
#include "model/load/load_chart_data.h"
#include "win/chart_picture.h"

namespace {

constexpr int kWidth = 1200;
constexpr int kHeight = 800;

double Best(int runs, const std::function<void()>& phase) {
  double best = 1e300;
  for (int i = 0; i < runs; ++i) {
    Stopwatch watch;
    phase();
    best = std::min(best, watch.Seconds());
  }
  return best;
}

// The best time of the paint's recording over `runs` paints; returns the last picture.
HMETAFILE TimeRecording(ChartState& chart, int runs) {
  double best = 1e300;
  HMETAFILE picture = nullptr;
  for (int i = 0; i < runs; ++i) {
    if (picture != nullptr) {
      DeleteMetaFile(picture);
    }
    Stopwatch watch;
    picture = RecordChartPicture(CreateMetaFileA(nullptr), chart);
    best = std::min(best, watch.Seconds());
  }
  Report("record_picture_s", best);
  return picture;
}

HWND CreatePlainWindow() {
  RECT frame = {0, 0, kWidth, kHeight};
  AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, 0);
  HWND window = CreateWindowExA(0, "STATIC", "lumvo1 paint phases", WS_OVERLAPPEDWINDOW, 0, 0,
                                frame.right - frame.left, frame.bottom - frame.top, nullptr,
                                nullptr, GetModuleHandleA(nullptr), nullptr);
  ShowWindow(window, SW_SHOWNOACTIVATE);
  return window;
}

void TimePhases(ChartState& chart, int runs) {
  chart.clientWidth = kWidth;
  chart.clientHeight = kHeight;
  HMETAFILE picture = TimeRecording(chart, runs);
  std::printf("picture_bytes %u\n", GetMetaFileBitsEx(picture, 0, nullptr));

  HWND window = CreatePlainWindow();
  HDC windowDc = GetDC(window);
  Report("play_onto_window_s", Best(runs, [&] {
           PlayMetaFile(windowDc, picture);
           GdiFlush();
         }));
  Report("draw_onto_window_s", Best(runs, [&] {
           DrawChartOnto(windowDc, chart);
           GdiFlush();
         }));
  ReleaseDC(window, windowDc);
  DestroyWindow(window);

  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, kWidth, kHeight);
  ReleaseDC(nullptr, screen);
  HGDIOBJ previous = SelectObject(memory, bitmap);
  Report("play_onto_bitmap_s", Best(runs, [&] { PlayMetaFile(memory, picture); }));
  SelectObject(memory, previous);
  DeleteObject(bitmap);
  DeleteDC(memory);

  Report("copy_metafile_s", Best(runs, [&] { DeleteMetaFile(CopyMetaFileA(picture, nullptr)); }));
  DeleteMetaFile(picture);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || !SetCurrentDirectoryA(argv[1])) {
    std::fprintf(stderr, "usage: %s RECORD_FOLDER [RUNS]\n", argv[0]);
    return 2;
  }
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
  ChartState chart{};
  Stopwatch load;
  if (!LoadChartData(chart, kLargeAddressSpace).findings.empty()) {
    std::printf("failed load\n");
    return 1;
  }
  Report("load_s", load.Seconds());
  TimePhases(chart, runs);
  ReleaseChartData(chart);
  return 0;
}
