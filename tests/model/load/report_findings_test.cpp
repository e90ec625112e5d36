// Each check of a record's files through the findings it gives, as data: a record written to a
// temporary folder and loaded, its findings compared field by field.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "model/load/load_chart_data.h"
#include "record_files.h"

namespace {

// The fields of a finding that tell where and what it is.
struct Seen {
  FindingKind kind = FindingKind::NotANumber;
  int file = 0;
  int line = 0;
  std::int64_t count = 0;
  std::int64_t total = 0;
  int sample = 0;
  AdviceTrial trial = AdviceTrial::NotAnEdit;

  bool operator==(const Seen&) const = default;
};

void PrintTo(const Seen& s, std::ostream* out) {
  *out << "{kind " << static_cast<int>(s.kind) << ", file " << s.file << ", line " << s.line
       << ", count " << s.count << ", total " << s.total << ", sample " << s.sample << ", trial "
       << static_cast<int>(s.trial) << "}";
}

const char* const kNames[] = {"czas.txt", "w_zad.txt", "sterow.txt", "wyj_obj.txt"};

// A file of `count` lines, line i (from 0) holding `line(i)`.
template <typename Line>
std::string Column(int count, Line line) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    text += line(i) + "\n";
  }
  return text;
}

std::string Counting(int count) {
  return Column(count, [](int i) { return std::to_string(i); });
}

class ReportFindingsTest : public RecordFilesTest {
 protected:
  // Loads a record of `samples` lines in each file, with `texts` in place of some of them (by
  // index of the file): times counting from 0, values that go up and down.
  Findings Check(const std::map<int, std::string>& texts, int samples = 6) {
    for (int file = 0; file < 4; ++file) {
      const auto own = texts.find(file);
      WriteFile(kNames[file],
                own != texts.end() ? own->second
                : file == 0        ? Counting(samples)
                            : Column(samples, [](int i) { return std::to_string(i * 5 % 7); }));
    }
    ReleaseChartData(chart);
    chart = ChartState{};
    return Load().findings;
  }

  std::vector<Seen> SeenIn(const std::map<int, std::string>& texts, int samples = 6) {
    std::vector<Seen> seen;
    for (const Finding& f : Check(texts, samples)) {
      seen.push_back({f.kind, f.file, f.line, f.count, f.total, f.sample, f.trial});
    }
    return seen;
  }
};

using K = FindingKind;

// The times are compared eight at a time: a time that goes back, or that repeats the one before
// as stored though written apart, is found at every place of a record of 19 samples.
TEST_F(ReportFindingsTest, TimeStopsAreFoundAtEveryPlace) {
  constexpr int kSamples = 19;
  for (int at = 1; at < kSamples; ++at) {
    SCOPED_TRACE(at);
    const std::string back =
        Column(kSamples, [at](int i) { return std::to_string(i == at ? i - 2 : i); });
    const Findings goesBack = Check({{0, back}}, kSamples);
    ASSERT_EQ(goesBack.size(), 1u);
    EXPECT_EQ(goesBack[0].kind, K::TimeGoesBack);
    EXPECT_EQ(goesBack[0].file, 0);
    EXPECT_EQ(goesBack[0].line, at + 1);
    EXPECT_EQ(goesBack[0].before.line, at);
    EXPECT_EQ(goesBack[0].time.sample, at + 1);

    // Times from 1, one written a hundred-millionth past the time before: the same single. At the
    // second sample, the times counted from the first keep it apart.
    const std::string repeated = Column(kSamples, [at](int i) {
      return i == at ? std::to_string(i) + ".00000001" : std::to_string(i + 1);
    });
    const Findings collapsed = Check({{0, repeated}}, kSamples);
    ASSERT_EQ(collapsed.size(), 1u);
    EXPECT_EQ(collapsed[0].kind, at == 1 ? K::CollapsedTimesFromStart : K::CollapsedTimes);
    EXPECT_EQ(collapsed[0].line, at + 1);
    EXPECT_EQ(collapsed[0].before.line, at);
    EXPECT_EQ(collapsed[0].count, kSamples - 1);
    EXPECT_EQ(collapsed[0].total, kSamples);
  }
}

// A staircase writes each time twice and is drawn as it is; three samples or more a time on
// average are too few digits written.
TEST_F(ReportFindingsTest, RepeatedTimesFromThreeSamplesATime) {
  const struct {
    std::string times;
    std::vector<Seen> seen;
  } cases[] = {
      {"0\n0\n1\n1\n2\n2\n3\n3\n4\n4\n5\n5\n", {}},
      // 2.5 samples a time on average: no more than a staircase.
      {"0\n0\n0\n1\n1\n2\n2\n2\n3\n3\n", {}},
      {"0\n0\n0\n1\n1\n1\n2\n2\n2\n3\n3\n3\n", {{K::RepeatedTimes, 0, 2, 4, 12}}},
      {"0\n0\n0\n0\n1\n1\n1\n1\n2\n2\n2\n2\n", {{K::RepeatedTimes, 0, 2, 3, 12}}},
      // Times below the normal range, written apart, each stored as 0: four times written,
      // three stored.
      {"0\n0\n0\n1e-50\n1e-50\n1e-50\n1\n1\n1\n2\n2\n2\n", {{K::RepeatedTimes, 0, 2, 4, 12}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.times);
    const int samples = static_cast<int>(std::count(c.times.begin(), c.times.end(), '\n'));
    EXPECT_EQ(SeenIn({{0, c.times}}, samples), c.seen);
  }
}

TEST_F(ReportFindingsTest, TimesThatSinglePrecisionCannotHold) {
  const struct {
    const char* name;
    std::string times;
    std::vector<Seen> seen;
    int samples;
  } cases[] = {
      // Unix seconds: ten times on one single, kept apart from the first.
      {"unix seconds",
       Column(10, [](int i) { return std::to_string(1700000000 + i); }),
       {{K::CollapsedTimesFromStart, 0, 2, 1, 10}},
       10},
      // Below the normal range: zero as the syntax means them.
      {"underflow", "0\n1e-50\n2e-50\n1\n2\n3\n", {}, 6},
      // Two times on the least normal single, one of them written below it: not only underflow.
      {"at the bottom of the normal range",
       "1.17549434e-38\n1.17549436e-38\n1\n2\n3\n4\n",
       {{K::CollapsedTimes, 0, 2, 5, 6}},
       6},
      {"all equal", "5\n5\n5\n5\n5\n5\n", {{K::TimesEqual, 0, 6}}, 6},
      {"equal, written apart",
       "1e-50\n2e-50\n3e-50\n4e-50\n5e-50\n6e-50\n",
       {{K::TimesEqualWrittenApart, 0, 6}},
       6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SeenIn({{0, c.times}}, c.samples), c.seen);
  }
}

// Markers of instruments, values past the axis and the error between two files that stay on it.
TEST_F(ReportFindingsTest, ValuesBeyondTheChart) {
  const struct {
    const char* name;
    std::map<int, std::string> texts;
    std::vector<K> kinds;
    std::vector<int> files;
    std::vector<int> lines;
    std::vector<int> samples;
    std::vector<int> further;
  } cases[] = {
      {"a marker",
       {{1, "0\n1\n9.9E37\n3\n4\n5\n"}},
       {K::MarkerBeyondChart, K::ErrorBeyondChart},
       {1, kNoFile},
       {3, 0},
       {3, 3},
       {0, 0}},
      {"the largest single",
       {{3, "0\n-3.4028235e38\n2\n3\n4\n5\n"}},
       {K::MarkerBeyondChart, K::ErrorBeyondChart},
       {3, kNoFile},
       {2, 0},
       {2, 2},
       {0, 0}},
      {"large values, two of them",
       {{2, "0\n1\n2\n2e37\n4\n-5e37\n"}},
       {K::ValueBeyondChart},
       {2},
       {4},
       {4},
       {1}},
      {"on the axis", {{1, "0\n1\n1e37\n3\n4\n5\n"}}, {}, {}, {}, {}, {}},
      {"the error only",
       {{1, "0\n8e36\n2\n3\n4\n5\n"}, {3, "0\n-8e36\n2\n3\n4\n5\n"}},
       {K::ErrorBeyondChart},
       {kNoFile},
       {0},
       {2},
       {0}},
      {"the error past single precision",
       {{1, "0\n3e38\n2\n3\n4\n5\n"}, {3, "0\n-3e38\n2\n3\n4\n5\n"}},
       {K::ValueBeyondChart, K::ValueBeyondChart, K::ErrorInfinite},
       {1, 3, kNoFile},
       {2, 2, 0},
       {2, 2, 2},
       {0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Findings findings = Check(c.texts);
    ASSERT_EQ(findings.size(), c.kinds.size());
    for (std::size_t i = 0; i < findings.size(); ++i) {
      EXPECT_EQ(findings[i].kind, c.kinds[i]);
      EXPECT_EQ(findings[i].file, c.files[i]);
      EXPECT_EQ(findings[i].line, c.lines[i]);
      EXPECT_EQ(findings[i].time.sample, c.samples[i]);
      EXPECT_EQ(findings[i].further, c.further[i]);
    }
  }
}

// A file whose lines stand shifted against the others': named at its line, with the sample from
// which it is shifted and the edit tried.
TEST_F(ReportFindingsTest, ShiftedLines) {
  const struct {
    const char* name;
    std::map<int, std::string> texts;
    std::vector<Seen> seen;
  } cases[] = {
      {"an empty cell",
       {{2, "0\n1\n\n3\n4\n5\n"}},
       {{K::EmptyCell, 2, 3, 0, 0, 3, AdviceTrial::EveryFile}}},
      {"empty cells",
       {{3, "0\n\n2\n\n4\n5\n"}},
       {{K::EmptyCells, 3, 2, 2, 0, 2, AdviceTrial::EveryFile}}},
      {"a repeated line",
       {{1, "0\n1\n2\n2\n3\n4\n5\n"}},
       {{K::RepeatedLine, 1, 4, 0, 0, 4, AdviceTrial::OneFile}}},
      // Somewhere before a blank line that all files share: not to be placed.
      {"a missing line",
       {{0, "0\n1\n2\n\n3\n"}, {1, "5\n7\n\n8\n"}, {2, "1\n2\n3\n\n5\n"}, {3, "9\n8\n7\n\n6\n"}},
       {{K::FewerNumbers, 1, 0, 3, 4}}},
      // Placed where the count of numbers a line changes.
      {"a missing first line",
       {{0, "0 1\n2\n3\n"}, {1, "6\n7\n"}, {2, "1 2\n3\n4\n"}, {3, "9 8\n7\n6\n"}},
       {{K::MissingLine, 1, 1, 0, 0, 1}}},
      // Extra numbers at the end of a value file: a well-formed record.
      {"extra numbers at the end", {{1, "0\n1\n2\n3\n4\n5\n6\n7\n"}}, {}},
      {"extra numbers at the end of all three",
       {{1, Column(9, [](int i) { return std::to_string(i % 4); })},
        {2, Column(7, [](int i) { return std::to_string(i % 3); })},
        {3, Column(12, [](int i) { return std::to_string(i % 5); })}},
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SeenIn(c.texts), c.seen);
  }
}

// The first word of a value file that is not a number, on its third line: what it is, and the
// advice tried: an edit of the file that holds, one that is no edit, or only the safe one.
TEST_F(ReportFindingsTest, BadWords) {
  const struct {
    const char* word;
    K kind;
    AdviceTrial trial;
  } cases[] = {
      {"1,5", K::DecimalComma, AdviceTrial::OneFile},
      {"NaN", K::NaN, AdviceTrial::SafeOnly},
      {"inf", K::Infinity, AdviceTrial::SafeOnly},
      {"#N/A", K::FormulaError, AdviceTrial::SafeOnly},
      {"12:00", K::ClockTime, AdviceTrial::NotAnEdit},
      {"2.5V", K::Unit, AdviceTrial::OneFile},
      {"1.5D3", K::FortranExponent, AdviceTrial::OneFile},
      {"2e", K::CutExponent, AdviceTrial::SafeOnly},
      {"50%", K::Percent, AdviceTrial::OneFile},
      {"\"2.5\"", K::Quoted, AdviceTrial::OneFile},
      {"x", K::CauseUnknown, AdviceTrial::SafeOnly},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    const std::string text = std::string("0\n1\n") + c.word + "\n3\n4\n5\n";
    // The safe advice names the sample the word stands for.
    const int sample = c.trial == AdviceTrial::SafeOnly ? 3 : 0;
    EXPECT_EQ(SeenIn({{2, text}}), (std::vector<Seen>{{c.kind, 2, 3, 0, 0, sample, c.trial}}));
  }
}

// A file of more or fewer numbers than the time file: the reason, where one is found.
TEST_F(ReportFindingsTest, SampleCounts) {
  const struct {
    const char* name;
    std::map<int, std::string> texts;
    std::vector<Seen> seen;
  } cases[] = {
      {"fewer numbers", {{3, "0\n1\n"}}, {{K::FewerNumbers, 3, 0, 2, 6}}},
      {"fewer numbers in two files",
       {{1, "0\n1\n2\n"}, {2, "0\n"}},
       {{K::FewerNumbers, 1, 0, 3, 6}, {K::FewerNumbers, 2, 0, 1, 6}}},
      {"the times, then the values",
       {{1, "0\n1\n2\n3\n4\n5\n9\n8\n7\n6\n5\n4\n"}},
       {{K::TimesFirst, 1, 0, 6}}},
      {"columns beside the times",
       {{2, "0 0\n1 5\n2 3\n3 1\n4 6\n5 4\n"}},
       {{K::ColumnsBesideTimes, 2, 1, 2}}},
      {"a blank between thousands", {{1, "0\n1 000.5\n2\n3\n4\n5\n"}}, {{K::BlankGrouped, 1, 2}}},
      {"columns of the times beside one number a line",
       {{0, "0 10\n1 11\n2 12\n3 13\n4 14\n5 15\n"}},
       {{K::ColumnsBesideOneNumber, 0, 1, 2}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SeenIn(c.texts), c.seen);
  }
}

// The edit that an advice asks for is tried on copies of the files before it is given.
TEST_F(ReportFindingsTest, TrialsOfTheAdvice) {
  const struct {
    const char* name;
    std::map<int, std::string> texts;
    int samples;
    std::vector<Seen> seen;
  } cases[] = {
      // Deleted from its file, the header leaves it as many samples as the others.
      {"a header in one file",
       {{1, "Wartosc zadana\n0\n1\n2\n3\n4\n5\n"}},
       6,
       {{K::HeaderWord, 1, 1, 1, 0, 0, AdviceTrial::OneFile}}},
      // Its first line holds a sample where the others hold a number on line 1.
      {"a sample taken for a header",
       {{0, "t0\n1\n2\n3\n4\n5\n"}},
       6,
       {{K::HeaderHoldingASample, 0, 1, 1, 0, 1, AdviceTrial::SafeOnly}}},
      // Written newest first: the order of all four files reversed.
      {"times newest first",
       {{0, "9\n8\n7\n6\n5\n4\n3\n2\n1\n0\n"}},
       10,
       {{K::TimesNewestFirst, 0, 10, 0, 0, 0, AdviceTrial::EveryFile}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SeenIn(c.texts, c.samples), c.seen);
  }
}

}  // namespace
