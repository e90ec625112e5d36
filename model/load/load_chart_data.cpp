#include "model/load/load_chart_data.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "model/load/characters.h"
#include "model/load/data_file.h"
#include "model/load/file_text.h"
#include "model/load/series_files.h"
#include "model/record_arrays.h"
#include "model/report/bad_word.h"
#include "model/report/beyond_chart.h"
#include "model/report/cures.h"
#include "model/report/file_access.h"
#include "model/report/sample_counts.h"
#include "model/report/sample_lines.h"
#include "model/report/time_base.h"
#include "model/series_visibility.h"

namespace {

// All nine arrays or none.
bool AllocateRecord(ChartState& chart, int count) {
  std::shared_ptr<RecordArrays> arrays = AllocateRecordArrays(count);
  if (arrays == nullptr) {
    return false;
  }
  AttachRecordArrays(chart, std::move(arrays));
  return true;
}

// Tells why a file could not be read, or what the word that stopped its scan is; returns whether
// there was such a problem.
bool ReportFileProblem(int fileIndex, const DataFileText& file, const NumberScan& scan,
                       Findings& findings) {
  if (file.access != FileAccess::Read) {
    findings.push_back(FileAccessFinding(fileIndex, file));
  } else if (scan.badWord != std::string_view::npos) {
    const BadWord bad = DescribeBadWord(file.text, scan.badWord);
    findings.push_back(AdviseOnBadWord(fileIndex, file.text, scan.badWord, scan.count, bad));
  } else {
    return false;
  }
  return true;
}

// For a scan that ran out of text: that a Ctrl-Z hid the rest of the file.
void ReportTextAfterEndMark(int fileIndex, const DataFileText& file, Findings& findings) {
  if (file.textAfterEndMark) {
    Finding finding;
    finding.kind = FindingKind::TextAfterEndMark;
    finding.file = fileIndex;
    finding.line = LineOf(file.text, file.text.size());
    findings.push_back(finding);
  }
}

void ReportNoNumbers(int fileIndex, Findings& findings) {
  Finding finding;
  finding.kind = FindingKind::NoNumbers;
  finding.file = fileIndex;
  findings.push_back(finding);
}

// What the loading knows of the room for a record: the program's address space, and
// the size of the time file, whose text stands for the largest file (one number per sample in
// each).
struct RecordRoom {
  std::uint64_t addressSpace;
  std::uint64_t fileBytes;
};

// Room for that many samples, when the address space and the memory have it.
bool AllocateRecordFor(ChartState& chart, std::uint64_t samples, const RecordRoom& room) {
  return RecordFitsAddressSpace(samples, room.fileBytes, room.addressSpace) &&
         AllocateRecord(chart, std::max(1, static_cast<int>(samples)));
}

// The room the record got: for how many of the time file's words, and of how many numbers its
// first part when the numbers do not all fit.
struct TimeRoom {
  int words = 0;
  std::uint64_t numbers = 0;
  bool cut = false;
  bool none = false;  // not even for one sample: a record of one sample, of zeros
};

// Room for the first of `numbers` samples, as many as the address space has room for, fewer
// where the memory does not have that many; nothing when not even one fits.
TimeRoom AllocateFirstSamples(ChartState& chart, std::uint64_t numbers, bool badWord,
                              const RecordRoom& room) {
  std::uint64_t samples = std::min(numbers, SamplesThatFit(room.fileBytes, room.addressSpace));
  // Room for all the numbers but not for the word after them, which then would go untold: the
  // record is cut one sample short of it.
  if (badWord && samples == numbers && samples > 0) {
    --samples;
  }
  while (samples > 0 && !AllocateRecord(chart, static_cast<int>(samples))) {
    samples -= samples / 16 + 1;
  }
  return {
      .words = static_cast<int>(samples), .numbers = numbers, .cut = true, .none = samples == 0};
}

// A record of `samples` samples of which only the first `read` fit the program's memory, the last
// of them at `lastTime`; a record of every `step`-th sample would fit (0: not even that).
Finding RecordCutFinding(int read, std::uint64_t samples, float lastTime, std::uint64_t step) {
  Finding finding;
  finding.kind = read == 0   ? FindingKind::RecordNoSampleFits
                 : read == 1 ? FindingKind::RecordCutOne
                             : FindingKind::RecordCut;
  finding.count = read;
  finding.total = static_cast<std::int64_t>(samples);
  finding.value = lastTime;
  finding.step = static_cast<std::int64_t>(step);
  return finding;
}

// Allocates the record with room for as many samples as the time file has words, at least one.
// Where words that are not numbers make that too many, room for the numbers before the first of
// them and for that word, which the reading of the times then tells of. Where the numbers
// themselves do not fit, room for the first of them: the record is cut there.
TimeRoom AllocateRecordForTimes(ChartState& chart, std::string_view timeText,
                                std::uint64_t addressSpace) {
  const RecordRoom room = {addressSpace, timeText.size()};
  const std::uint64_t words = CountWords(timeText);
  if (AllocateRecordFor(chart, words, room)) {
    return {static_cast<int>(words)};
  }
  const NumberScan numbers = CountNumbers(timeText);
  const auto count = static_cast<std::uint64_t>(numbers.count);
  const bool badWord = numbers.badWord != std::string_view::npos;
  if (badWord && AllocateRecordFor(chart, count + 1, room)) {
    return {static_cast<int>(count + 1)};
  }
  const TimeRoom first = AllocateFirstSamples(chart, count, badWord, room);
  if (first.none) {
    AllocateRecord(chart, 1);
  }
  return first;
}

// What the time file gave: its numbers, and room for as many samples as it has words.
struct TimeFileRead {
  int numbers = 0;
  int words = 0;
  bool whole = false;  // every word a number, and no text hidden after a Ctrl-Z
  bool cut = false;    // only its first numbers read: the rest did not fit
};

// Stores the numbers of the time file, as many as it has words, or the first of them where the
// record is cut.
TimeFileRead ReadTimes(float* times, const DataFileText& file, const TimeRoom& room,
                       Findings& findings) {
  const NumberScan scan = ScanNumbers(file.text, times, room.words);
  // Its scan stops at a word that is not a number, or else runs out of text: its limit is the
  // text's own count of words. A cut record's scan stops at its limit, before any such word.
  if (!ReportFileProblem(0, file, scan, findings)) {
    ReportTextAfterEndMark(0, file, findings);
    if (scan.count == 0) {
      ReportNoNumbers(0, findings);
    }
  }
  return {.numbers = scan.count,
          .words = room.words,
          .whole = !room.cut && scan.count == room.words && !file.textAfterEndMark,
          .cut = room.cut};
}

// What one of the other three files gave: its numbers, and whether they are fewer than the time
// file's while nothing else is wrong with it.
struct SeriesRead {
  int numbers = 0;
  bool fewer = false;
  bool cutOff = false;  // ending in the middle of a line, as a file whose writing was cut short
};

// Reads one of the other three files. It reads as far as the time file has words, not only
// numbers: where a word of the time file cut the record short, a problem of this file in that part
// is told as well, so that one box tells of all. The record still ends at the time file's last
// number.
SeriesRead ReadSeries(const SeriesFile& series, float* values, const float* timeValues,
                      const TimeFileRead& times, FileBuffer& buffer, Findings& findings) {
  const DataFileText file = ReadDataFile(series.name, buffer);
  const NumberScan scan = ScanNumbers(file.text, values, times.words);
  if (ReportFileProblem(series.file, file, scan, findings)) {
    return {.numbers = scan.count};
  }
  if (scan.count < times.words) {
    ReportTextAfterEndMark(series.file, file, findings);
  } else if (!times.cut && SkipSpace(file.text, scan.end) < file.text.size() &&
             !(times.whole && ReportTimesFirst(series.file, file.text, values, timeValues,
                                               times.numbers, findings))) {
    ReportExtraNumbers(series.file, file.text, times.numbers, findings);
  }
  if (SkipSpace(file.text, 0) == file.text.size()) {
    ReportNoNumbers(series.file, findings);
    return {.numbers = 0};
  }
  const bool cutOff = !IsLineEnd(file.text.back());
  return {.numbers = scan.count, .fewer = scan.count < times.numbers, .cutOff = cutOff};
}

// The least and the greatest value of a series so far. Strict comparisons, so that the first of
// equal values stays (0 and -0 compare equal).
struct Extremes {
  float min;
  float max;

  void Include(float value) {
    max = max < value ? value : max;
    min = min > value ? value : min;
  }
};

// One pass over the record: the error series and the extremes of all four curves. The eight
// running extremes are independent of each other, so the processor can work on them side by
// side, where a pass per series would wait on one comparison after another.
void DeriveErrorAndExtremes(ChartState& chart) {
  const float* const setpoint = chart.setpointValues;
  const float* const control = chart.controlValues;
  const float* const output = chart.outputValues;
  float* const error = chart.errorValues;
  error[0] = static_cast<float>(static_cast<double>(setpoint[0]) - output[0]);
  Extremes setpointExtremes = {setpoint[0], setpoint[0]};
  Extremes controlExtremes = {control[0], control[0]};
  Extremes outputExtremes = {output[0], output[0]};
  Extremes errorExtremes = {error[0], error[0]};
  for (int i = 1; i < chart.sampleCount; ++i) {
    const float difference = static_cast<float>(static_cast<double>(setpoint[i]) - output[i]);
    error[i] = difference;
    setpointExtremes.Include(setpoint[i]);
    controlExtremes.Include(control[i]);
    outputExtremes.Include(output[i]);
    errorExtremes.Include(difference);
  }
  chart.setpointMin = setpointExtremes.min;
  chart.setpointMax = setpointExtremes.max;
  chart.controlMin = controlExtremes.min;
  chart.controlMax = controlExtremes.max;
  chart.outputMin = outputExtremes.min;
  chart.outputMax = outputExtremes.max;
  chart.errorMin = errorExtremes.min;
  chart.errorMax = errorExtremes.max;
}

void SetFirstView(ChartState& chart) {
  chart.showSetpoint = 1;
  chart.showOutput = 1;
  SetFullView(chart);
}

}  // namespace

LoadReport LoadChartData(ChartState& chart, std::uint64_t addressSpace) {
  LoadReport report;
  Findings& findings = report.findings;
  FileBuffer buffer;
  const DataFileText timeFile = ReadDataFile(kTimeFile, buffer);
  const TimeRoom room = AllocateRecordForTimes(chart, timeFile.text, addressSpace);
  const TimeFileRead times =
      room.none ? TimeFileRead{} : ReadTimes(chart.timeValues, timeFile, room, findings);
  if (room.cut) {
    findings.insert(
        findings.begin(),
        RecordCutFinding(times.numbers, room.numbers,
                         times.numbers > 0 ? chart.timeValues[times.numbers - 1] : 0,
                         SampleStepThatFits(room.numbers, timeFile.text.size(), addressSpace)));
  }
  int samples = times.numbers;
  // Every file is looked at, so that one box tells of all the files that are missing.
  std::vector<ShortFile> shortFiles;
  for (const SeriesFile& series : kSeriesFiles) {
    const SeriesRead read =
        ReadSeries(series, chart.*series.values, chart.timeValues, times, buffer, findings);
    samples = std::min(samples, read.numbers);
    if (read.fewer) {
      shortFiles.push_back({series.file, read.numbers, read.cutOff});
    }
  }
  // A cut record's value files are fewer than all of the time file's numbers.
  const int timeNumbers =
      times.cut ? static_cast<int>(std::min<std::uint64_t>(room.numbers, INT_MAX)) : times.numbers;
  const bool timeFileMiscounted = ReportShortFiles(shortFiles, timeNumbers, buffer, findings);
  // Not one complete sample: the record is one sample of zeros, which draws no curve.
  const bool anySample = samples > 0;
  if (!anySample) {
    chart.timeValues[0] = chart.setpointValues[0] = chart.controlValues[0] = chart.outputValues[0] =
        0.0f;
    samples = 1;
  }
  chart.sampleCount = samples;
  DeriveErrorAndExtremes(chart);
  // Times out of order are then what that fault makes of them.
  if (!timeFileMiscounted) {
    ReportTimeBase(chart, buffer, findings);
  }
  ReportValuesBeyondChart(chart, buffer, findings);
  PlaceAdvisedSamples(findings, buffer);
  SetFirstView(chart);
  report.samplesShown = anySample ? samples : 0;
  return report;
}

void ReleaseChartData(ChartState& chart) {
  chart.recordArrays.reset();
  chart.timeValues = chart.setpointValues = chart.controlValues = chart.outputValues =
      chart.errorValues = nullptr;
  chart.setpointPoints = chart.controlPoints = chart.outputPoints = chart.errorPoints = nullptr;
}
