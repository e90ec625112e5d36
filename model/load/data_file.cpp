#include "model/load/data_file.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <new>
#include <system_error>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "model/load/decimal_float.h"
#include "model/load/whitespace.h"

namespace {

void SetNumbersText(std::string_view bytes, DataFileText& file) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    bytes.remove_prefix(kByteOrderMark.size());
  }
  const std::size_t endMark = std::min(bytes.find('\x1A'), bytes.size());
  file.text = bytes.substr(0, endMark);
  for (std::size_t i = endMark; i < bytes.size() && !file.textAfterEndMark; ++i) {
    file.textAfterEndMark = bytes[i] != '\x1A' && !IsSpace(bytes[i]);
  }
}

// What the file system tells of the name before the file is opened; `size` gets the size of a
// plain file.
FileAccess AccessBeforeOpening(const char* fileName, std::uintmax_t& size) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::file_type type = fs::status(fileName, error).type();
  if (type == fs::file_type::not_found) {
    return FileAccess::Missing;
  }
  if (type == fs::file_type::directory) {
    return FileAccess::Folder;
  }
  if (type != fs::file_type::regular) {
    return FileAccess::Unreadable;  // also a device or a pipe, which could block the read
  }
  size = fs::file_size(fileName, error);
  if (error) {
    return FileAccess::Unreadable;
  }
  return size > static_cast<std::uintmax_t>(PTRDIFF_MAX) ? FileAccess::TooLarge : FileAccess::Read;
}

}  // namespace

DataFileText ReadDataFile(const char* fileName, FileBuffer& buffer) {
  DataFileText file;
  std::uintmax_t size = 0;
  file.access = AccessBeforeOpening(fileName, size);
  if (file.access != FileAccess::Read) {
    return file;
  }
  // Fails for a file that another program holds open without sharing it, or one this user may
  // not read.
  std::FILE* stream = std::fopen(fileName, "rb");
  if (stream == nullptr) {
    file.access = FileAccess::Unreadable;
    return file;
  }
  if (buffer.capacity < size) {
    buffer.bytes.reset();  // the old bytes are not needed, and need not be held with the new
    buffer.bytes.reset(new (std::nothrow) char[static_cast<std::size_t>(size)]);
    buffer.capacity = buffer.bytes ? static_cast<std::size_t>(size) : 0;
  }
  if (buffer.capacity < size) {
    file.access = FileAccess::TooLarge;
  } else {
    // A file that grows while it is read is read up to the size it had when measured.
    const std::size_t read =
        size == 0 ? 0 : std::fread(buffer.bytes.get(), 1, static_cast<std::size_t>(size), stream);
    if (std::ferror(stream)) {
      file.access = FileAccess::Unreadable;  // a part locked by another program, say
    } else {
      SetNumbersText(std::string_view(buffer.bytes.get(), read), file);
    }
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

NumberScan ScanNumbers(std::string_view text, float* values, int limit) {
  NumberScan scan;
  const DecimalRun run = ReadDecimalFloats(text.data(), text.data() + text.size(), values, limit);
  scan.count = run.count;
  if (run.status != DecimalStatus::Ok) {
    scan.badWord = static_cast<std::size_t>(run.stop - text.data());
  }
  return scan;
}
