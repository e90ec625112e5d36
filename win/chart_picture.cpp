#include "win/chart_picture.h"

#include "draw/draw_chart.h"
#include "win/gdi_surface.h"

HMETAFILE RecordChartPicture(ChartState& chart) {
  HDC recorder = CreateMetaFileA(nullptr);
  // Programs that paste a metafile size it by its extent, or without one by the box of what it
  // draws, which would cut off the margins and the last time label. In the window's mapping
  // mode these two records change nothing.
  SetWindowOrgEx(recorder, 0, 0, nullptr);
  SetWindowExtEx(recorder, chart.clientWidth, chart.clientHeight, nullptr);
  chart.chartFont = GetStockObject(ANSI_VAR_FONT);
  SelectObject(recorder, chart.chartFont);
  GdiSurface surface(recorder);
  DrawChart(chart, surface);
  return CloseMetaFile(recorder);
}
