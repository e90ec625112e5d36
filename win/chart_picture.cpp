#include "win/chart_picture.h"

#include <cstdint>

#include "draw/draw_chart.h"
#include "win/gdi_surface.h"
#include "win/scoped_handles.h"

namespace {

bool SelectLabelFont(HDC dc, ChartState& chart) {
  chart.chartFont = GetStockObject(ANSI_VAR_FONT);
  const HGDIOBJ replaced = SelectObject(dc, chart.chartFont);
  return replaced != nullptr && replaced != HGDI_ERROR;
}

// Whether every call that drew the chart into `dc` succeeded.
bool DrawChartWithFont(HDC dc, ChartState& chart) {
  const bool fontSelected = SelectLabelFont(dc, chart);
  GdiSurface surface(dc);
  DrawChart(chart, surface);
  return fontSelected && !surface.Failed();
}

// The chart's operations onto a GdiSurface, less the lines from the current position to itself:
// such a line sets no pixel and leaves the pen's pattern where it was, but each costs a call. A
// curve that stays on one pixel over many samples, as a setpoint does between its steps, costs
// one call where a picture holds a record per sample.
class WithoutRepeatedPoints final : public DrawingSurface {
 public:
  explicit WithoutRepeatedPoints(GdiSurface& target) : surface(target) {}

  void SelectPen(PenStyle style, int width, std::uint8_t red, std::uint8_t green,
                 std::uint8_t blue) override {
    surface.SelectPen(style, width, red, green, blue);
  }
  void SelectBlackPen() override { surface.SelectBlackPen(); }
  void SetRasterOp(RasterOp mode) override { surface.SetRasterOp(mode); }
  void DrawRectangle(int left, int top, int right, int bottom) override {
    surface.DrawRectangle(left, top, right, bottom);
  }
  void MoveTo(int x, int y) override {
    surface.MoveTo(x, y);
    current = {x, y};
  }
  void LineTo(int x, int y) override {
    if (x != current.x || y != current.y) {
      surface.LineTo(x, y);
      current = {x, y};
    }
  }
  void DrawText(int x, int y, const char* text) override { surface.DrawText(x, y, text); }

 private:
  GdiSurface& surface;
  POINT current = {};
};

}  // namespace

HMETAFILE RecordChartPicture(HDC recorder, ChartState& chart) {
  ScopedMetafileRecorder recording(recorder);
  if (recorder == nullptr) {
    return nullptr;
  }
  // Programs that paste a metafile size it by its extent, or without one by the box of what it
  // draws, which would cut off the margins and the last time label. In the window's mapping
  // mode these two records change nothing.
  if (SetWindowOrgEx(recorder, 0, 0, nullptr) == 0 ||
      SetWindowExtEx(recorder, chart.clientWidth, chart.clientHeight, nullptr) == 0 ||
      !DrawChartWithFont(recorder, chart)) {
    return nullptr;
  }
  return recording.Close();
}

void DrawChartOnto(HDC dc, ChartState& chart) {
  // A call that fails on the window itself leaves nothing to fall back to: the window shows
  // what could be drawn.
  SelectLabelFont(dc, chart);
  GdiSurface surface(dc);
  WithoutRepeatedPoints straight(surface);
  DrawChart(chart, straight);
}

void ShowChart(HDC dc, HMETAFILE picture, ChartState& chart) {
  // A picture that cannot be played whole is drawn over by the chart itself.
  if (picture == nullptr || PlayMetaFile(dc, picture) == 0) {
    DrawChartOnto(dc, chart);
  }
}
