#include "model/load/data_file.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <new>
#include <string>
#include <system_error>

#include "model/load/characters.h"
#include "model/load/decimal_float.h"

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

// A text file of the folder whose name starts with `stem`, as "w_zadana.txt" for "w_zad". The
// folder's first thousands of entries are looked at, so that a huge folder costs no time.
bool LongerName(const std::string& stem, std::string& otherName) {
  namespace fs = std::filesystem;
  constexpr int kEntriesLookedAt = 10000;
  std::error_code error;
  fs::directory_iterator entry(".", error);
  for (int seen = 0; !error && entry != fs::directory_iterator() && seen < kEntriesLookedAt;
       entry.increment(error), ++seen) {
    const std::string name = entry->path().filename().string();
    std::error_code typeError;
    if (name.size() > stem.size() + 4 && name.starts_with(stem) && name.ends_with(".txt") &&
        entry->is_regular_file(typeError)) {
      otherName = name;
      return true;
    }
  }
  return false;
}

// A file that stands where the missing one should, under a name a user easily misses: the name
// with an extension after it, which Explorer hides ("czas.txt.txt", "czas.txt.csv"), or with
// another extension in place of ".txt", as a spreadsheet or logger saves it ("czas.csv").
FileAccess NearName(const char* fileName, std::string& otherName) {
  namespace fs = std::filesystem;
  const std::string name(fileName);
  const std::string stem = name.substr(0, name.rfind('.'));
  const struct {
    std::string name;
    FileAccess access;
  } candidates[] = {
      {name + ".txt", FileAccess::HiddenExtension}, {name + ".csv", FileAccess::HiddenExtension},
      {name + ".dat", FileAccess::HiddenExtension}, {stem + ".csv", FileAccess::OtherExtension},
      {stem + ".dat", FileAccess::OtherExtension},  {stem + ".tsv", FileAccess::OtherExtension},
  };
  for (const auto& candidate : candidates) {
    std::error_code error;
    if (fs::is_regular_file(candidate.name, error)) {
      otherName = candidate.name;
      return candidate.access;
    }
  }
  return LongerName(stem, otherName) ? FileAccess::OtherExtension : FileAccess::Missing;
}

// What the file system tells of the name before the file is opened; `size` gets the size of a
// plain file, `otherName` the name of a file that stands in its place.
FileAccess AccessBeforeOpening(const char* fileName, std::uintmax_t& size, std::string& otherName) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::file_type type = fs::status(fileName, error).type();
  if (type == fs::file_type::not_found) {
    return NearName(fileName, otherName);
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
  file.access = AccessBeforeOpening(fileName, size, file.otherName);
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

NumberScan ScanNumbers(std::string_view text, float* values, int limit) {
  NumberScan scan;
  const DecimalRun run = ReadDecimalFloats(text.data(), text.data() + text.size(), values, limit);
  scan.count = run.count;
  scan.end = static_cast<std::size_t>(run.stop - text.data());
  if (run.status != DecimalStatus::Ok) {
    scan.badWord = scan.end;
  }
  return scan;
}

NumberScan CountNumbers(std::string_view text) {
  // A small block of room, used again and again: the numbers are only counted.
  float block[1024];
  const char* const end = text.data() + text.size();
  NumberScan scan;
  for (const char* position = text.data();;) {
    const DecimalRun run = ReadDecimalFloats(position, end, block, 1024);
    scan.count += run.count;
    position = run.stop;
    if (run.status != DecimalStatus::Ok) {
      scan.badWord = static_cast<std::size_t>(position - text.data());
    }
    if (run.count < 1024 || run.status != DecimalStatus::Ok) {
      scan.end = static_cast<std::size_t>(position - text.data());
      return scan;
    }
  }
}
