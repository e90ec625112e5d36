#include "model/load/file_text.h"

#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <string>
#include <vector>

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

// Word i found by counting sixteen bytes at a time, in stretches of a kilobyte: the words of
// random texts, some far longer than a stretch, each at the line a byte-by-byte reading gives, and
// LF, CR LF and lone CR line ends among the spaces.
TEST(FileText, FindsTheLinesOfWordsLikeAByteByByteScan) {
  const char alphabet[] = {' ', '\t', '\n', '\r', '1', '.', 'x', '\xA0', '\0'};
  std::mt19937 random(6789);
  for (int round = 0; round < 2000; ++round) {
    std::string text(round % 50 == 0 ? 5000 + random() % 3000 : random() % 60, ' ');
    for (char& c : text) {
      c = alphabet[random() % sizeof alphabet];
    }
    // Where each word starts and its line, byte by byte.
    std::vector<int> lines;
    int line = 1;
    bool previousSpace = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const bool space = IsSpace(text[i]);
      if (previousSpace && !space) {
        lines.push_back(line);
      }
      const bool crBeforeLf = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
      line += IsLineEnd(text[i]) && !crBeforeLf ? 1 : 0;
      previousSpace = space;
    }
    std::vector<int> every(lines.size() + 2);
    for (std::size_t i = 0; i < every.size(); ++i) {
      every[i] = static_cast<int>(i);
    }
    std::vector<int> expected = lines;
    expected.insert(expected.end(), {0, 0});  // two words past the last
    ASSERT_EQ(LinesOfWords(text, every), expected) << round;
    const int middle = static_cast<int>(lines.size() / 2);
    EXPECT_EQ(PlaceOfWord(text, middle).line, lines.empty() ? 0 : lines[middle]) << round;
  }
}

}  // namespace
