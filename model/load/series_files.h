// The data files of a record: the time file, which decides the number of samples, and the files
// of the three recorded signals, with where each one's values and extremes go in the chart's
// state.
#pragma once

#include "model/chart_state.h"

inline constexpr char kTimeFile[] = "czas.txt";

struct SeriesFile {
  const char* name;
  float* ChartState::*values;
  float ChartState::*min;
  float ChartState::*max;
};

inline constexpr SeriesFile kSeriesFiles[] = {
    {"w_zad.txt", &ChartState::setpointValues, &ChartState::setpointMin, &ChartState::setpointMax},
    {"sterow.txt", &ChartState::controlValues, &ChartState::controlMin, &ChartState::controlMax},
    {"wyj_obj.txt", &ChartState::outputValues, &ChartState::outputMin, &ChartState::outputMax},
};
