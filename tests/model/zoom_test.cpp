#include "model/zoom.h"

#include <gtest/gtest.h>

#include <limits>

#include "fake_visibility_host.h"
#include "model/series_visibility.h"
#include "record_files.h"

namespace {

// 21 samples at 0, 0.5, ..., 10 with setpoint and output between 0 and 1.2: the full view is
// -0.5 .. 1.5 with grid step 0.5, and a 675 x 440 client area paints 60 and 200 pixels per unit.
class ZoomTest : public RecordFilesTest {
 protected:
  void SetUp() override {
    RecordFilesTest::SetUp();
    std::vector<float> times, setpoint, output, control;
    for (int i = 0; i <= 20; ++i) {
      times.push_back(static_cast<float>(i) / 2);
      setpoint.push_back(i < 2 ? 0.0f : 1.0f);
      output.push_back(i == 10 ? 1.2f : static_cast<float>(i) / 20);
      control.push_back(0.5f);
    }
    WriteRecord(times, setpoint, control, output);
    ASSERT_TRUE(Load().findings.empty());
    PaintAt(60, 200);
  }

  void PaintAt(float xScale, float yScale) {
    chart.xScale = xScale;
    chart.yScale = yScale;
  }

  // The press and release points of a drag, as the mouse handlers store them.
  void Select(int pressX, int pressY, int releaseX, int releaseY) {
    chart.selLeft = pressX;
    chart.selTop = pressY;
    chart.selRight = releaseX;
    chart.selBottom = releaseY;
  }

  int Drag(int pressX, int pressY, int releaseX, int releaseY) {
    Select(pressX, pressY, releaseX, releaseY);
    return ZoomToSelection(chart);
  }

  void ExpectTimeWindow(int first, int last, float origin, float span, int labelStep) {
    EXPECT_EQ(chart.firstIndex, first);
    EXPECT_EQ(chart.lastIndex, last);
    EXPECT_EQ(chart.timeOrigin, origin);
    EXPECT_EQ(chart.timeSpan, span);
    EXPECT_EQ(chart.labelIndexStep, labelStep);
  }

  void ExpectValueWindow(float bottom, float top, float gridStep, float gridIntervals) {
    EXPECT_EQ(chart.valueBottom, bottom);
    EXPECT_EQ(chart.valueTop, top);
    EXPECT_EQ(chart.valueRange, top - bottom);
    EXPECT_EQ(chart.gridStep, gridStep);
    EXPECT_EQ(chart.gridIntervals, gridIntervals);
  }

  void ExpectFullView() {
    ExpectTimeWindow(0, 20, 0, 10, 4);
    ExpectValueWindow(-0.5f, 1.5f, 0.5f, 4.0f);
  }
};

TEST_F(ZoomTest, FirstViewIsTheWholeRecord) {
  ExpectFullView();
}

TEST_F(ZoomTest, DragInEitherDirectionGivesTheSameView) {
  for (bool reversed : {false, true}) {
    ResetFullView(chart);
    PaintAt(60, 200);
    EXPECT_EQ(reversed ? Drag(410, 220, 170, 150) : Drag(170, 150, 410, 220), 1);
    EXPECT_EQ(chart.zoomStartTime, 2.0f);
    EXPECT_EQ(chart.zoomEndTime, 6.0f);
    ExpectTimeWindow(4, 12, 2, 4, 1);
    // The unrounded window 0.45 .. 0.8 fitted outwards.
    ExpectValueWindow(0.400000006f, 0.900000036f, 0.100000001f, 5.0f);
    EXPECT_EQ(chart.selLeft, 170);
    EXPECT_EQ(chart.selTop, 150);
    EXPECT_EQ(chart.selRight, 410);
    EXPECT_EQ(chart.selBottom, 220);
    EXPECT_EQ(chart.fullTop, 1.5f);
    EXPECT_EQ(chart.fullBottom, -0.5f);
    EXPECT_EQ(chart.fullGridStep, 0.5f);
    EXPECT_EQ(chart.fullGridIntervals, 4.0f);
  }
}

// Each selection from the full view, its times and its windows.
TEST_F(ZoomTest, SelectionBeyondThePlotEdges) {
  const struct {
    const char* what;
    int pressX, pressY, releaseX, releaseY;
    float startTime, endTime;
    int first, last;
    float origin, span;
    int labelStep;
    float bottom, top, gridStep, gridIntervals;
  } cases[] = {
      // The end is pulled back to the last shown sample.
      {"ending right of the plot", 170, 150, 700, 220, 2, 10, 4, 20, 2, 8, 3, 0.400000006f,
       0.900000036f, 0.100000001f, 5},
      // The start lies before the first shown sample.
      {"starting left of the plot", 40, 150, 410, 220, -0.166666672f, 6, 0, 12, 0, 6, 2,
       0.400000006f, 0.900000036f, 0.100000001f, 5},
      // Where the mouse reports a negative x.
      {"released left of the client area", 300, 150, -5, 220, -0.916666687f, 4.16666651f, 0, 9, 0,
       4.5f, 1, 0.400000006f, 0.900000036f, 0.100000001f, 5},
      // The value window reaches above the old top.
      {"released above the client area", 170, 150, 410, -5, 2, 6, 4, 12, 2, 4, 1, 0.699999988f,
       1.60000002f, 0.100000001f, 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ResetFullView(chart);
    EXPECT_EQ(Drag(c.pressX, c.pressY, c.releaseX, c.releaseY), 1);
    EXPECT_EQ(chart.zoomStartTime, c.startTime);
    EXPECT_EQ(chart.zoomEndTime, c.endTime);
    ExpectTimeWindow(c.first, c.last, c.origin, c.span, c.labelStep);
    ExpectValueWindow(c.bottom, c.top, c.gridStep, c.gridIntervals);
  }
}

// Zoomed to the samples 2 .. 20 (times 1 .. 10), whose repaint puts 66.67 pixels to a time unit:
// a selection from x = 10 starts at the time 0.4 and brings back the sample at 0.5.
TEST_F(ZoomTest, SelectionLeftOfAZoomedPlotBringsBackEarlierSamples) {
  ASSERT_EQ(Drag(110, 150, 700, 220), 1);
  ExpectTimeWindow(2, 20, 1, 9, 3);
  PaintAt(600.0f / 9, 200);
  EXPECT_EQ(Drag(10, 150, 410, 220), 1);
  ExpectTimeWindow(1, 13, 0.5f, 6, 2);
}

TEST_F(ZoomTest, NestedZoomUsesTheScalesOfTheLastPaint) {
  ASSERT_EQ(Drag(170, 150, 410, 220), 1);
  PaintAt(150, 800);
  EXPECT_EQ(Drag(50, 10, 350, 410), 1);
  ExpectTimeWindow(4, 8, 2, 2, 0);
  ExpectValueWindow(0.400000006f, 1.0f, 0.100000001f, 6.0f);
  ResetFullView(chart);
  ExpectFullView();
}

TEST_F(ZoomTest, FullViewAfterZoomsIsTheLastFullFit) {
  ASSERT_EQ(Drag(170, 150, 700, 220), 1);
  ASSERT_EQ(Drag(40, 150, 410, 220), 1);
  ResetFullView(chart);
  ExpectFullView();
}

// None of these selections can make a view: the chart stays exactly as it was, field by field.
TEST_F(ZoomTest, RejectedSelectionsChangeNothing) {
  const struct {
    const char* what;
    bool zoomFirst;
    int pressX, pressY, releaseX, releaseY;
  } selections[] = {
      {"a click", false, 200, 200, 200, 200},
      {"a horizontal drag", false, 100, 200, 300, 200},
      {"a vertical drag", false, 200, 100, 200, 300},
      {"right of the last sample", false, 720, 100, 700, 200},
      {"between two samples", false, 180, 200, 171, 100},
      // After a zoom into samples 4 .. 12, whose last one a repaint puts at x = 650. Last in the
      // table, since the zoom stays.
      {"right of the last sample of a zoomed view", true, 660, 100, 670, 200},
  };
  for (const auto& s : selections) {
    if (s.zoomFirst) {
      ASSERT_EQ(Drag(170, 150, 410, 220), 1);
      PaintAt(150, 800);
    }
    Select(s.pressX, s.pressY, s.releaseX, s.releaseY);
    const ChartState before = chart;
    EXPECT_EQ(ZoomToSelection(chart), 0) << s.what;
    EXPECT_TRUE(chart == before) << s.what;
  }
}

TEST_F(ZoomTest, PaintWithoutUsableScalesRejectsTheZoom) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  const float scales[][2] = {{0, 200},
                             {60, 0},
                             {-60, 200},
                             {60, -200},
                             {kInf, 200},
                             {60, kInf},
                             {std::numeric_limits<float>::quiet_NaN(), 200}};
  for (const auto& scale : scales) {
    PaintAt(scale[0], scale[1]);
    Select(170, 150, 410, 220);
    ChartState before = chart;
    EXPECT_EQ(ZoomToSelection(chart), 0) << scale[0] << " " << scale[1];
    // The scales themselves are the paint's; a NaN one would never compare equal.
    ChartState after = chart;
    after.xScale = after.yScale = before.xScale = before.yScale = 0;
    EXPECT_TRUE(after == before);
  }
}

}  // namespace
