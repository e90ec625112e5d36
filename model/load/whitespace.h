// The whitespace of the C locale, which separates the numbers of a data file: blanks, tabs and
// line ends.
#pragma once

#include <array>

inline constexpr auto kSpaceTable = [] {
  std::array<bool, 256> table{};
  for (char c : {' ', '\t', '\n', '\v', '\f', '\r'}) {
    table[static_cast<unsigned char>(c)] = true;
  }
  return table;
}();

// A table, since this test runs for every byte of a record.
inline bool IsSpace(char c) {
  return kSpaceTable[static_cast<unsigned char>(c)];
}
