#include "model/report/offending_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Repeated(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) {
    text += piece;
  }
  return text;
}

// The word as written, in UTF-8 or in Windows-1250, shown in UTF-8.
TEST(OffendingText, ShowsTheWordAsWritten) {
  const struct {
    std::string word, shown;
  } cases[] = {
      {"zażółć", "zażółć"},
      {"za\xBF\xF3\xB3\xE6", "zażółć"},  // in Windows-1250
      {"\xE2\x88\x92"
       "0.5 日本",
       "−0.5 日本"},  // a minus sign and characters no code page has
      // A no-break space and a narrow one kept; a C1 control character in UTF-8 replaced.
      {"1\xC2\xA0"
       "0\xC2\x85",
       "1\u00A0"
       "0?"},
      {"1\xE2\x80\xAF"
       "000,5",
       "1\u202F"
       "000,5"},
      // Not UTF-8 (an overlong form, bytes Windows-1250 leaves undefined): read as Windows-1250.
      {"\xC0\xAF", "ŔŻ"},
      {"a\x81\x98z", "a??z"},
      {std::string("\x01\x7F\0x", 4), "???x"},
      {std::string(30, '7'), std::string(24, '7') + "..."},
      {Repeated("ż", 25), Repeated("ż", 24) + "..."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(OffendingText(c.word), c.shown) << c.word;
  }
}

}  // namespace
