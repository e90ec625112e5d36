#include "model/report/line_shapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <string>
#include <vector>

void PrintTo(const ShapeDeparture& d, std::ostream* os) {
  *os << "{kind " << static_cast<int>(d.kind) << ", file " << d.file << ", line " << d.line
      << ", shifted from " << d.firstShiftedSample << " by " << d.samplesShiftedBy << ", numbers "
      << d.numbersPerLine << ", header " << d.headerLines << ", earliest " << d.earliestLine
      << ", copied " << d.repeatsLineBefore << "}";
}

namespace {

using Lines = std::vector<std::string>;
using Files = std::array<Lines, kRecordFileCount>;

constexpr const char* kLineEnds[] = {"\n", "\r\n", "\r"};
constexpr int kRecordLengths[] = {1, 2, 8, 9, 17};

// A record of `samples` lines in each file, every number different from all others, so that no
// line repeats the one before it by chance.
Files Record(int samples) {
  Files files;
  for (int file = 0; file < kRecordFileCount; ++file) {
    for (int i = 0; i < samples; ++i) {
      files[static_cast<std::size_t>(file)].push_back(std::to_string(file * 1000 + i) + ".5");
    }
  }
  return files;
}

std::optional<ShapeDeparture> Compare(const Files& files, const char* lineEnd) {
  std::array<std::string, kRecordFileCount> texts;
  for (std::size_t file = 0; file < kRecordFileCount; ++file) {
    for (const std::string& line : files[file]) {
      texts[file] += line + lineEnd;
    }
  }
  return CompareLineShapes({texts[0], texts[1], texts[2], texts[3]});
}

std::optional<ShapeDeparture> Compare(const std::array<const char*, kRecordFileCount>& texts) {
  return CompareLineShapes({texts[0], texts[1], texts[2], texts[3]});
}

TEST(LineShapes, ReadsTheHeaderAndWhereTheNumbersStandAndEnd) {
  const struct {
    const char* text;
    LineShape shape;
  } cases[] = {
      {"", {0, 0, 0, 0}},
      {"time\nvalue\n", {0, 0, 0, 0}},  // no numbers: no header either
      {"1.5\n2\n", {0, 1, 2, 1}},
      {"\n\n1\n2\n\n\n", {0, 3, 4, 1}},  // blank lines around the numbers
      {"t\n\n1\n\n2\n", {1, 3, 5, 1}},   // a header, then a blank line
      {"# a\n# b\n1\r\n2\r\n", {2, 3, 4, 1}},
      {"1\r2\r3", {0, 1, 3, 1}},  // lone CR, no line end at the last line
      {"1 2\n3\t4\n", {0, 1, 2, 2}},
      {"1 2\n3\n", {0, 1, 2, 0}},           // not the same count on every line
      {"a 1\n-\n;;\n2 x\n", {0, 1, 4, 1}},  // words that are no numbers do not count
      {"1;2\n1e99\n", {0, 0, 0, 0}},        // a separated pair and a number beyond the range
  };
  for (const auto& c : cases) {
    const LineShape shape = ReadLineShape(c.text);
    EXPECT_EQ(shape.headerLines, c.shape.headerLines) << c.text;
    EXPECT_EQ(shape.firstNumberLine, c.shape.firstNumberLine) << c.text;
    EXPECT_EQ(shape.lastNumberLine, c.shape.lastNumberLine) << c.text;
    EXPECT_EQ(shape.numbersPerLine, c.shape.numbersPerLine) << c.text;
  }
}

TEST(LineShapes, FilesThatLineUpDoNotDepart) {
  for (const char* end : kLineEnds) {
    for (int samples : kRecordLengths) {
      Files files = Record(samples);
      files[2].push_back("");                 // blank lines after the numbers do not count
      files[0].insert(files[0].begin(), "");  // nor blank lines before them
      EXPECT_EQ(Compare(files, end), std::nullopt) << samples;
    }
  }
  // A line of numbers longer than the look-ahead.
  Files files = Record(1000);
  EXPECT_EQ(Compare(files, "\n"), std::nullopt);
}

// A line without a number in place of a sample: the file's samples from there on stand one
// earlier. On the last line it cannot be told from a line too few.
TEST(LineShapes, FindsALineWithoutANumberAtEveryPlace) {
  for (const char* end : kLineEnds) {
    for (const char* empty : {"", "  ", ";;", "-"}) {
      for (int samples : kRecordLengths) {
        for (int file = 0; file < kRecordFileCount; ++file) {
          for (int line = 1; line <= samples; ++line) {
            Files files = Record(samples);
            files[static_cast<std::size_t>(file)][static_cast<std::size_t>(line - 1)] = empty;
            std::optional<ShapeDeparture> expected;
            if (line < samples) {
              expected = ShapeDeparture{
                  ShapeDepartureKind::EmptyLine, file, line, line - 1, -1, 0, 0, line, false};
            } else if (samples > 1) {
              expected = ShapeDeparture{
                  ShapeDepartureKind::MissingLine, file, line, line - 1, -1, 1, 0, 1, false};
            }
            ASSERT_EQ(Compare(files, end), expected)
                << "'" << empty << "' at " << line << " of " << samples << " in file " << file;
          }
        }
      }
    }
  }
}

// A copied line: the file's samples from the copy on stand one later, found where the copy
// repeats the line before it, wherever it stands among lines of one number.
TEST(LineShapes, FindsACopiedLineAtEveryPlace) {
  for (const char* end : kLineEnds) {
    for (int samples : kRecordLengths) {
      for (int file = 0; file < kRecordFileCount; ++file) {
        for (int line = 1; line <= samples; ++line) {
          Files files = Record(samples);
          Lines& own = files[static_cast<std::size_t>(file)];
          own.insert(own.begin() + line, own[static_cast<std::size_t>(line - 1)]);
          const ShapeDeparture expected{
              ShapeDepartureKind::ExtraLine, file, line + 1, line, 1, 1, 0, line + 1, true};
          ASSERT_EQ(Compare(files, end), expected) << line << " of " << samples << " in " << file;
        }
      }
    }
  }
}

// A line the other files lack; a line too few; both placed by a blank line all files share.
TEST(LineShapes, FindsALineTooManyOrTooFew) {
  using K = ShapeDepartureKind;
  const struct {
    std::array<const char*, kRecordFileCount> texts;
    std::optional<ShapeDeparture> expected;
  } cases[] = {
      // A line without numbers added: no sample moves.
      {{"0\n1\n2\n3\n", "5\n6\n7\n8\n", "1\n;;\n2\n3\n4\n", "9\n8\n7\n6\n"},
       ShapeDeparture{K::ExtraLine, 2, 2, kNoSample, 0, 0, 0, 2, false}},
      // A blank line added is passed over, as the reading passes over it.
      {{"0\n1\n2\n3\n", "5\n6\n7\n8\n", "1\n2\n3\n4\n", "9\n \n8\n7\n6\n"}, std::nullopt},
      // A line of numbers added or left out before a blank line in all files: somewhere in the
      // lines of one number before it, the samples before the blank line at the latest.
      {{"0\n1\n2\n\n3\n", "5\n6\n7\n\n8\n", "1\n2\n3\n4\n\n5\n", "9\n8\n7\n\n6\n"},
       ShapeDeparture{K::ExtraLine, 2, 4, 3, 1, 1, 0, 1, false}},
      {{"0\n1\n2\n\n3\n", "5\n7\n\n8\n", "1\n2\n3\n\n5\n", "9\n8\n7\n\n6\n"},
       ShapeDeparture{K::MissingLine, 1, 3, 2, -1, 1, 0, 1, false}},
      // A signal that holds still repeats many lines: none of them is taken for the copy.
      {{"0\n1\n2\n", "5\n5\n5\n5\n", "1\n2\n3\n", "9\n8\n7\n"},
       ShapeDeparture{K::ExtraLine, 1, 4, 3, 1, 1, 0, 1, false}},
      // After a blank line in all files, the stretch starts again.
      {{"0\n\n1\n2\n3\n", "5\n\n6\n7\n8\n", "1\n\n2\n3\n4\n5\n", "9\n\n8\n7\n6\n"},
       ShapeDeparture{K::ExtraLine, 2, 6, 4, 1, 1, 0, 3, false}},
      // Two files against two, or a line that no single line explains: nothing to say.
      {{"0\n1\n", "5\n6\n", "1\n-\n2\n", "9\n-\n8\n"}, std::nullopt},
      {{"0\n1\n2\n3\n", "5\n6\n7\n8\n", "1\n2 2\n3\n4\n", "9\n8\n7\n6\n"}, std::nullopt},
      {{"0\n1\n2\n3\n", "5\n6\n7\n8\n", "1\n\n\n4\n", "9\n8\n7\n6\n"}, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Compare(c.texts), c.expected) << c.texts[0] << "|" << c.texts[2];
  }
}

TEST(LineShapes, TellsAHeaderOfOneFileFromTheSameHeaderInAll) {
  using K = ShapeDepartureKind;
  const struct {
    std::array<const char*, kRecordFileCount> texts;
    std::optional<ShapeDeparture> expected;
  } cases[] = {
      {{"t\n0\n1\n", "w\n5\n6\n", "u\n1\n2\n", "y\n9\n8\n"},
       ShapeDeparture{.kind = K::SameHeaderInAll, .line = 1, .headerLines = 1}},
      {{"0\n1\n", "# w_zad\n# [V]\n\n5\n6\n", "1\n2\n", "9\n8\n"},
       ShapeDeparture{.kind = K::HeaderOnlyHere, .file = 1, .line = 2, .headerLines = 2}},
      {{"t\n0\n1\n", "w\n5\n6\n", "1\n2\n", "y\n9\n8\n"},
       ShapeDeparture{.kind = K::HeaderMissingHere, .file = 2, .line = 1, .headerLines = 1}},
      // A word in place of the first number, which the file's last line shows.
      {{"0\n1\n2\n", "5\n6\n7\n", "1\n2\n3\n", "-\n8\n7\n"},
       ShapeDeparture{K::EmptyLine, 3, 1, 0, -1, 0, 0, 1, false}},
      {{"t\n0\n1\n2\n", "w\n5\n6\n7\n", "u\n1\n2\n3\n", "y\nx\n8\n7\n"},
       ShapeDeparture{K::EmptyLine, 3, 2, 0, -1, 0, 0, 2, false}},
      // Two words in place of numbers are no single line: the header is what is left to say.
      {{"0\n1\n2\n", "5\n6\n7\n", "1\n2\n3\n", "a\nb\n7\n"},
       ShapeDeparture{.kind = K::HeaderOnlyHere, .file = 3, .line = 2, .headerLines = 2}},
      // A file departing below the same header in all: the departure.
      {{"t\n0\n1\n2\n", "w\n5\n6\n7\n", "u\n1\n\n3\n", "y\n9\n8\n7\n"},
       ShapeDeparture{K::EmptyLine, 2, 3, 1, -1, 0, 0, 3, false}},
      // Headers two against two.
      {{"t\n0\n1\n", "w\n5\n6\n", "1\n2\n", "9\n8\n"}, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Compare(c.texts), c.expected) << c.texts[1] << "|" << c.texts[3];
  }
}

TEST(LineShapes, FindsColumnsWhereTheTimeFileHasOneNumber) {
  using K = ShapeDepartureKind;
  const struct {
    std::array<const char*, kRecordFileCount> texts;
    std::optional<ShapeDeparture> expected;
  } cases[] = {
      {{"0\n1\n", "1 5\n2 6\n", "1\n2\n", "9\n8\n"},
       ShapeDeparture{
           .kind = K::ColumnsWhereTimeHasOne, .file = 1, .line = 1, .numbersPerLine = 2}},
      {{"0\n1\n", "5\n6\n", "1\n2\n", "t y u\n0 9 1\n1 8 2\n"},
       ShapeDeparture{
           .kind = K::ColumnsWhereTimeHasOne, .file = 3, .line = 2, .numbersPerLine = 3}},
      // Separated by semicolons, which the file's layout counts.
      {{"0\r\n1\r\n", "5\r\n6\r\n", "0;1.5\r\n1;2.5\r\n", "9\r\n8\r\n"},
       ShapeDeparture{
           .kind = K::ColumnsWhereTimeHasOne, .file = 2, .line = 1, .numbersPerLine = 2}},
      // A decimal comma is one number a line, and so is a time file of two columns here.
      {{"0\n1\n", "5\n6\n", "0,5\n1,5\n", "9\n8\n"}, std::nullopt},
      {{"0 1\n1 2\n", "5 1\n6 2\n", "1 1\n2 2\n", "9 1\n8 2\n"}, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Compare(c.texts), c.expected) << c.texts[1] << "|" << c.texts[2];
  }
}

// After a blank line that only one file has, that file's lines are compared one line later: a
// departure far enough after it to pass the look-ahead is found on the file's own lines.
TEST(LineShapes, PassesOverABlankLineAddedToOneFile) {
  Files files = Record(100);
  files[3][79] = "";
  files[3].insert(files[3].begin() + 1, "");
  const ShapeDeparture expected{ShapeDepartureKind::EmptyLine, 3, 81, 79, -1, 0, 0, 81, false};
  EXPECT_EQ(Compare(files, "\r\n"), expected);
}

// Junk of any size, a file without line ends, and files of no numbers end the comparison.
TEST(LineShapes, EndsOnJunk) {
  const std::string junk(1 << 20, 'x');
  std::string lines;
  for (int i = 0; i < 100000; ++i) {
    lines += "1 ;\r";
  }
  std::string longLine;
  for (int i = 0; i < 100000; ++i) {
    longLine += "1 ";
  }
  EXPECT_EQ(CompareLineShapes({"0\n1\n", junk, "1\n2\n", "9\n8\n"}), std::nullopt);
  EXPECT_EQ(CompareLineShapes({lines, lines, lines, lines}), std::nullopt);
  EXPECT_EQ(CompareLineShapes({"", "", "", ""}), std::nullopt);
  const std::optional<ShapeDeparture> columns = CompareLineShapes({"0\n", longLine, "1\n", "9\n"});
  ASSERT_TRUE(columns);
  EXPECT_EQ(columns->numbersPerLine, 100000);
  const std::string twice = lines + lines;
  const std::optional<ShapeDeparture> extra =
      CompareLineShapes({twice, twice, lines + "-\r" + lines, twice});
  ASSERT_TRUE(extra);
  EXPECT_EQ(extra->kind, ShapeDepartureKind::ExtraLine);
  EXPECT_EQ(extra->line, 100001);
}

// Texts of any few characters: every finding names a file and a line that exist.
TEST(LineShapes, NamesOnlyFilesAndLinesThatExist) {
  const char alphabet[] = {'1', '2', '.', ' ', '\n', '\n', '\r', '-', ';', 't'};
  std::mt19937 random(2024);
  for (int round = 0; round < 20000; ++round) {
    std::array<std::string, kRecordFileCount> texts;
    for (std::string& text : texts) {
      text.resize(random() % 24);
      for (char& c : text) {
        c = alphabet[random() % sizeof alphabet];
      }
    }
    const std::optional<ShapeDeparture> found =
        CompareLineShapes({texts[0], texts[1], texts[2], texts[3]});
    if (!found) {
      continue;
    }
    ASSERT_GE(found->file, found->kind == ShapeDepartureKind::SameHeaderInAll ? kNoFile : 0);
    ASSERT_LT(found->file, kRecordFileCount);
    const std::string& text = texts[static_cast<std::size_t>(std::max(found->file, 0))];
    const auto lineEnds =
        std::count_if(text.begin(), text.end(), [](char c) { return c == '\n'; }) +
        std::count_if(text.begin(), text.end(), [](char c) { return c == '\r'; });
    ASSERT_GE(found->line, 1) << round;
    ASSERT_LE(found->line, lineEnds + 2) << round;
    ASSERT_LE(found->earliestLine, found->line) << round;
  }
}

}  // namespace
