/*
 * Checks that MainWindowVisibilityHost turns mark 1 into a check on the menu item of that command
 * and mark 0 into none.
 */
#include "win/main_window_visibility_host.h"

#include <gtest/gtest.h>

#include "model/program_identifiers.h"
#include "tests/win/test_window.h"

namespace {

using MainWindowVisibilityHostTest = MainWindowTest;

TEST_F(MainWindowVisibilityHostTest, SetCheckMarkSetsAndClearsTheMarkOfTheCommand) {
  const struct {
    int commandId, mark;
    bool checked;
  } cases[] = {
      {CMD_TOGGLE_ERROR, 1, true},     {CMD_TOGGLE_ERROR, 0, false},
      {CMD_TOGGLE_SETPOINT, 0, false}, {CMD_TOGGLE_SETPOINT, 1, true},
      {CMD_TOGGLE_CONTROL, 1, true},   {CMD_TOGGLE_OUTPUT, 0, false},
  };
  MainWindowVisibilityHost host(window);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.commandId << " " << c.mark);
    // The cases run in order on one menu, so a clear that follows a set on the same command shows
    // the mark is really removed.
    host.SetCheckMark(c.commandId, c.mark);
    const UINT state = GetMenuState(GetMenu(window), static_cast<UINT>(c.commandId), MF_BYCOMMAND);
    EXPECT_EQ((state & MF_CHECKED) != 0, c.checked);
  }
}

}  // namespace
