/*
 * Drives the main window's WM_COMMAND handling within this process through the MainWindowTest
 * fixture. Commands and mouse drags are sent synchronously. The window's ChartState is then
 * compared with one that the model functions compute on a copy. The tests also check the menu
 * check marks, pending repaints, the message boxes the fixture catches, and the clipboard. Paint()
 * between steps lets the window record its last picture, which zooms and copies then work from.
 */
#include "win/commands.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/record_room.h"
#include "model/series_visibility.h"
#include "model/zoom.h"
#include "tests/model/fake_visibility_host.h"
#include "tests/win/bitmap_pixels.h"
#include "tests/win/metafile_records.h"
#include "tests/win/test_window.h"
#include "win/main_window.h"

namespace {

class CommandsTest : public MainWindowTest {
 protected:
  // SendMessageA runs the window procedure before returning, so the command's effects are in place
  // when the result comes back.
  LRESULT Command(WPARAM wParam, LPARAM lParam = 0) const {
    return SendMessageA(window, WM_COMMAND, wParam, lParam);
  }
  bool Checked(int commandId) const {
    return (GetMenuState(GetMenu(window), static_cast<UINT>(commandId), MF_BYCOMMAND) &
            MF_CHECKED) != 0;
  }
  // A press, one move and a release, which the window takes as a selection from the first point to
  // the second.
  void Drag(int fromX, int fromY, int toX, int toY) const {
    SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(fromX, fromY));
    SendMessageA(window, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(toX, toY));
    SendMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(toX, toY));
  }
  // Each of the four menu marks must be checked exactly when its flag is nonzero.
  void ExpectMarksFollowFlags() const {
    EXPECT_EQ(Checked(CMD_TOGGLE_SETPOINT), Chart().showSetpoint != 0);
    EXPECT_EQ(Checked(CMD_TOGGLE_OUTPUT), Chart().showOutput != 0);
    EXPECT_EQ(Checked(CMD_TOGGLE_ERROR), Chart().showError != 0);
    EXPECT_EQ(Checked(CMD_TOGGLE_CONTROL), Chart().showControl != 0);
  }
};

// Any id other than the first three maps to showControl.
int& FlagOf(ChartState& chart, int commandId) {
  switch (commandId) {
    case CMD_TOGGLE_SETPOINT:
      return chart.showSetpoint;
    case CMD_TOGGLE_OUTPUT:
      return chart.showOutput;
    case CMD_TOGGLE_ERROR:
      return chart.showError;
    default:
      return chart.showControl;
  }
}

TEST_F(CommandsTest, CurveSwitchesFlipFlagAndMarkAndRefitAsTheModelDoes) {
  const struct {
    const char* what;
    int commandId;
    bool zoomFirst;
    int presetFlag;  // -1: leave the flag as it is
    bool notice;
  } steps[] = {
      {"setpoint off, after a zoom", CMD_TOGGLE_SETPOINT, true, -1, false},
      {"output, the last curve, off", CMD_TOGGLE_OUTPUT, false, -1, true},
      {"error on", CMD_TOGGLE_ERROR, false, -1, false},
      {"setpoint off", CMD_TOGGLE_SETPOINT, false, -1, false},
      {"output off: the error is left", CMD_TOGGLE_OUTPUT, false, -1, false},
      {"error, the last curve, off", CMD_TOGGLE_ERROR, false, -1, true},
      {"control on", CMD_TOGGLE_CONTROL, false, -1, false},
      {"control off", CMD_TOGGLE_CONTROL, false, -1, false},
      {"a flag of 2 counts as off", CMD_TOGGLE_CONTROL, false, 2, false},
  };
  // The steps share one window and run in order, so each starts from the flags the step before it
  // left.
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    if (step.zoomFirst) {
      Drag(170, 150, 410, 220);
      Paint();
      ASSERT_NE(Chart().firstIndex, 0);
    }
    if (step.presetFlag >= 0) {
      FlagOf(Chart(), step.commandId) = step.presetFlag;
    }
    ChartState expected = Chart();
    int& flag = FlagOf(expected, step.commandId);
    // Only 1 turns into 0; any other value, 2 included, turns into 1, so the last step expects
    // control switched on.
    flag = flag == 1 ? 0 : 1;
    FakeVisibilityHost model(expected);
    // The expected state comes from the model on a copy; the fake host records the calls it gets,
    // and their number tells whether a notice is due.
    ApplySeriesVisibility(expected, model);
    // The notice comes with the two check marks it restores.
    ASSERT_EQ(model.calls.size(), step.notice ? 3u : 0u);

    EXPECT_EQ(Command(static_cast<WPARAM>(step.commandId)), 0);
    EXPECT_TRUE(Chart() == expected);
    ExpectMarksFollowFlags();
    // Every switch must leave a repaint pending; the Paint() at the end clears it before the next
    // step.
    EXPECT_TRUE(RepaintPending());
    if (step.notice) {
      const CaughtMessageBox box = ExpectOneBox(
          "Usunięto wszystkie przebiegi !\n Wykres przyjmie domyślną postać.", "Lumvo1");
      EXPECT_EQ(box.icon, LoadIconA(nullptr, IDI_INFORMATION));
    } else {
      EXPECT_TRUE(boxes.Take().empty());
    }
    Paint();
  }
}

TEST_F(CommandsTest, FullViewReturnsToTheSavedViewWhateverTheSource) {
  Drag(170, 150, 410, 220);
  Paint();
  ASSERT_EQ(Chart().firstIndex, 4);
  ChartState expected = Chart();
  // The expected view is what ResetFullView makes of the zoomed state.
  ResetFullView(expected);
  // The high word (1: an accelerator) and lParam are not looked at.
  EXPECT_EQ(Command(MAKEWPARAM(CMD_FULL_VIEW, 1), 12345), 0);
  EXPECT_TRUE(Chart() == expected);
  RECT update = {};
  // The whole 675x440 client area must be invalidated, not just the zoomed part.
  EXPECT_TRUE(GetUpdateRect(window, &update, FALSE));
  EXPECT_EQ(update.left, 0);
  EXPECT_EQ(update.top, 0);
  EXPECT_EQ(update.right, 675);
  EXPECT_EQ(update.bottom, 440);
  ExpectMarksFollowFlags();
  EXPECT_TRUE(Checked(CMD_TOGGLE_SETPOINT));
}

TEST_F(CommandsTest, IdentifiersOutsideTheMenuGoToTheDefaultProcedure) {
  const ChartState before = Chart();
  const DWORD clipboard = GetClipboardSequenceNumber();
  // Ids just outside the menu's range, 0, 1, 65535 and ids with a high word set must all give the
  // default procedure's result and change nothing.
  const WPARAM outside[] = {
      40000, 40009, 0, 1, 65535, MAKEWPARAM(40000, 1), MAKEWPARAM(40009, 40003)};
  for (WPARAM wParam : outside) {
    SCOPED_TRACE(wParam);
    EXPECT_EQ(Command(wParam), DefWindowProcA(window, WM_COMMAND, wParam, 0));
  }
  EXPECT_TRUE(IsWindow(window));
  EXPECT_TRUE(Chart() == before);
  EXPECT_FALSE(RepaintPending());
  EXPECT_EQ(GetClipboardSequenceNumber(), clipboard);
  ExpectMarksFollowFlags();
}

TEST_F(CommandsTest, AboutShowsTheProgramsInformationBox) {
  EXPECT_EQ(Command(CMD_ABOUT), 0);
  const CaughtMessageBox box = ExpectOneBox(
      "Lumvo1 wersja 1.0\n Program do prezentacji danych z procesu regulacji", "Lumvo1");
  EXPECT_EQ(box.icon, LoadIconA(nullptr, IDI_INFORMATION));
}

TEST_F(CommandsTest, CopyOffersADuplicateOfTheLastPictureWithTheClientSize) {
  auto* picture = static_cast<HMETAFILE>(Chart().lastPicture);
  EXPECT_EQ(Command(CMD_COPY_TO_CLIPBOARD), 0);
  const ClipboardPicture copied = ReadClipboardPicture();
  ASSERT_TRUE(copied.present);
  EXPECT_EQ(copied.mm, MM_TEXT);
  EXPECT_EQ(copied.xExt, 675);
  EXPECT_EQ(copied.yExt, 440);
  // The clipboard gets a separate duplicate handle with the same records, so the program keeps its
  // own picture.
  EXPECT_NE(copied.picture, picture);
  EXPECT_EQ(copied.records, ReadMetafileRecords(picture));
  EXPECT_FALSE(copied.records.empty());

  // The extents are the stored size at the time of the copy, even before the next paint.
  SendMessageA(window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(320, 240));
  Command(CMD_COPY_TO_CLIPBOARD);
  const ClipboardPicture resized = ReadClipboardPicture();
  EXPECT_EQ(resized.xExt, 320);
  EXPECT_EQ(resized.yExt, 240);
  // Without a paint in between, the records stay those of the old picture; only the extents follow
  // the new size.
  EXPECT_EQ(resized.records, copied.records);
}

TEST_F(CommandsTest, TwoCopiesInARowAreEachReadableAndKeepThePicture) {
  auto* picture = static_cast<HMETAFILE>(Chart().lastPicture);
  const std::vector<std::string> records = ReadMetafileRecords(picture);
  for (int copy = 0; copy < 2; ++copy) {
    SCOPED_TRACE(copy);
    Command(CMD_COPY_TO_CLIPBOARD);
    const ClipboardPicture copied = ReadClipboardPicture();
    ASSERT_TRUE(copied.present);
    EXPECT_EQ(copied.records, records);
  }
  // Emptying the clipboard deleted the first duplicate, not the program's picture.
  EXPECT_EQ(GetObjectType(picture), static_cast<DWORD>(OBJ_METAFILE));
  EXPECT_EQ(ReadMetafileRecords(picture), records);
}

TEST_F(CommandsTest, CopyPaintCopyHandsOverEachPicture) {
  Command(CMD_COPY_TO_CLIPBOARD);
  const ClipboardPicture before = ReadClipboardPicture();
  ASSERT_TRUE(before.present);
  Drag(170, 150, 410, 220);
  Paint();
  Command(CMD_COPY_TO_CLIPBOARD);
  const ClipboardPicture after = ReadClipboardPicture();
  ASSERT_TRUE(after.present);
  EXPECT_EQ(after.records, ReadMetafileRecords(static_cast<HMETAFILE>(Chart().lastPicture)));
  // The zoom and paint replaced the picture, so the second copy must differ from the first and
  // match the new last picture.
  EXPECT_NE(after.records, before.records);
}

// With an address space that has no room for the picture of the whole record, the window goes
// on through a resize, a curve switch, a zoom and "100%": views too large are drawn straight onto
// it and their copy says so, a zoom small enough is recorded and copied as ever.
TEST_F(CommandsTest, AViewWithoutRoomForItsPictureLeavesTheWindowUsable) {
  // From here the program cannot fit the picture of the whole record.
  TheProgram().addressSpace = AddressSpaceWithoutRoomFor(Chart());
  // The window's pixels are compared with a paint of the same view made with enough room to record
  // its picture; the limited room is then restored and the window repainted, so the next step
  // starts as before.
  const auto expectShown = [this](bool pictureRecorded) {
    EXPECT_FALSE(RepaintPending());
    EXPECT_EQ(Chart().lastPicture != nullptr, pictureRecorded);
    // The window shows what the same view's picture shows, painted with room for it.
    const std::vector<std::uint32_t> shown = WindowPixels(window);
    const std::uint64_t space = std::exchange(TheProgram().addressSpace, kLargeAddressSpace);
    Paint();
    ASSERT_NE(Chart().lastPicture, nullptr);
    EXPECT_TRUE(WindowPixels(window) == shown) << "the window does not show its view";
    TheProgram().addressSpace = space;
    Paint();
  };
  // A refused copy must show kPictureTooLargeText in a box and leave the clipboard's sequence
  // number unchanged.
  const auto expectCopyRefused = [this] {
    const DWORD clipboard = GetClipboardSequenceNumber();
    EXPECT_EQ(Command(CMD_COPY_TO_CLIPBOARD), 0);
    ExpectOneBox(kPictureTooLargeText, "Lumvo1");
    EXPECT_EQ(GetClipboardSequenceNumber(), clipboard) << "the clipboard changed";
  };
  Paint();
  expectShown(false);
  expectCopyRefused();

  SetClientSize(500, 300);
  expectShown(false);
  Command(CMD_TOGGLE_ERROR);
  // UpdateWindow runs the pending paint now, so the checks see the switched view.
  UpdateWindow(window);
  expectShown(false);
  expectCopyRefused();

  // A seventh of the time axis and most of the value axis: fewer samples, a smaller picture.
  Drag(170, 20, 230, 280);
  UpdateWindow(window);
  // A first index above 0 shows the drag zoomed in.
  ASSERT_GT(Chart().firstIndex, 0);
  expectShown(true);
  Command(CMD_COPY_TO_CLIPBOARD);
  const ClipboardPicture copied = ReadClipboardPicture();
  ASSERT_TRUE(copied.present);
  EXPECT_EQ(copied.records, ReadMetafileRecords(static_cast<HMETAFILE>(Chart().lastPicture)));

  // Back to the whole record, whose picture again has no room.
  Command(CMD_FULL_VIEW);
  UpdateWindow(window);
  EXPECT_EQ(Chart().firstIndex, 0);
  expectShown(false);
  expectCopyRefused();
}

TEST_F(CommandsTest, ExitDestroysTheWindowAtOnceAndTheLoopEndsWithZero) {
  EXPECT_EQ(Command(CMD_EXIT), 0);
  EXPECT_FALSE(IsWindow(window));
  // Destroying the window released the chart's data.
  EXPECT_EQ(Chart().timeValues, nullptr);
  // The bounded loop must end on the quit message with exit code 0.
  EXPECT_EQ(RunMessageLoopBounded(), 0);
}

}  // namespace
