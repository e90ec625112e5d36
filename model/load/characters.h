// The classes of characters that the reading of a data file tells apart. Whitespace is the C
// locale's, which separates the numbers: the blank, and the control characters from the tab to the
// carriage return (tab, line feed, vertical tab, form feed), which stand together in ASCII so that
// a vector compare can test them as one range.
#pragma once

#include <array>

inline constexpr char kBlank = ' ';
inline constexpr char kFirstControlSpace = '\t';
inline constexpr char kLastControlSpace = '\r';

inline constexpr auto kSpaceTable = [] {
  std::array<bool, 256> table{};
  table[static_cast<unsigned char>(kBlank)] = true;
  for (char c = kFirstControlSpace; c <= kLastControlSpace; ++c) {
    table[static_cast<unsigned char>(c)] = true;
  }
  return table;
}();

// A table, since this test runs for every byte of a record.
inline bool IsSpace(char c) {
  return kSpaceTable[static_cast<unsigned char>(c)];
}

inline bool IsDigit(char c) {
  return static_cast<unsigned char>(c) - unsigned{'0'} < 10u;
}

// A line ends at LF, at CR LF and at a lone CR.
inline bool IsLineEnd(char c) {
  return c == '\n' || c == '\r';
}
