#include "model/load/file_text.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "model/load/characters.h"

namespace {

#if defined(__SSE2__)
// Sixteen bytes at a time, as a record's time file is counted before anything else can be done
// with it. A space is the blank or a byte from the first to the last control space; a word starts
// at a byte that is not a space after one that is. Each byte lane of `starts` counts down by one at
// every start in its place and is added up before 255 blocks could wrap it.
std::size_t CountWordsInBlocks(const char* text, std::size_t blocks, bool& previousSpace) {
  const __m128i blank = _mm_set1_epi8(kBlank);
  const __m128i tab = _mm_set1_epi8(kFirstControlSpace);
  const __m128i four = _mm_set1_epi8(kLastControlSpace - kFirstControlSpace);
  __m128i spaceBefore = _mm_cvtsi32_si128(previousSpace ? 0xFF : 0);  // in lane 0
  std::size_t words = 0;
  for (std::size_t block = 0; block < blocks;) {
    const std::size_t stop = std::min(blocks, block + 255);
    __m128i starts = _mm_setzero_si128();
    for (; block < stop; ++block) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + 16 * block));
      const __m128i fromTab = _mm_sub_epi8(bytes, tab);
      const __m128i control = _mm_cmpeq_epi8(_mm_min_epu8(fromTab, four), fromTab);
      const __m128i space = _mm_or_si128(_mm_cmpeq_epi8(bytes, blank), control);
      const __m128i after = _mm_or_si128(_mm_slli_si128(space, 1), spaceBefore);
      starts = _mm_sub_epi8(starts, _mm_andnot_si128(space, after));
      spaceBefore = _mm_srli_si128(space, 15);
    }
    const __m128i sums = _mm_sad_epu8(starts, _mm_setzero_si128());
    words += static_cast<std::size_t>(_mm_cvtsi128_si32(sums)) +
             static_cast<std::size_t>(_mm_cvtsi128_si32(_mm_srli_si128(sums, 8)));
  }
  previousSpace = _mm_cvtsi128_si32(spaceBefore) != 0;
  return words;
}
#endif

}  // namespace

std::size_t CountWords(std::string_view text) {
  // A word starts at every byte that is not a space and follows one (or the start).
  std::size_t words = 0;
  bool previousSpace = true;
  std::size_t i = 0;
#if defined(__SSE2__)
  words = CountWordsInBlocks(text.data(), text.size() / 16, previousSpace);
  i = text.size() / 16 * 16;
#endif
  for (; i < text.size(); ++i) {
    const bool space = IsSpace(text[i]);
    words += static_cast<std::size_t>(previousSpace && !space);
    previousSpace = space;
  }
  return words;
}

int LineOf(std::string_view text, std::size_t position) {
  const std::string_view before = text.substr(0, std::min(position, text.size()));
  // Every LF ends a line, and every CR that no LF follows: counted apart, so that the count of
  // LFs runs as the library's vector loop.
  auto ends = static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
  for (std::size_t cr = before.find('\r'); cr != std::string_view::npos;
       cr = before.find('\r', cr + 1)) {
    ends += cr + 1 < text.size() && text[cr + 1] == '\n' ? 0 : 1;
  }
  return static_cast<int>(ends) + 1;
}

std::size_t LineStartOf(std::string_view text, int line) {
  std::size_t at = 0;
  for (int current = 1; current < line && at < text.size(); ++current) {
    at = LineAt(text, at).next;
  }
  return at;
}

Line LineAt(std::string_view text, std::size_t start) {
  std::size_t end = start;
  while (end < text.size() && !IsLineEnd(text[end])) {
    ++end;
  }
  std::size_t next = end;
  if (next < text.size()) {
    next += text[next] == '\r' && next + 1 < text.size() && text[next + 1] == '\n' ? 2 : 1;
  }
  return {text.substr(start, end - start), start, next};
}

std::string_view Trimmed(std::string_view line) {
  const std::size_t first = SkipSpace(line, 0);
  std::size_t last = line.size();
  while (last > first && IsSpace(line[last - 1])) {
    --last;
  }
  return line.substr(first, last - first);
}

bool IsBlankLine(std::string_view line) {
  return SkipSpace(line, 0) == line.size();
}

std::string_view WordAt(std::string_view text, std::size_t position) {
  std::size_t stop = position;
  while (stop < text.size() && !IsSpace(text[stop])) {
    ++stop;
  }
  return text.substr(position, stop - position);
}

std::size_t SkipSpace(std::string_view text, std::size_t position) {
  while (position < text.size() && IsSpace(text[position])) {
    ++position;
  }
  return position;
}

namespace {

// Where word `index` (from 0) starts, from `at`, the start of word `from`, on; the text's size
// when it has no such word. The words between are counted sixteen bytes at a time, as
// CountWords counts them, and only the last stretch byte by byte.
std::size_t SkipWords(std::string_view text, std::size_t at, int from, int index) {
  // The word starts to find, the one at `at` among them.
  auto starts = static_cast<std::size_t>(index - from) + 1;
  bool previousSpace = true;
  std::size_t i = at;
#if defined(__SSE2__)
  constexpr std::size_t kStretch = 16 * 64;
  while (i + kStretch <= text.size()) {
    bool spaceAfter = previousSpace;
    const std::size_t inStretch = CountWordsInBlocks(text.data() + i, kStretch / 16, spaceAfter);
    if (inStretch >= starts) {
      break;
    }
    starts -= inStretch;
    previousSpace = spaceAfter;
    i += kStretch;
  }
#endif
  for (; i < text.size(); ++i) {
    const bool space = IsSpace(text[i]);
    if (previousSpace && !space && --starts == 0) {
      return i;
    }
    previousSpace = space;
  }
  return text.size();
}

}  // namespace

WordPlace PlaceOfWord(std::string_view text, int index) {
  const std::size_t position = SkipWords(text, 0, 0, index);
  if (position == text.size()) {
    return {};
  }
  return {LineOf(text, position), WordAt(text, position)};
}

std::vector<int> LinesOfWords(std::string_view text, const std::vector<int>& indexes) {
  std::vector<int> lines;
  std::size_t at = SkipSpace(text, 0);
  int word = 0;
  int line = LineOf(text, at);
  for (const int index : indexes) {
    const std::size_t next = SkipWords(text, at, word, index);
    line += LineOf(text.substr(at), next - at) - 1;
    lines.push_back(next < text.size() ? line : 0);
    at = next;
    word = index;
  }
  return lines;
}
