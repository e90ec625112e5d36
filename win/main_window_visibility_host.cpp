/*
 * Shows notices and menu check marks on the window it holds: notices in an information box it
 * owns, marks in its menu.
 */
#include "win/main_window_visibility_host.h"

#include "win/message_box.h"

void MainWindowVisibilityHost::ShowNotice(const char* text, const char* caption) {
  ShowMessageBox(window, text, caption, MB_ICONINFORMATION);
}

void MainWindowVisibilityHost::SetCheckMark(int commandId, int mark) {
  // A mark of 1 checks the item; any other value unchecks it.
  CheckMenuItem(GetMenu(window), static_cast<UINT>(commandId),
                MF_BYCOMMAND | (mark == 1 ? MF_CHECKED : MF_UNCHECKED));
}
