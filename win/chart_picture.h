// The chart as a picture: the whole chart of the current view recorded into a memory metafile,
// the picture that the paint shows and the copy command hands on.
#pragma once

#include "model/chart_state.h"
#include "win/windows_api.h"

// Records the chart at the client size into a new memory metafile and returns it, the caller's
// to delete. The picture first states its extent, a window origin of (0, 0) and a window extent
// of the client size, then selects the label font and holds DrawChart's operations; DrawChart
// stores its scales and screen points in `chart` as always.
HMETAFILE RecordChartPicture(ChartState& chart);
