// The main window: its class, its creation and start-up, the message dispatch and the painting
// through a recorded metafile, or straight onto the window where the picture has no room.
#pragma once

#include <cstdint>
#include <string>

#include "model/chart_state.h"
#include "win/windows_api.h"

inline constexpr char kMainWindowClass[] = "Trendo1";
// The menu resource of the window class (win/lumvo1.rc).
constexpr int kMainMenuId = 101;

// Everything the program holds while it runs: the chart, the text of what the loading at window
// creation reported, kept until the start-up has shown it, and the address space the system gave
// the program, which bounds the record and the pictures of its views.
struct Program {
  ChartState chart;
  std::string loadReport;
  std::uint64_t addressSpace = 0;
};

// The program's one instance; all zero until the main window is created.
Program& TheProgram();

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Registers the class, creates the main window (which loads the record), shows and paints it,
// then shows what the loading reported, if anything. Returns the window; or, when the class
// cannot be registered or the window created, says so in a box and returns nullptr.
HWND StartMainWindow(HINSTANCE instance, int showCommand);

// The text of that box: the system's error number in it unless the system gave none (0).
std::string WindowNotCreatedText(DWORD systemError);

// The process's exit code when the program ends because its window could not be made.
constexpr int kWindowNotCreatedExitCode = 1;

// Dispatches the thread's messages until WM_QUIT and returns its exit code.
int RunMessageLoop();
