#include "model/report/time_sequence.h"

namespace {

// At most one step in this many may fail to go back in a record written newest first.
constexpr int kStepsPerExceptionNewestFirst = 16;

// Runs of equal times: a staircase's runs all hold two, a copied line's run two, too few
// decimals' three or more.
struct Runs {
  int start = 0;  // of the current run
  bool allTwice = true;
  int twice = 0;  // runs of two

  void Close(int end, bool last, TimeSequenceFinding& found) {
    const int length = end - start;
    if (length > found.longestRun) {
      found.longestRun = length;
      found.longestRunStart = start;
    }
    allTwice = allTwice && (length == 2 || (last && length == 1));
    twice += length == 2 ? 1 : 0;
    ++found.distinctTimes;
    start = end;
  }
};

TimeOrder OrderOf(const TimeSequenceFinding& found, int count) {
  const int steps = count - 1;
  if (found.stepsBack >= 2 && steps - found.stepsBack <= steps / kStepsPerExceptionNewestFirst) {
    return TimeOrder::NewestFirst;
  }
  if (found.stepsBack == 0) {
    return TimeOrder::Forward;
  }
  return found.stepsBack == 1 ? TimeOrder::RestartsOnce : TimeOrder::GoesBackOften;
}

TimeRepeat RepeatOf(const TimeSequenceFinding& found, const Runs& runs) {
  if (found.longestRun >= 3) {
    return TimeRepeat::Stretch;
  }
  if (runs.twice == 0) {
    return TimeRepeat::None;
  }
  // One time written twice is a copied line, even when it is all there is.
  return runs.allTwice && runs.twice >= 2 ? TimeRepeat::Staircase : TimeRepeat::Twice;
}

bool GoesStrictlyForward(const float* values, int count) {
  for (int i = 1; i < count; ++i) {
    if (!(values[i] > values[i - 1])) {
      return false;
    }
  }
  return true;
}

}  // namespace

TimeSequenceFinding ReadTimeSequence(const float* times, int count) {
  TimeSequenceFinding found;
  if (count <= 0) {
    found.longestRun = 0;
    return found;
  }
  Runs runs;
  for (int i = 1; i < count; ++i) {
    const bool forward = times[i] > times[i - 1];
    const bool back = times[i] < times[i - 1];
    found.forwardAfter = found.forwardAfter && (found.stepsBack == 0 || forward);
    found.firstStepBack = back && found.stepsBack == 0 ? i : found.firstStepBack;
    found.stepsBack += back ? 1 : 0;
    found.stepsForward += forward ? 1 : 0;
    if (times[i] == times[i - 1]) {
      found.firstRepeat = found.firstRepeat == 0 ? i : found.firstRepeat;
    } else {
      runs.Close(i, false, found);
    }
  }
  runs.Close(count, true, found);
  found.order = OrderOf(found, count);
  found.repeat = RepeatOf(found, runs);
  return found;
}

std::optional<SwappedTimeFile> FindFileOfTimes(const std::array<const float*, 4>& values,
                                               int count) {
  if (count < 2) {
    return std::nullopt;
  }
  const TimeSequenceFinding time = ReadTimeSequence(values[0], count);
  if (time.stepsForward == count - 1) {
    return std::nullopt;
  }
  for (int file = 1; file < 4; ++file) {
    if (GoesStrictlyForward(values[static_cast<std::size_t>(file)], count)) {
      return SwappedTimeFile{file, time.stepsForward > 0 && time.stepsBack > 0};
    }
  }
  return std::nullopt;
}
