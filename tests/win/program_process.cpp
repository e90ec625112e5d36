/*
 * Runs the program as a child process in a given folder and drives its main window from outside:
 * windows are found by process id and class, messages are sent with a timeout or posted, and a
 * drag is four mouse messages. ProgramProcess must have started before its waits do anything, and
 * its destructor ends the process if it is still running.
 */
#include "tests/win/program_process.h"

#include <cstring>

#include "model/program_identifiers.h"
#include "win/main_window.h"

namespace {

struct Search {
  DWORD processId;
  const char* className;
  HWND found;
};

BOOL CALLBACK MatchWindow(HWND window, LPARAM lParam) {
  auto* search = reinterpret_cast<Search*>(lParam);
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  char className[32] = {};
  GetClassNameA(window, className, sizeof className);
  // Only a visible window counts, and the first match stops the enumeration by returning FALSE.
  if (processId == search->processId && std::strcmp(className, search->className) == 0 &&
      IsWindowVisible(window)) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

bool Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  DWORD_PTR result = 0;
  // A hung program makes this fail after kPatienceMs instead of blocking the test; the window's
  // reply is not used.
  return SendMessageTimeoutA(window, message, wParam, lParam, SMTO_NORMAL, kPatienceMs, &result) !=
         0;
}

bool Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return PostMessageA(window, message, wParam, lParam) != 0;
}

// The four mouse messages of a drag, each handed over by `deliver`; stops at the first that
// fails.
template <typename Deliver>
bool Drag(Deliver deliver, HWND window, int fromX, int fromY, int toX, int toY) {
  // The middle move lands halfway: from (100, 50) to (300, 150) it goes to (200, 100).
  return deliver(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(fromX, fromY)) &&
         deliver(window, WM_MOUSEMOVE, MK_LBUTTON,
                 MAKELPARAM((fromX + toX) / 2, (fromY + toY) / 2)) &&
         deliver(window, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(toX, toY)) &&
         deliver(window, WM_LBUTTONUP, 0, MAKELPARAM(toX, toY));
}

}  // namespace

HWND FindWindowOf(DWORD processId, const char* className) {
  Search search = {processId, className, nullptr};
  EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

ProgramProcess::ProgramProcess(const std::string& program, const std::string& folder) {
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  // The path is quoted so one with spaces stays a single argument; CreateProcessA may write into
  // the command line, so it is passed as a writable buffer.
  std::string commandLine = "\"" + program + "\"";
  started = CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                           folder.c_str(), &startup, &info) != 0;
}

ProgramProcess::~ProgramProcess() {
  if (!started) {
    return;
  }
  // A zero wait tells whether the process is still running; only then is it terminated with exit
  // code 1 and given up to five seconds to end.
  if (WaitForSingleObject(info.hProcess, 0) == WAIT_TIMEOUT) {
    TerminateProcess(info.hProcess, 1);
    WaitForSingleObject(info.hProcess, 5000);
  }
  CloseHandle(info.hThread);
  CloseHandle(info.hProcess);
}

HWND ProgramProcess::WaitForMainWindow(DWORD timeoutMs, DWORD intervalMs) const {
  HWND window = nullptr;
  if (started) {
    // Each poll stores what it found, so window holds the last search result when WaitFor returns.
    WaitFor([&] { return (window = FindWindowOf(Id(), kMainWindowClass)) != nullptr; }, timeoutMs,
            intervalMs);
  }
  return window;
}

std::optional<DWORD> ProgramProcess::WaitForExit(DWORD timeoutMs) {
  if (!started || WaitForSingleObject(info.hProcess, timeoutMs) != WAIT_OBJECT_0) {
    return std::nullopt;
  }
  DWORD exitCode = 0;
  GetExitCodeProcess(info.hProcess, &exitCode);
  return exitCode;
}

void SetClientSize(HWND window, int width, int height) {
  RECT frame = {0, 0, width, height};
  // The rectangle grows by the frame, caption and menu, so its width and height are the window's
  // size for that client size.
  AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, TRUE, 0);
  SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

bool WaitUntilIdle(HWND window, UINT timeoutMs) {
  DWORD_PTR result = 0;
  // WM_NULL does nothing; its being answered shows the program's thread got back to reading its
  // messages.
  return SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, timeoutMs, &result) != 0;
}

bool PaintAndWait(HWND window, UINT timeoutMs) {
  UpdateWindow(window);
  return WaitUntilIdle(window, timeoutMs);
}

void PostCommand(HWND window, int commandId) {
  Post(window, WM_COMMAND, static_cast<WPARAM>(commandId), 0);
}

bool SendCommand(HWND window, int commandId) {
  return Send(window, WM_COMMAND, static_cast<WPARAM>(commandId), 0);
}

bool RequestCopy(HWND window) {
  const DWORD before = GetClipboardSequenceNumber();
  PostCommand(window, CMD_COPY_TO_CLIPBOARD);
  // The number changes as soon as the program empties the clipboard; the picture is there once
  // the program has also closed it again.
  return WaitFor([&] {
    return GetClipboardSequenceNumber() != before && GetOpenClipboardWindow() == nullptr &&
           IsClipboardFormatAvailable(CF_METAFILEPICT);
  });
}

bool ResizeAndCopy(HWND window, int width, int height) {
  SetClientSize(window, width, height);
  // An empty update region means the repaint after the resize has run, so the copy shows the new
  // size.
  return WaitFor([&] { return GetUpdateRect(window, nullptr, FALSE) == 0; }) && RequestCopy(window);
}

void PostDrag(HWND window, int fromX, int fromY, int toX, int toY) {
  // Posting reports no failure here; only SendDrag passes one back.
  Drag(Post, window, fromX, fromY, toX, toY);
}

bool SendDrag(HWND window, int fromX, int fromY, int toX, int toY) {
  return Drag(Send, window, fromX, fromY, toX, toY);
}
