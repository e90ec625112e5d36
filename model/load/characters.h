// The classes of characters that the reading of a data file tells apart. Whitespace is the C
// locale's, which separates the numbers: the blank, and the control characters from the tab to the
// carriage return (tab, line feed, vertical tab, form feed), which stand together in ASCII so that
// a vector compare can test them as one range.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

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

// The digits from `from` on, up to the first byte that is not one.
inline std::size_t CountDigits(std::string_view text, std::size_t from) {
  std::size_t i = from;
  while (i < text.size() && IsDigit(text[i])) {
    ++i;
  }
  return i - from;
}

// 1 when the word starts with a sign, "+" or "-".
inline std::size_t SignLength(std::string_view word) {
  return !word.empty() && (word[0] == '+' || word[0] == '-') ? 1 : 0;
}

// A line ends at LF, at CR LF and at a lone CR.
inline bool IsLineEnd(char c) {
  return c == '\n' || c == '\r';
}
