// The table of formats: what programs, instruments and the languages of users write into a data
// file where the program expects a plain number, each known thing one row of data. The
// recognisers of the report read these rows, so that knowing a new tool or a new language is one
// row here (with one row of wording where it is a new kind, and one row of tests).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "model/report/file_layout.h"
#include "model/report/number_like.h"

// --- Headers of exporters ---

enum class HeaderMark {
  Line,         // starts a line of the header
  FileStart,    // starts the file itself
  EndOfHeader,  // closes a header; the numbers, or another header, follow it
};

struct HeaderSignature {
  std::string_view start;
  Exporter exporter;
  HeaderMark mark;
};
inline constexpr std::array<HeaderSignature, 4> kHeaderSignatures = {{
    {"# Created by Octave", Exporter::Octave, HeaderMark::Line},
    {"# name:", Exporter::Octave, HeaderMark::Line},
    {"LabVIEW Measurement", Exporter::LabView, HeaderMark::FileStart},
    {"***End_of_Header***", Exporter::LabView, HeaderMark::EndOfHeader},
}};

// The signature that plays `mark` for `exporter`; empty where it has none.
constexpr std::string_view SignatureOf(Exporter exporter, HeaderMark mark) {
  for (const HeaderSignature& signature : kHeaderSignatures) {
    if (signature.exporter == exporter && signature.mark == mark) {
      return signature.start;
    }
  }
  return {};
}

// The marks that start a line of comment, numpy's header or a user's notes. A "#" line amid the
// numbers is taken for the header of a second export, as numpy writes one when files are joined.
struct CommentMark {
  std::string_view start;
  bool startsExport;
};
inline constexpr std::array<CommentMark, 3> kCommentMarks = {{
    {"#", true},
    {"%", false},  // Octave's and MATLAB's comments
    {"//", false},
}};

// --- Words and phrases for a number that is not there ---

struct Spelling {
  std::string_view written;  // as the tool writes it; matched ignoring the case of ASCII letters
  NumberSpelling spelling;
};

// Infinity and not-a-number, matched after a sign "+" or "-", as the C runtimes (glibc, MinGW,
// the Universal CRT), .NET, Java, JavaScript and R write them in the locales users meet.
inline constexpr std::array<Spelling, 12> kNonFiniteWords = {{
    {"inf", NumberSpelling::Infinity},       // C, R's "Inf"
    {"infinity", NumberSpelling::Infinity},  // C, JavaScript
    {"nan", NumberSpelling::NaN},            // C, R, Java, JavaScript, .NET's invariant culture
    {"nieskończoność", NumberSpelling::Infinity},  // .NET, Polish
    {"unendlich", NumberSpelling::Infinity},       // .NET, German
    {"Infini", NumberSpelling::Infinity},          // .NET, French
    {"Infinito", NumberSpelling::Infinity},        // .NET, Spanish
    {"NeuN", NumberSpelling::NaN},                 // .NET, Spanish
    {"nekonečno", NumberSpelling::Infinity},       // .NET, Czech
    {"∞", NumberSpelling::Infinity},               // .NET Core and ICU in most locales
    {"−∞", NumberSpelling::Infinity},              // with the minus sign U+2212
    {"\uFFFD", NumberSpelling::NaN},               // Java's DecimalFormat
}};

// What the old Microsoft runtime writes after "1.#", then any digits: "1.#INF00", "-1.#IND".
inline constexpr std::array<Spelling, 4> kOldMicrosoftNonFinite = {{
    {"INF", NumberSpelling::Infinity},
    {"QNAN", NumberSpelling::NaN},
    {"SNAN", NumberSpelling::NaN},
    {"IND", NumberSpelling::NaN},
}};

// What loggers, databases, R and spreadsheets write for a reading they do not have, as a word.
inline constexpr std::array<Spelling, 9> kNoValueWords = {{
    {"\"\"", NumberSpelling::NoValue},  // an empty cell in a spreadsheet's quotes
    {"''", NumberSpelling::NoValue},
    {"n/a", NumberSpelling::NoValue},
    {"NA", NumberSpelling::NoValue},  // R
    {"null", NumberSpelling::NoValue},
    {"None", NumberSpelling::NoValue},  // Python
    {"nil", NumberSpelling::NoValue},
    {"--", NumberSpelling::NoValue},
    {"?", NumberSpelling::NoValue},
}};

// The error values of spreadsheets' formulas, in English and Polish. Any other word of "#" and
// letters ending in "!" is taken for one too, in whatever language ("#WERT!").
inline constexpr std::array<Spelling, 17> kFormulaErrors = {{
    {"#N/A", NumberSpelling::FormulaError},
    {"#N/D", NumberSpelling::FormulaError},  // Polish "#N/A"
    {"#NULL!", NumberSpelling::FormulaError},
    {"#ZERO!", NumberSpelling::FormulaError},
    {"#DIV/0!", NumberSpelling::FormulaError},
    {"#DZIEL/0!", NumberSpelling::FormulaError},
    {"#VALUE!", NumberSpelling::FormulaError},
    {"#ARG!", NumberSpelling::FormulaError},
    {"#WARTOŚĆ!", NumberSpelling::FormulaError},
    {"#REF!", NumberSpelling::FormulaError},
    {"#ADR!", NumberSpelling::FormulaError},
    {"#NAME?", NumberSpelling::FormulaError},
    {"#NAZWA?", NumberSpelling::FormulaError},
    {"#NUM!", NumberSpelling::FormulaError},
    {"#LICZBA!", NumberSpelling::FormulaError},
    {"#GETTING_DATA", NumberSpelling::FormulaError},
    {"#SPILL!", NumberSpelling::FormulaError},
}};

// Phrases of several words: the states that process historians and SCADA systems write for a
// reading they lack, and not-a-number as .NET writes it in some locales. Matched at the start of
// a word, ignoring the case of ASCII letters.
inline constexpr std::array<Spelling, 16> kPhrases = {{
    {"No Data", NumberSpelling::NoValue},
    {"I/O Timeout", NumberSpelling::NoValue},
    {"Bad Input", NumberSpelling::NoValue},
    {"Comm Fail", NumberSpelling::NoValue},
    {"Not Connect", NumberSpelling::NoValue},
    {"Calc Failed", NumberSpelling::NoValue},
    {"Scan Off", NumberSpelling::NoValue},
    {"Out of Serv", NumberSpelling::NoValue},
    {"Under Range", NumberSpelling::NoValue},
    {"Over Range", NumberSpelling::NoValue},
    {"No Sample", NumberSpelling::NoValue},
    {"Bad Quality", NumberSpelling::NoValue},
    {"nie jest liczbą", NumberSpelling::NaN},  // .NET, Polish
    {"n. def.", NumberSpelling::NaN},          // .NET, German
    {"Non Numérique", NumberSpelling::NaN},    // .NET, French
    {"Není číslo", NumberSpelling::NaN},       // .NET, Czech
}};

inline constexpr std::size_t kLongestPhrase =
    std::max_element(kPhrases.begin(), kPhrases.end(), [](const Spelling& a, const Spelling& b) {
      return a.written.size() < b.written.size();
    })->written.size();

// --- Numbers that instruments write for no measurement ---

struct InstrumentMarker {
  float value;
  bool eitherSign;  // also its negative
  bool andBeyond;   // also any value of greater magnitude
};
inline constexpr std::array<InstrumentMarker, 3> kInstrumentMarkers = {{
    {9.9e37f, true, false},    // SCPI's overload
    {9.91e37f, false, false},  // SCPI's not-a-number
    {3.4e38f, true, true},     // the largest single, 3.402823E38 in all its spellings: "no value"
}};

// --- Characters that editors, word processors and spreadsheets put into numbers ---

// Characters that show nothing, in UTF-8, and the two of them that Windows-1250 has, alone.
struct InvisibleCharacter {
  std::string_view bytes;
  char32_t code;
};
inline constexpr std::array<InvisibleCharacter, 11> kInvisibleCharacters = {{
    {"\xE2\x80\x8B", 0x200B},  // zero-width space
    {"\xE2\x80\x8C", 0x200C},
    {"\xE2\x80\x8D", 0x200D},
    {"\xE2\x80\x8E", 0x200E},  // left-to-right mark
    {"\xE2\x80\x8F", 0x200F},
    {"\xE2\x81\xA0", 0x2060},  // word joiner
    {"\xEF\xBB\xBF", 0xFEFF},  // a byte-order mark inside the text
    {"\xC2\xA0", 0x00A0},      // no-break space
    {"\xC2\xAD", 0x00AD},      // soft hyphen
    {"\xA0", 0x00A0},
    {"\xAD", 0x00AD},
}};

// The invisible character that starts at text[i], if one does.
inline const InvisibleCharacter* InvisibleCharacterAt(std::string_view text, std::size_t i) {
  // Each of them starts with a byte of 0xA0 or more: one comparison for the many bytes that do
  // not, since the layout of a file asks at every line.
  if (i >= text.size() || static_cast<unsigned char>(text[i]) < 0xA0) {
    return nullptr;
  }
  for (const InvisibleCharacter& c : kInvisibleCharacters) {
    if (text.substr(i).starts_with(c.bytes)) {
      return &c;
    }
  }
  return nullptr;
}

// What stands where a minus should be: the minus sign, the en and the em dash, in UTF-8 and, for
// the dashes, in Windows-1250.
inline constexpr std::array<std::string_view, 5> kDashes = {"\xE2\x88\x92", "\xE2\x80\x93",
                                                            "\xE2\x80\x94", "\x96", "\x97"};

// The separators of thousands: a comma, a point, an apostrophe, a no-break space in Windows-1250
// or UTF-8, a narrow no-break space in UTF-8.
inline constexpr std::array<std::string_view, 6> kThousandsSeparators = {
    ",", ".", "'", "\xA0", "\xC2\xA0", "\xE2\x80\xAF"};
