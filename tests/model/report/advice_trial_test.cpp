// Edits tried on copies of a record's four files: those that mend a file hold, those that would
// shift a file against the others, keep index numbers as samples or send the times back do not.
#include "model/report/advice_trial.h"

#include <gtest/gtest.h>

#include <string>

namespace {

Edit DeleteLines(int first, int last) {
  Edit edit;
  edit.kind = EditKind::DeleteLines;
  edit.firstLine = first;
  edit.lastLine = last;
  return edit;
}

Edit ReplaceAll(std::vector<std::pair<std::string, std::string>> pairs) {
  Edit edit;
  edit.kind = EditKind::ReplaceAll;
  edit.pairs = std::move(pairs);
  return edit;
}

Edit ReplaceWord(std::size_t position, std::string word, std::string replacement) {
  Edit edit;
  edit.kind = EditKind::ReplaceWord;
  edit.position = position;
  edit.word = std::move(word);
  edit.replacement = std::move(replacement);
  return edit;
}

TEST(AdviceTrial, HoldsOnlyWhereTheFilesStillLineUpAndTheTimesIncrease) {
  const std::string times = "0\n0.5\n1\n1.5\n";
  const std::string values = "0\n1\n1\n1\n";
  const struct {
    const char* what;
    std::string time;
    std::string value;   // the setpoint file
    std::string others;  // the control and output files
    FileEdit edit;
    bool holds;
  } cases[] = {
      {"a header deleted",
       times,
       "w [V]\n0\n1\n1\n1\n",
       values,
       {1, false, {DeleteLines(1, 1)}},
       true},
      {"a first sample deleted as a header",
       times,
       "+nieskończoność\n1\n1\n1\n",
       values,
       {1, false, {DeleteLines(1, 1)}},
       false},
      {"a header of the times deleted, another file keeping its own",
       "t\n" + times,
       "w\n" + values,
       values,
       {0, false, {DeleteLines(1, 1)}},
       true},
      {"the same header in all four deleted in all",
       "t\n" + times,
       "t\n" + values,
       "t\n" + values,
       {0, true, {DeleteLines(1, 1)}},
       true},
      {"a first line deleted in all four, a sample in two of them",
       "t\n" + times,
       "t\n" + values,
       values,
       {0, true, {DeleteLines(1, 1)}},
       false},
      {"commas of a row replaced",
       times,
       "0,1,1,1\n",
       values,
       {1, false, {ReplaceAll({{",", " "}})}},
       true},
      {"commas of a short row replaced",
       times,
       "0,1\n",
       values,
       {1, false, {ReplaceAll({{",", " "}})}},
       true},
      {"an index in brackets left as samples",
       "[1] 0 0.5\n[3] 1 1.5\n",
       values,
       values,
       {0, false, {ReplaceAll({{"[", " "}, {"]", " "}})}},
       false},
      {"decimal commas taken out instead of mended",
       "0\n0,5\n1\n1,5\n",
       values,
       values,
       {0, false, {ReplaceAll({{",", ""}})}},
       false},
      {"decimal commas mended",
       "0\n0,5\n1\n1,5\n",
       values,
       values,
       {0, false, {ReplaceAll({{",", "."}})}},
       true},
      // Two exports joined: the times then go back, but after the word, as the next problem.
      {"glued numbers parted",
       "0\n0.5\n1.000.00\n0.5\n",
       "0\n1\n1\n1\n0\n",
       values,
       {0, false, {ReplaceWord(6, "1.000.00", "1.00 0.00")}},
       true},
      {"a word mended that does not read",
       times,
       "0\n1x\n1\n1\n",
       values,
       {1, false, {ReplaceWord(2, "1x", "1y")}},
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const RecordTexts record = {c.time, c.value, c.others, c.others};
    EXPECT_EQ(EditHolds(record, c.edit), c.holds);
  }
}

// The order of all four files reversed pairs their samples anew: it holds only where the files
// are of one length, since another file's extra numbers at its end would then come first.
TEST(AdviceTrial, ReversedFilesMustBeOfOneLength) {
  Edit reverse;
  reverse.kind = EditKind::ReverseLines;
  const FileEdit reversed{0, true, {reverse}};
  const std::string times = "1.5\n1\n0.5\n0\n";
  EXPECT_TRUE(EditHolds({times, "1\n1\n1\n0\n", "1\n1\n1\n0\n", "1\n1\n1\n0\n"}, reversed));
  EXPECT_FALSE(EditHolds({times, "1\n1\n1\n0\n9\n", "1\n1\n1\n0\n", "1\n1\n1\n0\n"}, reversed));
}

TEST(AdviceTrial, SamplesAreCountedFromTheFirstLineWithANumber) {
  EXPECT_EQ(SampleWords("t [s]\n0\n0.5\n"), 2u);
  EXPECT_EQ(SampleWords("0 0.5\nx\n"), 3u);
  EXPECT_EQ(SampleWords("x y\n"), 0u);
}

}  // namespace
