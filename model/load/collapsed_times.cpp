/*
 * Tells whether storing the times as floats merged neighbouring times that the file writes apart.
 * The text is read again in double precision and compared with the stored floats. The comparison
 * notes the first written repeat and counts distinct times in both forms. It records a sample
 * where written times differ but stored ones do not, and whether every such merge is underflow. It
 * also records whether taking times from the first one would keep them all apart.
 */
#include "model/load/collapsed_times.h"

#include <fast_float/fast_float.h>

#include <cfloat>
#include <cmath>
#include <vector>

#include "model/load/file_text.h"

namespace {

// A word that the reading took for a number, in double precision.
double WrittenValue(std::string_view word) {
  // fast_float takes no leading "+".
  if (!word.empty() && word.front() == '+') {
    word.remove_prefix(1);
  }
  double value = 0;
  fast_float::from_chars(word.data(), word.data() + word.size(), value);
  return value;
}

std::vector<double> WrittenTimes(std::string_view text, int count) {
  std::vector<double> written;
  written.reserve(static_cast<std::size_t>(count));
  for (std::size_t at = SkipSpace(text, 0);
       at < text.size() && written.size() < written.capacity();) {
    const std::string_view word = WordAt(text, at);
    written.push_back(WrittenValue(word));
    at = SkipSpace(text, at + word.size());
  }
  return written;
}

}  // namespace

std::optional<CollapsedTimes> CompareTimes(std::string_view text, const float* times, int count) {
  const std::vector<double> written = WrittenTimes(text, count);
  if (written.size() != static_cast<std::size_t>(count)) {
    return std::nullopt;  // the file changed since it was read
  }
  CollapsedTimes found;
  found.writtenDistinct = found.storedDistinct = 1;
  int fromStartDistinct = 1;
  for (int i = 1; i < count; ++i) {
    const bool writtenChanges = written[i] != written[i - 1];
    const bool storedChanges = times[i] != times[i - 1];
    // The loop starts at 1, so 0 here means no written time repeats its predecessor.
    found.firstRepeat = found.firstRepeat == 0 && !writtenChanges ? i : found.firstRepeat;
    found.writtenDistinct += writtenChanges ? 1 : 0;
    found.storedDistinct += storedChanges ? 1 : 0;
    // Differences from the first time are rounded to float. For example, 1000000.0 and 1000000.01
    // store as the same float, yet their offsets 0 and 0.01 stay apart.
    fromStartDistinct += static_cast<float>(written[i] - written[0]) !=
                                 static_cast<float>(written[i - 1] - written[0])
                             ? 1
                             : 0;
    if (writtenChanges && !storedChanges) {
      // Both values lie below FLT_MIN in magnitude, so they can only be stored as subnormals or
      // zero.
      const bool underflow = std::fabs(written[i]) < FLT_MIN && std::fabs(written[i - 1]) < FLT_MIN;
      // A merge that is not underflow takes the sample's place, as long as every earlier merge was
      // underflow.
      if (found.sample == 0 || (found.onlyUnderflow && !underflow)) {
        found.sample = i;
      }
      found.onlyUnderflow = found.onlyUnderflow && underflow;
    }
  }
  found.fromStartKeepsThem = fromStartDistinct == found.writtenDistinct;
  return found;
}
