#include "model/load/time_base.h"

#include <cfloat>
#include <cmath>

#include "model/load/file_text.h"
#include "model/load/load_messages.h"
#include "model/load/sample_counts.h"
#include "model/load/series_files.h"

namespace {

// The time axis of a window up to 65535 pixels wide has a scale of pixels per unit of time that
// single precision must hold.
constexpr double kShortestSpan = 65535.0 / FLT_MAX;

// Whether any time is less than the one before. In blocks of eight without an early exit, so that
// the compiler compares them side by side: the pass costs a well-formed record next to nothing.
bool AnyTimeGoesBack(const float* times, int count) {
  int i = 1;
  int back = 0;
  for (; i + 8 <= count; i += 8) {
    for (int k = 0; k < 8; ++k) {
      back |= times[i + k] < times[i + k - 1] ? 1 : 0;
    }
  }
  for (; i < count; ++i) {
    back |= times[i] < times[i - 1] ? 1 : 0;
  }
  return back != 0;
}

// The first sample whose time is less than the one before; 0 when there is none.
int FirstTimeGoingBack(const ChartState& chart) {
  if (!AnyTimeGoesBack(chart.timeValues, chart.sampleCount)) {
    return 0;
  }
  for (int i = 1; i < chart.sampleCount; ++i) {
    if (chart.timeValues[i] < chart.timeValues[i - 1]) {
      return i;
    }
  }
  return 0;
}

// Sample i is word i of the time file: every word before the reading stopped was a number.
TimePlace PlaceOf(const ChartState& chart, std::string_view text, int sample) {
  const std::optional<std::size_t> at = FindWord(text, sample);
  return {at ? LineOf(text, *at) : 0, at ? WordAt(text, *at) : "", sample + 1,
          chart.timeValues[sample]};
}

}  // namespace

void ReportTimeBase(const ChartState& chart, FileBuffer& buffer, LoadProblems& problems) {
  const int last = chart.sampleCount - 1;
  if (last < 1) {
    return;
  }
  const int back = FirstTimeGoingBack(chart);
  const double span = static_cast<double>(chart.timeValues[last]) - chart.timeValues[0];
  const bool tooLong = !std::isfinite(static_cast<float>(span));
  const bool tooShort = span != 0 && std::fabs(span) < kShortestSpan;
  const bool allEqual = back == 0 && span == 0;
  if (back == 0 && !tooLong && !tooShort && !allEqual) {
    return;
  }
  const std::string_view text = ReadDataFile(kTimeFile, buffer).text;
  // Times that go back because they alternate with another column are that column's fault.
  if (back > 0 &&
      ReportColumnsOfEveryFile(text, chart.timeValues, chart.sampleCount, buffer, problems)) {
    return;
  }
  const TimePlace first = PlaceOf(chart, text, 0);
  const TimePlace end = PlaceOf(chart, text, last);
  if (back > 0) {
    problems.push_back(
        TimeGoesBackMessage(PlaceOf(chart, text, back), PlaceOf(chart, text, back - 1)));
  } else if (allEqual) {
    problems.push_back(TimesEqualMessage(first, end));
  }
  if (tooLong || tooShort) {
    problems.push_back(TimeSpanMessage(first, end, tooLong));
  }
}
