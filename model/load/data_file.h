// One data file of a record: read whole into memory, then taken apart into its numbers.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// Memory for the bytes of one file at a time, kept from one file of a record to the next so that
// the record's files cost one allocation, and its pages are touched once.
struct FileBuffer {
  std::unique_ptr<char[]> bytes;
  std::size_t capacity = 0;
};

// Whether a file could be read, and if not, why.
enum class FileAccess {
  Read,
  Missing,  // no file or folder of that name
  // no such file, but one of that name with an extension after it, as Explorer shows "czas.txt"
  // when it hides the extension of "czas.txt.txt" (see `otherName`)
  HiddenExtension,
  OtherExtension,  // no such file, but one with another extension: "czas.csv"
  Folder,          // a folder of that name
  Unreadable,      // in use by another program, access denied, or not a plain file
  TooLarge,        // more bytes than the program's memory can hold
};

struct DataFileText {
  FileAccess access = FileAccess::Missing;
  // The numbers' text, in the buffer: a UTF-8 byte-order mark skipped, ending before the first
  // Ctrl-Z (where a Windows text-mode read ends). Valid until the buffer's next use.
  std::string_view text;
  // Whether more than whitespace and Ctrl-Z follows that Ctrl-Z: text that is ignored. A Ctrl-Z
  // at the very end is the end-of-file mark of old DOS programs and hides nothing.
  bool textAfterEndMark = false;
  std::string otherName;  // for HiddenExtension and OtherExtension
};

// Reads the file of that name in the current folder, whole, into `buffer`. A file that cannot be
// read gives an empty text.
DataFileText ReadDataFile(const char* fileName, FileBuffer& buffer);

struct NumberScan {
  int count = 0;  // numbers stored before the scan stopped
  // Where it stopped: just after the last number read, or at the word that stopped it.
  std::size_t end = 0;
  // Where the word that stopped the scan starts; npos when the text ran out or `limit` numbers
  // were read.
  std::size_t badWord = std::string_view::npos;
};

// Reads up to `limit` numbers into `values`, one per word. It stops at the end of the text, or
// at the first word that is not a number or lies outside single precision.
NumberScan ScanNumbers(std::string_view text, float* values, int limit);

// The same without storing them: how many numbers the text holds before its first word that is
// not a number, and where that word starts.
NumberScan CountNumbers(std::string_view text);
