// Checks the running program against the record in this process's current folder: both were
// started in the same folder (tests/win/folder_names_test.sh), so the program's copied chart
// must equal the chart drawn here from the files there. Then it closes the program.
//
// Usage: lumvo1_check_chart_of_folder SAMPLES   (run in the record's folder; SAMPLES: how many
// samples the record there holds)
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "draw/draw_chart.h"
#include "model/load/load_chart_data.h"
#include "model/program_identifiers.h"
#include "tests/win/metafile_records.h"
#include "tests/win/program_process.h"
#include "win/main_window.h"

namespace {

constexpr int kClientWidth = 675;
constexpr int kClientHeight = 440;

int Fail(const std::string& what) {
  std::fprintf(stderr, "lumvo1_check_chart_of_folder: %s\n", what.c_str());
  return 1;
}

// The one main window of the program on the display: the tests that start it take turns.
HWND FindProgramWindow() {
  HWND window = nullptr;
  WaitFor([&] {
    window = FindWindowA(kMainWindowClass, nullptr);
    return window != nullptr && IsWindowVisible(window);
  });
  return window;
}

// The chart of the record in the current folder at the client size; empty unless the four files
// gave `samples` samples without a problem.
std::vector<std::string> ExpectedChart(int samples, std::string& problem) {
  ChartState chart;
  const LoadReport report = LoadChartData(chart, kLargeAddressSpace);
  if (!report.findings.empty() || chart.sampleCount != samples) {
    problem = "this folder's record did not load here: " + std::to_string(chart.sampleCount) +
              " samples, " + std::to_string(report.findings.size()) + " problems";
    ReleaseChartData(chart);
    return {};
  }
  chart.clientWidth = kClientWidth;
  chart.clientHeight = kClientHeight;
  auto surface = ExpectedRecordsSurface::ChartPicture(kClientWidth, kClientHeight);
  DrawChart(chart, surface);
  ReleaseChartData(chart);
  return surface.records;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s SAMPLES\n", argv[0]);
    return 2;
  }
  std::string problem;
  const std::vector<std::string> expected = ExpectedChart(std::atoi(argv[1]), problem);
  if (expected.empty()) {
    return Fail(problem);
  }
  HWND window = FindProgramWindow();
  if (window == nullptr) {
    return Fail("the program's window did not appear");
  }
  if (!ResizeAndCopy(window, kClientWidth, kClientHeight)) {
    return Fail("the program did not paint and copy");
  }
  const ClipboardPicture copied = ReadClipboardPicture();
  // A program that could not open its folder starts in the Windows folder, finds no files there,
  // draws a chart of one sample of zeros and reports the four files missing.
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  if (FindWindowOf(processId, "#32770") != nullptr) {
    return Fail("the program reported problems with its data files");
  }
  if (!copied.present || copied.records != expected) {
    return Fail("the program's chart is not the chart of this folder's record");
  }
  PostCommand(window, CMD_EXIT);
  std::printf("the program drew this folder's record of %s samples\n", argv[1]);
  return 0;
}
