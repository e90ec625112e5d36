#include "model/series_visibility.h"

#include <algorithm>
#include <limits>

#include "model/program_identifiers.h"
#include "model/time_window.h"
#include "model/value_axis.h"

namespace {

bool NoCurveVisible(const ChartState& chart) {
  return chart.showSetpoint == 0 && chart.showOutput == 0 && chart.showError == 0 &&
         chart.showControl == 0;
}

void RestoreDefaultCurves(ChartState& chart, VisibilityHost& host) {
  host.ShowNotice(kAllCurvesOffNotice, kProgramCaption);
  chart.showOutput = 1;
  chart.showSetpoint = 1;
  host.SetCheckMark(CMD_TOGGLE_OUTPUT, 1);
  host.SetCheckMark(CMD_TOGGLE_SETPOINT, 1);
}

// The unrounded window over the visible curves, ready for a fit: valueTop the greatest of their
// maxima, valueBottom the least of their minima.
void SetWindowOfVisibleCurves(ChartState& chart) {
  struct CurveExtremes {
    int shown;
    float min;
    float max;
  };
  const CurveExtremes curves[] = {
      {chart.showSetpoint, chart.setpointMin, chart.setpointMax},
      {chart.showControl, chart.controlMin, chart.controlMax},
      {chart.showOutput, chart.outputMin, chart.outputMax},
      {chart.showError, chart.errorMin, chart.errorMax},
  };
  float top = -std::numeric_limits<float>::infinity();
  float bottom = std::numeric_limits<float>::infinity();
  for (const CurveExtremes& curve : curves) {
    if (curve.shown != 0) {
      top = std::max(top, curve.max);
      bottom = std::min(bottom, curve.min);
    }
  }
  chart.valueTop = top;
  chart.valueBottom = bottom;
}

}  // namespace

void SetFullView(ChartState& chart) {
  SetFullTimeWindow(chart);
  SetWindowOfVisibleCurves(chart);
  FitValueAxis(chart);
}

void ApplySeriesVisibility(ChartState& chart, VisibilityHost& host) {
  if (NoCurveVisible(chart)) {
    // The window repaints beneath the modal notice: it shows the whole record already.
    SetFullTimeWindow(chart);
    RestoreDefaultCurves(chart, host);
  }
  SetFullView(chart);
}
