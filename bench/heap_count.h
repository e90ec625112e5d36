// The bytes of heap the benchmark process has asked for and holds, now and at its peak: every
// operator new and delete of the process goes through the counting replacements beside this
// header.
#pragma once

#include <cstddef>

std::size_t HeldHeapBytes();

// The peak since the last reset, which sets it to what is held now.
std::size_t PeakHeapBytes();
void ResetPeakHeapBytes();
