#include "win/main_window.h"

#include <cstdint>
#include <string>
#include <utility>

#include "model/load/load_chart_data.h"
#include "model/program_identifiers.h"
#include "model/record_room.h"
#include "win/chart_picture.h"
#include "win/commands.h"
#include "win/message_box.h"
#include "win/rubber_band.h"
#include "win/scoped_handles.h"

namespace {

void DeletePicture(void* picture) {
  if (picture != nullptr) {
    DeleteMetaFile(static_cast<HMETAFILE>(picture));
  }
}

// The address space the program has: on 64-bit Windows the large-address-aware program's
// 4 GiB, on a 32-bit Windows 2 GiB (3 GiB when it was booted with that option). 0, and so no
// room for a record, if the system does not say.
std::uint64_t ProcessAddressSpace() {
  MEMORYSTATUSEX status = {};
  status.dwLength = sizeof status;
  return GlobalMemoryStatusEx(&status) ? status.ullTotalVirtual : 0;
}

LRESULT OnCreate(Program& program) {
  program.addressSpace = ProcessAddressSpace();
  program.loadReport = LoadReportText(LoadChartData(program.chart, program.addressSpace));
  return 0;
}

LRESULT OnDestroy(ChartState& chart) {
  ReleaseChartData(chart);
  // Only duplicates ever went to the clipboard, so the last picture is still the program's.
  DeletePicture(chart.lastPicture);
  chart.lastPicture = nullptr;
  PostQuitMessage(0);
  return 0;
}

LRESULT OnSize(LPARAM lParam, ChartState& chart) {
  // Unsigned words: a size is never negative.
  chart.clientWidth = LOWORD(lParam);
  chart.clientHeight = HIWORD(lParam);
  return 0;
}

// The whole chart is recorded afresh whatever part is invalid, so lastPicture always shows the
// current view at the current size. A view whose picture the address space has no room for
// (model/record_room.h: the whole view of a record past the size a picture allows) is not
// recorded at all, since the recording would fail only after it had drawn most of the curves. The
// superseded picture is deleted only after the paint, unless the new one finds no room beside it:
// then it goes first and the recording is tried again. Where there is no picture after all (the
// memory left has no room for it), the window still shows the chart, drawn straight onto it, and
// lastPicture is null: the copy command then tells that this view has no picture to hand on.
LRESULT OnPaint(HWND window, Program& program) {
  ChartState& chart = program.chart;
  PAINTSTRUCT paint;
  HDC windowDc = BeginPaint(window, &paint);
  ScopedMetafile superseded(static_cast<HMETAFILE>(std::exchange(chart.lastPicture, nullptr)));
  if (PictureFitsAddressSpace(chart, program.addressSpace)) {
    chart.lastPicture = RecordChartPicture(CreateMetaFileA(nullptr), chart);
    if (chart.lastPicture == nullptr && superseded) {
      superseded.Reset();
      chart.lastPicture = RecordChartPicture(CreateMetaFileA(nullptr), chart);
    }
  }
  ShowChart(windowDc, static_cast<HMETAFILE>(chart.lastPicture), chart);
  EndPaint(window, &paint);
  return 0;
}

bool RegisterMainWindowClass(HINSTANCE instance) {
  WNDCLASSEXA windowClass = {};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = MainWindowProc;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
  windowClass.hCursor = LoadCursorA(nullptr, IDC_CROSS);
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  windowClass.lpszMenuName = MAKEINTRESOURCEA(kMainMenuId);
  windowClass.lpszClassName = kMainWindowClass;
  windowClass.hIconSm = LoadIconA(nullptr, IDI_APPLICATION);
  return RegisterClassExA(&windowClass) != 0;
}

void ShowLoadReport(HWND window, const std::string& report) {
  if (report.empty()) {
    return;
  }
  ShowMessageBox(window, report.c_str(), kProgramCaption, MB_ICONWARNING | MB_OK);
}

}  // namespace

Program& TheProgram() {
  static Program program;
  return program;
}

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Program& program = TheProgram();
  ChartState& chart = program.chart;
  switch (message) {
    case WM_CREATE:
      return OnCreate(program);
    case WM_DESTROY:
      return OnDestroy(chart);
    case WM_SIZE:
      return OnSize(lParam, chart);
    case WM_PAINT:
      return OnPaint(window, program);
    case WM_COMMAND:
      return OnCommand(window, wParam, lParam, chart);
    case WM_MOUSEMOVE:
      return OnMouseMove(window, lParam, chart);
    case WM_LBUTTONDOWN:
      return OnLeftButtonDown(window, lParam, chart);
    case WM_LBUTTONUP:
      return OnLeftButtonUp(window, lParam, chart);
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

std::string WindowNotCreatedText(DWORD systemError) {
  const std::string number =
      systemError != 0 ? " (błąd systemu nr " + std::to_string(systemError) + ")" : "";
  return "Nie można utworzyć okna programu" + number +
         ", więc program kończy pracę.\nZamknij niepotrzebne okna i programy, a potem uruchom "
         "program ponownie.";
}

HWND StartMainWindow(HINSTANCE instance, int showCommand) {
  // A failure that sets no error then shows no stale number.
  SetLastError(0);
  HWND window = RegisterMainWindowClass(instance)
                    ? CreateWindowExA(0, kMainWindowClass, kProgramCaption, WS_OVERLAPPEDWINDOW,
                                      CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                      nullptr, nullptr, instance, nullptr)
                    : nullptr;
  if (window == nullptr) {
    ShowMessageBox(nullptr, WindowNotCreatedText(GetLastError()).c_str(), kProgramCaption,
                   MB_ICONERROR | MB_OK);
    return nullptr;
  }
  ChartState& chart = TheProgram().chart;
  chart.chartFont = GetStockObject(ANSI_VAR_FONT);
  SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(chart.chartFont), 1);
  ShowWindow(window, showCommand);
  UpdateWindow(window);
  // Only now, over the chart of what could be read: the box then has a visible owner to stand
  // on, and the user sees what the warning is about.
  ShowLoadReport(window, std::exchange(TheProgram().loadReport, {}));
  return window;
}

int RunMessageLoop() {
  MSG message = {};
  while (GetMessageA(&message, nullptr, 0, 0) != 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return static_cast<int>(message.wParam);
}
