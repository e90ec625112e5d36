#include "win/chart_picture.h"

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
  DrawChartWithFont(dc, chart);
}

void ShowChart(HDC dc, HMETAFILE picture, ChartState& chart) {
  // A picture that cannot be played whole is drawn over by the chart itself.
  if (picture == nullptr || PlayMetaFile(dc, picture) == 0) {
    DrawChartOnto(dc, chart);
  }
}
