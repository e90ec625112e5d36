// A file whose samples stand shifted against the other three's from one line on: a cell left
// empty, a line too many or one missing. Found by the four files' lines compared, told with the
// edit that lines them up again where the program can make it, tried on copies of the files.
#pragma once

#include <optional>

#include "model/report/finding.h"
#include "model/report/record_texts.h"

// The shift of file `file`, or of the time file where it holds a line too many, within the
// first `timeNumbers` samples; nothing where the files line up there, or depart otherwise.
std::optional<Finding> ShiftedLinesFinding(const RecordTexts& record, int file, int timeNumbers);
