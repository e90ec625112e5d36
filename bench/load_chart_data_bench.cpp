// Loading a record, against two other readers of the same four files: the practical limit, each
// file read whole and every word converted with fast_float and nothing else done, and a plain
// fscanf("%f\n") loop (count the time file, rewind, read all four) as the baseline. The record
// is a generated one of 1,000,000 samples, or the one in the folder that LUMVO1_RECORD names.
// The heap is counted, so that the load's peak is reported as well.
#include <benchmark/benchmark.h>
#include <fast_float/fast_float.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "bench/load_record.h"
#include "model/load/characters.h"

namespace {

RecordFolder& Record() {
  static RecordFolder record;
  return record;
}

void LoadRecord(benchmark::State& state) {
  TimeLoads(state, Record(), 0);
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
