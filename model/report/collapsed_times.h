// Times that single precision cannot keep apart: Unix times in seconds, milliseconds past 2^24,
// a spreadsheet's date serials. The samples pile up at a few places of the time axis, so the
// stored times are compared with the times as written.
#pragma once

#include <optional>
#include <string_view>

struct CollapsedTimes {
  // The first sample (from 0) whose time as stored equals the one before, but not as written.
  int sample = 0;
  // How often the time changes from one sample to the next, plus one: as written, as stored.
  int writtenDistinct = 0;
  int storedDistinct = 0;
  // Whether times counted from the first sample keep every change: the cure for large times.
  bool fromStartKeepsThem = false;
  // Whether only times below single precision's normal range (1.2e-38) were lost, which round
  // to zero or near it as the program's syntax means them to.
  bool onlyUnderflow = true;
  // The first sample whose time is written as the one before; 0 when none is.
  int firstRepeat = 0;
};

// Compares the `count` stored times with the first `count` words of the time file's `text`, all
// of them numbers; `sample` is 0 where the stored times change wherever the written ones do.
// Nothing when the file changed since it was read.
std::optional<CollapsedTimes> CompareTimes(std::string_view text, const float* times, int count);
