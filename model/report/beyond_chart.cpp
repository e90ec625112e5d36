/*
 * Finds the values that the chart's value axis cannot place and adds one finding for each series
 * file that has any, then one for the control error. Each finding holds the first such value and a
 * count of the rest. Each series is reached through the member pointers of its SeriesFile entry
 * into ChartState. Its minimum and maximum are checked before any scan. A series finding also
 * needs the value's line and text, so that file is read again into the buffer.
 */
#include "model/report/beyond_chart.h"

#include <algorithm>
#include <cmath>

#include "model/load/file_text.h"
#include "model/load/series_files.h"
#include "model/report/formats.h"
#include "model/value_axis.h"

namespace {

// NaN compares false here and is never beyond the chart, while either infinity is.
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
      // Must run before `first` is set, so the first hit is not counted as a further one: hits at
      // samples 3, 7 and 9 give first 3 and further 2.
      found.further += found.first < 0 ? 0 : 1;
      found.first = found.first < 0 ? i : found.first;
    }
  }
  return found;
}

void ReportSeriesBeyondChart(const SeriesFile& series, const ChartState& chart, FileBuffer& buffer,
                             Findings& findings) {
  // When neither extreme is beyond the axis, the scan would find nothing and leave `first` at -1,
  // which must not index `values`.
  if (!BeyondChart(chart.*series.min) && !BeyondChart(chart.*series.max)) {
    return;
  }
  const float* values = chart.*series.values;
  const BeyondChartSamples beyond = FindBeyondChart(values, chart.sampleCount);
  const DataFileText file = ReadDataFile(series.name, buffer);
  // The sample's index doubles as the index of its word in the file's text.
  const WordPlace place = PlaceOfWord(file.text, beyond.first);
  Finding finding;
  finding.value = values[beyond.first];
  finding.kind = IsInstrumentMarker(finding.value) ? FindingKind::MarkerBeyondChart
                                                   : FindingKind::ValueBeyondChart;
  finding.file = series.file;
  finding.line = place.line;
  finding.written = std::string(place.written);
  // Samples are counted from 1 in the report.
  finding.time.sample = beyond.first + 1;
  finding.further = beyond.further;
  findings.push_back(std::move(finding));
}

void ReportErrorBeyondChart(const ChartState& chart, Findings& findings) {
  if (!BeyondChart(chart.errorMin) && !BeyondChart(chart.errorMax)) {
    return;
  }
  const BeyondChartSamples beyond = FindBeyondChart(chart.errorValues, chart.sampleCount);
  Finding finding;
  finding.value = chart.errorValues[beyond.first];
  // An error can be infinite where setpoint and output are finite, so infinity gets a kind of its
  // own; it has no file or line, only sample and time.
  finding.kind =
      std::isfinite(finding.value) ? FindingKind::ErrorBeyondChart : FindingKind::ErrorInfinite;
  finding.time.sample = beyond.first + 1;
  finding.time.value = chart.timeValues[beyond.first];
  finding.further = beyond.further;
  findings.push_back(std::move(finding));
}

}  // namespace

bool IsInstrumentMarker(float value) {
  return std::any_of(kInstrumentMarkers.begin(), kInstrumentMarkers.end(),
                     [value](const InstrumentMarker& marker) {
                       // With eitherSign, a value and its negation both match a marker; with
                       // andBeyond, anything at or past the marker matches.
                       const float compared = marker.eitherSign ? std::fabs(value) : value;
                       return marker.andBeyond ? compared >= marker.value
                                               : compared == marker.value;
                     });
}

void ReportValuesBeyondChart(const ChartState& chart, FileBuffer& buffer, Findings& findings) {
  for (const SeriesFile& series : kSeriesFiles) {
    ReportSeriesBeyondChart(series, chart, buffer, findings);
  }
  ReportErrorBeyondChart(chart, findings);
}
