// Words that hold a number written in a way the program does not read: with a unit, a percent
// sign, a thousands separator, a decimal comma, a Fortran exponent, a dash for its minus or the
// letter O for a zero, in hexadecimal, cut off after its exponent's mark, as a clock time or a
// date, or as one of the words that runtimes and locales write for infinity and not-a-number or a
// spreadsheet for a formula that failed. The words and phrases are rows of the table of formats
// (formats.h).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

enum class NumberSpelling {
  Infinity,         // "inf", "1.#INF", "-unendlich", "∞": a computation that overflowed
  NaN,              // "NaN", "-nan(ind)", "1.#QNAN", "n. def.": a failed computation or no reading
  FormulaError,     // "#DIV/0!", "#N/A", "#DZIEL/0!", "#N/D": a spreadsheet's formula that failed
  DashForMinus,     // U+2212 or U+2013 before "1.8": a sign or a dash from an editor for "-"
  ClockTime,        // "12:00:00.000"
  FortranExponent,  // "2.000000D+00"
  CutExponent,      // "1.5e", "2E-": a number cut off after its exponent's mark
  Hexadecimal,      // "0x1A"
  LetterForDigit,   // "1O.5", "l.5": the letter O typed for a zero, l or I for a one
  TimesTenPower,    // "5.00×10-4", "5.00x10^-4": a power of ten as a word processor writes it
  BareHexadecimal,  // "0BFC": a register's four or more hexadecimal digits, without "0x"
  Quoted,           // "\"1,450.00\"": a number in a spreadsheet's quotes (see `number`)
  Glued,            // "9.95000.0000": two numbers without the line end between them
  NoValue,          // "\"\"", "N/A", "null", "No Data": a mark of a missing reading
  Date,             // "2026-12-13", "2026-12-13T10:00:00", "13.12.2026"
  Thousands,        // "1,000.5", "1 000,5" with a no-break space
  DecimalComma,     // "1,5"
  TrailingMinus,    // "0.0153-": the sign after the number
  Unit,             // "2.0V", "0.0s", "40%": a number with something after it
};

struct NumberLike {
  NumberSpelling spelling;
  // The number as the program reads it, where there is one; for a unit, the number before it.
  std::string number;
  std::string_view unit;  // what follows the number, for a unit
};

// The one separator of thousands a number written with them holds, where it holds no other mark
// that could be its decimal one: "1'000.5", "1,500.00", "10 000" with a no-break space; nothing
// for "1.000,5" or "1,000".
std::optional<std::string_view> ThousandsSeparatorOf(std::string_view word);

// What the word is, if it is a number written in one of those ways.
std::optional<NumberLike> ReadNumberLike(std::string_view word);

struct SpelledPhrase {
  std::string_view written;  // as the text has it
  NumberSpelling spelling;
};

// The phrase of several words at `position` of `text`, when it is one that a process historian
// writes for a reading it lacks ("No Data", "I/O Timeout") or a locale's not-a-number ("nie jest
// liczbą", "n. def.").
std::optional<SpelledPhrase> PhraseAt(std::string_view text, std::size_t position);

// A sign, then a point, each if there, then a digit: the start of a number, whatever follows (a
// decimal comma, say).
bool StartsLikeANumber(std::string_view word);

// The word at `position` of `text` when it is a unit written apart from its number, as in
// "2.5 V": up to four letters, or a percent or degree sign, after a number and one blank on the
// same line. The number is the word before it.
std::optional<NumberLike> UnitAfterBlank(std::string_view text, std::size_t position);

// Whether `word` is the rest of a number whose thousands are separated by a blank, as in the
// "000.5" of "1 000.5": three digits, further groups of three, then a decimal part. With a
// leading zero only, so that a line of several numbers such as "1 250.5" is never taken for one.
bool IsBlankGroupedTail(std::string_view word);

// The start of the first group of such a number, when the word at `position` of `text` is its
// rest: one blank before it, and before that, on the same line, a word of one to three digits.
std::optional<std::size_t> BlankGroupedStart(std::string_view text, std::size_t position);

// The whole of such a number as written, from `start` over the group at `group` and any groups of
// three digits after it.
std::string_view BlankGroupedText(std::string_view text, std::size_t start, std::size_t group);

// The number that such a text means, as the program reads numbers: without the blanks, with a
// decimal point.
std::string UngroupedNumber(std::string_view written);
