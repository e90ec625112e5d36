/*
 * Tests that ReadFileLayout takes a file's whole text and reports its header length, the exporter
 * the header belongs to, the field separator, the decimal mark, the numbers per line, the byte
 * span of the numbers and where a second export's header begins. NumbersStart is expected to give
 * the same start as the full layout. Most tests are tables of cases run through one checker, each
 * case wrapped in SCOPED_TRACE so a failure names it. The last two tests pin the reader's bounds:
 * a header of at most a thousand lines, and a separator decided by the first 4096 data lines.
 */
#include "model/report/file_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The fields of a layout that a case names, the rest as a file of one number a line leaves them.
struct Expected {
  int headerLines = 0;
  Exporter exporter = Exporter::None;
  FieldSeparator separator = FieldSeparator::Blank;
  DecimalMark decimalMark = DecimalMark::Point;
  bool separatorEndsLines = false;
  bool bracketed = false;
  bool elided = false;
  // Lines holding numbers. A blank line between them is not counted ("0\n\n1\n" gives 2), and
  // neither is a closing word with no data after it.
  int dataLines = 0;
  // Zero when lines differ in their count of numbers, or when there are no numbers at all.
  int numbersPerLine = 1;
  // Zero when there is no second export; otherwise the header's 1-based line number, for example 4
  // for the second "t" in "t\n0\n1\nt\n2\n3\n".
  int secondHeaderLine = 0;
};

// Builds the long headers and data blocks the limit tests need, which would be unwieldy to write
// as literals.
std::string Repeated(const std::string& line, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) {
    text += line;
  }
  return text;
}

// Checks each field on its own, so a failure names the field that differs, while the caller's
// trace names the case.
void ExpectLayout(const std::string& text, const Expected& expected) {
  const FileLayout layout = ReadFileLayout(text);
  EXPECT_EQ(layout.headerLines, expected.headerLines);
  EXPECT_EQ(layout.exporter, expected.exporter);
  EXPECT_EQ(layout.separator, expected.separator);
  EXPECT_EQ(layout.decimalMark, expected.decimalMark);
  EXPECT_EQ(layout.separatorEndsLines, expected.separatorEndsLines);
  EXPECT_EQ(layout.bracketed, expected.bracketed);
  EXPECT_EQ(layout.elided, expected.elided);
  EXPECT_EQ(layout.dataLines, expected.dataLines);
  EXPECT_EQ(layout.numbersPerLine, expected.numbersPerLine);
  EXPECT_EQ(layout.secondHeaderLine, expected.secondHeaderLine);
}

TEST(FileLayoutTest, ReadsHeaderSeparatorAndDecimalMark) {
  using enum FieldSeparator;
  // A few cases show the comma's rules. "0,1" reads as a decimal comma. "1,000.5" reads as a
  // thousands comma, since a point follows three digits. "1,0005", with four digits after the
  // comma, is decimal again.
  const struct {
    const char* name;
    std::string text;
    Expected layout;
  } cases[] = {
      {"numbers only", "0\n0.5\n1\n", {.dataLines = 3}},
      {"a blank line amid them", "0\n\n1\n", {.dataLines = 2}},
      {"one word", "t [s]\n0\n1\n", {.headerLines = 1, .dataLines = 2}},
      {"two lines, the second blank", "Czas\n\n0\n1\n", {.headerLines = 1, .dataLines = 2}},
      {"octave",
       "# Created by Octave 8.4.0\n# name: t\n# type: matrix\n# rows: 2\n# columns: 1\n 0\n 1\n",
       {.headerLines = 5, .exporter = Exporter::Octave, .dataLines = 2}},
      {"labview",
       "LabVIEW Measurement\t\nWriter_Version\t2\n***End_of_Header***\n\nChannels\t1\n"
       "Time\t10:15:02,563\n***End_of_Header***\nX_Value\tUntitled\n0\t0.1\n1\t0.2\n",
       {.headerLines = 8, .exporter = Exporter::LabView, .dataLines = 2, .numbersPerLine = 2}},
      {"numpy's comment",
       "# t\n0\n1\n",
       {.headerLines = 1, .exporter = Exporter::Comments, .dataLines = 2}},
      {"a percent comment",
       "% czas [s]\n0\n",
       {.headerLines = 1, .exporter = Exporter::Comments, .dataLines = 1}},
      {"columns", "0.1 0.2\n0.3\t0.4\n", {.dataLines = 2, .numbersPerLine = 2}},
      {"comma after a point",
       "0.1,0.2\n0.3,0.4\n",
       {.separator = Comma, .dataLines = 2, .numbersPerLine = 2}},
      {"a lone comma between digits",
       "0,1\n0,25\n",
       {.decimalMark = DecimalMark::Comma, .dataLines = 2}},
      {"a comma and a blank",
       "0, 1\n2, 3\n",
       {.separator = Comma, .dataLines = 2, .numbersPerLine = 2}},
      {"several commas",
       "0,1,2\n3,4,5\n",
       {.separator = Comma, .dataLines = 2, .numbersPerLine = 3}},
      {"semicolons and decimal commas",
       "0,1;0,2\n0,3;0,4\n",
       {.separator = Semicolon,
        .decimalMark = DecimalMark::Comma,
        .dataLines = 2,
        .numbersPerLine = 2}},
      {"a semicolon at line ends",
       "0.1;\n0.2;\n",
       {.separator = Semicolon, .separatorEndsLines = true, .dataLines = 2}},
      {"a comma at line ends",
       "0.1,\n0.2,\n",
       {.separator = Comma, .separatorEndsLines = true, .dataLines = 2}},
      {"a comma at line ends, a decimal comma before",
       "0,1;\n0,2;\n",
       {.separator = Semicolon,
        .decimalMark = DecimalMark::Comma,
        .separatorEndsLines = true,
        .dataLines = 2}},
      {"thousands", "1,000.5\n2,500.25\n", {.dataLines = 2}},
      {"a comma before four digits",
       "1,0005\n2,5000\n",
       {.decimalMark = DecimalMark::Comma, .dataLines = 2}},
      {"a numbers per line that differs", "0 1\n2\n", {.dataLines = 2, .numbersPerLine = 0}},
      {"a bracketed list",
       "[0.0, 0.1, 0.2]\n",
       {.separator = Comma, .bracketed = true, .dataLines = 1, .numbersPerLine = 3}},
      {"an elided list",
       "[0.0, 0.1, ..., 0.9]\n",
       {.separator = Comma,
        .bracketed = true,
        .elided = true,
        .dataLines = 1,
        .numbersPerLine = 4}},
      {"a second export, its header again",
       "t\n0\n1\nt\n2\n3\n",
       {.headerLines = 1, .dataLines = 2, .secondHeaderLine = 4}},
      {"a second octave export",
       "0\n1\n# Created by Octave\n2\n",
       {.dataLines = 2, .secondHeaderLine = 3}},
      {"a word amid the numbers, no data after it", "0\n1\nkoniec pomiaru\n", {.dataLines = 2}},
      {"CR LF",
       "t\r\n0.1,0.2\r\n0.3,0.4\r\n",
       {.headerLines = 1, .separator = Comma, .dataLines = 2, .numbersPerLine = 2}},
      {"a lone CR",
       "t\r0;1\r2;3\r",
       {.headerLines = 1, .separator = Semicolon, .dataLines = 2, .numbersPerLine = 2}},
      {"dots, and no list", "Pomiar...\n0\n1\n", {.headerLines = 1, .dataLines = 2}},
      {"text only", "abc\ndef\n", {.numbersPerLine = 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectLayout(c.text, c.layout);
  }
}

// Start and end are byte offsets. In "t\r\n\r\n 0 \r\n1\r\n" the header and blank line take 3 + 2
// bytes, so the numbers start at 5 and end at 13, and the first data line is trimmed to "0". In
// "0\n1\n\nkoniec\n" the end, 5, takes in the blank line but not the word.
TEST(FileLayoutTest, TellsWhereTheNumbersStartAndEnd) {
  const struct {
    std::string text;
    std::size_t start;
    std::size_t end;
    std::string_view firstDataLine;
  } cases[] = {
      {"0\n1\n", 0, 4, "0"},
      {"t\n0\n1\n", 2, 6, "0"},
      {"t\r\n\r\n 0 \r\n1\r\n", 5, 13, "0"},
      {"t\r0\r1\r", 2, 6, "0"},
      {"t\n0\n1\nt\n2\n", 2, 6, "0"},
      {"0\n1\n\nkoniec\n", 0, 5, "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const FileLayout layout = ReadFileLayout(c.text);
    EXPECT_EQ(layout.numbersStart, c.start);
    EXPECT_EQ(layout.numbersEnd, c.end);
    EXPECT_EQ(layout.firstDataLine, c.firstDataLine);
    // The standalone start must match the layout's start for every case.
    EXPECT_EQ(NumbersStart(c.text), c.start);
  }
}

TEST(FileLayoutTest, FindsTheFirstNumberGroupedByBlanks) {
  const std::string text = "0\n1 000.5\n2 000.5\n";
  const FileLayout layout = ReadFileLayout(text);
  ASSERT_TRUE(layout.blankGrouped.has_value());
  // Byte 2 is just past the "0\n" line; the number is reported as written, blank included.
  EXPECT_EQ(layout.blankGrouped->start, 2u);
  EXPECT_EQ(layout.blankGrouped->written, "1 000.5");
  // Two single digits with a blank between them are not taken for one grouped number.
  EXPECT_FALSE(ReadFileLayout("0\n1 2\n").blankGrouped.has_value());
}

// A header of the longest length is read as one; a line more, and the file is text without
// numbers near its top.
TEST(FileLayoutTest, AHeaderIsAtMostAThousandLines) {
  const std::string longest = Repeated("Opis\n", 1000) + "0\n1\n";
  const FileLayout layout = ReadFileLayout(longest);
  EXPECT_EQ(layout.headerLines, 1000);
  EXPECT_EQ(layout.dataLines, 2);
  // A thousand five-byte lines put the numbers at byte 5000.
  EXPECT_EQ(NumbersStart(longest), 5000u);

  const std::string tooLong = Repeated("Opis\n", 1001) + "0\n1\n";
  const FileLayout past = ReadFileLayout(tooLong);
  EXPECT_EQ(past.headerLines, 0);
  EXPECT_EQ(past.dataLines, 0);
  // The search stops at byte 5000, the end of the thousandth line, so the numbers after the 1001st
  // line are never reached and nothing is found.
  EXPECT_EQ(past.numbersEnd, 5000u);
  // With no header found, the numbers are taken to start at the top.
  EXPECT_EQ(NumbersStart(tooLong), 0u);
}

// The first 4096 lines of data decide the separator: a comma after a decimal point on line 4096
// makes the commas separators, on line 4097 it is past the vote.
TEST(FileLayoutTest, TheFirst4096DataLinesDecideTheSeparator) {
  const struct {
    int linesBefore;
    FieldSeparator separator;
    DecimalMark decimalMark;
    int numbersPerLine;
  } cases[] = {
      {4095, FieldSeparator::Comma, DecimalMark::Point, 2},
      {4096, FieldSeparator::Blank, DecimalMark::Comma, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.linesBefore);
    const FileLayout layout = ReadFileLayout("t\n" + Repeated("0,5\n", c.linesBefore) +
                                             "0.5,1.5\n" + Repeated("0,5\n", 10));
    EXPECT_EQ(layout.separator, c.separator);
    EXPECT_EQ(layout.decimalMark, c.decimalMark);
    // Every data line is counted, including those past the vote: the lines before, the mixed one,
    // and ten more.
    EXPECT_EQ(layout.dataLines, c.linesBefore + 11);
    EXPECT_EQ(layout.numbersPerLine, c.numbersPerLine);
  }
}

}  // namespace
