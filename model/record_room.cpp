#include "model/record_room.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// The room the program needs beside a record's arrays and the time file's text: its code, the
// system's libraries, the stacks, the heaps, the window's surface, and the free ranges between
// them too small or too scattered for one more array. Measured under 32-bit Wine with the
// program's window shown (docs/performance.md): the most of a record's arrays and text that 2 GiB
// held left 494 to 601 MiB unused, 4 GiB 871 to 1033 MiB, with 0 to 20 bytes of text a sample;
// above 2 GiB the libraries break the space up. Kept: 672 MiB, and a quarter of the address
// space beyond 2 GiB.
constexpr std::uint64_t kRoomKept = std::uint64_t{672} << 20;
constexpr std::uint64_t kBroadAddressSpace = std::uint64_t{2} << 30;

std::uint64_t RoomKept(std::uint64_t addressSpace) {
  return kRoomKept +
         (addressSpace > kBroadAddressSpace ? (addressSpace - kBroadAddressSpace) / 4 : 0);
}

// The picture's budget, measured under 32-bit Wine when the picture bounded the record: a
// picture of all four curves holds 40 bytes per sample but needs 228 bytes of address space per
// sample while a paint records and plays it (it grows in one block, by half its size at a time,
// copied as it grows, and playing copies it once more), that is 57 bytes per 10-byte line record,
// with 512 MiB kept beside the arrays for everything else (docs/performance.md).
constexpr std::uint64_t kLineRecordBytes = 10;
constexpr std::uint64_t kRecordingBytesPerLineRecord = 57;
constexpr std::uint64_t kPictureRoomKept = std::uint64_t{512} << 20;

// The picture's records besides the curves' line records, bounded: its header and end, the
// extent, the font, the frame, the pens, the time axis with its four lines and six labels and
// the raster mode come to about 600 bytes; each value-grid line is a move, a line and a label of
// at most 19 characters, 52 bytes.
constexpr std::uint64_t kFixedPictureBytes = 1024;
constexpr std::uint64_t kGridLineBytes = 64;
// Each shown curve's pen: created, selected, deleted.
constexpr std::uint64_t kCurvePenBytes = 32;

// The share `part` / `of` of `whole` bytes, rounded up.
std::uint64_t ShareOf(std::uint64_t whole, std::uint64_t part, std::uint64_t of) {
  return static_cast<std::uint64_t>(
      std::ceil(static_cast<long double>(whole) * static_cast<long double>(part) /
                static_cast<long double>(of)));
}

// The value-grid lines DrawChart draws at most: one per interval and one more, none where the
// count is no 32-bit integer (the drawing's own test for it).
std::uint64_t GridLines(float gridIntervals) {
  const double intervals = gridIntervals;
  if (!(intervals > -1.0 && intervals < 2147483648.0)) {
    return 0;
  }
  return intervals < 0 ? 0 : static_cast<std::uint64_t>(intervals) + 1;
}

}  // namespace

std::uint64_t SamplesThatFit(std::uint64_t fileBytes, std::uint64_t addressSpace) {
  // Subtracted one at a time, so that nothing wraps.
  const std::uint64_t kept = RoomKept(addressSpace);
  if (addressSpace <= kept || addressSpace - kept <= fileBytes) {
    return 0;
  }
  const std::uint64_t fit = (addressSpace - kept - fileBytes) / kArrayBytesPerSample;
  // A count must fit a signed 32-bit index.
  return std::min<std::uint64_t>(fit, INT_MAX);
}

bool RecordFitsAddressSpace(std::uint64_t samples, std::uint64_t fileBytes,
                            std::uint64_t addressSpace) {
  return samples <= SamplesThatFit(fileBytes, addressSpace);
}

std::uint64_t SampleStepThatFits(std::uint64_t samples, std::uint64_t fileBytes,
                                 std::uint64_t addressSpace) {
  // Every k-th sample: ceil(samples / k) of them, with their share of the time file's text.
  const auto fits = [&](std::uint64_t k) {
    const std::uint64_t kept = samples / k + (samples % k != 0 ? 1 : 0);
    return RecordFitsAddressSpace(kept, ShareOf(fileBytes, kept, samples), addressSpace);
  };
  if (samples < 2) {
    return RecordFitsAddressSpace(samples, fileBytes, addressSpace) ? 1 : 0;
  }
  if (fits(1)) {
    return 1;
  }
  if (!fits(samples)) {
    return 0;
  }
  // The smallest k that fits: more samples left out never need more room.
  std::uint64_t tooFew = 1, enough = samples;
  while (enough - tooFew > 1) {
    const std::uint64_t middle = tooFew + (enough - tooFew) / 2;
    (fits(middle) ? enough : tooFew) = middle;
  }
  return enough;
}

std::uint64_t PictureBytes(const ChartState& chart) {
  const std::uint64_t visible =
      chart.lastIndex >= chart.firstIndex
          ? static_cast<std::uint64_t>(static_cast<std::int64_t>(chart.lastIndex) -
                                       chart.firstIndex + 1)
          : 0;
  const std::uint64_t curves =
      (chart.showSetpoint != 0 ? 1u : 0u) + (chart.showOutput != 0 ? 1u : 0u) +
      (chart.showControl != 0 ? 1u : 0u) + (chart.showError != 0 ? 1u : 0u);
  return kFixedPictureBytes + GridLines(chart.gridIntervals) * kGridLineBytes +
         curves * (kCurvePenBytes + visible * kLineRecordBytes);
}

bool PictureFitsAddressSpace(const ChartState& chart, std::uint64_t addressSpace) {
  const std::uint64_t arrays =
      static_cast<std::uint64_t>(std::max(chart.sampleCount, 0)) * kArrayBytesPerSample;
  if (addressSpace <= kPictureRoomKept || addressSpace - kPictureRoomKept <= arrays) {
    return false;
  }
  // No wrap: a picture of 2^31 samples of four curves and as many grid lines is below 2^38 bytes.
  const std::uint64_t recording =
      (PictureBytes(chart) * kRecordingBytesPerLineRecord + kLineRecordBytes - 1) /
      kLineRecordBytes;
  return recording <= addressSpace - kPictureRoomKept - arrays;
}
