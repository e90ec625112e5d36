// Replacements of the global operator new and delete that count the bytes asked for. The array
// and no-throw forms of the standard library come here too. Each block carries its size in a
// header of the alignment new guarantees. Single-threaded, as the benchmarks are.
#include "bench/heap_count.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

constexpr std::size_t kHeader = __STDCPP_DEFAULT_NEW_ALIGNMENT__;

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
  auto* block = static_cast<std::size_t*>(std::malloc(kHeader + size));
  if (block == nullptr) {
    throw std::bad_alloc();
  }
  *block = size;
  heldBytes += size;
  peakBytes = std::max(peakBytes, heldBytes);
  return reinterpret_cast<char*>(block) + kHeader;
}

void operator delete(void* data) noexcept {
  if (data != nullptr) {
    auto* block = reinterpret_cast<std::size_t*>(static_cast<char*>(data) - kHeader);
    heldBytes -= *block;
    std::free(block);
  }
}

void operator delete(void* data, std::size_t) noexcept {
  operator delete(data);
}
