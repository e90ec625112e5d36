// A fixture that runs each test in a fresh temporary folder, writes the four data files of a
// record there and loads it, as the program does from its current folder.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/load/load_chart_data.h"

class RecordFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousFolder_ = std::filesystem::current_path();
    char pattern[] = "/tmp/lumvo1-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    std::filesystem::current_path(folder_);
  }

  void TearDown() override {
    ReleaseChartData(chart);
    std::filesystem::current_path(previousFolder_);
    std::filesystem::remove_all(folder_);
  }

  static void WriteFile(const char* name, const std::string& text) {
    std::ofstream(name, std::ios::binary) << text;
  }

  // One number per line, printed with enough digits to read back the same single.
  static std::string Lines(const std::vector<float>& values) {
    std::string text;
    char number[32];
    for (float value : values) {
      std::snprintf(number, sizeof number, "%.9g\n", static_cast<double>(value));
      text += number;
    }
    return text;
  }

  static void WriteRecord(const std::vector<float>& times, const std::vector<float>& setpoint,
                          const std::vector<float>& control, const std::vector<float>& output) {
    WriteFile("czas.txt", Lines(times));
    WriteFile("w_zad.txt", Lines(setpoint));
    WriteFile("sterow.txt", Lines(control));
    WriteFile("wyj_obj.txt", Lines(output));
  }

  LoadReport Load() { return LoadChartData(chart, addressSpace); }

  // The least address space in which the loader takes `samples` samples beside a time file of
  // `fileBytes`: records a little larger do not fit it, and are quick to write.
  static std::uint64_t AddressSpaceFor(std::uint64_t samples, std::uint64_t fileBytes) {
    std::uint64_t tooSmall = 0, enough = std::uint64_t{1} << 40;
    while (enough - tooSmall > 1) {
      const std::uint64_t middle = tooSmall + (enough - tooSmall) / 2;
      (RecordFitsAddressSpace(samples, fileBytes, middle) ? enough : tooSmall) = middle;
    }
    return enough;
  }

  ChartState chart{};
  // What the program is taken to have free of its address space when it loads.
  std::uint64_t addressSpace = kLargeAddressSpace;

 private:
  std::filesystem::path previousFolder_;
  std::filesystem::path folder_;
};
