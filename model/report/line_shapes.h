// The four data files' lines compared with each other: where one file's lines depart from the
// other three's (a line without a number, a line too many or too few, a header of its own, columns)
// so that its samples stand shifted against theirs. Data only; the words are made elsewhere.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "model/load/series_files.h"

inline constexpr int kNoSample = -1;

// A file's lines as the numbers they hold: a number is a word that reads as one.
struct LineShape {
  int headerLines = 0;      // the last line without numbers at the top that is not blank, or 0
  int firstNumberLine = 0;  // lines from 1; 0 when the file holds no number
  int lastNumberLine = 0;
  int numbersPerLine = 0;  // on every line with numbers when that is the same on all, else 0
};

LineShape ReadLineShape(std::string_view text);

enum class ShapeDepartureKind {
  EmptyLine,          // no number on a line where the others have one; the lines after it line up
  ExtraLine,          // a line the others lack: the file's lines after it stand one line later
  MissingLine,        // a line the others have: the file's lines after it stand one line earlier
  HeaderOnlyHere,     // lines without numbers at the top that the other files lack
  HeaderMissingHere,  // the other files start with lines without numbers that this one lacks
  SameHeaderInAll,    // all four files start with the same count of lines without numbers
  ColumnsWhereTimeHasOne,  // several numbers on each line where the time file has one
};

struct ShapeDeparture {
  ShapeDepartureKind kind = ShapeDepartureKind::EmptyLine;
  int file = kNoFile;  // kNoFile for SameHeaderInAll
  // The file's line, from 1, that departs; for a header of its own, the header's last line; for
  // a header it lacks, its first line with numbers.
  int line = 0;
  // From this sample (from 0) on, the file's samples stand `samplesShiftedBy` later (or, when
  // negative, earlier) than the other files' samples: kNoSample when none moves.
  int firstShiftedSample = kNoSample;
  int samplesShiftedBy = 0;
  // Numbers on the departing line (for a missing line, on the others' line), or on each line of
  // the columns.
  int numbersPerLine = 0;
  int headerLines = 0;  // lines at the top without numbers: of the file, or of all four
  // A line too many or too few among lines that all hold the same count of numbers shows only
  // where that count next changes: it stands somewhere from `earliestLine` to `line` (and the
  // samples move from there at the earliest), at `line` when it is the one line there written as
  // the one before it, as if copied (`repeatsLineBefore`).
  int earliestLine = 0;
  bool repeatsLineBefore = false;

  bool operator==(const ShapeDeparture&) const = default;
};

// The first departure of one file from the three others, in the texts of the four files (without
// a byte-order mark); the same header in all four when no file departs; nothing when the files
// line up or depart in no way that a single line explains.
std::optional<ShapeDeparture> CompareLineShapes(
    const std::array<std::string_view, kRecordFileCount>& texts);

// The lines of `text` that are blank or hold no number where `times`, the time file, holds one,
// both read line by line from their first line, when every other line of the two holds as many
// numbers each, up to the shorter file's end: cells left empty in a column, each making the
// file's later samples stand one earlier than the times. None when the files depart otherwise;
// at most `most`, the first ones.
std::vector<int> EmptyCellLines(std::string_view times, std::string_view text, std::size_t most);
