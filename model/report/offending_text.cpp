/*
 * Turns a word from a data file into at most kLongest characters of readable UTF-8 for the report.
 * The word is decoded as UTF-8 through Utf8Character, and any invalid sequence in that span makes
 * it be read again, byte by byte, as Windows-1250. Either way each character passes through
 * AppendShown, and the caller learns whether something was cut off.
 */
#include "model/report/offending_text.h"

#include <array>
#include <optional>

namespace {

// Counted in characters when the word is UTF-8, and in bytes when it is read as Windows-1250,
// where each byte is one character.
constexpr std::size_t kLongest = 24;
constexpr char kReplacement = '?';

// The characters of Windows-1250's upper half, from 0x80; 0 where the code page defines none.
constexpr std::array<char16_t, 128> kUpperHalf = {
    0x20AC, 0x0000, 0x201A, 0x0000, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x0000, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  //
    0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x0000, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  //
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  //
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  //
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  //
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  //
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  //
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  //
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  //
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  //
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  //
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  //
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  //
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

bool IsControl(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

void AppendUtf8(std::string& text, char32_t c) {
  if (c < 0x80) {
    text += static_cast<char>(c);
    return;
  }
  // The number of continuation bytes needed. For U+00E9 it is one, so the lead is 0xC0 | (0xE9 >>
  // 6) = 0xC3 and the next byte is 0x80 | 0x29 = 0xA9.
  const int continuations = c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
  constexpr unsigned char kLeads[] = {0, 0xC0, 0xE0, 0xF0};
  text += static_cast<char>(kLeads[continuations] | (c >> (6 * continuations)));
  for (int k = continuations - 1; k >= 0; --k) {
    text += static_cast<char>(0x80 | ((c >> (6 * k)) & 0x3F));
  }
}

// A character as the box shows it: a control character, which would break the box's lines or
// show as nothing, replaced.
void AppendShown(std::string& text, char32_t c) {
  AppendUtf8(text, IsControl(c) ? kReplacement : c);
}

// The character that starts at text[i], when a valid UTF-8 sequence does (no overlong forms or
// surrogates); `length` gets its byte count.
std::optional<char32_t> Utf8Character(std::string_view text, std::size_t i, std::size_t& length) {
  const auto lead = static_cast<unsigned char>(text[i]);
  struct Form {
    unsigned char leadMask, leadBits;
    std::size_t length;
    char32_t smallest;
  };
  static constexpr Form kForms[] = {
      {0x80, 0x00, 1, 0}, {0xE0, 0xC0, 2, 0x80}, {0xF0, 0xE0, 3, 0x800}, {0xF8, 0xF0, 4, 0x10000}};
  // A lead byte matches at most one form. A continuation byte (10xxxxxx), or a byte of 0xF8 and
  // above, matches none. A sequence cut off by the word's end is skipped too, so both cases end in
  // nullopt.
  for (const Form& form : kForms) {
    if ((lead & form.leadMask) != form.leadBits || i + form.length > text.size()) {
      continue;
    }
    char32_t c = lead & static_cast<unsigned char>(~form.leadMask);
    for (std::size_t k = 1; k < form.length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) {
        return std::nullopt;
      }
      c = (c << 6) | (next & 0x3Fu);
    }
    // Rejects an overlong form, such as 0xC0 0x80, which decodes to 0, below its form's smallest
    // of 0x80. Also rejects anything past U+10FFFF and anything in the surrogate range.
    if (c < form.smallest || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000)) {
      return std::nullopt;
    }
    length = form.length;
    return c;
  }
  return std::nullopt;
}

// The first kLongest characters, when they are valid UTF-8.
std::optional<std::string> FromUtf8(std::string_view word, bool& longer) {
  std::string text;
  std::size_t i = 0;
  // Only the first kLongest characters are checked, so bytes beyond them may be invalid without
  // making the word fall back to Windows-1250.
  for (std::size_t characters = 0; i < word.size() && characters < kLongest; ++characters) {
    std::size_t length = 0;
    const std::optional<char32_t> c = Utf8Character(word, i, length);
    if (!c) {
      return std::nullopt;
    }
    AppendShown(text, *c);
    i += length;
  }
  longer = i < word.size();
  return text;
}

std::string FromWindows1250(std::string_view word, bool& longer) {
  std::string text;
  for (char byte : word.substr(0, kLongest)) {
    const auto code = static_cast<unsigned char>(byte);
    // An undefined byte's entry is 0, a control character.
    AppendShown(text, code < 0x80 ? code : kUpperHalf[code - 0x80u]);
  }
  longer = word.size() > kLongest;
  return text;
}

}  // namespace

std::string OffendingText(std::string_view word) {
  bool longer = false;
  // An invalid sequence among the first characters discards the partial UTF-8 text. The fallback
  // reads every byte, so it always yields a text.
  std::optional<std::string> text = FromUtf8(word, longer);
  if (!text) {
    text = FromWindows1250(word, longer);
  }
  return longer ? *text + "..." : *text;
}
