#include "model/load/bad_word.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "model/load/decimal_float.h"
#include "model/load/file_text.h"

namespace {

bool IsNumber(std::string_view word) {
  return ParseDecimalFloat(word).status == DecimalStatus::Ok;
}

// With a byte-order mark, or without one as the pattern of zero bytes that digits, signs and line
// ends give in UTF-16: one zero byte after (little-endian) or before (big-endian) each.
bool LooksLikeUtf16(std::string_view text) {
  if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) {
    return true;
  }
  const std::size_t pairs = std::min<std::size_t>(text.size() / 2, 128);
  std::size_t zeros[2] = {};
  for (std::size_t i = 0; i < 2 * pairs; ++i) {
    zeros[i % 2] += text[i] == '\0' ? 1 : 0;
  }
  const auto mostly = [pairs](std::size_t count) { return 2 * count > pairs; };
  return (mostly(zeros[1]) && zeros[0] == 0) || (mostly(zeros[0]) && zeros[1] == 0);
}

// One comma, followed by a digit, where a point would make a number.
bool HasDecimalComma(std::string_view word) {
  const std::size_t comma = word.find(',');
  if (std::count(word.begin(), word.end(), ',') != 1 || word.find('.') != word.npos ||
      comma + 1 == word.size() || !std::isdigit(static_cast<unsigned char>(word[comma + 1]))) {
    return false;
  }
  std::string withPoint(word);
  withPoint[comma] = '.';
  return ParseDecimalFloat(withPoint).status != DecimalStatus::NotANumber;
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
  return i < word.size() && std::isdigit(static_cast<unsigned char>(word[i]));
}

// The first word of the file, on a line after which the next line starts with a number.
bool IsHeaderLine(std::string_view text, std::size_t position) {
  const std::size_t next = FirstWordOfNextLine(text, position);
  return SkipSpace(text, 0) == position && next != std::string_view::npos &&
         StartsLikeANumber(WordAt(text, next));
}

BadWordKind KindOf(std::string_view text, std::size_t position, std::string_view word) {
  if (LooksLikeUtf16(text)) {
    return BadWordKind::Utf16;
  }
  if (ParseDecimalFloat(word).status == DecimalStatus::OutOfRange) {
    return BadWordKind::OutOfRange;
  }
  if (HasDecimalComma(word)) {
    return BadWordKind::DecimalComma;
  }
  if (HasColumns(word)) {
    return BadWordKind::Columns;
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
  bad.word = WordAt(text, position);
  bad.line = LineOf(text, position);
  bad.kind = KindOf(text, position, bad.word);
  if (bad.kind == BadWordKind::HeaderLine) {
    CountFurtherBadWords(text, FirstWordOfNextLine(text, position), bad);
  } else if (bad.kind != BadWordKind::Utf16) {
    CountFurtherBadWords(text, position + bad.word.size(), bad);
  }
  return bad;
}
