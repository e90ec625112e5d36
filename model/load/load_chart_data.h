// Loading of the four data files of a record from the current folder, and its release.
#pragma once

#include <cstdint>

#include "model/chart_state.h"
#include "model/record_room.h"
#include "model/report/report.h"

// Reads "czas.txt", "w_zad.txt", "sterow.txt" and "wyj_obj.txt" from the current folder, derives
// the control error and the extremes, and sets up the first view. The record ends at the last
// sample for which all four files gave a number; when none can be read it is one sample of zeros.
// Either way the chart is usable afterwards. The report holds at most two problems per file, two
// of the time base and one per curve with values beyond the chart: 14 short lines and the two
// closing ones, one box of a readable length whatever the files hold. `addressSpace` is the
// program's address space (the window shell asks the system): of a record whose arrays do not fit
// it (model/record_room.h) the first samples that do are read, and the report tells so.
LoadReport LoadChartData(ChartState& chart, std::uint64_t addressSpace);

// Releases the nine arrays of the record.
void ReleaseChartData(ChartState& chart);
