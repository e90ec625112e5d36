/*
 * Checks GdiSurface against real GDI: each drawing runs once on a memory metafile context, whose
 * records are read back as text, and once on ExpectedRecordsSurface, and both lists must equal the
 * written one, so the predictor that other tests use is itself checked. Further tests give the
 * surface a handle that is no device context, where each operation alone must mark it failed, and
 * a memory context whose pens are inspected to see which ones the surface deletes.
 */
#include "win/gdi_surface.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "tests/win/metafile_records.h"

namespace {

using Drawing = std::function<void(DrawingSurface&)>;

// A null file name makes a memory metafile; the picture is closed before its records are read, and
// deleted afterwards so each case leaves no metafile handle behind.
std::vector<std::string> RecordOnMetafile(const Drawing& draw) {
  HDC recorder = CreateMetaFileA(nullptr);
  GdiSurface surface(recorder);
  draw(surface);
  HMETAFILE picture = CloseMetaFile(recorder);
  std::vector<std::string> records = ReadMetafileRecords(picture);
  DeleteMetaFile(picture);
  return records;
}

// Gives the records ExpectedRecordsSurface predicts for the same drawing, starting from an empty
// object table, as a fresh metafile context does.
std::vector<std::string> Predict(const Drawing& draw) {
  ExpectedRecordsSurface surface;
  draw(surface);
  return surface.records;
}

TEST(GdiSurface, OperationsWriteTheirMetafileRecords) {
  const struct {
    const char* what;
    Drawing draw;
    std::vector<std::string> records;
  } cases[] = {
      {"a created pen, then another: the first is deleted once replaced",
       [](DrawingSurface& s) {
         // The dotted black pen takes slot 0; the dashed blue pen takes slot 1 while slot 0 is
         // still selected, and slot 0 is deleted only after the new pen is selected. The colour
         // prints as a COLORREF, blue in the top byte: ff0000.
         s.SelectPen(PenStyle::Dot, 1, 0, 0, 0);
         s.SelectPen(PenStyle::Dash, 1, 0, 0, 255);
       },
       {"pen 2 1 000000", "select 0", "pen 1 1 ff0000", "select 1", "delete 0"}},
      {"the black pen replaces a created pen and deletes it",
       [](DrawingSurface& s) {
         s.SelectPen(PenStyle::Solid, 3, 255, 0, 0);
         // The black pen gets slot 1 on its first selection; deleting the red pen frees slot 0,
         // which the green pen then reuses, and the second black selection writes no new pen
         // record.
         s.SelectBlackPen();
         s.SelectPen(PenStyle::Solid, 1, 0, 255, 0);
         s.SelectBlackPen();
       },
       {"pen 0 3 0000ff", "select 0", "pen 0 0 000000", "select 1", "delete 0", "pen 0 1 00ff00",
        "select 0", "select 1", "delete 0"}},
      {"the black pen over the context's own pen deletes nothing",
       [](DrawingSurface& s) {
         s.SelectBlackPen();
         s.SelectBlackPen();
       },
       {"pen 0 0 000000", "select 0", "select 0"}},
      {"raster mode, rectangle, lines and text",
       [](DrawingSurface& s) {
         s.SetRasterOp(RasterOp::CopyPen);
         s.DrawRectangle(50, 5, 650, 415);
         s.MoveTo(50, 10);
         s.LineTo(650, 10);
         s.DrawText(5, 4, "1.5");
         s.DrawText(40, 416, "");
       },
       {"rop2 13", "rectangle 50 5 650 415", "moveto 50 10", "lineto 650 10", "text 5 4 1.5",
        "text 40 416 "}},
      {"coordinates beyond 16 bits are stored wrapped",
       [](DrawingSurface& s) {
         // Each value keeps its low 16 bits as a signed word: 40000 − 65536 = −25536, 65536 + 7
         // becomes 7, the lowest int becomes 0, 70000 becomes 4464, 32768 becomes −32768 and
         // 100000 − 131072 = −31072.
         s.MoveTo(40000, -40000);
         s.LineTo(65536 + 7, -2147483647 - 1);
         s.DrawRectangle(-5, 70000, 32768, 0);
         s.DrawText(100000, -1, "x");
       },
       {"moveto -25536 25536", "lineto 7 0", "rectangle -5 4464 -32768 0", "text -31072 -1 x"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(RecordOnMetafile(c.draw), c.records);
    EXPECT_EQ(Predict(c.draw), c.records);
  }
}

// A handle that is no device context makes every call fail; the surface notes it, and only then.
TEST(GdiSurface, NotesACallThatFailed) {
  const Drawing everyOperation = [](DrawingSurface& s) {
    s.SelectPen(PenStyle::Dot, 1, 0, 0, 0);
    s.SetRasterOp(RasterOp::CopyPen);
    s.DrawRectangle(50, 5, 650, 415);
    s.MoveTo(50, 10);
    s.LineTo(650, 10);
    s.DrawText(5, 4, "1.5");
    s.SelectBlackPen();
  };
  HDC recorder = CreateMetaFileA(nullptr);
  {
    GdiSurface surface(recorder);
    everyOperation(surface);
    EXPECT_FALSE(surface.Failed());
  }
  DeleteMetaFile(CloseMetaFile(recorder));
  // A stock pen's handle: a GDI object the system checks the type of, and never frees.
  const auto notAContext = reinterpret_cast<HDC>(GetStockObject(WHITE_PEN));
  const Drawing operations[] = {
      [](DrawingSurface& s) { s.SelectPen(PenStyle::Solid, 1, 255, 0, 0); },
      [](DrawingSurface& s) { s.SelectBlackPen(); },
      [](DrawingSurface& s) { s.SetRasterOp(RasterOp::CopyPen); },
      [](DrawingSurface& s) { s.DrawRectangle(50, 5, 650, 415); },
      [](DrawingSurface& s) { s.MoveTo(50, 10); },
      [](DrawingSurface& s) { s.LineTo(650, 10); },
      [](DrawingSurface& s) { s.DrawText(5, 4, "1.5"); },
  };
  // Each operation gets a fresh surface, so a failure noted by an earlier call cannot make a later
  // one pass.
  for (std::size_t i = 0; i < std::size(operations); ++i) {
    SCOPED_TRACE(i);
    GdiSurface surface(notAContext);
    operations[i](surface);
    EXPECT_TRUE(surface.Failed());
  }
}

// A memory context keeps the real pen objects, so the test sees which ones are deleted. The
// context starts with a pen of the test's own: its stock pen would survive a wrong DeleteObject.
TEST(GdiSurface, DeletesOnlyThePensItCreated) {
  HDC dc = CreateCompatibleDC(nullptr);
  HPEN initialPen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
  HGDIOBJ stockPen = SelectObject(dc, initialPen);
  {
    GdiSurface surface(dc);
    surface.SelectPen(PenStyle::Dash, 1, 0, 0, 255);
    HGDIOBJ first = GetCurrentObject(dc, OBJ_PEN);
    EXPECT_EQ(GetObjectType(first), static_cast<DWORD>(OBJ_PEN));
    LOGPEN logPen = {};
    GetObjectA(first, sizeof logPen, &logPen);
    EXPECT_EQ(logPen.lopnStyle, static_cast<UINT>(PS_DASH));
    EXPECT_EQ(logPen.lopnColor, RGB(0, 0, 255));
    surface.SelectPen(PenStyle::Solid, 1, 255, 0, 0);
    HGDIOBJ second = GetCurrentObject(dc, OBJ_PEN);
    // GetObjectType gives 0 for a handle that no longer names an object, which is how a deleted
    // pen shows.
    EXPECT_EQ(GetObjectType(first), 0u) << "the replaced pen was not deleted";
    surface.SelectBlackPen();
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), GetStockObject(BLACK_PEN));
    EXPECT_EQ(GetObjectType(second), 0u) << "the pen replaced by the black pen was not deleted";
  }
  EXPECT_EQ(GetObjectType(initialPen), static_cast<DWORD>(OBJ_PEN))
      << "the pen the context started with was deleted";
  EXPECT_EQ(GetObjectType(GetStockObject(BLACK_PEN)), static_cast<DWORD>(OBJ_PEN));
  // The starting pen is selected out again before it is deleted, since GDI does not delete an
  // object still selected into a context.
  SelectObject(dc, stockPen);
  DeleteObject(initialPen);
  DeleteDC(dc);
}

}  // namespace
