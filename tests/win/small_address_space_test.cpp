// The 32-bit program's window with little address space: that of a plain 32-bit Windows, and most
// of that reserved by the test before the window opens, as other programs' libraries or a record
// near the limit would leave it. What the reservation leaves is holes of a few MiB, room enough
// for a record's arrays of 200,000 samples but not for the picture of its chart.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/load/load_chart_data.h"
#include "model/program_identifiers.h"
#include "tests/win/bitmap_pixels.h"
#include "tests/win/metafile_records.h"
#include "tests/win/process_usage.h"
#include "tests/win/test_window.h"
#include "win/commands.h"
#include "win/main_window.h"

namespace {

constexpr std::size_t kMiB = std::size_t{1} << 20;

// Reserves the address space left to the process in blocks of `block` bytes, then gives every
// `kept`-th of them back: no free block larger than that is left, and about a `kept`-th of the
// address space. All of it is given back on destruction.
class AddressSpaceSqueeze {
 public:
  AddressSpaceSqueeze(std::size_t block, std::size_t kept) {
    // Bounds the loop whatever the address space: 4 GiB in blocks.
    const auto most = static_cast<std::size_t>((std::uint64_t{4} << 30) / block);
    while (blocks.size() < most) {
      void* reserved = VirtualAlloc(nullptr, block, MEM_RESERVE, PAGE_NOACCESS);
      if (reserved == nullptr) {
        squeezed = true;
        break;
      }
      blocks.push_back(reserved);
    }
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
    for (void* block : blocks) {
      if (block != nullptr) {
        VirtualFree(block, 0, MEM_RELEASE);
      }
    }
    blocks.clear();
  }

 private:
  std::vector<void*> blocks;
  bool squeezed = false;
};

// 200,000 samples, 0.1 s apart; a setpoint step, an output that follows it, a control signal
// and so an error, all different: each curve's picture is 2 MB, its points 1.6 MB.
std::vector<DataFile> LargeRecord() {
  std::string times, setpoint, control, output;
  for (int i = 0; i < 200000; ++i) {
    const int step = i < 1000 ? 0 : 1;
    times += std::to_string(i / 10) + "." + std::to_string(i % 10) + "\n";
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

// A time file of more samples than fit the address space of this process, 2 GiB: the tests are
// not linked large-address-aware, so this is the program on a plain 32-bit Windows. The other
// files hold one sample each; the time file alone is what tells the record's size.
std::vector<DataFile> RecordPastTheLimit() {
  MEMORYSTATUSEX status = {};
  status.dwLength = sizeof status;
  GlobalMemoryStatusEx(&status);
  const std::uint64_t samples = SamplesThatFit(0, status.ullTotalVirtual) + 1;
  std::string times;
  times.reserve(static_cast<std::size_t>(2 * samples));
  for (std::uint64_t i = 0; i < samples; ++i) {
    times += "0\n";
  }
  return {{"czas.txt", times}, {"w_zad.txt", "1\n"}, {"sterow.txt", "2\n"}, {"wyj_obj.txt", "3\n"}};
}

class RecordTooLargeTest : public MainWindowTest {
 protected:
  RecordTooLargeTest() : MainWindowTest(RecordPastTheLimit()) {}
};

TEST_F(RecordTooLargeTest, GetsTheBoxAndNoChart) {
  MEMORYSTATUSEX status = {};
  status.dwLength = sizeof status;
  ASSERT_TRUE(GlobalMemoryStatusEx(&status));
  ASSERT_EQ(status.ullTotalVirtual >> 30, 1u) << "not the address space of a plain 32-bit Windows";
  const std::uint64_t samples = SamplesThatFit(0, status.ullTotalVirtual) + 1;
  const std::uint64_t fitting = SamplesThatFit(2 * samples, status.ullTotalVirtual);
  ASSERT_GT(fitting, 5000000u);
  ExpectOneBox("Zapis jest zbyt duży: " + std::to_string(samples) +
                   " próbek nie mieści się w pamięci programu, która na tym systemie pomieści do " +
                   std::to_string(fitting) +
                   " próbek.\n\nNie odczytano żadnej próbki: wykres jest pusty.\nPopraw pliki "
                   "danych i uruchom program ponownie.",
               "Lumvo1");
  EXPECT_EQ(Chart().sampleCount, 1);
  // One sample draws no curve line: the frame, the grid and the time axis take a few dozen
  // lines, the record's curves would have taken millions.
  ASSERT_NE(Chart().lastPicture, nullptr);
  std::size_t lines = 0;
  for (const std::string& record :
       ReadMetafileRecords(static_cast<HMETAFILE>(Chart().lastPicture))) {
    lines += record.rfind("lineto", 0) == 0 ? 1 : 0;
  }
  EXPECT_LT(lines, 40u);
}

}  // namespace
