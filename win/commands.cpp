/*
 * Runs the main window's menu commands. A curve switch is looked up in a table of member pointers
 * into ChartState; its flag is flipped, the menu check mark is updated, series visibility is
 * applied and the window is invalidated. Copy, exit, full view and About are dispatched directly,
 * and any other identifier goes to the default procedure. Copying hands the clipboard a
 * METAFILEPICT that points at a duplicate of chart.lastPicture; on each failure a warning box is
 * shown and the clipboard keeps what it held.
 */
#include "win/commands.h"

#include "model/series_visibility.h"
#include "model/zoom.h"
#include "win/main_window_visibility_host.h"
#include "win/message_box.h"
#include "win/scoped_handles.h"

namespace {

void ShowFullView(HWND window, ChartState& chart) {
  ResetFullView(chart);
  // Only invalidates, erasing the background: the full view is drawn by the next WM_PAINT.
  InvalidateRect(window, nullptr, TRUE);
}

// Each curve switch and the flag it flips.
struct CurveSwitch {
  int commandId;
  // A pointer to a member, so one SwitchCurve serves all four flags.
  int ChartState::*flag;
};

constexpr CurveSwitch kCurveSwitches[] = {
    {CMD_TOGGLE_SETPOINT, &ChartState::showSetpoint},
    {CMD_TOGGLE_OUTPUT, &ChartState::showOutput},
    {CMD_TOGGLE_ERROR, &ChartState::showError},
    {CMD_TOGGLE_CONTROL, &ChartState::showControl},
};

const CurveSwitch* FindCurveSwitch(int commandId) {
  for (const CurveSwitch& curve : kCurveSwitches) {
    if (curve.commandId == commandId) {
      return &curve;
    }
  }
  return nullptr;
}

void SwitchCurve(HWND window, HMENU menu, const CurveSwitch& curve, ChartState& chart) {
  int& flag = chart.*curve.flag;
  // Any value other than 1 becomes 1, so a flag holding 2 is switched on, not off.
  flag = flag != 1 ? 1 : 0;
  CheckMenuItem(menu, static_cast<UINT>(curve.commandId),
                MF_BYCOMMAND | (flag != 0 ? MF_CHECKED : MF_UNCHECKED));
  MainWindowVisibilityHost host(window);
  // Runs after the flag is set, so the visibility host sees the new value.
  ApplySeriesVisibility(chart, host);
  InvalidateRect(window, nullptr, TRUE);
}

void ShowAbout(HWND window) {
  ShowMessageBox(window, kAboutText, kProgramCaption, MB_OK | MB_ICONINFORMATION);
}

void ShowCopyProblem(HWND window, const char* text) {
  ShowMessageBox(window, text, kProgramCaption, MB_OK | MB_ICONWARNING);
}

}  // namespace

LRESULT OnCommand(HWND window, WPARAM wParam, LPARAM lParam, ChartState& chart) {
  HMENU menu = GetMenu(window);
  const int commandId = LOWORD(wParam);
  if (const CurveSwitch* curve = FindCurveSwitch(commandId)) {
    SwitchCurve(window, menu, *curve, chart);
    return 0;
  }
  switch (commandId) {
    case CMD_COPY_TO_CLIPBOARD:
      CopyChartToClipboard(window, chart);
      break;
    case CMD_EXIT:
      // Sent rather than posted: WM_CLOSE is handled before OnCommand returns, by the same path as
      // closing the window.
      SendMessageA(window, WM_CLOSE, 0, 0);
      break;
    case CMD_FULL_VIEW:
      ShowFullView(window, chart);
      break;
    case CMD_ABOUT:
      ShowAbout(window);
      break;
    default:
      return DefWindowProcA(window, WM_COMMAND, wParam, lParam);
  }
  return 0;
}

void CopyChartToClipboard(HWND window, const ChartState& chart) {
  // This view has no picture because its paint could not record one.
  if (chart.lastPicture == nullptr) {
    ShowCopyProblem(window, kPictureTooLargeText);
    return;
  }
  // The clipboard takes only movable global memory. If GlobalAlloc fails, GlobalLock gets nullptr
  // and the box below is shown.
  ScopedGlobalMemory block(GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(METAFILEPICT)));
  auto* record = static_cast<METAFILEPICT*>(GlobalLock(block.Get()));
  if (record == nullptr) {
    ShowCopyProblem(window, kPictureTooLargeText);
    return;
  }
  // Emptying the clipboard deletes the metafile of its record, so it gets a duplicate:
  // lastPicture stays the program's. Until the clipboard has taken them, block and duplicate
  // are still the program's.
  ScopedMetafile duplicate(CopyMetaFileA(static_cast<HMETAFILE>(chart.lastPicture), nullptr));
  record->mm = MM_TEXT;
  record->xExt = chart.clientWidth;
  record->yExt = chart.clientHeight;
  // hMF is stored before the duplicate is checked, so the unlock happens on every path.
  record->hMF = duplicate.Get();
  GlobalUnlock(block.Get());
  if (!duplicate) {
    ShowCopyProblem(window, kPictureTooLargeText);
    return;
  }
  if (!OpenClipboard(window)) {
    ShowCopyProblem(window, kClipboardBusyText);
    return;
  }
  // Emptying after OpenClipboard with the window makes that window the clipboard's owner.
  EmptyClipboard();
  const bool handedOver = SetClipboardData(CF_METAFILEPICT, block.Get()) != nullptr;
  CloseClipboard();
  if (!handedOver) {
    ShowCopyProblem(window, kPictureTooLargeText);
    return;
  }
  // Released only after the clipboard has accepted the record; on every earlier return the scoped
  // holders free the block and the duplicate.
  block.Release();
  duplicate.Release();
}
