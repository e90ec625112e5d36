// Whether the four files hold the same number of samples, and when not, why: a spreadsheet's
// columns saved in one file, numbers whose thousands a blank separates, or a file that is short;
// and the columns saved in every file, which give them all the same count.
#pragma once

#include <string_view>
#include <vector>

#include "model/load/data_file.h"
#include "model/report/finding.h"

// A value file that holds numbers beyond those the record needs, with its text: told when every
// line of it holds the same number of them, at least two, on as many lines as the time file has
// numbers, or when a blank separates the thousands of one of them. Other extra numbers are fine.
void ReportExtraNumbers(int file, std::string_view text, int timeNumbers, Findings& findings);

// A value file that holds the times first, as many as the time file, and only then its values,
// as MATLAB's fprintf writes the matrix [t y] column by column: told, and true returned, when its
// first `timeNumbers` numbers, read into `values`, are the times and one or more times as many
// numbers follow.
bool ReportTimesFirst(int file, std::string_view text, const float* values, const float* times,
                      int timeNumbers, Findings& findings);

// A value file with fewer numbers than the time file, how many it holds, and whether it ends in
// the middle of a line.
struct ShortFile {
  int file;  // in kRecordFiles
  int numbers;
  bool cutOff;
};

// Tells of the time file when columns or thousands separated by a blank give it more numbers than
// the others (the time file is read again into `buffer` for that), and returns true; otherwise
// tells of each short file.
bool ReportShortFiles(const std::vector<ShortFile>& shortFiles, int timeNumbers, FileBuffer& buffer,
                      Findings& findings);

// Tells of the time file when every line of it holds the same number of numbers, at least two,
// on two lines or more, and the first of them rise while the times as read go back: a time column
// with another beside it. Tells then in one text of the other files that hold columns as well,
// reading them into `buffer` (where `timeText` may be), and returns true.
bool ReportColumnsOfEveryFile(std::string_view timeText, const float* times, int samples,
                              FileBuffer& buffer, Findings& findings);
