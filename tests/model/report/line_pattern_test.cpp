#include "model/report/line_pattern.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/load/decimal_float.h"
#include "model/load/file_text.h"

namespace {

// The words of the text as the program reads them, one number each; NaN for a word that is none,
// which no expected list equals.
std::vector<float> NumbersRead(std::string_view text) {
  std::vector<float> numbers;
  for (std::size_t at = SkipSpace(text, 0); at < text.size(); at = SkipSpace(text, at)) {
    const std::string_view word = WordAt(text, at);
    const DecimalFloat number = ParseDecimalFloat(word);
    numbers.push_back(number.status == DecimalStatus::Ok ? number.value : std::nanf(""));
    at += word.size();
  }
  return numbers;
}

// The text once the edit of the pattern found in it is applied; empty where none is found.
std::string Edited(const std::string& text) {
  const std::optional<AroundNumbers> found = FindAroundNumbers(text, ReadFileLayout(text));
  EXPECT_TRUE(found.has_value());
  return found ? RemoveAroundNumbers(text, *found) : std::string();
}

// Each way of writing around the numbers: what is found, and what the program reads once the
// edit has removed it.
TEST(LinePattern, FindsWhatStandsAroundEveryNumberAndRemovesIt) {
  using enum AroundKind;
  const struct {
    std::string text;
    AroundKind kind;
    std::string prefix;
    std::string suffix;
    int lines;
    std::vector<float> numbers;
  } cases[] = {
      {"12:34:56.789 -> 0.532\n12:34:56.801 -> -1e-3\n",
       TimeStampAndArrow,
       "12:34:56.789 ->",
       "",
       2,
       {0.532f, -1e-3f}},
      {" [1] 0.00 0.05 0.10\n [4] 0.15 0.20 0.25\n [7] 0.30\n",
       BracketIndex,
       "[1]",
       "",
       3,
       {0.0f, 0.05f, 0.1f, 0.15f, 0.2f, 0.25f, 0.3f}},
      {"[9] 1 2\n[11] 3\n", BracketIndex, "[9]", "", 2, {1, 2, 3}},
      {"0.132782f,\n0.25f,\n-1.5e-3f\n", TypeSuffix, "", "f,", 3, {0.132782f, 0.25f, -1.5e-3f}},
      {"{0.1f, 0.2f,0.3f};\n", TypeSuffix, "{", "f,", 1, {0.1f, 0.2f, 0.3f}},
      {"0.5F\n2F\n", TypeSuffix, "", "F", 2, {0.5f, 2}},
      {"\"0.532\"\n\"-0.54\"\n", Quotes, "\"", "\"", 2, {0.532f, -0.54f}},
      {"'0.532'\n'1e3'\n", Quotes, "'", "'", 2, {0.532f, 1e3f}},
      {"\"1 085,2\"\n\"0,5\"\n", QuotedLocaleNumber, "\"", "\"", 2, {1085.2f, 0.5f}},
      {"0.532 V\n12V\n", Unit, "", "V", 2, {0.532f, 12}},
      {"12.5 %\n-3%\n", Unit, "", "%", 2, {12.5f, -3}},
      {"1.2 bar\n1.25 bar\n", Unit, "", "bar", 2, {1.2f, 1.25f}},
      {"1 0.532\n2 0.540\n3 1e2\n", IndexColumn, "1", "", 3, {0.532f, 0.54f, 100}},
      {"0,0.5\n1,0.6\n", IndexColumn, "0,", "", 2, {0.5f, 0.6f}},
      {"y=0.532\ny=0.54\n", Label, "y=", "", 2, {0.532f, 0.54f}},
      {"out: 0.532\nout:0.54\n", Label, "out:", "", 2, {0.532f, 0.54f}},
      {"t=0.05s\nt=0.10s\n", Label, "t=", "s", 2, {0.05f, 0.1f}},
      {"Temp 21.5 C\nTemp 21.75 C\n", Label, "Temp", "C", 2, {21.5f, 21.75f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<AroundNumbers> found = FindAroundNumbers(c.text, ReadFileLayout(c.text));
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->kind, c.kind);
    EXPECT_EQ(found->prefix, c.prefix);
    EXPECT_EQ(found->suffix, c.suffix);
    EXPECT_EQ(found->lines, c.lines);
    EXPECT_EQ(NumbersRead(Edited(c.text)), c.numbers);
  }
}

// The decimal mark and the separator of thousands of quoted numbers, decided from all lines: a
// mark that another follows, or that stands twice, separates thousands; a comma three digits
// from the end, decimal on another line, is decimal here too.
TEST(LinePattern, DecidesTheMarksOfQuotedNumbersFromAllLines) {
  const struct {
    std::string text;
    DecimalMark decimalMark;
    std::string grouping;
    std::vector<float> numbers;
  } cases[] = {
      {"\"1 085,2\"\n\"0,5\"\n", DecimalMark::Comma, " ", {1085.2f, 0.5f}},
      {"\"1.085,2\"\n\"1.085\"\n", DecimalMark::Comma, ".", {1085.2f, 1085}},
      {"\"1,085.2\"\n\"2,000\"\n\"-3\"\n", DecimalMark::Point, ",", {1085.2f, 2000, -3}},
      {"\"1,000,000\"\n", DecimalMark::Point, ",", {1e6f}},
      {"\"1,085\"\n\"2,5\"\n", DecimalMark::Comma, "", {1.085f, 2.5f}},
      {"\"1,085\"\n", DecimalMark::Comma, "", {1.085f}},  // no line tells: as Polish is written
      {"\"1.085\"\n\"2,000\"\n", DecimalMark::Comma, ".", {1085, 2}},
      {"'1\xC2\xA0"
       "000,25'\n",
       DecimalMark::Comma,
       "\xC2\xA0",
       {1000.25f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<AroundNumbers> found = FindAroundNumbers(c.text, ReadFileLayout(c.text));
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->kind, AroundKind::QuotedLocaleNumber);
    EXPECT_EQ(found->decimalMark, c.decimalMark);
    EXPECT_EQ(found->grouping, c.grouping);
    EXPECT_EQ(NumbersRead(Edited(c.text)), c.numbers);
  }
}

// Files that the program reads as they are, genuine columns, and lines that depart from what
// the others hold.
TEST(LinePattern, FindsNothingWhereALineDeparts) {
  const std::string cases[] = {
      "",
      "0.532\n0.54\n",
      "Time [s]\n0\n0.5\n",
      "0.0 0.5\n0.1 0.7\n",        // two columns
      "0 0.5\n2 0.7\n",            // a first column that does not count the lines
      "1 0.5\n",                   // one line cannot count
      "0.5 V\n0.6\n",              // a unit on some lines only
      "0.5 V\n0.6 mV\n",           // another unit
      "y=0.5\nx=0.6\n",            // another name
      "[1] 1 2\n[4] 3\n",          // an index that does not count the numbers
      "\"0,5\"\n\"1,000,000\"\n",  // a comma for decimals and for thousands
      "\"1 085,2\"\n\"1.085\"\n",  // two separators of thousands
      "0.1f, 0.2f 0.3f\n",         // a comma missing between two literals
      "0.1f,\n0.2F,\n",            // another type
      "12:34:56.789 -> 0.5\n12:34:56.801 -> oops\n",
      "0.5;\n0.6;\n",  // separators, which the file's layout tells of
      "1,5\n2,5\n",    // decimal commas without quotes
      std::string(1 << 16, '['),
      std::string(1 << 16, '"'),
      "[1" + std::string(1 << 16, '1'),
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text.substr(0, 40));
    EXPECT_FALSE(FindAroundNumbers(text, ReadFileLayout(text)).has_value());
  }
}

// The edit changes the data lines only: the header, blank lines and each line end as written,
// LF, CR LF or a lone CR.
TEST(LinePattern, EditKeepsTheHeaderBlankLinesAndLineEnds) {
  const struct {
    std::string text;
    std::string edited;
  } cases[] = {
      {"y=1\r\ny=2\r\n", "1\r\n2\r\n"},
      {"\"0,5\"\r\r\"1,5\"\r", "0.5\r\r1.5\r"},
      {"Time\n  \n1 V\n2 V", "Time\n  \n1\n2"},
      {"# Created by Octave 6.1.0\n# name: y\n0.5 V\n0.6 V\n",
       "# Created by Octave 6.1.0\n# name: y\n0.5\n0.6\n"},
      {"const float y[3] = {\r\n  0.1f, 0.2f,\r\n  0.3f\r\n};\r\n",
       "const float y[3] = {\r\n0.1 0.2\r\n0.3\r\n\r\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Edited(c.text), c.edited) << c.text;
  }
}

}  // namespace
