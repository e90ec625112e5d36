/*
 * Reports values whose magnitude exceeds kLargestAxisEnd, first for each series in kSeriesFiles
 * and then for the control error. Each check looks at the stored extremes first and scans the
 * samples only when one of them lies beyond. For a series, the data file is read again into
 * `buffer` to find the line and written text of the first such value. The error has no file of its
 * own, so it is reported by sample and time. Each message gives the first sample, counted from 1,
 * and how many more follow.
 */
#include "model/load/beyond_chart.h"

#include <cmath>

#include "model/load/file_text.h"
#include "model/load/load_messages.h"
#include "model/load/series_files.h"
#include "model/value_axis.h"

namespace {

bool BeyondChart(float value) {
  return std::fabs(static_cast<double>(value)) > kLargestAxisEnd;
}

// The first of the values that the chart cannot place, and how many more there are.
struct BeyondChartSamples {
  int first = -1;
  int further = 0;
};

BeyondChartSamples FindBeyondChart(const float* values, int count) {
  BeyondChartSamples found;
  for (int i = 0; i < count; ++i) {
    if (BeyondChart(values[i])) {
      // `further` is raised only once `first` is set, so the first hit adds nothing: hits at
      // samples 3, 7 and 9 give first 3, further 2.
      found.further += found.first < 0 ? 0 : 1;
      found.first = found.first < 0 ? i : found.first;
    }
  }
  return found;
}

void ReportSeriesBeyondChart(const SeriesFile& series, const ChartState& chart, FileBuffer& buffer,
                             LoadProblems& problems) {
  if (!BeyondChart(chart.*series.min) && !BeyondChart(chart.*series.max)) {
    return;
  }
  const float* values = chart.*series.values;
  const BeyondChartSamples beyond = FindBeyondChart(values, chart.sampleCount);
  const DataFileText file = ReadDataFile(series.name, buffer);
  // The sample index is enough to find the word, since the file holds one number per word in
  // sample order.
  const WordPlace place = PlaceOfWord(file.text, beyond.first);
  problems.push_back(ValueBeyondChartMessage(series.name, beyond.first + 1, values[beyond.first],
                                             place.line, place.written, beyond.further));
}

void ReportErrorBeyondChart(const ChartState& chart, LoadProblems& problems) {
  if (!BeyondChart(chart.errorMin) && !BeyondChart(chart.errorMax)) {
    return;
  }
  const BeyondChartSamples beyond = FindBeyondChart(chart.errorValues, chart.sampleCount);
  problems.push_back(ErrorBeyondChartMessage(beyond.first + 1, chart.timeValues[beyond.first],
                                             chart.errorValues[beyond.first], beyond.further));
}

}  // namespace

void ReportValuesBeyondChart(const ChartState& chart, FileBuffer& buffer, LoadProblems& problems) {
  for (const SeriesFile& series : kSeriesFiles) {
    ReportSeriesBeyondChart(series, chart, buffer, problems);
  }
  ReportErrorBeyondChart(chart, problems);
}
