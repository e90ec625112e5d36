// The address space the built program takes over a large record: the program started in the
// record's folder, its client area set to 1200 x 800, all four curves switched on and the
// window's curve pixels counted, a copy of that view (its picture's size, or the program's box
// that it is too large), a zoom into the middle half and a copy, a zoom into a fortieth of the
// record and a copy, "100%", each with its repaint, then closed. The repaints of the whole record
// are timed: after the resize (two curves), with all four curves, after "100%". Meanwhile another
// thread walks the program's address space (VirtualQueryEx) every few milliseconds, so that the
// pictures that live only during a paint are seen too. One "name value" line per measurement;
// "failed STEP" where a step failed, "message_box 1" where the program showed a warning at start
// (a record it read in part), with its text on a line "box_text TEXT" (its lines joined by " / ").
//
// Usage: lumvo1_address_space PROGRAM RECORD_FOLDER
// Every wait is bounded (generous: under an emulated processor a large record takes minutes);
// bench/measure-32bit.sh runs this under timeout besides.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <optional>
#include <string>
#include <thread>

#include "bench/wine/measurement_lines.h"
#include "bench/wine/stopwatch.h"
#include "model/program_identifiers.h"
#include "tests/win/bitmap_pixels.h"
#include "tests/win/metafile_records.h"
#include "tests/win/process_usage.h"
#include "tests/win/program_process.h"

namespace {

constexpr DWORD kLargeRecordPatienceMs = 1'800'000;
constexpr DWORD kSampleIntervalMs = 5;

struct AddressSpace {
  unsigned long long inUse = 0;  // reserved or committed
  unsigned long long committed = 0;
  unsigned long long highestCommittedEnd = 0;
};

// One walk over the process's address space, region by region; ends at the top of the space,
// where VirtualQueryEx reports nothing more.
AddressSpace WalkAddressSpace(HANDLE process) {
  AddressSpace space;
  unsigned long long address = 0;
  MEMORY_BASIC_INFORMATION region = {};
  while (address < 0x100000000ull &&
         VirtualQueryEx(process, reinterpret_cast<LPCVOID>(static_cast<ULONG_PTR>(address)),
                        &region, sizeof region) == sizeof region &&
         region.RegionSize > 0) {
    const unsigned long long end = address + region.RegionSize;
    if (region.State != MEM_FREE) {
      space.inUse += region.RegionSize;
    }
    if (region.State == MEM_COMMIT) {
      space.committed += region.RegionSize;
      space.highestCommittedEnd = end;
    }
    address = end;
  }
  return space;
}

// The most address space seen in use and committed, and the highest committed address, over the
// samples taken while it runs.
class AddressSpaceWatch {
 public:
  explicit AddressSpaceWatch(HANDLE process) : sampler([this, process] { Sample(process); }) {}
  ~AddressSpaceWatch() { Stop(); }
  AddressSpaceWatch(const AddressSpaceWatch&) = delete;
  AddressSpaceWatch& operator=(const AddressSpaceWatch&) = delete;

  AddressSpace Stop() {
    running = false;
    if (sampler.joinable()) {
      sampler.join();
    }
    return {peakInUse.load(), peakCommitted.load(), highestCommittedEnd.load()};
  }

 private:
  void Sample(HANDLE process) {
    while (running) {
      const AddressSpace now = WalkAddressSpace(process);
      peakInUse = std::max(peakInUse.load(), now.inUse);
      peakCommitted = std::max(peakCommitted.load(), now.committed);
      highestCommittedEnd = std::max(highestCommittedEnd.load(), now.highestCommittedEnd);
      Sleep(kSampleIntervalMs);
    }
  }

  std::atomic<bool> running{true};
  std::atomic<unsigned long long> peakInUse{0};
  std::atomic<unsigned long long> peakCommitted{0};
  std::atomic<unsigned long long> highestCommittedEnd{0};
  std::thread sampler;
};

bool Repaint(HWND window) {
  return PaintAndWait(window, kLargeRecordPatienceMs);
}

// Runs a command and returns when it is done, however long the program takes first for a paint
// it started by itself: that of a whole large record, drawn straight onto the window, takes
// minutes.
bool SendPatiently(HWND window, int commandId) {
  DWORD_PTR result = 0;
  return SendMessageTimeoutA(window, WM_COMMAND, static_cast<WPARAM>(commandId), 0, SMTO_NORMAL,
                             kLargeRecordPatienceMs, &result) != 0;
}

// Times a repaint of the whole window; false if it did not end in time.
bool TimedRepaint(HWND window, const char* name) {
  InvalidateRect(window, nullptr, TRUE);
  const Stopwatch watch;
  if (!Repaint(window)) {
    return false;
  }
  Report(name, watch.Seconds());
  return true;
}

// The text of a message box (its static control), as UTF-8 on one line.
std::string BoxText(HWND box) {
  wchar_t text[4096] = {};
  GetDlgItemTextW(box, 0xFFFF, text, static_cast<int>(std::size(text)));
  char utf8[3 * std::size(text)] = {};
  WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, static_cast<int>(sizeof utf8), nullptr, nullptr);
  std::string line;
  for (const char* c = utf8; *c != '\0'; ++c) {
    if (*c == '\n') {
      line += line.empty() || line.ends_with(" / ") ? "" : " / ";
    } else {
      line += *c;
    }
  }
  return line;
}

// Closes a warning box of the program, should it show one, and reports its text if asked; true
// if there was one.
bool AnswerMessageBox(DWORD processId, bool reportText = false) {
  HWND box = FindWindowOf(processId, "#32770");
  if (box == nullptr) {
    return false;
  }
  if (reportText) {
    std::printf("box_text %s\n", BoxText(box).c_str());
    std::fflush(stdout);
  }
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  return true;
}

// How many pixels of the window's client area have one of the four curves' colours: the chart
// seen drawn, whether from its picture or straight onto the window.
unsigned long long CurvePixels(HWND window) {
  constexpr std::uint32_t kCurveColours[] = {0xFF0000, 0x0000FF, 0x00FF00, 0xFF00FF};
  unsigned long long curve = 0;
  for (const std::uint32_t pixel : WindowPixels(window)) {
    curve += std::find(std::begin(kCurveColours), std::end(kCurveColours), pixel & 0xFFFFFF) !=
             std::end(kCurveColours);
  }
  return curve;
}

// The copy of the view shown: the size of the picture the clipboard got ("VIEW_picture_bytes"),
// or that the program said in a box that the picture is too large ("VIEW_copy_box"). False if
// neither happened.
bool CopyView(HWND window, DWORD processId, const std::string& view) {
  if (RequestCopy(window)) {
    ReportCount((view + "_picture_bytes").c_str(), ClipboardPictureBytes());
    return true;
  }
  if (AnswerMessageBox(processId)) {
    ReportCount((view + "_copy_box").c_str(), 1);
    return Repaint(window);
  }
  return false;
}

// The operations, each with its repaint; the name of the first that failed, or nullptr.
const char* Drive(HWND window, DWORD processId) {
  SetClientSize(window, 1200, 800);
  if (!Repaint(window) || !TimedRepaint(window, "two_curve_repaint_s")) {
    return "resize";
  }
  if (!SendPatiently(window, CMD_TOGGLE_ERROR) || !SendPatiently(window, CMD_TOGGLE_CONTROL) ||
      !Repaint(window) || !TimedRepaint(window, "four_curve_repaint_s")) {
    return "curves";
  }
  ReportCount("four_curve_pixels", CurvePixels(window));
  if (!CopyView(window, processId, "four_curve")) {
    return "four-curve copy";
  }
  if (!SendDrag(window, 300, 200, 900, 600) || !Repaint(window)) {
    return "zoom";
  }
  if (!CopyView(window, processId, "zoom_half")) {
    return "copy";
  }
  // A twentieth of the middle half's plot width.
  if (!SendDrag(window, 600, 5, 630, 775) || !Repaint(window)) {
    return "narrow zoom";
  }
  ReportCount("zoom_narrow_pixels", CurvePixels(window));
  if (!CopyView(window, processId, "zoom_narrow")) {
    return "narrow copy";
  }
  if (!SendPatiently(window, CMD_FULL_VIEW) || !Repaint(window) ||
      !TimedRepaint(window, "full_view_repaint_s")) {
    return "full view";
  }
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s PROGRAM RECORD_FOLDER\n", argv[0]);
    return 2;
  }
  ProgramProcess program(argv[1], argv[2]);
  if (!program.Started()) {
    std::printf("failed start\n");
    return 1;
  }
  AddressSpaceWatch watch(program.Handle());
  HWND window = program.WaitForMainWindow(kLargeRecordPatienceMs, 5);
  const char* failed =
      window == nullptr || !WaitUntilIdle(window, kLargeRecordPatienceMs) ? "first-paint" : nullptr;
  if (AnswerMessageBox(program.Id(), true)) {
    ReportCount("message_box", 1);
  }
  if (failed == nullptr) {
    failed = Drive(window, program.Id());
  }
  const ProcessUsage usage = ReadProcessUsage(program.Handle());
  const AddressSpace peak = watch.Stop();
  ReportCount("peak_address_space_bytes", peak.inUse);
  ReportCount("peak_committed_bytes", peak.committed);
  ReportCount("highest_committed_end", peak.highestCommittedEnd);
  ReportCount("peak_working_set_bytes", usage.peakWorkingSet);
  if (failed != nullptr) {
    std::printf("failed %s\n", failed);
    // A program that ran out of memory may have ended by itself: its status tells how.
    if (const std::optional<DWORD> exitCode = program.WaitForExit(0)) {
      ReportCount("exit_code", *exitCode);
    }
    return 1;
  }
  PostCommand(window, CMD_EXIT);
  const std::optional<DWORD> exitCode = program.WaitForExit(kLargeRecordPatienceMs);
  if (!exitCode) {
    std::printf("failed exit\n");
    return 1;
  }
  ReportCount("exit_code", *exitCode);
  return *exitCode == 0 ? 0 : 1;
}
