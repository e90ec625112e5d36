#include "model/load/load_messages.h"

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
    const std::string cut = RecordCutMessage(static_cast<std::uint64_t>(c.count), 5000, 1, 2);
    expect(cut, "po najwyżej " + n + " próbki albo", "po najwyżej " + n + " próbek albo");
    // After "z" the count of all takes the genitive, whatever its number.
    EXPECT_NE(cut.find("pierwsze " + n + " z 5000 próbek,"), std::string::npos) << cut;
    const std::string of = RecordCutMessage(1, static_cast<std::uint64_t>(c.count), 1, 2);
    EXPECT_NE(of.find("pierwszą z " + n + " próbek,"), std::string::npos) << of;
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
    expect(BadWordMessage("w_zad.txt", separated), "są " + n + " liczby rozdzielone przecinkami",
           "jest " + n + " liczb rozdzielonych przecinkami");
    CollapsedTimes repeated;
    repeated.writtenDistinct = c.count;
    expect(RepeatedTimesMessage({2, "1", 2, 1}, {1, "1", 1, 1}, repeated, c.count),
           "są tylko " + n + " różne czasy na " + n + " próbki",
           "jest tylko " + n + " różnych czasów na " + n + " próbek");
  }
}

// How many samples of how many the chart shows, up to which time, and the two ways to a record
// that fits: parts no longer than the part shown, or every k-th sample.
TEST(LoadMessages, ARecordCutSaysWhatItShowsAndHowToMakeItFit) {
  EXPECT_EQ(RecordCutMessage(12996815, 21000000, 1299681.4f, 2),
            "Zapis jest zbyt duży dla pamięci programu: wykres obejmuje tylko pierwsze 12996815 z "
            "21000000 próbek, do czasu 1299681.4. Podziel zapis we wszystkich czterech plikach "
            "na części po najwyżej 12996815 próbek albo zostaw w nich tylko co 2. próbkę.");
  EXPECT_EQ(RecordCutMessage(1, 3, 0.5f, 3),
            "Zapis jest zbyt duży dla pamięci programu: wykres obejmuje tylko pierwszą z 3 próbek, "
            "do czasu 0.5. Podziel zapis we wszystkich czterech plikach na części po jednej "
            "próbce albo zostaw w nich tylko co 3. próbkę.");
  // No record of every k-th sample fits: only the parts are advised.
  EXPECT_EQ(RecordCutMessage(2, 7, -1.5f, 0),
            "Zapis jest zbyt duży dla pamięci programu: wykres obejmuje tylko pierwsze 2 z 7 "
            "próbek, do czasu -1.5. Podziel zapis we wszystkich czterech plikach na części po "
            "najwyżej 2 próbki.");
  // Not one sample fits.
  EXPECT_EQ(RecordCutMessage(0, 60000000, 0, 5),
            "Zapis jest zbyt duży: w pamięci programu nie mieści się żadna z jego 60000000 "
            "próbek. Zostaw we wszystkich czterech plikach tylko co 5. próbkę.");
  EXPECT_EQ(RecordCutMessage(0, 60000000, 0, 0),
            "Zapis jest zbyt duży: w pamięci programu nie mieści się żadna z jego 60000000 "
            "próbek.");
}

}  // namespace
