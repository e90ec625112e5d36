#include "model/data_file.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <new>
#include <system_error>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "model/decimal_float.h"
#include "model/load_messages.h"
#include "model/whitespace.h"

namespace {

std::string_view NumbersText(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    text.remove_prefix(kByteOrderMark.size());
  }
  return text.substr(0, text.find('\x1A'));
}

int LineOf(std::string_view text, std::size_t position) {
  int line = 1;
  for (std::size_t i = 0; i < position; ++i) {
    line += text[i] == '\n' ? 1 : 0;
  }
  return line;
}

// The report of the word that starts at `word`.
std::string Problem(std::string_view text, const char* fileName, const char* word,
                    DecimalStatus status) {
  const auto start = static_cast<std::size_t>(word - text.data());
  std::size_t stop = start;
  while (stop < text.size() && !IsSpace(text[stop])) {
    ++stop;
  }
  const std::string_view offending = text.substr(start, stop - start);
  const int line = LineOf(text, start);
  return status == DecimalStatus::OutOfRange ? OutOfRangeMessage(fileName, line, offending)
                                             : NotANumberMessage(fileName, line, offending);
}

}  // namespace

DataFileText ReadDataFile(const char* fileName, FileBuffer& buffer) {
  DataFileText file;
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(fileName, error);
  if (error || size > static_cast<std::uintmax_t>(PTRDIFF_MAX)) {
    return file;
  }
  std::FILE* stream = std::fopen(fileName, "rb");
  if (stream == nullptr) {
    return file;
  }
  if (buffer.capacity < size) {
    buffer.bytes.reset();  // the old bytes are not needed, and need not be held with the new
    buffer.bytes.reset(new (std::nothrow) char[static_cast<std::size_t>(size)]);
    buffer.capacity = buffer.bytes ? static_cast<std::size_t>(size) : 0;
  }
  if (buffer.capacity >= size) {
    // A file that grows while it is read is read up to the size it had when measured.
    const std::size_t read =
        size == 0 ? 0 : std::fread(buffer.bytes.get(), 1, static_cast<std::size_t>(size), stream);
    file.text = NumbersText(std::string_view(buffer.bytes.get(), read));
    file.opened = true;
  }
  std::fclose(stream);
  return file;
}

namespace {

#if defined(__SSE2__)
// Sixteen bytes at a time, as a record's time file is counted before anything else can be done
// with it. A space is ' ' or a byte at most 4 above '\t'; a word starts at a byte that is not a
// space after one that is. Each byte lane of `starts` counts down by one at every start in its
// place and is added up before 255 blocks could wrap it.
std::size_t CountWordsInBlocks(const char* text, std::size_t blocks, bool& previousSpace) {
  const __m128i blank = _mm_set1_epi8(' ');
  const __m128i tab = _mm_set1_epi8('\t');
  const __m128i four = _mm_set1_epi8(4);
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

NumberScan ScanNumbers(std::string_view text, const char* fileName, float* values, int limit) {
  NumberScan scan;
  const DecimalRun run = ReadDecimalFloats(text.data(), text.data() + text.size(), values, limit);
  scan.count = run.count;
  if (run.status != DecimalStatus::Ok) {
    scan.problem = Problem(text, fileName, run.stop, run.status);
  }
  return scan;
}
