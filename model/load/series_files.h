// The data files of a record: the time file, which decides the number of samples, and the files
// of the three recorded signals, with where each one's values and extremes go in the chart's
// state.
#pragma once

#include "model/chart_state.h"

inline constexpr char kTimeFile[] = "czas.txt";
inline constexpr char kSetpointFile[] = "w_zad.txt";
inline constexpr char kControlFile[] = "sterow.txt";
inline constexpr char kOutputFile[] = "wyj_obj.txt";

// The four in the order of the record's samples: the time file first.
inline constexpr const char* kRecordFiles[] = {kTimeFile, kSetpointFile, kControlFile, kOutputFile};
inline constexpr int kRecordFileCount = 4;
inline constexpr int kNoFile = -1;  // a record as a whole, or no file of it

struct SeriesFile {
  int file;  // in kRecordFiles
  const char* name;
  float* ChartState::*values;
  float ChartState::*min;
  float ChartState::*max;
};

inline constexpr SeriesFile kSeriesFiles[] = {
    {1, kSetpointFile, &ChartState::setpointValues, &ChartState::setpointMin,
     &ChartState::setpointMax},
    {2, kControlFile, &ChartState::controlValues, &ChartState::controlMin, &ChartState::controlMax},
    {3, kOutputFile, &ChartState::outputValues, &ChartState::outputMin, &ChartState::outputMax},
};
