#include "model/load/load_messages.h"

#include <charconv>
#include <cmath>

#include "model/load/number_like.h"
#include "model/load/offending_text.h"
#include "model/load/series_files.h"
#include "model/value_axis.h"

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
  return "Plik " + Quoted(fileName) + ", próbka " + std::to_string(sample) + ": ";
}

// The shortest text that reads back as the same single.
std::string ShortestText(float value) {
  char text[32];
  const std::to_chars_result result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

// Beyond the value axis, which the fit pulls in to kLargestAxisEnd.
static_assert(kLargestAxisEnd == static_cast<double>(1e37f), "the text names the axis limit");
constexpr char kBeyondAxis[] = " leży poza zakresem wykresu (±1e37)";

// The close of a report of values beyond the axis: where their curve runs, and how many more of
// them (`what`, in the genitive plural) there are.
std::string AlongTheEdge(std::string_view curve, std::string_view what, int further) {
  std::string text = ", w tym miejscu " + std::string(curve) + " biegnie po krawędzi ramki.";
  if (further > 0) {
    text += " Dalszych takich " + std::string(what) + ": " + std::to_string(further) + ".";
  }
  return text;
}

// Where a sample cannot simply be deleted from one file without shifting it against the others.
constexpr char kPutANumberThere[] =
    " Wpisz tu liczbę albo usuń tę próbkę ze wszystkich czterech plików.";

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
             " to nieskończoność: tak biblioteka C zapisuje wynik przepełnienia w obliczeniach." +
             kPutANumberThere;
    case NumberSpelling::NaN:
      return word +
             " to wartość nieokreślona (NaN): tak biblioteka C zapisuje wynik "
             "nieudanego obliczenia albo brak odczytu." +
             kPutANumberThere;
    case NumberSpelling::FormulaError:
      return word + " to błąd formuły arkusza kalkulacyjnego." + kPutANumberThere;
    case NumberSpelling::DashForMinus:
      return word +
             " to liczba ze znakiem podobnym do minusa (z edytora tekstu), którego program "
             "nie czyta: wpisz zwykły minus (" +
             OffendingText(number.number) + ").";
    case NumberSpelling::ClockTime:
      return word + " to godzina, a nie liczba: zapisz czas jako liczbę sekund.";
    case NumberSpelling::FortranExponent:
      return word +
             " to liczba z wykładnikiem po literze D (zapis Fortranu): zapisz go po literze E (" +
             OffendingText(number.number) + ").";
    case NumberSpelling::Thousands:
      return word + " to liczba z separatorem tysięcy: zapisz ją bez niego, z kropką dziesiętną (" +
             OffendingText(number.number) + ").";
    case NumberSpelling::DecimalComma:
      return word + " nie jest liczbą: separatorem dziesiętnym jest kropka (" +
             OffendingText(number.number) + ").";
    default:
      return number.unit == "%"
                 ? word + " to liczba ze znakiem procentu: zapisz samą liczbę (" +
                       OffendingText(number.number) + ")."
                 : word + " to liczba z jednostką " + Quoted(OffendingText(number.unit)) +
                       ": zapisz samą liczbę (" + OffendingText(number.number) + ").";
  }
}

std::string WhatTheBytesAre(const BadWord& bad) {
  if (bad.kind == BadWordKind::NulBytes) {
    return bad.toTheEnd ? "od tego miejsca do końca plik zawiera same bajty zerowe (NUL, " +
                              std::to_string(bad.count) +
                              " B), jakie zostawia rejestrator po zaniku zasilania: usuń je."
                        : "stoją tu bajty zerowe (NUL, " + std::to_string(bad.count) +
                              " B), które nie są tekstem: plik jest uszkodzony, usuń je.";
  }
  const std::string before =
      bad.offset == 0 ? std::string("stoi tu")
                      : "po " + Quoted(OffendingText(bad.written.substr(0, bad.offset))) + " stoi";
  return before + " bajt 0x" + Hexadecimal(static_cast<unsigned char>(bad.written[bad.offset]), 2) +
         ", który nie jest znakiem tekstu: plik jest uszkodzony albo nie jest plikiem "
         "tekstowym.";
}

std::string WhereTheInvisibleIs(const BadWord& bad) {
  const std::string number = OffendingText(bad.visible);
  // After the number when all of it stands before the first such character.
  const std::string where = bad.offset == 0                    ? "przed liczbą " + number
                            : bad.offset >= bad.visible.size() ? "po liczbie " + number
                                                               : "w liczbie " + number;
  return where + " stoi niewidoczny znak (U+" + Hexadecimal(bad.character, 4) +
         "), którego program nie czyta: usuń go.";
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
             " to chyba jednostka: usuń ją, zostaw samą liczbę.";
    case BadWordKind::OutOfRange:
      return "liczba " + word + " wykracza poza zakres liczb programu (około 3.4e38).";
    case BadWordKind::Columns:
      return word +
             " nie jest liczbą: wiersz ma kilka kolumn, a plik powinien mieć jedną "
             "(zapisz każdą kolumnę arkusza w osobnym pliku).";
    case BadWordKind::HeaderLine:
      return word + " nie jest liczbą: to chyba nagłówek, usuń ten wiersz.";
    default:
      return word + " nie jest liczbą.";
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
             "), a nie tekstem: zapisz kolumnę " + ColumnFor(fileName) +
             " jako tekst w pliku o tej nazwie.";
    default:
      return file + " jest zapisany w kodowaniu " +
             (encoding == FileEncoding::Utf32 ? "UTF-32" : "UTF-16 (Unicode)") +
             ", którego program nie czyta: zapisz go jako tekst ANSI lub UTF-8.";
  }
}

}  // namespace

std::string FileAccessMessage(const char* fileName, FileAccess access) {
  switch (access) {
    case FileAccess::Missing:
      return "Brak pliku " + Quoted(fileName) + " w bieżącym folderze.";
    case FileAccess::HiddenExtension:
      return "Brak pliku " + Quoted(fileName) + " w bieżącym folderze, jest za to " +
             Quoted(std::string(fileName) + ".txt") +
             ": Eksplorator Windows ukrywa rozszerzenia, zmień nazwę tego pliku na " +
             Quoted(fileName) + ".";
    case FileAccess::Folder:
      return "W bieżącym folderze " + Quoted(fileName) + " jest folderem, a nie plikiem.";
    case FileAccess::TooLarge:
      return "Plik " + Quoted(fileName) + " jest zbyt duży, by zmieścił się w pamięci programu.";
    default:
      return "Nie można odczytać pliku " + Quoted(fileName) +
             ": jest otwarty w innym programie albo brak do niego dostępu.";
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
              : ", a część przed odstępem odczytano jako osobną liczbę.";
  if (bad.further == 1) {
    text +=
        " Jeszcze jedno słowo, którego nie można odczytać jako liczby, stoi w "
        "wierszu " +
        std::to_string(bad.nextLine) + ".";
  } else if (bad.further > 1) {
    text +=
        " Dalszych słów, których nie można odczytać jako liczby: " + std::to_string(bad.further) +
        ", pierwsze z nich w wierszu " + std::to_string(bad.nextLine) + ".";
  }
  return text;
}

std::string EndMarkMessage(const char* fileName, int line) {
  return FileAndLine(fileName, line) +
         "znak Ctrl-Z (dawny znak końca pliku) kończy odczyt, dalsza część pliku jest pomijana.";
}

std::string FewerNumbersMessage(const char* fileName, int numbers, int timeNumbers) {
  return "Plik " + Quoted(fileName) + " zawiera mniej liczb (" + std::to_string(numbers) +
         ") niż plik " + Quoted(kTimeFile) + " (" + std::to_string(timeNumbers) + ").";
}

std::string ColumnsMessage(const char* fileName, std::string_view firstLine, int perLine,
                           BesideColumns beside) {
  const bool timeFile = std::string_view(fileName) == kTimeFile;
  const std::string numbers = CountsInNominative(static_cast<std::uint64_t>(perLine))
                                  ? "są " + std::to_string(perLine) + " liczby"
                                  : "jest " + std::to_string(perLine) + " liczb";
  return FileAndLine(fileName, 1) + Quoted(OffendingText(firstLine)) +
         " - w każdym wierszu tego pliku " + numbers +
         (beside == BesideColumns::Unknown ? std::string()
          : timeFile                       ? std::string(", a w pozostałych plikach jedna")
                                           : ", a w pliku " + Quoted(kTimeFile) + " jedna") +
         ": to kolumny arkusza. Zapisz w tym pliku tylko kolumnę " + ColumnFor(fileName) +
         ". Wykres bierze te liczby po kolei jako kolejne próbki.";
}

std::string ColumnsTooMessage(const std::vector<const char*>& fileNames) {
  std::string names;
  for (std::size_t i = 0; i < fileNames.size(); ++i) {
    names += i == 0 ? "" : i + 1 == fileNames.size() ? " i " : ", ";
    names += Quoted(fileNames[i]);
  }
  return fileNames.size() == 1 ? "Plik " + names +
                                     " także ma w każdym wierszu kilka liczb: zapisz w nim tylko "
                                     "kolumnę tego przebiegu."
                               : "Pliki " + names +
                                     " także mają w każdym wierszu kilka liczb: zapisz w każdym z "
                                     "nich tylko kolumnę jego przebiegu.";
}

std::string BlankGroupedMessage(const char* fileName, int line, std::string_view written) {
  return FileAndLine(fileName, line) + Quoted(OffendingText(written)) +
         " to chyba jedna liczba z odstępem między tysiącami, a program czyta ją jako kilka liczb: "
         "zapisz ją bez odstępu (" +
         OffendingText(UngroupedNumber(written)) +
         "). Od tego miejsca próbki tego pliku są przesunięte.";
}

std::string NoNumbersMessage(const char* fileName) {
  return "Plik " + Quoted(fileName) + " nie zawiera żadnej liczby.";
}

std::string RecordTooLargeMessage(std::uint64_t samples, std::uint64_t fitting) {
  return "Zapis jest zbyt duży: " + std::to_string(samples) +
         (CountsInNominative(samples) ? " próbki nie mieszczą" : " próbek nie mieści") +
         " się w pamięci programu, która na tym systemie pomieści do " + std::to_string(fitting) +
         (fitting == 1 ? " próbki." : " próbek.");
}

std::string ValueBeyondChartMessage(const char* fileName, int sample, float value, int line,
                                    std::string_view written, int further) {
  const std::string placeAndValue =
      line > 0 ? FileAndLine(fileName, line) + "wartość " + OffendingText(written)
               : FileAndSample(fileName, sample) + "wartość " + ShortestText(value);
  return placeAndValue + kBeyondAxis + AlongTheEdge("krzywa", "wartości", further);
}

std::string ErrorBeyondChartMessage(int sample, float time, float error, int further) {
  const std::string what = std::isfinite(error)
                               ? "wynosi " + ShortestText(error) + " i" + kBeyondAxis
                               : std::string("przekracza zakres liczb programu");
  return "Próbka " + std::to_string(sample) + " (czas " + ShortestText(time) +
         "): uchyb (wartość zadana - odpowiedź) " + what +
         AlongTheEdge("krzywa uchybu", "próbek", further);
}

namespace {

// A time as written, or its value where the file changed since it was read.
std::string TimeWritten(const TimePlace& time) {
  return time.line > 0 ? Quoted(OffendingText(time.written)) : ShortestText(time.value);
}

// The same with its line, or its sample.
std::string TimeText(const TimePlace& time) {
  return TimeWritten(time) + (time.line > 0 ? " (wiersz " + std::to_string(time.line) + ")"
                                            : " (próbka " + std::to_string(time.sample) + ")");
}

std::string TimeFileAt(const TimePlace& time) {
  return time.line > 0 ? FileAndLine(kTimeFile, time.line) : FileAndSample(kTimeFile, time.sample);
}

}  // namespace

std::string TimeGoesBackMessage(const TimePlace& time, const TimePlace& before) {
  return TimeFileAt(time) + "czas " + TimeWritten(time) + " jest mniejszy niż poprzedni, " +
         TimeText(before) +
         ", a powinien rosnąć: krzywe wracają tu w lewo, a powiększanie fragmentu "
         "działa błędnie. Jeśli rejestrator uruchomiono ponownie, podziel zapis w tym miejscu na "
         "dwa, "
         "we wszystkich czterech plikach.";
}

std::string TimesEqualMessage(const TimePlace& first, const TimePlace& last) {
  return "Plik " + Quoted(kTimeFile) + ": wszystkie czasy, od " + TimeText(first) + " do " +
         TimeText(last) + ", mają w programie tę samą wartość " + ShortestText(first.value) +
         ", więc oś czasu ma zerową długość. Zapisz czas w jednostce, w której "
         "kolejne próbki się różnią (np. w mikrosekundach).";
}

std::string TimeSpanMessage(const TimePlace& first, const TimePlace& last, bool tooLong) {
  return "Plik " + Quoted(kTimeFile) + ": czasy od " + TimeText(first) + " do " + TimeText(last) +
         " obejmują przedział " +
         (tooLong ? "dłuższy niż zakres liczb programu (około 3.4e38)"
                  : "krótszy, niż oś czasu może pokazać") +
         ": zapisz czas w innej jednostce.";
}

std::string SamplesShownMessage(int samples) {
  return "Liczba próbek na wykresie: " + std::to_string(samples) + ".";
}

std::string NoSampleMessage() {
  return "Nie odczytano żadnej próbki: wykres jest pusty.";
}

std::string WhatToDoMessage() {
  return "Popraw pliki danych i uruchom program ponownie.";
}
