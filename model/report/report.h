// What loading tells the user of the data files' problems, and the text of the one box that
// shows it.
#pragma once

#include <string>
#include <vector>

// The problems found in the data files, one UTF-8 text each, ready to be shown.
using LoadProblems = std::vector<std::string>;

// The problems, and when there are any, the two lines that close their report: how many samples
// the chart shows (or that it shows none) and what to do. All empty when nothing went wrong.
struct LoadReport {
  LoadProblems problems;
  std::string samplesShown;
  std::string whatToDo;
};

// The finished text of the box: a blank line after each problem, so that one file's problem
// reads apart from the next, and the two closing lines together. Empty when there are no
// problems.
std::string LoadReportText(const LoadReport& report);
