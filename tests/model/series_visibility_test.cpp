#include "model/series_visibility.h"

#include <gtest/gtest.h>

#include "fake_visibility_host.h"
#include "record_files.h"

namespace {

class SeriesVisibilityTest : public RecordFilesTest {
 protected:
  // Setpoint 0 .. 1, control -50 .. 80, output -0.2 .. 1.2.
  void LoadStepResponse() {
    WriteRecord({0, 1, 2, 3}, {0, 1, 1, 1}, {80, -50, 10, 0}, {0, -0.2f, 1.2f, 1});
    ASSERT_TRUE(Load().findings.empty());
  }

  void Switch(int& flag) {
    flag = flag != 1 ? 1 : 0;
    ApplySeriesVisibility(chart, host);
  }

  struct ValueWindow {
    float bottom, top, gridStep, gridIntervals;
  };

  // The fitted windows of the loaded view, after the control signal is switched on, and after it
  // is switched off again.
  void ExpectWindowsAsControlGoesOnAndOff(const ValueWindow& loaded, const ValueWindow& withControl,
                                          const ValueWindow& withoutAgain) {
    ExpectValueWindow("loaded", loaded);
    Switch(chart.showControl);
    ExpectValueWindow("control on", withControl);
    Switch(chart.showControl);
    ExpectValueWindow("control off again", withoutAgain);
  }

  void ExpectValueWindow(const char* when, const ValueWindow& window) const {
    EXPECT_EQ(chart.valueBottom, window.bottom) << when;
    EXPECT_EQ(chart.valueTop, window.top) << when;
    EXPECT_EQ(chart.gridStep, window.gridStep) << when;
    EXPECT_EQ(chart.gridIntervals, window.gridIntervals) << when;
  }

  FakeVisibilityHost host{chart};
};

// The error is setpoint - output per sample: 0, 1.2, -0.200000048 (1 - 1.2 in single precision,
// just below the output's -0.2) and 0.
TEST_F(SeriesVisibilityTest, EachCombinationFitsTheWindowOfTheVisibleCurves) {
  LoadStepResponse();
  const struct {
    int setpoint, control, output, error;
    float bottom, top;
  } combinations[] = {
      {1, 0, 0, 0, 0.0f, 1.0f},          {0, 1, 0, 0, -50.0f, 80.0f},
      {1, 1, 0, 0, -50.0f, 80.0f},       {0, 0, 1, 0, -0.2f, 1.2f},
      {1, 0, 1, 0, -0.2f, 1.2f},         {0, 1, 1, 0, -50.0f, 80.0f},
      {1, 1, 1, 0, -50.0f, 80.0f},       {0, 0, 0, 1, -0.200000048f, 1.2f},
      {1, 0, 0, 1, -0.200000048f, 1.2f}, {0, 1, 0, 1, -50.0f, 80.0f},
      {1, 1, 0, 1, -50.0f, 80.0f},       {0, 0, 1, 1, -0.200000048f, 1.2f},
      {1, 0, 1, 1, -0.200000048f, 1.2f}, {0, 1, 1, 1, -50.0f, 80.0f},
      {1, 1, 1, 1, -50.0f, 80.0f},
  };
  for (const auto& c : combinations) {
    SCOPED_TRACE(testing::Message() << "setpoint " << c.setpoint << ", control " << c.control
                                    << ", output " << c.output << ", error " << c.error);
    chart.showSetpoint = c.setpoint;
    chart.showControl = c.control;
    chart.showOutput = c.output;
    chart.showError = c.error;
    chart.firstIndex = 1;  // as after a zoom
    ApplySeriesVisibility(chart, host);
    EXPECT_EQ(chart.rawTop, c.top);
    EXPECT_EQ(chart.rawBottom, c.bottom);
    EXPECT_EQ(chart.firstIndex, 0);
    EXPECT_EQ(chart.lastIndex, 3);
    EXPECT_EQ(chart.timeSpan, 3.0f);
    EXPECT_EQ(chart.fullTop, chart.valueTop);
    EXPECT_EQ(chart.fullGridStep, chart.gridStep);
  }
  EXPECT_TRUE(host.calls.empty());
}

// Grid step 100 with the control signal in a fresh run: the trim of the first fit halves it.
TEST_F(SeriesVisibilityTest, TrimmedFlagStaysSetForLaterFits) {
  LoadStepResponse();
  ExpectWindowsAsControlGoesOnAndOff({-0.5f, 1.5f, 0.5f, 4.0f}, {-100.0f, 100.0f, 50.0f, 4.0f},
                                     {-0.5f, 1.5f, 0.5f, 4.0f});
}

TEST_F(SeriesVisibilityTest, CoarseGridFlagStaysSetForLaterFits) {
  WriteRecord({0, 1, 2}, {-5, 5, 0}, {0, 57, 3}, {5, -5, 0});
  ASSERT_TRUE(Load().findings.empty());
  ExpectWindowsAsControlGoesOnAndOff({-10.0f, 10.0f, 10.0f, 2.0f},
                                     {-10.0f, 60.0f, 50.0f, 1.39999998f},
                                     {-10.0f, 10.0f, 50.0f, 0.400000006f});
}

// Whichever curve was the last one shown, switching it off brings back setpoint and output.
TEST_F(SeriesVisibilityTest, SwitchingOffTheLastCurveRestoresSetpointAndOutput) {
  LoadStepResponse();
  const ChartState firstView = chart;
  int ChartState::*const flags[] = {&ChartState::showSetpoint, &ChartState::showOutput,
                                    &ChartState::showError, &ChartState::showControl};
  for (int ChartState::*last : flags) {
    chart.showSetpoint = chart.showOutput = chart.showError = chart.showControl = 0;
    chart.*last = 1;
    ApplySeriesVisibility(chart, host);
    chart.firstIndex = 2;  // a zoom before the switch
    host.calls.clear();
    Switch(chart.*last);
    EXPECT_EQ(host.calls, (std::vector<std::string>{
                              std::string("ShowNotice(") + kAllCurvesOffNotice + ", Lumvo1)",
                              "SetCheckMark(40005, 1)", "SetCheckMark(40004, 1)"}));
    // A paint during the notice finds the whole record and no curve.
    EXPECT_EQ(host.chartDuringNotice.firstIndex, 0);
    EXPECT_EQ(host.chartDuringNotice.showSetpoint + host.chartDuringNotice.showOutput, 0);
    EXPECT_EQ(chart.showSetpoint, 1);
    EXPECT_EQ(chart.showOutput, 1);
    EXPECT_EQ(chart.showError, 0);
    EXPECT_EQ(chart.showControl, 0);
    EXPECT_EQ(chart.valueTop, firstView.valueTop);
    EXPECT_EQ(chart.valueBottom, firstView.valueBottom);
  }
}

}  // namespace
