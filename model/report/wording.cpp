/*
 * Turns a finding into the one line of Polish text that the report shows for it. FindingText asks
 * PartsOf for the line's parts: the kind's sentence from kSentences, plus the optional tails that
 * follow a word that is not a number. Render copies each template and replaces every braced name,
 * through Fill for plain values or Plural for a count with the word form its number needs, with
 * PolishPlural choosing that form. FindingText then drops optional parts, from the last one back,
 * until the line fits kLongestLine characters. The last three functions give the fixed lines of
 * the report that are not tied to a finding.
 */
#include "model/report/wording.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "model/report/offending_text.h"
#include "model/value_axis.h"

namespace {

// Beyond the value axis, which the fit pulls in to kLargestAxisEnd.
static_assert(kLargestAxisEnd == static_cast<double>(1e37f), "the texts name the axis limit");

// The sentence of each kind of finding, whole, so that a search finds it by any of its words. A
// {name} stands for a part of the finding (see `Fill`); {n:a|b|c} for the count n with the word
// in the Polish form its number asks for, {n?a|b|c} for that form alone.
struct Sentence {
  // The kind this sentence belongs to; SentenceOf takes the first entry with a matching kind, so a
  // second entry for the same kind would never be used.
  FindingKind kind;
  // The template; each braced name is replaced by Render, and a name that Fill does not know comes
  // out as the bare name, without its braces.
  std::string_view text;
};

// Searched from the start for each finding, so the order of the entries matters only for
// duplicates. A kind with no entry gets an empty sentence, and its line then holds only the tails
// that PartsOf adds.
constexpr Sentence kSentences[] = {
    // A file that could not be read.
    {FindingKind::FileMissing, "Brak pliku {plik} w bieżącym folderze."},
    {FindingKind::FileUnderHiddenExtension,
     "Brak pliku {plik} w bieżącym folderze, jest za to {nazwa}: Eksplorator Windows ukrywa "
     "rozszerzenia, zmień nazwę tego pliku na {plik}."},
    {FindingKind::FileUnderOtherName,
     "Brak pliku {plik} w bieżącym folderze, jest za to {nazwa}: zmień nazwę tego pliku na "
     "{plik}."},
    {FindingKind::FileIsFolder, "W bieżącym folderze {plik} jest folderem, a nie plikiem."},
    {FindingKind::FileTooLarge, "Plik {plik} jest zbyt duży, by zmieścił się w pamięci programu."},
    {FindingKind::FileUnreadable,
     "Nie można odczytać pliku {plik}: jest otwarty w innym programie albo brak do niego "
     "dostępu."},
    // A file that is no text of numbers.
    {FindingKind::ZipWorkbook,
     "Plik {plik} jest skoroszytem arkusza kalkulacyjnego (XLSX lub ODS), a nie tekstem: zapisz "
     "kolumnę {kolumna} jako tekst w pliku o tej nazwie."},
    {FindingKind::OldWorkbook,
     "Plik {plik} jest skoroszytem arkusza kalkulacyjnego (XLS), a nie tekstem: zapisz kolumnę "
     "{kolumna} jako tekst w pliku o tej nazwie."},
    {FindingKind::MatFile,
     "Plik {plik} jest binarnym plikiem danych MATLAB-a (.mat), a nie tekstem: zapisz kolumnę "
     "{kolumna} jako tekst, np. poleceniem writematrix(t, '{nazwa pliku}')."},
    {FindingKind::Gzip,
     "Plik {plik} jest archiwum gzip, a nie tekstem: rozpakuj go i nadaj rozpakowanemu plikowi tę "
     "nazwę."},
    {FindingKind::WebPage,
     "Plik {plik} jest stroną internetową (HTML), a nie danymi: pobieranie się nie udało. Pobierz "
     "dane ponownie, jako plik tekstowy."},
    {FindingKind::Utf16,
     "Plik {plik} jest zapisany w kodowaniu UTF-16 (Unicode), którego program nie czyta: zapisz "
     "go jako tekst ANSI lub UTF-8."},
    {FindingKind::Utf32,
     "Plik {plik} jest zapisany w kodowaniu UTF-32, którego program nie czyta: zapisz go jako "
     "tekst ANSI lub UTF-8."},
    // The first word of a file that is not a number.
    {FindingKind::NulBytesToTheEnd,
     "Plik {plik}, wiersz {wiersz}: od tego miejsca do końca plik zawiera same bajty zerowe (NUL, "
     "{n} B), jakie zostawia rejestrator po zaniku zasilania: usuń je."},
    {FindingKind::NulBytes,
     "Plik {plik}, wiersz {wiersz}: stoją tu bajty zerowe (NUL, {n} B), które nie są tekstem: "
     "plik jest uszkodzony, usuń je."},
    {FindingKind::ControlByte,
     "Plik {plik}, wiersz {wiersz}: stoi tu bajt 0x{bajt}, który nie jest znakiem tekstu: plik "
     "jest uszkodzony albo nie jest plikiem tekstowym."},
    {FindingKind::ControlByteAfter,
     "Plik {plik}, wiersz {wiersz}: po {słowo} stoi bajt 0x{bajt}, który nie jest znakiem "
     "tekstu: plik jest uszkodzony albo nie jest plikiem tekstowym."},
    {FindingKind::InvisibleBefore,
     "Plik {plik}, wiersz {wiersz}: przed liczbą {liczba} stoi niewidoczny znak ({znak}), którego "
     "program nie czyta: usuń go."},
    {FindingKind::InvisibleIn,
     "Plik {plik}, wiersz {wiersz}: w liczbie {liczba} stoi niewidoczny znak ({znak}), którego "
     "program nie czyta: usuń go."},
    {FindingKind::InvisibleAfter,
     "Plik {plik}, wiersz {wiersz}: po liczbie {liczba} stoi niewidoczny znak ({znak}), którego "
     "program nie czyta: usuń go."},
    {FindingKind::Infinity,
     "Plik {plik}, wiersz {wiersz}: {słowo} to nieskończoność: tak program, który zapisał "
     "plik, zapisuje wynik przepełnienia w obliczeniach. Wpisz tu liczbę albo usuń tę próbkę ze "
     "wszystkich czterech "
     "plików."},
    {FindingKind::NaN,
     "Plik {plik}, wiersz {wiersz}: {słowo} to wartość nieokreślona (NaN): tak program, "
     "który zapisał plik, zapisuje wynik nieudanego obliczenia albo brak odczytu. Wpisz tu liczbę "
     "albo usuń tę próbkę "
     "ze wszystkich czterech plików."},
    {FindingKind::FormulaError,
     "Plik {plik}, wiersz {wiersz}: {słowo} to błąd formuły arkusza kalkulacyjnego. Wpisz tu "
     "liczbę albo usuń tę próbkę ze wszystkich czterech plików."},
    {FindingKind::DashForMinus,
     "Plik {plik}, wiersz {wiersz}: {słowo} to liczba ze znakiem podobnym do minusa (z edytora "
     "tekstu), którego program nie czyta: wpisz zwykły minus ({liczba})."},
    {FindingKind::ClockTime,
     "Plik {plik}, wiersz {wiersz}: {słowo} to godzina, a nie liczba: zapisz czas jako liczbę "
     "sekund."},
    {FindingKind::Date,
     "Plik {plik}, wiersz {wiersz}: {słowo} to data, a nie liczba: zapisz czas jako liczbę sekund "
     "od początku zapisu."},
    {FindingKind::CutExponent,
     "Plik {plik}, wiersz {wiersz}: {słowo} to liczba urwana po literze E, jak przy zaniku "
     "zasilania: jej wartości nie da się odtworzyć (bez litery E byłaby to inna liczba). Wpisz tu "
     "liczbę albo usuń tę próbkę ze wszystkich czterech plików."},
    {FindingKind::Hexadecimal,
     "Plik {plik}, wiersz {wiersz}: {słowo} to liczba szesnastkowa: zapisz ją dziesiętnie "
     "({liczba})."},
    {FindingKind::LetterForDigit,
     "Plik {plik}, wiersz {wiersz}: {słowo} to liczba z literą w miejscu cyfry (O zamiast 0, l "
     "lub I zamiast 1): wpisz cyfry ({liczba})."},
    {FindingKind::TimesTenPower,
     "Plik {plik}, wiersz {wiersz}: {słowo} to liczba z potęgą dziesięciu zapisaną jak w "
     "edytorze tekstu: zapisz ją z literą E ({liczba})."},
    {FindingKind::BareHexadecimal,
     "Plik {plik}, wiersz {wiersz}: {słowo} to chyba liczba szesnastkowa, jak zapis rejestru "
     "sterownika ({liczba}): zapisz dziesiętnie wszystkie liczby tego pliku, bo i te złożone z "
     "samych cyfr są wtedy szesnastkowe."},
    {FindingKind::Quoted,
     "Plik {plik}, wiersz {wiersz}: {słowo} to liczba w cudzysłowie: zapisz ją bez cudzysłowu "
     "({liczba})."},
    {FindingKind::Glued,
     "Plik {plik}, wiersz {wiersz}: {słowo} to dwie liczby sklejone bez końca wiersza, jak przy "
     "łączeniu plików: wstaw między nie koniec wiersza ({liczba})."},
    {FindingKind::NoValue,
     "Plik {plik}, wiersz {wiersz}: {słowo} to znak braku odczytu, a nie liczba. Wpisz tu liczbę "
     "albo usuń tę próbkę ze wszystkich czterech plików."},
    {FindingKind::FortranExponent,
     "Plik {plik}, wiersz {wiersz}: {słowo} to liczba z wykładnikiem po literze D (zapis "
     "Fortranu): zapisz go po literze E ({liczba})."},
    {FindingKind::Thousands,
     "Plik {plik}, wiersz {wiersz}: {słowo} to liczba z separatorem tysięcy: zapisz ją bez niego, "
     "z kropką dziesiętną ({liczba})."},
    {FindingKind::ThousandsEverywhere,
     "Plik {plik}, wiersz {wiersz}: {słowo} to liczba z separatorem tysięcy, jak dalsze liczby "
     "tego pliku: usuń z pliku wszystkie separatory tysięcy ({liczba})."},
    {FindingKind::TrailingMinus,
     "Plik {plik}, wiersz {wiersz}: {słowo} to liczba ze znakiem minus na końcu, jak zapisuje go "
     "COBOL i programy księgowe: wpisz minus przed liczbą ({liczba})."},
    {FindingKind::DecimalComma,
     "Plik {plik}, wiersz {wiersz}: {słowo} nie jest liczbą: separatorem dziesiętnym jest kropka "
     "({liczba})."},
    {FindingKind::DecimalCommasEverywhere,
     "Plik {plik}, wiersz {wiersz}: {słowo} nie jest liczbą: separatorem dziesiętnym jest kropka "
     "({liczba}). Przecinki dziesiętne stoją w całym pliku: zamień w nim wszystkie przecinki na "
     "kropki."},
    {FindingKind::Percent,
     "Plik {plik}, wiersz {wiersz}: {słowo} to liczba ze znakiem procentu: zapisz samą liczbę "
     "({liczba})."},
    {FindingKind::Unit,
     "Plik {plik}, wiersz {wiersz}: {słowo} to liczba z jednostką {jednostka}: zapisz samą liczbę "
     "({liczba})."},
    {FindingKind::UnitApart,
     "Plik {plik}, wiersz {wiersz}: {słowo} po liczbie {liczba} to chyba jednostka: usuń ją, "
     "zostaw samą liczbę."},
    {FindingKind::OutOfRange,
     "Plik {plik}, wiersz {wiersz}: liczba {słowo} wykracza poza zakres liczb programu (około "
     "3.4e38). Wpisz tu liczbę albo usuń tę próbkę ze wszystkich czterech plików."},
    {FindingKind::ColumnsInWord,
     "Plik {plik}, wiersz {wiersz}: {słowo} nie jest liczbą: wiersz ma kilka kolumn, a plik "
     "powinien mieć jedną (zapisz każdą kolumnę arkusza w osobnym pliku)."},
    {FindingKind::NotANumber, "Plik {plik}, wiersz {wiersz}: {słowo} nie jest liczbą."},
    {FindingKind::HeaderOctave,
     "Plik {plik}, wiersz {wiersz}: {wiersze} to nagłówek zapisu Octave: {usuń} (albo zapisz dane "
     "poleceniem save -ascii)."},
    {FindingKind::HeaderLabView,
     "Plik {plik}, wiersz {wiersz}: {wiersze} to nagłówek pliku pomiarowego LabVIEW: {usuń}."},
    {FindingKind::HeaderLabViewColumns,
     "Plik {plik}, wiersz {wiersz}: {wiersze} to nagłówek pliku pomiarowego LabVIEW: zapisz z "
     "LabVIEW samą kolumnę {kolumna}, bez nagłówka, jako tekst z kropką dziesiętną."},
    {FindingKind::CommentLine, "Plik {plik}, wiersz {wiersz}: ten wiersz to komentarz: {usuń}."},
    {FindingKind::CommentLines,
     "Plik {plik}, wiersz {wiersz}: wiersze 1-{do} to komentarze: {usuń}."},
    {FindingKind::HeaderWord,
     "Plik {plik}, wiersz {wiersz}: {słowo} nie jest liczbą: to chyba nagłówek, {usuń}."},
    {FindingKind::HeaderLines,
     "Plik {plik}, wiersz {wiersz}: wiersze 1-{do} to chyba nagłówek: {usuń}."},
    {FindingKind::HeaderOverColumns,
     "Plik {plik}, wiersz {wiersz}: {wiersze} to nagłówek kolumn, a w każdym wierszu pod nim "
     "{n?jest|są|jest} {n:liczba|liczby|liczb}: zapisz w tym pliku samą kolumnę {kolumna}, bez "
     "nagłówka, po jednej liczbie w wierszu{przecinek dziesiętny}."},
    {FindingKind::SecondHeader,
     "Plik {plik}, wiersz {wiersz}: {słowo} nie jest liczbą: to nagłówek w środku pliku, od "
     "którego zaczyna się drugi zapis doklejony do pierwszego. Zostaw w pliku jeden zapis, tak "
     "samo we wszystkich czterech plikach."},
    {FindingKind::TextOnly,
     "Plik {plik}, wiersz {wiersz}: w pliku nie ma żadnej liczby, jest tylko tekst: zapisz w nim "
     "kolumnę {kolumna}."},
    {FindingKind::ElidedList,
     "Plik {plik}, wiersz {wiersz}: {słowo} - to lista liczb w nawiasach skrócona przez \"...\", "
     "jak Python wypisuje długą tablicę: brakuje w niej liczb, zapisz całą tablicę funkcją "
     "numpy.savetxt."},
    {FindingKind::BracketedList,
     "Plik {plik}, wiersz {wiersz}: {słowo} - to lista liczb w nawiasach, jak wypisuje ją Python "
     "lub MATLAB: zapisz tablicę przez numpy.savetxt lub writematrix albo usuń nawiasy{typy} i "
     "{separatory}, zostaw liczby rozdzielone odstępami."},
    {FindingKind::SemicolonColumnsDecimalComma,
     "Plik {plik}, wiersz {wiersz}: {słowo} - plik zawiera kolumny rozdzielone średnikami, z "
     "przecinkiem dziesiętnym (tak zapisuje CSV arkusz w polskich ustawieniach): zapisz z arkusza "
     "samą kolumnę {kolumna} jako tekst, z kropką dziesiętną."},
    {FindingKind::SeparatedColumns,
     "Plik {plik}, wiersz {wiersz}: {słowo} - w każdym wierszu pliku {n?jest|są|jest} "
     "{n:liczba|liczby|liczb} {n?rozdzielona|rozdzielone|rozdzielonych} {separatorami}, czyli "
     "kolumny: zostaw w tym pliku tylko kolumnę {kolumna}, po jednej liczbie w wierszu."},
    {FindingKind::ColumnKept,
     "Plik {plik}, wiersz {wiersz}: w każdym wierszu pliku {n?jest|są|jest} "
     "{n:liczba|liczby|liczb}, czyli kolumny: zostaw w nim tylko kolumnę {kolumna} (kolumna "
     "{nr kolumny}){bez nagłówka}, po jednej liczbie w wierszu{przecinek dziesiętny}."},
    {FindingKind::SeparatorEndsLines,
     "Plik {plik}, wiersz {wiersz}: {słowo} - każdy wiersz pliku kończy się {separatorem}: usuń "
     "je z końców wierszy."},
    {FindingKind::SeparatorEndsLinesDecimalComma,
     "Plik {plik}, wiersz {wiersz}: {słowo} - każdy wiersz pliku kończy się {separatorem}: usuń "
     "je z końców wierszy, a przecinki zamień na kropki."},
    {FindingKind::SeparatedRow,
     "Plik {plik}, wiersz {wiersz}: {słowo} - plik zawiera liczby rozdzielone {separatorami}: "
     "zamień {separatory} na odstępy."},
    {FindingKind::SeparatedRowDecimalComma,
     "Plik {plik}, wiersz {wiersz}: {słowo} - plik zawiera liczby rozdzielone {separatorami}: "
     "zamień {separatory} na odstępy, a przecinki dziesiętne na kropki."},
    // What stands around the number on every line of a file.
    {FindingKind::AroundTimeStamp,
     "Plik {plik}, wiersz {wiersz}: każdy wiersz pliku zaczyna się od godziny i strzałki "
     "({przed}), jak zapisuje monitor portu szeregowego: usuń je ze wszystkich wierszy, zostaw "
     "same liczby."},
    {FindingKind::AroundBracketIndex,
     "Plik {plik}, wiersz {wiersz}: każdy wiersz pliku zaczyna się od numeru w nawiasach "
     "kwadratowych ({przed}), jak wypisuje liczby funkcja print() języka R: usuń te numery razem "
     "z nawiasami ze wszystkich wierszy, zostaw same liczby."},
    {FindingKind::AroundTypeSuffix,
     "Plik {plik}, wiersz {wiersz}: liczby pliku są zapisane jak tablica języka C, z literą typu "
     "po każdej ({po}): usuń litery typu, przecinki i nawiasy klamrowe ze wszystkich wierszy, "
     "zostaw same liczby."},
    {FindingKind::AroundQuotes,
     "Plik {plik}, wiersz {wiersz}: każda liczba pliku stoi w cudzysłowie: usuń cudzysłowy ze "
     "wszystkich wierszy."},
    {FindingKind::AroundQuotedDecimalComma,
     "Plik {plik}, wiersz {wiersz}: każda liczba pliku stoi w cudzysłowie, z przecinkiem "
     "dziesiętnym{grupy}: usuń cudzysłowy{bez grup}, a przecinki dziesiętne zamień na kropki."},
    {FindingKind::AroundQuotedThousands,
     "Plik {plik}, wiersz {wiersz}: każda liczba pliku stoi w cudzysłowie{grupy}: usuń "
     "cudzysłowy{bez grup}."},
    {FindingKind::AroundUnit,
     "Plik {plik}, wiersz {wiersz}: po każdej liczbie pliku stoi jednostka {po}: usuń ją ze "
     "wszystkich wierszy, zostaw same liczby."},
    {FindingKind::AroundInvisible,
     "Plik {plik}, wiersz {wiersz}: po każdej liczbie pliku stoi niewidoczny znak ({znak}), "
     "którego program nie czyta: usuń go ze wszystkich wierszy."},
    {FindingKind::AroundIndexColumn,
     "Plik {plik}, wiersz {wiersz}: pierwsza kolumna pliku to numery wierszy, od {przed}: usuń ją "
     "ze wszystkich wierszy, zostaw same liczby."},
    {FindingKind::AroundLabel,
     "Plik {plik}, wiersz {wiersz}: każda liczba pliku stoi w napisie {przed}...{po}: usuń ze "
     "wszystkich wierszy wszystko oprócz liczb."},
    {FindingKind::CauseUnknown,
     "Plik {plik}, wiersz {wiersz}: {słowo} nie jest liczbą. Przyczyny nie da się ustalić. Wpisz "
     "tu liczbę albo usuń tę próbkę ze wszystkich czterech plików."},
    {FindingKind::NumbersUnrecognised,
     "Plik {plik}, wiersz {wiersz}: {słowo} nie jest liczbą, a program nie rozpoznaje, jak "
     "zapisano liczby w tym pliku. Przyczyny nie da się ustalić, a usuwanie kolejnych próbek "
     "zniszczyłoby dane."},
    {FindingKind::HeaderHoldingASample,
     "Plik {plik}, wiersz {wiersz}: {słowo} nie jest liczbą, a pozostałe pliki mają tu liczby: to "
     "nie nagłówek. Przyczyny nie da się ustalić. Wpisz tu liczbę albo usuń tę próbkę ze "
     "wszystkich czterech plików."},
    // The files' numbers against each other.
    {FindingKind::TextAfterEndMark,
     "Plik {plik}, wiersz {wiersz}: znak Ctrl-Z (dawny znak końca pliku) kończy odczyt, dalsza "
     "część pliku jest pomijana."},
    {FindingKind::EmptyCell,
     "Plik {plik}, wiersz {wiersz}: w tym wierszu nie ma liczby, a pozostałe pliki mają w nim "
     "liczbę: od próbki {próbka słowa} próbki tego pliku stoją o jedną wcześniej niż w "
     "pozostałych. "
     "Wpisz tu liczbę albo usuń ten wiersz ze wszystkich czterech plików."},
    {FindingKind::EmptyCells,
     "Plik {plik}, wiersz {wiersz}: w {n} wierszach tego pliku ({wiersze listy}) nie ma liczby, a "
     "pozostałe pliki mają w nich liczby: od próbki {próbka słowa} próbki tego pliku stoją "
     "wcześniej niż w pozostałych. Wpisz w nich liczby albo usuń te wiersze ze wszystkich "
     "czterech plików."},
    {FindingKind::ExtraLine,
     "Plik {plik}, wiersz {wiersz}: tego wiersza nie mają pozostałe pliki: od próbki "
     "{próbka słowa} próbki tego pliku stoją o jedną później niż w pozostałych. Usuń ten wiersz."},
    {FindingKind::RepeatedLine,
     "Plik {plik}, wiersz {wiersz}: ten wiersz powtarza poprzedni, a pozostałe pliki go nie mają: "
     "od próbki {próbka słowa} próbki tego pliku stoją o jedną później niż w pozostałych. Usuń ten "
     "wiersz."},
    {FindingKind::MissingLine,
     "Plik {plik}, wiersz {wiersz}: brakuje tu wiersza, który mają pozostałe pliki: od próbki "
     "{próbka słowa} próbki tego pliku stoją o jedną wcześniej niż w pozostałych. Wpisz tu "
     "brakującą liczbę."},
    {FindingKind::FewerNumbers,
     "Plik {plik} zawiera mniej liczb ({n}) niż plik \"czas.txt\" ({m})."},
    {FindingKind::FewerNumbersCutOff,
     "Plik {plik} zawiera mniej liczb ({n}) niż plik \"czas.txt\" ({m}). Kończy się w środku "
     "wiersza, jak urwany w czasie zapisu: zapisz go ponownie w całości."},
    {FindingKind::ColumnsBesideOneNumber,
     "Plik {plik}, wiersz {wiersz}: {wiersz danych} - w każdym wierszu tego pliku {n?jest|są|jest} "
     "{n:liczba|liczby|liczb}, a w pozostałych plikach jedna: to kolumny arkusza. Zapisz w tym "
     "pliku tylko kolumnę {kolumna}. Wykres bierze te liczby po kolei jako kolejne próbki."},
    {FindingKind::ColumnsBesideTimes,
     "Plik {plik}, wiersz {wiersz}: {wiersz danych} - w każdym wierszu tego pliku {n?jest|są|jest} "
     "{n:liczba|liczby|liczb}, a w pliku \"czas.txt\" jedna: to kolumny arkusza. Zapisz w tym "
     "pliku tylko kolumnę {kolumna}. Wykres bierze te liczby po kolei jako kolejne próbki."},
    {FindingKind::ColumnsOfTimes,
     "Plik {plik}, wiersz {wiersz}: {wiersz danych} - w każdym wierszu tego pliku {n?jest|są|jest} "
     "{n:liczba|liczby|liczb}: to kolumny arkusza. Zapisz w tym pliku tylko kolumnę {kolumna}. "
     "Wykres bierze te liczby po kolei jako kolejne próbki."},
    {FindingKind::ColumnsTooInOne,
     "Plik {pliki} także ma w każdym wierszu kilka liczb: zapisz w nim tylko kolumnę tego "
     "przebiegu."},
    {FindingKind::ColumnsTooInSeveral,
     "Pliki {pliki} także mają w każdym wierszu kilka liczb: zapisz w każdym z nich tylko kolumnę "
     "jego przebiegu."},
    {FindingKind::BlankGrouped,
     "Plik {plik}, wiersz {wiersz}: {słowo} to chyba jedna liczba z odstępem między tysiącami, a "
     "program czyta ją jako kilka liczb: zapisz ją bez odstępu ({liczba}). Od tego miejsca próbki "
     "tego pliku są przesunięte."},
    {FindingKind::NoNumbers, "Plik {plik} nie zawiera żadnej liczby."},
    {FindingKind::TimesFirst,
     "Plik {plik} zaczyna się od czasów z pliku \"czas.txt\" ({n:liczba|liczby|liczb}), a dopiero "
     "po nich stoją wartości przebiegu, jak zapisuje macierz [t y] funkcja fprintf MATLAB-a: usuń "
     "z tego pliku pierwsze {n:liczba|liczby|liczb}, do wiersza {do} włącznie."},
    {FindingKind::RecordCut,
     "Zapis jest zbyt duży dla pamięci programu: wykres obejmuje tylko pierwsze {n} z {m} próbek, "
     "do czasu {wartość}. Podziel zapis we wszystkich czterech plikach na części po najwyżej "
     "{n:próbkę|próbki|próbek}{albo co k}."},
    {FindingKind::RecordCutOne,
     "Zapis jest zbyt duży dla pamięci programu: wykres obejmuje tylko pierwszą z {m} próbek, do "
     "czasu {wartość}. Podziel zapis we wszystkich czterech plikach na części po jednej "
     "próbce{albo co k}."},
    {FindingKind::RecordNoSampleFits,
     "Zapis jest zbyt duży: w pamięci programu nie mieści się żadna z jego {m} próbek.{co k}"},
    // The values.
    {FindingKind::ValueBeyondChart,
     "{wartość w pliku} leży poza zakresem wykresu (±1e37), w tym miejscu krzywa biegnie po "
     "krawędzi ramki.{dalsze wartości}"},
    {FindingKind::MarkerBeyondChart,
     "{wartość w pliku} to chyba znacznik przeciążenia lub braku odczytu przyrządu, nie pomiar; "
     "leży poza zakresem wykresu (±1e37), w tym miejscu krzywa biegnie po krawędzi ramki. Wpisz "
     "tu liczbę albo usuń tę próbkę ze wszystkich czterech plików.{dalsze wartości}"},
    {FindingKind::ErrorBeyondChart,
     "Próbka {próbka} (czas {czas próbki}): uchyb (wartość zadana - odpowiedź) wynosi {wartość} i "
     "leży poza zakresem wykresu (±1e37), w tym miejscu krzywa uchybu biegnie po krawędzi "
     "ramki.{dalsze próbki}"},
    {FindingKind::ErrorInfinite,
     "Próbka {próbka} (czas {czas próbki}): uchyb (wartość zadana - odpowiedź) przekracza zakres "
     "liczb programu, w tym miejscu krzywa uchybu biegnie po krawędzi ramki.{dalsze próbki}"},
    // The times.
    {FindingKind::TimeGoesBack,
     "{miejsce czasu}czas {czas} jest mniejszy niż poprzedni, {poprzedni}, a powinien rosnąć: "
     "krzywe wracają tu w lewo, a powiększanie fragmentu działa błędnie. Jeśli rejestrator "
     "uruchomiono ponownie, podziel zapis w tym miejscu na dwa, we wszystkich czterech plikach."},
    {FindingKind::TimesNewestFirst,
     "Plik \"czas.txt\": czasy maleją od pierwszego, {pierwszy}, do ostatniego, {czas w wierszu}, "
     "jak w zapisie od najnowszej próbki: odwróć kolejność wierszy we wszystkich czterech "
     "plikach."},
    {FindingKind::TimesUnordered,
     "{miejsce czasu}czas {czas} jest mniejszy niż poprzedni, {poprzedni}, a czasy cofają się tak "
     "w {n} miejscach: próbki nie są ułożone w kolejności czasu, jak po posortowaniu według innej "
     "kolumny."},
    {FindingKind::FilesSwapped,
     "Plik \"czas.txt\": czasy nie rosną, a liczby pliku {pliki} rosną w całym zapisie: to chyba "
     "ten plik zawiera czasy. Zamień nazwami pliki \"czas.txt\" i {pliki}."},
    {FindingKind::CounterWrapped,
     "{miejsce czasu}czas {czas} jest mniejszy niż poprzedni, {poprzedni}, a powinien rosnąć: "
     "krzywe wracają tu w lewo, a powiększanie fragmentu działa błędnie. To przepełnienie "
     "16-bitowego licznika (po 65535 liczy od 0): dodaj 65536 do tego i dalszych czasów."},
    {FindingKind::TimesEqual,
     "Plik \"czas.txt\": wszystkie czasy, od {pierwszy} do {czas w wierszu}, mają w programie tę "
     "samą wartość {wartość}, więc oś czasu ma zerową długość. Zapisz w tym pliku czas każdej "
     "próbki."},
    {FindingKind::TimesEqualWrittenApart,
     "Plik \"czas.txt\": wszystkie czasy, od {pierwszy} do {czas w wierszu}, mają w programie tę "
     "samą wartość {wartość}, więc oś czasu ma zerową długość. Zapisz czas w jednostce, w której "
     "kolejne próbki się różnią (np. w mikrosekundach)."},
    {FindingKind::RepeatedTimes,
     "{miejsce czasu}czas {czas} jest zapisany tak samo jak poprzedni, {poprzedni}, a w pliku "
     "{n?jest|są|jest} tylko {n:różny czas|różne czasy|różnych czasów} na "
     "{m:próbkę|próbki|próbek}: zapisz czas z większą liczbą cyfr po kropce, licząc go od "
     "początku zapisu."},
    {FindingKind::CollapsedTimesFromStart,
     "{miejsce czasu}czas {czas} ma w programie tę samą wartość co poprzedni, {poprzedni}: "
     "program pamięta około 7 cyfr liczby i odróżnia tylko {n} z {m} różnych czasów. Odejmij od "
     "każdego czasu pierwszy, {pierwszy napis}, by liczyć czas od początku zapisu."},
    {FindingKind::CollapsedTimes,
     "{miejsce czasu}czas {czas} ma w programie tę samą wartość co poprzedni, {poprzedni}: "
     "program pamięta około 7 cyfr liczby i odróżnia tylko {n} z {m} różnych czasów. Podziel "
     "zapis na części albo zostaw w każdym z czterech plików co {k}. próbkę."},
    {FindingKind::TimeSpanTooLong,
     "Plik \"czas.txt\": czasy od {pierwszy} do {czas w wierszu} obejmują przedział dłuższy niż "
     "zakres liczb programu (około 3.4e38): zapisz czas w innej jednostce."},
    {FindingKind::TimeSpanTooShort,
     "Plik \"czas.txt\": czasy od {pierwszy} do {czas w wierszu} obejmują przedział krótszy, niż "
     "oś czasu może pokazać: zapisz czas w innej jednostce."},
};

// What follows a word that is not a number, on the same line.
constexpr std::string_view kSampleLineInEach = " To wiersz {wiersz próbki} w każdym z plików.";
// Used in place of kSampleLineInEach when the sample stands on different lines in the four files;
// {wiersze próbki} lists only the files whose line is known.
constexpr std::string_view kSampleLines = " Wiersze próbki {próbka słowa}: {wiersze próbki}.";
// Added whenever the finding has a second export line, even for findings without a word tail; it
// is optional, so it goes when the line grows too long.
constexpr std::string_view kSecondExport =
    " Od wiersza {drugi zapis} stoi drugi, doklejony zapis: zostaw jeden, tak samo we wszystkich "
    "czterech plikach.";
// One of the two parts PartsOf always keeps after a word that is not a number; it is copied as it
// is, with no names to fill.
constexpr std::string_view kChartEnds = " Wykres obejmuje tylko liczby sprzed tego miejsca.";
// Chosen in place of kChartEnds when the word was read as a number grouped with a blank, so that
// the part before the blank is also named as read.
constexpr std::string_view kChartEndsGrouped =
    " Wykres obejmuje tylko liczby sprzed tego miejsca, a część przed odstępem odczytano jako "
    "osobną liczbę.";
// Chosen when exactly one more such word follows; a larger count takes kMoreWords, which also
// names how many.
constexpr std::string_view kOneMoreWord =
    " Jeszcze jedno słowo, którego nie można odczytać jako liczby, stoi w wierszu {następny}.";
// {dalsze} is the count of further words and {następny} the line of the first of them; both come
// from the finding.
constexpr std::string_view kMoreWords =
    " Dalszych słów, których nie można odczytać jako liczby: {dalsze}, pierwsze z nich w wierszu "
    "{następny}.";

// The box's lines stay within this many characters, whatever the files hold: parts of a line
// that only add to what it says are left out where it would be longer.
constexpr std::size_t kLongestLine = 400;

// Wraps the text in double quotes as it stands; callers pass text that has gone through
// OffendingText first, except file names.
std::string Quoted(std::string_view text) {
  std::string quoted(1, '"');
  quoted += text;
  quoted += '"';
  return quoted;
}

// The shortest text that reads back as the same single.
std::string ShortestText(float value) {
  // std::to_chars for a float with no format and no precision writes the shortest text that reads
  // back to the same value, and 32 characters hold any such text; result.ptr marks its end.
  char text[32];
  const std::to_chars_result result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

// Upper-case hexadecimal padded with zeros to exactly `digits` places, filled from the right while
// the value shifts down four bits at a time. For example, 0x1F with four digits gives 001F, and
// any digits above `digits` are left out.
std::string Hexadecimal(std::uint32_t value, int digits) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text(static_cast<std::size_t>(digits), '0');
  for (int i = digits - 1; i >= 0; --i, value >>= 4) {
    text[static_cast<std::size_t>(i)] = kDigits[value & 0xF];
  }
  return text;
}

// The words of a line with one blank between them, as a tab would show as no character.
std::string OneBlankApart(std::string_view line) {
  // Splits on spaces and tabs only and joins the words with one space, dropping blanks at either
  // end. For example, "1\t\t2  3 " becomes "1 2 3".
  std::string words;
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) {
      ++at;
    }
    // find_first_of returns npos after the last word; the min clamps it to the line's end, so the
    // last word is taken whole.
    const std::size_t end = std::min(line.find_first_of(" \t", at), line.size());
    if (end > at) {
      // The space goes only before the second and later words, so the result never starts with a
      // blank.
      words += words.empty() ? "" : " ";
      words += line.substr(at, end - at);
    }
    at = end;
  }
  return words;
}

// A time as written, or its value where the file changed since it was read; with its line, or
// its sample; and the place of the time file where it stands.
std::string TimeWritten(const TimePlace& time) {
  // A line of 0 means the time's place in the file was not found, so the value held in memory
  // stands in for its written text.
  return time.line > 0 ? Quoted(OffendingText(time.written)) : ShortestText(time.value);
}

// For example, the time as written followed by its line in parentheses, or, where the line is
// unknown, the shortest text of the stored value followed by its sample number.
std::string TimeText(const TimePlace& time) {
  return TimeWritten(time) + (time.line > 0 ? " (wiersz " + std::to_string(time.line) + ")"
                                            : " (próbka " + std::to_string(time.sample) + ")");
}

// The prefix ends in ": " because the time sentences begin with {miejsce czasu} and go on in lower
// case; it names the line or, without one, the sample.
std::string TimeFileAt(const TimePlace& time) {
  return time.line > 0 ? "Plik \"czas.txt\", wiersz " + std::to_string(time.line) + ": "
                       : "Plik \"czas.txt\", próbka " + std::to_string(time.sample) + ": ";
}

// Quoted names joined as "a", "a i b" or "a, b i c": the last name takes the conjunction and the
// others a comma.
std::string FileNames(const std::vector<int>& files) {
  std::string names;
  for (std::size_t i = 0; i < files.size(); ++i) {
    names += i == 0 ? "" : i + 1 == files.size() ? " i " : ", ";
    names += Quoted(kRecordFiles[files[i]]);
  }
  return names;
}

// "31, 32 i 77"; only the first ones of a long list, and "..." for the rest.
std::string LineList(const std::vector<int>& lines) {
  // With more than ten lines, none of the first ten is the last, so all are joined by commas and
  // ", ..." follows. With exactly ten, the tenth takes " i ".
  constexpr std::size_t kNamed = 10;
  std::string list;
  for (std::size_t i = 0; i < lines.size() && i < kNamed; ++i) {
    list += i == 0 ? "" : i + 1 == lines.size() ? " i " : ", ";
    list += std::to_string(lines[i]);
  }
  return lines.size() > kNamed ? list + ", ..." : list;
}

// One entry per file whose line is known (above 0), as the file's name and the line, separated by
// commas. It is empty when no line is known, and PartsOf relies on that to leave the sentence out.
std::string SampleLines(const Finding& finding) {
  std::string lines;
  for (int i = 0; i < kRecordFileCount; ++i) {
    const int line = finding.sampleLines[static_cast<std::size_t>(i)];
    if (line > 0) {
      lines +=
          (lines.empty() ? "" : ", ") + std::string(kRecordFiles[i]) + " " + std::to_string(line);
    }
  }
  return lines;
}

// True only when the first file's line is known and all four lines equal it, so a single unknown
// line (0) makes it false. It chooses the shorter kSampleLineInEach sentence.
bool SameLineInEachFile(const Finding& finding) {
  const auto& lines = finding.sampleLines;
  return lines[0] > 0 &&
         std::all_of(lines.begin(), lines.end(), [&lines](int line) { return line == lines[0]; });
}

// The value of a file beyond the chart, as written on its line, or where the file changed since
// it was read, its sample's value.
std::string ValueInFile(const Finding& finding) {
  // finding.file indexes kRecordFiles; with a known line the value is quoted as written, otherwise
  // the sample number and the stored value are given instead.
  const std::string file = "Plik " + Quoted(kRecordFiles[finding.file]);
  return finding.line > 0 ? file + ", wiersz " + std::to_string(finding.line) + ": wartość " +
                                OffendingText(finding.written)
                          : file + ", próbka " + std::to_string(finding.time.sample) +
                                ": wartość " + ShortestText(finding.value);
}

// Empty when there are no further cases; `what` is passed already in the form that follows a
// count, such as "wartości" or "próbek".
std::string FurtherBeyond(std::string_view what, int further) {
  return further > 0
             ? " Dalszych takich " + std::string(what) + ": " + std::to_string(further) + "."
             : std::string();
}

// "usuń go", "usuń je", and where the same lines go from all four files, from where.
std::string DeleteThem(const Finding& finding) {
  // lastLine counts the lines to delete: 1 takes the singular pronoun and any other count the
  // plural. A trial of EveryFile adds that the lines go from all four files.
  return std::string(finding.lastLine == 1 ? "usuń go" : "usuń je") +
         (finding.trial == AdviceTrial::EveryFile ? " ze wszystkich czterech plików" : "");
}

// The value of a named part of the finding.
std::string Fill(std::string_view name, const Finding& finding) {
  // One comparison per name, in turn; a name not listed falls through to the end and is returned
  // as it stands. File 0 is the time file, which the "kolumna" wording depends on.
  const bool timeFile = finding.file == 0;
  if (name == "plik")
    return Quoted(kRecordFiles[finding.file]);
  if (name == "nazwa pliku")
    return kRecordFiles[finding.file];
  if (name == "wiersz")
    return std::to_string(finding.line);
  if (name == "słowo")
    return Quoted(OffendingText(finding.written));
  if (name == "wiersz danych")
    return Quoted(OffendingText(OneBlankApart(finding.written)));
  if (name == "liczba")
    return OffendingText(finding.number);
  if (name == "jednostka" || name == "nazwa")
    return Quoted(OffendingText(finding.unit));
  // The column to keep is worded as the time column for the time file (file 0) and as the
  // waveform's column for the three other files.
  if (name == "kolumna")
    return timeFile ? "czasu" : "tego przebiegu";
  if (name == "n")
    return std::to_string(finding.count);
  if (name == "m")
    return std::to_string(finding.total);
  if (name == "do")
    return std::to_string(finding.lastLine);
  if (name == "wiersze") {
    return finding.lastLine == 1 ? "ten wiersz" : "wiersze 1-" + std::to_string(finding.lastLine);
  }
  if (name == "usuń")
    return DeleteThem(finding);
  // The byte is always shown as two hexadecimal digits, after the "0x" written in the sentence.
  if (name == "bajt")
    return Hexadecimal(finding.code, 2);
  // A code point is shown in the usual U+ form with four hexadecimal digits.
  if (name == "znak")
    return "U+" + Hexadecimal(finding.code, 4);
  if (name == "przecinek dziesiętny")
    return finding.decimalComma ? ", z kropką dziesiętną" : "";
  // Computed before the two names that use it; a step of 1 or less makes both of them empty.
  const std::string step = std::to_string(finding.step);
  if (name == "albo co k") {
    return finding.step > 1 ? " albo zostaw w nich tylko co " + step + ". próbkę" : "";
  }
  if (name == "co k") {
    return finding.step > 1
               ? " Zostaw we wszystkich czterech plikach tylko co " + step + ". próbkę."
               : "";
  }
  // The column's number as the finding holds it, shown beside the column's name in ColumnKept.
  if (name == "nr kolumny")
    return std::to_string(finding.column);
  // A lastLine above 0 means there are header lines, so the advice adds that the column be saved
  // without its header.
  if (name == "bez nagłówka")
    return finding.lastLine > 0 ? ", bez nagłówka" : "";
  if (name == "typy")
    return finding.typeNames ? ", nazwy typów" : "";
  // Only ';' is worded as semicolons; any other separator is worded as commas, in the three cases
  // that the sentences need.
  const bool semicolons = finding.separator == ';';
  if (name == "separatory")
    return semicolons ? "średniki" : "przecinki";
  if (name == "separatorami")
    return semicolons ? "średnikami" : "przecinkami";
  if (name == "separatorem")
    return semicolons ? "średnikiem" : "przecinkiem";
  // The files other than the finding's own, as FileNames joins them; FilesSwapped names the file
  // that holds the times.
  if (name == "pliki")
    return FileNames(finding.files);
  if (name == "wiersze listy")
    return LineList(finding.lines);
  if (name == "przed")
    return Quoted(OffendingText(finding.written));
  if (name == "po")
    return Quoted(OffendingText(finding.unit));
  // In these two names, finding.number holds the thousands separator; when it is empty, both parts
  // disappear and the sentence speaks of quotes alone.
  if (name == "grupy") {
    return finding.number.empty()
               ? ""
               : " i separatorem tysięcy " + Quoted(OffendingText(finding.number));
  }
  if (name == "bez grup")
    return finding.number.empty() ? "" : " i separatory tysięcy";
  if (name == "wartość")
    return ShortestText(finding.value);
  if (name == "wartość w pliku")
    return ValueInFile(finding);
  if (name == "dalsze wartości")
    return FurtherBeyond("wartości", finding.further);
  if (name == "dalsze próbki")
    return FurtherBeyond("próbek", finding.further);
  // The sample number of finding.time; the value beside it is the stored time, as ShortestText
  // gives it.
  if (name == "próbka")
    return std::to_string(finding.time.sample);
  if (name == "czas próbki")
    return ShortestText(finding.time.value);
  // The finding's place in the time file; the time names below use time, before and first, which
  // ReportTimeBase fills for the time findings.
  if (name == "miejsce czasu")
    return TimeFileAt(finding.time);
  if (name == "czas")
    return TimeWritten(finding.time);
  if (name == "czas w wierszu")
    return TimeText(finding.time);
  if (name == "poprzedni")
    return TimeText(finding.before);
  if (name == "pierwszy")
    return TimeText(finding.first);
  if (name == "pierwszy napis")
    return TimeWritten(finding.first);
  // The step that keeps every k-th sample, rounded up, where count holds the distinct times the
  // program tells apart and total the distinct times as written. For example, 1000 written and 300
  // stored give (1000 + 299) / 300 = 4. Clamping kept to at least 1 keeps a count of 0 from
  // dividing by zero.
  if (name == "k") {
    const std::int64_t kept = std::max<std::int64_t>(finding.count, 1);
    return std::to_string((finding.total + kept - 1) / kept);
  }
  // finding.sample counts from 1, as the shift findings set it (the first shifted sample plus
  // one).
  if (name == "próbka słowa")
    return std::to_string(finding.sample);
  // Only the first file's line; it is used through kSampleLineInEach, which is chosen only when
  // all four lines are equal.
  if (name == "wiersz próbki")
    return std::to_string(finding.sampleLines[0]);
  if (name == "wiersze próbki")
    return SampleLines(finding);
  if (name == "drugi zapis")
    return std::to_string(finding.secondExportLine);
  if (name == "dalsze")
    return std::to_string(finding.further);
  if (name == "następny")
    return std::to_string(finding.nextLine);
  return std::string(name);
}

// Only "m" reads total; any other count name, "n" included, reads count.
std::int64_t CountNamed(std::string_view name, const Finding& finding) {
  return name == "m" ? finding.total : finding.count;
}

// "{n:liczba|liczby|liczb}": the count and the word in its form; "{n?jest|są|jest}": the form.
std::string Plural(std::string_view name, char mark, std::string_view forms,
                   const Finding& finding) {
  // forms holds three forms separated by bars, for one, few and many. For example,
  // {n:liczba|liczby|liczb} gives "1 liczba", "3 liczby", "5 liczb", "12 liczb" and "22 liczby".
  const std::int64_t count = CountNamed(name, finding);
  const std::size_t bar1 = forms.find('|');
  const std::size_t bar2 = forms.find('|', bar1 + 1);
  const std::string_view form = PolishPlural(count) == PluralForm::One ? forms.substr(0, bar1)
                                : PolishPlural(count) == PluralForm::Few
                                    ? forms.substr(bar1 + 1, bar2 - bar1 - 1)
                                    : forms.substr(bar2 + 1);
  // ':' puts the count before the word; '?' gives the form alone, for the verb or adjective that
  // must agree with a count named elsewhere in the sentence.
  return mark == ':' ? std::to_string(count) + " " + std::string(form) : std::string(form);
}

// Copies the text between braced names unchanged and replaces each name. A '{' with no '}' after
// it ends the scan, and the rest is copied as it is.
std::string Render(std::string_view text, const Finding& finding) {
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t open = text.find('{', at);
    // The closing brace is searched for only when an opening one was found; otherwise npos carries
    // through to the check below.
    const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
    if (close == std::string_view::npos) {
      out += text.substr(at);
      break;
    }
    out += text.substr(at, open - at);
    const std::string_view name = text.substr(open + 1, close - open - 1);
    // The first ':' or '?' splits a count's name from its forms, so no name meant for Fill may
    // contain either character.
    const std::size_t mark = name.find_first_of(":?");
    out += mark == std::string_view::npos
               ? Fill(name, finding)
               : Plural(name.substr(0, mark), name[mark], name.substr(mark + 1), finding);
    // The scan goes on after the closing brace, so a filled value is never scanned again, even
    // when it holds braces of its own.
    at = close + 1;
  }
  return out;
}

// A linear search over kSentences; an empty view for a kind that has no sentence.
std::string_view SentenceOf(FindingKind kind) {
  for (const Sentence& sentence : kSentences) {
    if (sentence.kind == kind) {
      return sentence.text;
    }
  }
  return {};
}

// Counts UTF-8 code points by skipping continuation bytes (10xxxxxx), so each Polish letter counts
// once though it takes two bytes, and kLongestLine limits characters rather than bytes.
std::size_t Characters(std::string_view utf8) {
  return static_cast<std::size_t>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// What follows a word that is not a number, each part that only adds to it a part that may go.
struct LinePart {
  // One piece of the line, already rendered; the pieces are joined without separators, so each
  // optional part begins with its own blank.
  std::string text;
  // An essential part is never dropped, however long the line.
  bool essential;
};

// The order of the parts: the sentence (essential), then a second export (optional); after a word
// that is not a number, the sample lines (optional), the chart's end (essential) and further words
// (optional). FindingText drops the optional parts from the back, so the last ones go first.
std::vector<LinePart> PartsOf(const Finding& finding) {
  std::vector<LinePart> parts = {{Render(SentenceOf(finding.kind), finding), true}};
  if (finding.secondExportLine > 0) {
    parts.push_back({Render(kSecondExport, finding), false});
  }
  // A finding without a word tail ends here, after the sentence and the optional second export.
  if (!finding.wordTail) {
    return parts;
  }
  const bool safeAdvice = finding.trial == AdviceTrial::SafeOnly;
  // Only findings with the safe advice name the sample's lines, and only when at least one file's
  // line is known: PlaceAdvisedSamples sets these lines for such findings, in the files other than
  // their own.
  if (safeAdvice && SampleLines(finding).size() > 0) {
    parts.push_back(
        {Render(SameLineInEachFile(finding) ? kSampleLineInEach : kSampleLines, finding), false});
  }
  // Always kept for a word tail, since it tells that the chart stops before the word.
  parts.push_back({std::string(finding.groupedRead ? kChartEndsGrouped : kChartEnds), true});
  if (finding.further > 0) {
    // further counts the words after this one; exactly one chooses the sentence that names its
    // line alone.
    parts.push_back({Render(finding.further == 1 ? kOneMoreWord : kMoreWords, finding), false});
  }
  return parts;
}

}  // namespace

// One only for exactly 1. Few when the last digit is 2 to 4 and the last two digits are not 12 to
// 14. Many otherwise, including 0, 11, 21 and 25; a negative count also takes Many, since % keeps
// the sign in C++.
PluralForm PolishPlural(std::int64_t count) {
  const std::int64_t ones = count % 10, tens = count % 100 / 10;
  if (count == 1) {
    return PluralForm::One;
  }
  return ones >= 2 && ones <= 4 && tens != 1 ? PluralForm::Few : PluralForm::Many;
}

// The parts are rendered once, and joined() rebuilds the whole line for each check of its length.
std::string FindingText(const Finding& finding) {
  std::vector<LinePart> parts = PartsOf(finding);
  const auto joined = [&parts] {
    std::string text;
    for (const LinePart& part : parts) {
      text += part.text;
    }
    return text;
  };
  // The parts that only add to the line go, the last first, while it is too long.
  for (std::size_t i = parts.size(); i-- > 0 && Characters(joined()) > kLongestLine;) {
    if (!parts[i].essential) {
      parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  return joined();
}

// The number follows a colon, so no word has to agree with it in form.
std::string SamplesShownText(int samples) {
  return "Liczba próbek na wykresie: " + std::to_string(samples) + ".";
}

// Shown where no sample was read at all, in place of SamplesShownText.
std::string NoSampleText() {
  return "Nie odczytano żadnej próbki: wykres jest pusty.";
}

// A closing line of the report, with no finding to fill in.
std::string WhatToDoText() {
  return "Popraw pliki danych i uruchom program ponownie.";
}
