#include "model/report/number_like.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace {

// The spellings of numbers that the program does not read, and the number each one means.
TEST(NumberLike, NamesTheWayANumberIsWritten) {
  using enum NumberSpelling;
  const struct {
    std::string word;
    std::optional<NumberSpelling> spelling;
    std::string number;
    std::string unit;
  } cases[] = {
      {"inf", Infinity, "", ""},
      {"-Infinity", Infinity, "", ""},
      {"1.#INF", Infinity, "", ""},
      {"-1.#INF00", Infinity, "", ""},
      {"NaN", NaN, "", ""},
      {"-nan(ind)", NaN, "", ""},
      {"nan(snan)", NaN, "", ""},
      {"1.#QNAN", NaN, "", ""},
      {"-1.#IND", NaN, "", ""},
      {"1.#SNAN0", NaN, "", ""},
      {"#DIV/0!", FormulaError, "", ""},
      {"#n/d", FormulaError, "", ""},
      {"#!", std::nullopt, "", ""},
      {"\xE2\x88\x92"
       "1.5",
       DashForMinus, "-1.5", ""},  // the minus sign, U+2212
      {"\x96"
       ".5e3",
       DashForMinus, "-.5e3", ""},  // an en dash of Windows-1250
      {"\xE2\x80\x93-1", std::nullopt, "", ""},
      {"12:00:00.000", ClockTime, "", ""},
      {"9:30", ClockTime, "", ""},
      {"7:05:09,25", ClockTime, "", ""},
      {"2.000000D+00", FortranExponent, "2.000000E+00", ""},
      {"-5d-3", FortranExponent, "-5E-3", ""},
      {"1,000.5", Thousands, "1000.5", ""},
      {"1.000,5", Thousands, "1000.5", ""},
      {"-1,000,000", Thousands, "-1000000", ""},
      {"1'000.25", Thousands, "1000.25", ""},
      {"1\xA0"
       "000,5",
       Thousands, "1000.5", ""},  // no-break space, Windows-1250
      {"12\xC2\xA0"
       "345",
       Thousands, "12345", ""},  // and in UTF-8
      {"1\xE2\x80\xAF"
       "000\xE2\x80\xAF"
       "000",
       Thousands, "1000000", ""},            // narrow, in UTF-8
      {"1,000", DecimalComma, "1.000", ""},  // one group after a comma: a decimal comma
      {"-0,5", DecimalComma, "-0.5", ""},
      {"2.0V", Unit, "2.0", "V"},
      {"40%", Unit, "40", "%"},
      {"0.0s", Unit, "0.0", "s"},
      {"25\xC2\xB0"
       "C",
       Unit, "25",
       "\xC2\xB0"
       "C"},
      {"1.5e3Hz", Unit, "1.5e3", "Hz"},
      // Not a number written another way.
      {"abc", std::nullopt, "", ""},
      {"1.5e", CutExponent, "", ""},
      {"-2E+", CutExponent, "", ""},
      {"0x1A", Hexadecimal, "26", ""},
      {"-0Xff", Hexadecimal, "-255", ""},
      {"0xG1", std::nullopt, "", ""},
      {"1O.5", LetterForDigit, "10.5", ""},
      {"O.25", LetterForDigit, "0.25", ""},
      {"l", LetterForDigit, "1", ""},
      {"2.l", LetterForDigit, "2.1", ""},
      {"I", std::nullopt, "", ""},
      {"Io", std::nullopt, "", ""},
      {"5.00\u00D710-4", TimesTenPower, "5.00e-4", ""},
      {"1.2x10^3", TimesTenPower, "1.2e3", ""},
      {"3*10", std::nullopt, "", ""},
      {"0BFC", BareHexadecimal, "3068", ""},
      {"1f00", BareHexadecimal, "7936", ""},
      {"1D05", FortranExponent, "1E05", ""},
      {"02D3", BareHexadecimal, "723", ""},
      {"0.0153-", TrailingMinus, "-0.0153", ""},
      {"12345", std::nullopt, "", ""},
      {"\"1,450.00\"", Quoted, "1450.00", ""},
      {"\"2.5\"", Quoted, "2.5", ""},
      {"\"\"", NoValue, "", ""},
      {std::string(100000, '"'), std::nullopt, "", ""},  // read once, not quote by quote
      {"9.95000.0000", Glued, "9.9500 0.0000", ""},
      {"1.0004-0.0016", Glued, "1.0004 -0.0016", ""},
      {"1.5.", std::nullopt, "", ""},
      {"N/A", NoValue, "", ""},
      {"null", NoValue, "", ""},
      {"OK", std::nullopt, "", ""},
      {"2026-12-13", Date, "", ""},
      {"2026-12-13T10:00:00.250Z", Date, "", ""},
      {"2026/1/5_9:30+01:00", Date, "", ""},
      {"13.12.2026", Date, "", ""},
      {"1.12.26", std::nullopt, "", ""},
      {"2026-12-13T", std::nullopt, "", ""},
      {"1,5,3", std::nullopt, "", ""},
      {"0;1,5", std::nullopt, "", ""},
      {"12:5", std::nullopt, "", ""},
      {"1.#", std::nullopt, "", ""},
      {"5m3", std::nullopt, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    const std::optional<NumberLike> read = ReadNumberLike(c.word);
    ASSERT_EQ(read.has_value(), c.spelling.has_value());
    if (read) {
      EXPECT_EQ(read->spelling, *c.spelling);
      EXPECT_EQ(read->number, c.number);
      EXPECT_EQ(read->unit, c.unit);
    }
  }
}

// What a text standing where a number should is taken for: a phrase of several words, as the
// report looks for one first, or else a word.
std::optional<NumberSpelling> SpellingOf(std::string_view text) {
  if (const std::optional<SpelledPhrase> phrase = PhraseAt(text, 0)) {
    return phrase->written == text ? std::optional(phrase->spelling) : std::nullopt;
  }
  const std::optional<NumberLike> word = ReadNumberLike(text);
  return word ? std::optional(word->spelling) : std::nullopt;
}

// Infinity, not-a-number and no reading as the runtimes, languages and spreadsheets that users
// meet write them.
TEST(NumberLike, NamesInfinityAndNotANumberInTheLocalesOfUsers) {
  using enum NumberSpelling;
  const struct {
    std::string_view text;
    std::optional<NumberSpelling> spelling;
  } cases[] = {
      {"+nieskończoność", Infinity},  // .NET, Polish
      {"-nieskończoność", Infinity},
      {"nie jest liczbą", NaN},
      {"+unendlich", Infinity},  // German
      {"-unendlich", Infinity},
      {"n. def.", NaN},
      {"+Infini", Infinity},  // French
      {"-Infini", Infinity},
      {"Non Numérique", NaN},
      {"NON NUMéRIQUE", NaN},  // the case of ASCII letters aside
      {"Infinito", Infinity},  // Spanish
      {"-Infinito", Infinity},
      {"NeuN", NaN},
      {"+nekonečno", Infinity},  // Czech
      {"-nekonečno", Infinity},
      {"Není číslo", NaN},
      {"∞", Infinity},  // Unicode
      {"+∞", Infinity},
      {"-∞", Infinity},
      {"\u2212∞", Infinity},
      {"\uFFFD", NaN},    // Java
      {"Inf", Infinity},  // R
      {"-Inf", Infinity},
      {"NA", NoValue},
      {"NaN", NaN},
      {"#NUM!", FormulaError},  // Excel
      {"#ARG!", FormulaError},
      {"#LICZBA!", FormulaError},
      {"#WARTOŚĆ!", FormulaError},
      {"#DZIEL/0!", FormulaError},
      {"#NAZWA?", FormulaError},
      {"Infinity", Infinity},  // JavaScript
      {"-Infinity", Infinity},
      {"nieskończony", std::nullopt},
      {"∞∞", std::nullopt},
      {"+-∞", std::nullopt},
      {"nie jest", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(SpellingOf(c.text), c.spelling);
  }
}

// "1 000.5" reads as two numbers; a group after a blank is taken for the rest of one number only
// where it starts with a zero, so that lines of several numbers stay as they are.
TEST(NumberLike, FindsThousandsSeparatedByABlank) {
  const struct {
    std::string text;
    std::size_t rest;
    std::optional<std::string> written;
  } cases[] = {
      {"0\n1 000.5\n", 4, "1 000.5"},  {"-12 000,25", 4, "-12 000,25"},
      {"1 000 000\n", 2, "1 000 000"}, {"1 250 075.5", 6, "1 250 075.5"},
      {"1  000.5", 3, std::nullopt},  // two blanks
      {"1\n000.5", 2, std::nullopt},  // another line
      {"1.5 000", 4, std::nullopt},   // a fraction before it
      {"1000 000", 5, std::nullopt},  // four digits before it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<std::size_t> start = BlankGroupedStart(c.text, c.rest);
    ASSERT_EQ(start.has_value(), c.written.has_value());
    if (start) {
      EXPECT_EQ(BlankGroupedText(c.text, *start, c.rest), *c.written);
    }
  }
  EXPECT_TRUE(IsBlankGroupedTail("000.5"));
  EXPECT_TRUE(IsBlankGroupedTail("075"));
  EXPECT_FALSE(IsBlankGroupedTail("250.5"));
  EXPECT_FALSE(IsBlankGroupedTail("0005"));
  EXPECT_EQ(UngroupedNumber("-12 000,25"), "-12000.25");
}

}  // namespace
