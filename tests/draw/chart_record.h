// A record built in memory for the drawing: its nine arrays owned by the builder, the chart's
// fields pointing into them. Shared by the drawing tests and the drawing benchmark.
#pragma once

#include <cstddef>
#include <vector>

#include "model/chart_state.h"

// A record of `count` samples that owns its arrays; chart points into them.
struct ChartRecord {
  explicit ChartRecord(int count)
      : time(Size(count)),
        setpoint(Size(count)),
        output(Size(count)),
        control(Size(count)),
        error(Size(count)),
        setpointPoints(Size(count)),
        outputPoints(Size(count)),
        controlPoints(Size(count)),
        errorPoints(Size(count)) {
    chart.sampleCount = count;
    chart.timeValues = time.data();
    chart.setpointValues = setpoint.data();
    chart.outputValues = output.data();
    chart.controlValues = control.data();
    chart.errorValues = error.data();
    chart.setpointPoints = setpointPoints.data();
    chart.outputPoints = outputPoints.data();
    chart.controlPoints = controlPoints.data();
    chart.errorPoints = errorPoints.data();
  }
  ChartRecord(const ChartRecord&) = delete;
  ChartRecord& operator=(const ChartRecord&) = delete;
  static std::size_t Size(int count) { return static_cast<std::size_t>(count); }

  std::vector<float> time, setpoint, output, control, error;
  std::vector<ScreenPoint> setpointPoints, outputPoints, controlPoints, errorPoints;
  ChartState chart;
};
