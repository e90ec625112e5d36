// What the report may advise for a word of a data file that is not a number: the edit that its
// diagnosis calls for, tried on copies of the record's four files before it is given.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "model/load/series_files.h"
#include "model/report/bad_word.h"
#include "model/report/finding.h"
#include "model/report/record_edit.h"

// What the word at `position` of `text`, the text of file `file` (an index of kRecordFiles),
// after `numbersBefore` numbers, is, and the advice that holds for it: the edit that its
// diagnosis calls for, or what stands around the number on every line taken away, tried on
// copies of the four files (the other three are read again from the current folder for that).
// Where no edit holds, a finding whose cause cannot be told, with the safe advice.
Finding AdviseOnBadWord(int file, std::string_view text, std::size_t position, int numbersBefore,
                        const BadWord& bad);

// The edits that the report's texts for `bad` ask for, in the order in which it advises them;
// none where its advice is no edit of the text.
std::vector<Edit> EditsForBadWord(std::string_view text, std::size_t position, const BadWord& bad);
