#include "win/message_box.h"

#include <gtest/gtest.h>

#include "tests/win/test_window.h"

namespace {

using MessageBoxTest = MainWindowTest;

// The box is read back as UTF-16, as it shows, whatever the code page of the test's system. Owner,
// icon and buttons go through as given (the tests of the boxes of the program show them).
TEST_F(MessageBoxTest, ShowsTheUtf8TextsWithTheirPolishLettersAndAnyCharacter) {
  EXPECT_EQ(
      ShowMessageBox(window, "ąćęłńóśźż\nĄĆĘŁŃÓŚŹŻ ± −0.5 日", "Lumvo1 ó", MB_OK | MB_ICONWARNING),
      IDOK);
  ExpectOneBox("ąćęłńóśźż\nĄĆĘŁŃÓŚŹŻ ± −0.5 日", "Lumvo1 ó");
}

}  // namespace
