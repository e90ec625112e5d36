// Replacements of the global operator new and delete that count the heap held. The array and
// no-throw forms of the standard library come here too. Single-threaded, as the benchmarks are.
#include "bench/heap_count.h"

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

std::size_t heldBytes = 0;
std::size_t peakBytes = 0;

}  // namespace

std::size_t HeldHeapBytes() {
  return heldBytes;
}

std::size_t PeakHeapBytes() {
  return peakBytes;
}

void ResetPeakHeapBytes() {
  peakBytes = heldBytes;
}

void* operator new(std::size_t size) {
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block == nullptr) {
    throw std::bad_alloc();
  }
  heldBytes += malloc_usable_size(block);
  peakBytes = std::max(peakBytes, heldBytes);
  return block;
}

void operator delete(void* block) noexcept {
  if (block != nullptr) {
    heldBytes -= malloc_usable_size(block);
    std::free(block);
  }
}

void operator delete(void* block, std::size_t) noexcept {
  operator delete(block);
}
