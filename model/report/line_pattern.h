// What stands around the number on every data line of a file, as a serial monitor, R, a C array,
// a spreadsheet or a logger writes it: found from all the file's lines together, and the one edit
// that removes it from them, which the program applies to its copy of the file and reads again.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/report/file_layout.h"

enum class AroundKind {
  TimeStampAndArrow,   // "12:34:56.789 -> 0.532": a serial monitor's time of arrival
  BracketIndex,        // "[16] 0.75 0.80": R's print(), the index of the line's first number
  TypeSuffix,          // "0.132782f,", "{0.1f, 0.2f}": the literals of a C array
  Quotes,              // "\"0.532\"", "'0.532'"
  QuotedLocaleNumber,  // "\"1 085,2\"": in quotes, with a decimal comma or separated thousands
  Unit,                // "0.532 V", "12.5%"
  IndexColumn,         // "1 0.532": a first column that counts the lines from 0 or from 1
  Label,               // "y=0.532", "out: 0.532", "t=0.05s": a name before, a unit after if any
};

struct AroundNumbers {
  AroundKind kind = AroundKind::Unit;
  // What stands before and after the numbers on the first data line, as written there, without
  // the blanks that part it from them: "12:34:56.789 ->", "[1]", "{" and "f,", "V", "\"", "1",
  // "y=" and "s".
  std::string prefix;
  std::string suffix;
  int lines = 0;  // the data lines, all of which hold it
  // The marks of quoted numbers of a locale, decided from all lines: the decimal mark, and the
  // separator of thousands as written (empty when no number has one).
  DecimalMark decimalMark = DecimalMark::Point;
  std::string grouping;
  FileLayout layout;  // the file's, under which the pattern was read
};

// The pattern that every data line of the text, laid out as `layout` (ReadFileLayout) says, holds
// around its numbers: the lines after the
// file's header, blank lines aside. None when a single line departs from it, and none for a file
// that the program reads as it is.
std::optional<AroundNumbers> FindAroundNumbers(std::string_view text, const FileLayout& layout);

// The text with the pattern removed from every data line that holds it: each such line becomes
// its numbers as the program reads them, with a decimal point, a blank between two. The header,
// blank lines and every line end stay as they were.
std::string RemoveAroundNumbers(std::string_view text, const AroundNumbers& around);
