/*
 * Turns a load report into its box's lines, the findings in their wording and then two closing
 * lines, and joins them into one text.
 */
#include "model/report/report.h"

#include "model/report/wording.h"

std::vector<std::string> LoadReportLines(const LoadReport& report) {
  std::vector<std::string> lines;
  if (report.findings.empty()) {
    return lines;
  }
  for (const Finding& finding : report.findings) {
    lines.push_back(FindingText(finding));
  }
  lines.push_back(report.samplesShown > 0 ? SamplesShownText(report.samplesShown) : NoSampleText());
  lines.push_back(WhatToDoText());
  return lines;
}

std::string LoadReportText(const LoadReport& report) {
  const std::vector<std::string> lines = LoadReportLines(report);
  std::string text;
  // With two findings, the four lines are joined by "\n\n", "\n\n" and then "\n".
  for (std::size_t i = 0; i < lines.size(); ++i) {
    text += lines[i];
    // The two closing lines stand together.
    text += i + 2 < lines.size() ? "\n\n" : i + 1 < lines.size() ? "\n" : "";
  }
  return text;
}
