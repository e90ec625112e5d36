#include "model/load/offending_text.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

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

// The narrow and the figure space, which separate thousands, shown as the code page's no-break
// space rather than replaced: the number then reads as the user sees it.
bool IsNarrowSpace(char32_t c) {
  return c == 0x202F || c == 0x2007;
}

// The Windows-1250 byte of a character, or the replacement where there is none.
char Windows1250Of(char32_t c) {
  if (IsControl(c)) {
    return kReplacement;
  }
  if (IsNarrowSpace(c)) {
    c = 0x00A0;
  }
  if (c < 0x80) {
    return static_cast<char>(c);
  }
  const auto* found = std::find(kUpperHalf.begin(), kUpperHalf.end(), c);
  return found == kUpperHalf.end() ? kReplacement
                                   : static_cast<char>(0x80 + (found - kUpperHalf.begin()));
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
    if (c < form.smallest || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000)) {
      return std::nullopt;
    }
    length = form.length;
    return c;
  }
  return std::nullopt;
}

// The first kLongest characters, as UTF-8; nothing when they are not valid UTF-8 or all ASCII.
std::optional<std::string> FromUtf8(std::string_view word, bool& longer) {
  std::string text;
  bool beyondAscii = false;
  std::size_t i = 0;
  for (; i < word.size() && text.size() < kLongest;) {
    std::size_t length = 0;
    const std::optional<char32_t> c = Utf8Character(word, i, length);
    if (!c) {
      return std::nullopt;
    }
    beyondAscii = beyondAscii || *c >= 0x80;
    text += Windows1250Of(*c);
    i += length;
  }
  longer = i < word.size();
  return beyondAscii ? std::optional(text) : std::nullopt;
}

std::string FromWindows1250(std::string_view word, bool& longer) {
  std::string text;
  for (char byte : word.substr(0, kLongest)) {
    const auto code = static_cast<unsigned char>(byte);
    // An undefined byte's entry is 0, a control character.
    const char32_t c = code < 0x80 ? code : kUpperHalf[code - 0x80u];
    text += IsControl(c) ? kReplacement : byte;
  }
  longer = word.size() > kLongest;
  return text;
}

}  // namespace

std::string OffendingText(std::string_view word) {
  bool longer = false;
  std::optional<std::string> text = FromUtf8(word, longer);
  if (!text) {
    text = FromWindows1250(word, longer);
  }
  return longer ? *text + "..." : *text;
}
