// The record that the load benchmarks read, in a folder of its own: generated, or one named by
// LUMVO1_RECORD; and the timed load of it. Loading reads the current folder, so a benchmark
// enters its record's folder before it loads.
#pragma once

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>

inline constexpr int kSamples = 1'000'000;
inline constexpr const char* kFiles[] = {"czas.txt", "w_zad.txt", "sterow.txt", "wyj_obj.txt"};

// What a generated file holds beside its numbers, as an export or a logger leaves it: a line
// above them, and a word in place of the number of one sample (from 0).
struct FileFlaw {
  const char* headerLine = nullptr;
  const char* word = nullptr;
  int sample = 0;
};
using RecordFlaws = std::array<FileFlaw, 4>;

// A record's folder, the current one from its making on until another is entered; the one that
// was current before is again when it goes.
class RecordFolder {
 public:
  // The record in LUMVO1_RECORD when that names a folder, otherwise a generated one of kSamples
  // well-formed samples.
  RecordFolder();
  // A generated record of kSamples samples, with the flaws of each file.
  explicit RecordFolder(const RecordFlaws& flaws);
  ~RecordFolder();
  RecordFolder(const RecordFolder&) = delete;
  RecordFolder& operator=(const RecordFolder&) = delete;

  // Makes the record's folder the current one.
  void Enter() const;

  std::int64_t bytes = 0;

 private:
  void Generate(const RecordFlaws& flaws);

  std::filesystem::path previous_;
  std::filesystem::path folder_;
  std::filesystem::path temporary_;  // the generated record's, removed with it
};

// Loads the record of `folder` as the program does, each iteration into a fresh chart, and fails
// the benchmark unless the report tells of `problems` problems. The heap's peak during one load,
// beyond what was held before it, is reported too: for a well-formed record per sample, where
// the goal is the record's 52 bytes plus the largest file once.
void TimeLoads(benchmark::State& state, const RecordFolder& folder, std::size_t problems);
