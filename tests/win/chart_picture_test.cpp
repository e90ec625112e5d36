/*
 * Checks the recorded chart picture against the same record loaded in a temporary folder. The
 * picture opens with a window origin and a window extent, and after those it holds exactly what
 * DrawChart records on its own. It plays back to the same pixels as a picture without the extent,
 * and the same as drawing straight onto a context. A failed recording yields no picture, and a
 * failed playback falls back to drawing straight. Its size stays within a fixed margin above what
 * PictureBytes reckons beforehand.
 */
#include "win/chart_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "draw/draw_chart.h"
#include "model/load/load_chart_data.h"
#include "model/record_room.h"
#include "model/series_visibility.h"
#include "model/zoom.h"
#include "tests/model/fake_visibility_host.h"
#include "tests/win/bitmap_pixels.h"
#include "tests/win/metafile_records.h"
#include "tests/win/test_window.h"
#include "win/gdi_surface.h"

namespace {

// The chart recorded without its extent: the label font and DrawChart's operations alone.
HMETAFILE RecordWithoutExtent(ChartState& chart) {
  HDC recorder = CreateMetaFileA(nullptr);
  SelectObject(recorder, GetStockObject(ANSI_VAR_FONT));
  GdiSurface surface(recorder);
  DrawChart(chart, surface);
  // The returned handle belongs to the caller, which deletes it with DeleteMetaFile.
  return CloseMetaFile(recorder);
}

std::vector<std::uint32_t> PlayIntoBitmap(HMETAFILE picture, int width, int height) {
  return DrawIntoBitmap(width, height, [picture](HDC dc) { PlayMetaFile(dc, picture); });
}

TEST(ChartPicture, StatesItsExtentAndDrawsTheSamePixelsAsWithout) {
  TemporaryFolder folder(TestRecord());
  ChartState loaded;
  // Any loading finding stops the test before anything is drawn.
  ASSERT_TRUE(LoadChartData(loaded, kLargeAddressSpace).findings.empty());
  const struct {
    const char* what;
    int width, height;
    bool allCurves, zoom;
  } views[] = {
      {"first view", 675, 440, false, false},
      {"all four curves, uncommon proportions", 1000, 500, true, false},
      {"zoomed, narrow", 300, 420, false, true},
  };
  for (const auto& view : views) {
    SCOPED_TRACE(view.what);
    // Each view starts from a fresh copy of the loaded chart, so one view's size, curves or zoom
    // never carry into the next.
    ChartState chart = loaded;
    chart.clientWidth = view.width;
    chart.clientHeight = view.height;
    if (view.allCurves) {
      chart.showError = chart.showControl = 1;
      FakeVisibilityHost host(chart);
      ApplySeriesVisibility(chart, host);
    }
    if (view.zoom) {
      // The zoom reads the scales of the last picture.
      DeleteMetaFile(RecordChartPicture(CreateMetaFileA(nullptr), chart));
      // The selection lies in client pixels of the 300x420 view: x from 100 to 250, y from 60 to
      // 300; ZoomToSelection must answer 1.
      chart.selLeft = 100, chart.selTop = 60, chart.selRight = 250, chart.selBottom = 300;
      ASSERT_EQ(ZoomToSelection(chart), 1);
    }
    // Copied before recording, so the plain recording starts from the same state as the picture's,
    // whatever the first recording stores in chart.
    ChartState without = chart;
    HMETAFILE picture = RecordChartPicture(CreateMetaFileA(nullptr), chart);
    HMETAFILE plain = RecordWithoutExtent(without);

    std::vector<std::string> records = ReadMetafileRecords(picture);
    ASSERT_GE(records.size(), 2u);
    EXPECT_EQ(records[0], "windoworg 0 0");
    EXPECT_EQ(records[1],
              "windowext " + std::to_string(view.width) + " " + std::to_string(view.height));
    // With the origin and extent records removed, e.g. "windoworg 0 0" and "windowext 675 440" for
    // the first view, the rest must match the plain recording record for record.
    records.erase(records.begin(), records.begin() + 2);
    EXPECT_EQ(records, ReadMetafileRecords(plain)) << "a drawing record changed";

    const std::vector<std::uint32_t> pixels = PlayIntoBitmap(picture, view.width, view.height);
    EXPECT_TRUE(pixels == PlayIntoBitmap(plain, view.width, view.height))
        << "the extent changed what is drawn";
    // Only the low 24 bits are compared, since the untouched background reads 0xFFFFFFFF including
    // its top byte.
    EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(), [](std::uint32_t p) {
      return (p & 0xFFFFFF) != 0xFFFFFF;
    })) << "nothing was drawn";
    DeleteMetaFile(picture);
    DeleteMetaFile(plain);
  }
  ReleaseChartData(loaded);
}

TEST(ChartPicture, NoneWhenItCannotBeRecordedWhole) {
  TemporaryFolder folder(TestRecord());
  ChartState chart;
  ASSERT_TRUE(LoadChartData(chart, kLargeAddressSpace).findings.empty());
  chart.clientWidth = 675;
  chart.clientHeight = 440;
  // A stock pen's handle: a GDI object the system checks the type of, and never frees.
  const auto notAContext = reinterpret_cast<HDC>(GetStockObject(WHITE_PEN));
  const struct {
    const char* what;
    HDC recorder;
  } cases[] = {
      {"no metafile could be created", nullptr},
      {"every call into it fails, closing too", notAContext},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Both a missing recorder and a handle that is no context must yield no picture at all, not a
    // partial one.
    EXPECT_EQ(RecordChartPicture(c.recorder, chart), nullptr);
  }
  ReleaseChartData(chart);
}

// The chart drawn straight onto a context, as the paint does when it has no picture, is the
// picture played: the same calls with the same font, pixel for pixel.
TEST(ChartPicture, DrawnStraightOntoAContextLooksAsThePicturePlayed) {
  TemporaryFolder folder(TestRecord());
  ChartState chart;
  ASSERT_TRUE(LoadChartData(chart, kLargeAddressSpace).findings.empty());
  chart.clientWidth = 675;
  chart.clientHeight = 440;
  chart.showError = chart.showControl = 1;
  FakeVisibilityHost host(chart);
  ApplySeriesVisibility(chart, host);
  HMETAFILE picture = RecordChartPicture(CreateMetaFileA(nullptr), chart);
  ASSERT_NE(picture, nullptr);
  const std::vector<std::uint32_t> played = PlayIntoBitmap(picture, 675, 440);
  ChartState drawn = chart;
  EXPECT_TRUE(DrawIntoBitmap(675, 440, [&drawn](HDC dc) { DrawChartOnto(dc, drawn); }) == played)
      << "the chart drawn straight differs from its picture";
  EXPECT_TRUE(drawn == chart) << "DrawChart stored other scales or points";
  DeleteMetaFile(picture);
  ReleaseChartData(chart);
}

// Where the picture cannot be played, the chart is drawn straight onto the context: here a handle
// that is no metafile, which PlayMetaFile refuses.
TEST(ChartPicture, ShownStraightWhereThePictureCannotBePlayed) {
  TemporaryFolder folder(TestRecord());
  ChartState chart;
  ASSERT_TRUE(LoadChartData(chart, kLargeAddressSpace).findings.empty());
  chart.clientWidth = 675;
  chart.clientHeight = 440;
  HMETAFILE picture = RecordChartPicture(CreateMetaFileA(nullptr), chart);
  ASSERT_NE(picture, nullptr);
  const std::vector<std::uint32_t> played = PlayIntoBitmap(picture, 675, 440);
  const auto notAPicture = reinterpret_cast<HMETAFILE>(GetStockObject(WHITE_PEN));
  const struct {
    const char* what;
    HMETAFILE picture;
  } cases[] = {
      {"the picture", picture},
      {"no picture", nullptr},
      {"a handle that is no picture", notAPicture},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh copy per case keeps one case's drawing from changing the chart the next case draws.
    ChartState shown = chart;
    EXPECT_TRUE(DrawIntoBitmap(675, 440, [&](HDC dc) { ShowChart(dc, c.picture, shown); }) ==
                played);
  }
  // Shows the stock pen really is refused: PlayMetaFile returns 0 and leaves all 675 * 440 pixels
  // white, so the matching case above can only have come from the straight drawing.
  EXPECT_EQ(DrawIntoBitmap(675, 440, [&](HDC dc) { EXPECT_EQ(PlayMetaFile(dc, notAPicture), 0); }),
            std::vector<std::uint32_t>(675 * 440, 0xFFFFFFFF));
  DeleteMetaFile(picture);
  ReleaseChartData(chart);
}

// The size the paint reckons with before it records a picture (model/record_room.h) is that of
// the picture recorded, a little more for the frame, the grid and the labels.
TEST(ChartPicture, ItsSizeIsKnownBeforeItIsRecorded) {
  TemporaryFolder folder(TestRecord());
  ChartState loaded;
  ASSERT_TRUE(LoadChartData(loaded, kLargeAddressSpace).findings.empty());
  const struct {
    const char* what;
    int width, height;
    int curves;
    bool zoom;
  } views[] = {
      {"first view", 675, 440, 2, false},
      {"all four curves, small", 200, 120, 4, false},
      {"one curve, zoomed", 1000, 700, 1, true},
      {"no curve", 675, 440, 0, false},
  };
  for (const auto& view : views) {
    SCOPED_TRACE(view.what);
    ChartState chart = loaded;
    chart.clientWidth = view.width;
    chart.clientHeight = view.height;
    // Curves are switched on in order: 0 shows none, 1 the setpoint, 2 adds the output, and 4 adds
    // the control and the error.
    chart.showSetpoint = view.curves > 0 ? 1 : 0;
    chart.showOutput = view.curves > 1 ? 1 : 0;
    chart.showControl = chart.showError = view.curves > 2 ? 1 : 0;
    if (view.zoom) {
      // The discarded recording leaves the scales that ZoomToSelection then reads.
      DeleteMetaFile(RecordChartPicture(CreateMetaFileA(nullptr), chart));
      chart.selLeft = 100, chart.selTop = 60, chart.selRight = 400, chart.selBottom = 600;
      ASSERT_EQ(ZoomToSelection(chart), 1);
    }
    const std::uint64_t reckoned = PictureBytes(chart);
    HMETAFILE picture = RecordChartPicture(CreateMetaFileA(nullptr), chart);
    ASSERT_NE(picture, nullptr);
    // With no buffer, GetMetaFileBitsEx returns the picture's size in bytes.
    const UINT recorded = GetMetaFileBitsEx(picture, 0, nullptr);
    EXPECT_GE(reckoned, recorded);
    // The reckoning may exceed the recorded size by at most 1024 + 64 * 4 = 1280 bytes, and never
    // fall short of it.
    EXPECT_LE(reckoned, recorded + 1024 + 64 * 4);
    DeleteMetaFile(picture);
  }
  ReleaseChartData(loaded);
}

}  // namespace
