/*
 * Gives the window tests their fixtures. TestRecord supplies the sample record as four files of
 * numbers, one per line, and TemporaryFolder writes them into a fresh folder that stays current
 * while it lives. MessageBoxCatcher hooks this thread's window activations, records each dialog of
 * the message box class and closes it with OK, with a 5 s timer as a backstop for any it missed.
 * MainWindowTest builds the folder and then the catcher as members, starts the real main window in
 * SetUp, and in TearDown destroys it, unregisters its class, drains the queue and then demands
 * that no box is left unread.
 */
#include "tests/win/test_window.h"

#include <fstream>

#include "model/record_room.h"
#include "tests/win/program_process.h"
#include "win/main_window.h"

namespace {

// Every number is followed by a newline, so each file ends with one; an empty list gives an empty
// file.
std::string Lines(std::initializer_list<const char*> numbers) {
  std::string text;
  for (const char* number : numbers) {
    text += number;
    text += '\n';
  }
  return text;
}

// The hook and timer callbacks are static and reach the catcher only through this pointer, so just
// one catcher can be live at a time: the constructor sets it and the destructor clears it.
MessageBoxCatcher* activeCatcher = nullptr;

bool IsMessageBox(HWND window) {
  char className[16] = {};
  GetClassNameA(window, className, sizeof className);
  // Message boxes use the system dialog class, so any other dialog of that class counts as a box
  // too.
  return std::string(className) == "#32770";
}

// The code page of the system plays no part in what the test sees.
std::string Utf8(const wchar_t* text) {
  char utf8[8192] = {};
  WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, sizeof utf8, nullptr, nullptr);
  return utf8;
}

HICON IconOf(HWND dialog) {
  for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    // The first static child with the SS_ICON style holds the box's icon; a box without one gives
    // nullptr.
    if ((GetWindowLongPtrA(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
      return reinterpret_cast<HICON>(SendMessageA(child, STM_GETICON, 0, 0));
    }
  }
  return nullptr;
}

}  // namespace

std::vector<DataFile> TestRecord() {
  return {
      {"czas.txt", Lines({"0",   "0.5", "1",   "1.5", "2",   "2.5", "3",   "3.5", "4",   "4.5", "5",
                          "5.5", "6",   "6.5", "7",   "7.5", "8",   "8.5", "9",   "9.5", "10"})},
      {"w_zad.txt", Lines({"0", "0", "1", "1", "1", "1", "1", "1", "1", "1", "1",
                           "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"})},
      {"sterow.txt", Lines({"0", "0",  "80", "60", "30", "0", "-20", "-50", "-30", "-10", "0",
                            "5", "10", "8",  "6",  "5",  "5", "5",   "5",   "5",   "5"})},
      {"wyj_obj.txt",
       Lines({"0",    "0",    "0",    "0.1", "0.4",  "0.8", "1.1", "1.2", "1.15", "1.05", "1",
              "0.98", "0.97", "0.99", "1",   "1.01", "1",   "1",   "1",   "1",    "1"})},
  };
}

TemporaryFolder::TemporaryFolder(const std::vector<DataFile>& files) {
  // Counts the folders made by this process, so two fixtures in one process get distinct names,
  // for example lumvo1-test-1234-0 and then lumvo1-test-1234-1.
  static int made = 0;
  char temp[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temp);
  path = std::string(temp) + "lumvo1-test-" + std::to_string(GetCurrentProcessId()) + "-" +
         std::to_string(made++);
  CreateDirectoryA(path.c_str(), nullptr);
  char current[MAX_PATH] = {};
  GetCurrentDirectoryA(MAX_PATH, current);
  previous = current;
  SetCurrentDirectoryA(path.c_str());
  for (const DataFile& file : files) {
    // Binary mode keeps each '\n' as written, and the relative name lands in the folder just made
    // current.
    std::ofstream(file.name, std::ios::binary) << file.content;
    names.push_back(file.name);
  }
}

TemporaryFolder::~TemporaryFolder() {
  // The previous folder is made current first, because Windows does not remove a folder that is
  // still current.
  SetCurrentDirectoryA(previous.c_str());
  for (const std::string& name : names) {
    // Only the files written by the constructor are deleted, and RemoveDirectoryA removes only an
    // empty folder.
    DeleteFileA((path + "\\" + name).c_str());
  }
  RemoveDirectoryA(path.c_str());
}

// The hook covers this thread only. The timer has no window, so OnWatchdog runs every 5 s whenever
// this thread dispatches messages.
MessageBoxCatcher::MessageBoxCatcher()
    : hook(SetWindowsHookExA(WH_CBT, OnCbt, nullptr, GetCurrentThreadId())),
      watchdog(SetTimer(nullptr, 0, 5000, OnWatchdog)) {
  activeCatcher = this;
}

MessageBoxCatcher::~MessageBoxCatcher() {
  KillTimer(nullptr, watchdog);
  UnhookWindowsHookEx(hook);
  activeCatcher = nullptr;
}

std::vector<CaughtMessageBox> MessageBoxCatcher::Take() {
  std::vector<CaughtMessageBox> taken;
  // Swapping hands the list over and leaves it empty, so each box is reported once.
  taken.swap(caught);
  return taken;
}

void MessageBoxCatcher::Catch(HWND dialog) {
  wchar_t caption[256] = {};
  GetWindowTextW(dialog, caption, 256);
  // 0xFFFF is the identifier of a message box's text.
  wchar_t text[4096] = {};
  GetDlgItemTextW(dialog, 0xFFFF, text, 4096);
  HWND owner = GetWindow(dialog, GW_OWNER);
  caught.push_back({Utf8(caption), Utf8(text), owner, IsWindowVisible(owner) != 0, IconOf(dialog)});
  // Noting the box before closing it keeps the hook and the watchdog from catching it again while
  // the posted OK is still waiting.
  closed.insert(dialog);
  // Posted rather than sent: the box closes from its own message loop once its activation has
  // finished.
  PostMessageA(dialog, WM_COMMAND, IDOK, 0);
}

LRESULT CALLBACK MessageBoxCatcher::OnCbt(int code, WPARAM wParam, LPARAM lParam) {
  // For HCBT_ACTIVATE, wParam is the window being activated.
  auto* activated = reinterpret_cast<HWND>(wParam);
  if (code == HCBT_ACTIVATE && activeCatcher != nullptr && IsMessageBox(activated) &&
      activeCatcher->closed.count(activated) == 0) {
    activeCatcher->Catch(activated);
  }
  // Every code goes on to the next hook, and its answer is returned unchanged, so no activation is
  // refused.
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

BOOL CALLBACK MessageBoxCatcher::CloseMissedBox(HWND window, LPARAM) {
  if (IsMessageBox(window) && activeCatcher->closed.count(window) == 0) {
    ADD_FAILURE() << "a message box was not caught when it was activated";
    activeCatcher->Catch(window);
  }
  return TRUE;
}

void CALLBACK MessageBoxCatcher::OnWatchdog(HWND, UINT, UINT_PTR, DWORD) {
  if (activeCatcher != nullptr) {
    // Visits this thread's top-level windows; the check above keeps CloseMissedBox from running
    // with no catcher.
    EnumThreadWindows(GetCurrentThreadId(), CloseMissedBox, 0);
  }
}

void MainWindowTest::SetUp() {
  // Program state is shared, so it is reset before the window starts; one test's chart then cannot
  // reach the next.
  TheProgram() = Program{};
  window = StartMainWindow(GetModuleHandleA(nullptr), SW_SHOWNORMAL);
  ASSERT_NE(window, nullptr) << "no main window: Wine needs an X display (scripts/test-windows.sh)";
  // Gives the size for which TestRecord's note states the scales 60 and 200.
  SetClientSize(675, 440);
}

void MainWindowTest::TearDown() {
  if (IsWindow(window)) {
    DestroyWindow(window);
  }
  // As at the end of the program's process: the next test's start registers the class afresh.
  UnregisterClassA(kMainWindowClass, GetModuleHandleA(nullptr));
  // Draining first lets boxes raised by still-queued messages be caught before the check below.
  DrainMessages();
  EXPECT_TRUE(boxes.Take().empty()) << "a message box that the test did not expect";
  TheProgram() = Program{};
}

ChartState& MainWindowTest::Chart() {
  return TheProgram().chart;
}

void MainWindowTest::SetClientSize(int width, int height) {
  ::SetClientSize(window, width, height);
  RECT client = {};
  GetClientRect(window, &client);
  ASSERT_EQ(client.right, width);
  ASSERT_EQ(client.bottom, height);
  // WM_SIZE stores the client size in the chart; these checks show that it did.
  ASSERT_EQ(Chart().clientWidth, width);
  ASSERT_EQ(Chart().clientHeight, height);
  UpdateWindow(window);
}

bool MainWindowTest::RepaintPending() const {
  return GetUpdateRect(window, nullptr, FALSE) != 0;
}

void MainWindowTest::Paint() const {
  InvalidateRect(window, nullptr, TRUE);
  UpdateWindow(window);
}

CaughtMessageBox MainWindowTest::ExpectOneBox(const std::string& text, const std::string& caption) {
  const std::vector<CaughtMessageBox> shown = boxes.Take();
  EXPECT_EQ(shown.size(), 1u) << "message boxes shown";
  if (shown.size() != 1) {
    // An empty box on a wrong count makes the caller's later checks fail instead of reading past
    // the list.
    return {};
  }
  EXPECT_EQ(shown[0].text, text);
  EXPECT_EQ(shown[0].caption, caption);
  EXPECT_EQ(shown[0].owner, window);
  return shown[0];
}

std::string WithoutErrorNumber(std::string text) {
  const std::string::size_type at = text.find(" (błąd systemu nr ");
  if (at != std::string::npos) {
    // Erases from the space before the parenthesis through the closing ')', so "A (błąd systemu nr
    // 5)." becomes "A.". Without a ')', find returns npos, the count wraps, and everything from
    // the space onward is erased.
    text.erase(at, text.find(')', at) + 1 - at);
  }
  return text;
}

std::uint64_t AddressSpaceWithoutRoomFor(const ChartState& chart) {
  // A binary search in which the picture never fits in `without` and always fits in `with`; it
  // stops when they are adjacent. If the picture fits from 1000 bytes up, for example, the result
  // is 999.
  std::uint64_t without = 0, with = std::uint64_t{1} << 48;
  while (with - without > 1) {
    const std::uint64_t middle = without + (with - without) / 2;
    (PictureFitsAddressSpace(chart, middle) ? with : without) = middle;
  }
  return without;
}

void DrainMessages() {
  MSG message;
  // The bound keeps a message that keeps posting itself from hanging teardown; PM_REMOVE also
  // takes any WM_QUIT.
  for (int i = 0; i < 10000 && PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE); ++i) {
    DispatchMessageA(&message);
  }
}

namespace {

void CALLBACK QuitAfterTimeout(HWND, UINT, UINT_PTR, DWORD) {
  // 99 tells a timeout apart from the loop's own exit code.
  PostQuitMessage(99);
}

}  // namespace

int RunMessageLoopBounded() {
  const UINT_PTR timer = SetTimer(nullptr, 0, 5000, QuitAfterTimeout);
  const int exitCode = RunMessageLoop();
  // The timer is killed so that it cannot end a later loop.
  KillTimer(nullptr, timer);
  return exitCode;
}
