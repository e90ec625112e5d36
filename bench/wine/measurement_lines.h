// The lines the programs that time the Windows program print: one "name value" line per
// measurement, flushed at once, so that what was measured before a hang or a crash is kept.
#pragma once

#include <cstdio>

inline void Report(const char* name, double value) {
  std::printf("%s %.6f\n", name, value);
  std::fflush(stdout);
}

inline void ReportCount(const char* name, unsigned long long value) {
  std::printf("%s %llu\n", name, value);
  std::fflush(stdout);
}
