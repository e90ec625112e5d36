#include "model/report/wording.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every text that counts takes the Polish plural its count asks for: the nominative after 2-4,
// 22-24, 102-104, and the genitive after 5-21 (12-14 among them), 25 and 112.
TEST(LoadMessages, CountsTakeTheirPolishPluralForms) {
  const struct {
    int count;
    bool nominative;
  } counts[] = {{2, true},   {3, true},   {4, true},   {5, false},  {11, false},
                {12, false}, {13, false}, {14, false}, {21, false}, {22, true},
                {23, true},  {24, true},  {25, false}, {104, true}, {112, false}};
  for (const auto& c : counts) {
    const std::string n = std::to_string(c.count);
    SCOPED_TRACE(n);
    const auto expect = [&](const std::string& text, const std::string& nominative,
                            const std::string& genitive) {
      EXPECT_NE(text.find(c.nominative ? nominative : genitive), std::string::npos) << text;
    };
    expect(RecordTooLargeMessage(static_cast<std::uint64_t>(c.count), 1000),
           n + " próbki nie mieszczą się", n + " próbek nie mieści się");
    // After "do" the count that fits takes the genitive, whatever its number.
    const std::string fitting = RecordTooLargeMessage(5000, static_cast<std::uint64_t>(c.count));
    EXPECT_NE(fitting.find("do " + n + " próbek."), std::string::npos) << fitting;
    expect(ColumnsMessage("w_zad.txt", 1, "0 1", c.count, BesideColumns::OneNumberALine),
           "są " + n + " liczby,", "jest " + n + " liczb,");
    expect(TimesFirstMessage("w_zad.txt", c.count, c.count), "(" + n + " liczby)",
           "(" + n + " liczb)");
    BadWord separated;
    separated.kind = BadWordKind::Separated;
    separated.written = "0,1";
    separated.layout.separator = FieldSeparator::Comma;
    separated.layout.dataLines = 5;
    separated.layout.numbersPerLine = c.count;
    expect(BadWordMessage("w_zad.txt", separated, BadWordAdvice{}),
           "są " + n + " liczby rozdzielone przecinkami",
           "jest " + n + " liczb rozdzielonych przecinkami");
    CollapsedTimes repeated;
    repeated.writtenDistinct = c.count;
    expect(RepeatedTimesMessage({2, "1", 2, 1}, {1, "1", 1, 1}, repeated, c.count),
           "są tylko " + n + " różne czasy na " + n + " próbki",
           "jest tylko " + n + " różnych czasów na " + n + " próbek");
  }
}

TEST(LoadMessages, RecordTooLargeSaysHowManySamplesFit) {
  EXPECT_EQ(RecordTooLargeMessage(5752189, 5752188),
            "Zapis jest zbyt duży: 5752189 próbek nie mieści się w pamięci programu, która na tym "
            "systemie pomieści do 5752188 próbek.");
  EXPECT_EQ(RecordTooLargeMessage(2, 1),
            "Zapis jest zbyt duży: 2 próbki nie mieszczą się w pamięci programu, która na tym "
            "systemie pomieści do 1 próbki.");
}

// Times that single precision cannot keep apart, counted from their start already: no unit of
// time helps, fewer samples do.
TEST(LoadMessages, CollapsedTimesFromTheStartAreToBeSplitOrThinned) {
  CollapsedTimes collapsed;
  collapsed.writtenDistinct = 13000000;
  collapsed.storedDistinct = 4194304;
  const std::string text = CollapsedTimesMessage(
      {9, "838860.9", 9, 838860.875f}, {8, "838860.8", 8, 838860.875f}, collapsed, {1, "0", 1, 0});
  EXPECT_NE(text.find("Podziel zapis na części albo zostaw w każdym z czterech plików co 4. "
                      "próbkę."),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("jednostce"), std::string::npos) << text;
}

}  // namespace
