// The texts that tell the user what was wrong with the data files, in Polish and UTF-8, as the
// warning box of the window shows them: one line each, every line short enough to read.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/load/bad_word.h"
#include "model/load/collapsed_times.h"
#include "model/load/data_file.h"

// A file that could not be read (`access` is not Read), and the name of one that stands in its
// place.
std::string FileAccessMessage(const char* fileName, FileAccess access, std::string_view otherName);
// The first word of the file that is not a number: what it is, what to do, and that the chart
// ends before it.
std::string BadWordMessage(const char* fileName, const BadWord& bad);
// A Ctrl-Z on `line` with text after it.
std::string EndMarkMessage(const char* fileName, int line);
// A value file with fewer numbers than the time file; `cutOff` where it ends in the middle of a
// line, as one whose writing stopped.
std::string FewerNumbersMessage(const char* fileName, int numbers, int timeNumbers, bool cutOff);
// What the other files of a record hold, beside one that holds columns.
enum class BesideColumns {
  OneNumberALine,  // the other files, or the time file for a value file
  Unknown,         // the time file's columns give the others' count (ColumnsTooMessage follows)
};
// A file whose every line holds `perLine` numbers, the first of them `firstLine` on `line`.
std::string ColumnsMessage(const char* fileName, int line, std::string_view firstLine, int perLine,
                           BesideColumns beside);
// The value files that hold columns as well, after the time file's ColumnsMessage.
std::string ColumnsTooMessage(const std::vector<const char*>& fileNames);
// A number whose thousands a blank separates, read as two or more numbers.
std::string BlankGroupedMessage(const char* fileName, int line, std::string_view written);
std::string NoNumbersMessage(const char* fileName);
// A value file whose first `timeNumbers` numbers, up to `lastLine`, are the times.
std::string TimesFirstMessage(const char* fileName, int timeNumbers, int lastLine);
// A record of `samples` samples of which only the first `read` fit the program's memory, the
// last of them at `lastTime`; a record of every `step`-th sample would fit (0: not even that).
std::string RecordCutMessage(std::uint64_t read, std::uint64_t samples, float lastTime,
                             std::uint64_t step);
// The value of sample `sample` (from 1) beyond the chart's value axis, written as `written` on
// `line` of the file, and how many more samples of the file are beyond it. Line 0: the file
// changed since it was read, and the sample and its value tell where. `marker`: a value that
// instruments write for an overload or a missing reading.
std::string ValueBeyondChartMessage(const char* fileName, int sample, float value, int line,
                                    std::string_view written, bool marker, int further);
// The control error of sample `sample` (from 1) beyond the chart's value axis or beyond single
// precision (infinite), and how many more samples' errors are.
std::string ErrorBeyondChartMessage(int sample, float time, float error, int further);
// A time of the time file, as the report names it: its line and its text, or, where the file
// changed since it was read (line 0), its sample (from 1) and value.
struct TimePlace {
  int line;
  std::string_view written;
  int sample;
  float value;
};
// The first time that is less than the one before it; `counterWrapped` where a 16-bit counter
// of time went past 65535 to 0.
std::string TimeGoesBackMessage(const TimePlace& time, const TimePlace& before,
                                bool counterWrapped);
// All times equal in the program, from the first to the last; `writtenApart` when they differ as
// written, but too little for single precision.
std::string TimesEqualMessage(const TimePlace& first, const TimePlace& last, bool writtenApart);
// Times written alike for most samples, the first at `time`, as the one before.
std::string RepeatedTimesMessage(const TimePlace& time, const TimePlace& before,
                                 const CollapsedTimes& compared, int samples);
// Times that single precision cannot keep apart, the first at `time`, equal in the program to the
// one before.
std::string CollapsedTimesMessage(const TimePlace& time, const TimePlace& before,
                                  const CollapsedTimes& collapsed, const TimePlace& first);
// Times whose span the time axis cannot hold: beyond single precision, or too short for its
// scale.
std::string TimeSpanMessage(const TimePlace& first, const TimePlace& last, bool tooLong);
// The closing lines when there were problems: how many samples the chart shows, or that it
// shows none; then what to do.
std::string SamplesShownMessage(int samples);
std::string NoSampleMessage();
std::string WhatToDoMessage();
