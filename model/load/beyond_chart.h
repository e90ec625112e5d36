// Values that the chart cannot place: beyond the reach of the value axis, which its fit pulls in
// to +-kLargestAxisEnd, so that their curve runs along the frame's edge there. The extremes tell
// whether there are any, so a record without them costs nothing here.
#pragma once

#include "model/chart_state.h"
#include "model/load/data_file.h"
#include "model/load/load_chart_data.h"

// One signal as read from its data file, with its extremes.
struct FileSeries {
  const char* fileName;
  const float* values;
  float min, max;
};

// Tells of the first of the `count` values beyond the axis, with its line and its text as the
// file has it (the file is read again into `buffer` for that), and of how many more there are.
void ReportSeriesBeyondChart(const FileSeries& series, int count, FileBuffer& buffer,
                             LoadProblems& problems);

// The same for the control error, whose values can lie beyond the axis, or beyond single
// precision, even where setpoint and output do not; told by sample and time.
void ReportErrorBeyondChart(const ChartState& chart, LoadProblems& problems);
