#include "model/load/beyond_chart.h"

#include <cmath>
#include <optional>

#include "model/load/file_text.h"
#include "model/load/load_messages.h"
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
      found.further += found.first < 0 ? 0 : 1;
      found.first = found.first < 0 ? i : found.first;
    }
  }
  return found;
}

}  // namespace

void ReportSeriesBeyondChart(const FileSeries& series, int count, FileBuffer& buffer,
                             LoadProblems& problems) {
  if (!BeyondChart(series.min) && !BeyondChart(series.max)) {
    return;
  }
  const BeyondChartSamples beyond = FindBeyondChart(series.values, count);
  const DataFileText file = ReadDataFile(series.fileName, buffer);
  // Sample i is word i of the file: every word before the reading stopped was a number.
  const std::optional<std::size_t> at = FindWord(file.text, beyond.first);
  problems.push_back(ValueBeyondChartMessage(
      series.fileName, beyond.first + 1, series.values[beyond.first],
      at ? LineOf(file.text, *at) : 0, at ? WordAt(file.text, *at) : "", beyond.further));
}

void ReportErrorBeyondChart(const ChartState& chart, LoadProblems& problems) {
  if (!BeyondChart(chart.errorMin) && !BeyondChart(chart.errorMax)) {
    return;
  }
  const BeyondChartSamples beyond = FindBeyondChart(chart.errorValues, chart.sampleCount);
  problems.push_back(ErrorBeyondChartMessage(beyond.first + 1, chart.timeValues[beyond.first],
                                             chart.errorValues[beyond.first], beyond.further));
}
