// Loads any four files: the input is split into them at each 0xFF byte. Loading must end, and
// the record must hold together afterwards and its report stay short, whatever the files hold;
// and the first advice that is an edit, followed, must mend what it was given for.
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "model/load/data_file.h"
#include "model/load/load_chart_data.h"
#include "model/load/series_files.h"
#include "model/report/record_edit.h"

namespace {

void Require(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "broken after loading: %s\n", what);
    std::abort();
  }
}

void WriteFiles(std::string_view input) {
  const char* names[] = {"czas.txt", "w_zad.txt", "sterow.txt", "wyj_obj.txt"};
  for (const char* name : names) {
    const std::size_t end = std::min(input.find('\xFF'), input.size());
    std::FILE* file = std::fopen(name, "wb");
    std::fwrite(input.data(), 1, end, file);
    std::fclose(file);
    input.remove_prefix(std::min(end + 1, input.size()));
  }
}

void CheckRecord(const ChartState& c) {
  Require(c.sampleCount >= 1, "sampleCount >= 1");
  Require(c.setpointMin <= c.setpointMax && c.outputMin <= c.outputMax &&
              c.controlMin <= c.controlMax && c.errorMin <= c.errorMax,
          "each Min <= its Max");
  for (int i = 0; i < c.sampleCount; ++i) {
    Require(std::isfinite(c.timeValues[i]) && std::isfinite(c.setpointValues[i]) &&
                std::isfinite(c.controlValues[i]) && std::isfinite(c.outputValues[i]),
            "read values are finite");
    Require(c.errorValues[i] ==
                static_cast<float>(static_cast<double>(c.setpointValues[i]) - c.outputValues[i]),
            "error = setpoint - output");
  }
  Require(c.firstIndex == 0 && c.lastIndex == c.sampleCount - 1, "full time window");
  Require(c.timeOrigin == c.timeValues[0], "timeOrigin");
  Require(c.labelIndexStep == (c.lastIndex - c.firstIndex) / 5, "labelIndexStep");
  Require(c.valueRange == static_cast<float>(static_cast<double>(c.valueTop) - c.valueBottom),
          "valueRange = valueTop - valueBottom");
  Require(c.valueRange > 0 && std::isfinite(c.valueRange), "usable value range");
  Require(c.gridStep > 0 && std::isfinite(c.gridIntervals) && c.gridIntervals < 100, "usable grid");
  Require(c.fullTop == c.valueTop && c.fullBottom == c.valueBottom &&
              c.fullGridStep == c.gridStep && c.fullGridIntervals == c.gridIntervals,
          "full view saved");
}

// One box of a readable length: at most two problems per file, two of the time base (times that
// go back, a span the axis cannot hold) and one per curve beyond the chart, then the two closing
// lines, each line short, valid UTF-8 and free of control characters.
void CheckReport(const LoadReport& report) {
  Require(report.findings.size() <= 14, "at most 14 problems");
  const std::vector<std::string> lines = LoadReportLines(report);
  Require(lines.size() == (report.findings.empty() ? 0 : report.findings.size() + 2),
          "closing lines with the problems only");
  for (const std::string& line : lines) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < line.size(); ++characters) {
      const auto lead = static_cast<unsigned char>(line[i]);
      Require(lead >= 0x20 && lead != 0x7F, "no control characters");
      const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
      Require(lead < 0x80 || lead >= 0xC2, "a UTF-8 lead byte");
      for (std::size_t k = 1; k < length; ++k) {
        Require(i + k < line.size() && (line[i + k] & 0xC0) == 0x80, "UTF-8 continuation bytes");
      }
      i += length;
    }
    Require(characters <= 400, "lines of at most 400 characters");
  }
}

// The four files' texts as the loading reads them.
std::array<std::string, kRecordFileCount> ReadTexts() {
  std::array<std::string, kRecordFileCount> texts;
  FileBuffer buffer;
  for (std::size_t k = 0; k < texts.size(); ++k) {
    texts[k] = std::string(ReadDataFile(kRecordFiles[k], buffer).text);
  }
  return texts;
}

// What an advice promises: its edit, made as the box says, leaves no problem of the same kind in
// that file at that place or before it, and where it was the only problem, the chart keeps every
// sample it showed (another file's problem may stand elsewhere once the lines are reordered). The
// edited record is loaded in a folder of its own, beside the input's.
void CheckAdvice(const Finding& finding, bool onlyProblem, int samplesShown) {
  std::array<std::string, kRecordFileCount> texts = ReadTexts();
  for (std::size_t k = 0; k < texts.size(); ++k) {
    if (finding.edit->everyFile || static_cast<int>(k) == finding.edit->file) {
      for (const Edit& edit : finding.edit->edits) {
        texts[k] = ApplyEdit(texts[k], edit);
      }
    }
  }
  const std::filesystem::path input = std::filesystem::current_path();
  std::filesystem::create_directory("edited");
  std::filesystem::current_path("edited");
  for (std::size_t k = 0; k < texts.size(); ++k) {
    std::FILE* file = std::fopen(kRecordFiles[k], "wb");
    std::fwrite(texts[k].data(), 1, texts[k].size(), file);
    std::fclose(file);
  }
  ChartState chart{};
  const LoadReport report = LoadChartData(chart, kLargeAddressSpace);
  for (const Finding& after : report.findings) {
    Require(!(after.kind == finding.kind && after.file == finding.file &&
              after.line <= finding.line && finding.line > 0),
            "an advice followed leaves its problem where it was");
  }
  Require(!onlyProblem || report.samplesShown >= samplesShown,
          "an advice followed keeps the samples shown");
  ReleaseChartData(chart);
  std::filesystem::current_path(input);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char pattern[] = "/tmp/lumvo1-fuzz-XXXXXX";
  std::filesystem::current_path(mkdtemp(pattern));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  WriteFiles(std::string_view(reinterpret_cast<const char*>(data), size));
  ChartState chart{};
  const LoadReport report = LoadChartData(chart, kLargeAddressSpace);
  CheckReport(report);
  CheckRecord(chart);
  ReleaseChartData(chart);
  // The first advice that is an edit, followed: one more load an input.
  for (const Finding& finding : report.findings) {
    if (finding.edit) {
      CheckAdvice(finding, report.findings.size() == 1, report.samplesShown);
      break;
    }
  }
  return 0;
}
