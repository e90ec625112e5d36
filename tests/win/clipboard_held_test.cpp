// The built program's copy command while another program holds the clipboard open: a clipboard
// is opened by one window at a time, so this needs a process of its own beside the program's.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "model/program_identifiers.h"
#include "tests/win/program_process.h"
#include "tests/win/program_test_main.h"
#include "win/commands.h"

namespace {

std::wstring Wide(const char* utf8) {
  wchar_t text[512] = {};
  MultiByteToWideChar(CP_UTF8, 0, utf8, -1, text, 512);
  return text;
}

class ClipboardHeld : public ProgramTest {};

TEST_F(ClipboardHeld, CopySaysSoAndLeavesTheClipboardAsItWas) {
  ASSERT_TRUE(WaitUntilIdle(window));
  ASSERT_TRUE(OpenClipboard(nullptr));
  const DWORD sequence = GetClipboardSequenceNumber();
  PostCommand(window, CMD_COPY_TO_CLIPBOARD);
  HWND box = nullptr;
  const bool shown =
      WaitFor([&] { return (box = FindWindowOf(program.Id(), "#32770")) != nullptr; });
  CloseClipboard();
  ASSERT_TRUE(shown) << "no box";
  wchar_t text[512] = {};
  GetDlgItemTextW(box, 0xFFFF, text, 512);
  EXPECT_EQ(std::wstring(text), Wide(kClipboardBusyText));
  EXPECT_EQ(GetClipboardSequenceNumber(), sequence) << "the clipboard changed";
  SendMessageA(box, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(WaitFor([&] { return !IsWindow(box); }));

  // Once the clipboard is free again, the copy goes through.
  EXPECT_TRUE(RequestCopy(window));
  PostCommand(window, CMD_EXIT);
  EXPECT_EQ(program.WaitForExit(kPatienceMs), std::optional<DWORD>(0));
}

}  // namespace
