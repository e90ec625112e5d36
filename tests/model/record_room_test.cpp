#include "model/record_room.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

constexpr std::uint64_t kMiB = std::uint64_t{1} << 20;
constexpr std::uint64_t kGiB = std::uint64_t{1} << 30;

TEST(RecordRoom, SamplesFitTheAddressSpaceBesideTheTimeFile) {
  for (const std::uint64_t space : {2 * kGiB, 3 * kGiB, 4 * kGiB}) {
    SCOPED_TRACE(space);
    for (const std::uint64_t fileBytes : {std::uint64_t{0}, 100 * kMiB, 500 * kMiB}) {
      SCOPED_TRACE(fileBytes);
      const std::uint64_t samples = SamplesThatFit(fileBytes, space);
      EXPECT_TRUE(RecordFitsAddressSpace(samples, fileBytes, space));
      EXPECT_FALSE(RecordFitsAddressSpace(samples + 1, fileBytes, space));
      // Each sample takes its arrays' 52 bytes: a file's bytes fewer make room for as many
      // fifty-seconds of a sample more.
      EXPECT_EQ(SamplesThatFit(fileBytes + 52 * 1000, space), samples - 1000);
    }
  }
  // More address space never holds fewer samples.
  EXPECT_LT(SamplesThatFit(0, 2 * kGiB), SamplesThatFit(0, 3 * kGiB));
  EXPECT_LT(SamplesThatFit(0, 3 * kGiB), SamplesThatFit(0, 4 * kGiB));
}

// Each sample's arrays take 52 bytes; 672 MiB are kept for everything else, and a quarter of the
// address space beyond 2 GiB, where the libraries break it up; the time file's text comes on top.
TEST(RecordRoom, TheLimitsOfTheAddressSpacesOfWindows) {
  const struct {
    std::uint64_t fileBytes, space, samples;
  } cases[] = {
      {0, 4 * kGiB, 58720256},  // 64-bit Windows: (4096 - 1184) MiB / 52
      {100 * kMiB, 4 * kGiB, 56703763},
      {0, 3 * kGiB, 43233595},  // 32-bit Windows booted with 3 GiB: (3072 - 928) MiB / 52
      {0, 2 * kGiB, 27746934},  // a plain 32-bit Windows: (2048 - 672) MiB / 52
      // The address spaces as Windows (and Wine) give them, 128 KiB short, with the generated
      // records' time files at the limits (bench/measure-32bit.sh).
      {483157620, 4 * kGiB - 128 * 1024, 49426872},
      {223376090, 2 * kGiB - 128 * 1024, 23448719},
      {353269500, 3 * kGiB - 128 * 1024, 36438060},
      {0, 672 * kMiB, 0},
      {0, 672 * kMiB + 51, 0},
      {0, 672 * kMiB + 52, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fileBytes << " " << c.space);
    EXPECT_EQ(SamplesThatFit(c.fileBytes, c.space), c.samples);
  }
}

TEST(RecordRoom, NothingFitsWhereTheRoomKeptOrTheTextTakeItAll) {
  EXPECT_EQ(SamplesThatFit(0, 0), 0u);
  EXPECT_EQ(SamplesThatFit(0, 256 * kMiB), 0u);
  EXPECT_EQ(SamplesThatFit(4 * kGiB, 4 * kGiB), 0u);
  EXPECT_EQ(SamplesThatFit(~std::uint64_t{0}, 4 * kGiB), 0u);  // would wrap if added
  // A 64-bit process: a count's limit.
  EXPECT_EQ(SamplesThatFit(0, std::uint64_t{1} << 47), 2147483647u);
  EXPECT_FALSE(RecordFitsAddressSpace(std::uint64_t{1} << 60, 0, ~std::uint64_t{0}));
}

// The least k from which every k-th sample fits, with its k-th of the time file's text.
TEST(RecordRoom, AStepOfSamplesThatFits) {
  const std::uint64_t space = 2 * kGiB;
  const std::uint64_t room = SamplesThatFit(0, space);
  EXPECT_EQ(SampleStepThatFits(room, 0, space), 1u);
  EXPECT_EQ(SampleStepThatFits(room + 1, 0, space), 2u);
  EXPECT_EQ(SampleStepThatFits(2 * room, 0, space), 2u);
  EXPECT_EQ(SampleStepThatFits(2 * room + 1, 0, space), 3u);
  EXPECT_EQ(SampleStepThatFits(10 * room, 0, space), 10u);
  // The text shrinks with the samples: twice the samples that fit beside 200 MiB of text, with
  // 400 MiB of it, fit as every other sample, where the text alone would not let them.
  const std::uint64_t besideText = SamplesThatFit(200 * kMiB, space);
  EXPECT_EQ(SampleStepThatFits(2 * besideText, 400 * kMiB, space), 2u);
  EXPECT_LT(SamplesThatFit(400 * kMiB, space), besideText);
  // Records of one sample or none.
  EXPECT_EQ(SampleStepThatFits(0, 0, space), 1u);
  EXPECT_EQ(SampleStepThatFits(1, 0, space), 1u);
  EXPECT_EQ(SampleStepThatFits(1, 0, 0), 0u);
  // Not even one sample fits.
  EXPECT_EQ(SampleStepThatFits(1000, 0, 256 * kMiB), 0u);
  // For any record, k fits and k - 1 does not.
  for (const std::uint64_t samples : {room + 7, 3 * room - 1, 123 * room + 45}) {
    for (const std::uint64_t fileBytes : {std::uint64_t{0}, 300 * kMiB, 1200 * kMiB}) {
      SCOPED_TRACE(testing::Message() << samples << " " << fileBytes);
      const std::uint64_t k = SampleStepThatFits(samples, fileBytes, space);
      ASSERT_GE(k, 2u);
      const auto kept = [&](std::uint64_t step) { return (samples + step - 1) / step; };
      const auto text = [&](std::uint64_t step) {
        return (fileBytes * kept(step) + samples - 1) / samples;
      };
      EXPECT_TRUE(RecordFitsAddressSpace(kept(k), text(k), space));
      EXPECT_FALSE(RecordFitsAddressSpace(kept(k - 1), text(k - 1), space));
    }
  }
}

// A view of `visible` samples from sample 0 of a record of `samples`, with `curves` curves shown
// and a grid of ten intervals.
ChartState View(int samples, int visible, int curves) {
  ChartState chart;
  chart.sampleCount = samples;
  chart.firstIndex = 0;
  chart.lastIndex = visible - 1;
  chart.showSetpoint = curves > 0 ? 1 : 0;
  chart.showOutput = curves > 1 ? 1 : 0;
  chart.showControl = curves > 2 ? 1 : 0;
  chart.showError = curves > 3 ? 1 : 0;
  chart.gridIntervals = 10;
  return chart;
}

// One line record of 10 bytes per visible sample and curve, a pen per curve, and the frame, the
// grid and the labels bounded.
TEST(RecordRoom, PictureBytesCountTheLinesOfTheVisibleCurves) {
  EXPECT_EQ(PictureBytes(View(1000, 1000, 2)), 1024u + 11 * 64 + 2 * (32 + 10000));
  EXPECT_EQ(PictureBytes(View(1000, 100, 4)), 1024u + 11 * 64 + 4 * (32 + 1000));
  EXPECT_EQ(PictureBytes(View(1000, 1000, 0)), 1024u + 11 * 64);
  ChartState zoomed = View(1000, 1000, 1);
  zoomed.firstIndex = 200;
  zoomed.lastIndex = 299;
  EXPECT_EQ(PictureBytes(zoomed), 1024u + 11 * 64 + 32 + 1000);
  // A flag of 2 draws its curve too.
  zoomed.showError = 2;
  EXPECT_EQ(PictureBytes(zoomed), 1024u + 11 * 64 + 2 * (32 + 1000));
  // The grid as DrawChart draws it: 2.5 intervals, three lines; none for a count that is no
  // 32-bit integer.
  ChartState grid = View(10, 10, 1);
  grid.gridIntervals = 2.5f;
  EXPECT_EQ(PictureBytes(grid), 1024u + 3 * 64 + 32 + 100);
  for (const float none : {-1.0f, 3e9f, std::numeric_limits<float>::quiet_NaN(),
                           std::numeric_limits<float>::infinity()}) {
    grid.gridIntervals = none;
    EXPECT_EQ(PictureBytes(grid), 1024u + 32 + 100) << none;
  }
  // The largest record's four curves.
  EXPECT_EQ(PictureBytes(View(2147483647, 2147483647, 4)),
            1024u + 11 * 64 + 4 * (32 + std::uint64_t{21474836470}));
}

// The loader's old limit, arrays and a four-curve picture of 228 bytes per sample beside 512 MiB
// and the time file: every view of a record within it is recorded as before, with its file's
// bytes gone by the time of the paint.
std::uint64_t OldLimit(std::uint64_t fileBytes, std::uint64_t space) {
  return (space - 512 * kMiB - fileBytes) / 280;
}

TEST(RecordRoom, EveryViewOfARecordWithinTheOldLimitIsRecorded) {
  for (const std::uint64_t space : {2 * kGiB, 3 * kGiB, 4 * kGiB}) {
    // The generated records' time files: 9 to 10 bytes a sample.
    for (const std::uint64_t bytesPerSample : {std::uint64_t{2}, std::uint64_t{10}}) {
      SCOPED_TRACE(testing::Message() << space << " " << bytesPerSample);
      const std::uint64_t limit = OldLimit(0, space) * 280 / (280 + bytesPerSample);
      ASSERT_LE(limit, OldLimit(limit * bytesPerSample, space));
      const int samples = static_cast<int>(limit);
      for (int curves = 0; curves <= 4; ++curves) {
        EXPECT_TRUE(PictureFitsAddressSpace(View(samples, samples, curves), space)) << curves;
      }
    }
  }
  // Measured: 12,996,815 samples with 4 GiB, 5,576,445 with 2 GiB, all four curves.
  EXPECT_TRUE(PictureFitsAddressSpace(View(12996815, 12996815, 4), 4 * kGiB));
  EXPECT_TRUE(PictureFitsAddressSpace(View(5576445, 5576445, 4), 2 * kGiB));
}

// A record past that limit: its whole view is drawn straight, its zooms and fewer curves are
// recorded where they fit.
TEST(RecordRoom, APictureTooLargeForTheAddressSpaceIsNotRecorded) {
  const int samples = 21000000;
  EXPECT_FALSE(PictureFitsAddressSpace(View(samples, samples, 4), 2 * kGiB));
  EXPECT_FALSE(PictureFitsAddressSpace(View(samples, samples, 1), 2 * kGiB));
  EXPECT_TRUE(PictureFitsAddressSpace(View(samples, samples / 20, 4), 2 * kGiB));
  EXPECT_TRUE(PictureFitsAddressSpace(View(samples, samples / 5, 2), 4 * kGiB));
  // At the edge: 57 bytes per line record beside 512 MiB and the arrays.
  const std::uint64_t left = 2 * kGiB - 512 * kMiB - std::uint64_t{1000} * 52;
  const ChartState tiny = View(1000, 1000, 1);
  const std::uint64_t recording = (PictureBytes(tiny) * 57 + 9) / 10;
  EXPECT_TRUE(PictureFitsAddressSpace(tiny, 2 * kGiB - (left - recording)));
  EXPECT_FALSE(PictureFitsAddressSpace(tiny, 2 * kGiB - (left - recording) - 1));
  // Nothing where the arrays or the room kept take the address space.
  EXPECT_FALSE(PictureFitsAddressSpace(View(1, 1, 1), 512 * kMiB));
  EXPECT_FALSE(PictureFitsAddressSpace(View(50000000, 10, 1), 2 * kGiB));
  // A 64-bit process: any view of any record.
  EXPECT_TRUE(PictureFitsAddressSpace(View(2147483647, 2147483647, 4), std::uint64_t{1} << 47));
}

}  // namespace
