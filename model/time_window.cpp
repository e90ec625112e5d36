/*
 * Stores the shown sample range with the edge time, the time span and the label spacing derived
 * from it; the full window runs from sample 0 to sampleCount - 1.
 */
#include "model/time_window.h"

#include <cmath>

void SetTimeWindow(ChartState& chart, int first, int last) {
  chart.firstIndex = first;
  chart.lastIndex = last;
  chart.timeOrigin = chart.timeValues[first];
  chart.timeSpan = static_cast<float>(static_cast<double>(chart.timeValues[last]) -
                                      static_cast<double>(chart.timeOrigin));
  // Samples 0 .. 100 give a step of 20, and fewer than five index steps give 0.
  chart.labelIndexStep = static_cast<int>(std::floor(static_cast<double>(last - first) / 5.0));
}

void SetFullTimeWindow(ChartState& chart) {
  SetTimeWindow(chart, 0, chart.sampleCount - 1);
}
