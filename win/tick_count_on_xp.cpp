// The runtime's thread library times its waits with GetTickCount64, which Windows XP does not
// have: importing it would keep the 32-bit program from starting there at all. Its import slot is
// defined here instead, so the linker takes no import for it from the system: it points at a
// stand-in that calls the system's GetTickCount64 where there is one and otherwise extends XP's
// 32-bit GetTickCount, which wraps every 49.7 days, to 64 bits.
#include <atomic>

#include "win/windows_api.h"

namespace {

using TickCountFunction = ULONGLONG(WINAPI*)();

std::atomic<ULONGLONG> lastExtendedTickCount{0};

// The count only moves forward, so a 32-bit reading below the low half of the last result means
// the count wrapped since.
ULONGLONG ExtendedTickCount() {
  ULONGLONG last = lastExtendedTickCount.load();
  for (;;) {
    ULONGLONG now = (last & ~0xFFFFFFFFull) | GetTickCount();
    if (now < last) {
      now += 0x100000000ull;
    }
    if (lastExtendedTickCount.compare_exchange_weak(last, now)) {
      return now;
    }
  }
}

ULONGLONG WINAPI TickCount64() {
  static const auto system = reinterpret_cast<TickCountFunction>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "GetTickCount64")));
  return system != nullptr ? system() : ExtendedTickCount();
}

}  // namespace

// The name under which the thread library calls through the import table.
extern "C" {
extern const TickCountFunction tickCount64Import asm("__imp__GetTickCount64@0");
const TickCountFunction tickCount64Import = TickCount64;
}
