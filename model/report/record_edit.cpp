/*
 * Carries out one Edit on a copy of a file's text and returns the result. ApplyEdit picks a helper
 * by the edit's kind, and each helper builds a new string from the text. The line-based helpers
 * walk the text with LineAt or LineStartOf and copy each line's own ending unchanged.
 */
#include "model/report/record_edit.h"

#include <algorithm>
#include <vector>

#include "model/load/characters.h"
#include "model/load/file_text.h"

namespace {

std::string DeleteLines(std::string_view text, int firstLine, int lastLine) {
  const std::size_t start = LineStartOf(text, firstLine);
  const std::size_t end = LineStartOf(text, lastLine + 1);
  return std::string(text.substr(0, start)) + std::string(text.substr(end));
}

std::string ReplaceAll(std::string_view text,
                       const std::vector<std::pair<std::string, std::string>>& pairs) {
  std::string edited;
  edited.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    bool replaced = false;
    // Pairs are tried in order and the first match wins, so a longer `from` must come before a
    // shorter one that it starts with. Inserted text is not scanned again. An empty `from` is
    // skipped, since it would match without advancing.
    for (const auto& [from, to] : pairs) {
      if (!from.empty() && text.substr(at).starts_with(from)) {
        edited += to;
        at += from.size();
        replaced = true;
        break;
      }
    }
    if (!replaced) {
      edited += text[at++];
    }
  }
  return edited;
}

// `ending` removed where only blanks stand between it and a line's end.
std::string RemoveLineEnds(std::string_view text, std::string_view ending) {
  std::string edited;
  edited.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = at;
    while (end < text.size() && !IsLineEnd(text[end])) {
      ++end;
    }
    std::string_view line = text.substr(at, end - at);
    std::size_t last = line.size();
    while (last > 0 && IsSpace(line[last - 1])) {
      --last;
    }
    // Blanks after the ending go with it, but a line without the ending keeps its trailing blanks:
    // with ";", the line "1.5; " becomes "1.5".
    if (!ending.empty() && line.substr(0, last).ends_with(ending)) {
      line = line.substr(0, last - ending.size());
    }
    edited += line;
    // The bytes from the line's end to the start of the next line, that is, the line end itself,
    // are copied unchanged.
    const std::size_t next = LineStartOf(text.substr(end), 2) + end;
    edited += text.substr(end, next - end);
    at = next;
  }
  return edited;
}

// Field `column` of a line, without the blanks around it; the line as it is where it has fewer
// fields.
std::string_view FieldOf(std::string_view line, int column, char separator) {
  int field = 0;
  for (std::size_t at = 0; at <= line.size();) {
    std::size_t end = at;
    // Blank-separated fields are split on runs of blanks and tabs; other separators split at each
    // occurrence, so "1;;2" has an empty field 1.
    if (separator == ' ') {
      at = SkipSpace(line, at);
      end = std::min(line.find_first_of(" \t", at), line.size());
    } else {
      end = std::min(line.find(separator, at), line.size());
    }
    if (field++ == column) {
      return Trimmed(line.substr(at, end - at));
    }
    if (end >= line.size()) {
      break;
    }
    at = end + 1;
  }
  return line;
}

std::string KeepColumn(std::string_view text, int column, char separator) {
  std::string kept;
  kept.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const Line line = LineAt(text, at);
    kept += IsBlankLine(line.text) ? line.text : FieldOf(line.text, column, separator);
    kept += text.substr(at + line.text.size(), line.next - at - line.text.size());
    at = line.next;
  }
  return kept;
}

// Each line ended as the file's first line is, LF where none is.
std::string ReverseLines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (std::size_t at = 0; at < text.size();) {
    const Line line = LineAt(text, at);
    if (!IsBlankLine(line.text)) {
      lines.push_back(line.text);
    }
    at = line.next;
  }
  const Line first = LineAt(text, 0);
  // first.next beyond the first line's text means that line has an ending. That ending follows
  // every line, including the last, which may have had none.
  const std::string_view end = first.next > first.text.size()
                                   ? text.substr(first.text.size(), first.next - first.text.size())
                                   : std::string_view("\n");
  std::string reversed;
  reversed.reserve(text.size() + end.size());
  for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
    reversed += *line;
    reversed += end;
  }
  return reversed;
}

}  // namespace

std::string ApplyEdit(std::string_view text, const Edit& edit) {
  switch (edit.kind) {
    case EditKind::DeleteLines:
      return DeleteLines(text, edit.firstLine, edit.lastLine);
    case EditKind::ReplaceWord:
      // Only where the word still stands: a file that changed since it was read is not edited.
      if (text.substr(std::min(edit.position, text.size())).starts_with(edit.word)) {
        return std::string(text.substr(0, edit.position)) + edit.replacement +
               std::string(text.substr(edit.position + edit.word.size()));
      }
      return std::string(text);
    case EditKind::ReplaceAll:
      return ReplaceAll(text, edit.pairs);
    case EditKind::RemoveLineEnds:
      return RemoveLineEnds(text, edit.replacement);
    case EditKind::KeepColumn:
      return KeepColumn(text, edit.column, edit.separator);
    case EditKind::ReverseLines:
      return ReverseLines(text);
    case EditKind::RemoveAroundNumbers:
      return RemoveAroundNumbers(text, *edit.around);
    // DeleteFrom reaches this branch: the text before `position` is kept, or all of it when
    // `position` is past the end.
    default:
      return std::string(text.substr(0, std::min(edit.position, text.size())));
  }
}
