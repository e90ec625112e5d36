/*
 * Builds the Polish text of every message the load report can hold: file access problems, words
 * that are not numbers, Ctrl-Z end marks, short files, columns, blank-grouped numbers, a cut
 * record, values beyond the chart and faults of the time base. Each public function assembles one
 * sentence from small helpers in the anonymous namespaces. Quoted and OffendingText wrap text
 * taken from the files, FileAndLine and FileAndSample write the place prefix, and
 * CountsInNominative picks the Polish plural form. BadWordMessage goes through WhatTheWordIs,
 * which hands header, separator, byte and number-like words to their own helpers, chosen by the
 * BadWord's kind and layout. No state is kept: every call returns a new string.
 */
#include "model/load/load_messages.h"

#include <charconv>
#include <cmath>

#include "model/load/file_text.h"
#include "model/load/number_like.h"
#include "model/load/offending_text.h"
#include "model/load/series_files.h"
#include "model/value_axis.h"

namespace {

// Built by appending: GCC 12 warns wrongly (-Wrestrict) of a one-letter literal plus a string.
std::string Quoted(std::string_view text) {
  // The text goes in unchanged. Text from the data files reaches it through OffendingText in the
  // callers below, while file names are passed in directly.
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
  // Without a format argument, to_chars writes the shortest form that reads back as the same
  // float, which is well under 32 characters. It writes no terminator, so the string ends at
  // result.ptr.
  char text[32];
  const std::to_chars_result result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

// Beyond the value axis, which the fit pulls in to kLargestAxisEnd.
static_assert(kLargestAxisEnd == static_cast<double>(1e37f), "the text names the axis limit");
// The static_assert stops the build if kLargestAxisEnd moves away from 1e37f, so this text cannot
// name a stale limit.
constexpr char kBeyondAxis[] = " leży poza zakresem wykresu (±1e37)";

// Where a sample cannot simply be deleted from one file without shifting it against the others.
constexpr char kPutANumberThere[] =
    " Wpisz tu liczbę albo usuń tę próbkę ze wszystkich czterech plików.";

// The close of a report of values beyond the axis: where their curve runs, and how many more of
// them (`what`, in the genitive plural) there are.
std::string AlongTheEdge(std::string_view curve, std::string_view what, int further,
                         std::string_view advice = {}) {
  // The advice follows the edge sentence and comes before the count. With further 3 and what
  // "wartości" the text ends in " Dalszych takich wartości: 3."; with further 0 nothing more is
  // added.
  std::string text =
      ", w tym miejscu " + std::string(curve) + " biegnie po krawędzi ramki." + std::string(advice);
  if (further > 0) {
    text += " Dalszych takich " + std::string(what) + ": " + std::to_string(further) + ".";
  }
  return text;
}

// Polish counts 2-4 (and 22-24, ..., not 12-14) in the nominative plural, the rest above one in
// the genitive: "2 liczby", "5 liczb", "22 liczby".
bool CountsInNominative(std::uint64_t count) {
  // Traced: 22 gives ones 2 and tens 2, so true; 12 gives ones 2 and tens 1, so false; 104 gives
  // ones 4 and tens 0, so true; 5 is false.
  const std::uint64_t ones = count % 10, tens = count % 100 / 10;
  return ones >= 2 && ones <= 4 && tens != 1;
}

// The words of a line with one blank between them, as a tab would show as no character.
std::string OneBlankApart(std::string_view line) {
  std::string words;
  // Each pass takes the word at `at` and then skips the whitespace after it. The blank is added
  // only before the second and later words, so leading and trailing whitespace vanish:
  // "\t1.5\t\t2" becomes "1.5 2".
  for (std::size_t at = SkipSpace(line, 0); at < line.size();) {
    const std::string_view word = WordAt(line, at);
    words += words.empty() ? "" : " ";
    words += word;
    at = SkipSpace(line, at + word.size());
  }
  return words;
}

// "są 2 liczby", "jest 5 liczb".
std::string NumbersCount(std::uint64_t count) {
  // The verb agrees with the noun: 3 gives "są 3 liczby", while 7 and 12 give "jest 7 liczb" and
  // "jest 12 liczb".
  return CountsInNominative(count) ? "są " + std::to_string(count) + " liczby"
                                   : "jest " + std::to_string(count) + " liczb";
}

std::string Hexadecimal(unsigned value, int digits) {
  // The digits are filled from the last one backwards, and the value is shifted four bits per
  // digit, so the result has a fixed width and any bits above `digits` nibbles are dropped: 0x1F
  // with 4 digits gives "001F", and 0xA with 2 gives "0A".
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text(static_cast<std::size_t>(digits), '0');
  for (int i = digits - 1; i >= 0; --i, value >>= 4) {
    text[static_cast<std::size_t>(i)] = kDigits[value & 0xF];
  }
  return text;
}

std::string WhatTheNumberIs(const std::string& word, const NumberLike& number) {
  // The case follows the spelling that NumberLike recognised. Cases that can show a corrected form
  // quote number.number, the part read as the number. Infinity, NaN, a formula error, a cut
  // exponent and a no-reading mark have no value to recover, so they end with kPutANumberThere,
  // which says to enter a number or delete the sample from all four files.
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
    case NumberSpelling::Date:
      return word + " to data, a nie liczba: zapisz czas jako liczbę sekund od początku zapisu.";
    case NumberSpelling::CutExponent:
      return word +
             " to liczba urwana po literze E, jak przy zaniku zasilania: jej wartości nie da się "
             "odtworzyć (bez litery E byłaby to inna liczba)." +
             kPutANumberThere;
    case NumberSpelling::Hexadecimal:
      return word + " to liczba szesnastkowa: zapisz ją dziesiętnie (" +
             OffendingText(number.number) + ").";
    case NumberSpelling::LetterForDigit:
      return word + " to liczba z literą w miejscu cyfry (O zamiast 0, l lub I zamiast 1): " +
             "wpisz cyfry (" + OffendingText(number.number) + ").";
    case NumberSpelling::TimesTenPower:
      return word + " to liczba z potęgą dziesięciu zapisaną jak w edytorze tekstu: zapisz ją " +
             "z literą E (" + OffendingText(number.number) + ").";
    case NumberSpelling::BareHexadecimal:
      return word + " to chyba liczba szesnastkowa, jak zapis rejestru sterownika (" +
             OffendingText(number.number) +
             "): zapisz dziesiętnie wszystkie liczby tego pliku, bo i te złożone z samych cyfr są "
             "wtedy szesnastkowe.";
    case NumberSpelling::Quoted:
      return word + " to liczba w cudzysłowie: zapisz ją bez cudzysłowu (" +
             OffendingText(number.number) + ").";
    case NumberSpelling::Glued:
      return word + " to dwie liczby sklejone bez końca wiersza, jak przy łączeniu plików: " +
             "wstaw między nie koniec wiersza (" + OffendingText(number.number) + ").";
    case NumberSpelling::NoValue:
      return word + " to znak braku odczytu, a nie liczba." + kPutANumberThere;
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
      // Every spelling not listed above is worded as a number followed by a unit. The unit "%"
      // gets its own sentence; any other unit is quoted.
      return number.unit == "%"
                 ? word + " to liczba ze znakiem procentu: zapisz samą liczbę (" +
                       OffendingText(number.number) + ")."
                 : word + " to liczba z jednostką " + Quoted(OffendingText(number.unit)) +
                       ": zapisz samą liczbę (" + OffendingText(number.number) + ").";
  }
}

std::string WhatTheBytesAre(const BadWord& bad) {
  // toTheEnd tells zeros that run to the end of the file, which the advice puts down to a recorder
  // losing power, from zeros in the middle, which mean a damaged file. count is the number of zero
  // bytes.
  if (bad.kind == BadWordKind::NulBytes) {
    return bad.toTheEnd ? "od tego miejsca do końca plik zawiera same bajty zerowe (NUL, " +
                              std::to_string(bad.count) +
                              " B), jakie zostawia rejestrator po zaniku zasilania: usuń je."
                        : "stoją tu bajty zerowe (NUL, " + std::to_string(bad.count) +
                              " B), które nie są tekstem: plik jest uszkodzony, usuń je.";
  }
  // offset is where the byte stands in the written word. At 0 the message says the byte stands
  // here; otherwise it quotes the text before the byte: for written "12" followed by byte 0x01 at
  // offset 2 it reads po "12" stoi bajt 0x01.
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

// The column of a spreadsheet that belongs in the file, in the genitive.
std::string ColumnFor(const char* fileName) {
  // The string_view comparison compares characters, not pointers, so any copy of the time file's
  // name selects the time column.
  return std::string_view(fileName) == kTimeFile ? "czasu" : "tego przebiegu";
}

// "wiersz 1", "wiersze 1-3".
std::string HeaderLinesText(int lines) {
  // 1 gives "wiersz 1", and 3 gives "wiersze 1-3".
  return lines == 1 ? std::string("wiersz 1") : "wiersze 1-" + std::to_string(lines);
}

// Where the header of a second export stands lower down, what to do about it too.
std::string SecondExportToo(const FileLayout& layout) {
  // A secondHeaderLine of 0 means no appended second export, and adds nothing. Any other value
  // names the line where the second export starts.
  return layout.secondHeaderLine == 0
             ? ""
             : " Od wiersza " + std::to_string(layout.secondHeaderLine) +
                   " stoi drugi, doklejony zapis: zostaw jeden, tak samo we wszystkich czterech "
                   "plikach.";
}

// The header of columns: deleting it leaves columns, so the advice is what to save instead.
std::string ColumnsBelowHeader(const char* fileName, const FileLayout& layout) {
  // Deleting the header would still leave several numbers per line, so the advice is to save the
  // one column alone. With a decimal comma it also asks for a decimal point.
  const auto perLine = static_cast<std::uint64_t>(layout.numbersPerLine);
  return HeaderLinesText(layout.headerLines) + " to nagłówek kolumn, a w każdym wierszu pod nim " +
         NumbersCount(perLine) + ": zapisz w tym pliku samą kolumnę " + ColumnFor(fileName) +
         ", bez nagłówka, po jednej liczbie w wierszu" +
         (layout.decimalMark == DecimalMark::Comma ? ", z kropką dziesiętną." : ".");
}

std::string WhatTheHeaderAlone(const char* fileName, const BadWord& bad) {
  const FileLayout& layout = bad.layout;
  // Both texts agree in number with the header lines: one line gives "wiersz 1" and "usuń ten
  // wiersz.", several give the range and "usuń je.".
  const std::string lines = HeaderLinesText(layout.headerLines);
  const std::string deleteThem = layout.headerLines == 1 ? "usuń ten wiersz." : "usuń je.";
  // Tables get the column advice here, except LabVIEW tables, whose case below words the advice as
  // an export from LabVIEW.
  if (IsTable(layout) && layout.exporter != Exporter::LabView) {
    return ColumnsBelowHeader(fileName, layout);
  }
  switch (layout.exporter) {
    case Exporter::Octave:
      // The period of deleteThem is cut off so that the parenthesis stays inside the sentence:
      // "usuń je (albo zapisz ...)".
      return lines + " to nagłówek zapisu Octave: " + deleteThem.substr(0, deleteThem.size() - 1) +
             " (albo zapisz dane poleceniem save -ascii).";
    case Exporter::LabView:
      return lines + " to nagłówek pliku pomiarowego LabVIEW: " +
             (IsTable(layout) ? "zapisz z LabVIEW samą kolumnę " + ColumnFor(fileName) +
                                    ", bez nagłówka, jako tekst z kropką dziesiętną."
                              : deleteThem);
    case Exporter::Comments:
      return lines + (layout.headerLines == 1 ? " to komentarz: " : " to komentarze: ") +
             deleteThem;
    default:
      // With no known exporter, one header line is named by quoting its word, and several by their
      // line range.
      return layout.headerLines == 1 ? Quoted(OffendingText(bad.written)) +
                                           " nie jest liczbą: to chyba nagłówek, usuń ten wiersz."
                                     : lines + " to chyba nagłówek: usuń je.";
  }
}

std::string WhatTheHeaderIs(const char* fileName, const BadWord& bad) {
  // SecondExportToo returns an empty string when there is no second header, so then this is the
  // header advice alone.
  return WhatTheHeaderAlone(fileName, bad) + SecondExportToo(bad.layout);
}

// "przecinkami", "średnikami": what separates the numbers, in the instrumental.
std::string SeparatorName(FieldSeparator separator) {
  return separator == FieldSeparator::Semicolon ? "średnikami" : "przecinkami";
}

std::string WhatTheSeparatorsAre(const char* fileName, const BadWord& bad) {
  const FileLayout& layout = bad.layout;
  const bool decimalComma = layout.decimalMark == DecimalMark::Comma;
  // The order of the checks decides the message, as the first that holds wins. An elided bracket
  // list comes before any bracket list, a table with decimal commas before other tables, and
  // separators that end lines of one number each come before the general separator advice.
  if (layout.elided) {
    return "to lista liczb w nawiasach skrócona przez \"...\", jak Python wypisuje długą "
           "tablicę: brakuje w niej liczb, zapisz całą tablicę funkcją numpy.savetxt.";
  }
  if (layout.bracketed) {
    const bool semicolons = layout.separator == FieldSeparator::Semicolon;
    return "to lista liczb w nawiasach, jak wypisuje ją Python lub MATLAB: zapisz tablicę przez "
           "numpy.savetxt lub writematrix albo usuń nawiasy i " +
           std::string(semicolons ? "średniki" : "przecinki") +
           ", zostaw liczby rozdzielone "
           "odstępami.";
  }
  if (IsTable(layout) && decimalComma) {
    return "plik zawiera kolumny rozdzielone średnikami, z przecinkiem dziesiętnym (tak "
           "zapisuje CSV arkusz w polskich ustawieniach): zapisz z arkusza samą kolumnę " +
           ColumnFor(fileName) + " jako tekst, z kropką dziesiętną.";
  }
  if (IsTable(layout)) {
    const auto perLine = static_cast<std::uint64_t>(layout.numbersPerLine);
    // The participle agrees like the verb: 3 gives "są 3 liczby rozdzielone przecinkami", and 5
    // gives "jest 5 liczb rozdzielonych".
    return "w każdym wierszu pliku " + NumbersCount(perLine) +
           (CountsInNominative(perLine) ? " rozdzielone " : " rozdzielonych ") +
           SeparatorName(layout.separator) + ", czyli kolumny: zostaw w tym pliku tylko kolumnę " +
           ColumnFor(fileName) + ", po jednej liczbie w wierszu.";
  }
  const std::string decimals = decimalComma ? ", a przecinki dziesiętne na kropki" : "";
  // One number per line followed by a separator: only the line ends need editing, so the advice
  // says to delete the separators there rather than turn them into blanks.
  if (layout.separatorEndsLines && layout.numbersPerLine == 1) {
    return "każdy wiersz pliku kończy się " +
           std::string(layout.separator == FieldSeparator::Semicolon ? "średnikiem"
                                                                     : "przecinkiem") +
           ": usuń je z końców wierszy" + (decimalComma ? ", a przecinki zamień na kropki." : ".");
  }
  return "plik zawiera liczby rozdzielone " + SeparatorName(layout.separator) + ": zamień " +
         (layout.separator == FieldSeparator::Semicolon ? "średniki" : "przecinki") +
         " na odstępy" + decimals + ".";
}

// Where the whole file writes decimal commas, one edit mends them all.
std::string AllDecimalCommas(const BadWord& bad) {
  // The extra sentence is added only when the word is a decimal-comma number, the layout found
  // commas as the decimal mark, and at least one further unreadable word remains. bad.number must
  // hold a value; WhatTheWordIs calls this only in the NumberLike case, which dereferences it as
  // well.
  return bad.number->spelling == NumberSpelling::DecimalComma &&
                 bad.layout.decimalMark == DecimalMark::Comma && bad.further > 0
             ? " Przecinki dziesiętne stoją w całym pliku: zamień w nim wszystkie przecinki na "
               "kropki."
             : "";
}

std::string WhatTheWordIs(const char* fileName, const BadWord& bad) {
  // The quoted word is built once and used by most cases; header, text-only, byte and
  // invisible-character cases word the place themselves instead.
  const std::string word = Quoted(OffendingText(bad.written));
  switch (bad.kind) {
    case BadWordKind::HeaderLines:
      return WhatTheHeaderIs(fileName, bad);
    case BadWordKind::TextOnly:
      return "w pliku nie ma żadnej liczby, jest tylko tekst: zapisz w nim kolumnę " +
             ColumnFor(fileName) + ".";
    case BadWordKind::SecondHeader:
      return word +
             " nie jest liczbą: to nagłówek w środku pliku, od którego zaczyna się drugi zapis "
             "doklejony do pierwszego. Zostaw w pliku jeden zapis, tak samo we wszystkich "
             "czterech plikach.";
    case BadWordKind::Separated:
      return word + " - " + WhatTheSeparatorsAre(fileName, bad);
    case BadWordKind::NulBytes:
    case BadWordKind::ControlByte:
      return WhatTheBytesAre(bad);
    case BadWordKind::Invisible:
      return WhereTheInvisibleIs(bad);
    case BadWordKind::NumberLike:
      return WhatTheNumberIs(word, *bad.number) + AllDecimalCommas(bad);
    case BadWordKind::UnitApart:
      // The unit is a separate word after a number, and bad.number holds that number, which is
      // quoted as the text to keep.
      return word + " po liczbie " + OffendingText(bad.number->number) +
             " to chyba jednostka: usuń ją, zostaw samą liczbę.";
    case BadWordKind::OutOfRange:
      return "liczba " + word + " wykracza poza zakres liczb programu (około 3.4e38).";
    case BadWordKind::Columns:
      return word +
             " nie jest liczbą: wiersz ma kilka kolumn, a plik powinien mieć jedną "
             "(zapisz każdą kolumnę arkusza w osobnym pliku).";
    default:
      return word + " nie jest liczbą.";
  }
}

// A file that is not text has no line to name, so these messages start with the file alone, and
// BadWordMessage returns them before adding any line prefix.
std::string NotTextMessage(const char* fileName, FileEncoding encoding) {
  const std::string file = "Plik " + Quoted(fileName);
  switch (encoding) {
    // Both workbook formats share one sentence, with the format name chosen inside it; the MATLAB
    // case quotes fileName inside a sample writematrix command.
    case FileEncoding::ZipWorkbook:
    case FileEncoding::OldWorkbook:
      return file + " jest skoroszytem arkusza kalkulacyjnego (" +
             (encoding == FileEncoding::ZipWorkbook ? "XLSX lub ODS" : "XLS") +
             "), a nie tekstem: zapisz kolumnę " + ColumnFor(fileName) +
             " jako tekst w pliku o tej nazwie.";
    case FileEncoding::MatFile:
      return file + " jest binarnym plikiem danych MATLAB-a (.mat), a nie tekstem: zapisz " +
             "kolumnę " + ColumnFor(fileName) + " jako tekst, np. poleceniem writematrix(t, '" +
             fileName + "').";
    case FileEncoding::Gzip:
      return file + " jest archiwum gzip, a nie tekstem: rozpakuj go i nadaj rozpakowanemu " +
             "plikowi tę nazwę.";
    case FileEncoding::WebPage:
      return file + " jest stroną internetową (HTML), a nie danymi: pobieranie się nie udało. " +
             "Pobierz dane ponownie, jako plik tekstowy.";
    default:
      // Every encoding not listed is named UTF-16 unless it is UTF-32.
      return file + " jest zapisany w kodowaniu " +
             (encoding == FileEncoding::Utf32 ? "UTF-32" : "UTF-16 (Unicode)") +
             ", którego program nie czyta: zapisz go jako tekst ANSI lub UTF-8.";
  }
}

}  // namespace

std::string FileAccessMessage(const char* fileName, FileAccess access, std::string_view otherName) {
  // otherName is used only for the two extension cases, where a similarly named file was found;
  // for the others it is ignored.
  switch (access) {
    case FileAccess::Missing:
      return "Brak pliku " + Quoted(fileName) + " w bieżącym folderze.";
    case FileAccess::HiddenExtension:
    case FileAccess::OtherExtension:
      return "Brak pliku " + Quoted(fileName) + " w bieżącym folderze, jest za to " +
             Quoted(OffendingText(otherName)) +
             (access == FileAccess::HiddenExtension ? ": Eksplorator Windows ukrywa rozszerzenia,"
                                                    : ":") +
             " zmień nazwę tego pliku na " + Quoted(fileName) + ".";
    case FileAccess::Folder:
      return "W bieżącym folderze " + Quoted(fileName) + " jest folderem, a nie plikiem.";
    case FileAccess::TooLarge:
      return "Plik " + Quoted(fileName) + " jest zbyt duży, by zmieścił się w pamięci programu.";
    // Every access value not listed gets this message: the file is open in another program, or
    // there is no permission to read it.
    default:
      return "Nie można odczytać pliku " + Quoted(fileName) +
             ": jest otwarty w innym programie albo brak do niego dostępu.";
  }
}

std::string BadWordMessage(const char* fileName, const BadWord& bad) {
  if (bad.kind == BadWordKind::NotText) {
    return NotTextMessage(fileName, bad.encoding);
  }
  // Every other kind gets the line prefix, the explanation of the word, and then the note that the
  // chart covers only the numbers before this place.
  std::string text = FileAndLine(fileName, bad.line) + WhatTheWordIs(fileName, bad) +
                     " Wykres obejmuje tylko liczby sprzed tego miejsca";
  // A number grouped by blanks: its first groups were numbers of their own.
  const bool grouped = bad.kind == BadWordKind::NumberLike &&
                       bad.number->spelling == NumberSpelling::Thousands &&
                       bad.written.find(' ') != std::string_view::npos;
  text += grouped ? ", a część przed odstępem odczytano jako osobną liczbę." : ".";
  // further counts the unreadable words after this one. With 1 the message gives that word's line,
  // with more it gives the count and the line of the first, and with 0 it adds nothing.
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
  // line is where the Ctrl-Z stopped the reading; whatever follows in the file was not scanned.
  return FileAndLine(fileName, line) +
         "znak Ctrl-Z (dawny znak końca pliku) kończy odczyt, dalsza część pliku jest pomijana.";
}

std::string FewerNumbersMessage(const char* fileName, int numbers, int timeNumbers, bool cutOff) {
  // With numbers 98, timeNumbers 100 and cutOff set, the message names both counts and adds that
  // the file ends in the middle of a line and should be saved again in full.
  return "Plik " + Quoted(fileName) + " zawiera mniej liczb (" + std::to_string(numbers) +
         ") niż plik " + Quoted(kTimeFile) + " (" + std::to_string(timeNumbers) + ")." +
         (cutOff ? " Kończy się w środku wiersza, jak urwany w czasie zapisu: zapisz go ponownie "
                   "w całości."
                 : "");
}

std::string ColumnsMessage(const char* fileName, int line, std::string_view firstLine, int perLine,
                           BesideColumns beside) {
  // With beside Unknown, the other files are not mentioned. For the time file the others are said
  // to hold one number; for the other files it is the time file that holds one.
  const bool timeFile = std::string_view(fileName) == kTimeFile;
  const std::string numbers = NumbersCount(static_cast<std::uint64_t>(perLine));
  // The first line is quoted with one blank between its words, so tabs and runs of blanks read the
  // same in the box.
  return FileAndLine(fileName, line) + Quoted(OffendingText(OneBlankApart(firstLine))) +
         " - w każdym wierszu tego pliku " + numbers +
         (beside == BesideColumns::Unknown ? std::string()
          : timeFile                       ? std::string(", a w pozostałych plikach jedna")
                                           : ", a w pliku " + Quoted(kTimeFile) + " jedna") +
         ": to kolumny arkusza. Zapisz w tym pliku tylko kolumnę " + ColumnFor(fileName) +
         ". Wykres bierze te liczby po kolei jako kolejne próbki.";
}

std::string ColumnsTooMessage(const std::vector<const char*>& fileNames) {
  std::string names;
  // Separators: none before the first name, " i " before the last and ", " between the rest, so
  // three names read "a", "b" i "c". A single name gets the singular sentence.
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
  // The parenthesis shows UngroupedNumber(written), the form to write. Since the groups were read
  // as separate numbers, every later sample of this file is shifted, which the closing sentence
  // tells.
  return FileAndLine(fileName, line) + Quoted(OffendingText(written)) +
         " to chyba jedna liczba z odstępem między tysiącami, a program czyta ją jako kilka liczb: "
         "zapisz ją bez odstępu (" +
         OffendingText(UngroupedNumber(written)) +
         "). Od tego miejsca próbki tego pliku są przesunięte.";
}

std::string NoNumbersMessage(const char* fileName) {
  return "Plik " + Quoted(fileName) + " nie zawiera żadnej liczby.";
}

std::string TimesFirstMessage(const char* fileName, int timeNumbers, int lastLine) {
  // The count is built once with its plural agreed and appears twice: 22 gives "22 liczby", and 25
  // gives "25 liczb". lastLine is the line of the last of those leading times.
  const std::string count =
      std::to_string(timeNumbers) +
      (CountsInNominative(static_cast<std::uint64_t>(timeNumbers)) ? " liczby" : " liczb");
  return "Plik " + Quoted(fileName) + " zaczyna się od czasów z pliku " + Quoted(kTimeFile) + " (" +
         count +
         "), a dopiero po nich stoją wartości przebiegu, jak zapisuje macierz [t y] funkcja "
         "fprintf MATLAB-a: usuń z tego pliku pierwsze " +
         count + ", do wiersza " + std::to_string(lastLine) + " włącznie.";
}

std::string RecordCutMessage(std::uint64_t read, std::uint64_t samples, float lastTime,
                             std::uint64_t step) {
  // A step of 0 or 1 adds nothing. A step of 4 adds " tylko co 4. próbkę", the alternative of
  // keeping every fourth sample in all four files.
  const std::string keep =
      step > 1 ? " tylko co " + std::to_string(step) + ". próbkę" : std::string();
  // When not even one sample fits, there is no last time to name. Keeping every step-th sample is
  // then the only advice, given only when a step exists.
  if (read == 0) {
    return "Zapis jest zbyt duży: w pamięci programu nie mieści się żadna z jego " +
           std::to_string(samples) + " próbek." +
           (keep.empty() ? "" : " Zostaw we wszystkich czterech plikach" + keep + ".");
  }
  // "po 5 próbek", "po 2 próbki", "po jednej próbce".
  const std::string part = read == 1 ? "po jednej próbce"
                                     : "po najwyżej " + std::to_string(read) +
                                           (CountsInNominative(read) ? " próbki" : " próbek");
  return "Zapis jest zbyt duży dla pamięci programu: wykres obejmuje tylko " +
         (read == 1 ? std::string("pierwszą") : "pierwsze " + std::to_string(read)) + " z " +
         std::to_string(samples) + " próbek, do czasu " + ShortestText(lastTime) +
         ". Podziel zapis we wszystkich czterech plikach na części " + part +
         (keep.empty() ? "" : " albo zostaw w nich" + keep) + ".";
}

std::string ValueBeyondChartMessage(const char* fileName, int sample, float value, int line,
                                    std::string_view written, bool marker, int further) {
  // A line above 0 means the value's place in the file text is known, so it is quoted as written.
  // Otherwise the message names the sample and the stored value in its shortest form.
  const std::string placeAndValue =
      line > 0 ? FileAndLine(fileName, line) + "wartość " + OffendingText(written)
               : FileAndSample(fileName, sample) + "wartość " + ShortestText(value);
  // A marker is a value that looks like an instrument's overload or no-reading mark rather than a
  // measurement, so the sentence adds kPutANumberThere.
  if (marker) {
    return placeAndValue +
           " to chyba znacznik przeciążenia lub braku odczytu przyrządu, nie pomiar;" +
           kBeyondAxis + AlongTheEdge("krzywa", "wartości", further, kPutANumberThere);
  }
  return placeAndValue + kBeyondAxis + AlongTheEdge("krzywa", "wartości", further);
}

std::string ErrorBeyondChartMessage(int sample, float time, float error, int further) {
  // A non-finite error cannot be printed as a value, so the message says only that it exceeds the
  // program's number range. A finite error is printed and placed beyond the axis.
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

std::string TimeGoesBackMessage(const TimePlace& time, const TimePlace& before,
                                bool counterWrapped) {
  // counterWrapped chooses the advice. A wrapped 16-bit counter is mended by adding 65536 from
  // here on; otherwise a restart is assumed, and the record should be split here in all four
  // files.
  return TimeFileAt(time) + "czas " + TimeWritten(time) + " jest mniejszy niż poprzedni, " +
         TimeText(before) +
         ", a powinien rosnąć: krzywe wracają tu w lewo, a powiększanie fragmentu działa "
         "błędnie. " +
         (counterWrapped
              ? "To przepełnienie 16-bitowego licznika (po 65535 liczy od 0): dodaj 65536 do tego "
                "i dalszych czasów."
              : "Jeśli rejestrator uruchomiono ponownie, podziel zapis w tym miejscu na dwa, we "
                "wszystkich czterech plikach.");
}

std::string TimesEqualMessage(const TimePlace& first, const TimePlace& last, bool writtenApart) {
  // writtenApart means the times were written differently but stored as one value, so a finer unit
  // is advised. Otherwise they were written alike, and each sample needs its own time.
  return "Plik " + Quoted(kTimeFile) + ": wszystkie czasy, od " + TimeText(first) + " do " +
         TimeText(last) + ", mają w programie tę samą wartość " + ShortestText(first.value) +
         ", więc oś czasu ma zerową długość. " +
         (writtenApart ? "Zapisz czas w jednostce, w której kolejne próbki się różnią (np. w "
                         "mikrosekundach)."
                       : "Zapisz w tym pliku czas każdej próbki.");
}

std::string RepeatedTimesMessage(const TimePlace& time, const TimePlace& before,
                                 const CollapsedTimes& compared, int samples) {
  // The verb and noun agree with distinct, and the sample noun with all: 3 distinct times in 10
  // samples give "są tylko 3 różne czasy na 10 próbek".
  const auto distinct = static_cast<std::uint64_t>(compared.writtenDistinct);
  const auto all = static_cast<std::uint64_t>(samples);
  return TimeFileAt(time) + "czas " + TimeWritten(time) +
         " jest zapisany tak samo jak poprzedni, " + TimeText(before) + ", a w pliku " +
         (CountsInNominative(distinct) ? "są" : "jest") + " tylko " + std::to_string(distinct) +
         (CountsInNominative(distinct) ? " różne czasy" : " różnych czasów") + " na " +
         std::to_string(all) + (CountsInNominative(all) ? " próbki" : " próbek") +
         ": zapisz czas z większą liczbą cyfr po kropce, licząc go od początku zapisu.";
}

std::string CollapsedTimesMessage(const TimePlace& time, const TimePlace& before,
                                  const CollapsedTimes& collapsed, const TimePlace& first) {
  // fromStartKeepsThem chooses the advice: subtract the first time when that keeps the stored
  // times apart, or else change the unit. The message puts a float's precision at about seven
  // digits.
  return TimeFileAt(time) + "czas " + TimeWritten(time) +
         " ma w programie tę samą wartość co poprzedni, " + TimeText(before) +
         ": program pamięta około 7 cyfr liczby i odróżnia tylko " +
         std::to_string(collapsed.storedDistinct) + " z " +
         std::to_string(collapsed.writtenDistinct) + " różnych czasów. " +
         (collapsed.fromStartKeepsThem
              ? "Odejmij od każdego czasu pierwszy, " + TimeWritten(first) +
                    ", by liczyć czas od początku zapisu."
              : std::string("Zapisz czas w innej jednostce, w której kolejne próbki się różnią."));
}

std::string TimeSpanMessage(const TimePlace& first, const TimePlace& last, bool tooLong) {
  // tooLong chooses between a span beyond the float range (about 3.4e38) and one too short for the
  // time axis; both get the same advice to change the unit.
  return "Plik " + Quoted(kTimeFile) + ": czasy od " + TimeText(first) + " do " + TimeText(last) +
         " obejmują przedział " +
         (tooLong ? "dłuższy niż zakres liczb programu (około 3.4e38)"
                  : "krótszy, niż oś czasu może pokazać") +
         ": zapisz czas w innej jednostce.";
}

// The noun stands before the count, so no plural agreement is needed here.
std::string SamplesShownMessage(int samples) {
  return "Liczba próbek na wykresie: " + std::to_string(samples) + ".";
}

std::string NoSampleMessage() {
  return "Nie odczytano żadnej próbki: wykres jest pusty.";
}

std::string WhatToDoMessage() {
  return "Popraw pliki danych i uruchom program ponownie.";
}
