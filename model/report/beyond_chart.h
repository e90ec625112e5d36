// Values that the chart cannot place: beyond the reach of the value axis, which its fit pulls in
// to +-kLargestAxisEnd, so that their curve runs along the frame's edge there. The extremes tell
// whether there are any, so a record without them costs nothing here.
#pragma once

#include "model/chart_state.h"
#include "model/load/data_file.h"
#include "model/report/finding.h"

// Tells, for each of the three files, of the first value beyond the axis, with its line and its
// text as the file has it (the file is read again into `buffer` for that), and of how many more
// there are; then the same for the control error, whose values can lie beyond the axis, or
// beyond single precision, even where setpoint and output do not, told by sample and time.
void ReportValuesBeyondChart(const ChartState& chart, FileBuffer& buffer, Findings& findings);

// Whether the value is one that instruments and loggers write where they have no measurement: a
// row of the table of formats (kInstrumentMarkers).
bool IsInstrumentMarker(float value);
