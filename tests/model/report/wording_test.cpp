#include "model/report/wording.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

Finding Of(FindingKind kind, std::int64_t count = 0, std::int64_t total = 0) {
  Finding finding;
  finding.kind = kind;
  finding.file = 1;
  finding.line = 3;
  finding.written.push_back('x');  // GCC 12 warns wrongly (-Wrestrict) of a one-letter literal
  finding.count = count;
  finding.total = total;
  return finding;
}

std::size_t Characters(const std::string& utf8) {
  return static_cast<std::size_t>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Every kind of finding has its sentence, with every part of it filled in.
TEST(Wording, EveryKindHasAWholeSentence) {
  for (int k = 0; k <= static_cast<int>(FindingKind::TimeSpanTooShort); ++k) {
    SCOPED_TRACE(k);
    Finding finding = Of(static_cast<FindingKind>(k), 2, 4);
    finding.files = {1, 2};
    const std::string text = FindingText(finding);
    EXPECT_GT(text.size(), 20u) << text;
    EXPECT_EQ(text.find_first_of("{}"), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with(".") || text.ends_with(").")) << text;
  }
}

// Every text that counts takes the Polish plural its count asks for: the nominative after 2-4,
// 22-24, 102-104, and the genitive after 5-21 (12-14 among them), 25 and 112.
TEST(Wording, CountsTakeTheirPolishPluralForms) {
  const struct {
    int count;
    bool nominative;
  } counts[] = {{2, true},   {3, true},   {4, true},   {5, false},  {11, false},
                {12, false}, {13, false}, {14, false}, {21, false}, {22, true},
                {23, true},  {24, true},  {25, false}, {104, true}, {112, false}};
  for (const auto& c : counts) {
    const std::string n = std::to_string(c.count);
    SCOPED_TRACE(n);
    const auto expect = [&](FindingKind kind, std::int64_t total, const std::string& nominative,
                            const std::string& genitive) {
      const std::string text = FindingText(Of(kind, c.count, total));
      EXPECT_NE(text.find(c.nominative ? nominative : genitive), std::string::npos) << text;
    };
    Finding cut = Of(FindingKind::RecordCut, c.count, 5000);
    cut.step = 2;
    const std::string cutText = FindingText(cut);
    EXPECT_NE(cutText.find(c.nominative ? "po najwyżej " + n + " próbki albo"
                                        : "po najwyżej " + n + " próbek albo"),
              std::string::npos)
        << cutText;
    // After "z" the count of all takes the genitive, whatever its number.
    EXPECT_NE(FindingText(cut).find("pierwsze " + n + " z 5000 próbek,"), std::string::npos);
    const std::string of = FindingText(Of(FindingKind::RecordCutOne, 1, c.count));
    EXPECT_NE(of.find("pierwszą z " + n + " próbek,"), std::string::npos) << of;
    expect(FindingKind::ColumnsBesideTimes, 0, "są " + n + " liczby,", "jest " + n + " liczb,");
    expect(FindingKind::TimesFirst, 0, "(" + n + " liczby)", "(" + n + " liczb)");
    expect(FindingKind::SeparatedColumns, 0, "są " + n + " liczby rozdzielone przecinkami",
           "jest " + n + " liczb rozdzielonych przecinkami");
    expect(FindingKind::RepeatedTimes, c.count,
           "są tylko " + n + " różne czasy na " + n + " próbki",
           "jest tylko " + n + " różnych czasów na " + n + " próbek");
  }
}

// How many samples of how many the chart shows, up to which time, and the two ways to a record
// that fits: parts no longer than the part shown, or every k-th sample.
TEST(Wording, ARecordCutSaysWhatItShowsAndHowToMakeItFit) {
  const auto cut = [](FindingKind kind, std::int64_t read, std::int64_t samples, float last,
                      std::int64_t step) {
    Finding finding = Of(kind, read, samples);
    finding.value = last;
    finding.step = step;
    return FindingText(finding);
  };
  EXPECT_EQ(cut(FindingKind::RecordCut, 12996815, 21000000, 1299681.4f, 2),
            "Zapis jest zbyt duży dla pamięci programu: wykres obejmuje tylko pierwsze 12996815 z "
            "21000000 próbek, do czasu 1299681.4. Podziel zapis we wszystkich czterech plikach "
            "na części po najwyżej 12996815 próbek albo zostaw w nich tylko co 2. próbkę.");
  EXPECT_EQ(cut(FindingKind::RecordCutOne, 1, 3, 0.5f, 3),
            "Zapis jest zbyt duży dla pamięci programu: wykres obejmuje tylko pierwszą z 3 próbek, "
            "do czasu 0.5. Podziel zapis we wszystkich czterech plikach na części po jednej "
            "próbce albo zostaw w nich tylko co 3. próbkę.");
  // No record of every k-th sample fits: only the parts are advised.
  EXPECT_EQ(cut(FindingKind::RecordCut, 2, 7, -1.5f, 0),
            "Zapis jest zbyt duży dla pamięci programu: wykres obejmuje tylko pierwsze 2 z 7 "
            "próbek, do czasu -1.5. Podziel zapis we wszystkich czterech plikach na części po "
            "najwyżej 2 próbki.");
  // Not one sample fits.
  EXPECT_EQ(cut(FindingKind::RecordNoSampleFits, 0, 60000000, 0, 5),
            "Zapis jest zbyt duży: w pamięci programu nie mieści się żadna z jego 60000000 "
            "próbek. Zostaw we wszystkich czterech plikach tylko co 5. próbkę.");
  EXPECT_EQ(cut(FindingKind::RecordNoSampleFits, 0, 60000000, 0, 0),
            "Zapis jest zbyt duży: w pamięci programu nie mieści się żadna z jego 60000000 "
            "próbek.");
}

// Times that single precision cannot keep apart, counted from their start already: no unit of
// time helps, fewer samples do.
TEST(Wording, CollapsedTimesFromTheStartAreToBeSplitOrThinned) {
  Finding collapsed = Of(FindingKind::CollapsedTimes, 4194304, 13000000);
  collapsed.file = 0;
  collapsed.time = {9, "838860.9", 9, 838860.875f};
  collapsed.before = {8, "838860.8", 8, 838860.875f};
  const std::string text = FindingText(collapsed);
  EXPECT_NE(text.find("Podziel zapis na części albo zostaw w każdym z czterech plików co 4. "
                      "próbkę."),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("jednostce"), std::string::npos) << text;
}

// A line of the box stays short: what only adds to it goes where the rest is long.
TEST(Wording, ALongLineLeavesOutWhatOnlyAddsToIt) {
  Finding header = Of(FindingKind::HeaderOverColumns, 1234567);
  header.line = 1234567;
  header.lastLine = 1234567;
  header.secondExportLine = 1234567;
  header.decimalComma = true;
  header.wordTail = true;
  header.further = 1234567;
  header.nextLine = 1234567;
  const std::string text = FindingText(header);
  EXPECT_LE(Characters(text), 400u) << text;
  EXPECT_NE(text.find("to nagłówek kolumn"), std::string::npos) << text;
  EXPECT_NE(text.find("Wykres obejmuje tylko liczby sprzed tego miejsca."), std::string::npos);
}

}  // namespace
