#include "model/report/number_like.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "model/load/characters.h"
#include "model/load/decimal_float.h"
#include "model/load/file_text.h"
#include "model/report/formats.h"

namespace {

bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A letter, a percent sign or a byte beyond ASCII (a degree sign, a "µ").
bool IsUnitCharacter(char c) {
  return IsAsciiLetter(c) || c == '%' || static_cast<unsigned char>(c) >= 0x80;
}

char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether `text` is `written`, ignoring the case of ASCII letters: the rows of the table of
// formats are written as the tools write them, in whichever case.
bool SameIgnoringCase(std::string_view text, std::string_view written) {
  return text.size() == written.size() &&
         std::equal(text.begin(), text.end(), written.begin(),
                    [](char a, char b) { return LowerAscii(a) == LowerAscii(b); });
}

// The row of `table` that `word` is, if any.
template <std::size_t N>
std::optional<NumberSpelling> SpellingIn(const std::array<Spelling, N>& table,
                                         std::string_view word) {
  for (const Spelling& row : table) {
    if (SameIgnoringCase(word, row.written)) {
      return row.spelling;
    }
  }
  return std::nullopt;
}

// A word of the table of non-finite words after any sign, "nan(...)" as glibc, MinGW and the
// Universal CRT write a not-a-number's payload, or the old Microsoft runtime's "1.#" with any
// digits before and after its word.
std::optional<NumberSpelling> NonFiniteSpelling(std::string_view word) {
  std::string_view rest = word.substr(SignLength(word));
  if (const std::optional<NumberSpelling> spelling = SpellingIn(kNonFiniteWords, rest)) {
    return spelling;
  }
  if (rest.size() > 4 && SameIgnoringCase(rest.substr(0, 4), "nan(") && rest.ends_with(")")) {
    return NumberSpelling::NaN;
  }
  const std::size_t digits = CountDigits(rest, 0);
  if (digits == 0 || rest.substr(digits, 2) != ".#") {
    return std::nullopt;
  }
  rest.remove_prefix(digits + 2);
  while (!rest.empty() && IsDigit(rest.back())) {
    rest.remove_suffix(1);
  }
  return SpellingIn(kOldMicrosoftNonFinite, rest);
}

// A row of the spreadsheets' errors, or "#" and a word ending in "!" in another language.
bool IsFormulaError(std::string_view word) {
  return SpellingIn(kFormulaErrors, word) ||
         (word.size() >= 3 && word.front() == '#' && word.back() == '!');
}

// The number with "-" in place of such a dash, when an unsigned number follows it.
std::optional<std::string> DashedNumber(std::string_view word) {
  for (std::string_view dash : kDashes) {
    const std::string_view rest = word.substr(std::min(dash.size(), word.size()));
    if (word.starts_with(dash) && SignLength(rest) == 0 &&
        ParseDecimalFloat(rest).status == DecimalStatus::Ok) {
      // Built by appending: GCC 12 warns wrongly (-Wrestrict) of a one-letter literal plus a
      // string.
      std::string number(1, '-');
      number += rest;
      return number;
    }
  }
  return std::nullopt;
}

// "12:00", "12:00:00", "12:00:00.000" (or with a decimal comma).
bool IsClockTime(std::string_view word) {
  const std::size_t hours = CountDigits(word, 0);
  if (hours < 1 || hours > 2) {
    return false;
  }
  std::size_t i = hours;
  for (int field = 0; field < 2 && i < word.size() && word[i] == ':'; ++field) {
    if (CountDigits(word, i + 1) != 2) {
      return false;
    }
    i += 3;
  }
  if (i == hours) {
    return false;
  }
  if (i < word.size() && (word[i] == '.' || word[i] == ',') && CountDigits(word, i + 1) > 0) {
    i += 1 + CountDigits(word, i + 1);
  }
  return i == word.size();
}

// The length of the number that starts the word: a sign, digits with a point, then an exponent
// only when digits follow its mark. 0 when the word does not start with a number.
std::size_t NumberPrefixLength(std::string_view word) {
  std::size_t i = SignLength(word);
  const std::size_t whole = CountDigits(word, i);
  i += whole;
  std::size_t fraction = 0;
  if (i < word.size() && word[i] == '.') {
    fraction = CountDigits(word, i + 1);
    i += 1 + fraction;
  }
  if (whole + fraction == 0) {
    return 0;
  }
  if (i < word.size() && (word[i] == 'e' || word[i] == 'E')) {
    const std::size_t sign = SignLength(word.substr(i + 1));
    const std::size_t exponent = CountDigits(word, i + 1 + sign);
    i += exponent > 0 ? 1 + sign + exponent : 0;
  }
  return i;
}

// "2.000000D+00": a mantissa without an exponent, "D" or "d", a signed exponent.
std::optional<std::string> FortranExponentNumber(std::string_view word) {
  const std::size_t mantissa = NumberPrefixLength(word);
  if (mantissa == 0 || mantissa == word.size() ||
      (word[mantissa] != 'D' && word[mantissa] != 'd') ||
      word.substr(0, mantissa).find_first_of("eE") != std::string_view::npos) {
    return std::nullopt;
  }
  const std::size_t sign = SignLength(word.substr(mantissa + 1));
  if (CountDigits(word, mantissa + 1 + sign) + sign + mantissa + 1 != word.size()) {
    return std::nullopt;
  }
  // Fortran writes no zero before a digit: "02D3", without a point or the exponent's sign, is a
  // register's hexadecimal.
  const bool zeroFirst = mantissa > 1 && word[0] == '0' && IsDigit(word[1]);
  if (zeroFirst && sign == 0 && word.substr(0, mantissa).find('.') == std::string_view::npos) {
    return std::nullopt;
  }
  std::string number(word);
  number[mantissa] = 'E';
  return number;
}

// "0.0153-": the minus after the number, as COBOL and accounting programs write it.
std::optional<std::string> TrailingMinusNumber(std::string_view word) {
  if (word.size() < 2 || word.back() != '-' || SignLength(word) != 0 ||
      ParseDecimalFloat(word.substr(0, word.size() - 1)).status != DecimalStatus::Ok) {
    return std::nullopt;
  }
  std::string number(1, '-');
  number += word.substr(0, word.size() - 1);
  return number;
}

std::optional<std::string_view> SeparatorAt(std::string_view word, std::size_t i) {
  for (std::string_view separator : kThousandsSeparators) {
    if (word.substr(i).starts_with(separator)) {
      return separator;
    }
  }
  return std::nullopt;
}

// "1,000.5", "1.000,5", "1,000,000", "1 000,5" with a no-break space. A single group after a comma
// and nothing else ("1,000") reads as a decimal comma instead.
std::optional<std::string> ThousandsNumber(std::string_view word) {
  const std::size_t sign = SignLength(word);
  const std::size_t lead = CountDigits(word, sign);
  if (lead < 1 || lead > 3) {
    return std::nullopt;
  }
  std::string number(word.substr(0, sign + lead));
  std::size_t i = sign + lead;
  const std::optional<std::string_view> separator = SeparatorAt(word, i);
  int groups = 0;
  while (separator && word.substr(i).starts_with(*separator) &&
         CountDigits(word, i + separator->size()) == 3) {
    number += word.substr(i + separator->size(), 3);
    i += separator->size() + 3;
    ++groups;
  }
  if (groups == 0) {
    return std::nullopt;
  }
  const bool decimals = i < word.size() && (word[i] == '.' || word[i] == ',') &&
                        word[i] != (*separator)[0] && CountDigits(word, i + 1) > 0;
  if (decimals) {
    number += '.';
    number += word.substr(i + 1, CountDigits(word, i + 1));
    i += 1 + CountDigits(word, i + 1);
  }
  if (i != word.size() || (groups == 1 && !decimals && *separator == ",")) {
    return std::nullopt;
  }
  return number;
}

// One comma, followed by a digit, where a point would make a number.
std::optional<std::string> DecimalCommaNumber(std::string_view word) {
  const std::size_t comma = word.find(',');
  if (std::count(word.begin(), word.end(), ',') != 1 || word.find('.') != word.npos ||
      comma + 1 == word.size() || !IsDigit(word[comma + 1])) {
    return std::nullopt;
  }
  std::string withPoint(word);
  withPoint[comma] = '.';
  if (ParseDecimalFloat(withPoint).status == DecimalStatus::NotANumber) {
    return std::nullopt;
  }
  return withPoint;
}

// A number, then "e" or "E" and at most a sign: the rest of the number was never written, as
// when a logger lost power in the middle of it.
bool IsCutAfterExponentMark(std::string_view word) {
  const std::size_t number = NumberPrefixLength(word);
  if (number == 0 || number == word.size() || (word[number] != 'e' && word[number] != 'E')) {
    return false;
  }
  return word.size() == number + 1 + SignLength(word.substr(number + 1));
}

// "0x1A", "-0XFF": the number in decimal, where it fits in 64 bits.
std::optional<std::string> HexadecimalNumber(std::string_view word) {
  const std::size_t sign = SignLength(word);
  const std::string_view rest = word.substr(sign);
  if (rest.size() < 3 || rest.size() > 18 || rest[0] != '0' || (rest[1] != 'x' && rest[1] != 'X')) {
    return std::nullopt;
  }
  std::uint64_t value = 0;
  for (char c : rest.substr(2)) {
    const char lower = static_cast<char>(c | 0x20);
    const int digit = IsDigit(c) ? c - '0' : lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
    if (digit < 0) {
      return std::nullopt;
    }
    value = value * 16 + static_cast<std::uint64_t>(digit);
  }
  return std::string(word.substr(0, sign == 1 && word[0] == '-' ? 1 : 0)) + std::to_string(value);
}

// A number once every letter O in it is a zero and every l or I a one: with at least one digit
// or point besides, so that words such as "OK" or "Io" are not taken for one, or a lone "O", "o"
// or "l" (not "I", a current's name).
std::optional<std::string> LetterForDigitNumber(std::string_view word) {
  const bool lone = word == "O" || word == "o" || word == "l";
  if (word.find_first_of("OolI") == std::string_view::npos ||
      (!lone && word.find_first_of("0123456789.") == std::string_view::npos)) {
    return std::nullopt;
  }
  std::string number(word);
  for (char& c : number) {
    c = c == 'O' || c == 'o' ? '0' : c == 'l' || c == 'I' ? '1' : c;
  }
  if (ParseDecimalFloat(number).status != DecimalStatus::Ok) {
    return std::nullopt;
  }
  return number;
}

// "5.00×10-4", "5.00x10^-4", "5*10^3": a mantissa without an exponent, a times sign and 10, then
// the power (its raised digits lost on the way from a word processor).
std::optional<std::string> TimesTenPowerNumber(std::string_view word) {
  const std::size_t mantissa = NumberPrefixLength(word);
  if (mantissa == 0 || word.substr(0, mantissa).find_first_of("eE") != std::string_view::npos) {
    return std::nullopt;
  }
  std::string_view rest = word.substr(mantissa);
  for (std::string_view times : {"\xC3\x97", "\xC2\xB7", "x", "X", "*"}) {
    if (rest.starts_with(times)) {
      rest.remove_prefix(times.size());
      break;
    }
  }
  if (!rest.starts_with("10") || rest.size() == 2) {
    return std::nullopt;
  }
  rest.remove_prefix(rest[2] == '^' ? 3 : 2);
  const std::size_t sign = SignLength(rest);
  if (sign + CountDigits(rest, sign) != rest.size() || rest.size() == sign) {
    return std::nullopt;
  }
  return std::string(word.substr(0, mantissa)) + "e" + std::string(rest);
}

// Four to eight hexadecimal digits with at least one letter, all letters of one case: a register
// as a PLC or a bus monitor writes it, "0BFC".
std::optional<std::string> BareHexadecimalNumber(std::string_view word) {
  if (word.size() < 4 || word.size() > 8) {
    return std::nullopt;
  }
  const bool upper = std::all_of(word.begin(), word.end(),
                                 [](char c) { return IsDigit(c) || (c >= 'A' && c <= 'F'); });
  const bool lower = std::all_of(word.begin(), word.end(),
                                 [](char c) { return IsDigit(c) || (c >= 'a' && c <= 'f'); });
  if ((!upper && !lower) || std::all_of(word.begin(), word.end(), IsDigit)) {
    return std::nullopt;
  }
  return HexadecimalNumber("0x" + std::string(word));
}

std::size_t Decimals(std::string_view number) {
  const std::size_t point = number.find('.');
  return point == std::string_view::npos ? 0 : CountDigits(number, point + 1);
}

// Two numbers with decimals each and no line end between them, as "copy /b" joins files whose last
// line has none: "9.95000.0000", "1.0004-0.0016". They are parted where both get as many
// decimals, as one program writes them all; the two with a blank between.
std::optional<std::string> GluedNumbers(std::string_view word) {
  // Each way to part a word reads it again: only words as short as two numbers are tried, so
  // that a word of junk megabytes long costs no time.
  constexpr std::size_t kLongestPair = 64;
  if (word.size() > kLongestPair) {
    return std::nullopt;
  }
  for (std::size_t k = 1; k + 1 < word.size(); ++k) {
    const std::string_view left = word.substr(0, k);
    const std::string_view right = word.substr(k);
    if (Decimals(left) > 0 && Decimals(left) == Decimals(right) && right[0] != '.' &&
        ParseDecimalFloat(left).status == DecimalStatus::Ok &&
        ParseDecimalFloat(right).status == DecimalStatus::Ok) {
      return std::string(left) + " " + std::string(right);
    }
  }
  return std::nullopt;
}

// Three groups of digits, one of them the year's four, joined by one mark ("-", "/" or "."):
// "2026-12-13", "2026/12/13", "13.12.2026"; then, if anything, "T" or "_" and a clock time, with
// a zone's "Z" or offset.
bool IsDate(std::string_view word) {
  std::size_t lengths[3] = {};
  std::size_t i = 0;
  char mark = 0;
  for (std::size_t& length : lengths) {
    length = CountDigits(word, i);
    i += length;
    if (&length == &lengths[2]) {
      break;
    }
    if (i >= word.size() || (mark != 0 && word[i] != mark) ||
        std::string_view("-/.").find(word[i]) == std::string_view::npos) {
      return false;
    }
    mark = word[i++];
  }
  const bool yearFirst =
      lengths[0] == 4 && lengths[1] >= 1 && lengths[1] <= 2 && lengths[2] >= 1 && lengths[2] <= 2;
  const bool yearLast =
      lengths[2] == 4 && lengths[0] >= 1 && lengths[0] <= 2 && lengths[1] >= 1 && lengths[1] <= 2;
  if (!yearFirst && !yearLast) {
    return false;
  }
  if (i == word.size()) {
    return true;
  }
  if (word[i] != 'T' && word[i] != '_') {
    return false;
  }
  std::string_view time = word.substr(i + 1);
  const std::size_t zone = std::min(time.find_first_of("Z+-", 1), time.size());
  return IsClockTime(time.substr(0, zone));
}

// A number, then a unit, and no digits or separators of columns after that.
std::optional<NumberLike> NumberWithUnit(std::string_view word) {
  const std::size_t number = NumberPrefixLength(word);
  if (number == 0 || number == word.size()) {
    return std::nullopt;
  }
  const std::string_view unit = word.substr(number);
  const char first = unit[0];
  if (!IsUnitCharacter(first) || first == 'e' || first == 'E' ||
      std::any_of(unit.begin(), unit.end(),
                  [](char c) { return IsDigit(c) || c == ';' || c == ','; })) {
    return std::nullopt;
  }
  return NumberLike{NumberSpelling::Unit, std::string(word.substr(0, number)), unit};
}

bool IsDigitsWithSign(std::string_view word, std::size_t most) {
  const std::size_t sign = SignLength(word);
  const std::size_t digits = CountDigits(word, sign);
  return digits >= 1 && digits <= most && sign + digits == word.size();
}

// The start of the word that ends just before `position`, when a single blank on the same line
// separates the two.
std::optional<std::size_t> WordBeforeBlank(std::string_view text, std::size_t position) {
  if (position < 2 || text[position - 1] != ' ' || IsSpace(text[position - 2])) {
    return std::nullopt;
  }
  std::size_t start = position - 1;
  while (start > 0 && !IsSpace(text[start - 1])) {
    --start;
  }
  return start;
}

// A number in a spreadsheet's quotes, or one written another way there ("1,450.00"): the number
// as the program reads it.
std::optional<std::string> QuotedNumber(std::string_view word) {
  if (word.size() < 3 || word.front() != '"' || word.back() != '"') {
    return std::nullopt;
  }
  const std::string_view inner = word.substr(1, word.size() - 2);
  // Quotes in quotes are no number, and the inner word is read once only, not quote by quote.
  if (inner.find('"') != std::string_view::npos) {
    return std::nullopt;
  }
  if (ParseDecimalFloat(inner).status == DecimalStatus::Ok) {
    return std::string(inner);
  }
  std::optional<NumberLike> written = ReadNumberLike(inner);
  if (!written || written->number.empty() || written->spelling == NumberSpelling::Unit) {
    return std::nullopt;
  }
  return std::move(written->number);
}

}  // namespace

std::optional<SpelledPhrase> PhraseAt(std::string_view text, std::size_t position) {
  const std::string_view rest = text.substr(std::min(position, text.size()), kLongestPhrase);
  for (const Spelling& phrase : kPhrases) {
    if (SameIgnoringCase(rest.substr(0, phrase.written.size()), phrase.written)) {
      return SpelledPhrase{rest.substr(0, phrase.written.size()), phrase.spelling};
    }
  }
  return std::nullopt;
}

std::optional<std::string_view> ThousandsSeparatorOf(std::string_view word) {
  std::optional<std::string_view> found;
  bool point = false;
  for (std::size_t i = 0; i < word.size();) {
    if (const std::optional<std::string_view> separator = SeparatorAt(word, i);
        separator && *separator != ".") {
      if (found && *found != *separator) {
        return std::nullopt;
      }
      found = separator;
      i += separator->size();
    } else {
      point = point || word[i] == '.';
      ++i;
    }
  }
  // A comma with no point may be a decimal comma: "1,000" is either.
  return found && (*found != "," || point) ? found : std::nullopt;
}

std::optional<NumberLike> ReadNumberLike(std::string_view word) {
  if (const std::optional<NumberSpelling> spelling = NonFiniteSpelling(word)) {
    return NumberLike{*spelling, {}, {}};
  }
  if (SpellingIn(kNoValueWords, word)) {
    return NumberLike{NumberSpelling::NoValue, {}, {}};
  }
  if (IsFormulaError(word)) {
    return NumberLike{NumberSpelling::FormulaError, {}, {}};
  }
  if (std::optional<std::string> number = DashedNumber(word)) {
    return NumberLike{NumberSpelling::DashForMinus, std::move(*number), {}};
  }
  if (IsClockTime(word)) {
    return NumberLike{NumberSpelling::ClockTime, {}, {}};
  }
  if (IsDate(word)) {
    return NumberLike{NumberSpelling::Date, {}, {}};
  }
  if (IsCutAfterExponentMark(word)) {
    return NumberLike{NumberSpelling::CutExponent, {}, {}};
  }
  if (std::optional<std::string> number = HexadecimalNumber(word)) {
    return NumberLike{NumberSpelling::Hexadecimal, std::move(*number), {}};
  }
  if (std::optional<std::string> number = FortranExponentNumber(word)) {
    return NumberLike{NumberSpelling::FortranExponent, std::move(*number), {}};
  }
  if (std::optional<std::string> number = ThousandsNumber(word)) {
    return NumberLike{NumberSpelling::Thousands, std::move(*number), {}};
  }
  if (std::optional<std::string> number = DecimalCommaNumber(word)) {
    return NumberLike{NumberSpelling::DecimalComma, std::move(*number), {}};
  }
  if (std::optional<std::string> number = LetterForDigitNumber(word)) {
    return NumberLike{NumberSpelling::LetterForDigit, std::move(*number), {}};
  }
  if (std::optional<std::string> number = TimesTenPowerNumber(word)) {
    return NumberLike{NumberSpelling::TimesTenPower, std::move(*number), {}};
  }
  if (std::optional<std::string> number = BareHexadecimalNumber(word)) {
    return NumberLike{NumberSpelling::BareHexadecimal, std::move(*number), {}};
  }
  if (std::optional<std::string> number = QuotedNumber(word)) {
    return NumberLike{NumberSpelling::Quoted, std::move(*number), {}};
  }
  if (std::optional<std::string> numbers = GluedNumbers(word)) {
    return NumberLike{NumberSpelling::Glued, std::move(*numbers), {}};
  }
  if (std::optional<std::string> number = TrailingMinusNumber(word)) {
    return NumberLike{NumberSpelling::TrailingMinus, std::move(*number), {}};
  }
  return NumberWithUnit(word);
}

bool StartsLikeANumber(std::string_view word) {
  std::size_t i = SignLength(word);
  i += i < word.size() && word[i] == '.' ? 1 : 0;
  return i < word.size() && IsDigit(word[i]);
}

std::optional<NumberLike> UnitAfterBlank(std::string_view text, std::size_t position) {
  constexpr std::size_t kLongestUnit = 4;
  const std::string_view word = WordAt(text, position);
  const std::optional<std::size_t> before = WordBeforeBlank(text, position);
  if (!before || word.size() > kLongestUnit ||
      !std::all_of(word.begin(), word.end(), IsUnitCharacter)) {
    return std::nullopt;
  }
  const std::string_view number = WordAt(text, *before);
  if (ParseDecimalFloat(number).status != DecimalStatus::Ok) {
    return std::nullopt;
  }
  return NumberLike{NumberSpelling::Unit, std::string(number), word};
}

bool IsBlankGroupedTail(std::string_view word) {
  if (CountDigits(word, 0) < 3 || word[0] != '0' || (word.size() > 3 && IsDigit(word[3]))) {
    return false;
  }
  if (word.size() == 3) {
    return true;
  }
  return (word[3] == '.' || word[3] == ',') && CountDigits(word, 4) > 0 &&
         4 + CountDigits(word, 4) == word.size();
}

std::optional<std::size_t> BlankGroupedStart(std::string_view text, std::size_t position) {
  std::optional<std::size_t> start;
  // Back over the groups of three before it, to the first of the number's words.
  for (std::optional<std::size_t> before = WordBeforeBlank(text, position); before;
       before = WordBeforeBlank(text, *before)) {
    const std::string_view word = WordAt(text, *before);
    if (!IsDigitsWithSign(word, 3)) {
      break;
    }
    start = before;
    if (word.size() != 3 || SignLength(word) > 0) {
      break;
    }
  }
  return start;
}

std::string_view BlankGroupedText(std::string_view text, std::size_t start, std::size_t group) {
  std::size_t end = group + WordAt(text, group).size();
  while (end + 1 < text.size() && text[end] == ' ' && IsDigit(text[end - 1])) {
    const std::string_view next = WordAt(text, end + 1);
    const std::size_t digits = CountDigits(next, 0);
    const bool decimals = digits == 3 && next.size() > 4 && (next[3] == '.' || next[3] == ',') &&
                          4 + CountDigits(next, 4) == next.size();
    if (digits != 3 || (next.size() != 3 && !decimals)) {
      break;
    }
    end += 1 + next.size();
  }
  return text.substr(start, end - start);
}

std::string UngroupedNumber(std::string_view written) {
  std::string number;
  for (char c : written) {
    if (c != ' ') {
      number += c == ',' ? '.' : c;
    }
  }
  return number;
}
