#include "model/load/data_file.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

std::size_t CountWordsOneByOne(const std::string& text) {
  std::size_t words = 0;
  bool previousSpace = true;
  for (char c : text) {
    const bool space = c == ' ' || (c >= '\t' && c <= '\r');
    words += previousSpace && !space ? 1 : 0;
    previousSpace = space;
  }
  return words;
}

// Sixteen bytes are classified at once and the counts added up every 255 blocks: every kind of
// byte, at every place in a block, words that cross from one block to the next, and texts long
// enough for several sums.
TEST(DataFile, CountsWordsLikeAByteByByteScan) {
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
