// The first word of a data file that is not a number, looked at closely: where it stands, what
// it seems to be, and how many more such words follow, so that the report can say what to do.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "model/report/file_encoding.h"
#include "model/report/file_layout.h"
#include "model/report/finding.h"
#include "model/report/number_like.h"

enum class BadWordKind {
  NotText,       // the whole file is not 8-bit text (see `encoding`)
  NulBytes,      // a run of zero bytes, as a logger leaves when it loses power
  ControlByte,   // a byte that is no character of text
  Invisible,     // a number with a character in it that cannot be seen
  NumberLike,    // a number written in a way the program does not read (see `number`)
  OutOfRange,    // a number beyond single precision
  UnitApart,     // a unit after a number and a blank (see `number`)
  HeaderLines,   // the file's first lines, without numbers, that numbers follow (see `layout`)
  SecondHeader,  // a line without numbers amid them: a second export joined to the first
  TextOnly,      // no line of the file holds a number
  Separated,     // numbers that the file's commas or semicolons separate (see `layout`)
  Columns,       // numbers separated by ';' or ',' on some lines only
  NotANumber,    // none of these
};

struct BadWord {
  BadWordKind kind = BadWordKind::NotANumber;
  FileEncoding encoding = FileEncoding::Text;  // for NotText
  int line = 0;
  // The word as written; for a number whose thousands are separated by blanks, all its groups.
  std::string_view written;
  std::optional<NumberLike> number;  // for NumberLike and UnitApart
  FileLayout layout;                 // the file's, as read before the word was judged
  // ControlByte, Invisible: where in the word the byte or the character stands.
  std::size_t offset = 0;
  // Invisible: which character, and the number that the word is without it.
  char32_t character = 0;
  std::string visible;
  // NulBytes: how many, and whether nothing but them and whitespace follows.
  std::size_t count = 0;
  bool toTheEnd = false;
  // The words after it (after its line, for a header) that cannot be read as numbers either, and
  // the line of the first of them. Not counted where the text ends in zero bytes or is no text.
  int further = 0;
  int nextLine = 0;
};

// Describes the word that starts at `position` of `text`, a word that is not a number, starting
// from the layout of the whole file.
BadWord DescribeBadWord(std::string_view text, std::size_t position);

// What `bad`, the word at `position` of the text of file `file` (in kRecordFiles), is, as the
// report tells it: its kind, its place and the parts of it the wording names.
Finding BadWordFinding(int file, const BadWord& bad);
