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

// Characters that editors, word processors and spreadsheets put into numbers, which the program
// does not read: each list is the one place that knows them.

// Characters that show nothing, in UTF-8, and the two of them that Windows-1250 has, alone.
struct InvisibleCharacter {
  std::string_view bytes;
  char32_t code;
};
inline constexpr std::array<InvisibleCharacter, 11> kInvisibleCharacters = {{
    {"\xE2\x80\x8B", 0x200B},  // zero-width space
    {"\xE2\x80\x8C", 0x200C},
    {"\xE2\x80\x8D", 0x200D},
    {"\xE2\x80\x8E", 0x200E},  // left-to-right mark
    {"\xE2\x80\x8F", 0x200F},
    {"\xE2\x81\xA0", 0x2060},  // word joiner
    {"\xEF\xBB\xBF", 0xFEFF},  // a byte-order mark inside the text
    {"\xC2\xA0", 0x00A0},      // no-break space
    {"\xC2\xAD", 0x00AD},      // soft hyphen
    {"\xA0", 0x00A0},
    {"\xAD", 0x00AD},
}};

// The invisible character that starts at text[i], if one does.
inline const InvisibleCharacter* InvisibleCharacterAt(std::string_view text, std::size_t i) {
  // Each of them starts with a byte of 0xA0 or more: one comparison for the many bytes that do
  // not, since the layout of a file asks at every line.
  if (i >= text.size() || static_cast<unsigned char>(text[i]) < 0xA0) {
    return nullptr;
  }
  for (const InvisibleCharacter& c : kInvisibleCharacters) {
    if (text.substr(i).starts_with(c.bytes)) {
      return &c;
    }
  }
  return nullptr;
}

// What stands where a minus should be: the minus sign, the en and the em dash, in UTF-8 and, for
// the dashes, in Windows-1250.
inline constexpr std::array<std::string_view, 5> kDashes = {"\xE2\x88\x92", "\xE2\x80\x93",
                                                            "\xE2\x80\x94", "\x96", "\x97"};

// The separators of thousands: a comma, a point, an apostrophe, a no-break space in Windows-1250
// or UTF-8, a narrow no-break space in UTF-8.
inline constexpr std::array<std::string_view, 6> kThousandsSeparators = {
    ",", ".", "'", "\xA0", "\xC2\xA0", "\xE2\x80\xAF"};
