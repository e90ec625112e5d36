// The texts of a record's four files side by side, each in a buffer of its own: what the report
// compares across the files and tries its edits on.
#pragma once

#include <array>
#include <string_view>

#include "model/load/data_file.h"
#include "model/load/series_files.h"

// The four files' texts as the loading read them; a file it could not read is empty.
using RecordTexts = std::array<std::string_view, kRecordFileCount>;

struct RecordCopy {
  std::array<FileBuffer, kRecordFileCount> buffers;
  RecordTexts texts;
};

// Reads the four files of the current folder into `copy`, but for file `knownFile` (kNoFile for
// none), whose text the caller holds already: `knownText`.
void ReadRecordTexts(RecordCopy& copy, int knownFile = kNoFile, std::string_view knownText = {});
