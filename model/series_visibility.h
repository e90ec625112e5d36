// Bringing the view in line with the set of visible curves after a curve switch.
#pragma once

#include "model/chart_state.h"

// How the curve logic reaches the main window when the last curve was switched off.
class VisibilityHost {
 public:
  virtual ~VisibilityHost() = default;
  // Shows a modal notice (UTF-8 text) and returns when the user has closed it.
  virtual void ShowNotice(const char* text, const char* caption) = 0;
  // Sets (1) or clears (0) the check mark of a menu command.
  virtual void SetCheckMark(int commandId, int mark) = 0;
};

// The notice shown when the user switched off the last curve.
inline constexpr char kAllCurvesOffNotice[] =
    "Usunięto wszystkie przebiegi !\n Wykres przyjmie domyślną postać.";

// The full view of the visible curves: the whole record in time, and the value axis fitted to
// their window and saved for "100%". The view after loading and after every curve switch.
void SetFullView(ChartState& chart);

// Returns to the whole record, switches setpoint and output back on when no curve is left (with
// the notice), and fits the value axis to the visible curves, saving it as the full view.
void ApplySeriesVisibility(ChartState& chart, VisibilityHost& host);
