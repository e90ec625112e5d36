// How the numbers of a data file stand on its lines, looked at when the files do not hold the
// same number of samples or the times go back: columns of a spreadsheet, or numbers whose
// thousands a blank separates.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

struct LineLayout {
  int wordsPerLine = 0;  // the same on every line that holds words; 0 when the lines differ
  int lines = 0;         // lines that hold words
};

// How many words the lines hold, when at least two and the same on every line that holds any.
// Reads no further than the first line that differs.
LineLayout ColumnsOf(std::string_view text);

// The words of the text's first line that holds any, one blank between them.
std::string FirstLineWords(std::string_view text);

// The first number written with a blank between its thousands, such as "1 000.5", which reads as
// two numbers: where it starts, and its text.
struct BlankGrouped {
  std::size_t start;
  std::string_view written;
};
std::optional<BlankGrouped> FindBlankGroupedNumber(std::string_view text);
