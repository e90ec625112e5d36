#include "model/load/file_text.h"

#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <string>

#include "model/load/characters.h"

namespace {

std::size_t CountWordsOneByOne(const std::string& text) {
  std::size_t words = 0;
  bool previousSpace = true;
  for (char c : text) {
    const bool space = IsSpace(c);
    words += previousSpace && !space ? 1 : 0;
    previousSpace = space;
  }
  return words;
}

TEST(FileText, SpacesAreThoseOfTheCLocale) {
  for (int c = 0; c < 256; ++c) {
    EXPECT_EQ(IsSpace(static_cast<char>(c)), std::isspace(c) != 0) << c;
  }
}

// Sixteen bytes are classified at once and the counts added up every 255 blocks: every kind of
// byte, at every place in a block, words that cross from one block to the next, and texts long
// enough for several sums.
TEST(FileText, CountsWordsLikeAByteByByteScan) {
  const char alphabet[] = {' ',    '\t',   '\n', '\v',   '\f',   '\r',   '1',    '.',    '\x08',
                           '\x0E', '\x1F', '!',  '\x7F', '\x80', '\x89', '\xA0', '\xFF', '\0'};
  std::mt19937 random(12345);
  for (int round = 0; round < 20000; ++round) {
    std::string text(round % 500 == 0 ? 9000 + random() % 100 : random() % 40, ' ');
    for (char& c : text) {
      c = alphabet[random() % sizeof alphabet];
    }
    ASSERT_EQ(CountWords(text), CountWordsOneByOne(text)) << round;
  }
  // A word at every other byte, for longer than 255 blocks: half the lanes count in every block.
  std::string dense;
  for (int i = 0; i < 5000; ++i) {
    dense += "1 ";
  }
  EXPECT_EQ(CountWords(dense), 5000u);
}

}  // namespace
