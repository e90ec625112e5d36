// Starts the built program over a record, gives it a client area of the size asked for, runs its
// copy command and saves the picture the clipboard took as a plain Windows metafile file: the
// bytes another program gets from the clipboard, with no header added. Prints the text of the
// last time label, the last text of the picture, for the caller to look for.
//
// Usage: lumvo1_save_copied_picture PROGRAM RECORD_FOLDER WIDTH HEIGHT OUTPUT
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "model/program_identifiers.h"
#include "tests/win/metafile_records.h"
#include "tests/win/program_process.h"

namespace {

int Fail(const char* what) {
  std::fprintf(stderr, "lumvo1_save_copied_picture: %s\n", what);
  return 1;
}

std::vector<char> ClipboardPictureFileBytes() {
  std::vector<char> bytes;
  if (!OpenClipboard(nullptr)) {
    return bytes;
  }
  HANDLE data = GetClipboardData(CF_METAFILEPICT);
  if (const auto* record = static_cast<const METAFILEPICT*>(GlobalLock(data))) {
    bytes.resize(GetMetaFileBitsEx(record->hMF, 0, nullptr));
    GetMetaFileBitsEx(record->hMF, static_cast<UINT>(bytes.size()), bytes.data());
    GlobalUnlock(data);
  }
  CloseClipboard();
  return bytes;
}

// "text X Y LABEL": the label of the last text record.
std::optional<std::string> LastText(const std::vector<std::string>& records) {
  for (auto line = records.rbegin(); line != records.rend(); ++line) {
    if (line->rfind("text ", 0) == 0) {
      const std::size_t afterX = line->find(' ', 5);
      const std::size_t afterY = line->find(' ', afterX + 1);
      return line->substr(afterY + 1);
    }
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: %s PROGRAM RECORD_FOLDER WIDTH HEIGHT OUTPUT\n", argv[0]);
    return 2;
  }
  const int width = std::atoi(argv[3]);
  const int height = std::atoi(argv[4]);
  ProgramProcess program(argv[1], argv[2]);
  if (!program.Started()) {
    return Fail("the program did not start");
  }
  HWND window = program.WaitForMainWindow();
  if (window == nullptr) {
    return Fail("the program's window did not appear");
  }
  if (!ResizeAndCopy(window, width, height)) {
    return Fail("the program did not paint and copy");
  }
  const ClipboardPicture copied = ReadClipboardPicture();
  if (!copied.present || copied.xExt != width || copied.yExt != height) {
    return Fail("the clipboard does not hold a picture of the client size");
  }
  const std::optional<std::string> lastLabel = LastText(copied.records);
  const std::vector<char> bytes = ClipboardPictureFileBytes();
  if (!lastLabel || bytes.empty()) {
    return Fail("the copied picture holds no text");
  }
  if (!std::ofstream(argv[5], std::ios::binary)
           .write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
    return Fail("the picture could not be written");
  }
  PostCommand(window, CMD_EXIT);
  if (program.WaitForExit(kPatienceMs) != std::optional<DWORD>(0)) {
    return Fail("the program did not exit with 0");
  }
  std::printf("%s\n", lastLabel->c_str());
  return 0;
}
