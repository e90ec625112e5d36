// The time window: which samples the plot shows, the times at its edges and the spacing of the
// time labels. Loading, curve switches, "100%" and the zoom set it only through these.
#pragma once

#include "model/chart_state.h"

// Shows the samples `first` .. `last` (0 <= first <= last < sampleCount): their times at the plot's
// edges and every fifth of their index distance between time labels.
void SetTimeWindow(ChartState& chart, int first, int last);

// Shows all samples of the record.
void SetFullTimeWindow(ChartState& chart);
