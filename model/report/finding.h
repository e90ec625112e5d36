// What a check of a record's data files found, as data: its kind, the file and the place, the
// text as written and the counts that tell it. Checks give findings and never words; the wording
// (wording.h) alone turns a finding into Polish, by a sentence of its own for each kind.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/load/series_files.h"
#include "model/report/record_edit.h"

enum class FindingKind {
  // A file that could not be read.
  FileMissing,
  FileUnderHiddenExtension,  // "czas.txt.txt", as Explorer shows it without its extension
  FileUnderOtherName,        // "czas.csv", "czas_2026.txt"
  FileIsFolder,
  FileTooLarge,
  FileUnreadable,
  // A file that is no text of numbers.
  ZipWorkbook,
  OldWorkbook,
  MatFile,
  Gzip,
  WebPage,
  Utf16,
  Utf32,
  // The first word of a file that is not a number. Each has the tail of such a word (see
  // `WordTail`).
  NulBytesToTheEnd,
  NulBytes,
  ControlByte,
  ControlByteAfter,  // after the start of the word (`written` up to `count` bytes)
  InvisibleBefore,
  InvisibleIn,
  InvisibleAfter,
  Infinity,
  NaN,
  FormulaError,
  DashForMinus,
  ClockTime,
  Date,
  CutExponent,
  Hexadecimal,
  LetterForDigit,
  TimesTenPower,
  BareHexadecimal,
  Quoted,
  Glued,
  NoValue,
  FortranExponent,
  Thousands,
  DecimalComma,
  DecimalCommasEverywhere,
  ThousandsEverywhere,
  TrailingMinus,
  Percent,
  Unit,
  UnitApart,
  OutOfRange,
  ColumnsInWord,
  NotANumber,
  HeaderOctave,
  HeaderLabView,
  HeaderLabViewColumns,
  CommentLine,
  CommentLines,
  HeaderWord,   // one line, of no known program
  HeaderLines,  // several lines, of no known program
  HeaderOverColumns,
  SecondHeader,
  TextOnly,
  ElidedList,
  BracketedList,
  SemicolonColumnsDecimalComma,
  SeparatedColumns,
  SeparatorEndsLines,
  SeparatorEndsLinesDecimalComma,
  SeparatedRow,
  SeparatedRowDecimalComma,
  ColumnKept,  // columns, of which one is to be kept (see `column`)
  // What stands around the number on every line of a file.
  AroundTimeStamp,
  AroundBracketIndex,
  AroundTypeSuffix,
  AroundQuotes,
  AroundQuotedDecimalComma,
  AroundQuotedThousands,
  AroundUnit,
  AroundInvisible,  // a character that cannot be seen, after every number
  AroundIndexColumn,
  AroundLabel,
  // A word whose every edit that the program tried failed: what it is cannot be told.
  CauseUnknown,
  HeaderHoldingASample,  // a first line taken for a header where the others hold a sample
  NumbersUnrecognised,   // many such words, or one long one: a way of writing numbers unknown
  // The files' numbers against each other.
  TextAfterEndMark,
  EmptyCell,     // a line without a number where the other files hold one
  EmptyCells,    // several such lines
  ExtraLine,     // a line that the other files lack
  RepeatedLine,  // a line that repeats the one before, which the other files lack
  MissingLine,   // a line that the other files have
  FewerNumbers,
  FewerNumbersCutOff,
  ColumnsBesideOneNumber,  // of the time file, where the others hold one number a line
  ColumnsBesideTimes,      // of a value file, where the time file holds one number a line
  ColumnsOfTimes,          // of the time file, whose columns give the others their count
  ColumnsTooInOne,
  ColumnsTooInSeveral,
  BlankGrouped,
  NoNumbers,
  TimesFirst,
  RecordCut,           // only the first samples fit: `count` of `total`, the last at `value`
  RecordCutOne,        // only the first sample fits
  RecordNoSampleFits,  // not one sample fits
  // The values.
  ValueBeyondChart,
  MarkerBeyondChart,
  ErrorBeyondChart,
  ErrorInfinite,
  // The times.
  TimeGoesBack,
  TimesNewestFirst,
  TimesUnordered,
  FilesSwapped,
  CounterWrapped,
  TimesEqual,
  TimesEqualWrittenApart,
  RepeatedTimes,
  CollapsedTimesFromStart,  // subtracting the first time keeps them apart
  CollapsedTimes,           // nothing but fewer samples does
  TimeSpanTooLong,
  TimeSpanTooShort,
};

// A time of the time file: its line and its text, or, where the file changed since it was read
// (line 0), its sample (from 1) and value.
struct TimePlace {
  int line = 0;
  std::string written;
  int sample = 0;
  float value = 0;
};

// The advice that the program tried and that holds, or else the one that is always safe: a
// number in place of the word, or its sample deleted from all four files, at these lines.
enum class AdviceTrial {
  NotAnEdit,  // the finding's own advice is no edit of the text, or it has none
  OneFile,    // the edit of its file holds
  EveryFile,  // the edit holds when it is made alike in all four files
  SafeOnly,   // only the safe advice fits what the word is
};

struct Finding {
  FindingKind kind = FindingKind::NotANumber;
  int file = kNoFile;  // in kRecordFiles
  int line = 0;        // from 1; 0 where no line is named
  std::string written;
  std::string number;  // the number that is meant, as the program reads numbers
  std::string unit;    // what follows a number; the other name of a file
  std::int64_t count = 0;
  std::int64_t total = 0;
  std::uint32_t code = 0;  // a byte, or a character's code point
  int lastLine = 0;        // the last of the lines the finding spans
  float value = 0;
  TimePlace time;
  TimePlace before;
  TimePlace first;  // the first or the last time, as the kind needs
  std::vector<int> files;
  std::vector<int> lines;  // the lines it names, where it names several
  // How a file separates its numbers, for the kinds that tell of it: ',' or ';', a decimal
  // comma, a list with numpy's type names.
  char separator = ',';
  int column = 0;         // from 1: the column to keep
  std::int64_t step = 0;  // of a record of every step-th sample that would fit; 0: none would
  bool decimalComma = false;
  bool typeNames = false;
  // The tail of a word that is not a number: the chart ends before it; what is left of a number
  // grouped by blanks was read; how many more words are not numbers, and the first one's line; a
  // second export joined at a line.
  bool wordTail = false;
  bool groupedRead = false;
  int further = 0;
  int nextLine = 0;
  int secondExportLine = 0;
  // The advice: the edit that was tried and holds, for OneFile and EveryFile.
  AdviceTrial trial = AdviceTrial::NotAnEdit;
  std::optional<FileEdit> edit;
  int sample = 0;                                   // from 1: the sample that the word stands for
  std::array<int, kRecordFileCount> sampleLines{};  // its line in each file, 0 where none
};

using Findings = std::vector<Finding>;
