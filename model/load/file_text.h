// Places in the text of a data file as the user sees them in an editor: lines and words.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// The line, from 1, of the byte at `position`: a line ends at LF, at CR LF and at a lone CR.
int LineOf(std::string_view text, std::size_t position);

// The word that starts at `position`: up to the next whitespace or the end of the text.
std::string_view WordAt(std::string_view text, std::size_t position);

// The first byte from `position` on that is not whitespace; the text's size when there is none.
std::size_t SkipSpace(std::string_view text, std::size_t position);

// Counts the whitespace-separated words of a text.
std::size_t CountWords(std::string_view text);

// Where word `index` (from 0) of the text starts, if the text has that many words.
std::optional<std::size_t> FindWord(std::string_view text, int index);
