// The entry point of the program: the main window and its message loop.
#include "win/main_window.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE /*previousInstance*/, LPSTR /*commandLine*/,
                   int showCommand) {
  // Without its window the program has nothing to show, and no message would ever come: a box
  // has said why, and the exit code tells whoever started it.
  if (StartMainWindow(instance, showCommand) == nullptr) {
    return kWindowNotCreatedExitCode;
  }
  return RunMessageLoop();
}
