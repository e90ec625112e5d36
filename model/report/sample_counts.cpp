#include "model/report/sample_counts.h"

#include <algorithm>

#include "model/report/file_layout.h"
#include "model/load/file_text.h"
#include "model/report/wording.h"
#include "model/load/series_files.h"

namespace {

// Tells of a blank between thousands in the file; returns whether there was one.
bool ReportBlankGrouped(const char* fileName, std::string_view text, const FileLayout& layout,
                        LoadProblems& problems) {
  if (layout.blankGrouped) {
    problems.push_back(BlankGroupedMessage(fileName, LineOf(text, layout.blankGrouped->start),
                                           layout.blankGrouped->written));
  }
  return layout.blankGrouped.has_value();
}

// The file's columns, named from its layout.
std::string ColumnsOfLayout(const char* fileName, std::string_view text, const FileLayout& layout,
                            BesideColumns beside) {
  return ColumnsMessage(fileName, LineOf(text, layout.numbersStart), layout.firstDataLine,
                        layout.numbersPerLine, beside);
}

// Whether the first of every `perLine` times never goes back, as a column of times read row by
// row does where the whole goes back and forth.
bool FirstColumnRises(const float* times, int samples, int perLine) {
  for (int i = perLine; i < samples; i += perLine) {
    if (times[i] < times[i - perLine]) {
      return false;
    }
  }
  return true;
}

}  // namespace

void ReportExtraNumbers(const char* fileName, std::string_view text, int timeNumbers,
                        LoadProblems& problems) {
  if (timeNumbers == 0) {
    return;
  }
  const FileLayout layout = ReadFileLayout(text);
  if (IsTable(layout) && layout.dataLines >= timeNumbers) {
    problems.push_back(ColumnsOfLayout(fileName, text, layout, BesideColumns::OneNumberALine));
    return;
  }
  ReportBlankGrouped(fileName, text, layout, problems);
}

bool ReportTimesFirst(const char* fileName, std::string_view text, const float* values,
                      const float* times, int timeNumbers, LoadProblems& problems) {
  if (timeNumbers < 2 || times[0] == times[timeNumbers - 1] ||
      !std::equal(values, values + timeNumbers, times)) {
    return false;
  }
  // The times, then one or more columns of values as long.
  const int numbers = CountNumbers(text).count;
  if (numbers < 2 * timeNumbers || numbers % timeNumbers != 0) {
    return false;
  }
  problems.push_back(
      TimesFirstMessage(fileName, timeNumbers, PlaceOfWord(text, timeNumbers - 1).line));
  return true;
}

bool ReportShortFiles(const std::vector<ShortFile>& shortFiles, int timeNumbers, FileBuffer& buffer,
                      LoadProblems& problems) {
  if (shortFiles.empty()) {
    return false;
  }
  const std::string_view text = ReadDataFile(kTimeFile, buffer).text;
  const FileLayout layout = ReadFileLayout(text);
  const bool oneNumberALine =
      std::any_of(shortFiles.begin(), shortFiles.end(),
                  [&layout](const ShortFile& file) { return file.numbers == layout.dataLines; });
  if (IsTable(layout) && oneNumberALine) {
    problems.push_back(ColumnsOfLayout(kTimeFile, text, layout, BesideColumns::OneNumberALine));
    return true;
  }
  if (ReportBlankGrouped(kTimeFile, text, layout, problems)) {
    return true;
  }
  for (const ShortFile& file : shortFiles) {
    problems.push_back(FewerNumbersMessage(file.fileName, file.numbers, timeNumbers, file.cutOff));
  }
  return false;
}

bool ReportColumnsOfEveryFile(std::string_view timeText, const float* times, int samples,
                              FileBuffer& buffer, LoadProblems& problems) {
  const FileLayout layout = ReadFileLayout(timeText);
  if (!IsTable(layout) || !FirstColumnRises(times, samples, layout.numbersPerLine)) {
    return false;
  }
  problems.push_back(ColumnsOfLayout(kTimeFile, timeText, layout, BesideColumns::Unknown));
  std::vector<const char*> alike;
  for (const SeriesFile& series : kSeriesFiles) {
    if (IsTable(ReadFileLayout(ReadDataFile(series.name, buffer).text))) {
      alike.push_back(series.name);
    }
  }
  // One text for them all, so that the box stays as long as the report of the times would be.
  if (!alike.empty()) {
    problems.push_back(ColumnsTooMessage(alike));
  }
  return true;
}
