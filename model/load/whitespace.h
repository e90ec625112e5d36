// The whitespace of the C locale, which separates the numbers of a data file: the blank, and the
// control characters from the tab to the carriage return (tab, line feed, vertical tab, form
// feed), which stand together in ASCII so that a vector compare can test them as one range.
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
