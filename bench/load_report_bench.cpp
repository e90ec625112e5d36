// Loading a record whose four files each hold one word that is not a number, beside the load of
// the same record well-formed: what the report of the words costs, its advice tried on copies of
// the files included. The words are of the kinds whose advice the report tries or weighs: a
// header line above the numbers, a decimal comma, a word it does not know and a failed
// computation, each at another place, so that each file is read to another depth. Both records
// are generated, of 1,000,000 samples each.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench/load_record.h"

namespace {

RecordFolder& WellFormedRecord() {
  static RecordFolder record{RecordFlaws{}};
  return record;
}

RecordFolder& RecordWithBadWords() {
  static RecordFolder record{RecordFlaws{{
      {.word = "inf", .sample = kSamples * 4 / 5},
      {.headerLine = "w_zad"},
      {.word = "1,5", .sample = kSamples * 2 / 5},
      {.word = "abc", .sample = kSamples * 3 / 5},
  }}};
  return record;
}

void LoadWellFormed(benchmark::State& state) {
  TimeLoads(state, WellFormedRecord(), 0);
}

// One problem per file.
void LoadWithBadWords(benchmark::State& state) {
  TimeLoads(state, RecordWithBadWords(), 4);
}

// The best of the repetitions beside their median: on a shared machine others' work only adds
// time.
double Least(const std::vector<double>& times) {
  return *std::min_element(times.begin(), times.end());
}

}  // namespace

BENCHMARK(LoadWellFormed)->ComputeStatistics("min", Least)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadWithBadWords)->ComputeStatistics("min", Least)->Unit(benchmark::kMillisecond);
