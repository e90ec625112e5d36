// What the report may advise for a word of a data file that is not a number: the edit that its
// diagnosis calls for, tried on copies of the record's four files before it is given.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "model/report/bad_word.h"
#include "model/report/record_edit.h"
#include "model/load/series_files.h"

enum class AdviceTrial {
  NotAnEdit,  // the advice is to save or export the file again, to look, or there is none
  OneFile,    // the edit of the word's file holds
  EveryFile,  // the edit holds when it is made alike in all four files
  Refused,    // no edit holds: the cause cannot be told, and only the safe advice is given
  SafeOnly,   // what the word is is known, and only the safe advice fits it: a number in its
              // place, or its sample deleted from all four files
};

struct BadWordAdvice {
  AdviceTrial trial = AdviceTrial::NotAnEdit;
  // The sample (from 1) that the word stands for, and where that sample stands in each file
  // (its line, 0 where the file has no such sample): to put a number there, or to delete it from
  // all four files.
  int sample = 0;
  std::array<int, kRecordFileCount> lines{};
};

// Tries the edit that `bad`'s diagnosis calls for, where it is one: the word starts at
// `position` of `text`, the text of file `file` (an index of kRecordFiles), after `numbersBefore`
// numbers. The other three files are read again from the current folder for that.
BadWordAdvice AdviseOnBadWord(int file, std::string_view text, std::size_t position,
                              int numbersBefore, const BadWord& bad);

// The edits that the report's texts for `bad` ask for, in the order in which it advises them;
// none where its advice is no edit of the text.
std::vector<Edit> EditsForBadWord(std::string_view text, std::size_t position, const BadWord& bad);
