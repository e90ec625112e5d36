// How a data file is laid out, read from the whole file before any of its words is judged, as a
// spreadsheet's text import decides it: the lines at its top without numbers and whose they are,
// the separator of its numbers and its decimal mark, how many numbers its lines hold, and where
// its numbers end. Read only when a file has a problem to tell of.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// The program whose header stands at the top of a file, told by its signature.
enum class Exporter {
  None,      // no header, or one of no known program
  Octave,    // Octave's text format: "# Created by Octave", "# name:", "# type:"
  LabView,   // a LabVIEW measurement file: "LabVIEW Measurement", "***End_of_Header***"
  Comments,  // lines that start with "#", "%" or "//", as numpy's header or a user's notes
};

enum class FieldSeparator {
  Blank,  // blanks and tabs, which the program reads as they are
  Comma,
  Semicolon,
};

enum class DecimalMark { Point, Comma };

// A number whose thousands a blank separates, such as "1 000.5", which reads as two numbers:
// where it starts, and its text.
struct BlankGrouped {
  std::size_t start;
  std::string_view written;
};

struct FileLayout {
  // Lines at the top that hold no number, the last of them counted from 1; 0 when there are
  // none. Only where numbers follow them.
  int headerLines = 0;
  Exporter exporter = Exporter::None;
  FieldSeparator separator = FieldSeparator::Blank;
  DecimalMark decimalMark = DecimalMark::Point;
  bool separatorEndsLines = false;  // every line ends with the separator, as "0.1," does
  bool bracketed = false;           // "[0.0, 0.1]": a list as Python or numpy prints it
  bool elided = false;              // such a list shortened by "...", as numpy prints a long one
  // Lines with numbers, after the header and before `numbersEnd`, and how many numbers each of
  // them holds when that is the same on all of the first thousands of them (0 when it is not).
  std::size_t numbersStart = 0;  // where the first line with numbers starts
  int dataLines = 0;
  int numbersPerLine = 0;
  std::string_view firstDataLine;  // as written, without its line end
  // Where the numbers end: at the first line without numbers after them, which may be the header
  // of a second export joined to the first (its line in `secondHeaderLine`), or at the end. For a
  // file without numbers, where its reading stopped: the end, or past the longest header.
  std::size_t numbersEnd = 0;
  int secondHeaderLine = 0;
  std::optional<BlankGrouped> blankGrouped;  // the first such number
};

FileLayout ReadFileLayout(std::string_view text);

// Where the first line of data starts, as ReadFileLayout finds it: after the header, reading no
// further. 0 for a file with no data near its top.
std::size_t NumbersStart(std::string_view text);

// Several numbers on each of several lines: columns.
inline bool IsTable(const FileLayout& layout) {
  return layout.dataLines > 1 && layout.numbersPerLine > 1;
}
