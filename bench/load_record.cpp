/*
 * Finds or generates the benchmark record and times its loads. A RecordFolder makes its folder
 * current from construction. A folder named by LUMVO1_RECORD is entered and its four file sizes
 * summed into bytes. Otherwise Generate makes a folder under /tmp, enters it and has WriteRecord
 * write the files there, counting their bytes. TimeLoads enters the folder again, because the load
 * reads the current folder; the destructor restores the earlier folder and removes only a
 * generated one.
 */
#include "bench/load_record.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "bench/heap_count.h"
#include "model/load/load_chart_data.h"

namespace {

// Numbers like "-12.345678": six decimals, as a data logger writes them; and the flaws.
std::int64_t WriteRecord(const RecordFlaws& flaws) {
  std::int64_t bytes = 0;
  for (int f = 0; f < 4; ++f) {
    const FileFlaw& flaw = flaws[static_cast<std::size_t>(f)];
    std::FILE* file = std::fopen(kFiles[f], "w");
    if (flaw.headerLine != nullptr) {
      bytes += std::fprintf(file, "%s\n", flaw.headerLine);
    }
    for (int i = 0; i < kSamples; ++i) {
      // The word takes the place of that sample's number, so each file keeps kSamples lines after
      // any header line.
      if (flaw.word != nullptr && i == flaw.sample) {
        bytes += std::fprintf(file, "%s\n", flaw.word);
        continue;
      }
      const double t = i * 0.01;
      // File 0 holds the times t = i * 0.01 (sample 100 is written "1.000000"); each other file is
      // a sine lowered by 12 per file index.
      const double value = f == 0 ? t : 50.0 * std::sin(t * (f + 1) * 0.37) - 12.0 * f;
      bytes += std::fprintf(file, "%.6f\n", value);
    }
    std::fclose(file);
  }
  return bytes;
}

}  // namespace

RecordFolder::RecordFolder() : previous_(std::filesystem::current_path()) {
  if (const char* given = std::getenv("LUMVO1_RECORD")) {
    folder_ = std::filesystem::absolute(given);
    Enter();
    for (const char* name : kFiles) {
      bytes += static_cast<std::int64_t>(std::filesystem::file_size(name));
    }
    return;
  }
  Generate(RecordFlaws{});
}

RecordFolder::RecordFolder(const RecordFlaws& flaws) : previous_(std::filesystem::current_path()) {
  Generate(flaws);
}

RecordFolder::~RecordFolder() {
  std::filesystem::current_path(previous_);
  if (!temporary_.empty()) {
    std::filesystem::remove_all(temporary_);
  }
}

void RecordFolder::Enter() const {
  std::filesystem::current_path(folder_);
}

void RecordFolder::Generate(const RecordFlaws& flaws) {
  char pattern[] = "/tmp/lumvo1-bench-XXXXXX";
  // mkdtemp fills in the X's in place; temporary_ marks the folder for the destructor to remove.
  temporary_ = folder_ = mkdtemp(pattern);
  Enter();
  bytes = WriteRecord(flaws);
}

void TimeLoads(benchmark::State& state, const RecordFolder& folder, std::size_t problems) {
  folder.Enter();
  std::size_t peak = 0;
  int samples = 0;
  for (auto _ : state) {
    const std::size_t before = HeldHeapBytes();
    // Resetting sets the peak to what is held now, so PeakHeapBytes() - before is this load's own
    // rise. Only the last iteration's peak and sample count are reported.
    ResetPeakHeapBytes();
    ChartState chart{};
    const LoadReport report = LoadChartData(chart, kLargeAddressSpace);
    benchmark::DoNotOptimize(chart.setpointMax);
    if (report.findings.size() != problems) {
      state.SkipWithError("the report does not tell of the record's problems, one by one");
    }
    peak = PeakHeapBytes() - before;
    samples = chart.sampleCount;
    ReleaseChartData(chart);
  }
  state.SetBytesProcessed(state.iterations() * folder.bytes);
  // A record with problems may show few samples or none, so its peak is told whole.
  if (problems == 0) {
    state.counters["heap_peak_bytes_per_sample"] = static_cast<double>(peak) / samples;
  } else {
    state.counters["heap_peak_mib"] = static_cast<double>(peak) / (1 << 20);
  }
}
