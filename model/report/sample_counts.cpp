#include "model/report/sample_counts.h"

#include <algorithm>
#include <optional>

#include "model/load/file_text.h"
#include "model/load/series_files.h"
#include "model/report/file_layout.h"
#include "model/report/number_like.h"
#include "model/report/record_texts.h"
#include "model/report/shifted_lines.h"

namespace {

// Tells of a blank between thousands in the file; returns whether there was one.
bool ReportBlankGrouped(int file, std::string_view text, const FileLayout& layout,
                        Findings& findings) {
  if (layout.blankGrouped) {
    Finding finding;
    finding.kind = FindingKind::BlankGrouped;
    finding.file = file;
    finding.line = LineOf(text, layout.blankGrouped->start);
    finding.written = std::string(layout.blankGrouped->written);
    finding.number = UngroupedNumber(layout.blankGrouped->written);
    findings.push_back(finding);
  }
  return layout.blankGrouped.has_value();
}

// The file's columns, named from its layout, as `kind` tells of them.
Finding ColumnsOfLayout(FindingKind kind, int file, std::string_view text,
                        const FileLayout& layout) {
  Finding finding;
  finding.kind = kind;
  finding.file = file;
  finding.line = LineOf(text, layout.numbersStart);
  finding.written = std::string(layout.firstDataLine);
  finding.count = layout.numbersPerLine;
  return finding;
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

void ReportExtraNumbers(int file, std::string_view text, int timeNumbers, Findings& findings) {
  if (timeNumbers == 0) {
    return;
  }
  const FileLayout layout = ReadFileLayout(text);
  if (IsTable(layout) && layout.dataLines >= timeNumbers) {
    findings.push_back(ColumnsOfLayout(FindingKind::ColumnsBesideTimes, file, text, layout));
    return;
  }
  if (ReportBlankGrouped(file, text, layout, findings)) {
    return;
  }
  // A line too many in this file, or a time missing, shifts the samples within the record.
  RecordCopy copy;
  ReadRecordTexts(copy, file, text);
  const std::optional<Finding> shifted = ShiftedLinesFinding(copy.texts, file, timeNumbers);
  const bool toldOfTimes = std::any_of(findings.begin(), findings.end(), [](const Finding& f) {
    return f.file == 0 && f.sample > 0;
  });
  if (shifted && !(shifted->file == 0 && toldOfTimes)) {
    findings.push_back(*shifted);
  }
}

bool ReportTimesFirst(int file, std::string_view text, const float* values, const float* times,
                      int timeNumbers, Findings& findings) {
  if (timeNumbers < 2 || times[0] == times[timeNumbers - 1] ||
      !std::equal(values, values + timeNumbers, times)) {
    return false;
  }
  // The times, then one or more columns of values as long.
  const int numbers = CountNumbers(text).count;
  if (numbers < 2 * timeNumbers || numbers % timeNumbers != 0) {
    return false;
  }
  Finding finding;
  finding.kind = FindingKind::TimesFirst;
  finding.file = file;
  finding.count = timeNumbers;
  finding.lastLine = PlaceOfWord(text, timeNumbers - 1).line;
  findings.push_back(finding);
  return true;
}

bool ReportShortFiles(const std::vector<ShortFile>& shortFiles, int timeNumbers, FileBuffer& buffer,
                      Findings& findings) {
  if (shortFiles.empty()) {
    return false;
  }
  const std::string_view text = ReadDataFile(kTimeFile, buffer).text;
  const FileLayout layout = ReadFileLayout(text);
  const bool oneNumberALine =
      std::any_of(shortFiles.begin(), shortFiles.end(),
                  [&layout](const ShortFile& file) { return file.numbers == layout.dataLines; });
  if (IsTable(layout) && oneNumberALine) {
    findings.push_back(ColumnsOfLayout(FindingKind::ColumnsBesideOneNumber, 0, text, layout));
    return true;
  }
  if (ReportBlankGrouped(0, text, layout, findings)) {
    return true;
  }
  // A cell left empty, or a line missing, names the place from which a file's samples shift; a
  // line too many in the time file shifts all the others.
  RecordCopy copy;
  ReadRecordTexts(copy);
  for (const ShortFile& file : shortFiles) {
    if (std::optional<Finding> shifted = ShiftedLinesFinding(copy.texts, file.file, timeNumbers)) {
      findings.push_back(*shifted);
      if (shifted->file == 0) {
        return true;
      }
      continue;
    }
    Finding finding;
    finding.kind = file.cutOff ? FindingKind::FewerNumbersCutOff : FindingKind::FewerNumbers;
    finding.file = file.file;
    finding.count = file.numbers;
    finding.total = timeNumbers;
    findings.push_back(finding);
  }
  return false;
}

bool ReportColumnsOfEveryFile(std::string_view timeText, const float* times, int samples,
                              FileBuffer& buffer, Findings& findings) {
  const FileLayout layout = ReadFileLayout(timeText);
  if (!IsTable(layout) || !FirstColumnRises(times, samples, layout.numbersPerLine)) {
    return false;
  }
  findings.push_back(ColumnsOfLayout(FindingKind::ColumnsOfTimes, 0, timeText, layout));
  Finding alike;
  for (const SeriesFile& series : kSeriesFiles) {
    if (IsTable(ReadFileLayout(ReadDataFile(series.name, buffer).text))) {
      alike.files.push_back(series.file);
    }
  }
  // One finding for them all, so that the box stays as long as the report of the times would be.
  if (!alike.files.empty()) {
    alike.kind =
        alike.files.size() == 1 ? FindingKind::ColumnsTooInOne : FindingKind::ColumnsTooInSeveral;
    findings.push_back(alike);
  }
  return true;
}
