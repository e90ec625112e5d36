// The chart as a picture: the whole chart of the current view recorded into a memory metafile,
// the picture that the paint shows and the copy command hands on; and the same chart drawn
// straight onto the window, where no picture of it can be had.
#pragma once

#include "model/chart_state.h"
#include "win/windows_api.h"

// Records the chart at the client size into `recorder`, the context of a new memory metafile,
// closes it and returns the picture, the caller's to delete. The picture first states its
// extent, a window origin of (0, 0) and a window extent of the client size, then selects the
// label font and holds DrawChart's operations; DrawChart stores its scales and screen points in
// `chart` as always. Returns nullptr when the picture could not be recorded whole: no recorder
// (CreateMetaFileA failed), a call that drew into it failed, or it could not be closed. The
// picture of a large record with several curves may find no room in the address space; the
// recorder is deleted then with what it held.
HMETAFILE RecordChartPicture(HDC recorder, ChartState& chart);

// Draws the chart straight onto `dc`, the window's paint context: no picture, so no memory for
// one. The same calls as the picture's, the same pixels, less the lines that would join a point
// to itself (a setpoint between its steps): those set no pixel. The label font stays selected in
// `dc`.
void DrawChartOnto(HDC dc, ChartState& chart);

// Shows the chart on `dc` as the paint does: plays `picture` (the chart's, recorded at the current
// view), or where there is none or it cannot be played (playing may need room for a copy of it),
// draws the chart straight onto `dc`.
void ShowChart(HDC dc, HMETAFILE picture, ChartState& chart);
