#include "win/main_window.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "draw/draw_chart.h"
#include "model/load/load_chart_data.h"
#include "model/series_visibility.h"
#include "tests/win/bitmap_pixels.h"
#include "tests/win/metafile_records.h"
#include "tests/win/test_window.h"

namespace {

std::string ClassName(HWND window) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  return name;
}

std::string Caption(HWND window) {
  char text[64] = {};
  GetWindowTextA(window, text, sizeof text);
  return text;
}

TEST_F(MainWindowTest, IsTheProgramsWindowOverTheLoadedRecord) {
  EXPECT_EQ(ClassName(window), "Trendo1");
  EXPECT_EQ(Caption(window), "Lumvo1");
  EXPECT_EQ(GetWindowLongPtrA(window, GWL_STYLE) & ~WS_VISIBLE & ~WS_CLIPSIBLINGS,
            WS_OVERLAPPEDWINDOW);
  EXPECT_TRUE(IsWindowVisible(window));
  EXPECT_EQ(GetClassLongPtrA(window, GCL_STYLE), static_cast<ULONG_PTR>(CS_HREDRAW | CS_VREDRAW));
  EXPECT_EQ(reinterpret_cast<HCURSOR>(GetClassLongPtrA(window, GCLP_HCURSOR)),
            LoadCursorA(nullptr, IDC_CROSS));
  EXPECT_EQ(reinterpret_cast<HGDIOBJ>(GetClassLongPtrA(window, GCLP_HBRBACKGROUND)),
            GetStockObject(WHITE_BRUSH));
  EXPECT_NE(GetMenu(window), nullptr);
  EXPECT_EQ(Chart().sampleCount, 21);
  EXPECT_EQ(Chart().chartFont, GetStockObject(ANSI_VAR_FONT));
}

TEST_F(MainWindowTest, SizeIsStoredAsUnsignedWords) {
  const struct {
    LPARAM lParam;
    int width, height;
  } cases[] = {
      {MAKELPARAM(675, 440), 675, 440},
      {MAKELPARAM(0, 0), 0, 0},  // minimised
      {MAKELPARAM(65535, 32768), 65535, 32768},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SendMessageA(window, WM_SIZE, SIZE_RESTORED, c.lParam), 0);
    EXPECT_EQ(Chart().clientWidth, c.width);
    EXPECT_EQ(Chart().clientHeight, c.height);
  }
}

TEST_F(MainWindowTest, PaintRecordsTheChartAsDrawChartDrawsIt) {
  const struct { int width, height; } sizes[] = {{675, 440}, {300, 200}, {1000, 600}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
    SetClientSize(size.width, size.height);
    ChartState expected = Chart();
    auto surface = ExpectedRecordsSurface::ChartPicture(size.width, size.height);
    DrawChart(expected, surface);
    Paint();
    EXPECT_FALSE(RepaintPending());
    EXPECT_EQ(ReadMetafileRecords(static_cast<HMETAFILE>(Chart().lastPicture)), surface.records);
    expected.lastPicture = Chart().lastPicture;
    EXPECT_TRUE(Chart() == expected) << "the paint changed the state unlike DrawChart";
  }
}

TEST_F(MainWindowTest, PaintShowsThePictureOnTheWindow) {
  // In this record's full view nothing but the frame is drawn from x = 50 to 169 above y = 10
  // and between the lowest grid line (y = 410) and the bottom of the frame (y = 415).
  const POINT pixels[] = {{100, 5}, {160, 5},   {100, 415}, {100, 7},
                          {160, 9}, {100, 413}, {100, 420}};
  Paint();
  HDC dc = GetDC(window);
  for (const auto& p : pixels) {
    SCOPED_TRACE(testing::Message() << p.x << ", " << p.y);
    const bool frameLine = p.y == 5 || p.y == 415;
    EXPECT_EQ(GetPixel(dc, p.x, p.y), frameLine ? RGB(0, 0, 0) : RGB(255, 255, 255));
  }
  ReleaseDC(window, dc);
}

TEST_F(MainWindowTest, EachPaintReplacesAndDeletesTheSupersededPicture) {
  auto* first = static_cast<HMETAFILE>(Chart().lastPicture);
  ASSERT_NE(first, nullptr);
  const std::vector<std::string> records = ReadMetafileRecords(first);
  // A strip is enough: the whole chart is recorded anyway.
  RECT strip = {0, 0, 675, 3};
  InvalidateRect(window, &strip, TRUE);
  UpdateWindow(window);
  auto* second = static_cast<HMETAFILE>(Chart().lastPicture);
  EXPECT_NE(second, first);
  EXPECT_EQ(GetObjectType(first), 0u) << "the superseded picture was not deleted";
  EXPECT_EQ(ReadMetafileRecords(second), records);
}

// A view whose picture the program's address space has no room for is not recorded at all: the
// window shows it drawn straight onto it, the same pixels, and there is no picture to copy. The
// record is small; only the address space the program believes it has is made too small, so that
// a recording would have succeeded: its absence is the check's doing.
TEST_F(MainWindowTest, AViewWithoutRoomForItsPictureIsDrawnStraightOntoTheWindow) {
  auto* recorded = static_cast<HMETAFILE>(Chart().lastPicture);
  ASSERT_NE(recorded, nullptr);
  const std::vector<std::uint32_t> played = WindowPixels(window);
  TheProgram().addressSpace = AddressSpaceWithoutRoomFor(Chart());
  Paint();
  EXPECT_EQ(Chart().lastPicture, nullptr) << "a picture was recorded after all";
  EXPECT_EQ(GetObjectType(recorded), 0u) << "the superseded picture was not deleted";
  EXPECT_TRUE(WindowPixels(window) == played) << "the chart drawn straight differs";
  // One byte more of address space, and the picture is recorded as ever.
  TheProgram().addressSpace += 1;
  Paint();
  ASSERT_NE(Chart().lastPicture, nullptr);
  EXPECT_TRUE(WindowPixels(window) == played);
}

HWND contextMenuAskedFor = nullptr;

LRESULT CALLBACK WatchSentMessages(int code, WPARAM wParam, LPARAM lParam) {
  const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
  if (code == HC_ACTION && sent->message == WM_CONTEXTMENU) {
    contextMenuAskedFor = sent->hwnd;
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(MainWindowTest, OtherMessagesGoToTheDefaultProcedure) {
  // The default answer to a right-button release is to ask the window for its context menu.
  HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROC, WatchSentMessages, nullptr, GetCurrentThreadId());
  SendMessageA(window, WM_RBUTTONUP, 0, MAKELPARAM(100, 100));
  UnhookWindowsHookEx(hook);
  EXPECT_EQ(contextMenuAskedFor, window);

  const ChartState before = Chart();
  const UINT ignored[] = {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_MBUTTONDOWN,   WM_LBUTTONDBLCLK,
                          WM_KEYDOWN,     WM_CHAR,      WM_CAPTURECHANGED};
  for (UINT message : ignored) {
    SendMessageA(window, message, 0, MAKELPARAM(100, 100));
  }
  EXPECT_TRUE(Chart() == before);
  EXPECT_FALSE(RepaintPending());
  SendMessageA(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("x"));
  EXPECT_EQ(Caption(window), "x");
}

TEST_F(MainWindowTest, CloseDestroysTheWindowAndEndsTheLoopWithExitCodeZero) {
  PostMessageA(window, WM_CLOSE, 0, 0);
  EXPECT_EQ(RunMessageLoopBounded(), 0);
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(Chart().timeValues, nullptr);
  EXPECT_EQ(Chart().errorPoints, nullptr);
  EXPECT_EQ(Chart().lastPicture, nullptr);
}

// A record with a short file and a word that is not a number: loading reports problems.
class LoadProblemsTest : public MainWindowTest {
 protected:
  LoadProblemsTest()
      : MainWindowTest({{"czas.txt", "0\n1\n2\n"},
                        {"w_zad.txt", "1\n1\n1\n"},
                        {"sterow.txt", "5\n6\n"},
                        {"wyj_obj.txt", "0\n0.5\nx\n"}}) {}
};

TEST_F(LoadProblemsTest, AreShownInOneWarningOverTheChart) {
  const CaughtMessageBox box = ExpectOneBox(
      "Plik \"wyj_obj.txt\", wiersz 3: \"x\" nie jest liczbą. Przyczyny nie da się ustalić. Wpisz "
      "tu liczbę albo usuń tę próbkę ze wszystkich czterech plików. Wiersze próbki 3: czas.txt 3, "
      "w_zad.txt 3, wyj_obj.txt 3. Wykres obejmuje tylko liczby sprzed tego miejsca.\n\n"
      "Plik \"sterow.txt\" zawiera mniej liczb (2) niż plik \"czas.txt\" (3).\n\n"
      "Liczba próbek na wykresie: 2.\n"
      "Popraw pliki danych i uruchom program ponownie.",
      "Lumvo1");
  EXPECT_TRUE(box.ownerVisible) << "the warning came before the window was shown";
  EXPECT_EQ(box.icon, LoadIconA(nullptr, IDI_WARNING));
  EXPECT_EQ(Chart().sampleCount, 2);
  EXPECT_TRUE(TheProgram().loadReport.empty());
}

// The file is held open by another program that shares it with nobody.
class LockedFileTest : public MainWindowTest {
 protected:
  LockedFileTest()
      : lock(CreateFileA("czas.txt", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr)) {}
  ~LockedFileTest() override { CloseHandle(lock); }

  HANDLE lock;
};

TEST_F(LockedFileTest, IsToldApartFromAMissingFile) {
  ASSERT_NE(lock, INVALID_HANDLE_VALUE);
  ExpectOneBox(
      "Nie można odczytać pliku \"czas.txt\": jest otwarty w innym programie albo brak do "
      "niego dostępu.\n\n"
      "Nie odczytano żadnej próbki: wykres jest pusty.\n"
      "Popraw pliki danych i uruchom program ponownie.",
      "Lumvo1");
}

BOOL CALLBACK NoteMainWindow(HWND candidate, LPARAM lParam) {
  if (ClassName(candidate) != kMainWindowClass) {
    return TRUE;
  }
  *reinterpret_cast<HWND*>(lParam) = candidate;
  return FALSE;
}

// A window of the program's class that this thread holds, if any.
HWND MainWindowOfThread() {
  HWND found = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), NoteMainWindow, reinterpret_cast<LPARAM>(&found));
  return found;
}

// Starts where the program's window cannot be made: StartMainWindow says so in one box and
// leaves no window behind.
class StartFailureTest : public testing::Test {
 protected:
  void TearDown() override {
    DrainMessages();
    UnregisterClassA(kMainWindowClass, instance);
    EXPECT_TRUE(boxes.Take().empty()) << "a message box that the test did not expect";
    TheProgram() = Program{};
  }

  // Starts the window, expects it refused and the one box that says so, an error box of the
  // program's on no window; returns its text.
  std::string StartRefusedBoxText() {
    EXPECT_EQ(StartMainWindow(instance, SW_SHOWNORMAL), nullptr);
    EXPECT_EQ(MainWindowOfThread(), nullptr);
    EXPECT_TRUE(TheProgram().chart == ChartState{}) << "the record was loaded all the same";
    const std::vector<CaughtMessageBox> shown = boxes.Take();
    EXPECT_EQ(shown.size(), 1u) << "message boxes shown";
    if (shown.size() != 1) {
      return {};
    }
    EXPECT_EQ(shown[0].caption, "Lumvo1");
    EXPECT_EQ(shown[0].owner, nullptr);
    EXPECT_EQ(shown[0].icon, LoadIconA(nullptr, IDI_ERROR));
    return shown[0].text;
  }

  const HINSTANCE instance = GetModuleHandleA(nullptr);
  TemporaryFolder folder{TestRecord()};
  MessageBoxCatcher boxes;
};

TEST_F(StartFailureTest, ClassTakenByAnotherProcedureIsToldWithTheSystemsErrorNumber) {
  // A class of the program's name that is not the program's: registering the program's fails.
  UnregisterClassA(kMainWindowClass, instance);
  WNDCLASSEXA other = {};
  other.cbSize = sizeof other;
  other.lpfnWndProc = DefWindowProcA;
  other.hInstance = instance;
  other.lpszClassName = kMainWindowClass;
  ASSERT_NE(RegisterClassExA(&other), 0);
  EXPECT_EQ(StartRefusedBoxText(),
            "Nie można utworzyć okna programu (błąd systemu nr 1410), więc program kończy pracę.\n"
            "Zamknij niepotrzebne okna i programy, a potem uruchom program ponownie.");
}

// Refuses the creation of the program's main window, as a CBT hook may.
LRESULT CALLBACK RefuseMainWindow(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_CREATEWND && ClassName(reinterpret_cast<HWND>(wParam)) == kMainWindowClass) {
    return 1;
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(StartFailureTest, WindowRefusedIsTold) {
  HHOOK hook = SetWindowsHookExA(WH_CBT, RefuseMainWindow, nullptr, GetCurrentThreadId());
  ASSERT_NE(hook, nullptr);
  // Wine sets ERROR_INVALID_WINDOW_HANDLE (1400) after the refusal.
  EXPECT_EQ(WithoutErrorNumber(StartRefusedBoxText()), WindowNotCreatedText(0));
  UnhookWindowsHookEx(hook);
}

TEST(WindowNotCreatedText, HasTheSystemsErrorNumberOnlyWhenThereIsOne) {
  EXPECT_EQ(WindowNotCreatedText(0),
            "Nie można utworzyć okna programu, więc program kończy pracę.\n"
            "Zamknij niepotrzebne okna i programy, a potem uruchom program ponownie.");
  EXPECT_EQ(WindowNotCreatedText(8),
            "Nie można utworzyć okna programu (błąd systemu nr 8), więc program kończy pracę.\n"
            "Zamknij niepotrzebne okna i programy, a potem uruchom program ponownie.");
}

}  // namespace
