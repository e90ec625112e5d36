// The time file's numbers as a time base: times that go back, that are all equal, or whose span
// the time axis cannot hold. The chart is drawn as it is; the report says why it looks wrong.
#pragma once

#include "model/chart_state.h"
#include "model/load/data_file.h"
#include "model/report/finding.h"

// Looks at the record's times; to name a time as written, the time file is read again into
// `buffer`, which happens only when there is something to tell.
void ReportTimeBase(const ChartState& chart, FileBuffer& buffer, Findings& findings);
