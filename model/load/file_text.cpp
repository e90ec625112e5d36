#include "model/load/file_text.h"

#include "model/load/whitespace.h"

int LineOf(std::string_view text, std::size_t position) {
  int line = 1;
  for (std::size_t i = 0; i < position && i < text.size(); ++i) {
    const bool crBeforeLf = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
    line += (text[i] == '\n' || text[i] == '\r') && !crBeforeLf ? 1 : 0;
  }
  return line;
}

std::string_view WordAt(std::string_view text, std::size_t position) {
  std::size_t stop = position;
  while (stop < text.size() && !IsSpace(text[stop])) {
    ++stop;
  }
  return text.substr(position, stop - position);
}

std::size_t SkipSpace(std::string_view text, std::size_t position) {
  while (position < text.size() && IsSpace(text[position])) {
    ++position;
  }
  return position;
}

std::optional<std::size_t> FindWord(std::string_view text, int index) {
  std::size_t position = SkipSpace(text, 0);
  for (int i = 0; i < index && position < text.size(); ++i) {
    position = SkipSpace(text, position + WordAt(text, position).size());
  }
  if (position == text.size()) {
    return std::nullopt;
  }
  return position;
}
