// Loading of the four data files of a record from the current folder, and its release.
#pragma once

#include <cstdint>

#include "model/chart_state.h"
#include "model/report/report.h"

// Reads "czas.txt", "w_zad.txt", "sterow.txt" and "wyj_obj.txt" from the current folder, derives
// the control error and the extremes, and sets up the first view. The record ends at the last
// sample for which all four files gave a number; when none can be read it is one sample of zeros.
// Either way the chart is usable afterwards. The report holds at most two problems per file, two
// of the time base and one per curve with values beyond the chart: 14 short lines and the two
// closing ones, one box of a readable length whatever the files hold. `addressSpace` is the
// program's address space (the window shell asks the system): a record that does not fit it is
// told as too large.
LoadReport LoadChartData(ChartState& chart, std::uint64_t addressSpace);

// The address space of the 32-bit program on 64-bit Windows, linked large-address-aware: what the
// tests and benchmarks of the loader give it.
inline constexpr std::uint64_t kLargeAddressSpace = std::uint64_t{1} << 32;

// How many samples fit `addressSpace` beside a largest file of `fileBytes`: their arrays, and one
// picture of all four curves while a paint records it, with room kept for everything else. At
// most the largest signed 32-bit count.
std::uint64_t SamplesThatFit(std::uint64_t fileBytes, std::uint64_t addressSpace);
bool RecordFitsAddressSpace(std::uint64_t samples, std::uint64_t fileBytes,
                            std::uint64_t addressSpace);

// Releases the nine arrays of the record.
void ReleaseChartData(ChartState& chart);
