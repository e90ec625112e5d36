#include "model/report/line_pattern.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "model/load/characters.h"
#include "model/load/decimal_float.h"
#include "model/load/file_text.h"
#include "model/report/formats.h"
#include "model/report/number_like.h"

namespace {

// What a data line holds under a pattern.
struct LineReading {
  std::string_view prefix;  // what stands before its numbers, as written
  std::string_view suffix;  // and after them
  std::string numbers;      // as the program reads them, a blank between two
  int count = 0;
};

// A C array's syntax, read across its lines: "{", the literals, parted by commas after each or
// by none, then "}" and ";". Each literal ends in its type's letter, the same on all of them.
struct ArrayState {
  bool opened = false;
  bool closed = false;
  bool ended = false;
  bool afterLiteral = false;  // no comma yet after the last literal
  int commas = -1;            // whether commas part the literals: -1 not known yet, 0 no, 1 yes
  char letter = 0;

  // Whether the mark may stand here, after `literals` literals.
  bool Mark(char mark, std::int64_t literals) {
    bool fits = false;
    if (mark == '{') {
      fits = !opened && literals == 0;
      opened = true;
    } else if (mark == '}') {
      fits = !closed;  // "{" may stand on the declaration's line, above the data
      closed = true;
    } else if (mark == ';') {
      fits = closed && !ended;
      ended = true;
    } else {
      fits = afterLiteral && commas != 0 && !closed;
      afterLiteral = false;
      commas = 1;
    }
    return fits;
  }

  // Whether a literal of this type's letter may stand here: where commas part the literals, one
  // without a comma after it is the last.
  bool Literal(char type) {
    if (closed || (type != 'f' && type != 'F') || (letter != 0 && type != letter) ||
        (afterLiteral && commas == 1)) {
      return false;
    }
    commas = afterLiteral ? 0 : commas;
    letter = type;
    afterLiteral = true;
    return true;
  }
};

// What the lines read before tell the reading of the next one.
struct ReadState {
  int lines = 0;
  std::int64_t numbers = 0;
  std::int64_t firstIndex = 0;  // of an index column or of R's brackets, on the first line
  FieldSeparator separator = FieldSeparator::Blank;
  DecimalMark decimalMark = DecimalMark::Point;
  std::string grouping;
  ArrayState array;
};

// The value of a word of digits alone; none for another word, or for one too long to be an index.
std::optional<std::int64_t> IndexValue(std::string_view word) {
  constexpr std::size_t kLongestIndex = 18;
  if (word.empty() || word.size() > kLongestIndex || CountDigits(word, 0) != word.size()) {
    return std::nullopt;
  }
  std::int64_t value = 0;
  for (char c : word) {
    value = value * 10 + (c - '0');
  }
  return value;
}

// A number alone, or with a unit after it, glued or one blank apart: "0.5", "0.5V", "0.5 V".
struct NumberWithUnit {
  std::string_view number;
  std::string_view unit;
};
std::optional<NumberWithUnit> ReadNumberWithUnit(std::string_view text) {
  if (IsDecimalFloat(text)) {
    return NumberWithUnit{text, {}};
  }
  const std::string_view first = WordAt(text, 0);
  if (first.size() == text.size()) {
    const std::optional<NumberLike> glued = ReadNumberLike(text);
    if (!glued || glued->spelling != NumberSpelling::Unit || !IsDecimalFloat(glued->number)) {
      return std::nullopt;
    }
    return NumberWithUnit{text.substr(0, glued->number.size()), glued->unit};
  }
  const std::optional<NumberLike> apart = UnitAfterBlank(text, first.size() + 1);
  if (!apart || first.size() + 1 + apart->unit.size() != text.size()) {
    return std::nullopt;
  }
  return NumberWithUnit{first, apart->unit};
}

// "12:34:56.789 -> 0.532", as the Arduino serial monitor shows what arrives when asked to.
std::optional<LineReading> ReadTimeStamp(std::string_view line, ReadState&) {
  const std::string_view stamp = WordAt(line, 0);
  const std::optional<NumberLike> time = ReadNumberLike(stamp);
  const std::size_t arrow = SkipSpace(line, stamp.size());
  if (!time || time->spelling != NumberSpelling::ClockTime || line.substr(arrow, 2) != "->") {
    return std::nullopt;
  }
  const std::size_t number = SkipSpace(line, arrow + 2);
  if (!IsDecimalFloat(line.substr(number))) {
    return std::nullopt;
  }
  return LineReading{Trimmed(line.substr(0, number)), {}, std::string(line.substr(number)), 1};
}

// "[16] 0.75 0.80": R's print() begins each line with the index of its first number, counted
// from 1, so each index is the one before and the numbers of the line before.
std::optional<LineReading> ReadBracketIndex(std::string_view line, ReadState& state) {
  const std::size_t close = line.find(']');
  if (!line.starts_with('[') || close == std::string_view::npos || close + 1 == line.size() ||
      !IsSpace(line[close + 1])) {
    return std::nullopt;
  }
  const std::optional<std::int64_t> index = IndexValue(line.substr(1, close - 1));
  state.firstIndex = state.lines == 0 && index ? *index : state.firstIndex;
  if (!index || *index != state.firstIndex + state.numbers) {
    return std::nullopt;
  }
  LineReading reading{line.substr(0, close + 1), {}, {}, 0};
  const std::string_view numbers = Trimmed(line.substr(close + 1));
  for (std::size_t at = 0; at < numbers.size(); at = SkipSpace(numbers, at)) {
    const std::string_view word = WordAt(numbers, at);
    if (!IsDecimalFloat(word)) {
      return std::nullopt;
    }
    ++reading.count;
    at += word.size();
  }
  reading.numbers = numbers;
  return reading;
}

bool IsArrayMark(char c) {
  return c == '{' || c == '}' || c == ';' || c == ',';
}

// "0.132782f,", "{0.1f, 0.2f}", "};": a C array of floats, a literal or several on a line.
std::optional<LineReading> ReadTypeSuffix(std::string_view line, ReadState& state) {
  LineReading reading;
  for (std::size_t at = SkipSpace(line, 0); at < line.size(); at = SkipSpace(line, at)) {
    if (IsArrayMark(line[at])) {
      if (!state.array.Mark(line[at], state.numbers + reading.count)) {
        return std::nullopt;
      }
      reading.prefix = line[at] == '{' ? line.substr(at, 1) : reading.prefix;
      ++at;
      continue;
    }
    std::size_t end = at;
    while (end < line.size() && !IsSpace(line[end]) && !IsArrayMark(line[end])) {
      ++end;
    }
    const std::string_view number = line.substr(at, end - 1 - at);
    if (!state.array.Literal(line[end - 1]) || !IsDecimalFloat(number)) {
      return std::nullopt;
    }
    // The letter, and the comma right after it: "f,".
    const std::size_t suffix = end < line.size() && line[end] == ',' ? 2 : 1;
    reading.suffix = reading.count == 0 ? line.substr(end - 1, suffix) : reading.suffix;
    reading.numbers += reading.count == 0 ? "" : " ";
    reading.numbers += number;
    ++reading.count;
    at = end;
  }
  return reading;
}

// The text between quotes that enclose the whole line, "…" or '…', with no such quote inside.
std::optional<std::string_view> Unquoted(std::string_view line) {
  if (line.size() < 3 || (line.front() != '"' && line.front() != '\'') ||
      line.back() != line.front()) {
    return std::nullopt;
  }
  const std::string_view inner = line.substr(1, line.size() - 2);
  if (inner.find(line.front()) != std::string_view::npos) {
    return std::nullopt;
  }
  return inner;
}

std::optional<LineReading> ReadQuotes(std::string_view line, ReadState&) {
  const std::optional<std::string_view> inner = Unquoted(line);
  if (!inner || !IsDecimalFloat(*inner)) {
    return std::nullopt;
  }
  return LineReading{line.substr(0, 1), line.substr(line.size() - 1), std::string(*inner), 1};
}

// The number written with a locale's marks, as the program reads it: with the file's marks
// "," and " ", "1 085,2" is "1085.2". One to three digits before the first separator of
// thousands, three after each; after the decimal mark, digits and an exponent only.
std::optional<std::string> LocaleNumber(std::string_view written, DecimalMark decimalMark,
                                        std::string_view grouping) {
  std::size_t at = SignLength(written);
  const std::size_t lead = CountDigits(written, at);
  std::string number(written.substr(0, at + lead));
  at += lead;
  for (bool first = true; !grouping.empty() && written.substr(at).starts_with(grouping);
       first = false) {
    at += grouping.size();
    if ((first && (lead < 1 || lead > 3)) || CountDigits(written, at) != 3) {
      return std::nullopt;
    }
    number += written.substr(at, 3);
    at += 3;
  }
  if (at < written.size() && written[at] == (decimalMark == DecimalMark::Comma ? ',' : '.')) {
    number += '.';
    number += written.substr(at + 1, CountDigits(written, at + 1));
    at += 1 + CountDigits(written, at + 1);
  }
  if (at < written.size() && written[at] != 'e' && written[at] != 'E') {
    return std::nullopt;
  }
  number += written.substr(at);
  return IsDecimalFloat(number) ? std::optional<std::string>(std::move(number)) : std::nullopt;
}

std::optional<LineReading> ReadQuotedLocale(std::string_view line, ReadState& state) {
  const std::optional<std::string_view> inner = Unquoted(line);
  std::optional<std::string> number =
      inner ? LocaleNumber(*inner, state.decimalMark, state.grouping) : std::nullopt;
  if (!number) {
    return std::nullopt;
  }
  return LineReading{line.substr(0, 1), line.substr(line.size() - 1), std::move(*number), 1};
}

// "0.532 V", "12.5%": the same unit after every number.
std::optional<LineReading> ReadUnit(std::string_view line, ReadState&) {
  const std::optional<NumberWithUnit> number = ReadNumberWithUnit(line);
  if (!number || number->unit.empty()) {
    return std::nullopt;
  }
  return LineReading{{}, number->unit, std::string(number->number), 1};
}

// "1 0.532", "0,0.532": a first field that counts the lines from 0 or from 1, as a spreadsheet's
// or pandas' row numbers, and one number after it in the file's separator.
std::optional<LineReading> ReadIndexColumn(std::string_view line, ReadState& state) {
  const char separator = state.separator == FieldSeparator::Comma       ? ','
                         : state.separator == FieldSeparator::Semicolon ? ';'
                                                                        : kBlank;
  const std::size_t end =
      separator == kBlank ? WordAt(line, 0).size() : std::min(line.find(separator), line.size());
  const std::size_t numberStart = std::min(end + 1, line.size());
  const std::optional<std::int64_t> index = IndexValue(Trimmed(line.substr(0, end)));
  const std::string_view number = Trimmed(line.substr(numberStart));
  state.firstIndex = state.lines == 0 && index ? *index : state.firstIndex;
  if (!index || !IsDecimalFloat(number) || state.firstIndex > 1 ||
      *index != state.firstIndex + state.lines) {
    return std::nullopt;
  }
  return LineReading{Trimmed(line.substr(0, numberStart)), {}, std::string(number), 1};
}

// "y=0.532", "out: 0.532", "t=0.05s", "Value 0.5 V": the same name before every number, up to
// an "=" or a ":", or a word; a unit after it, if any, the same on every line.
std::optional<LineReading> ReadLabel(std::string_view line, ReadState&) {
  const std::size_t mark = line.find_first_of("=:");
  const std::size_t end = mark == std::string_view::npos ? WordAt(line, 0).size() : mark + 1;
  const std::string_view label = Trimmed(line.substr(0, end));
  const std::optional<NumberWithUnit> number = ReadNumberWithUnit(Trimmed(line.substr(end)));
  if (label.empty() || StartsLikeANumber(label) || ReadNumberLike(label) || !number) {
    return std::nullopt;
  }
  return LineReading{label, number->unit, std::string(number->number), 1};
}

using ReadLine = std::optional<LineReading> (*)(std::string_view line, ReadState& state);

struct PatternRow {
  AroundKind kind;
  ReadLine read;
  bool samePrefix;  // what stands before the numbers is the same on every line
  bool sameSuffix;
  int leastLines;  // the lines that tell the pattern from chance
};

// Tried in this order: a time stamp or R's index before a label, literals before units (the
// "f" of "0.5f" would pass for one), a bare index before a name.
constexpr std::array<PatternRow, 8> kPatterns = {{
    {AroundKind::TimeStampAndArrow, ReadTimeStamp, false, true, 1},
    {AroundKind::BracketIndex, ReadBracketIndex, false, true, 1},
    {AroundKind::TypeSuffix, ReadTypeSuffix, false, false, 1},
    {AroundKind::Quotes, ReadQuotes, true, true, 1},
    {AroundKind::QuotedLocaleNumber, ReadQuotedLocale, true, true, 1},
    {AroundKind::Unit, ReadUnit, true, true, 1},
    {AroundKind::IndexColumn, ReadIndexColumn, false, true, 2},
    {AroundKind::Label, ReadLabel, true, true, 1},
}};

const PatternRow& RowOf(AroundKind kind) {
  return *std::find_if(kPatterns.begin(), kPatterns.end(),
                       [kind](const PatternRow& row) { return row.kind == kind; });
}

// Calls `visit` with each data line from `start` on, blank lines aside, until it returns false.
template <typename Visit>
void ForEachDataLine(std::string_view text, std::size_t start, Visit visit) {
  for (std::size_t at = start; at < text.size();) {
    const Line line = LineAt(text, at);
    if (!IsBlankLine(line.text) && !visit(line)) {
      return;
    }
    at = line.next;
  }
}

// Whether the pattern reads the line, as no line of a header is read: quoted numbers as they
// stand, since their marks are decided from the data lines.
bool Reads(const PatternRow& row, std::string_view line, const ReadState& state) {
  if (row.kind == AroundKind::QuotedLocaleNumber) {
    return Unquoted(line).has_value();
  }
  ReadState probe = state;
  return row.read(line, probe).has_value();
}

// Where the data lines start: past the lines at the top that hold no number, which have no
// digit, or none that the file's layout finds and that no pattern reads, as an Octave header or
// a C array's declaration. The layout alone would take lines such as "y=0.5" or "\"1,085.2\""
// for a header.
std::size_t DataStart(std::string_view text, const FileLayout& layout, const ReadState& state) {
  const std::size_t header = layout.dataLines > 0 ? layout.numbersStart : 0;
  const auto read = [&state](std::string_view line) {
    return std::any_of(kPatterns.begin(), kPatterns.end(),
                       [&](const PatternRow& row) { return Reads(row, line, state); });
  };
  for (std::size_t at = 0; at < text.size();) {
    const Line line = LineAt(text, at);
    const std::string_view trimmed = Trimmed(line.text);
    if (std::any_of(trimmed.begin(), trimmed.end(), IsDigit) && (at >= header || read(trimmed))) {
      return at;
    }
    at = line.next;
  }
  return text.size();
}

// The marks of a file's quoted numbers, gathered from all of them: a decimal mark, one separator
// of thousands at most, and whether a lone "," or "." stood three digits from a number's end, as
// in "1,085", where only the other lines tell which it is.
struct LocaleMarks {
  std::string_view decimal;
  std::string_view grouping;
  bool eitherComma = false;
  bool eitherPoint = false;

  bool Group(std::string_view mark) {
    grouping = grouping.empty() ? mark : grouping;
    return grouping == mark;
  }

  // The last mark of a number, `digits` from its end.
  bool Last(std::string_view mark, std::size_t digits, bool afterAnother) {
    if (mark == grouping) {
      return true;
    }
    if (mark != "," && mark != ".") {
      return Group(mark);
    }
    if (afterAnother || digits != 3) {
      decimal = decimal.empty() ? mark : decimal;
      return decimal == mark;
    }
    eitherComma = eitherComma || mark == ",";
    eitherPoint = eitherPoint || mark == ".";
    return true;
  }

  // Whether the number's marks agree with those of the numbers before: a mark that another one
  // or the same one follows separates thousands.
  bool Add(std::string_view number) {
    std::string_view last;
    std::size_t digits = 0;
    bool afterAnother = false;
    const std::size_t end = std::min(number.find_first_of("eE"), number.size());
    for (std::size_t at = SignLength(number) + CountDigits(number, SignLength(number)); at < end;
         at += last.size() + digits) {
      const std::string_view mark = MarkAt(number, at);
      if (mark.empty() || (!last.empty() && !Group(last))) {
        return false;
      }
      afterAnother = !last.empty();
      last = mark;
      digits = CountDigits(number, at + mark.size());
    }
    return last.empty() || Last(last, digits, afterAnother);
  }

  // A blank, or a separator of thousands that the program knows; empty for another character.
  static std::string_view MarkAt(std::string_view number, std::size_t at) {
    if (number[at] == kBlank) {
      return number.substr(at, 1);
    }
    for (std::string_view separator : kThousandsSeparators) {
      if (number.substr(at).starts_with(separator)) {
        return separator;
      }
    }
    return {};
  }

  // The decimal mark where no line shows it: the other of "," and "." where that one separates
  // thousands, a comma where a lone one stands, as Polish numbers are written, or else a point.
  bool Decide(ReadState& state) const {
    const std::string_view mark = !decimal.empty()                 ? decimal
                                  : grouping == ","                ? "."
                                  : grouping == "." || eitherComma ? ","
                                                                   : ".";
    const std::string_view separator = !grouping.empty()            ? grouping
                                       : eitherComma && mark != "," ? ","
                                       : eitherPoint && mark != "." ? "."
                                                                    : "";
    state.decimalMark = mark == "," ? DecimalMark::Comma : DecimalMark::Point;
    state.grouping = separator;
    return mark != separator;
  }
};

// The marks of the file's quoted numbers, decided from all of them; false where two lines
// disagree or a line holds no quoted number.
bool DecideMarks(std::string_view text, std::size_t start, ReadState& state) {
  LocaleMarks marks;
  bool agree = true;
  ForEachDataLine(text, start, [&](const Line& line) {
    const std::optional<std::string_view> inner = Unquoted(Trimmed(line.text));
    agree = inner && marks.Add(*inner);
    return agree;
  });
  return agree && marks.Decide(state);
}

// The pattern of `row` when every data line holds it.
std::optional<AroundNumbers> Follow(std::string_view text, std::size_t start, const PatternRow& row,
                                    ReadState state) {
  LineReading first;
  bool holds = true;
  ForEachDataLine(text, start, [&](const Line& line) {
    std::optional<LineReading> reading = row.read(Trimmed(line.text), state);
    holds = reading && (state.lines == 0 || ((!row.samePrefix || reading->prefix == first.prefix) &&
                                             (!row.sameSuffix || reading->suffix == first.suffix)));
    if (holds && state.lines == 0) {
      first = *reading;
    }
    if (holds) {
      ++state.lines;
      state.numbers += reading->count;
    }
    return holds;
  });
  if (!holds || state.lines < row.leastLines || state.numbers == 0) {
    return std::nullopt;
  }
  AroundNumbers found;
  found.kind = row.kind;
  found.prefix = std::string(first.prefix);
  found.suffix = std::string(first.suffix);
  found.lines = state.lines;
  found.decimalMark = state.decimalMark;
  found.grouping = state.grouping;
  return found;
}

ReadState StateOf(const FileLayout& layout) {
  ReadState state;
  state.separator = layout.separator;
  return state;
}

}  // namespace

std::optional<AroundNumbers> FindAroundNumbers(std::string_view text, const FileLayout& layout) {
  const std::size_t start = DataStart(text, layout, StateOf(layout));
  for (const PatternRow& row : kPatterns) {
    ReadState state = StateOf(layout);
    if (row.kind == AroundKind::QuotedLocaleNumber && !DecideMarks(text, start, state)) {
      continue;
    }
    if (std::optional<AroundNumbers> found = Follow(text, start, row, std::move(state))) {
      found->layout = layout;
      return found;
    }
  }
  return std::nullopt;
}

std::string RemoveAroundNumbers(std::string_view text, const AroundNumbers& around) {
  const FileLayout& layout = around.layout;
  const PatternRow& row = RowOf(around.kind);
  ReadState state = StateOf(layout);
  state.decimalMark = around.decimalMark;
  state.grouping = around.grouping;
  std::string edited;
  edited.reserve(text.size());
  std::size_t copied = 0;
  ForEachDataLine(text, DataStart(text, layout, StateOf(layout)), [&](const Line& line) {
    const std::optional<LineReading> reading = row.read(Trimmed(line.text), state);
    if (reading) {
      edited += text.substr(copied, line.start - copied);
      edited += reading->numbers;
      copied = line.start + line.text.size();
      ++state.lines;
      state.numbers += reading->count;
    }
    return true;
  });
  edited += text.substr(copied);
  return edited;
}
