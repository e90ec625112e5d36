// Every advice of the report, followed to the letter: the record as the user leaves it after doing
// what the box said loads with no problem in that file, or with the next true one. An advice that
// damaged a file (a decimal point where a comma separated numbers, a sample deleted from one file
// alone) fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "model/report/wording.h"
#include "record_files.h"

namespace {

using Files = std::vector<std::pair<const char*, std::string>>;

struct Advice {
  Files broken;      // in place of those of the good record
  std::string told;  // a part of the box's text of the first file: the diagnosis, what to do
  Files followed;    // the files as the advice leaves them
  std::string next;  // a part of the box's text afterwards; empty: no problem at all
};

// A record of four samples, every file different, so that no file passes for another: its first
// `samples`, a number a line, without sample `dropped` (from 0), as an advice to keep one record
// or to delete a sample from all four files leaves it.
Files GoodRecord(int samples = 4, int dropped = -1) {
  const struct {
    const char* name;
    const char* samples[4];
  } kFiles[] = {{"czas.txt", {"0", "0.5", "1", "1.5"}},
                {"w_zad.txt", {"0", "1", "1", "1"}},
                {"sterow.txt", {"0", "2", "1.5", "1.2"}},
                {"wyj_obj.txt", {"0", "0.4", "0.8", "0.9"}}};
  Files files;
  for (const auto& file : kFiles) {
    std::string text;
    for (int i = 0; i < samples; ++i) {
      text += i == dropped ? "" : std::string(file.samples[i]) + "\n";
    }
    files.emplace_back(file.name, text);
  }
  return files;
}

class AdviceTest : public RecordFilesTest {
 protected:
  void WriteGoodRecord() { ReportOf(GoodRecord()); }

  // The box's problems, a line each; each of them short enough to read.
  std::string ReportOf(const Files& files) {
    for (const auto& [name, text] : files) {
      WriteFile(name, text);
    }
    ReleaseChartData(chart);
    chart = ChartState{};
    std::string text;
    const LoadReport report = Load();
    for (const Finding& finding : report.findings) {
      const std::string problem = FindingText(finding);
      EXPECT_LE(Characters(problem), kLongestLine) << problem;
      text += problem + "\n";
    }
    return text;
  }

  static constexpr std::size_t kLongestLine = 400;

  static std::size_t Characters(const std::string& utf8) {
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
  }
};

TEST_F(AdviceTest, FollowedToTheLetterLeavesNoProblemOrTheNextTrueOne) {
  const Advice cases[] = {
      // Commas that separate numbers: a row, a comma at every line's end, pairs of columns.
      {{{"w_zad.txt", "0,1,1,1\n"}},
       "\"0,1,1,1\" - plik zawiera liczby rozdzielone przecinkami: zamień przecinki na odstępy.",
       {{"w_zad.txt", "0 1 1 1\n"}},
       ""},
      {{{"sterow.txt", "0,\r\n2,\r\n1.5,\r\n1.2,\r\n"}},
       "każdy wiersz pliku kończy się przecinkiem: usuń je z końców wierszy.",
       {{"sterow.txt", "0\r\n2\r\n1.5\r\n1.2\r\n"}},
       ""},
      {{{"wyj_obj.txt", "0,0\n0.5,0.4\n1,0.8\n1.5,0.9\n"}},
       "w każdym wierszu pliku są 2 liczby, czyli kolumny: zostaw w nim tylko kolumnę tego "
       "przebiegu (kolumna 2), po jednej liczbie w wierszu.",
       {{"wyj_obj.txt", "0\n0.4\n0.8\n0.9\n"}},
       ""},
      {{{"czas.txt", "0.000000e+00,0\n5.000000e-01,1\n1.000000e+00,1\n1.500000e+00,1\n"}},
       "zostaw w nim tylko kolumnę czasu (kolumna 1), po jednej liczbie w wierszu.",
       {{"czas.txt", "0.000000e+00\n5.000000e-01\n1.000000e+00\n1.500000e+00\n"}},
       ""},
      {{{"w_zad.txt", "0;0\n0,5;1\n1;1\n1,5;1\n"}},
       "w każdym wierszu pliku są 2 liczby, czyli kolumny: zostaw w nim tylko kolumnę tego "
       "przebiegu (kolumna 2), po jednej liczbie w wierszu, z kropką dziesiętną.",
       {{"w_zad.txt", "0\n1\n1\n1\n"}},
       ""},
      {{{"czas.txt", "0;0,5;1;1,5\n"}},
       "plik zawiera liczby rozdzielone średnikami: zamień średniki na odstępy, a przecinki "
       "dziesiętne na kropki.",
       {{"czas.txt", "0 0.5 1 1.5\n"}},
       ""},
      {{{"czas.txt", "[0.0, 0.5, 1.0, 1.5]\n"}},
       "to lista liczb w nawiasach, jak wypisuje ją Python lub MATLAB: zapisz tablicę przez "
       "numpy.savetxt lub writematrix albo usuń nawiasy i przecinki, zostaw liczby rozdzielone "
       "odstępami.",
       {{"czas.txt", "0.0 0.5 1.0 1.5\n"}},
       ""},
      {{{"sterow.txt", "[np.float64(0.0), np.float64(2.0), np.float64(1.5), np.float64(1.2)]"}},
       "albo usuń nawiasy, nazwy typów i przecinki, zostaw liczby rozdzielone odstępami.",
       {{"sterow.txt", "0.0 2.0 1.5 1.2"}},
       ""},
      {{{"wyj_obj.txt", "[0.  0.4 ... 0.8 0.9]\n"}},
       "skrócona przez \"...\", jak Python wypisuje długą tablicę: brakuje w niej liczb, zapisz "
       "całą tablicę funkcją numpy.savetxt.",
       {{"wyj_obj.txt",
         "0.000000000000000000e+00\n4.000000000000000222e-01\n"
         "8.000000000000000444e-01\n9.000000000000000222e-01\n"}},
       ""},
      // A decimal comma where no comma separates.
      {{{"sterow.txt", "0\n2\n1,5\n1.2\n"}},
       "\"1,5\" nie jest liczbą: separatorem dziesiętnym jest kropka (1.5).",
       {{"sterow.txt", "0\n2\n1.5\n1.2\n"}},
       ""},
      {{{"sterow.txt", "0\n2\n1,5\n1,2\n"}},
       "\"1,5\" nie jest liczbą: separatorem dziesiętnym jest kropka (1.5). Przecinki dziesiętne "
       "stoją w całym pliku: zamień w nim wszystkie przecinki na kropki.",
       {{"sterow.txt", "0\n2\n1.5\n1.2\n"}},
       ""},
      {{{"czas.txt", "[0;0.5;1;1.5]\n"}},
       "albo usuń nawiasy i średniki, zostaw liczby rozdzielone odstępami.",
       {{"czas.txt", "0 0.5 1 1.5\n"}},
       ""},
      // Headers, and whose they are.
      {{{"czas.txt", "czas [s]\n0\n0.5\n1\n1.5\n"}},
       "\"czas\" nie jest liczbą: to chyba nagłówek, usuń go.",
       {{"czas.txt", "0\n0.5\n1\n1.5\n"}},
       ""},
      // Separators of thousands in the whole file go at once; a minus after the number moves
      // before it.
      {{{"czas.txt", "0\n500\n1'000\n1'500\n"}},
       "\"1'000\" to liczba z separatorem tysięcy, jak dalsze liczby tego pliku: usuń z pliku "
       "wszystkie separatory tysięcy (1000).",
       {{"czas.txt", "0\n500\n1000\n1500\n"}},
       ""},
      {{{"sterow.txt", "0\n2\n1.5-\n1.2\n"}},
       "\"1.5-\" to liczba ze znakiem minus na końcu, jak zapisuje go COBOL i programy księgowe: "
       "wpisz minus przed liczbą (-1.5).",
       {{"sterow.txt", "0\n2\n-1.5\n1.2\n"}},
       ""},
      // A file whose lines stand shifted against the others' from one line on: the place is
      // named, and the edit that lines them up again.
      {{{"w_zad.txt", "0\n1\n\n1\n"}},
       "Plik \"w_zad.txt\", wiersz 3: w tym wierszu nie ma liczby, a pozostałe pliki mają w nim "
       "liczbę: od próbki 3 próbki tego pliku stoją o jedną wcześniej niż w pozostałych. Wpisz tu "
       "liczbę albo usuń ten wiersz ze wszystkich czterech plików.",
       GoodRecord(4, 2),
       ""},
      {{{"wyj_obj.txt", "0\n0.4\n0.4\n0.8\n0.9\n"}},
       "Plik \"wyj_obj.txt\", wiersz 3: ten wiersz powtarza poprzedni, a pozostałe pliki go nie "
       "mają: od próbki 3 próbki tego pliku stoją o jedną później niż w pozostałych. Usuń ten "
       "wiersz.",
       GoodRecord(),
       ""},
      {{{"czas.txt", "0\n0.5\n0.5\n1\n1.5\n"}},
       "Plik \"czas.txt\", wiersz 3: ten wiersz powtarza poprzedni, a pozostałe pliki go nie mają",
       GoodRecord(),
       ""},
      // What stands around the number on every line goes from all lines at once: R's indexes,
      // a serial monitor's time of arrival, a C array's literals, a spreadsheet's quotes.
      {{{"czas.txt", "[1] 0.0 0.5\n[3] 1.0 1.5\n"}},
       "każdy wiersz pliku zaczyna się od numeru w nawiasach kwadratowych (\"[1]\"), jak wypisuje "
       "liczby funkcja print() języka R",
       {{"czas.txt", "0.0 0.5\n1.0 1.5\n"}},
       ""},
      {{{"w_zad.txt",
         "12:00:00.000 -> 0\n12:00:00.500 -> 1\n12:00:01.000 -> 1\n12:00:01.500 -> 1\n"}},
       "każdy wiersz pliku zaczyna się od godziny i strzałki (\"12:00:00.000 ->\"), jak zapisuje "
       "monitor portu szeregowego: usuń je ze wszystkich wierszy, zostaw same liczby.",
       GoodRecord(),
       ""},
      {{{"sterow.txt", "0.0f,\n2.0f,\n1.5f,\n1.2f\n"}},
       "liczby pliku są zapisane jak tablica języka C",
       {{"sterow.txt", "0.0\n2.0\n1.5\n1.2\n"}},
       ""},
      {{{"wyj_obj.txt", "\"0\"\n\"0,4\"\n\"0,8\"\n\"0,9\"\n"}},
       "każda liczba pliku stoi w cudzysłowie, z przecinkiem dziesiętnym: usuń cudzysłowy, a "
       "przecinki dziesiętne zamień na kropki.",
       {{"wyj_obj.txt", "0\n0.4\n0.8\n0.9\n"}},
       ""},
      // A header is a line that holds no sample: the same in all four files, deleted from each.
      {{{"czas.txt", "t\n0\n0.5\n1\n1.5\n"},
        {"w_zad.txt", "t\n0\n1\n1\n1\n"},
        {"sterow.txt", "t\n0\n2\n1.5\n1.2\n"},
        {"wyj_obj.txt", "t\n0\n0.4\n0.8\n0.9\n"}},
       "\"t\" nie jest liczbą: to chyba nagłówek, usuń go.",
       GoodRecord(),
       ""},
      // A word on the first line where the other files hold their first sample is no header:
      // deleting the line would shift the file against them.
      {{{"w_zad.txt", "+nieskończenie\n1\n1\n1\n"}},
       "\"+nieskończenie\" nie jest liczbą, a pozostałe pliki mają tu liczby: to nie nagłówek. "
       "Przyczyny nie da się ustalić. Wpisz tu liczbę albo usuń tę próbkę ze wszystkich czterech "
       "plików. To wiersz 1 w każdym z plików.",
       {{"w_zad.txt", "0\n1\n1\n1\n"}},
       ""},
      {{{"wyj_obj.txt", "Time Output\n(s) (V)\n0 0\n0.5 0.4\n1 0.8\n1.5 0.9\n"}},
       "zostaw w nim tylko kolumnę tego przebiegu (kolumna 2), bez nagłówka, po jednej liczbie w "
       "wierszu.",
       {{"wyj_obj.txt", "0\n0.4\n0.8\n0.9\n"}},
       ""},
      {{{"w_zad.txt", "czas;w_zad\n0;0\n0,5;1\n1;1\n1,5;1\n"}},
       "zostaw w nim tylko kolumnę tego przebiegu (kolumna 2), bez nagłówka, po jednej liczbie w "
       "wierszu, z kropką dziesiętną.",
       {{"w_zad.txt", "0\n1\n1\n1\n"}},
       ""},
      {{{"w_zad.txt",
         "# Created by Octave 8.4.0, Sun Dec 13 09:00:00 2026 CET <lab@pc>\n# name: w\n"
         "# type: matrix\n# rows: 4\n# columns: 1\n 0\n 1\n 1\n 1\n\n\n"}},
       "wiersze 1-5 to nagłówek zapisu Octave: usuń je (albo zapisz dane poleceniem save -ascii).",
       {{"w_zad.txt", " 0\n 1\n 1\n 1\n\n\n"}},
       ""},
      {{{"sterow.txt", "# u [%]\n0\n2\n1.5\n1.2\n"}},
       "wiersz 1: ten wiersz to komentarz: usuń go.",
       {{"sterow.txt", "0\n2\n1.5\n1.2\n"}},
       ""},
      {{{"wyj_obj.txt",
         "LabVIEW Measurement\t\nWriter_Version\t2\nSeparator\tTab\nDecimal_Separator\t.\n"
         "***End_of_Header***\t\n\nChannels\t1\nSamples\t4\nX_Dimension\tTime\nX0\t0\n"
         "Delta_X\t0.5\n***End_of_Header***\t\nX_Value\ty\tComment\n0.000000\t0.000000\n"
         "0.500000\t0.400000\n1.000000\t0.800000\n1.500000\t0.900000\n"}},
       "zostaw w nim tylko kolumnę tego przebiegu (kolumna 2), bez nagłówka, po jednej liczbie w "
       "wierszu.",
       {{"wyj_obj.txt", "0.000000\n0.400000\n0.800000\n0.900000\n"}},
       ""},
      // Two exports joined: one record is kept in all four files.
      {{{"czas.txt", "t\n0\n0.5\nt\n0\n0.5\n"},
        {"w_zad.txt", "w\n0\n1\nw\n0\n1\n"},
        {"sterow.txt", "u\n0\n2\nu\n0\n2\n"},
        {"wyj_obj.txt", "y\n0\n0.4\ny\n0\n0.4\n"}},
       "Od wiersza 4 stoi drugi, doklejony zapis: zostaw jeden, tak samo we wszystkich czterech "
       "plikach.",
       GoodRecord(2),
       ""},
      {{{"czas.txt", "0\n0.5\nczas [s]\n0\n0.5\n"},
        {"w_zad.txt", "0\n1\nw [V]\n0\n1\n"},
        {"sterow.txt", "0\n2\nu [V]\n0\n2\n"},
        {"wyj_obj.txt", "0\n0.4\ny [V]\n0\n0.4\n"}},
       "\"czas\" nie jest liczbą: to nagłówek w środku pliku, od którego zaczyna się drugi zapis "
       "doklejony do pierwszego. Zostaw w pliku jeden zapis, tak samo we wszystkich czterech "
       "plikach.",
       GoodRecord(2),
       ""},
      // Numbers written another way.
      {{{"sterow.txt", "0\n0x2\n1.5\n1.2\n"}},
       "\"0x2\" to liczba szesnastkowa: zapisz ją dziesiętnie (2).",
       {{"sterow.txt", "0\n2\n1.5\n1.2\n"}},
       ""},
      {{{"w_zad.txt", "0\n1\n1\n1.OO\n"}},
       "\"1.OO\" to liczba z literą w miejscu cyfry (O zamiast 0, l lub I zamiast 1): wpisz cyfry "
       "(1.00).",
       {{"w_zad.txt", "0\n1\n1\n1.00\n"}},
       ""},
      {{{"sterow.txt", "0\n2\n1.5\n1.2\u00D710^0\n"}},
       "\"1.2×10^0\" to liczba z potęgą dziesięciu zapisaną jak w edytorze tekstu: zapisz ją z "
       "literą E (1.2e0).",
       {{"sterow.txt", "0\n2\n1.5\n1.2e0\n"}},
       ""},
      {{{"sterow.txt", "0000\n0002\n000F\n0001\n"}},
       "\"000F\" to chyba liczba szesnastkowa, jak zapis rejestru sterownika (15): zapisz "
       "dziesiętnie wszystkie liczby tego pliku",
       {{"sterow.txt", "0\n2\n15\n1\n"}},
       ""},
      {{{"w_zad.txt", "0\n\"1\"\n\"\"\n1\n"}},
       "\"\"1\"\" to liczba w cudzysłowie: zapisz ją bez cudzysłowu (1).",
       {{"w_zad.txt", "0\n1\n\"\"\n1\n"}},
       "\"\"\"\" to znak braku odczytu, a nie liczba. Wpisz tu liczbę albo usuń tę próbkę ze "
       "wszystkich czterech plików."},
      {{{"wyj_obj.txt", "# t y\n"}},
       "w pliku nie ma żadnej liczby, jest tylko tekst: zapisz w nim kolumnę tego przebiegu.",
       {{"wyj_obj.txt", "0\n0.4\n0.8\n0.9\n"}},
       ""},
      {{{"wyj_obj.txt", "0\n\u22120.4\n0.8\n0.9\n"}},
       "\"−0.4\" to liczba ze znakiem podobnym do minusa (z edytora tekstu), którego program nie "
       "czyta: wpisz zwykły minus (-0.4).",
       {{"wyj_obj.txt", "0\n-0.4\n0.8\n0.9\n"}},
       ""},
      {{{"czas.txt",
         "2026-12-13T10:00:00.0\n2026-12-13T10:00:00.5\n"
         "2026-12-13T10:00:01.0\n2026-12-13T10:00:01.5\n"}},
       "to data, a nie liczba: zapisz czas jako liczbę sekund od początku zapisu.",
       {{"czas.txt", "0\n0.5\n1\n1.5\n"}},
       ""},
      {{{"czas.txt",
         "13.12.2026 10:00:00\n13.12.2026 10:00:01\n13.12.2026 10:00:02\n13.12.2026 10:00:03\n"}},
       "to data, a nie liczba: zapisz czas jako liczbę sekund od początku zapisu.",
       {{"czas.txt", "0\n1\n2\n3\n"}},
       ""},
      {{{"czas.txt", "0.00\n0.50\n1.00\n1.500.00\n0.50\n1.00\n1.50\n"},
        {"w_zad.txt", "0\n1\n1\n1\n0\n1\n1\n1\n"},
        {"sterow.txt", "0\n2\n1.5\n1.2\n0\n2\n1.5\n1.2\n"},
        {"wyj_obj.txt", "0\n0.4\n0.8\n0.9\n0\n0.4\n0.8\n0.9\n"}},
       "\"1.500.00\" to dwie liczby sklejone bez końca wiersza, jak przy łączeniu plików: wstaw "
       "między nie koniec wiersza (1.50 0.00).",
       {{"czas.txt", "0.00\n0.50\n1.00\n1.50 0.00\n0.50\n1.00\n1.50\n"}},
       "jest mniejszy niż poprzedni"},
      // A sample that cannot be mended: deleted from all four files.
      {{{"wyj_obj.txt", "0\n0.4\n0.8\n9.1e"}},
       "\"9.1e\" to liczba urwana po literze E, jak przy zaniku zasilania: jej wartości nie da się "
       "odtworzyć (bez litery E byłaby to inna liczba). Wpisz tu liczbę albo usuń tę próbkę ze "
       "wszystkich czterech plików.",
       GoodRecord(3),
       ""},
      {{{"sterow.txt", "0\n9.9E37\n1.5\n1.2\n"}},
       "wartość 9.9E37 to chyba znacznik przeciążenia lub braku odczytu przyrządu, nie pomiar; "
       "leży poza zakresem wykresu (±1e37), w tym miejscu krzywa biegnie po krawędzi ramki. "
       "Wpisz tu liczbę albo usuń tę próbkę ze wszystkich czterech plików.",
       GoodRecord(4, 1),
       ""},
      // The record as the program holds it: times it cannot keep apart, times before the values.
      {{{"czas.txt", "1765616400\n1765616401\n1765616402\n1765616403\n"}},
       "Odejmij od każdego czasu pierwszy, \"1765616400\", by liczyć czas od początku zapisu.",
       {{"czas.txt", "0\n1\n2\n3\n"}},
       ""},
      {{{"czas.txt", "46004.41667\n46004.41668\n46004.41669\n46004.41670\n"}},
       "Odejmij od każdego czasu pierwszy, \"46004.41667\"",
       {{"czas.txt", "0\n0.00001\n0.00002\n0.00003\n"}},
       ""},
      {{{"wyj_obj.txt", "0\n0.4\nI/O Timeout\n0.9\n"}},
       "\"I/O Timeout\" to znak braku odczytu, a nie liczba. Wpisz tu liczbę albo usuń tę próbkę "
       "ze wszystkich czterech plików.",
       GoodRecord(4, 2),
       ""},
      {{{"w_zad.txt", "0\n0.5\n1\n1.5\n0\n1\n1\n1\n"}},
       "Plik \"w_zad.txt\" zaczyna się od czasów z pliku \"czas.txt\" (4 liczby), a dopiero po "
       "nich stoją wartości przebiegu, jak zapisuje macierz [t y] funkcja fprintf MATLAB-a: usuń "
       "z tego pliku pierwsze 4 liczby, do wiersza 4 włącznie.",
       {{"w_zad.txt", "0\n1\n1\n1\n"}},
       ""},
      {{{"czas.txt", "65534\n65535\n0\n1\n"}},
       "To przepełnienie 16-bitowego licznika (po 65535 liczy od 0): dodaj 65536 do tego i "
       "dalszych czasów.",
       {{"czas.txt", "65534\n65535\n65536\n65537\n"}},
       ""},
      {{{"sterow.txt", "0\n2\n1."}},
       "Plik \"sterow.txt\" zawiera mniej liczb (3) niż plik \"czas.txt\" (4). Kończy się w "
       "środku wiersza, jak urwany w czasie zapisu: zapisz go ponownie w całości.",
       {{"sterow.txt", "0\n2\n1.5\n1.2\n"}},
       ""},
      // Whole files that are no text of numbers.
      {{{"czas.txt", std::string("\x1F\x8B\x08\0\0\0\0\0\0\x03", 10)}},
       "jest archiwum gzip, a nie tekstem: rozpakuj go i nadaj rozpakowanemu plikowi tę nazwę.",
       {{"czas.txt", "0\n0.5\n1\n1.5\n"}},
       ""},
      {{{"w_zad.txt", "<!DOCTYPE html>\n<html><body>404 Not Found</body></html>\n"}},
       "jest stroną internetową (HTML), a nie danymi: pobieranie się nie udało. Pobierz dane "
       "ponownie, jako plik tekstowy.",
       {{"w_zad.txt", "0\n1\n1\n1\n"}},
       ""},
      {{{"sterow.txt", std::string("MATLAB 5.0 MAT-file, Platform: GLNXA64\0\0\x0E", 41)}},
       "jest binarnym plikiem danych MATLAB-a (.mat), a nie tekstem: zapisz kolumnę tego "
       "przebiegu jako tekst, np. poleceniem writematrix(t, 'sterow.txt').",
       {{"sterow.txt", "0\n2\n1.5\n1.2\n"}},
       ""},
  };
  for (const Advice& c : cases) {
    SCOPED_TRACE(c.told);
    WriteGoodRecord();
    EXPECT_NE(ReportOf(c.broken).find(c.told), std::string::npos) << ReportOf(c.broken);
    const std::string after = ReportOf(c.followed);
    if (c.next.empty()) {
      EXPECT_EQ(after, "");
    } else {
      EXPECT_NE(after.find(c.next), std::string::npos) << after;
    }
  }
}

// The times read as a sequence, on records long enough to tell: written newest first, in another
// file's place, or out of order.
TEST_F(AdviceTest, TimesAreReadAsASequence) {
  const auto column = [](int samples, auto value) {
    std::string text;
    for (int i = 0; i < samples; ++i) {
      text += std::to_string(value(i)) + "\n";
    }
    return text;
  };
  const auto time = [](int i) { return 0.5 * i; };
  const auto step = [](int i) { return i < 3 ? 0 : 1; };
  const auto output = [](int i) { return 1.0 - 1.0 / (1 + i); };
  const auto backwards = [](auto value) { return [value](int i) { return value(11 - i); }; };
  const Files good = {{"czas.txt", column(12, time)},
                      {"w_zad.txt", column(12, step)},
                      {"sterow.txt", column(12, output)},
                      {"wyj_obj.txt", column(12, output)}};
  const Advice cases[] = {
      {{{"czas.txt", column(12, backwards(time))},
        {"w_zad.txt", column(12, backwards(step))},
        {"sterow.txt", column(12, backwards(output))},
        {"wyj_obj.txt", column(12, backwards(output))}},
       "czasy maleją od pierwszego, \"5.500000\" (wiersz 1), do ostatniego, \"0.000000\" "
       "(wiersz 12), jak w zapisie od najnowszej próbki: odwróć kolejność wierszy we wszystkich "
       "czterech plikach.",
       good,
       ""},
      {{{"czas.txt", column(12, step)}, {"w_zad.txt", column(12, time)}},
       "Plik \"czas.txt\": czasy nie rosną, a liczby pliku \"w_zad.txt\" rosną w całym zapisie: "
       "to chyba ten plik zawiera czasy. Zamień nazwami pliki \"czas.txt\" i \"w_zad.txt\".",
       good,
       ""},
      {{{"czas.txt", column(12, [](int i) { return 0.5 * (i % 2 == 0 ? i + 1 : i - 1); })}},
       "a czasy cofają się tak w 6 miejscach: próbki nie są ułożone w kolejności czasu",
       good,
       ""},
  };
  for (const Advice& c : cases) {
    SCOPED_TRACE(c.told);
    ReportOf(good);
    EXPECT_NE(ReportOf(c.broken).find(c.told), std::string::npos) << ReportOf(c.broken);
    EXPECT_EQ(ReportOf(c.followed), c.next);
  }
}

// A file under a name that a user easily misses is named, and renaming it as the box says mends
// the record.
TEST_F(AdviceTest, AFileUnderANearNameIsToBeRenamed) {
  const struct {
    const char* name;  // of the file in place of "wyj_obj.txt"
    std::string told;
  } renamed[] = {
      {"wyj_obj.txt.txt",
       "jest za to \"wyj_obj.txt.txt\": Eksplorator Windows ukrywa rozszerzenia, zmień nazwę "
       "tego pliku na \"wyj_obj.txt\"."},
      {"wyj_obj.txt.csv", "jest za to \"wyj_obj.txt.csv\": Eksplorator Windows ukrywa"},
      {"wyj_obj.csv", "jest za to \"wyj_obj.csv\": zmień nazwę tego pliku na \"wyj_obj.txt\"."},
      {"wyj_obj_2026.txt",
       "jest za to \"wyj_obj_2026.txt\": zmień nazwę tego pliku na \"wyj_obj.txt\"."},
  };
  for (const auto& c : renamed) {
    SCOPED_TRACE(c.name);
    WriteGoodRecord();
    std::filesystem::rename("wyj_obj.txt", c.name);
    EXPECT_NE(ReportOf({}).find(c.told), std::string::npos) << ReportOf({});
    std::filesystem::rename(c.name, "wyj_obj.txt");
    EXPECT_EQ(ReportOf({}), "");
  }
}

}  // namespace
