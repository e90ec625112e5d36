/*
 * Tests ReadTimeSequence and FindFileOfTimes on hand-built float columns. Read turns a vector into
 * the pointer-and-count call. Counting builds an evenly rising column, and the sweep tests bend it
 * with a restart, a reversal, copied samples or an inserted step. Table tests fix the findings for
 * small cases, and sweeps check them at every sample position across kRecordLengths. The last two
 * tests pass four columns and expect the index of the one holding the times, or none.
 */
#include "model/report/time_sequence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using Times = std::vector<float>;
// Lengths 1 and 2 are the ones where a reversal cannot be newest first, and 17 is the shortest
// where (count - 1) / 16 allows one exception.
constexpr int kRecordLengths[] = {1, 2, 8, 9, 17};

TimeSequenceFinding Read(const Times& times) {
  // An empty vector passes a count of 0, so its data pointer is never read.
  return ReadTimeSequence(times.data(), static_cast<int>(times.size()));
}

// Counting(4) gives 0, 0.5, 1, 1.5. Halves are exact in single precision, so the tests can compare
// and copy them without rounding.
Times Counting(int count) {
  Times times;
  for (int i = 0; i < count; ++i) {
    times.push_back(static_cast<float>(i) * 0.5f);
  }
  return times;
}

// firstStepBack is the index of the first sample lower than the one before it: in {0, 1, 2, 0, 1,
// 2} that is 3. In {0, 1, 2, 0, 0, 1} the repeated 0 after the restart makes forwardAfter false.
TEST(TimeSequence, TellsTheOrderOfTheTimes) {
  using O = TimeOrder;
  const struct {
    Times times;
    O order;
    int stepsBack;
    int firstStepBack;
    bool forwardAfter;
  } cases[] = {
      {{}, O::Forward, 0, 0, true},
      {{5}, O::Forward, 0, 0, true},
      {{0, 1, 1, 2}, O::Forward, 0, 0, true},
      {{1, 0}, O::RestartsOnce, 1, 1, true},  // two samples: one step back is a restart
      {{0, 1, 2, 0, 1, 2}, O::RestartsOnce, 1, 3, true},
      {{0, 1, 2, 0, 0, 1}, O::RestartsOnce, 1, 3, false},
      {{2, 1, 0}, O::NewestFirst, 2, 1, false},
      {{0, 1, 0, 1, 0}, O::GoesBackOften, 2, 2, false},
  };
  for (const auto& c : cases) {
    const TimeSequenceFinding found = Read(c.times);
    EXPECT_EQ(found.order, c.order) << c.times.size();
    EXPECT_EQ(found.stepsBack, c.stepsBack) << c.times.size();
    EXPECT_EQ(found.firstStepBack, c.firstStepBack) << c.times.size();
    EXPECT_EQ(found.forwardAfter, c.forwardAfter) << c.times.size();
  }
}

TEST(TimeSequence, FindsARestartAtEverySample) {
  for (int count : kRecordLengths) {
    for (int restart = 1; restart < count; ++restart) {
      Times times = Counting(count);
      // Count 4, restart 2 gives 0, 0.5, -0.25, 0.75. The -0.25 offset keeps every restarted time
      // off the 0.5 grid, so no time repeats an earlier one.
      for (int i = restart; i < count; ++i) {
        times[static_cast<std::size_t>(i)] = static_cast<float>(i - restart) - 0.25f;
      }
      const TimeSequenceFinding found = Read(times);
      EXPECT_EQ(found.order, TimeOrder::RestartsOnce) << restart << " of " << count;
      EXPECT_EQ(found.firstStepBack, restart) << restart << " of " << count;
      EXPECT_TRUE(found.forwardAfter) << restart << " of " << count;
      // There are count - 1 steps and one goes back, so count - 2 go forward.
      EXPECT_EQ(found.stepsForward, count - 2) << restart << " of " << count;
    }
  }
}

// Newest first: every step back, or all but one in sixteen; the exception at every place.
TEST(TimeSequence, FindsTimesWrittenNewestFirst) {
  for (int count : kRecordLengths) {
    Times times = Counting(count);
    std::reverse(times.begin(), times.end());
    // A reversed two-sample column has a single step back, which reads as a restart; one sample
    // has no step at all.
    const TimeOrder expected = count >= 3   ? TimeOrder::NewestFirst
                               : count == 2 ? TimeOrder::RestartsOnce
                                            : TimeOrder::Forward;
    EXPECT_EQ(Read(times).order, expected) << count;
  }
  for (int count : {17, 33}) {
    // Count 17 allows 1 exception and 33 allows 2. The loop goes one past the allowance to see the
    // order turn to GoesBackOften.
    const int allowed = (count - 1) / 16;
    for (int exceptions = 1; exceptions <= allowed + 1; ++exceptions) {
      for (int at = 1; at + exceptions <= count; ++at) {
        Times times = Counting(count);
        std::reverse(times.begin(), times.end());
        for (int i = at; i < at + exceptions; ++i) {
          // Each copied value makes a flat step in place of a step back. Count 17, at 1, one
          // exception gives 8, 8, 7.5, ...
          times[static_cast<std::size_t>(i)] = times[static_cast<std::size_t>(i - 1)];
        }
        const TimeOrder expected =
            exceptions <= allowed ? TimeOrder::NewestFirst : TimeOrder::GoesBackOften;
        EXPECT_EQ(Read(times).order, expected) << exceptions << " at " << at << " of " << count;
      }
    }
  }
}

// {0, 0, 1, 1} and {0, 0, 1, 1, 2} read as Staircase. {0, 1, 1, 2, 2} and {0, 0, 1, 2, 2} have two
// pairs yet read as Twice. Among equal runs, longestRunStart keeps the earliest.
TEST(TimeSequence, TellsAStaircaseFromCopiedLinesAndFromStretches) {
  using R = TimeRepeat;
  const struct {
    Times times;
    R repeat;
    int longestRunStart;
    int longestRun;
    int firstRepeat;
    int distinctTimes;
  } cases[] = {
      {{}, R::None, 0, 0, 0, 0},
      {{1}, R::None, 0, 1, 0, 1},
      {{0, 1, 2}, R::None, 0, 1, 0, 3},
      {{0, 0}, R::Twice, 0, 2, 1, 1},
      {{0, 0, 1, 1}, R::Staircase, 0, 2, 1, 2},
      {{0, 0, 1, 1, 2}, R::Staircase, 0, 2, 1, 3},  // the last step cut short
      {{0, 1, 1, 2, 2}, R::Twice, 1, 2, 2, 3},
      {{0, 0, 1, 2, 2}, R::Twice, 0, 2, 1, 3},
      {{7, 7, 7}, R::Stretch, 0, 3, 1, 1},
      {{0, 0, 1, 1, 1}, R::Stretch, 2, 3, 1, 2},
      {{0, 1, 1, 1, 2, 2, 2, 2, 3}, R::Stretch, 4, 4, 2, 4},
  };
  for (const auto& c : cases) {
    const TimeSequenceFinding found = Read(c.times);
    EXPECT_EQ(found.repeat, c.repeat) << c.times.size();
    EXPECT_EQ(found.longestRunStart, c.longestRunStart) << c.times.size();
    EXPECT_EQ(found.longestRun, c.longestRun) << c.times.size();
    EXPECT_EQ(found.firstRepeat, c.firstRepeat) << c.times.size();
    EXPECT_EQ(found.distinctTimes, c.distinctTimes) << c.times.size();
  }
}

// A time written twice and three times at every place, in records of one time a sample and of a
// staircase.
TEST(TimeSequence, FindsRepeatsAtEverySample) {
  for (int count : kRecordLengths) {
    for (int at = 1; at < count; ++at) {
      Times twice = Counting(count);
      // One copy removes one distinct time and starts the run at at - 1.
      twice[static_cast<std::size_t>(at)] = twice[static_cast<std::size_t>(at - 1)];
      const TimeSequenceFinding copied = Read(twice);
      EXPECT_EQ(copied.repeat, TimeRepeat::Twice) << at << " of " << count;
      EXPECT_EQ(copied.firstRepeat, at) << at << " of " << count;
      EXPECT_EQ(copied.longestRunStart, at - 1) << at << " of " << count;
      EXPECT_EQ(copied.distinctTimes, count - 1) << at << " of " << count;
      if (at + 1 < count) {
        // A second copy extends the same run to three samples.
        twice[static_cast<std::size_t>(at + 1)] = twice[static_cast<std::size_t>(at)];
        const TimeSequenceFinding stretch = Read(twice);
        EXPECT_EQ(stretch.repeat, TimeRepeat::Stretch) << at << " of " << count;
        EXPECT_EQ(stretch.longestRunStart, at - 1) << at << " of " << count;
        EXPECT_EQ(stretch.longestRun, 3) << at << " of " << count;
      }
    }
    Times staircase;
    for (int i = 0; i < count; ++i) {
      // i / 2 gives 0, 0, 1, 1, 2, ...; counts 2 and 3 hold only one full pair, hence Twice.
      staircase.push_back(static_cast<float>(i / 2));
    }
    EXPECT_EQ(Read(staircase).repeat, count >= 4   ? TimeRepeat::Staircase
                                      : count >= 2 ? TimeRepeat::Twice
                                                   : TimeRepeat::None)
        << count;
    // A third sample on a step: the step's time stands three times.
    for (int at = 1; at < count; ++at) {
      Times third = staircase;
      // At 3 the staircase 0, 0, 1, 1 becomes 0, 0, 1, 1, 1, whose run starts at 2 = (3 - 1) / 2 *
      // 2. At 2 it becomes 0, 0, 0, 1, 1, starting at 0.
      third.insert(third.begin() + at, third[static_cast<std::size_t>(at - 1)]);
      const TimeSequenceFinding found = Read(third);
      EXPECT_EQ(found.repeat, TimeRepeat::Stretch) << at << " of " << count;
      EXPECT_EQ(found.longestRun, 3) << at << " of " << count;
      EXPECT_EQ(found.longestRunStart, (at - 1) / 2 * 2) << at << " of " << count;
    }
  }
}

// The third case shows that when columns 1 and 2 both rise, the lower index is chosen. In the
// second case column 1 repeats a 2, so column 3 wins.
TEST(TimeSequence, FindsTheFileThatHoldsTheTimes) {
  const struct {
    std::array<Times, 4> files;
    std::optional<SwappedTimeFile> expected;
  } cases[] = {
      {{{{0.5f, 0.2f, 0.9f, 0.1f}, {1, 1, 1, 1}, {0, 1, 2, 3}, {4, 3, 2, 1}}},
       SwappedTimeFile{2, true}},
      {{{{1, 1, 1}, {1, 2, 2}, {1, 0, 1}, {0, 1, 2}}}, SwappedTimeFile{3, false}},
      {{{{3, 2, 1}, {0, 1, 2}, {0, 1, 2}, {1, 0, 1}}}, SwappedTimeFile{1, false}},
      {{{{0, 1, 1, 2}, {1, 1, 1, 1}, {0, 1, 2, 3}, {0, 0, 0, 0}}}, SwappedTimeFile{2, false}},
      {{{{0, 1, 2}, {0, 1, 2}, {0, 1, 2}, {0, 1, 2}}}, std::nullopt},  // the times go forward
      {{{{2, 1, 0}, {0, 1, 1}, {2, 1, 0}, {5, 5, 5}}}, std::nullopt},  // nothing goes forward
      {{{{1}, {0}, {0}, {0}}}, std::nullopt},
  };
  for (const auto& c : cases) {
    // All four columns of a case have the length of the first.
    const std::array<const float*, 4> values = {c.files[0].data(), c.files[1].data(),
                                                c.files[2].data(), c.files[3].data()};
    EXPECT_EQ(FindFileOfTimes(values, static_cast<int>(c.files[0].size())), c.expected)
        << c.files[0].size();
  }
}

// A file that goes forward but for one sample, at every place, holds no times.
TEST(TimeSequence, AFileThatStopsOnceHoldsNoTimes) {
  for (int count : kRecordLengths) {
    for (int at = 1; at < count; ++at) {
      Times signal(static_cast<std::size_t>(count), 1.0f);
      Times almost = Counting(count);
      almost[static_cast<std::size_t>(at)] = almost[static_cast<std::size_t>(at - 1)];
      const std::array<const float*, 4> values = {signal.data(), almost.data(), signal.data(),
                                                  almost.data()};
      // A constant column and one that stalls once: neither rises at every sample, so no column is
      // found.
      EXPECT_EQ(FindFileOfTimes(values, count), std::nullopt) << at << " of " << count;
      const Times forward = Counting(count);
      const std::array<const float*, 4> swapped = {almost.data(), signal.data(), forward.data(),
                                                   signal.data()};
      // The extra parentheses keep the braced initialiser's comma from splitting the macro's
      // arguments.
      EXPECT_EQ(FindFileOfTimes(swapped, count), (SwappedTimeFile{2, false}))
          << at << " of " << count;
    }
  }
}

}  // namespace
