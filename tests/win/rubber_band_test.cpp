/*
 * Tests the main window's rubber-band zoom by sending press, move and release messages straight to
 * the window and comparing the chart state with what ZoomToSelection makes of the same drag. The
 * pixel test reads the window through GetDC and expects the band's outline inverted while it is
 * shown and gone after the release. A hook installed through SetBandDcSourceForTests rations the
 * band's device contexts. With it, the tests check that a missing context prevents or ends a drag
 * without leaving a band, and that a release without one still zooms as the model says.
 */
#include "win/rubber_band.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "model/program_identifiers.h"
#include "model/zoom.h"
#include "tests/win/bitmap_pixels.h"
#include "tests/win/test_window.h"

namespace {

// Casting to WORD keeps a negative coordinate as its 16-bit two's complement, -5 as 0xFFFB, which
// is how mouse messages carry points left of or above the client area.
LPARAM At(int x, int y) {
  return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y));
}

class RubberBandTest : public MainWindowTest {
 protected:
  // The messages are sent, not posted, so each handler has finished when the helper returns and
  // Chart() can be read at once.
  void Press(POINT p) const { SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, At(p.x, p.y)); }
  void Move(POINT p) const { SendMessageA(window, WM_MOUSEMOVE, MK_LBUTTON, At(p.x, p.y)); }
  void Release(POINT p) const { SendMessageA(window, WM_LBUTTONUP, 0, At(p.x, p.y)); }
  // Returning to full view and painting it gives every case the same starting chart with no
  // repaint pending.
  void BackToFullView() const {
    SendMessageA(window, WM_COMMAND, CMD_FULL_VIEW, 0);
    UpdateWindow(window);
  }
};

TEST_F(RubberBandTest, DragsZoomAsTheModelSaysAndRepaintOnlyAfterAZoom) {
  const struct {
    const char* what;
    POINT press;
    std::vector<POINT> moves;
    POINT release;
  } drags[] = {
      {"down and right", {170, 150}, {{200, 160}, {410, 220}}, {410, 220}},
      {"up and left", {410, 220}, {{170, 150}}, {170, 150}},
      {"released away from the last move", {170, 150}, {{300, 300}}, {410, 220}},
      {"ending right of the plot", {170, 150}, {}, {700, 220}},
      {"starting left of the plot", {40, 150}, {{410, 220}}, {410, 220}},
      {"released 5 px left of the client area", {300, 150}, {{-5, 220}}, {-5, 220}},
      {"released 5 px above the client area", {300, 150}, {{400, -5}}, {400, -5}},
      {"a click", {300, 200}, {}, {300, 200}},
      {"a click with moves on the spot", {300, 200}, {{300, 200}, {300, 200}}, {300, 200}},
      {"purely horizontal", {100, 200}, {{300, 200}}, {300, 200}},
      {"purely vertical", {100, 100}, {{100, 300}}, {100, 300}},
  };
  for (const auto& drag : drags) {
    SCOPED_TRACE(drag.what);
    BackToFullView();
    ASSERT_FALSE(RepaintPending());
    // The cursor is the last move, or the press if there was none, because the release does not
    // move it: in "released away from the last move" it stays at (300, 300) while the selection
    // ends at (410, 220).
    ChartState expected = Chart();
    expected.anchorX = drag.press.x;
    expected.anchorY = drag.press.y;
    const POINT corner = drag.moves.empty() ? drag.press : drag.moves.back();
    expected.cursorX = corner.x;
    expected.cursorY = corner.y;
    expected.selLeft = drag.press.x;
    expected.selTop = drag.press.y;
    expected.selRight = drag.release.x;
    expected.selBottom = drag.release.y;
    // The model's result on the expected state is what the window must reach; only when it returns
    // 1 must a repaint be pending.
    const int zoomed = ZoomToSelection(expected);

    Press(drag.press);
    EXPECT_EQ(Chart().dragging, 1);
    // The press takes the capture, so moves and a release outside the client area, as at -5, still
    // reach the window.
    EXPECT_EQ(GetCapture(), window);
    for (POINT p : drag.moves) {
      Move(p);
    }
    Release(drag.release);
    EXPECT_TRUE(Chart() == expected);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(RepaintPending(), zoomed == 1);
  }
}

TEST_F(RubberBandTest, MovesAndReleasesWithoutAPressDoNothing) {
  const ChartState before = Chart();
  Move({300, 300});
  Release({400, 350});
  Move({100, 100});
  EXPECT_TRUE(Chart() == before);
  EXPECT_FALSE(RepaintPending());
  EXPECT_EQ(GetCapture(), nullptr);
}

// Reads one client pixel through a window DC that is released straight after.
COLORREF PixelAt(HWND window, int x, int y) {
  HDC dc = GetDC(window);
  const COLORREF pixel = GetPixel(dc, x, y);
  ReleaseDC(window, dc);
  return pixel;
}

// The band spans the half-open range from press to cursor, so its outline lies on right - 1 and
// bottom - 1: (199, 149) for the first band and (249, 179) for the second.
TEST_F(RubberBandTest, BandInvertsItsOutlineOnTheWindowAndErasesIt) {
  // Outline points of the band from (100, 100) to (200, 150), then to (250, 180), and points
  // inside or outside it.
  const POINT probes[] = {{100, 100}, {150, 100}, {199, 149}, {100, 120}, {199, 120},
                          {249, 179}, {150, 125}, {201, 151}, {120, 179}};
  std::vector<COLORREF> chart;
  for (POINT p : probes) {
    chart.push_back(PixelAt(window, p.x, p.y));
  }
  const auto expectPixels = [&](RECT band) {
    for (size_t i = 0; i < std::size(probes); ++i) {
      const POINT p = probes[i];
      const bool inside =
          p.x >= band.left && p.x < band.right && p.y >= band.top && p.y < band.bottom;
      const bool onOutline = inside && (p.x == band.left || p.x == band.right - 1 ||
                                        p.y == band.top || p.y == band.bottom - 1);
      SCOPED_TRACE(testing::Message() << p.x << ", " << p.y);
      // After the second move the first band's outline, such as (199, 149), must be back to the
      // chart's colour, which proves the old band was erased before the new one was drawn.
      EXPECT_EQ(PixelAt(window, p.x, p.y), onOutline ? chart[i] ^ 0xFFFFFF : chart[i]);
    }
  };
  Press({100, 100});
  Move({200, 150});
  expectPixels({100, 100, 200, 150});
  Move({250, 180});
  expectPixels({100, 100, 250, 180});
  Release({250, 180});
  expectPixels({0, 0, 0, 0});
}

// The band's device contexts, rationed: GetDC's for the first `given` calls, then none, as
// GetDC gives none when the system runs short; GetDC's again once the object is gone.
int dcsLeft = 0;

// Hands out GetDC contexts while dcsLeft is above zero, counting each one down, then returns
// nullptr.
HDC WINAPI RationedDc(HWND window) {
  if (dcsLeft == 0) {
    return nullptr;
  }
  --dcsLeft;
  return GetDC(window);
}

class RationedDcs {
 public:
  // dcsLeft is a single global, so two RationedDcs alive at once would share one count.
  explicit RationedDcs(int given) {
    dcsLeft = given;
    SetBandDcSourceForTests(RationedDc);
  }
  ~RationedDcs() { SetBandDcSourceForTests(nullptr); }
  RationedDcs(const RationedDcs&) = delete;
  RationedDcs& operator=(const RationedDcs&) = delete;
};

TEST_F(RubberBandTest, PressWithoutADeviceContextStartsNoDrag) {
  const ChartState before = Chart();
  // The pixels are kept so the test can show later that nothing was drawn.
  const std::vector<std::uint32_t> pixels = WindowPixels(window);
  {
    const RationedDcs none(0);
    Press({100, 100});
    EXPECT_TRUE(Chart() == before);
    EXPECT_EQ(GetCapture(), nullptr);
  }
  // Nor do the move and the release that follow.
  Move({200, 150});
  Release({200, 150});
  EXPECT_TRUE(Chart() == before);
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_FALSE(RepaintPending());
  EXPECT_TRUE(WindowPixels(window) == pixels) << "the window shows more than the chart";
}

TEST_F(RubberBandTest, MoveWithoutADeviceContextEndsTheDragWithoutAZoomAndWipesTheBand) {
  // Press at (100, 100), moves to (200, 150) and (250, 180): a device context for the press, and
  // one each for a move's erase and draw, until they run out.
  const struct {
    const char* what;
    int given;
    POINT corner;  // where the band was last drawn, or the move that could not draw it
  } cases[] = {
      {"the first move cannot erase", 1, {100, 100}},
      {"the first move cannot draw", 2, {200, 150}},
      {"a later move cannot erase", 3, {200, 150}},
      {"a later move cannot draw", 4, {250, 180}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    BackToFullView();
    const std::vector<std::uint32_t> chart = WindowPixels(window);
    ChartState expected = Chart();
    expected.anchorX = 100;
    expected.anchorY = 100;
    expected.cursorX = c.corner.x;
    expected.cursorY = c.corner.y;
    {
      const RationedDcs rationed(c.given);
      Press({100, 100});
      Move({200, 150});
      Move({250, 180});
    }
    // The selection fields keep their full-view values: a drag ended by a missing context selects
    // nothing. With 2 contexts, the press and the first move's erase take them, the draw gets
    // none, and the cursor stays at (200, 150).
    EXPECT_TRUE(Chart() == expected);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_TRUE(RepaintPending());
    // The drag has ended: the release zooms nothing.
    Release({250, 180});
    EXPECT_TRUE(Chart() == expected);
    // After the pending repaint the window must match the chart captured before the drag.
    UpdateWindow(window);
    EXPECT_TRUE(WindowPixels(window) == chart) << "a band is left on the window";
  }
}

TEST_F(RubberBandTest, ReleaseWithoutADeviceContextZoomsAllTheSameAndWipesTheBand) {
  const struct {
    const char* what;
    POINT press, move, release;
  } drags[] = {
      {"a drag that zooms", {170, 150}, {410, 220}, {410, 220}},
      {"a drag back to the press's x, which does not", {100, 100}, {200, 150}, {100, 150}},
  };
  for (const auto& drag : drags) {
    SCOPED_TRACE(drag.what);
    BackToFullView();
    ChartState expected = Chart();
    expected.anchorX = drag.press.x;
    expected.anchorY = drag.press.y;
    expected.cursorX = drag.move.x;
    expected.cursorY = drag.move.y;
    expected.selLeft = drag.press.x;
    expected.selTop = drag.press.y;
    expected.selRight = drag.release.x;
    expected.selBottom = drag.release.y;
    // The result is not used: the second drag's release shares the press's x, a zero-width
    // selection, yet both drags expect the model's state and a pending repaint.
    ZoomToSelection(expected);
    {
      // The press, and the move's erase and draw; none for the release's erase.
      const RationedDcs rationed(3);
      Press(drag.press);
      Move(drag.move);
      Release(drag.release);
    }
    EXPECT_TRUE(Chart() == expected);
    EXPECT_EQ(GetCapture(), nullptr);
    // A repaint is pending even when nothing zoomed, because the band the release could not erase
    // is wiped by it.
    EXPECT_TRUE(RepaintPending());
    UpdateWindow(window);
    const std::vector<std::uint32_t> shown = WindowPixels(window);
    // Painting once more must change nothing; a band left over from before the repaint would show
    // up as a difference.
    Paint();
    EXPECT_TRUE(WindowPixels(window) == shown) << "a band is left on the window";
  }
}

}  // namespace
