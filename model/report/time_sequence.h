// The record's times read as a sequence: whether they go forward, restart once, run newest first
// or stand still over stretches, and whether another file holds the times instead. Data only; the
// words are made elsewhere.
#pragma once

#include <array>
#include <optional>

enum class TimeOrder {
  Forward,        // no time is less than the one before it
  RestartsOnce,   // one time is less than the one before it
  NewestFirst,    // every time, or all but one step in sixteen, is less than the one before it
  GoesBackOften,  // times go back at more than one step, and not nearly everywhere
};

enum class TimeRepeat {
  None,       // no time equals the one before it
  Staircase,  // each time written exactly twice (the last may stand once), two times at least
  Twice,      // some times written twice, none three times, not as a staircase: copied lines
  Stretch,    // a time written three times or more in a row: too few decimals
};

struct TimeSequenceFinding {
  TimeOrder order = TimeOrder::Forward;
  int stepsForward = 0;      // samples whose time is greater than the one before it
  int stepsBack = 0;         // samples whose time is less than the one before it
  int firstStepBack = 0;     // the first of them (from 0); the restart's sample; 0 when none
  bool forwardAfter = true;  // every time after the first step back greater than the one before
  TimeRepeat repeat = TimeRepeat::None;
  int longestRunStart = 0;  // the first sample of the longest run of equal times (the first such)
  int longestRun = 1;       // how many samples it holds; 0 for an empty record
  int firstRepeat = 0;      // the first sample whose time equals the one before it; 0 when none
  int distinctTimes = 0;    // runs of equal times: distinct times where they go forward
};

// One pass over the record's `count` stored times.
TimeSequenceFinding ReadTimeSequence(const float* times, int count);

// A record whose time file does not go strictly forward while another file does: the files
// swapped. `values` are the four files' samples in the record's order, time first.
struct SwappedTimeFile {
  int increasingFile = 0;            // the first other file whose values go strictly forward
  bool timeLooksLikeSignal = false;  // the times go both up and down

  bool operator==(const SwappedTimeFile&) const = default;
};
std::optional<SwappedTimeFile> FindFileOfTimes(const std::array<const float*, 4>& values,
                                               int count);
