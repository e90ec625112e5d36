// Places in the text of a data file as the user sees them in an editor: lines and words.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// The line, from 1, of the byte at `position`: a line ends at LF, at CR LF and at a lone CR.
int LineOf(std::string_view text, std::size_t position);

// The word that starts at `position`: up to the next whitespace or the end of the text.
std::string_view WordAt(std::string_view text, std::size_t position);

// The first byte from `position` on that is not whitespace; the text's size when there is none.
std::size_t SkipSpace(std::string_view text, std::size_t position);

// A line of the text without its line end, and where the next one starts.
struct Line {
  std::string_view text;
  std::size_t start = 0;
  std::size_t next = 0;
};

// The line that starts at `start`.
Line LineAt(std::string_view text, std::size_t start);

// Where line `line` (from 1) starts; the text's size past its last line.
std::size_t LineStartOf(std::string_view text, int line);

// The text without the whitespace at its ends.
std::string_view Trimmed(std::string_view line);

// Whether the line holds nothing but whitespace.
bool IsBlankLine(std::string_view line);

// Counts the whitespace-separated words of a text.
std::size_t CountWords(std::string_view text);

// Where word `index` (from 0) of the text stands, as the report names it: its line and its text.
// Sample i of a file is its word i, since every word before the reading stopped was a number.
// Line 0 and no text when the text has fewer words: the file changed since it was read.
struct WordPlace {
  int line = 0;
  std::string_view written;
};
WordPlace PlaceOfWord(std::string_view text, int index);

// The lines of the words `indexes` (from 0, in increasing order), in one pass: 0 for each that
// the text has not.
std::vector<int> LinesOfWords(std::string_view text, const std::vector<int>& indexes);
