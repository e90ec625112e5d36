#include "model/load/load_messages.h"

#include <charconv>
#include <cmath>

#include "model/load/number_like.h"
#include "model/load/offending_text.h"
#include "model/load/series_files.h"
#include "model/value_axis.h"

// The Polish letters are Windows-1250 bytes; a literal is split where a hex escape would
// otherwise swallow the next letter.

namespace {

// Built by appending: GCC 12 warns wrongly (-Wrestrict) of a one-letter literal plus a string.
std::string Quoted(std::string_view text) {
  std::string quoted(1, '"');
  quoted += text;
  quoted += '"';
  return quoted;
}

std::string FileAndLine(const char* fileName, int line) {
  return "Plik " + Quoted(fileName) + ", wiersz " + std::to_string(line) + ": ";
}

std::string FileAndSample(const char* fileName, int sample) {
  return "Plik " + Quoted(fileName) +
         ", pr\xF3"
         "bka " +
         std::to_string(sample) + ": ";
}

// The shortest text that reads back as the same single.
std::string ShortestText(float value) {
  char text[32];
  const std::to_chars_result result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

// Beyond the value axis, which the fit pulls in to kLargestAxisEnd.
static_assert(kLargestAxisEnd == static_cast<double>(1e37f), "the text names the axis limit");
constexpr char kBeyondAxis[] =
    " le\xBFy poza zakresem wykresu (\xB1"
    "1e37)";

// The close of a report of values beyond the axis: where their curve runs, and how many more of
// them (`what`, in the genitive plural) there are.
std::string AlongTheEdge(std::string_view curve, std::string_view what, int further) {
  std::string text = ", w tym miejscu " + std::string(curve) +
                     " biegnie po kraw\xEA"
                     "dzi ramki.";
  if (further > 0) {
    text += " Dalszych takich " + std::string(what) + ": " + std::to_string(further) + ".";
  }
  return text;
}

// Where a sample cannot simply be deleted from one file without shifting it against the others.
constexpr char kPutANumberThere[] =
    " Wpisz tu liczb\xEA albo usu\xF1 t\xEA pr\xF3"
    "bk\xEA ze wszystkich czterech plik\xF3w.";

// Polish counts 2-4 (and 22-24, ..., not 12-14) in the nominative plural, the rest above one in
// the genitive: "2 liczby", "5 liczb", "22 liczby".
bool CountsInNominative(std::uint64_t count) {
  const std::uint64_t ones = count % 10, tens = count % 100 / 10;
  return ones >= 2 && ones <= 4 && tens != 1;
}

std::string Hexadecimal(unsigned value, int digits) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text(static_cast<std::size_t>(digits), '0');
  for (int i = digits - 1; i >= 0; --i, value >>= 4) {
    text[static_cast<std::size_t>(i)] = kDigits[value & 0xF];
  }
  return text;
}

std::string WhatTheNumberIs(const std::string& word, const NumberLike& number) {
  switch (number.spelling) {
    case NumberSpelling::Infinity:
      return word +
             " to niesko\xF1"
             "czono\x9C\xE6: tak biblioteka C zapisuje wynik przepe\xB3nienia w obliczeniach." +
             kPutANumberThere;
    case NumberSpelling::NaN:
      return word +
             " to warto\x9C\xE6 nieokre\x9Clona (NaN): tak biblioteka C zapisuje wynik "
             "nieudanego obliczenia albo brak odczytu." +
             kPutANumberThere;
    case NumberSpelling::FormulaError:
      return word +
             " to b\xB3\xB9"
             "d formu\xB3y arkusza kalkulacyjnego." +
             kPutANumberThere;
    case NumberSpelling::DashForMinus:
      return word +
             " to liczba ze znakiem podobnym do minusa (z edytora tekstu), kt\xF3rego program "
             "nie czyta: wpisz zwyk\xB3y minus (" +
             OffendingText(number.number) + ").";
    case NumberSpelling::ClockTime:
      return word + " to godzina, a nie liczba: zapisz czas jako liczb\xEA sekund.";
    case NumberSpelling::FortranExponent:
      return word +
             " to liczba z wyk\xB3"
             "adnikiem po literze D (zapis Fortranu): zapisz go po literze E (" +
             OffendingText(number.number) + ").";
    case NumberSpelling::Thousands:
      return word +
             " to liczba z separatorem tysi\xEA"
             "cy: zapisz j\xB9 bez niego, z kropk\xB9 dziesi\xEAtn\xB9 (" +
             OffendingText(number.number) + ").";
    case NumberSpelling::DecimalComma:
      return word + " nie jest liczb\xB9: separatorem dziesi\xEAtnym jest kropka (" +
             OffendingText(number.number) + ").";
    default:
      return number.unit == "%"
                 ? word + " to liczba ze znakiem procentu: zapisz sam\xB9 liczb\xEA (" +
                       OffendingText(number.number) + ")."
                 : word + " to liczba z jednostk\xB9 " + Quoted(OffendingText(number.unit)) +
                       ": zapisz sam\xB9 liczb\xEA (" + OffendingText(number.number) + ").";
  }
}

std::string WhatTheBytesAre(const BadWord& bad) {
  if (bad.kind == BadWordKind::NulBytes) {
    return bad.toTheEnd ? "od tego miejsca do ko\xF1"
                          "ca plik zawiera same bajty zerowe (NUL, " +
                              std::to_string(bad.count) +
                              " B), jakie zostawia rejestrator po zaniku zasilania: usu\xF1 je."
                        : "stoj\xB9 tu bajty zerowe (NUL, " + std::to_string(bad.count) +
                              " B), kt\xF3re nie s\xB9 tekstem: plik jest uszkodzony, usu\xF1 je.";
  }
  const std::string before =
      bad.offset == 0 ? std::string("stoi tu")
                      : "po " + Quoted(OffendingText(bad.written.substr(0, bad.offset))) + " stoi";
  return before + " bajt 0x" + Hexadecimal(static_cast<unsigned char>(bad.written[bad.offset]), 2) +
         ", kt\xF3ry nie jest znakiem tekstu: plik jest uszkodzony albo nie jest plikiem "
         "tekstowym.";
}

std::string WhereTheInvisibleIs(const BadWord& bad) {
  const std::string number = OffendingText(bad.visible);
  // After the number when all of it stands before the first such character.
  const std::string where = bad.offset == 0                    ? "przed liczb\xB9 " + number
                            : bad.offset >= bad.visible.size() ? "po liczbie " + number
                                                               : "w liczbie " + number;
  return where + " stoi niewidoczny znak (U+" + Hexadecimal(bad.character, 4) +
         "), kt\xF3rego program nie czyta: usu\xF1 go.";
}

std::string WhatTheWordIs(const BadWord& bad) {
  const std::string word = Quoted(OffendingText(bad.written));
  switch (bad.kind) {
    case BadWordKind::NulBytes:
    case BadWordKind::ControlByte:
      return WhatTheBytesAre(bad);
    case BadWordKind::Invisible:
      return WhereTheInvisibleIs(bad);
    case BadWordKind::NumberLike:
      return WhatTheNumberIs(word, *bad.number);
    case BadWordKind::UnitApart:
      return word + " po liczbie " + OffendingText(bad.number->number) +
             " to chyba jednostka: usu\xF1 j\xB9, zostaw sam\xB9 liczb\xEA.";
    case BadWordKind::OutOfRange:
      return "liczba " + word + " wykracza poza zakres liczb programu (oko\xB3o 3.4e38).";
    case BadWordKind::Columns:
      return word +
             " nie jest liczb\xB9: wiersz ma kilka kolumn, a plik powinien mie\xE6 jedn\xB9 "
             "(zapisz ka\xBF"
             "d\xB9 kolumn\xEA arkusza w osobnym pliku).";
    case BadWordKind::HeaderLine:
      return word + " nie jest liczb\xB9: to chyba nag\xB3\xF3wek, usu\xF1 ten wiersz.";
    default:
      return word + " nie jest liczb\xB9.";
  }
}

// The column of a spreadsheet that belongs in the file, in the genitive.
std::string ColumnFor(const char* fileName) {
  return std::string_view(fileName) == kTimeFile ? "czasu" : "tego przebiegu";
}

std::string NotTextMessage(const char* fileName, FileEncoding encoding) {
  const std::string file = "Plik " + Quoted(fileName);
  switch (encoding) {
    case FileEncoding::ZipWorkbook:
    case FileEncoding::OldWorkbook:
      return file + " jest skoroszytem arkusza kalkulacyjnego (" +
             (encoding == FileEncoding::ZipWorkbook ? "XLSX lub ODS" : "XLS") +
             "), a nie tekstem: zapisz kolumn\xEA " + ColumnFor(fileName) +
             " jako tekst w pliku o tej nazwie.";
    default:
      return file + " jest zapisany w kodowaniu " +
             (encoding == FileEncoding::Utf32 ? "UTF-32" : "UTF-16 (Unicode)") +
             ", kt\xF3rego program nie czyta: zapisz go jako tekst ANSI lub UTF-8.";
  }
}

}  // namespace

std::string FileAccessMessage(const char* fileName, FileAccess access) {
  switch (access) {
    case FileAccess::Missing:
      return "Brak pliku " + Quoted(fileName) +
             " w bie\xBF\xB9"
             "cym folderze.";
    case FileAccess::HiddenExtension:
      return "Brak pliku " + Quoted(fileName) +
             " w bie\xBF\xB9"
             "cym folderze, jest za to " +
             Quoted(std::string(fileName) + ".txt") +
             ": Eksplorator Windows ukrywa rozszerzenia, zmie\xF1 nazw\xEA tego pliku na " +
             Quoted(fileName) + ".";
    case FileAccess::Folder:
      return "W bie\xBF\xB9"
             "cym folderze " +
             Quoted(fileName) + " jest folderem, a nie plikiem.";
    case FileAccess::TooLarge:
      return "Plik " + Quoted(fileName) +
             " jest zbyt du\xBFy, by zmie\x9C"
             "ci\xB3 si\xEA w pami\xEA"
             "ci programu.";
    default:
      return "Nie mo\xBFna odczyta\xE6 pliku " + Quoted(fileName) +
             ": jest otwarty w innym programie albo brak do niego dost\xEApu.";
  }
}

std::string BadWordMessage(const char* fileName, const BadWord& bad) {
  if (bad.kind == BadWordKind::NotText) {
    return NotTextMessage(fileName, bad.encoding);
  }
  std::string text = FileAndLine(fileName, bad.line) + WhatTheWordIs(bad) +
                     " Wykres obejmuje tylko liczby sprzed tego miejsca";
  // A number grouped by blanks: its first groups were numbers of their own.
  text += bad.written.find(' ') == std::string_view::npos
              ? "."
              : ", a cz\xEA\x9C\xE6 przed odst\xEApem odczytano jako osobn\xB9 liczb\xEA.";
  if (bad.further == 1) {
    text +=
        " Jeszcze jedno s\xB3owo, kt\xF3rego nie mo\xBFna odczyta\xE6 jako liczby, stoi w "
        "wierszu " +
        std::to_string(bad.nextLine) + ".";
  } else if (bad.further > 1) {
    text += " Dalszych s\xB3\xF3w, kt\xF3rych nie mo\xBFna odczyta\xE6 jako liczby: " +
            std::to_string(bad.further) + ", pierwsze z nich w wierszu " +
            std::to_string(bad.nextLine) + ".";
  }
  return text;
}

std::string EndMarkMessage(const char* fileName, int line) {
  return FileAndLine(fileName, line) +
         "znak Ctrl-Z (dawny znak ko\xF1"
         "ca pliku) ko\xF1"
         "czy odczyt, dalsza cz\xEA\x9C\xE6 pliku jest pomijana.";
}

std::string FewerNumbersMessage(const char* fileName, int numbers, int timeNumbers) {
  return "Plik " + Quoted(fileName) + " zawiera mniej liczb (" + std::to_string(numbers) +
         ") ni\xBF plik " + Quoted(kTimeFile) + " (" + std::to_string(timeNumbers) + ").";
}

std::string ColumnsMessage(const char* fileName, std::string_view firstLine, int perLine,
                           BesideColumns beside) {
  const bool timeFile = std::string_view(fileName) == kTimeFile;
  const std::string numbers = CountsInNominative(static_cast<std::uint64_t>(perLine))
                                  ? "s\xB9 " + std::to_string(perLine) + " liczby"
                                  : "jest " + std::to_string(perLine) + " liczb";
  return FileAndLine(fileName, 1) + Quoted(OffendingText(firstLine)) +
         " - w ka\xBF"
         "dym wierszu tego pliku " +
         numbers +
         (beside == BesideColumns::Unknown ? std::string()
          : timeFile                       ? std::string(", a w pozosta\xB3ych plikach jedna")
                                           : ", a w pliku " + Quoted(kTimeFile) + " jedna") +
         ": to kolumny arkusza. Zapisz w tym pliku tylko kolumn\xEA " + ColumnFor(fileName) +
         ". Wykres bierze te liczby po kolei jako kolejne pr\xF3"
         "bki.";
}

std::string ColumnsTooMessage(const std::vector<const char*>& fileNames) {
  std::string names;
  for (std::size_t i = 0; i < fileNames.size(); ++i) {
    names += i == 0 ? "" : i + 1 == fileNames.size() ? " i " : ", ";
    names += Quoted(fileNames[i]);
  }
  return fileNames.size() == 1
             ? "Plik " + names +
                   " tak\xBF"
                   "e ma w ka\xBF"
                   "dym wierszu kilka liczb: zapisz w nim tylko kolumn\xEA tego przebiegu."
             : "Pliki " + names +
                   " tak\xBF"
                   "e maj\xB9 w ka\xBF"
                   "dym wierszu kilka liczb: zapisz w ka\xBF"
                   "dym z nich tylko kolumn\xEA jego przebiegu.";
}

std::string BlankGroupedMessage(const char* fileName, int line, std::string_view written) {
  return FileAndLine(fileName, line) + Quoted(OffendingText(written)) +
         " to chyba jedna liczba z odst\xEApem mi\xEA"
         "dzy tysi\xB9"
         "cami, a program czyta j\xB9 jako kilka liczb: zapisz j\xB9 bez odst\xEApu (" +
         OffendingText(UngroupedNumber(written)) +
         "). Od tego miejsca pr\xF3"
         "bki tego pliku s\xB9 przesuni\xEAte.";
}

std::string NoNumbersMessage(const char* fileName) {
  return "Plik " + Quoted(fileName) +
         " nie zawiera \xBF"
         "adnej liczby.";
}

std::string RecordTooLargeMessage(std::uint64_t samples) {
  return "Zapis jest zbyt du\xBFy: " + std::to_string(samples) +
         (CountsInNominative(samples) ? " pr\xF3"
                                        "bki nie mieszcz\xB9"
                                      : " pr\xF3"
                                        "bek nie mie\x9C"
                                        "ci") +
         " si\xEA w pami\xEA"
         "ci programu.";
}

std::string ValueBeyondChartMessage(const char* fileName, int sample, float value, int line,
                                    std::string_view written, int further) {
  const std::string placeAndValue =
      line > 0 ? FileAndLine(fileName, line) + "warto\x9C\xE6 " + OffendingText(written)
               : FileAndSample(fileName, sample) + "warto\x9C\xE6 " + ShortestText(value);
  return placeAndValue + kBeyondAxis +
         AlongTheEdge("krzywa",
                      "warto\x9C"
                      "ci",
                      further);
}

std::string ErrorBeyondChartMessage(int sample, float time, float error, int further) {
  const std::string what = std::isfinite(error)
                               ? "wynosi " + ShortestText(error) + " i" + kBeyondAxis
                               : std::string("przekracza zakres liczb programu");
  return "Pr\xF3"
         "bka " +
         std::to_string(sample) + " (czas " + ShortestText(time) +
         "): uchyb (warto\x9C\xE6 zadana - odpowied\x9F) " + what +
         AlongTheEdge("krzywa uchybu",
                      "pr\xF3"
                      "bek",
                      further);
}

namespace {

// A time as written, or its value where the file changed since it was read.
std::string TimeWritten(const TimePlace& time) {
  return time.line > 0 ? Quoted(OffendingText(time.written)) : ShortestText(time.value);
}

// The same with its line, or its sample.
std::string TimeText(const TimePlace& time) {
  return TimeWritten(time) + (time.line > 0 ? " (wiersz " + std::to_string(time.line) + ")"
                                            : " (pr\xF3"
                                              "bka " +
                                                  std::to_string(time.sample) + ")");
}

std::string TimeFileAt(const TimePlace& time) {
  return time.line > 0 ? FileAndLine(kTimeFile, time.line) : FileAndSample(kTimeFile, time.sample);
}

}  // namespace

std::string TimeGoesBackMessage(const TimePlace& time, const TimePlace& before) {
  return TimeFileAt(time) + "czas " + TimeWritten(time) + " jest mniejszy ni\xBF poprzedni, " +
         TimeText(before) +
         ", a powinien rosn\xB9\xE6: krzywe wracaj\xB9 tu w lewo, a powi\xEAkszanie fragmentu "
         "dzia\xB3"
         "a b\xB3\xEA"
         "dnie. Je\x9Cli rejestrator uruchomiono ponownie, podziel zapis w tym miejscu na dwa, "
         "we wszystkich czterech plikach.";
}

std::string TimesEqualMessage(const TimePlace& first, const TimePlace& last) {
  return "Plik " + Quoted(kTimeFile) + ": wszystkie czasy, od " + TimeText(first) + " do " +
         TimeText(last) + ", maj\xB9 w programie t\xEA sam\xB9 warto\x9C\xE6 " +
         ShortestText(first.value) +
         ", wi\xEA"
         "c o\x9C czasu ma zerow\xB9 d\xB3ugo\x9C\xE6. Zapisz czas w jednostce, w kt\xF3rej "
         "kolejne pr\xF3"
         "bki si\xEA r\xF3\xBFni\xB9 (np. w mikrosekundach).";
}

std::string TimeSpanMessage(const TimePlace& first, const TimePlace& last, bool tooLong) {
  return "Plik " + Quoted(kTimeFile) + ": czasy od " + TimeText(first) + " do " + TimeText(last) +
         " obejmuj\xB9 przedzia\xB3 " +
         (tooLong ? "d\xB3u\xBFszy ni\xBF zakres liczb programu (oko\xB3o 3.4e38)"
                  : "kr\xF3tszy, ni\xBF o\x9C czasu mo\xBF"
                    "e pokaza\xE6") +
         ": zapisz czas w innej jednostce.";
}

std::string SamplesShownMessage(int samples) {
  return "Liczba pr\xF3"
         "bek na wykresie: " +
         std::to_string(samples) + ".";
}

std::string NoSampleMessage() {
  return "Nie odczytano \xBF"
         "adnej pr\xF3"
         "bki: wykres jest pusty.";
}

std::string WhatToDoMessage() {
  return "Popraw pliki danych i uruchom program ponownie.";
}
