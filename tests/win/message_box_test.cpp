#include "win/message_box.h"

#include <gtest/gtest.h>

#include "tests/win/test_window.h"

namespace {

using MessageBoxTest = MainWindowTest;

// The box is read back as UTF-16, as it shows, whatever the code page of the test's system. Owner,
// icon and buttons go through as given (the tests of the boxes of the program show them).
TEST_F(MessageBoxTest, ShowsTheWindows1250TextsWithTheirPolishLetters) {
  EXPECT_EQ(ShowMessageBox(window,
                           "\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF\n"
                           "\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF \xB1",
                           "Lumvo1 \xF3", MB_OK | MB_ICONWARNING),
            IDOK);
  ExpectOneBox("ąćęłńóśźż\nĄĆĘŁŃÓŚŹŻ ±", "Lumvo1 ó");
}

}  // namespace
