#include "model/load/offending_text.h"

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

// The expected texts are Windows-1250 bytes.
TEST(OffendingText, ShowsTheWordAsWrittenInWindows1250) {
  const struct {
    std::string word, shown;
  } cases[] = {
      {"za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87", "za\xBF\xF3\xB3\xE6"},  // "zażółć" in UTF-8
      {"za\xBF\xF3\xB3\xE6", "za\xBF\xF3\xB3\xE6"},                  // and in Windows-1250
      // UTF-8 letters the code page has, one it lacks, and the euro sign.
      {"\xC3\x9C\xC3\xAF\xC3\xB6\xE2\x82\xAC", "\xDC?\xF6\x80"},
      {"\xE6\x97\xA5\xE6\x9C\xAC", "??"},  // two CJK characters
      // No-break space kept; a C1 control character in UTF-8 replaced.
      {"1\xC2\xA0\x30\xC2\x85",
       "1\xA0"
       "0?"},
      // The narrow no-break space of a thousands separator shown as a no-break space.
      {"1\xE2\x80\xAF"
       "000,5",
       "1\xA0"
       "000,5"},
      // Not UTF-8 (an overlong form, bytes Windows-1250 leaves undefined): taken as written.
      {"\xC0\xAF", "\xC0\xAF"},
      {"a\x81\x98z", "a??z"},
      {std::string("\x01\x7F\0x", 4), "???x"},
      {std::string(30, '7'), std::string(24, '7') + "..."},
      {Repeated("\xC5\xBC", 25), std::string(24, '\xBF') + "..."},  // 24 of 25 letters "ż"
  };
  for (const auto& c : cases) {
    EXPECT_EQ(OffendingText(c.word), c.shown) << c.word;
  }
}

}  // namespace
