#include "model/report/collapsed_times.h"

#include <fast_float/fast_float.h>

#include <cfloat>
#include <cmath>

#include "model/load/file_text.h"

namespace {

// A word that the reading took for a number, in double precision.
double WrittenValue(std::string_view word) {
  if (!word.empty() && word.front() == '+') {
    word.remove_prefix(1);
  }
  double value = 0;
  fast_float::from_chars(word.data(), word.data() + word.size(), value);
  return value;
}

// The time file's words one after another, as written, each taken for a number.
struct WrittenTimes {
  std::string_view text;
  std::size_t at = SkipSpace(text, 0);

  // The next time; nothing when the text has no more words.
  std::optional<double> Next() {
    if (at >= text.size()) {
      return std::nullopt;
    }
    const std::string_view word = WordAt(text, at);
    at = SkipSpace(text, at + word.size());
    return WrittenValue(word);
  }
};

}  // namespace

// One pass over the words beside the stored times, without a copy of them: a record that
// fills the address space leaves no room for one.
std::optional<CollapsedTimes> CompareTimes(std::string_view text, const float* times, int count) {
  WrittenTimes words{text};
  const std::optional<double> start = words.Next();
  if (!start) {
    return std::nullopt;  // the file changed since it was read
  }
  CollapsedTimes found;
  found.writtenDistinct = found.storedDistinct = 1;
  int fromStartDistinct = 1;
  double previous = *start;
  for (int i = 1; i < count; ++i) {
    const std::optional<double> written = words.Next();
    if (!written) {
      return std::nullopt;
    }
    const bool writtenChanges = *written != previous;
    const bool storedChanges = times[i] != times[i - 1];
    found.firstRepeat = found.firstRepeat == 0 && !writtenChanges ? i : found.firstRepeat;
    found.writtenDistinct += writtenChanges ? 1 : 0;
    found.storedDistinct += storedChanges ? 1 : 0;
    fromStartDistinct +=
        static_cast<float>(*written - *start) != static_cast<float>(previous - *start) ? 1 : 0;
    if (writtenChanges && !storedChanges) {
      const bool underflow = std::fabs(*written) < FLT_MIN && std::fabs(previous) < FLT_MIN;
      if (found.sample == 0 || (found.onlyUnderflow && !underflow)) {
        found.sample = i;
      }
      found.onlyUnderflow = found.onlyUnderflow && underflow;
    }
    previous = *written;
  }
  found.fromStartKeepsThem = fromStartDistinct == found.writtenDistinct;
  return found;
}
