// The 32-bit program's window with little address space: that of a plain 32-bit Windows, and most
// of that reserved by the test, as other programs' libraries or a record near the limit would
// leave it. What the reservation leaves is holes of a size the test chooses: room enough for some
// blocks and not for others, so that each of the paint's and the copy's ways around a picture
// that finds no room is taken for certain, whatever the machine's memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/program_identifiers.h"
#include "tests/win/bitmap_pixels.h"
#include "tests/win/metafile_records.h"
#include "tests/win/process_usage.h"
#include "tests/win/test_window.h"
#include "win/chart_picture.h"
#include "win/commands.h"
#include "win/main_window.h"

namespace {

constexpr std::size_t kMiB = std::size_t{1} << 20;

// What a squeeze leaves besides its holes: the remnants of free ranges smaller than its blocks,
// which may lie beside a hole and make it larger, or nothing, so that each hole is exactly as
// large as a block. Without the remnants, some of Wine's own work on a message box finds no room
// and says so on the console, but the program goes on.
enum class Remnants { Left, Reserved };

// Reserves the address space left to the process in blocks of `block` bytes (and, if so asked,
// what is left between them in blocks of 64 KiB, the granularity of a reservation), then gives
// every `kept`-th of the large blocks back: no free block much larger than that is left, and about
// a `kept`-th of the address space. All of it is given back on destruction.
class AddressSpaceSqueeze {
 public:
  AddressSpaceSqueeze(std::size_t block, std::size_t kept, Remnants left = Remnants::Left) {
    squeezed =
        Reserve(block, blocks) && (left == Remnants::Left || Reserve(kGranularity, remnants));
    for (std::size_t i = 0; i < blocks.size(); i += kept) {
      VirtualFree(blocks[i], 0, MEM_RELEASE);
      blocks[i] = nullptr;
    }
  }
  ~AddressSpaceSqueeze() { GiveBack(); }
  AddressSpaceSqueeze(const AddressSpaceSqueeze&) = delete;
  AddressSpaceSqueeze& operator=(const AddressSpaceSqueeze&) = delete;

  // Whether the address space ran out before the loop's bound: only then is it squeezed.
  bool Squeezed() const { return squeezed; }

  void GiveBack() {
    for (std::vector<void*>* held : {&blocks, &remnants}) {
      for (void* block : *held) {
        if (block != nullptr) {
          VirtualFree(block, 0, MEM_RELEASE);
        }
      }
      held->clear();
    }
  }

 private:
  static constexpr std::size_t kGranularity = 64 * 1024;

  // Reserves blocks of `size` until none is left; false if the bound came first (4 GiB in
  // blocks, whatever the address space).
  static bool Reserve(std::size_t size, std::vector<void*>& into) {
    const auto most = static_cast<std::size_t>((std::uint64_t{4} << 30) / size);
    for (std::size_t i = 0; i < most; ++i) {
      void* reserved = VirtualAlloc(nullptr, size, MEM_RESERVE, PAGE_NOACCESS);
      if (reserved == nullptr) {
        return true;
      }
      into.push_back(reserved);
    }
    return false;
  }

  std::vector<void*> blocks;
  std::vector<void*> remnants;
  bool squeezed = false;
};

// 200,000 samples (or as many as asked), 0.1 s apart (or 1 s, written as whole numbers); a
// setpoint step, an output that follows it, a control signal and so an error, all different:
// each curve's picture is 2 MB, its points 1.6 MB.
std::vector<DataFile> LargeRecord(int samples = 200000, bool wholeSeconds = false) {
  std::string times, setpoint, control, output;
  for (int i = 0; i < samples; ++i) {
    const int step = i < 1000 ? 0 : 1;
    times += wholeSeconds ? std::to_string(i) + "\n"
                          : std::to_string(i / 10) + "." + std::to_string(i % 10) + "\n";
    setpoint += std::to_string(step) + "\n";
    control += std::to_string(i % 97) + "\n";
    output += "0." + std::to_string(i % 89) + "\n";
  }
  return {{"czas.txt", times},
          {"w_zad.txt", setpoint},
          {"sterow.txt", control},
          {"wyj_obj.txt", output}};
}

// The large record's window over an address space of 4 MiB holes, a quarter of what was free:
// the arrays fit, a picture of two or more curves does not.
constexpr std::size_t kHole = 4 * kMiB;
class PictureTooLargeTest : public MainWindowTest {
 protected:
  PictureTooLargeTest() : MainWindowTest(LargeRecord()) {}

  void SetUp() override {
    ASSERT_TRUE(squeeze.Squeezed());
    MainWindowTest::SetUp();
  }

  void ShowAllCurves() {
    SendMessageA(window, WM_COMMAND, CMD_TOGGLE_ERROR, 0);
    SendMessageA(window, WM_COMMAND, CMD_TOGGLE_CONTROL, 0);
    UpdateWindow(window);
  }

  AddressSpaceSqueeze squeeze{kHole, 4};
};

TEST_F(PictureTooLargeTest, WindowShowsTheChartAndTheCopySaysThePictureIsTooLarge) {
  ASSERT_EQ(Chart().sampleCount, 200000);
  ShowAllCurves();
  EXPECT_EQ(Chart().lastPicture, nullptr) << "the picture was recorded after all";
  const std::vector<std::uint32_t> shown = WindowPixels(window);

  const DWORD clipboard = GetClipboardSequenceNumber();
  SendMessageA(window, WM_COMMAND, CMD_COPY_TO_CLIPBOARD, 0);
  const CaughtMessageBox box = ExpectOneBox(kPictureTooLargeText, "Lumvo1");
  EXPECT_EQ(box.icon, LoadIconA(nullptr, IDI_WARNING));
  EXPECT_EQ(GetClipboardSequenceNumber(), clipboard) << "the clipboard changed";

  // With the address space given back, the same view is recorded into its picture and played:
  // the window looks the same.
  squeeze.GiveBack();
  Paint();
  ASSERT_NE(Chart().lastPicture, nullptr);
  EXPECT_TRUE(WindowPixels(window) == shown)
      << "the chart drawn without a picture differs from its picture";
}

TEST_F(PictureTooLargeTest, ManyPaintsWithoutAPictureLeaveMemoryAndObjectsAsTheyWere) {
  ShowAllCurves();
  ASSERT_EQ(Chart().lastPicture, nullptr);
  const ProcessUsage before = ReadProcessUsage(GetCurrentProcess());
  for (int i = 0; i < 30; ++i) {
    Paint();
    ASSERT_EQ(Chart().lastPicture, nullptr);
  }
  const ProcessUsage after = ReadProcessUsage(GetCurrentProcess());
  ASSERT_TRUE(before.memoryRead && after.memoryRead);
  ASSERT_GT(before.privateBytes, 0u);
  // A picture left behind per paint would be 4 MB or more, its pens or the font GDI objects
  // (which Wine 8 does not count: its objects live in the memory above).
  EXPECT_LE(after.privateBytes, before.privateBytes + kHole / 2);
  EXPECT_LE(after.gdiObjects, before.gdiObjects);
}

// The first view of the large record, its picture recorded while there was room, and the
// address space squeezed only afterwards: the picture's 4 MB stay where they are, and only
// holes of `hole` bytes are left besides, every other of them.
class SqueezedAfterThePaintTest : public MainWindowTest {
 protected:
  SqueezedAfterThePaintTest() : MainWindowTest(LargeRecord()) {}

  void SetUp() override {
    MainWindowTest::SetUp();
    picture = static_cast<HMETAFILE>(Chart().lastPicture);
    ASSERT_NE(picture, nullptr);
    pictureBytes = GetMetaFileBitsEx(picture, 0, nullptr);
    ASSERT_GT(pictureBytes, 4000000u);
    records = ReadMetafileRecords(picture);
    played = DrawIntoBitmap(675, 440, [this](HDC dc) { PlayMetaFile(dc, picture); });
  }

  void TearDown() override {
    squeeze.reset();
    MainWindowTest::TearDown();
  }

  void Squeeze(std::size_t hole) {
    squeeze = std::make_unique<AddressSpaceSqueeze>(hole, 2, Remnants::Reserved);
    ASSERT_TRUE(squeeze->Squeezed());
  }

  HMETAFILE picture = nullptr;
  UINT pictureBytes = 0;
  std::vector<std::string> records;
  std::vector<std::uint32_t> played;
  std::unique_ptr<AddressSpaceSqueeze> squeeze;
};

// Playing a picture needs room for a copy of it: where there is none, the chart is drawn straight
// onto the context instead, the same pixels.
TEST_F(SqueezedAfterThePaintTest, AChartWhosePictureCannotBePlayedIsDrawnStraight) {
  // Holes of 2 MiB: a 675 x 440 bitmap fits, a copy of the picture does not.
  Squeeze(2 * kMiB);
  const std::vector<std::uint32_t> tried =
      DrawIntoBitmap(675, 440, [this](HDC dc) { EXPECT_EQ(PlayMetaFile(dc, picture), 0); });
  EXPECT_TRUE(std::all_of(tried.begin(), tried.end(), [](std::uint32_t p) {
    return (p & 0xFFFFFF) == 0xFFFFFF;
  })) << "the picture was played in part";
  ChartState chart = Chart();
  EXPECT_TRUE(DrawIntoBitmap(675, 440, [&](HDC dc) { ShowChart(dc, picture, chart); }) == played)
      << "the chart drawn straight differs from its picture played";
}

// The copy's duplicate of the picture finds no room: the box says so, and the clipboard keeps what
// it held. With the room back, the same copy hands the picture over.
TEST_F(SqueezedAfterThePaintTest, ACopyWithoutRoomForItsDuplicateSaysSo) {
  Squeeze(2 * kMiB);
  const DWORD clipboard = GetClipboardSequenceNumber();
  SendMessageA(window, WM_COMMAND, CMD_COPY_TO_CLIPBOARD, 0);
  ExpectOneBox(kPictureTooLargeText, "Lumvo1");
  EXPECT_EQ(GetClipboardSequenceNumber(), clipboard) << "the clipboard changed";
  EXPECT_EQ(Chart().lastPicture, picture);

  squeeze.reset();
  SendMessageA(window, WM_COMMAND, CMD_COPY_TO_CLIPBOARD, 0);
  EXPECT_TRUE(boxes.Take().empty());
  const ClipboardPicture copied = ReadClipboardPicture();
  ASSERT_TRUE(copied.present);
  EXPECT_EQ(copied.records, records);
}

// The paint records the next view's picture beside the superseded one; where that finds no room,
// the superseded picture is deleted and the recording tried again, in the room it left.
TEST_F(SqueezedAfterThePaintTest, ThePaintRetriesAfterDeletingTheSupersededPicture) {
  // The next view: the setpoint alone, over about a third of the record, a picture of about
  // 0.7 MB, where the superseded one is 4 MB.
  SendMessageA(window, WM_COMMAND, CMD_TOGGLE_OUTPUT, 0);
  SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(170, 20));
  SendMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(370, 400));
  ASSERT_GT(Chart().firstIndex, 0);
  ChartState view = Chart();
  HMETAFILE expected = RecordChartPicture(CreateMetaFileA(nullptr), view);
  ASSERT_NE(expected, nullptr);
  const UINT expectedBytes = GetMetaFileBitsEx(expected, 0, nullptr);
  ASSERT_GT(expectedBytes, 512u * 1024);
  ASSERT_LT(expectedBytes, pictureBytes / 4);
  const std::vector<std::string> expectedRecords = ReadMetafileRecords(expected);
  DeleteMetaFile(expected);

  // Holes of 256 KiB: the picture grows past them, and only the superseded one's room is larger.
  Squeeze(256 * 1024);
  EXPECT_EQ(RecordChartPicture(CreateMetaFileA(nullptr), view), nullptr)
      << "the next picture finds room beside the superseded one: nothing to retry";
  UpdateWindow(window);
  EXPECT_EQ(GetObjectType(picture), 0u) << "the superseded picture was not deleted";
  ASSERT_NE(Chart().lastPicture, nullptr) << "the retry found no room";

  squeeze.reset();
  EXPECT_EQ(ReadMetafileRecords(static_cast<HMETAFILE>(Chart().lastPicture)), expectedRecords);
  const std::vector<std::uint32_t> shown = WindowPixels(window);
  Paint();
  EXPECT_TRUE(WindowPixels(window) == shown) << "the window did not show the next view";
}

// A record whose arrays the memory does not have, though the address space would: the loader
// takes as many of its first samples as it finds room for, and the box says how many of how many.
class RecordWithoutRoomTest : public MainWindowTest {
 protected:
  // The time file's text, 4.1 MB, is read whole into one block.
  RecordWithoutRoomTest() : MainWindowTest(LargeRecord(600000, true)) {}

  void SetUp() override {
    ASSERT_TRUE(squeeze.Squeezed());
    MainWindowTest::SetUp();
  }

  // Holes of 4.5 MiB: room for the time file's text and for an array of fewer than 589,824
  // points, not of 600,000.
  AddressSpaceSqueeze squeeze{9 * kMiB / 2, 2, Remnants::Reserved};
};

TEST_F(RecordWithoutRoomTest, ShowsTheSamplesThatFoundRoomAndSaysSo) {
  const int samples = Chart().sampleCount;
  ASSERT_GT(samples, 400000);
  ASSERT_LT(samples, 589824);
  ExpectOneBox("Zapis jest zbyt duży dla pamięci programu: wykres obejmuje tylko pierwsze " +
                   std::to_string(samples) + " z 600000 próbek, do czasu " +
                   std::to_string(samples - 1) +
                   ". Podziel zapis we wszystkich czterech plikach na części po najwyżej " +
                   std::to_string(samples) + " próbek.\n\nLiczba próbek na wykresie: " +
                   std::to_string(samples) + ".\nPopraw pliki danych i uruchom program ponownie.",
               "Lumvo1");
  EXPECT_EQ(Chart().lastIndex, samples - 1);
  // The setpoint's step at sample 1000 is drawn: red pixels of its curve on the window.
  const std::vector<std::uint32_t> shown = WindowPixels(window);
  EXPECT_GT(std::count_if(shown.begin(), shown.end(),
                          [](std::uint32_t p) { return (p & 0xFFFFFF) == 0xFF0000; }),
            300);
}

}  // namespace
