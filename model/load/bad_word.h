// The first word of a data file that is not a number, looked at closely: where it stands, what
// it seems to be, and how many more such words follow, so that the report can say what to do.
#pragma once

#include <cstddef>
#include <string_view>

enum class BadWordKind {
  Utf16,         // the file is UTF-16 text ("Unicode"), which the program does not read
  HeaderLine,    // the file's first word, on a first line that numbers follow
  Columns,       // numbers separated by ';' or ',', as a spreadsheet exports several columns
  DecimalComma,  // a number written with a decimal comma
  OutOfRange,    // a number beyond single precision
  NotANumber,    // none of these
};

struct BadWord {
  BadWordKind kind = BadWordKind::NotANumber;
  int line = 0;
  std::string_view word;
  // The words after it (after its line, for a header) that cannot be read as numbers either, and
  // the line of the first of them. Not counted in UTF-16 text.
  int further = 0;
  int nextLine = 0;
};

// Describes the word that starts at `position` of `text`, a word that is not a number.
BadWord DescribeBadWord(std::string_view text, std::size_t position);
