#include "model/load/file_layout.h"

#include "model/load/characters.h"
#include "model/load/file_text.h"
#include "model/load/number_like.h"

namespace {

// Counts the words of the line that starts at `position` and moves `position` past its end.
int WordsOfLine(std::string_view text, std::size_t& position) {
  int words = 0;
  std::size_t i = position;
  while (i < text.size() && !IsLineEnd(text[i])) {
    if (IsSpace(text[i])) {
      ++i;
      continue;
    }
    ++words;
    i += WordAt(text, i).size();
  }
  position = i + (i < text.size() ? 1 : 0);
  return words;
}

}  // namespace

LineLayout ColumnsOf(std::string_view text) {
  LineLayout layout;
  for (std::size_t position = 0; position < text.size();) {
    const int words = WordsOfLine(text, position);
    if (words == 0) {
      continue;
    }
    if (layout.lines == 0 && words < 2) {
      return {};
    }
    if (layout.lines > 0 && words != layout.wordsPerLine) {
      return {};
    }
    layout.wordsPerLine = words;
    ++layout.lines;
  }
  return layout;
}

std::string FirstLineWords(std::string_view text) {
  std::string words;
  for (std::size_t at = SkipSpace(text, 0); at < text.size();) {
    const std::string_view word = WordAt(text, at);
    words += words.empty() ? "" : " ";
    words += word;
    const std::size_t next = at + word.size();
    at = SkipSpace(text, next);
    if (text.substr(next, at - next).find_first_of("\r\n") != std::string_view::npos) {
      break;
    }
  }
  return words;
}

std::optional<BlankGrouped> FindBlankGroupedNumber(std::string_view text) {
  // A group after a blank starts with a zero ("1 000.5"): a number written so is rare, a blank
  // before it is the mark to look for.
  for (std::size_t at = text.find(" 0"); at != std::string_view::npos;
       at = text.find(" 0", at + 1)) {
    const std::size_t group = at + 1;
    if (IsBlankGroupedTail(WordAt(text, group))) {
      if (const std::optional<std::size_t> start = BlankGroupedStart(text, group)) {
        return BlankGrouped{*start, BlankGroupedText(text, *start, group)};
      }
    }
  }
  return std::nullopt;
}
