#include "model/report/cures.h"

#include <algorithm>
#include <optional>
#include <string>

#include "model/load/data_file.h"
#include "model/load/decimal_float.h"
#include "model/load/file_text.h"
#include "model/report/advice_trial.h"
#include "model/report/formats.h"
#include "model/report/line_pattern.h"

namespace {

Edit EditOf(EditKind kind) {
  Edit edit;
  edit.kind = kind;
  return edit;
}

Edit ReplaceWordBy(std::string_view text, std::string_view written, std::string replacement) {
  Edit edit = EditOf(EditKind::ReplaceWord);
  edit.position = static_cast<std::size_t>(written.data() - text.data());
  edit.word = std::string(written);
  edit.replacement = std::move(replacement);
  return edit;
}

Edit ReplaceAllOf(std::vector<std::pair<std::string, std::string>> pairs) {
  Edit edit = EditOf(EditKind::ReplaceAll);
  edit.pairs = std::move(pairs);
  return edit;
}

std::string SeparatorText(FieldSeparator separator) {
  return separator == FieldSeparator::Semicolon ? ";" : ",";
}

// The edits of the texts that tell of separators: a row, a printed list, a separator at every
// line's end; none for columns, which the user saves again.
std::vector<Edit> EditsForSeparators(const FileLayout& layout) {
  const std::string separator = SeparatorText(layout.separator);
  const bool decimalComma = layout.decimalMark == DecimalMark::Comma;
  if (layout.elided || (IsTable(layout) && !layout.bracketed)) {
    return {};
  }
  if (layout.bracketed) {
    // numpy's "array(" and "np.float64(" go with the brackets.
    return {ReplaceAllOf({{"array(", " "},
                          {"np.float64(", " "},
                          {"np.float32(", " "},
                          {"np.int64(", " "},
                          {"[", " "},
                          {"]", " "},
                          {"(", " "},
                          {")", " "},
                          {separator, " "}})};
  }
  std::vector<Edit> edits;
  if (layout.separatorEndsLines && layout.numbersPerLine == 1) {
    Edit edit = EditOf(EditKind::RemoveLineEnds);
    edit.replacement = separator;
    edits.push_back(edit);
  } else {
    edits.push_back(ReplaceAllOf({{separator, " "}}));
  }
  if (decimalComma) {
    edits.push_back(ReplaceAllOf({{",", "."}}));
  }
  return edits;
}

std::vector<Edit> EditsForNumber(std::string_view text, const BadWord& bad) {
  switch (bad.number->spelling) {
    case NumberSpelling::DecimalComma:
      // Decimal commas all over the file are mended at once.
      if (bad.layout.decimalMark == DecimalMark::Comma && bad.further > 0) {
        return {ReplaceAllOf({{",", "."}})};
      }
      [[fallthrough]];
    case NumberSpelling::DashForMinus:
    case NumberSpelling::Hexadecimal:
    case NumberSpelling::LetterForDigit:
    case NumberSpelling::TimesTenPower:
    case NumberSpelling::Quoted:
    case NumberSpelling::Glued:
    case NumberSpelling::FortranExponent:
    case NumberSpelling::Thousands:
      // All the file's separators of thousands at once, where more such words follow and the
      // word's one separator is no decimal mark.
      if (const std::optional<std::string_view> separator = ThousandsSeparatorOf(bad.written);
          separator && bad.further > 0) {
        return {ReplaceAllOf({{std::string(*separator), ""}})};
      }
      return {ReplaceWordBy(text, bad.written, bad.number->number)};
    case NumberSpelling::TrailingMinus:
    case NumberSpelling::Unit:
      return {ReplaceWordBy(text, bad.written, bad.number->number)};
    default:
      return {};
  }
}

std::vector<Edit> EditsForBytes(std::string_view text, std::size_t position, const BadWord& bad) {
  if (bad.toTheEnd) {
    Edit edit = EditOf(EditKind::DeleteFrom);
    edit.position = position;
    return {edit};
  }
  return {ReplaceWordBy(text, text.substr(position, bad.count), "")};
}

// The lines of a header above the numbers, deleted; none for a header over columns, where what
// is left are columns still.
std::vector<Edit> EditsForHeader(const BadWord& bad) {
  if (IsTable(bad.layout)) {
    return {};
  }
  Edit edit = EditOf(EditKind::DeleteLines);
  edit.firstLine = 1;
  edit.lastLine = bad.layout.headerLines;
  return {edit};
}

// A word alone among numbers, as long as a number is at most: one value gone wrong.
bool IsolatedWord(const BadWord& bad) {
  constexpr int kMostFurther = 2;
  constexpr std::size_t kLongestNumber = 32;
  return bad.further <= kMostFurther && bad.written.size() <= kLongestNumber;
}

// The safe advice: a number in place of the word, or its sample deleted from all four files,
// the word's own line in its file (the others are placed when all findings are in).
Finding WithSafeAdvice(Finding finding, int numbersBefore) {
  finding.trial = AdviceTrial::SafeOnly;
  finding.sample = numbersBefore + 1;
  finding.sampleLines[static_cast<std::size_t>(finding.file)] = finding.line;
  return finding;
}

// A value that cannot be mended from what is written: a failed computation, a missing reading,
// a number cut off, one beyond single precision.
bool OnlySafeAdviceFits(const BadWord& bad) {
  if (bad.kind == BadWordKind::OutOfRange) {
    return true;
  }
  if (bad.kind != BadWordKind::NumberLike) {
    return false;
  }
  switch (bad.number->spelling) {
    case NumberSpelling::Infinity:
    case NumberSpelling::NaN:
    case NumberSpelling::FormulaError:
    case NumberSpelling::NoValue:
    case NumberSpelling::CutExponent:
      return true;
    default:
      return false;
  }
}

// Every file has lines without a number above its first sample, as many as the header: deleted
// from all four, they take no sample with them.
bool HeaderInEveryFile(const RecordTexts& record, const BadWord& bad) {
  return std::all_of(record.begin(), record.end(), [&bad](std::string_view text) {
    const std::size_t first = FirstSampleLine(text);
    return first < text.size() && LineOf(text, first) > bad.layout.headerLines;
  });
}

// Another file holds a sample on the lines of the header: they are no header.
bool SampleOnHeaderLines(const RecordTexts& record, const BadWord& bad) {
  return std::any_of(record.begin(), record.end(), [&bad](std::string_view text) {
    const std::size_t first = FirstSampleLine(text);
    return first < text.size() && LineOf(text, first) <= bad.layout.headerLines;
  });
}

FindingKind KindOfAround(const AroundNumbers& around) {
  switch (around.kind) {
    case AroundKind::TimeStampAndArrow:
      return FindingKind::AroundTimeStamp;
    case AroundKind::BracketIndex:
      return FindingKind::AroundBracketIndex;
    case AroundKind::TypeSuffix:
      return FindingKind::AroundTypeSuffix;
    case AroundKind::Quotes:
      return FindingKind::AroundQuotes;
    case AroundKind::QuotedLocaleNumber:
      return around.decimalMark == DecimalMark::Comma ? FindingKind::AroundQuotedDecimalComma
                                                      : FindingKind::AroundQuotedThousands;
    case AroundKind::Unit:
      return FindingKind::AroundUnit;
    case AroundKind::IndexColumn:
      return FindingKind::AroundIndexColumn;
    default:
      return FindingKind::AroundLabel;
  }
}

// The finding of what stands around the numbers of file `file`, told at `line`, where the first
// word that is not a number stands.
Finding AroundNumbersFinding(int file, int line, const AroundNumbers& around) {
  Finding finding;
  finding.kind = KindOfAround(around);
  // A unit that cannot be seen is no unit to the user: a no-break space, say.
  if (const InvisibleCharacter* invisible = InvisibleCharacterAt(around.suffix, 0);
      around.kind == AroundKind::Unit && invisible != nullptr &&
      invisible->bytes.size() == around.suffix.size()) {
    finding.kind = FindingKind::AroundInvisible;
    finding.code = static_cast<std::uint32_t>(invisible->code);
  }
  finding.file = file;
  finding.line = line;
  finding.written = around.prefix;
  finding.unit = around.suffix;
  finding.number = around.grouping;
  finding.count = around.lines;
  finding.wordTail = true;  // the chart ends before the line, as at any word that is no number
  return finding;
}

// The first numbers of column `column` of a file laid out as `layout`: are they the times?
bool ColumnHoldsTheTimes(std::string_view text, const FileLayout& layout, const Edit& keep,
                         std::string_view times) {
  constexpr int kCompared = 8;
  const std::string column = ApplyEdit(text.substr(layout.numbersStart), keep);
  float values[kCompared];
  float firstTimes[kCompared];
  const NumberScan scan = ScanNumbers(column, values, kCompared);
  const NumberScan timeScan = ScanNumbers(times, firstTimes, kCompared);
  return scan.count > 1 && scan.count == timeScan.count &&
         std::equal(values, values + scan.count, firstTimes);
}

// One column of a file of columns kept, where that edit holds: for the time file its first, for
// another its last that is not the times, then the others; the header above them deleted.
std::optional<Finding> KeptColumn(const RecordTexts& record, int file, const BadWord& bad) {
  const FileLayout& layout = bad.layout;
  const std::string_view text = record[static_cast<std::size_t>(file)];
  const int columns = layout.numbersPerLine;
  for (int tried = 0; tried < columns; ++tried) {
    Edit keep = EditOf(EditKind::KeepColumn);
    keep.column = file == 0 ? tried : columns - 1 - tried;
    keep.separator = layout.separator == FieldSeparator::Blank       ? ' '
                     : layout.separator == FieldSeparator::Semicolon ? ';'
                                                                     : ',';
    if (file != 0 && ColumnHoldsTheTimes(text, layout, keep, record[0])) {
      continue;
    }
    FileEdit kept{file, false, {}};
    if (layout.headerLines > 0) {
      Edit header = EditOf(EditKind::DeleteLines);
      header.firstLine = 1;
      header.lastLine = layout.headerLines;
      kept.edits.push_back(header);
    }
    kept.edits.push_back(keep);
    if (layout.decimalMark == DecimalMark::Comma) {
      kept.edits.push_back(ReplaceAllOf({{",", "."}}));
    }
    if (EditHolds(record, kept)) {
      Finding finding = BadWordFinding(file, bad);
      finding.kind = FindingKind::ColumnKept;
      finding.column = keep.column + 1;
      finding.trial = AdviceTrial::OneFile;
      finding.edit = std::move(kept);
      return finding;
    }
  }
  return std::nullopt;
}

// A word amid the numbers, where what stands around every number may be the cause.
bool MayStandAroundNumbers(const BadWord& bad) {
  switch (bad.kind) {
    case BadWordKind::NumberLike:
    case BadWordKind::UnitApart:
    case BadWordKind::NotANumber:
    case BadWordKind::Columns:
    case BadWordKind::Separated:
    case BadWordKind::Invisible:
      return true;
    default:
      return false;
  }
}

Edit RemoveAround(const AroundNumbers& around) {
  Edit edit = EditOf(EditKind::RemoveAroundNumbers);
  edit.around = around;
  return edit;
}

}  // namespace

std::vector<Edit> EditsForBadWord(std::string_view text, std::size_t position, const BadWord& bad) {
  switch (bad.kind) {
    case BadWordKind::HeaderLines:
      return EditsForHeader(bad);
    case BadWordKind::Separated:
      return EditsForSeparators(bad.layout);
    case BadWordKind::NumberLike:
      return EditsForNumber(text, bad);
    case BadWordKind::UnitApart:
      return {ReplaceWordBy(text, bad.written, "")};
    case BadWordKind::Invisible:
      return {ReplaceWordBy(text, bad.written, bad.visible)};
    case BadWordKind::NulBytes:
      return EditsForBytes(text, position, bad);
    default:
      return {};
  }
}

Finding AdviseOnBadWord(int file, std::string_view text, std::size_t position, int numbersBefore,
                        const BadWord& bad) {
  Finding finding = BadWordFinding(file, bad);
  const std::vector<Edit> edits = EditsForBadWord(text, position, bad);
  const bool unknown = bad.kind == BadWordKind::NotANumber;
  const std::optional<AroundNumbers> around =
      MayStandAroundNumbers(bad) ? FindAroundNumbers(text, bad.layout) : std::nullopt;
  if (OnlySafeAdviceFits(bad)) {
    return WithSafeAdvice(std::move(finding), numbersBefore);
  }
  const bool columns = IsTable(bad.layout) &&
                       (bad.kind == BadWordKind::HeaderLines || bad.kind == BadWordKind::Separated);
  if (edits.empty() && !unknown && !around && !columns) {
    return finding;  // its advice is no edit, and stands as it is
  }
  // The other files as they are now, each in a buffer of its own.
  RecordCopy copy;
  ReadRecordTexts(copy, file, text);
  const RecordTexts& record = copy.texts;
  // What stands around the number on every line is told of all of them, and taken away at once.
  if (around) {
    const FileEdit removed{file, false, {RemoveAround(*around)}};
    if (EditHolds(record, removed)) {
      Finding aroundFinding = AroundNumbersFinding(file, bad.line, *around);
      aroundFinding.trial = AdviceTrial::OneFile;
      aroundFinding.edit = removed;
      return aroundFinding;
    }
  }
  if (columns) {
    if (std::optional<Finding> kept = KeptColumn(record, file, bad)) {
      return *kept;
    }
  }
  if (const FileEdit inFile{file, false, edits};
      !edits.empty() && !unknown && EditHolds(record, inFile)) {
    finding.trial = AdviceTrial::OneFile;
    finding.edit = inFile;
    return finding;
  }
  if (const FileEdit inEvery{file, true, edits}; bad.kind == BadWordKind::HeaderLines &&
                                                 HeaderInEveryFile(record, bad) &&
                                                 EditHolds(record, inEvery)) {
    finding.trial = AdviceTrial::EveryFile;
    finding.edit = inEvery;
    return finding;
  }
  if (edits.empty() && !unknown) {
    return finding;
  }
  finding.secondExportLine = 0;
  // Many words, or one as long as many numbers, that no edit mends: a way of writing numbers the
  // program does not know, which deleting one sample after another would only destroy.
  if (!IsolatedWord(bad)) {
    finding.kind = FindingKind::NumbersUnrecognised;
    return finding;
  }
  finding.kind = bad.kind == BadWordKind::HeaderLines && SampleOnHeaderLines(record, bad)
                     ? FindingKind::HeaderHoldingASample
                     : FindingKind::CauseUnknown;
  return WithSafeAdvice(std::move(finding), numbersBefore);
}
