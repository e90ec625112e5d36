#include "model/load/load_chart_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "record_files.h"

namespace {

class LoadChartDataTest : public RecordFilesTest {
 protected:
  // The same text in all four files.
  void WriteAll(const std::string& text) {
    for (const char* name : {"czas.txt", "w_zad.txt", "sterow.txt", "wyj_obj.txt"}) {
      WriteFile(name, text);
    }
  }

  // Loads the files as they are now into a fresh state, the record before released.
  LoadReport Reload() {
    ReleaseChartData(chart);
    chart = ChartState{};
    return Load();
  }

  // The problems, then the two closing lines when there are any.
  std::vector<std::string> ReportLines() { return LoadReportLines(Reload()); }

  std::vector<float> Times() const {
    return std::vector<float>(chart.timeValues, chart.timeValues + chart.sampleCount);
  }
};

TEST_F(LoadChartDataTest, CountsTheNumbersOfTheTimeFile) {
  const struct {
    const char* text;
    std::vector<float> times;
  } cases[] = {
      {"0\n0.1\n0.2\n", {0, 0.1f, 0.2f}},
      {"0\n0.1\n0.2", {0, 0.1f, 0.2f}},
      {"0\n0.1\n0.2\n\n\n", {0, 0.1f, 0.2f}},
      {"0 0.1\t0.2", {0, 0.1f, 0.2f}},
      {"0\r\n0.1\r\n0.2\r\n", {0, 0.1f, 0.2f}},
      {"\xEF\xBB\xBF"
       "0\n0.1\n0.2\n",
       {0, 0.1f, 0.2f}},
      // A Ctrl-Z with nothing but blanks and Ctrl-Z after it: the old end-of-file mark.
      {"0\n0.1\n0.2\n\x1A\r\n\x1A", {0, 0.1f, 0.2f}},
      // A lone CR ends a line as well.
      {"0\r0.1\r0.2\r", {0, 0.1f, 0.2f}},
      // Times may stay equal from one sample to the next.
      {"0\n0\n0.1\n0.1\n", {0, 0, 0.1f, 0.1f}},
      {"-3. .5 +1.5e2 2E+4", {-3, 0.5f, 150, 20000}},
      {"1e-50 -1e-50 1e-45 1", {0, -0.0f, 1e-45f, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    WriteAll(c.text);
    EXPECT_TRUE(Reload().findings.empty());
    EXPECT_EQ(Times(), c.times);
    EXPECT_EQ(std::signbit(chart.timeValues[1]), std::signbit(c.times[1]));
  }
}

TEST_F(LoadChartDataTest, SetsUpTheFirstView) {
  WriteRecord({0.5f, 1, 1.5f, 2, 2.5f, 3}, {0, 1, 1, 1, 0.5f, 0}, {-50, 80, 0, 0, 0, 0},
              {-0.2f, 0.4f, 1.3f, 1, 0.5f, 0});
  ASSERT_TRUE(Load().findings.empty());
  EXPECT_EQ(chart.sampleCount, 6);
  EXPECT_EQ(chart.firstIndex, 0);
  EXPECT_EQ(chart.lastIndex, 5);
  EXPECT_EQ(chart.timeOrigin, 0.5f);
  EXPECT_EQ(chart.timeSpan, 2.5f);
  EXPECT_EQ(chart.labelIndexStep, 1);
  EXPECT_EQ(chart.showSetpoint, 1);
  EXPECT_EQ(chart.showOutput, 1);
  EXPECT_EQ(chart.showError, 0);
  EXPECT_EQ(chart.showControl, 0);
  // The control signal does not widen the first window.
  EXPECT_EQ(chart.rawTop, 1.3f);
  EXPECT_EQ(chart.rawBottom, -0.2f);
  EXPECT_EQ(chart.controlMin, -50.0f);
  EXPECT_EQ(chart.controlMax, 80.0f);
  EXPECT_EQ(chart.fullTop, chart.valueTop);
  EXPECT_EQ(chart.fullBottom, chart.valueBottom);
  EXPECT_EQ(chart.fullGridStep, chart.gridStep);
  EXPECT_EQ(chart.fullGridIntervals, chart.gridIntervals);
}

TEST_F(LoadChartDataTest, ErrorExtremesAreThoseOfThePerSampleDifferences) {
  WriteRecord({0, 1}, {1, 2}, {0, 0}, {1, 2});
  ASSERT_TRUE(Load().findings.empty());
  EXPECT_EQ(chart.errorValues[0], 0.0f);
  EXPECT_EQ(chart.errorValues[1], 0.0f);
  EXPECT_EQ(chart.errorMin, 0.0f);
  EXPECT_EQ(chart.errorMax, 0.0f);
}

TEST_F(LoadChartDataTest, LabelStepIsAFifthOfTheSampleIntervals) {
  for (const auto& [samples, step] : {std::pair{11, 2}, {6, 1}, {5, 0}, {1, 0}}) {
    std::string text;
    for (int i = 0; i < samples; ++i) {
      text += std::to_string(i) + "\n";
    }
    WriteAll(text);
    ASSERT_TRUE(Reload().findings.empty());
    EXPECT_EQ(chart.labelIndexStep, step) << samples;
  }
}

TEST_F(LoadChartDataTest, NumbersBeyondTheTimeFileAreIgnored) {
  WriteAll("0\n1\n");
  WriteFile("w_zad.txt", "3\n4\n5\n6\nnot read\n");
  ASSERT_TRUE(Load().findings.empty());
  EXPECT_EQ(chart.sampleCount, 2);
  EXPECT_EQ(chart.setpointMax, 4.0f);
}

// Extra numbers in another mix of lines than the time file's are no columns, and a group after a
// blank without a leading zero no thousands: a well-formed record gets no report.
TEST_F(LoadChartDataTest, ExtraNumbersInAnyMixAreNoProblem) {
  WriteAll("0\n1\n2\n3\n");
  WriteFile("w_zad.txt", "9 1\n2 3\n4\n5 6 7\n");
  WriteFile("sterow.txt", "0 1\n2 3\n");
  WriteFile("wyj_obj.txt", "1 250.5\n2 500\n3\n4\n5\n");
  EXPECT_TRUE(Load().findings.empty());
  EXPECT_EQ(chart.sampleCount, 4);
  EXPECT_EQ(chart.outputMax, 500.0f);
}

// A file of the record that replaces the good one: its text, or no file, or a folder of that name.
struct BrokenFile {
  enum Kind { Text, Missing, Folder };
  const char* name;
  std::string text;
  Kind kind = Text;
};

// Each problem is told in words, and the chart shows the samples that all four files gave.
TEST_F(LoadChartDataTest, ReportsBrokenRecordsExactly) {
  using namespace std::string_literals;
  const std::string kNone = "Nie odczytano żadnej próbki: wykres jest pusty.";
  const std::string kToDo = "Popraw pliki danych i uruchom program ponownie.";
  const struct {
    std::vector<BrokenFile> files;  // in place of those of the good record
    std::vector<float> times;
    std::vector<std::string> report;
  } cases[] = {
      {{{"w_zad.txt", "", BrokenFile::Missing}},
       {0},
       {"Brak pliku \"w_zad.txt\" w bieżącym folderze.", kNone, kToDo}},
      {{{"czas.txt", "", BrokenFile::Folder}, {"sterow.txt", "", BrokenFile::Missing}},
       {0},
       {"W bieżącym folderze \"czas.txt\" jest folderem, a nie plikiem.",
        "Brak pliku \"sterow.txt\" w bieżącym folderze.", kNone, kToDo}},
      {{{"czas.txt", "0\n0.5\n1,5\n2\n"}},
       {0, 0.5f},
       {"Plik \"czas.txt\", wiersz 3: \"1,5\" nie jest liczbą: separatorem dziesiętnym jest "
        "kropka (1.5). Wykres obejmuje tylko liczby sprzed tego miejsca.",
        "Liczba próbek na wykresie: 2.", kToDo}},
      // Bad words on lines 5, 7 and 9: the first, and how many more.
      {{{"czas.txt", "0\n0.5\n1\n1.5\nx\n2\ny\n3\nz\n"}},
       {0, 0.5f, 1, 1.5f},
       {"Plik \"czas.txt\", wiersz 5: \"x\" nie jest liczbą. Przyczyny nie da się ustalić. Wpisz "
        "tu liczbę albo usuń tę próbkę ze wszystkich czterech plików. Wiersze próbki 5: czas.txt "
        "5. Wykres obejmuje tylko liczby sprzed tego miejsca. Dalszych słów, których nie można "
        "odczytać jako liczby: 2, pierwsze z nich w wierszu 7.",
        "Liczba próbek na wykresie: 4.", kToDo}},
      {{{"wyj_obj.txt", "0\n1\n"}},
       {0, 0.5f},
       {"Plik \"wyj_obj.txt\" zawiera mniej liczb (2) niż plik \"czas.txt\" (4).",
        "Liczba próbek na wykresie: 2.", kToDo}},
      {{{"sterow.txt", "1\r\n\r\n1e39\r\n0\r\n"}},
       {0},
       {"Plik \"sterow.txt\", wiersz 3: liczba \"1e39\" wykracza poza zakres liczb programu (około "
        "3.4e38). Wpisz tu liczbę albo usuń tę próbkę ze wszystkich czterech plików. Wiersze "
        "próbki 2: czas.txt 2, w_zad.txt 2, sterow.txt 3, wyj_obj.txt 2. Wykres obejmuje tylko "
        "liczby sprzed tego miejsca.",
        "Liczba próbek na wykresie: 1.", kToDo}},
      // Lone CR line ends count as well.
      {{{"czas.txt", "0\r0.5\r1\rend\r"}},
       {0, 0.5f, 1},
       {"Plik \"czas.txt\", wiersz 4: \"end\" nie jest liczbą. Przyczyny nie da się ustalić. Wpisz "
        "tu liczbę albo usuń tę próbkę ze wszystkich czterech plików. To wiersz 4 w każdym z "
        "plików. Wykres obejmuje tylko liczby sprzed tego miejsca.",
        "Liczba próbek na wykresie: 3.", kToDo}},
      // The user's own text as written, in UTF-8 or in Windows-1250; a long word shortened.
      {{{"w_zad.txt", "0 1 zażółć\n"}},
       {0, 0.5f},
       {"Plik \"w_zad.txt\", wiersz 1: \"zażółć\" nie jest liczbą. Przyczyny nie da się ustalić. "
        "Wpisz tu liczbę albo usuń tę próbkę ze wszystkich czterech plików. Wiersze próbki 3: "
        "czas.txt 3, w_zad.txt 1, sterow.txt 3, wyj_obj.txt 3. Wykres obejmuje tylko liczby sprzed "
        "tego miejsca.",
        "Liczba próbek na wykresie: 2.", kToDo}},
      {{{"w_zad.txt", "0 1 za\xBF\xF3\xB3\xE6\n"}},
       {0, 0.5f},
       {"Plik \"w_zad.txt\", wiersz 1: \"zażółć\" nie jest liczbą. Przyczyny nie da się ustalić. "
        "Wpisz tu liczbę albo usuń tę próbkę ze wszystkich czterech plików. Wiersze próbki 3: "
        "czas.txt 3, w_zad.txt 1, sterow.txt 3, wyj_obj.txt 3. Wykres obejmuje tylko liczby sprzed "
        "tego miejsca.",
        "Liczba próbek na wykresie: 2.", kToDo}},
      {{{"w_zad.txt", "1 2 3 4ą日56789012345678901234567890\n"}},
       {0, 0.5f, 1},
       {"Plik \"w_zad.txt\", wiersz 1: \"4ą日567890123456789012345...\" nie jest liczbą. Przyczyny "
        "nie da się ustalić. Wpisz tu liczbę albo usuń tę próbkę ze wszystkich czterech plików. "
        "Wiersze próbki 4: czas.txt 4, w_zad.txt 1, sterow.txt 4, wyj_obj.txt 4. Wykres obejmuje "
        "tylko liczby sprzed tego miejsca.",
        "Liczba próbek na wykresie: 3.", kToDo}},
      // A byte that is no character of text is described, not shown.
      {{{"w_zad.txt", "1 2 3 4ą\x01x\n"}},
       {0, 0.5f, 1},
       {"Plik \"w_zad.txt\", wiersz 1: po \"4ą\" stoi bajt 0x01, który nie jest znakiem tekstu: "
        "plik jest uszkodzony albo nie jest plikiem tekstowym. Wykres obejmuje tylko liczby sprzed "
        "tego miejsca.",
        "Liczba próbek na wykresie: 3.", kToDo}},
      // What C runtimes write for infinity and not-a-number, named so; the sample is not to be
      // deleted from one file alone.
      {{{"wyj_obj.txt", "0\ninf\n"}},
       {0},
       {"Plik \"wyj_obj.txt\", wiersz 2: \"inf\" to nieskończoność: tak program, który zapisał "
        "plik, zapisuje wynik przepełnienia w obliczeniach. Wpisz tu liczbę albo usuń tę próbkę ze "
        "wszystkich czterech plików. To wiersz 2 w każdym z plików. Wykres obejmuje tylko liczby "
        "sprzed tego miejsca.",
        "Liczba próbek na wykresie: 1.", kToDo}},
      {{{"w_zad.txt", "0\n0.5\n-1.#IND\n1.5\n"}, {"sterow.txt", "0\n0.5\n1\n-nan(ind)\n"}},
       {0, 0.5f},
       {"Plik \"w_zad.txt\", wiersz 3: \"-1.#IND\" to wartość nieokreślona (NaN): tak program, "
        "który zapisał plik, zapisuje wynik nieudanego obliczenia albo brak odczytu. Wpisz tu "
        "liczbę albo usuń tę próbkę ze wszystkich czterech plików. To wiersz 3 w każdym z plików. "
        "Wykres obejmuje tylko liczby sprzed tego miejsca.",
        "Plik \"sterow.txt\", wiersz 4: \"-nan(ind)\" to wartość nieokreślona (NaN): tak program, "
        "który zapisał plik, zapisuje wynik nieudanego obliczenia albo brak odczytu. Wpisz tu "
        "liczbę albo usuń tę próbkę ze wszystkich czterech plików. To wiersz 4 w każdym z plików. "
        "Wykres obejmuje tylko liczby sprzed tego miejsca.",
        "Liczba próbek na wykresie: 2.", kToDo}},
      // A spreadsheet's formula that failed, in Polish Excel.
      {{{"sterow.txt", "0\n0.5\n#DZIEL/0!\n1.5\n"}},
       {0, 0.5f},
       {"Plik \"sterow.txt\", wiersz 3: \"#DZIEL/0!\" to błąd formuły arkusza kalkulacyjnego. "
        "Wpisz tu liczbę albo usuń tę próbkę ze wszystkich czterech plików. To wiersz 3 w każdym z "
        "plików. Wykres obejmuje tylko liczby sprzed tego miejsca.",
        "Liczba próbek na wykresie: 2.", kToDo}},
      // On the first line, before numbers: a sample, not a header.
      {{{"w_zad.txt", "NaN\n0.5\n1\n1.5\n"}},
       {0},
       {"Plik \"w_zad.txt\", wiersz 1: \"NaN\" to wartość nieokreślona (NaN): tak program, który "
        "zapisał plik, zapisuje wynik nieudanego obliczenia albo brak odczytu. Wpisz tu liczbę "
        "albo usuń tę próbkę ze wszystkich czterech plików. To wiersz 1 w każdym z plików. Wykres "
        "obejmuje tylko liczby sprzed tego miejsca.",
        kNone, kToDo}},
      // Numbers with something after them, named so, also on the first line.
      {{{"w_zad.txt", "2.0V\n1.0V\n1.0V\n1.0V\n"}, {"sterow.txt", "0\n40%\n"}},
       {0},
       {"Plik \"w_zad.txt\", wiersz 1: po każdej liczbie pliku stoi jednostka \"V\": usuń ją ze "
        "wszystkich wierszy, zostaw same liczby. Wykres obejmuje tylko liczby sprzed tego miejsca.",
        "Plik \"sterow.txt\", wiersz 2: \"40%\" to liczba ze znakiem procentu: zapisz samą liczbę "
        "(40). Wykres obejmuje tylko liczby sprzed tego miejsca.",
        kNone, kToDo}},
      // A dash from an editor for the minus: the minus sign in UTF-8, an en dash of Windows-1250.
      {{{"sterow.txt", "0\n\u22120.5\n1\n1.5\n"},
        {"wyj_obj.txt",
         "0\n0.5\n\x96"
         "1\n1.5\n"}},
       {0},
       {"Plik \"sterow.txt\", wiersz 2: \"−0.5\" to liczba ze znakiem podobnym do minusa (z "
        "edytora tekstu), którego program nie czyta: wpisz zwykły minus (-0.5). Wykres obejmuje "
        "tylko liczby sprzed tego miejsca.",
        "Plik \"wyj_obj.txt\", wiersz 3: \"–1\" to liczba ze znakiem podobnym do minusa (z "
        "edytora tekstu), którego program nie czyta: wpisz zwykły minus (-1). Wykres obejmuje "
        "tylko liczby sprzed tego miejsca.",
        "Liczba próbek na wykresie: 1.", kToDo}},
      // A unit apart from its number: the number before it is a sample.
      {{{"w_zad.txt", "0 V\n0.5 V\n1 V\n1.5 V\n"}},
       {0},
       {"Plik \"w_zad.txt\", wiersz 1: po każdej liczbie pliku stoi jednostka \"V\": usuń ją ze "
        "wszystkich wierszy, zostaw same liczby. Wykres obejmuje tylko liczby sprzed tego miejsca.",
        "Liczba próbek na wykresie: 1.", kToDo}},
      {{{"czas.txt", "12:00:00.000\n12:00:00.500\n12:00:01.000\n12:00:01.500\n"}},
       {0},
       {"Plik \"czas.txt\", wiersz 1: \"12:00:00.000\" to godzina, a nie liczba: zapisz czas jako "
        "liczbę sekund. Wykres obejmuje tylko liczby sprzed tego miejsca. Dalszych słów, których "
        "nie można odczytać jako liczby: 3, pierwsze z nich w wierszu 2.",
        kNone, kToDo}},
      {{{"wyj_obj.txt", "0.000000D+00\n5.000000D-01\n"}},
       {0},
       {"Plik \"wyj_obj.txt\", wiersz 1: \"0.000000D+00\" to liczba z wykładnikiem po literze D "
        "(zapis Fortranu): zapisz go po literze E (0.000000E+00). Wykres obejmuje tylko liczby "
        "sprzed tego miejsca. Jeszcze jedno słowo, którego nie można odczytać jako liczby, stoi "
        "w wierszu 2.",
        kNone, kToDo}},
      // Thousands separated by a comma, by a no-break space, by a blank before a decimal comma.
      {{{"w_zad.txt", "0\n1,000.5\n"},
        {"sterow.txt", "0\n1\u00A0000,5\n"},
        {"wyj_obj.txt", "0\n-2\u202F500\n"}},
       {0},
       {"Plik \"w_zad.txt\", wiersz 2: \"1,000.5\" to liczba z separatorem tysięcy: zapisz ją bez "
        "niego, z kropką dziesiętną (1000.5). Wykres obejmuje tylko liczby sprzed tego miejsca.",
        "Plik \"sterow.txt\", wiersz 2: \"1\u00A0000,5\" to liczba z separatorem tysięcy: zapisz "
        "ją bez niego, z kropką dziesiętną (1000.5). Wykres obejmuje tylko liczby sprzed tego "
        "miejsca.",
        "Plik \"wyj_obj.txt\", wiersz 2: \"-2\u202F500\" to liczba z separatorem tysięcy: zapisz "
        "ją bez niego, z kropką dziesiętną (-2500). Wykres obejmuje tylko liczby sprzed tego "
        "miejsca.",
        "Liczba próbek na wykresie: 1.", kToDo}},
      {{{"wyj_obj.txt", "0\n1 000,5\n"}},
       {0, 0.5f},
       {"Plik \"wyj_obj.txt\", wiersz 2: \"1 000,5\" to liczba z separatorem tysięcy: zapisz ją "
        "bez niego, z kropką dziesiętną (1000.5). Wykres obejmuje tylko liczby sprzed tego "
        "miejsca, a część przed odstępem odczytano jako osobną liczbę.",
        "Liczba próbek na wykresie: 2.", kToDo}},
      // A blank between thousands before a decimal point gives two numbers and no bad word.
      {{{"w_zad.txt", "0\n1 000.5\n1\n1.5\n"}},
       {0, 0.5f, 1, 1.5f},
       {"Plik \"w_zad.txt\", wiersz 2: \"1 000.5\" to chyba jedna liczba z odstępem między "
        "tysiącami, a program czyta ją jako kilka liczb: zapisz ją bez odstępu (1000.5). Od tego "
        "miejsca próbki tego pliku są przesunięte.",
        "Liczba próbek na wykresie: 4.", kToDo}},
      // In the time file: the times it goes back to are not told apart.
      {{{"czas.txt", "0\n0.5\n1 000.5\n1001\n"}},
       {0, 0.5f, 1, 0.5f},
       {"Plik \"czas.txt\", wiersz 3: \"1 000.5\" to chyba jedna liczba z odstępem między "
        "tysiącami, a program czyta ją jako kilka liczb: zapisz ją bez odstępu (1000.5). Od tego "
        "miejsca próbki tego pliku są przesunięte.",
        "Liczba próbek na wykresie: 4.", kToDo}},
      // Columns of a spreadsheet in one file: that file is named, not the others.
      {{{"w_zad.txt", "0\t1\n0.5\t1\n1\t1\n1.5\t1\n"}},
       {0, 0.5f, 1, 1.5f},
       {"Plik \"w_zad.txt\", wiersz 1: \"0 1\" - w każdym wierszu tego pliku są 2 liczby, a w "
        "pliku \"czas.txt\" jedna: to kolumny arkusza. Zapisz w tym pliku tylko kolumnę tego "
        "przebiegu. Wykres bierze te liczby po kolei jako kolejne próbki.",
        "Liczba próbek na wykresie: 4.", kToDo}},
      {{{"czas.txt", "0;1\n0.5;1\n1;1\n1.5;1\n"}},
       {0},
       {"Plik \"czas.txt\", wiersz 1: w każdym wierszu pliku są 2 liczby, czyli kolumny: zostaw w "
        "nim tylko kolumnę czasu (kolumna 1), po jednej liczbie w wierszu. Wykres obejmuje tylko "
        "liczby sprzed tego miejsca. Dalszych słów, których nie można odczytać jako liczby: 3, "
        "pierwsze z nich w wierszu 2.",
        kNone, kToDo}},
      // The same with lone CR line ends.
      {{{"czas.txt", "0 5\r0.5 5\r1 5\r1.5 5\r2 5\r"},
        {"w_zad.txt", "0\n1\n1\n1\n1\n"},
        {"sterow.txt", "0\n0\n0\n0\n0\n"},
        {"wyj_obj.txt", "0\n0\n0\n0\n0\n"}},
       {0, 5, 0.5f, 5, 1},
       {"Plik \"czas.txt\", wiersz 1: \"0 5\" - w każdym wierszu tego pliku są 2 liczby, a w "
        "pozostałych plikach jedna: to kolumny arkusza. Zapisz w tym pliku tylko kolumnę czasu. "
        "Wykres bierze te liczby po kolei jako kolejne próbki.",
        "Liczba próbek na wykresie: 5.", kToDo}},
      {{{"czas.txt", "0 5\n0.5 5\n1 5\n1.5 5\n2 5\n"},
        {"w_zad.txt", "0\n1\n1\n1\n1\n"},
        {"sterow.txt", "0\n0\n0\n0\n0\n"},
        {"wyj_obj.txt", "0\n0\n0\n0\n0\n"}},
       {0, 5, 0.5f, 5, 1},
       {"Plik \"czas.txt\", wiersz 1: \"0 5\" - w każdym wierszu tego pliku są 2 liczby, a w "
        "pozostałych plikach jedna: to kolumny arkusza. Zapisz w tym pliku tylko kolumnę czasu. "
        "Wykres bierze te liczby po kolei jako kolejne próbki.",
        "Liczba próbek na wykresie: 5.", kToDo}},
      // Columns in the time file and others, the same count in all: the time column rises, the
      // times as read go back; each file that holds columns is named, a line of numbers is not.
      {{{"czas.txt", "1\t0\n2\t0.5\n3\t1\n4\t1.5\n"},
        {"w_zad.txt", "0\t0\n0.5\t1\n1\t1\n1.5\t1\n"},
        {"sterow.txt", "0\t0\n0.5\t2\n1\t2\n1.5\t2\n"},
        {"wyj_obj.txt", "0 0.5 1 1.5 2 2.5 3 3.5\n"}},
       {1, 0, 2, 0.5f, 3, 1, 4, 1.5f},
       {"Plik \"czas.txt\", wiersz 1: \"1 0\" - w każdym wierszu tego pliku są 2 liczby: to "
        "kolumny arkusza. Zapisz w tym pliku tylko kolumnę czasu. Wykres bierze te liczby po kolei "
        "jako kolejne próbki.",
        "Pliki \"w_zad.txt\" i \"sterow.txt\" także mają w każdym wierszu kilka liczb: zapisz w "
        "każdym z nich tylko kolumnę jego przebiegu.",
        "Liczba próbek na wykresie: 8.", kToDo}},
      // Two times a line that start again from 0: a restart, not columns.
      {{{"czas.txt", "0 0.5\n1 1.5\n0 0.5\n1 1.5\n"},
        {"w_zad.txt", "0 1 1 1 1 1 1 1\n"},
        {"sterow.txt", "0 1 1 1 1 1 1 1\n"},
        {"wyj_obj.txt", "0 1 1 1 1 1 1 1\n"}},
       {0, 0.5f, 1, 1.5f, 0, 0.5f, 1, 1.5f},
       {"Plik \"czas.txt\", wiersz 3: czas \"0\" jest mniejszy niż poprzedni, \"1.5\" (wiersz "
        "2), a powinien rosnąć: krzywe wracają tu w lewo, a powiększanie fragmentu "
        "działa błędnie. Jeśli rejestrator uruchomiono ponownie, podziel zapis w tym miejscu na "
        "dwa, we wszystkich czterech plikach.",
        "Liczba próbek na wykresie: 8.", kToDo}},
      // The time base: times that go back, all equal, a span beyond the axis.
      {{{"czas.txt", "0\n0.5\n0.1\n1.5\n"}},
       {0, 0.5f, 0.1f, 1.5f},
       {"Plik \"czas.txt\", wiersz 3: czas \"0.1\" jest mniejszy niż poprzedni, \"0.5\" (wiersz "
        "2), a powinien rosnąć: krzywe wracają tu w lewo, a powiększanie fragmentu "
        "działa błędnie. Jeśli rejestrator uruchomiono ponownie, podziel zapis w tym miejscu na "
        "dwa, we wszystkich czterech plikach.",
        "Liczba próbek na wykresie: 4.", kToDo}},
      {{{"czas.txt", "0\n1e-46\n2e-46\n3e-46\n"}},
       {0, 0, 0, 0},
       {"Plik \"czas.txt\": wszystkie czasy, od \"0\" (wiersz 1) do \"3e-46\" (wiersz 4), mają w "
        "programie tę samą wartość 0, więc oś czasu ma zerową długość. Zapisz czas w jednostce, w "
        "której kolejne próbki się różnią (np. w mikrosekundach).",
        "Liczba próbek na wykresie: 4.", kToDo}},
      {{{"czas.txt", "0\n1e-40\n2e-40\n3e-40\n"}},
       {0, 1e-40f, 2e-40f, 3e-40f},
       {"Plik \"czas.txt\": czasy od \"0\" (wiersz 1) do \"3e-40\" (wiersz 4) obejmują przedział "
        "krótszy, niż oś czasu może pokazać: zapisz czas w innej jednostce.",
        "Liczba próbek na wykresie: 4.", kToDo}},
      {{{"czas.txt", "-3e38\n0\n1\n3e38\n"}},
       {-3e38f, 0, 1, 3e38f},
       {"Plik \"czas.txt\": czasy od \"-3e38\" (wiersz 1) do \"3e38\" (wiersz 4) obejmują "
        "przedział dłuższy niż zakres liczb programu (około 3.4e38): zapisz czas w innej "
        "jednostce.",
        "Liczba próbek na wykresie: 4.", kToDo}},
      // Bytes that cannot be shown, described.
      {{{"w_zad.txt", "0\n0.5\n"s + std::string(100, '\0')},
        {"sterow.txt", "0\n0.5\n\0\0\0\n1.5\n"s}},
       {0, 0.5f},
       {"Plik \"w_zad.txt\", wiersz 3: \"????????????????????????...\" nie jest liczbą, a program "
        "nie rozpoznaje, jak zapisano liczby w tym pliku. Przyczyny nie da się ustalić, a usuwanie "
        "kolejnych próbek zniszczyłoby dane. Wykres obejmuje tylko liczby sprzed tego miejsca.",
        "Plik \"sterow.txt\", wiersz 3: stoją tu bajty zerowe (NUL, 3 B), które nie są tekstem: "
        "plik jest uszkodzony, usuń je. Wykres obejmuje tylko liczby sprzed tego miejsca.",
        "Liczba próbek na wykresie: 2.", kToDo}},
      {{{"sterow.txt", "0\n\u200B0.5\n1\n1.5\n"}},
       {0},
       {"Plik \"sterow.txt\", wiersz 2: przed liczbą 0.5 stoi niewidoczny znak (U+200B), którego "
        "program nie czyta: usuń go. Wykres obejmuje tylko liczby sprzed tego miejsca.",
        "Liczba próbek na wykresie: 1.", kToDo}},
      // After a number or inside it, and a no-break space of Windows-1250: not taken for a unit.
      {{{"sterow.txt", "0\n0.5\u200B\n1\n1.5\n"},
        {"wyj_obj.txt",
         "0\n1.\xA0"
         "5\n"}},
       {0},
       {"Plik \"sterow.txt\", wiersz 2: po liczbie 0.5 stoi niewidoczny znak (U+200B), którego "
        "program nie czyta: usuń go. Wykres obejmuje tylko liczby sprzed tego miejsca.",
        "Plik \"wyj_obj.txt\", wiersz 2: w liczbie 1.5 stoi niewidoczny znak (U+00A0), którego "
        "program nie czyta: usuń go. Wykres obejmuje tylko liczby sprzed tego miejsca.",
        "Liczba próbek na wykresie: 1.", kToDo}},
      {{{"w_zad.txt", "0\n0.5\xA0\n1\n1.5\n"}},
       {0},
       {"Plik \"w_zad.txt\", wiersz 2: po liczbie 0.5 stoi niewidoczny znak (U+00A0), którego "
        "program nie czyta: usuń go. Wykres obejmuje tylko liczby sprzed tego miejsca.",
        "Liczba próbek na wykresie: 1.", kToDo}},
      {{{"czas.txt", "PK\x03\x04\x14\0\x06\0"s}},
       {0},
       {"Plik \"czas.txt\" jest skoroszytem arkusza kalkulacyjnego (XLSX lub ODS), a nie tekstem: "
        "zapisz kolumnę czasu jako tekst w pliku o tej nazwie.",
        kNone, kToDo}},
      {{{"sterow.txt", "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\0\0"s}},
       {0},
       {"Plik \"sterow.txt\" jest skoroszytem arkusza kalkulacyjnego (XLS), a nie tekstem: zapisz "
        "kolumnę tego przebiegu jako tekst w pliku o tej nazwie.",
        kNone, kToDo}},
      // UTF-32, little-endian with a byte-order mark and big-endian without.
      {{{"w_zad.txt",
         "\0\0\0"
         "0\0\0\0\n\0\0\0"
         "1\0\0\0\n"s}},
       {0},
       {"Plik \"w_zad.txt\" jest zapisany w kodowaniu UTF-32, którego program nie czyta: zapisz "
        "go jako tekst ANSI lub UTF-8.",
        kNone, kToDo}},
      {{{"wyj_obj.txt",
         "\xFF\xFE\0\0"
         "0\0\0\0\n\0\0\0"s}},
       {0},
       {"Plik \"wyj_obj.txt\" jest zapisany w kodowaniu UTF-32, którego program nie czyta: zapisz "
        "go jako tekst ANSI lub UTF-8.",
        kNone, kToDo}},
      // Every empty file is named; a name with a hidden ".txt" is pointed out.
      {{{"czas.txt", ""}, {"w_zad.txt", "\n"}, {"sterow.txt", ""}, {"wyj_obj.txt", " "}},
       {0},
       {"Plik \"czas.txt\" nie zawiera żadnej liczby.",
        "Plik \"w_zad.txt\" nie zawiera żadnej liczby.",
        "Plik \"sterow.txt\" nie zawiera żadnej liczby.",
        "Plik \"wyj_obj.txt\" nie zawiera żadnej liczby.", kNone, kToDo}},
      {{{"czas.txt", "", BrokenFile::Missing}, {"czas.txt.txt", "0\n"}},
       {0},
       {"Brak pliku \"czas.txt\" w bieżącym folderze, jest za to \"czas.txt.txt\": Eksplorator "
        "Windows ukrywa rozszerzenia, zmień nazwę tego pliku na \"czas.txt\".",
        kNone, kToDo}},
      {{{"czas.txt", "czas [s]\n0\n0.5\n1\n1.5\n"}},
       {0},
       {"Plik \"czas.txt\", wiersz 1: \"czas\" nie jest liczbą: to chyba nagłówek, usuń go. Wykres "
        "obejmuje tylko liczby sprzed tego miejsca.",
        kNone, kToDo}},
      // Where the time file stops early, the other files are still looked at as far as it has
      // words.
      {{{"czas.txt", "t\n0\n0.5\n1\n"}, {"w_zad.txt", "0\n0,5\n"}},
       {0},
       {"Plik \"czas.txt\", wiersz 1: \"t\" nie jest liczbą, a pozostałe pliki mają tu liczby: to "
        "nie nagłówek. Przyczyny nie da się ustalić. Wpisz tu liczbę albo usuń tę próbkę ze "
        "wszystkich czterech plików. To wiersz 1 w każdym z plików. Wykres obejmuje tylko liczby "
        "sprzed tego miejsca.",
        "Plik \"w_zad.txt\", wiersz 2: \"0,5\" nie jest liczbą: separatorem dziesiętnym jest "
        "kropka (0.5). Wykres obejmuje tylko liczby sprzed tego miejsca.",
        kNone, kToDo}},
      {{{"w_zad.txt", "0;1,5\n1;1,5\n2;1,5\n3;1,5\n"}},
       {0},
       {"Plik \"w_zad.txt\", wiersz 1: w każdym wierszu pliku są 2 liczby, czyli kolumny: zostaw w "
        "nim tylko kolumnę tego przebiegu (kolumna 2), po jednej liczbie w wierszu, z kropką "
        "dziesiętną. Wykres obejmuje tylko liczby sprzed tego miejsca. Dalszych słów, których nie "
        "można odczytać jako liczby: 3, pierwsze z nich w wierszu 2.",
        kNone, kToDo}},
      {{{"sterow.txt", "0.5,1.5\n"}},
       {0},
       {"Plik \"sterow.txt\", wiersz 1: \"0.5,1.5\" - plik zawiera liczby rozdzielone przecinkami: "
        "zamień przecinki na odstępy. Wykres obejmuje tylko liczby sprzed tego miejsca.",
        kNone, kToDo}},
      // UTF-16, little-endian with a byte-order mark and big-endian without.
      {{{"czas.txt",
         "\xFF\xFE"
         "0\0\n\0"
         "1\0\n\0"s}},
       {0},
       {"Plik \"czas.txt\" jest zapisany w kodowaniu UTF-16 (Unicode), którego program nie "
        "czyta: zapisz go jako tekst ANSI lub UTF-8.",
        kNone, kToDo}},
      {{{"sterow.txt",
         "\0"
         "0\0\n\0"
         "1\0\n"s}},
       {0},
       {"Plik \"sterow.txt\" jest zapisany w kodowaniu UTF-16 (Unicode), którego program nie "
        "czyta: zapisz go jako tekst ANSI lub UTF-8.",
        kNone, kToDo}},
      // A Ctrl-Z ends the text, as in a Windows text-mode read, and what follows is reported.
      {{{"czas.txt",
         "0\n0.5\n\x1A"
         "1\n1.5\n"}},
       {0, 0.5f},
       {"Plik \"czas.txt\", wiersz 3: znak Ctrl-Z (dawny znak końca pliku) kończy odczyt, dalsza "
        "część pliku jest pomijana.",
        "Liczba próbek na wykresie: 2.", kToDo}},
      {{{"wyj_obj.txt",
         "0\n0.5\n\x1A"
         "1\n1.5\n"}},
       {0, 0.5f},
       {"Plik \"wyj_obj.txt\", wiersz 3: znak Ctrl-Z (dawny znak końca pliku) kończy odczyt, "
        "dalsza część pliku jest pomijana.",
        "Plik \"wyj_obj.txt\" zawiera mniej liczb (2) niż plik \"czas.txt\" (4).",
        "Liczba próbek na wykresie: 2.", kToDo}},
      {{{"czas.txt", ""}}, {0}, {"Plik \"czas.txt\" nie zawiera żadnej liczby.", kNone, kToDo}},
      {{{"czas.txt", "\xEF\xBB\xBF \n"}},
       {0},
       {"Plik \"czas.txt\" nie zawiera żadnej liczby.", kNone, kToDo}},
      // Values the chart cannot place, as written; the largest single is what some instruments
      // write for no value. The error of sample 2 is 3.4e38 - 0.5.
      {{{"w_zad.txt", "0\n3.4028235e38\n1\n-1E38\n"}},
       {0, 0.5f, 1, 1.5f},
       {"Plik \"w_zad.txt\", wiersz 2: wartość 3.4028235e38 to chyba znacznik przeciążenia lub "
        "braku odczytu przyrządu, nie pomiar; leży poza zakresem wykresu (±1e37), w tym miejscu "
        "krzywa biegnie po krawędzi ramki. Wpisz tu liczbę albo usuń tę próbkę ze wszystkich "
        "czterech plików. Dalszych takich wartości: 1.",
        "Próbka 2 (czas 0.5): uchyb (wartość zadana - odpowiedź) wynosi 3.4028235e+38 i leży "
        "poza zakresem wykresu (±1e37), w tym miejscu krzywa uchybu biegnie po krawędzi ramki. "
        "Dalszych takich próbek: 1.",
        "Liczba próbek na wykresie: 4.", kToDo}},
      // An error that overflows single precision; 1e37 itself lies on the axis.
      {{{"w_zad.txt", "0\n3e38\n1e37\n1.5\n"}, {"wyj_obj.txt", "0\n-3e38\n0\n1.5\n"}},
       {0, 0.5f, 1, 1.5f},
       {"Plik \"w_zad.txt\", wiersz 2: wartość 3e38 leży poza zakresem wykresu (±1e37), w tym "
        "miejscu krzywa biegnie po krawędzi ramki.",
        "Plik \"wyj_obj.txt\", wiersz 2: wartość -3e38 leży poza zakresem wykresu (±1e37), w tym "
        "miejscu krzywa biegnie po krawędzi ramki.",
        "Próbka 2 (czas 0.5): uchyb (wartość zadana - odpowiedź) przekracza zakres liczb "
        "programu, w tym miejscu krzywa uchybu biegnie po krawędzi ramki.",
        "Liczba próbek na wykresie: 4.", kToDo}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.report.front());
    WriteAll("0\n0.5\n1\n1.5\n");
    for (const BrokenFile& file : c.files) {
      std::filesystem::remove(file.name);
      if (file.kind == BrokenFile::Text) {
        WriteFile(file.name, file.text);
      } else if (file.kind == BrokenFile::Folder) {
        std::filesystem::create_directory(file.name);
      }
    }
    EXPECT_EQ(ReportLines(), c.report);
    EXPECT_EQ(Times(), c.times);
    EXPECT_EQ(chart.lastIndex, chart.sampleCount - 1);
    EXPECT_GT(chart.valueRange, 0.0f);
    for (const BrokenFile& file : c.files) {
      std::filesystem::remove(file.name);
    }
  }
}

// The times are compared eight at a time: a step back is found at every place, in the blocks and
// after them, and told with its line.
TEST_F(LoadChartDataTest, FindsAStepBackInTimeAtEveryPlace) {
  constexpr int kSamples = 19;
  std::string ones;
  for (int i = 0; i < kSamples; ++i) {
    ones += "1\n";
  }
  WriteAll(ones);
  for (int back = 1; back < kSamples; ++back) {
    SCOPED_TRACE(back);
    std::string times;
    for (int i = 0; i < kSamples; ++i) {
      times += std::to_string(i == back ? i - 2 : i) + "\n";
    }
    WriteFile("czas.txt", times);
    const std::vector<std::string> report = ReportLines();
    ASSERT_EQ(report.size(), 3u);
    EXPECT_EQ(report[0].substr(0, report[0].find(", a powinien")),
              "Plik \"czas.txt\", wiersz " + std::to_string(back + 1) + ": czas \"" +
                  std::to_string(back - 2) + "\" jest mniejszy niż poprzedni, \"" +
                  std::to_string(back - 1) + "\" (wiersz " + std::to_string(back) + ")");
  }
}

// More words than the program could hold samples, but few numbers: the first word that is not
// one is the fault, not the size.
TEST_F(LoadChartDataTest, JunkAfterTheTimesIsNotCalledTooLarge) {
  std::string junk;
  for (int i = 0; i < 100000; ++i) {
    junk += "x\n";
  }
  WriteAll("0\n0.5\n1\n");
  WriteFile("czas.txt", "0\n0.5\n1\n" + junk);
  addressSpace = AddressSpaceFor(1000, 6 + junk.size());
  EXPECT_EQ(
      ReportLines(),
      (std::vector<std::string>{
          "Plik \"czas.txt\", wiersz 4: \"x\" nie jest liczbą, a program nie rozpoznaje, jak "
          "zapisano liczby w tym pliku. Przyczyny nie da się ustalić, a usuwanie kolejnych "
          "próbek zniszczyłoby dane. Wykres obejmuje tylko liczby sprzed tego miejsca. "
          "Dalszych słów, których nie można odczytać jako liczby: 99999, pierwsze z nich w "
          "wierszu 5.",
          "Liczba próbek na wykresie: 3.", "Popraw pliki danych i uruchom program ponownie."}));
  EXPECT_EQ(Times(), (std::vector<float>{0, 0.5f, 1}));
}

// A record of 30,000 samples, 0.1 s apart, where the address space has room for 12,000: each file
// different, so that no file passes for another.
class RecordPastTheRoomTest : public LoadChartDataTest {
 protected:
  static constexpr int kSamples = 30000;
  static constexpr int kRoom = 12000;

  void SetUp() override {
    LoadChartDataTest::SetUp();
    for (int i = 0; i < kSamples; ++i) {
      times += std::to_string(i / 10) + "." + std::to_string(i % 10) + "\n";
      setpoint += std::to_string(i % 7) + "\n";
      control += std::to_string(i % 11) + ".5\n";
      output += "0." + std::to_string(i % 13) + "\n";
    }
    addressSpace = AddressSpaceFor(kRoom, times.size());
    ASSERT_FALSE(RecordFitsAddressSpace(kRoom + 1, times.size(), addressSpace));
  }

  void WriteFiles() {
    WriteFile("czas.txt", times);
    WriteFile("w_zad.txt", setpoint);
    WriteFile("sterow.txt", control);
    WriteFile("wyj_obj.txt", output);
  }

  // The lines of a text that ends each of them.
  static std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
         start = end + 1) {
      lines.push_back(text.substr(start, end - start));
    }
    return lines;
  }

  std::string times, setpoint, control, output;
};

// Its first samples are read, as many as fit, and drawn: the box says how many of how many, up to
// which time, and how to make the record fit.
TEST_F(RecordPastTheRoomTest, ShowsItsFirstSamplesAndSaysSo) {
  WriteFiles();
  // A record of every third sample fits, of every other one not.
  ASSERT_EQ(SampleStepThatFits(kSamples, times.size(), addressSpace), 3u);
  EXPECT_EQ(
      ReportLines(),
      (std::vector<std::string>{
          "Zapis jest zbyt duży dla pamięci programu: wykres obejmuje tylko pierwsze 12000 z "
          "30000 próbek, do czasu 1199.9. Podziel zapis we wszystkich czterech plikach na "
          "części po najwyżej 12000 próbek albo zostaw w nich tylko co 3. próbkę.",
          "Liczba próbek na wykresie: 12000.", "Popraw pliki danych i uruchom program ponownie."}));
  ASSERT_EQ(chart.sampleCount, kRoom);
  EXPECT_EQ(chart.timeValues[kRoom - 1], 1199.9f);
  EXPECT_EQ(chart.setpointValues[kRoom - 1], static_cast<float>((kRoom - 1) % 7));
  EXPECT_EQ(chart.controlValues[kRoom - 1], 9.5f);  // 11999 = 11 * 1090 + 9
  EXPECT_EQ(chart.outputValues[kRoom - 1], 0.0f);   // 11999 = 13 * 923
  EXPECT_EQ(chart.firstIndex, 0);
  EXPECT_EQ(chart.lastIndex, kRoom - 1);
  // The extremes are those of the part shown.
  EXPECT_EQ(chart.setpointMax, 6.0f);
}

// A sample is drawn only where all four files gave it whole: a value file that ends within the part
// that fits ends the record there, and is told short of the whole time file.
TEST_F(RecordPastTheRoomTest, EndsWhereAValueFileEndsWithinThePart) {
  output.resize(output.find('\n', 5000 * 4) + 1);
  const int outputNumbers = static_cast<int>(std::count(output.begin(), output.end(), '\n'));
  ASSERT_LT(outputNumbers, kRoom);
  WriteFiles();
  const std::vector<std::string> lines = ReportLines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].substr(0, lines[0].find(" próbek,")),
            "Zapis jest zbyt duży dla pamięci programu: wykres obejmuje tylko pierwsze 12000 z "
            "30000");
  EXPECT_EQ(lines[1], "Plik \"wyj_obj.txt\" zawiera mniej liczb (" + std::to_string(outputNumbers) +
                          ") niż plik \"czas.txt\" (30000).");
  EXPECT_EQ(chart.sampleCount, outputNumbers);
}

// What lies beyond the part read is not looked at: a word that is not a number there is no
// problem of the part shown, and the value files' numbers past the part are no surplus.
TEST_F(RecordPastTheRoomTest, LooksAtNothingBeyondThePart) {
  times.replace(times.rfind("2500.0"), 6, "2500,0");
  setpoint += "1 2 3\n";
  WriteFiles();
  const std::vector<std::string> lines = ReportLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].substr(0, lines[0].find(" próbek,")),
            "Zapis jest zbyt duży dla pamięci programu: wykres obejmuje tylko pierwsze 12000 z "
            "25000");
  EXPECT_EQ(chart.sampleCount, kRoom);
}

// A value file's own problem within the part shown is told as ever.
TEST_F(RecordPastTheRoomTest, TellsAValueFilesProblemWithinThePart) {
  control.replace(control.find("\n3.5\n") + 1, 3, "3,5");
  WriteFiles();
  const std::vector<std::string> lines = ReportLines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1].substr(0, lines[1].find(':')), "Plik \"sterow.txt\", wiersz 4");
  EXPECT_EQ(chart.sampleCount, 3);
}

// Where not one sample fits, the record is one sample of zeros, and the box says so.
TEST_F(RecordPastTheRoomTest, WithoutRoomForOneSampleShowsNone) {
  WriteFiles();
  addressSpace = AddressSpaceFor(1, times.size()) - 1;
  const std::vector<std::string> lines = ReportLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].substr(0, lines[0].find(" Zostaw")),
            "Zapis jest zbyt duży: w pamięci programu nie mieści się żadna z jego 30000 próbek.");
  EXPECT_EQ(lines[1], "Nie odczytano żadnej próbki: wykres jest pusty.");
  EXPECT_EQ(chart.sampleCount, 1);
}

// Followed to the letter, each advice of the box leaves records that load whole: the parts of at
// most as many samples as were shown, and every k-th sample of all four files.
TEST_F(RecordPastTheRoomTest, ItsAdviceFollowedGivesRecordsThatFit) {
  const std::vector<std::string> files[] = {Split(times), Split(setpoint), Split(control),
                                            Split(output)};
  const char* const names[] = {"czas.txt", "w_zad.txt", "sterow.txt", "wyj_obj.txt"};
  const auto writeSamples = [&](int first, int end, int step) {
    for (int f = 0; f < 4; ++f) {
      std::string text;
      for (int i = first; i < end; i += step) {
        text += files[f][static_cast<std::size_t>(i)] + "\n";
      }
      WriteFile(names[f], text);
    }
  };
  for (int first = 0; first < kSamples; first += kRoom) {
    SCOPED_TRACE(first);
    writeSamples(first, std::min(first + kRoom, kSamples), 1);
    EXPECT_TRUE(Reload().findings.empty());
  }
  writeSamples(0, kSamples, 3);
  EXPECT_TRUE(Reload().findings.empty());
  EXPECT_EQ(chart.sampleCount, kSamples / 3);
  // Every other sample would not have fitted: 3 is the least step.
  writeSamples(0, kSamples, 2);
  EXPECT_EQ(Reload().findings.size(), 1u);
}

TEST_F(LoadChartDataTest, WithoutAnyFileTheRecordIsOneSampleOfZeros) {
  const std::vector<std::string> expected = {
      "Brak pliku \"czas.txt\" w bieżącym folderze.",
      "Brak pliku \"w_zad.txt\" w bieżącym folderze.",
      "Brak pliku \"sterow.txt\" w bieżącym folderze.",
      "Brak pliku \"wyj_obj.txt\" w bieżącym folderze.",
      "Nie odczytano żadnej próbki: wykres jest pusty.",
      "Popraw pliki danych i uruchom program ponownie.",
  };
  EXPECT_EQ(ReportLines(), expected);
  EXPECT_EQ(chart.sampleCount, 1);
  for (const float* values : {chart.timeValues, chart.setpointValues, chart.controlValues,
                              chart.outputValues, chart.errorValues}) {
    EXPECT_EQ(values[0], 0.0f);
  }
  EXPECT_EQ(chart.timeSpan, 0.0f);
  EXPECT_GT(chart.valueRange, 0.0f);
  EXPECT_GT(chart.gridStep, 0.0f);
}

// An error series that overflows single precision still gets a finite window when shown.
TEST_F(LoadChartDataTest, OverflowingErrorSeriesIsStoredAsInfinity) {
  WriteRecord({0, 1}, {3e38f, 0}, {0, 0}, {-3e38f, 0});
  ASSERT_EQ(Load().findings.size(), 3u);  // both values and the error beyond the chart
  EXPECT_EQ(chart.errorMax, std::numeric_limits<float>::infinity());
  EXPECT_TRUE(std::isfinite(chart.valueRange));
}

}  // namespace
