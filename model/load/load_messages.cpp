#include "model/load/load_messages.h"

#include <charconv>
#include <cmath>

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

std::string WhatTheWordIs(const BadWord& bad) {
  const std::string word = Quoted(OffendingText(bad.word));
  switch (bad.kind) {
    case BadWordKind::OutOfRange:
      return "liczba " + word + " wykracza poza zakres liczb programu (oko\xB3o 3.4e38).";
    case BadWordKind::DecimalComma: {
      std::string withPoint(bad.word);
      withPoint[withPoint.find(',')] = '.';
      return word + " nie jest liczb\xB9: separatorem dziesi\xEAtnym jest kropka (" +
             OffendingText(withPoint) + ").";
    }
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

}  // namespace

std::string FileAccessMessage(const char* fileName, FileAccess access) {
  switch (access) {
    case FileAccess::Missing:
      return "Brak pliku " + Quoted(fileName) +
             " w bie\xBF\xB9"
             "cym folderze.";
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
  if (bad.kind == BadWordKind::Utf16) {
    return "Plik " + Quoted(fileName) +
           " jest zapisany w kodowaniu UTF-16 (Unicode), kt\xF3rego program nie czyta: zapisz go "
           "jako tekst ANSI lub UTF-8.";
  }
  std::string text = FileAndLine(fileName, bad.line) + WhatTheWordIs(bad) +
                     " Wykres obejmuje tylko liczby sprzed tego miejsca.";
  if (bad.further > 0) {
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

std::string NoNumbersMessage(const char* fileName) {
  return "Plik " + Quoted(fileName) +
         " nie zawiera \xBF"
         "adnej liczby.";
}

std::string RecordTooLargeMessage(std::uint64_t samples) {
  return "Zapis jest zbyt du\xBFy: " + std::to_string(samples) +
         " pr\xF3"
         "bek nie mie\x9C"
         "ci si\xEA w pami\xEA"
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
