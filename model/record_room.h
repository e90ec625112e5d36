// The room a record and the picture of its view take in the program's address space: how many
// samples the loader takes, what a record that has more should become to fit, and whether the
// paint can record the picture of a view or must draw it straight onto the window. Arithmetic
// only, from the address space the program asks the system for at start: the 32-bit program has
// 2, 3 or 4 GiB, the 64-bit twin far more than any record needs.
#pragma once

#include <cstdint>

#include "model/chart_state.h"

// The address space of the 32-bit program on 64-bit Windows, linked large-address-aware: what the
// tests and benchmarks of the loader give it.
inline constexpr std::uint64_t kLargeAddressSpace = std::uint64_t{1} << 32;

// The nine arrays of a record: five floats and four points per sample.
inline constexpr std::uint64_t kArrayBytesPerSample = 5 * sizeof(float) + 4 * sizeof(ScreenPoint);

// How many samples' arrays fit `addressSpace` while the loader holds the time file's text of
// `fileBytes` (which stands for the largest file), with room kept for everything else the program
// needs. At most the largest signed 32-bit count.
std::uint64_t SamplesThatFit(std::uint64_t fileBytes, std::uint64_t addressSpace);
bool RecordFitsAddressSpace(std::uint64_t samples, std::uint64_t fileBytes,
                            std::uint64_t addressSpace);

// For a record of `samples` samples whose time file has `fileBytes`: the least k from which a
// record of every k-th sample fits (its files a k-th as long), 1 where the record fits as it is,
// 0 where not even one sample does.
std::uint64_t SampleStepThatFits(std::uint64_t samples, std::uint64_t fileBytes,
                                 std::uint64_t addressSpace);

// The size of the picture of the current view, as a paint records it: one 10-byte line record per
// visible sample and shown curve, and a bound for the frame, the grid, the labels, the pens and
// the font.
std::uint64_t PictureBytes(const ChartState& chart);

// Whether the address space has room to record the picture of the current view beside the
// record's arrays: the same budget the loader's limit once came from, so that every view of a
// record that fitted it is recorded as before. A view that does not fit is drawn straight onto
// the window.
bool PictureFitsAddressSpace(const ChartState& chart, std::uint64_t addressSpace);
