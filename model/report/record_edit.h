// The edits that the report's advice asks of the user, as the program can make them itself on
// its own copy of a file's text: so that it tries an advice before it gives it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/report/line_pattern.h"

#include "model/report/line_pattern.h"

enum class EditKind {
  DeleteLines,          // lines `firstLine` to `lastLine` (from 1), with their line ends
  ReplaceWord,          // the word that starts at `position` by `replacement`
  ReplaceAll,           // each of `pairs`' first texts, everywhere in the file, by its second
  RemoveLineEnds,       // `replacement` where it ends a line, on every line that it ends
  DeleteFrom,           // everything from `position` to the end
  RemoveAroundNumbers,  // what `around` says stands around the number on every line
  ReverseLines,         // the lines in the opposite order, blank ones left out
  KeepColumn,           // on every line of fields, field `column` (from 0) alone
};

struct Edit {
  EditKind kind = EditKind::DeleteLines;
  int firstLine = 0;
  int lastLine = 0;
  std::size_t position = 0;
  std::string word;  // the word replaced, for ReplaceWord
  std::string replacement;
  std::vector<std::pair<std::string, std::string>> pairs;
  std::optional<AroundNumbers> around;
  int column = 0;
  char separator = ' ';  // of the fields: ',' or ';', or ' ' for blanks and tabs
};

// An edit of one file of the record (`file`, an index of kRecordFiles), or of all four alike;
// its edits are made one after another.
struct FileEdit {
  int file = 0;
  bool everyFile = false;
  std::vector<Edit> edits;
};

// The text as the edit leaves it.
std::string ApplyEdit(std::string_view text, const Edit& edit);
