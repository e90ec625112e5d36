#include "model/report/time_base.h"

#include <cfloat>
#include <cmath>
#include <cstdint>

#include "model/load/file_text.h"
#include "model/load/series_files.h"
#include "model/report/collapsed_times.h"
#include "model/report/sample_counts.h"

namespace {

// The time axis of a window up to 65535 pixels wide has a scale of pixels per unit of time that
// single precision must hold.
constexpr double kShortestSpan = 65535.0 / FLT_MAX;

// A time written for three samples or more on average: more than a staircase's two, which draws
// its steps upright on purpose.
constexpr std::int64_t kSamplesPerTimeRepeated = 3;

// Whether any time is not greater than the one before: one that goes back, or one that repeats
// it (which the times as written then explain). One comparison a sample, in blocks of eight
// without an early exit, so that the compiler compares them side by side: the pass costs a
// well-formed record next to nothing.
bool AnyTimeStops(const float* times, int count) {
  int i = 1;
  int stops = 0;
  for (; i + 8 <= count; i += 8) {
    for (int k = 0; k < 8; ++k) {
      stops |= times[i + k] <= times[i + k - 1] ? 1 : 0;
    }
  }
  for (; i < count; ++i) {
    stops |= times[i] <= times[i - 1] ? 1 : 0;
  }
  return stops != 0;
}

// The first sample whose time is less than the one before; 0 when there is none.
int FirstTimeGoingBack(const ChartState& chart) {
  for (int i = 1; i < chart.sampleCount; ++i) {
    if (chart.timeValues[i] < chart.timeValues[i - 1]) {
      return i;
    }
  }
  return 0;
}

// A 16-bit counter of time past its last value, 65535, counting again from 0: the time before is
// near the top of the range, and the time after it near its bottom.
bool IsCounterWrap(float time, float before) {
  constexpr float kCounterTop = 65535.0f;
  constexpr float kNearTheEnd = 4096.0f;
  return before <= kCounterTop && before > kCounterTop - kNearTheEnd && time >= 0 &&
         time < kNearTheEnd;
}

TimePlace PlaceOf(const ChartState& chart, std::string_view text, int sample) {
  const WordPlace place = PlaceOfWord(text, sample);
  return {place.line, std::string(place.written), sample + 1, chart.timeValues[sample]};
}

// A finding of the times: of the time file, at `time`.
Finding TimeFinding(FindingKind kind, TimePlace time) {
  Finding finding;
  finding.kind = kind;
  finding.file = 0;
  finding.line = time.line;
  finding.time = std::move(time);
  return finding;
}

}  // namespace

void ReportTimeBase(const ChartState& chart, FileBuffer& buffer, Findings& findings) {
  const int last = chart.sampleCount - 1;
  if (last < 1) {
    return;
  }
  const bool stops = AnyTimeStops(chart.timeValues, chart.sampleCount);
  const int back = stops ? FirstTimeGoingBack(chart) : 0;
  const bool repeats = stops && back == 0;
  const double span = static_cast<double>(chart.timeValues[last]) - chart.timeValues[0];
  const bool tooLong = !std::isfinite(static_cast<float>(span));
  const bool tooShort = span != 0 && std::fabs(span) < kShortestSpan;
  const bool allEqual = back == 0 && span == 0;
  if (!stops && !tooLong && !tooShort) {
    return;
  }
  const std::string_view text = ReadDataFile(kTimeFile, buffer).text;
  // Times that go back because they alternate with another column are that column's fault.
  if (back > 0 &&
      ReportColumnsOfEveryFile(text, chart.timeValues, chart.sampleCount, buffer, findings)) {
    return;
  }
  const TimePlace first = PlaceOf(chart, text, 0);
  const TimePlace end = PlaceOf(chart, text, last);
  const std::optional<CollapsedTimes> compared =
      repeats ? CompareTimes(text, chart.timeValues, chart.sampleCount) : std::nullopt;
  const bool collapsed = compared && compared->sample > 0;
  // Most samples on a time of another's: too few digits written, or a float32's times.
  const bool repeated = compared && compared->writtenDistinct * kSamplesPerTimeRepeated <
                                        static_cast<std::int64_t>(chart.sampleCount);
  if (back > 0) {
    const TimePlace time = PlaceOf(chart, text, back);
    const bool wrapped = IsCounterWrap(time.value, chart.timeValues[back - 1]);
    Finding finding =
        TimeFinding(wrapped ? FindingKind::CounterWrapped : FindingKind::TimeGoesBack, time);
    finding.before = PlaceOf(chart, text, back - 1);
    findings.push_back(std::move(finding));
  } else if (collapsed &&
             (compared->fromStartKeepsThem || (!allEqual && !compared->onlyUnderflow))) {
    const int sample = compared->sample;
    Finding finding =
        TimeFinding(compared->fromStartKeepsThem ? FindingKind::CollapsedTimesFromStart
                                                 : FindingKind::CollapsedTimes,
                    PlaceOf(chart, text, sample));
    finding.before = PlaceOf(chart, text, sample - 1);
    finding.first = first;
    finding.count = compared->storedDistinct;
    finding.total = compared->writtenDistinct;
    findings.push_back(std::move(finding));
  } else if (allEqual) {
    Finding finding =
        TimeFinding(collapsed ? FindingKind::TimesEqualWrittenApart : FindingKind::TimesEqual, end);
    finding.first = first;
    finding.value = first.value;
    findings.push_back(std::move(finding));
  } else if (repeated) {
    const int sample = compared->firstRepeat;
    Finding finding = TimeFinding(FindingKind::RepeatedTimes, PlaceOf(chart, text, sample));
    finding.before = PlaceOf(chart, text, sample - 1);
    finding.count = compared->writtenDistinct;
    finding.total = chart.sampleCount;
    findings.push_back(std::move(finding));
  }
  if (tooLong || tooShort) {
    Finding finding =
        TimeFinding(tooLong ? FindingKind::TimeSpanTooLong : FindingKind::TimeSpanTooShort, end);
    finding.first = first;
    findings.push_back(std::move(finding));
  }
}
