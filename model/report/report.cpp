#include "model/report/report.h"

std::string LoadReportText(const LoadReport& report) {
  if (report.problems.empty()) {
    return {};
  }
  std::string text;
  for (const std::string& problem : report.problems) {
    text += problem;
    text += "\n\n";
  }
  return text + report.samplesShown + "\n" + report.whatToDo;
}
