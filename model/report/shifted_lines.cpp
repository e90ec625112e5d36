#include "model/report/shifted_lines.h"

#include "model/load/file_text.h"
#include "model/report/advice_trial.h"
#include "model/report/line_shapes.h"

namespace {

Finding ShiftFinding(FindingKind kind, int file, int line, int firstShiftedSample) {
  Finding finding;
  finding.kind = kind;
  finding.file = file;
  finding.line = line;
  finding.sample = firstShiftedSample + 1;
  return finding;
}

FileEdit DeleteLine(int file, int line, bool everyFile) {
  Edit edit;
  edit.kind = EditKind::DeleteLines;
  edit.firstLine = edit.lastLine = line;
  return FileEdit{file, everyFile, {edit}};
}

// A line without a number where the others hold one: deleted from all four files, the sample
// goes from them all and the rest lines up.
std::optional<Finding> EmptyCell(const RecordTexts& record, int file, int line,
                                 int firstShiftedSample) {
  Finding finding = ShiftFinding(FindingKind::EmptyCell, file, line, firstShiftedSample);
  const FileEdit deleted = DeleteLine(file, line, true);
  if (!EditHolds(record, deleted)) {
    return std::nullopt;
  }
  finding.trial = AdviceTrial::EveryFile;
  finding.edit = deleted;
  return finding;
}

// Lines of a value file without a number where the time file holds one, each a cell left empty:
// deleted from all four files, their samples go from them all and the rest lines up.
std::optional<Finding> EmptyCells(const RecordTexts& record, int file, int timeNumbers) {
  constexpr std::size_t kMostCells = 100;
  const auto k = static_cast<std::size_t>(file);
  const std::vector<int> lines = EmptyCellLines(record[0], record[k], kMostCells);
  if (lines.empty()) {
    return std::nullopt;
  }
  const auto shifted =
      static_cast<int>(CountWords(record[k].substr(0, LineStartOf(record[k], lines[0]))));
  if (shifted >= timeNumbers) {
    return std::nullopt;
  }
  // From the last line up, so that each line is still where it was named.
  FileEdit deleted{file, true, {}};
  for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
    deleted.edits.push_back(DeleteLine(file, *line, true).edits[0]);
  }
  if (!EditHolds(record, deleted)) {
    return std::nullopt;
  }
  Finding finding =
      ShiftFinding(lines.size() == 1 ? FindingKind::EmptyCell : FindingKind::EmptyCells, file,
                   lines[0], shifted);
  finding.count = static_cast<std::int64_t>(lines.size());
  finding.lines = lines;
  finding.trial = AdviceTrial::EveryFile;
  finding.edit = deleted;
  return finding;
}

std::optional<Finding> FromDeparture(const RecordTexts& record, const ShapeDeparture& departure) {
  switch (departure.kind) {
    case ShapeDepartureKind::EmptyLine:
      return EmptyCell(record, departure.file, departure.line, departure.firstShiftedSample);
    case ShapeDepartureKind::ExtraLine: {
      // Only a line placed exactly can be named, and deleted.
      if (departure.earliestLine != departure.line && !departure.repeatsLineBefore) {
        return std::nullopt;
      }
      Finding finding = ShiftFinding(
          departure.repeatsLineBefore ? FindingKind::RepeatedLine : FindingKind::ExtraLine,
          departure.file, departure.line, departure.firstShiftedSample);
      const FileEdit deleted = DeleteLine(departure.file, departure.line, false);
      if (!EditHolds(record, deleted)) {
        return std::nullopt;
      }
      finding.trial = AdviceTrial::OneFile;
      finding.edit = deleted;
      return finding;
    }
    case ShapeDepartureKind::MissingLine:
      if (departure.earliestLine != departure.line) {
        return std::nullopt;
      }
      // The missing number is put in by the user: only they know it.
      return ShiftFinding(FindingKind::MissingLine, departure.file, departure.line,
                          departure.firstShiftedSample);
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<Finding> ShiftedLinesFinding(const RecordTexts& record, int file, int timeNumbers) {
  const std::optional<ShapeDeparture> departure = CompareLineShapes(record);
  const bool shiftsWithin = departure && departure->firstShiftedSample != kNoSample &&
                            departure->firstShiftedSample < timeNumbers;
  if (shiftsWithin && (departure->file == file || departure->file == 0)) {
    return FromDeparture(record, *departure);
  }
  // Blank lines, which the comparison passes over as the reading does, where the times hold
  // numbers.
  return file > 0 ? EmptyCells(record, file, timeNumbers) : std::nullopt;
}
