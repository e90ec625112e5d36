// An advice tried before it is given: the edit it asks for is made on the program's own copy of
// the record's four files, which is then read again. Only an edit that removes its problem, keeps
// the four files sample for sample together and leaves the times increasing is advised.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "model/load/series_files.h"
#include "model/report/record_edit.h"
#include "model/report/record_texts.h"

// Whether the edit holds on `record`: in the file it is for, the numbers then read run past the
// word that stopped them before; every file edited holds as many samples as the others, unless
// the edit only mended words in place; and where the times were edited, they do not go back.
bool EditHolds(const RecordTexts& record, const FileEdit& edit);

// The samples of a text: its words from the first line that holds a number on, so that a header
// above them is not counted.
std::size_t SampleWords(std::string_view text);
// Where the first line that holds a number starts; the text's size when none does.
std::size_t FirstSampleLine(std::string_view text);

// Whether the times of `text`, as read up to its first word that is not a number, never go back.
bool TimesNeverGoBack(std::string_view text);
