#include "model/report/file_encoding.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace {

// Most of the first 128 characters of `width` bytes have only their low byte (little-endian) or
// only their high byte (big-endian) set, and that byte is never zero.
bool HasZeroPattern(std::string_view text, std::size_t width) {
  const std::size_t characters = std::min<std::size_t>(text.size() / width, 128);
  std::size_t lowOnly = 0, lowZero = 0, highOnly = 0, highZero = 0;
  for (std::size_t i = 0; i < characters; ++i) {
    const std::string_view c = text.substr(i * width, width);
    lowOnly += c.find_first_not_of('\0', 1) == std::string_view::npos ? 1 : 0;
    lowZero += c.front() == '\0' ? 1 : 0;
    highOnly += c.substr(0, width - 1).find_first_not_of('\0') == std::string_view::npos ? 1 : 0;
    highZero += c.back() == '\0' ? 1 : 0;
  }
  const auto mostly = [characters](std::size_t count) { return 2 * count > characters; };
  return (mostly(lowOnly) && lowZero == 0) || (mostly(highOnly) && highZero == 0);
}

// "<!DOCTYPE html" or "<html" at the start, in any case, after blanks.
bool IsWebPage(std::string_view text) {
  const std::size_t start = std::min(text.find_first_not_of(" \t\r\n"), text.size());
  std::string head(text.substr(start, 14));
  for (char& c : head) {
    c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return head.starts_with("<!doctype html") || head.starts_with("<html");
}

}  // namespace

FileEncoding FileEncodingOf(std::string_view text) {
  using namespace std::string_view_literals;
  if (text.starts_with("PK\x03\x04"sv)) {
    return FileEncoding::ZipWorkbook;
  }
  // Version 5 and 7.3 files alike start with this text.
  if (text.starts_with("MATLAB "sv) && text.substr(0, 128).find("MAT-file") != text.npos) {
    return FileEncoding::MatFile;
  }
  if (text.starts_with("\x1F\x8B"sv)) {
    return FileEncoding::Gzip;
  }
  if (IsWebPage(text)) {
    return FileEncoding::WebPage;
  }
  // Its signature's seventh byte is a Ctrl-Z, where the text ends.
  if (text.starts_with("\xD0\xCF\x11\xE0\xA1\xB1"sv)) {
    return FileEncoding::OldWorkbook;
  }
  if (text.starts_with("\xFF\xFE\0\0"sv) || text.starts_with("\0\0\xFE\xFF"sv) ||
      HasZeroPattern(text, 4)) {
    return FileEncoding::Utf32;
  }
  if (text.starts_with("\xFF\xFE"sv) || text.starts_with("\xFE\xFF"sv) || HasZeroPattern(text, 2)) {
    return FileEncoding::Utf16;
  }
  return FileEncoding::Text;
}
