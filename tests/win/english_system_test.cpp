// The program on an English Windows, whose code page is Windows-1252 and not Polish Windows'
// Windows-1250: its Polish letters must still come out right. The process runs with an English
// locale (tests/win/CMakeLists.txt).
#include <gtest/gtest.h>

#include "model/program_identifiers.h"
#include "tests/win/test_window.h"

namespace {

using EnglishSystemTest = MainWindowTest;

TEST_F(EnglishSystemTest, AllCurvesOffNoticeShowsItsPolishLetters) {
  ASSERT_EQ(GetACP(), 1252u) << "the test runs with the code page of an English system";
  SendMessageA(window, WM_COMMAND, CMD_TOGGLE_SETPOINT, 0);
  SendMessageA(window, WM_COMMAND, CMD_TOGGLE_OUTPUT, 0);
  ExpectOneBox("Usunięto wszystkie przebiegi !\n Wykres przyjmie domyślną postać.", "Lumvo1");
}

}  // namespace
