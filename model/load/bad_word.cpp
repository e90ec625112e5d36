#include "model/load/bad_word.h"

#include <algorithm>
#include <array>

#include "model/load/characters.h"
#include "model/load/decimal_float.h"
#include "model/load/file_text.h"

namespace {

bool IsNumber(std::string_view word) {
  return ParseDecimalFloat(word).status == DecimalStatus::Ok;
}

bool IsControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F;
}

// Parts separated by ";" or ",", at least one of them a number.
bool HasColumns(std::string_view word) {
  if (word.find_first_of(";,") == std::string_view::npos) {
    return false;
  }
  while (!word.empty()) {
    const std::size_t separator = std::min(word.find_first_of(";,"), word.size());
    if (IsNumber(word.substr(0, separator))) {
      return true;
    }
    word.remove_prefix(std::min(separator + 1, word.size()));
  }
  return false;
}

// Where the first word after the line of `position` starts: npos on the last line, the text's
// size when only whitespace follows.
std::size_t FirstWordOfNextLine(std::string_view text, std::size_t position) {
  const std::size_t lineEnd = text.find_first_of("\r\n", position);
  return lineEnd == std::string_view::npos ? lineEnd : SkipSpace(text, lineEnd);
}

// A sign, then a point, each if there, then a digit: the start of a number, whatever follows (a
// decimal comma, say).
bool StartsLikeANumber(std::string_view word) {
  std::size_t i = !word.empty() && (word[0] == '+' || word[0] == '-') ? 1 : 0;
  i += i < word.size() && word[i] == '.' ? 1 : 0;
  return i < word.size() && IsDigit(word[i]);
}

// The file's first words, none of them like a number, on a line that a line starting with a
// number follows: deleting that line takes no sample away.
bool IsHeaderLine(std::string_view text, std::size_t position) {
  const std::size_t next = FirstWordOfNextLine(text, position);
  if (SkipSpace(text, 0) != position || next == std::string_view::npos ||
      !StartsLikeANumber(WordAt(text, next))) {
    return false;
  }
  for (std::size_t at = position; at < next; at = SkipSpace(text, at + WordAt(text, at).size())) {
    if (StartsLikeANumber(WordAt(text, at))) {
      return false;
    }
  }
  return true;
}

// Characters that show nothing, in UTF-8, and the two of them that Windows-1250 has, alone.
struct InvisibleCharacter {
  std::string_view bytes;
  char32_t code;
};
constexpr std::array<InvisibleCharacter, 11> kInvisibleCharacters = {{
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

const InvisibleCharacter* InvisibleAt(std::string_view word, std::size_t i) {
  for (const InvisibleCharacter& c : kInvisibleCharacters) {
    if (word.substr(i).starts_with(c.bytes)) {
      return &c;
    }
  }
  return nullptr;
}

// A number once its invisible characters are taken out: the first of them, and where. Leaves
// `bad` as it is when the word is not such a number.
bool DescribeInvisible(std::string_view word, BadWord& bad) {
  std::string visible;
  const InvisibleCharacter* first = nullptr;
  std::size_t firstAt = 0;
  for (std::size_t i = 0; i < word.size();) {
    const InvisibleCharacter* invisible = InvisibleAt(word, i);
    if (invisible == nullptr) {
      visible += word[i++];
      continue;
    }
    if (first == nullptr) {
      first = invisible;
      firstAt = i;
    }
    i += invisible->bytes.size();
  }
  if (first == nullptr || ParseDecimalFloat(visible).status == DecimalStatus::NotANumber) {
    return false;
  }
  bad.offset = firstAt;
  bad.character = first->code;
  bad.visible = std::move(visible);
  return true;
}

// A run of zero bytes from `position`; with nothing but more of them and whitespace after it,
// all of them up to the end.
void DescribeNulBytes(std::string_view text, std::size_t position, BadWord& bad) {
  const std::string_view rest = text.substr(position);
  bad.toTheEnd =
      std::all_of(rest.begin(), rest.end(), [](char c) { return c == '\0' || IsSpace(c); });
  bad.count = bad.toTheEnd ? static_cast<std::size_t>(std::count(rest.begin(), rest.end(), '\0'))
                           : std::min(rest.find_first_not_of('\0'), rest.size());
}

// Bytes that are no text: the whole file, a run of zero bytes, or a control byte in the word.
std::optional<BadWordKind> KindOfBytes(std::string_view text, std::size_t position, BadWord& bad) {
  const std::string_view word = WordAt(text, position);
  bad.encoding = FileEncodingOf(text);
  if (bad.encoding != FileEncoding::Text) {
    return BadWordKind::NotText;
  }
  if (word.front() == '\0') {
    DescribeNulBytes(text, position, bad);
    return BadWordKind::NulBytes;
  }
  if (const auto control = std::find_if(word.begin(), word.end(), IsControl);
      control != word.end()) {
    bad.offset = static_cast<std::size_t>(control - word.begin());
    return BadWordKind::ControlByte;
  }
  return std::nullopt;
}

// A word of text: a number written another way, or else what the words around it make it.
BadWordKind KindOfWord(std::string_view text, std::size_t position, BadWord& bad) {
  const std::string_view word = WordAt(text, position);
  if (ParseDecimalFloat(word).status == DecimalStatus::OutOfRange) {
    return BadWordKind::OutOfRange;
  }
  if (IsBlankGroupedTail(word)) {
    if (const std::optional<std::size_t> start = BlankGroupedStart(text, position)) {
      bad.written = BlankGroupedText(text, *start, position);
      bad.number = NumberLike{NumberSpelling::Thousands, UngroupedNumber(bad.written), {}};
      return BadWordKind::NumberLike;
    }
  }
  // A number followed by a character that cannot be seen, a zero-width space say, has no unit.
  bad.number = ReadNumberLike(word);
  if (bad.number && bad.number->spelling != NumberSpelling::Unit) {
    return BadWordKind::NumberLike;
  }
  if (DescribeInvisible(word, bad)) {
    bad.number.reset();
    return BadWordKind::Invisible;
  }
  if (bad.number) {
    return BadWordKind::NumberLike;
  }
  if (HasColumns(word)) {
    return BadWordKind::Columns;
  }
  if ((bad.number = UnitAfterBlank(text, position))) {
    return BadWordKind::UnitApart;
  }
  return IsHeaderLine(text, position) ? BadWordKind::HeaderLine : BadWordKind::NotANumber;
}

void CountFurtherBadWords(std::string_view text, std::size_t from, BadWord& bad) {
  for (std::size_t at = SkipSpace(text, from); at < text.size();) {
    const std::string_view word = WordAt(text, at);
    if (!IsNumber(word)) {
      bad.nextLine = bad.further == 0 ? LineOf(text, at) : bad.nextLine;
      ++bad.further;
    }
    at = SkipSpace(text, at + word.size());
  }
}

}  // namespace

BadWord DescribeBadWord(std::string_view text, std::size_t position) {
  BadWord bad;
  bad.written = WordAt(text, position);
  bad.line = LineOf(text, position);
  const std::optional<BadWordKind> bytes = KindOfBytes(text, position, bad);
  bad.kind = bytes ? *bytes : KindOfWord(text, position, bad);
  if (bad.kind == BadWordKind::HeaderLine) {
    CountFurtherBadWords(text, FirstWordOfNextLine(text, position), bad);
  } else if (bad.kind != BadWordKind::NotText &&
             !(bad.kind == BadWordKind::NulBytes && bad.toTheEnd)) {
    CountFurtherBadWords(text, position + WordAt(text, position).size(), bad);
  }
  return bad;
}
