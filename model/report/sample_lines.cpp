#include "model/report/sample_lines.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "model/load/file_text.h"
#include "model/report/file_layout.h"

namespace {

// The samples (from 0) that the findings name in `file`, in order, each with its finding.
std::vector<std::pair<int, Finding*>> SamplesNamedIn(Findings& findings, int file) {
  std::vector<std::pair<int, Finding*>> named;
  for (Finding& finding : findings) {
    if (finding.trial == AdviceTrial::SafeOnly && finding.file != file && finding.sample > 0) {
      named.emplace_back(finding.sample - 1, &finding);
    }
  }
  std::sort(named.begin(), named.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  return named;
}

}  // namespace

void PlaceAdvisedSamples(Findings& findings, FileBuffer& buffer) {
  for (int file = 0; file < kRecordFileCount; ++file) {
    const std::vector<std::pair<int, Finding*>> named = SamplesNamedIn(findings, file);
    if (named.empty()) {
      continue;
    }
    const std::string_view text = ReadDataFile(kRecordFiles[file], buffer).text;
    // Counted from the file's first line of data, as its layout tells it, so that a header above
    // is no sample.
    const std::size_t first = NumbersStart(text);
    const int linesAbove = LineOf(text, first) - 1;
    std::vector<int> samples;
    for (const auto& [sample, finding] : named) {
      samples.push_back(sample);
    }
    const std::vector<int> lines = LinesOfWords(text.substr(first), samples);
    for (std::size_t i = 0; i < named.size(); ++i) {
      named[i].second->sampleLines[static_cast<std::size_t>(file)] =
          lines[i] > 0 ? lines[i] + linesAbove : 0;
    }
  }
}
