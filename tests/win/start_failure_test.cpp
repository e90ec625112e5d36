// The built program's entry point where its window cannot be made, in a process of its own
// (tests/win/failing_start.cpp): one box says so, no window of the program's is shown, and once
// the box is closed the process ends with its exit code for that, rather than waiting for
// messages that never come.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/win/program_process.h"
#include "tests/win/program_test_main.h"
#include "tests/win/test_window.h"
#include "win/main_window.h"

namespace {

std::string Utf8(const wchar_t* text) {
  char utf8[1024] = {};
  WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, sizeof utf8, nullptr, nullptr);
  return utf8;
}

TEST(StartFailure, BoxSaysSoAndTheProgramEndsWithItsExitCode) {
  for (const char* failure : {"class", "window"}) {
    SCOPED_TRACE(failure);
    SetEnvironmentVariableA("LUMVO1_START_FAILURE", failure);
    ProgramProcess program(programPath, sampleFolder);
    SetEnvironmentVariableA("LUMVO1_START_FAILURE", nullptr);
    ASSERT_TRUE(program.Started()) << programPath;
    HWND box = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (box = FindWindowOf(program.Id(), "#32770")) != nullptr; }))
        << "no box";
    EXPECT_EQ(FindWindowOf(program.Id(), kMainWindowClass), nullptr);
    wchar_t caption[64] = {};
    GetWindowTextW(box, caption, 64);
    EXPECT_EQ(Utf8(caption), "Lumvo1");
    wchar_t text[512] = {};
    GetDlgItemTextW(box, 0xFFFF, text, 512);
    if (std::string(failure) == "class") {
      EXPECT_EQ(Utf8(text), WindowNotCreatedText(ERROR_CLASS_ALREADY_EXISTS));
    } else {
      EXPECT_EQ(WithoutErrorNumber(Utf8(text)), WindowNotCreatedText(0));
    }
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(program.WaitForExit(kPatienceMs), std::optional<DWORD>(kWindowNotCreatedExitCode));
  }
}

}  // namespace
