// What loading tells the user of a record's data files, and the text of the one box that shows
// it.
#pragma once

#include <string>
#include <vector>

#include "model/report/finding.h"

struct LoadReport {
  Findings findings;
  int samplesShown = 0;  // 0 where not one sample could be read
};

// The box's lines: one for each finding, then how many samples the chart shows (or that it shows
// none) and what to do. None when nothing was found.
std::vector<std::string> LoadReportLines(const LoadReport& report);

// The finished text of the box: a blank line after each finding, so that one file's problem
// reads apart from the next, and the two closing lines together. Empty when nothing was found.
std::string LoadReportText(const LoadReport& report);
