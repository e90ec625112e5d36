#include "model/report/time_base.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>

#include "model/load/file_text.h"
#include "model/load/series_files.h"
#include "model/report/advice_trial.h"
#include "model/report/collapsed_times.h"
#include "model/report/record_texts.h"
#include "model/report/sample_counts.h"
#include "model/report/time_sequence.h"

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

// A record long enough to tell, whose other file goes forward in even steps, as a logger's clock
// does and a measured signal does not, while its times go back and forth or stand on a few
// values, as a signal does.
bool LooksLikeSwappedTimes(const float* other, const ChartState& chart) {
  constexpr int kFewestSamples = 10;
  constexpr double kStepsAlike = 0.01;  // of the mean step
  const int count = chart.sampleCount;
  if (count < kFewestSamples) {
    return false;
  }
  const double mean = (static_cast<double>(other[count - 1]) - other[0]) / (count - 1);
  for (int i = 1; i < count; ++i) {
    if (std::fabs(static_cast<double>(other[i]) - other[i - 1] - mean) > kStepsAlike * mean) {
      return false;
    }
  }
  const TimeSequenceFinding times = ReadTimeSequence(chart.timeValues, count);
  return times.stepsBack >= 2 || times.distinctTimes * 4 <= count;
}

// Another file going forward all the time where the times do not, which its times do once the
// two files' names are swapped: the files are in each other's place.
bool ReportSwappedFiles(const ChartState& chart, Findings& findings) {
  const std::array<const float*, kRecordFileCount> values = {
      chart.timeValues, chart.setpointValues, chart.controlValues, chart.outputValues};
  const std::optional<SwappedTimeFile> swapped = FindFileOfTimes(values, chart.sampleCount);
  if (!swapped ||
      !LooksLikeSwappedTimes(values[static_cast<std::size_t>(swapped->increasingFile)], chart)) {
    return false;
  }
  FileBuffer buffer;
  if (!TimesNeverGoBack(ReadDataFile(kRecordFiles[swapped->increasingFile], buffer).text)) {
    return false;
  }
  Finding finding;
  finding.kind = FindingKind::FilesSwapped;
  finding.file = 0;
  finding.files = {swapped->increasingFile};
  findings.push_back(finding);
  return true;
}

// Times that go back all the way, as a record written newest first, which the order of all four
// files' lines reversed mends; or that go back at many places: samples out of order.
bool ReportTimeOrder(const ChartState& chart, std::string_view text, const TimePlace& first,
                     const TimePlace& end, Findings& findings) {
  const TimeSequenceFinding sequence = ReadTimeSequence(chart.timeValues, chart.sampleCount);
  if (sequence.order == TimeOrder::NewestFirst) {
    RecordCopy copy;
    ReadRecordTexts(copy, 0, text);
    Edit reverse;
    reverse.kind = EditKind::ReverseLines;
    if (const FileEdit reversed{0, true, {reverse}}; EditHolds(copy.texts, reversed)) {
      Finding finding = TimeFinding(FindingKind::TimesNewestFirst, end);
      finding.first = first;
      finding.trial = AdviceTrial::EveryFile;
      finding.edit = reversed;
      findings.push_back(std::move(finding));
      return true;
    }
  }
  if (sequence.order == TimeOrder::GoesBackOften) {
    const int back = sequence.firstStepBack;
    Finding finding = TimeFinding(FindingKind::TimesUnordered, PlaceOf(chart, text, back));
    finding.before = PlaceOf(chart, text, back - 1);
    finding.count = sequence.stepsBack;
    findings.push_back(std::move(finding));
    return true;
  }
  return false;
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
  if (stops && ReportSwappedFiles(chart, findings)) {
    return;
  }
  if (back > 0 && ReportTimeOrder(chart, text, first, end, findings)) {
    return;
  }
  const std::optional<CollapsedTimes> compared =
      repeats ? CompareTimes(text, chart.timeValues, chart.sampleCount) : std::nullopt;
  const bool collapsed = compared && compared->sample > 0;
  // Most samples on a time of another's: too few digits written, or a float32's times.
  const bool repeated = compared && compared->writtenDistinct * kSamplesPerTimeRepeated <=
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
