// The program's own entry point (win/win_main.cpp is linked in) in a process where its window
// cannot be made: before WinMain runs, on the thread that will make the window, the class's name
// is taken by a class of another procedure, or a hook refuses the window, as the environment
// variable LUMVO1_START_FAILURE says ("class" or "window"). Started by
// tests/win/start_failure_test.cpp.
#include <string>

#include "win/main_window.h"

namespace {

std::string ClassName(HWND window) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  return name;
}

LRESULT CALLBACK RefuseMainWindow(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_CREATEWND && ClassName(reinterpret_cast<HWND>(wParam)) == kMainWindowClass) {
    return 1;
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

bool PrepareFailure() {
  char failure[16] = {};
  GetEnvironmentVariableA("LUMVO1_START_FAILURE", failure, sizeof failure);
  const std::string which = failure;
  if (which == "class") {
    WNDCLASSEXA other = {};
    other.cbSize = sizeof other;
    other.lpfnWndProc = DefWindowProcA;
    other.hInstance = GetModuleHandleA(nullptr);
    other.lpszClassName = kMainWindowClass;
    return RegisterClassExA(&other) != 0;
  }
  if (which == "window") {
    return SetWindowsHookExA(WH_CBT, RefuseMainWindow, nullptr, GetCurrentThreadId()) != nullptr;
  }
  return false;
}

[[maybe_unused]] const bool prepared = PrepareFailure();

}  // namespace
