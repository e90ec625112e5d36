// Loading a record, against two other readers of the same four files: the practical limit, each
// file read whole and every word converted with fast_float and nothing else done, and a plain
// fscanf("%f\n") loop (count the time file, rewind, read all four) as the baseline. The record
// is a generated one of 1,000,000 samples, or the one in the folder that LUMVO1_RECORD names.
// The heap is counted, so that the load's peak is reported as well.
#include <benchmark/benchmark.h>
#include <fast_float/fast_float.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "bench/heap_count.h"
#include "model/load/characters.h"
#include "model/load/load_chart_data.h"

namespace {

constexpr int kSamples = 1'000'000;
constexpr const char* kFiles[] = {"czas.txt", "w_zad.txt", "sterow.txt", "wyj_obj.txt"};

// Numbers like "-12.345678": six decimals, as a data logger writes them.
std::int64_t WriteRecord() {
  std::int64_t bytes = 0;
  for (int f = 0; f < 4; ++f) {
    std::FILE* file = std::fopen(kFiles[f], "w");
    for (int i = 0; i < kSamples; ++i) {
      const double t = i * 0.01;
      const double value = f == 0 ? t : 50.0 * std::sin(t * (f + 1) * 0.37) - 12.0 * f;
      bytes += std::fprintf(file, "%.6f\n", value);
    }
    std::fclose(file);
  }
  return bytes;
}

// The record in LUMVO1_RECORD when that names a folder, otherwise a generated one in a
// temporary folder.
class RecordFolder {
 public:
  RecordFolder() : previous_(std::filesystem::current_path()) {
    if (const char* given = std::getenv("LUMVO1_RECORD")) {
      std::filesystem::current_path(given);
      for (const char* name : kFiles) {
        bytes += static_cast<std::int64_t>(std::filesystem::file_size(name));
      }
      return;
    }
    char pattern[] = "/tmp/lumvo1-bench-XXXXXX";
    folder_ = mkdtemp(pattern);
    std::filesystem::current_path(folder_);
    bytes = WriteRecord();
  }
  ~RecordFolder() {
    std::filesystem::current_path(previous_);
    if (!folder_.empty()) {
      std::filesystem::remove_all(folder_);
    }
  }
  std::int64_t bytes = 0;

 private:
  std::filesystem::path previous_;
  std::filesystem::path folder_;
};

RecordFolder& Record() {
  static RecordFolder record;
  return record;
}

// The heap's peak during one load, beyond what was held before it, per sample: the goal is the
// record's 52 bytes plus the largest file once.
void LoadRecord(benchmark::State& state) {
  const std::int64_t bytes = Record().bytes;
  double peakPerSample = 0;
  for (auto _ : state) {
    const std::size_t before = HeldHeapBytes();
    ResetPeakHeapBytes();
    ChartState chart{};
    const LoadReport report = LoadChartData(chart, kLargeAddressSpace);
    benchmark::DoNotOptimize(chart.setpointMax);
    if (!report.findings.empty()) {
      state.SkipWithError("the record did not load");
    }
    peakPerSample = static_cast<double>(PeakHeapBytes() - before) / chart.sampleCount;
    ReleaseChartData(chart);
  }
  state.SetBytesProcessed(state.iterations() * bytes);
  state.counters["heap_peak_bytes_per_sample"] = peakPerSample;
}

// Every word of the file's bytes as a float, until the first that is not one. A number takes at
// least two bytes with its separator, so the values' room is reserved once, untouched beyond
// what is written.
std::vector<float> ConvertWords(const char* text, std::size_t size) {
  std::vector<float> values;
  values.reserve(size / 2 + 1);
  const char* position = text;
  const char* const end = text + size;
  for (;;) {
    while (position != end && IsSpace(*position)) {
      ++position;
    }
    float value = 0;
    const fast_float::from_chars_result read = fast_float::from_chars(position, end, value);
    if (read.ec != std::errc()) {
      break;
    }
    values.push_back(value);
    position = read.ptr;
  }
  return values;
}

// The practical limit: one buffer for the largest file, each file read into it whole, its words
// converted; no count, no checks, no derived series, no extremes.
void FastFloatLimit(benchmark::State& state) {
  const std::int64_t bytes = Record().bytes;
  for (auto _ : state) {
    std::size_t largest = 0;
    for (const char* name : kFiles) {
      largest = std::max(largest, static_cast<std::size_t>(std::filesystem::file_size(name)));
    }
    const std::unique_ptr<char[]> text(new char[largest]);
    std::vector<float> series[4];
    for (int f = 0; f < 4; ++f) {
      std::FILE* file = std::fopen(kFiles[f], "rb");
      const std::size_t size = std::fread(text.get(), 1, largest, file);
      std::fclose(file);
      series[f] = ConvertWords(text.get(), size);
    }
    benchmark::DoNotOptimize(series[3].data());
    if (series[0].empty()) {
      state.SkipWithError("the record did not load");
    }
  }
  state.SetBytesProcessed(state.iterations() * bytes);
}

void FscanfBaseline(benchmark::State& state) {
  const std::int64_t bytes = Record().bytes;
  for (auto _ : state) {
    std::FILE* files[4];
    for (int f = 0; f < 4; ++f) {
      files[f] = std::fopen(kFiles[f], "r");
    }
    float value = 0;
    int count = 0;
    while (!std::feof(files[0])) {
      (void)std::fscanf(files[0], "%f\n", &value);
      ++count;
    }
    std::rewind(files[0]);
    std::vector<float> values(4 * static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
      for (int f = 0; f < 4; ++f) {
        (void)std::fscanf(files[f], "%f\n", &values[4 * static_cast<std::size_t>(i) + f]);
      }
    }
    benchmark::DoNotOptimize(values.data());
    for (std::FILE* file : files) {
      std::fclose(file);
    }
  }
  state.SetBytesProcessed(state.iterations() * bytes);
}

}  // namespace

BENCHMARK(LoadRecord)->Unit(benchmark::kMillisecond);
BENCHMARK(FastFloatLimit)->Unit(benchmark::kMillisecond);
BENCHMARK(FscanfBaseline)->Unit(benchmark::kMillisecond);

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
