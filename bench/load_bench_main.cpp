// The main of the load benchmarks.
#include <benchmark/benchmark.h>
#include <malloc.h>

// A load as the program does it, once at start-up, takes its large blocks fresh from the system
// and pays for their first touch. glibc would raise its threshold for mapping blocks after the
// first one is freed, so that a loader repeated in one process could reuse memory it touched
// before; how much depends on the sizes it asks for, which would favour one loader over another.
// Fixing the threshold at glibc's default keeps every iteration a first load.
int main(int argc, char** argv) {
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
