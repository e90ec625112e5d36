#include "model/report/line_shapes.h"

#include <algorithm>

#include "model/load/decimal_float.h"
#include "model/load/file_text.h"
#include "model/report/file_layout.h"

namespace {

// What a cursor reads past a file's last line with numbers.
constexpr int kEnded = -1;

// How many lines must line up after a departure for one edit to explain it: enough to pass a
// short stretch that happens to agree, few enough that junk of any size costs little more.
constexpr int kLookAhead = 64;

int NumbersOn(std::string_view line) {
  int numbers = 0;
  for (std::size_t at = SkipSpace(line, 0); at < line.size();) {
    const std::string_view word = WordAt(line, at);
    numbers += ParseDecimalFloat(word).status == DecimalStatus::Ok ? 1 : 0;
    at = SkipSpace(line, at + word.size());
  }
  return numbers;
}

// A file's lines one after another from a given line: each one's text and count of numbers.
struct LineCursor {
  std::string_view text;
  int lastNumberLine = 0;
  std::size_t at = 0;
  int line = 1;  // of the line that `Next` reads

  struct Read {
    int numbers = kEnded;
    std::string_view text;
  };

  Read Next() {
    if (line > lastNumberLine) {
      return {};
    }
    const Line current = LineAt(text, at);
    at = current.next;
    ++line;
    return {NumbersOn(current.text), current.text};
  }

  void SkipTo(int target) {
    for (; line < target; ++line) {
      at = LineAt(text, at).next;
    }
  }
};

using PerFile = std::array<int, kRecordFileCount>;
using Cursors = std::array<LineCursor, kRecordFileCount>;

// The file whose count differs from the other three's, which agree; kNoFile when there is none.
int OddOneOut(const PerFile& counts) {
  for (int file = 0; file < kRecordFileCount; ++file) {
    const int a = counts[static_cast<std::size_t>((file + 1) % kRecordFileCount)];
    const int b = counts[static_cast<std::size_t>((file + 2) % kRecordFileCount)];
    const int c = counts[static_cast<std::size_t>((file + 3) % kRecordFileCount)];
    if (counts[static_cast<std::size_t>(file)] != a && a == b && b == c) {
      return file;
    }
  }
  return kNoFile;
}

bool AllAgree(const PerFile& counts) {
  return std::all_of(counts.begin(), counts.end(), [&](int count) { return count == counts[0]; });
}

int OtherThan(const PerFile& counts, int file) {
  return counts[static_cast<std::size_t>((file + 1) % kRecordFileCount)];
}

// A time file of one number a line beside a file of several on each line. Numbers separated by
// commas or semicolons read as no number at all; the file's layout counts them.
std::optional<ShapeDeparture> FindColumns(
    const std::array<std::string_view, kRecordFileCount>& texts,
    const std::array<LineShape, kRecordFileCount>& shapes) {
  if (shapes[0].numbersPerLine != 1) {
    return std::nullopt;
  }
  for (int file = 1; file < kRecordFileCount; ++file) {
    const LineShape& shape = shapes[static_cast<std::size_t>(file)];
    if (shape.numbersPerLine > 1) {
      return ShapeDeparture{.kind = ShapeDepartureKind::ColumnsWhereTimeHasOne,
                            .file = file,
                            .line = shape.firstNumberLine,
                            .numbersPerLine = shape.numbersPerLine};
    }
    const std::string_view text = texts[static_cast<std::size_t>(file)];
    if (shape.firstNumberLine == 0) {
      const FileLayout layout = ReadFileLayout(text);
      if (IsTable(layout)) {
        return ShapeDeparture{.kind = ShapeDepartureKind::ColumnsWhereTimeHasOne,
                              .file = file,
                              .line = LineOf(text, layout.numbersStart),
                              .numbersPerLine = layout.numbersPerLine};
      }
    }
  }
  return std::nullopt;
}

std::optional<ShapeDeparture> CompareHeaders(
    const std::array<LineShape, kRecordFileCount>& shapes) {
  PerFile headers{};
  std::transform(shapes.begin(), shapes.end(), headers.begin(),
                 [](const LineShape& shape) { return shape.headerLines; });
  const int odd = OddOneOut(headers);
  if (odd == kNoFile) {
    return std::nullopt;
  }
  const int own = headers[static_cast<std::size_t>(odd)];
  const int others = OtherThan(headers, odd);
  if (own > others) {
    return ShapeDeparture{
        .kind = ShapeDepartureKind::HeaderOnlyHere, .file = odd, .line = own, .headerLines = own};
  }
  return ShapeDeparture{.kind = ShapeDepartureKind::HeaderMissingHere,
                        .file = odd,
                        .line = shapes[static_cast<std::size_t>(odd)].firstNumberLine,
                        .headerLines = others};
}

// How the odd file's lines after its departing line stand against the others' lines.
enum class Offset { Same, OneLater, OneEarlier };

// Whether the lines after the departure line up under `offset`, as far as the look-ahead goes or
// until all files end together.
bool LinesUpAfter(Cursors cursors, int odd, Offset offset) {
  for (int file = 0; file < kRecordFileCount; ++file) {
    const bool isOdd = file == odd;
    if ((isOdd && offset != Offset::OneEarlier) || (!isOdd && offset != Offset::OneLater)) {
      cursors[static_cast<std::size_t>(file)].Next();
    }
  }
  for (int step = 0; step < kLookAhead; ++step) {
    PerFile counts{};
    for (int file = 0; file < kRecordFileCount; ++file) {
      counts[static_cast<std::size_t>(file)] =
          cursors[static_cast<std::size_t>(file)].Next().numbers;
    }
    if (!AllAgree(counts)) {
      return false;
    }
    if (counts[0] == kEnded) {
      return true;
    }
  }
  return true;
}

// The offsets to try, the one that lines up the files' ends first.
std::array<Offset, 3> OffsetsToTry(const std::array<LineShape, kRecordFileCount>& shapes,
                                   const PerFile& starts, int odd) {
  PerFile spans{};
  for (std::size_t file = 0; file < kRecordFileCount; ++file) {
    spans[file] = shapes[file].lastNumberLine - starts[file];
  }
  const int longer = spans[static_cast<std::size_t>(odd)] - OtherThan(spans, odd);
  if (OddOneOut(spans) == odd && longer == 1) {
    return {Offset::OneLater, Offset::Same, Offset::OneEarlier};
  }
  if (OddOneOut(spans) == odd && longer == -1) {
    return {Offset::OneEarlier, Offset::Same, Offset::OneLater};
  }
  return {Offset::Same, Offset::OneLater, Offset::OneEarlier};
}

// Lines that each file wrote as the line before it, since the files' count of numbers per line
// last changed: a copied line among lines of one number each shows only where that changes.
struct Copies {
  int stretchStart = 0;  // the file's line where the current stretch began
  int count = 0;
  int line = 0;  // the first of them
  int sample = 0;
  std::string_view previous;
};

struct Departure {
  int odd = kNoFile;
  PerFile counts{};
  int sample = 0;  // samples before the departing line, in every file
  Cursors before;  // at the departing line
};

std::optional<ShapeDeparture> Describe(const Departure& at, Offset offset, const Copies& copies,
                                       std::string_view oddLine) {
  const int own = at.counts[static_cast<std::size_t>(at.odd)];
  const int others = OtherThan(at.counts, at.odd);
  ShapeDeparture found{.file = at.odd,
                       .line = at.before[static_cast<std::size_t>(at.odd)].line,
                       .earliestLine = copies.stretchStart};
  if (offset == Offset::Same) {
    if (own != 0 || others <= 0) {
      return std::nullopt;  // numbers on a line where the others have other numbers or none
    }
    found.kind = ShapeDepartureKind::EmptyLine;
    found.earliestLine = found.line;
    found.firstShiftedSample = at.sample;
    found.samplesShiftedBy = -others;
    return found;
  }
  const int moved = offset == Offset::OneLater ? own : -others;
  found.kind =
      offset == Offset::OneLater ? ShapeDepartureKind::ExtraLine : ShapeDepartureKind::MissingLine;
  found.numbersPerLine = offset == Offset::OneLater ? own : others;
  found.samplesShiftedBy = moved;
  found.firstShiftedSample = moved != 0 ? at.sample : kNoSample;
  // The copy places the extra line only when it is the stretch's one copy: a signal that holds
  // still writes many.
  const bool departingCopies = oddLine == copies.previous;
  if (found.kind == ShapeDepartureKind::ExtraLine && own > 0 &&
      copies.count + (departingCopies ? 1 : 0) == 1) {
    found.repeatsLineBefore = true;
    if (!departingCopies) {
      found.line = copies.line;
      found.firstShiftedSample = copies.sample;
    }
  }
  if (found.repeatsLineBefore || (found.kind == ShapeDepartureKind::ExtraLine && own == 0)) {
    found.earliestLine = found.line;
  }
  return found;
}

// How the odd file's lines stand against the others' after the departing line, when they line up.
std::optional<Offset> FindOffset(const std::array<LineShape, kRecordFileCount>& shapes,
                                 const PerFile& starts, const Departure& at) {
  if (at.odd == kNoFile) {
    return std::nullopt;
  }
  for (Offset offset : OffsetsToTry(shapes, starts, at.odd)) {
    if (LinesUpAfter(at.before, at.odd, offset)) {
      return offset;
    }
  }
  return std::nullopt;
}

Cursors StartCursors(const std::array<std::string_view, kRecordFileCount>& texts,
                     const std::array<LineShape, kRecordFileCount>& shapes, PerFile starts) {
  Cursors cursors;
  for (std::size_t file = 0; file < kRecordFileCount; ++file) {
    cursors[file] = {texts[file], shapes[file].lastNumberLine};
    cursors[file].SkipTo(starts[file]);
  }
  return cursors;
}

// Walks the four files' lines side by side from `starts` up to the first line on which they
// disagree, then asks which single line explains it.
std::optional<ShapeDeparture> FindLineDeparture(
    const std::array<std::string_view, kRecordFileCount>& texts,
    const std::array<LineShape, kRecordFileCount>& shapes, PerFile starts) {
  Cursors cursors = StartCursors(texts, shapes, starts);
  std::array<Copies, kRecordFileCount> copies{};
  for (std::size_t file = 0; file < kRecordFileCount; ++file) {
    copies[file].stretchStart = starts[file];
  }
  int stretchCount = kEnded;
  int sample = 0;
  for (;;) {
    const Cursors before = cursors;
    PerFile counts{};
    std::array<std::string_view, kRecordFileCount> lines;
    for (std::size_t file = 0; file < kRecordFileCount; ++file) {
      const LineCursor::Read read = cursors[file].Next();
      counts[file] = read.numbers;
      lines[file] = read.text;
    }
    if (!AllAgree(counts)) {
      const Departure at{OddOneOut(counts), counts, sample, before};
      const std::optional<Offset> offset = FindOffset(shapes, starts, at);
      if (!offset) {
        return std::nullopt;
      }
      const auto odd = static_cast<std::size_t>(at.odd);
      if (*offset == Offset::OneLater && IsBlankLine(lines[odd])) {
        // The reading passes over a blank line, so no sample moves: the lines after it are
        // compared on, with this file's lines one later.
        cursors = before;
        cursors[odd].Next();
        ++starts[odd];
        continue;
      }
      return Describe(at, *offset, copies[odd], lines[odd]);
    }
    if (counts[0] == kEnded) {
      return std::nullopt;
    }
    for (std::size_t file = 0; file < kRecordFileCount; ++file) {
      Copies& own = copies[file];
      if (counts[0] != stretchCount) {
        own = Copies{};
        own.stretchStart = before[file].line;
      } else if (counts[0] > 0 && lines[file] == own.previous) {
        own.line = own.count++ == 0 ? before[file].line : own.line;
        own.sample = own.count == 1 ? sample : own.sample;
      }
      own.previous = lines[file];
    }
    stretchCount = counts[0];
    sample += counts[0];
  }
}

}  // namespace

LineShape ReadLineShape(std::string_view text) {
  LineShape shape;
  int line = 1;
  for (std::size_t at = 0; at < text.size(); ++line) {
    const Line current = LineAt(text, at);
    at = current.next;
    const int numbers = NumbersOn(current.text);
    if (numbers == 0) {
      const bool header = shape.firstNumberLine == 0 && !IsBlankLine(current.text);
      shape.headerLines = header ? line : shape.headerLines;
      continue;
    }
    const bool first = shape.firstNumberLine == 0;
    shape.numbersPerLine = first || shape.numbersPerLine == numbers ? numbers : 0;
    shape.firstNumberLine = first ? line : shape.firstNumberLine;
    shape.lastNumberLine = line;
  }
  shape.headerLines = shape.firstNumberLine == 0 ? 0 : shape.headerLines;
  return shape;
}

std::optional<ShapeDeparture> CompareLineShapes(
    const std::array<std::string_view, kRecordFileCount>& texts) {
  std::array<LineShape, kRecordFileCount> shapes;
  std::transform(texts.begin(), texts.end(), shapes.begin(), ReadLineShape);
  if (std::optional<ShapeDeparture> columns = FindColumns(texts, shapes)) {
    return columns;
  }
  const bool allHoldNumbers = std::all_of(shapes.begin(), shapes.end(),
                                          [](const LineShape& s) { return s.firstNumberLine > 0; });
  if (!allHoldNumbers) {
    return std::nullopt;
  }
  PerFile starts{};
  std::transform(shapes.begin(), shapes.end(), starts.begin(),
                 [](const LineShape& s) { return s.headerLines + 1; });
  const std::optional<ShapeDeparture> header = CompareHeaders(shapes);
  if (header) {
    // A longer header that ends on the same line as the others' numbers stands in place of
    // numbers, as a word typed over the first: its lines are compared with the others'.
    PerFile lastLines{};
    std::transform(shapes.begin(), shapes.end(), lastLines.begin(),
                   [](const LineShape& s) { return s.lastNumberLine; });
    if (header->kind != ShapeDepartureKind::HeaderOnlyHere || !AllAgree(lastLines)) {
      return header;
    }
    starts[static_cast<std::size_t>(header->file)] = OtherThan(starts, header->file);
    const std::optional<ShapeDeparture> departure = FindLineDeparture(texts, shapes, starts);
    return departure ? departure : header;
  }
  if (std::optional<ShapeDeparture> departure = FindLineDeparture(texts, shapes, starts)) {
    return departure;
  }
  // No file's header differs from the three others': the same in all, or two against two.
  const int lines = shapes[0].headerLines;
  if (lines > 0 && AllAgree(starts)) {
    return ShapeDeparture{
        .kind = ShapeDepartureKind::SameHeaderInAll, .line = lines, .headerLines = lines};
  }
  return std::nullopt;
}

std::vector<int> EmptyCellLines(std::string_view times, std::string_view text, std::size_t most) {
  std::vector<int> lines;
  std::size_t at = 0;
  std::size_t timeAt = 0;
  for (int line = 1; at < text.size() && timeAt < times.size(); ++line) {
    const Line own = LineAt(text, at);
    const Line time = LineAt(times, timeAt);
    at = own.next;
    timeAt = time.next;
    const int numbers = NumbersOn(own.text);
    const int timeNumbers = NumbersOn(time.text);
    if (numbers == timeNumbers) {
      continue;
    }
    if (numbers > 0 || timeNumbers == 0) {
      return {};  // some other departure
    }
    if (lines.size() < most) {
      lines.push_back(line);
    }
  }
  return lines;
}
