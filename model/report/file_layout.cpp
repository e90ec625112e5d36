#include "model/report/file_layout.h"

#include <algorithm>
#include <array>

#include "model/load/characters.h"
#include "model/load/file_text.h"
#include "model/report/formats.h"
#include "model/report/number_like.h"

namespace {

// An opening bracket of a printed list: "[", "(", numpy's "array(" and, before a number,
// "np.float64(" as numpy 2 prints each one.
std::size_t OpeningLength(std::string_view line) {
  // Most lines start with a number: they are told by their first byte.
  if (line.empty() || std::string_view("a[(n").find(line[0]) == std::string_view::npos) {
    return 0;
  }
  std::size_t i = line.starts_with("array(") ? 6 : 0;
  while (i < line.size() && (line[i] == '[' || line[i] == '(')) {
    ++i;
  }
  for (std::string_view type : {"np.float64(", "np.float32(", "np.int64("}) {
    i += line.substr(i).starts_with(type) ? type.size() : 0;
  }
  return i;
}

// Past the characters that cannot be seen at the start of a field.
std::string_view AfterInvisible(std::string_view field) {
  while (const InvisibleCharacter* invisible = InvisibleCharacterAt(field, 0)) {
    field.remove_prefix(invisible->bytes.size());
  }
  return field;
}

bool IsCommentLine(std::string_view trimmed) {
  return std::any_of(kCommentMarks.begin(), kCommentMarks.end(),
                     [trimmed](const CommentMark& m) { return trimmed.starts_with(m.start); });
}

// A number, or one written in a way the program does not read ("NaN", "1,5", "12:00", "2.0V"),
// also in a spreadsheet's quotes.
bool IsNumberField(std::string_view field) {
  if (field.size() >= 2 && field.front() == '"' && field.back() == '"') {
    field = field.substr(1, field.size() - 2);
  }
  return StartsLikeANumber(field) || ReadNumberLike(field).has_value();
}

// Whether the line is one of data, not of a header: its first field is a number, or more than
// half of its fields are (a logger's row that starts with a name or a date).
bool HoldsData(std::string_view line) {
  // A line that starts with a digit, or a sign or a point and a digit, starts with a number: most
  // lines of a record, told at once.
  const std::size_t sign = !line.empty() && (line[0] == '-' || line[0] == '+' || line[0] == '.');
  if (line.size() > sign && IsDigit(line[sign])) {
    return true;
  }
  const std::string_view trimmed = AfterInvisible(Trimmed(line));
  const std::string_view opened = trimmed.substr(OpeningLength(trimmed));
  if (IsNumberField(opened.substr(0, std::min(opened.find_first_of(" \t,;"), opened.size())))) {
    return true;  // also a spreadsheet's "#N/A", which is no comment
  }
  if (IsCommentLine(trimmed)) {
    return false;
  }
  int fields = 0;
  int numbers = 0;
  for (std::size_t at = 0; at < trimmed.size();) {
    const std::size_t end = std::min(trimmed.find_first_of(" \t,;", at), trimmed.size());
    if (end > at) {
      ++fields;
      numbers += IsNumberField(trimmed.substr(at, end - at)) ? 1 : 0;
    }
    at = end + 1;
  }
  return 2 * numbers > fields;
}

// A LabVIEW measurement file has a header for the file and one for each segment, each closed by
// this line, and then a line of column names: its numbers start after them, whatever the
// header's lines hold ("Time\t10:15:02,563" would read as numbers). 0 for other files.
std::size_t LabViewNumbersStart(std::string_view text) {
  constexpr std::string_view kEndOfHeader = SignatureOf(Exporter::LabView, HeaderMark::EndOfHeader);
  if (!text.starts_with(SignatureOf(Exporter::LabView, HeaderMark::FileStart))) {
    return 0;
  }
  std::size_t end = 0;
  // Within the file's first 64 KiB, so that a long record costs no search through its numbers.
  const std::string_view head = text.substr(0, std::size_t{1} << 16);
  for (std::size_t at = head.find(kEndOfHeader); at != std::string_view::npos;
       at = head.find(kEndOfHeader, at + 1)) {
    end = LineAt(text, at).next;
  }
  const std::size_t names = SkipSpace(text, end);
  return names < text.size() && !HoldsData(LineAt(text, names).text) ? LineAt(text, names).next
                                                                     : end;
}

// Whether a line of data follows within a header's length of lines from `at`: after the first
// line of a second export's header, its other lines.
bool DataFollowsSoon(std::string_view text, std::size_t at) {
  constexpr int kHeaderLines = 64;
  for (int line = 0; line < kHeaderLines && at < text.size(); ++line, at = LineAt(text, at).next) {
    if (HoldsData(LineAt(text, at).text)) {
      return true;
    }
  }
  return false;
}

// A line of a known program's header, or of comment where such a line starts an export.
bool HasSignature(std::string_view line) {
  const std::string_view trimmed = Trimmed(line);
  return std::any_of(
             kHeaderSignatures.begin(), kHeaderSignatures.end(),
             [trimmed](const HeaderSignature& s) { return trimmed.starts_with(s.start); }) ||
         std::any_of(kCommentMarks.begin(), kCommentMarks.end(), [trimmed](const CommentMark& m) {
           return m.startsExport && trimmed.starts_with(m.start);
         });
}

// A line amid the numbers that starts a second export: the first one's header again, a line of a
// known program's header, or several words, none of them a number.
bool IsSecondHeader(std::string_view line, std::string_view firstHeaderLine) {
  const std::string_view trimmed = Trimmed(line);
  if (trimmed == firstHeaderLine || HasSignature(trimmed)) {
    return true;
  }
  if (PhraseAt(trimmed, 0)) {
    return false;
  }
  int words = 0;
  for (std::size_t at = 0; at < trimmed.size(); at = SkipSpace(trimmed, at)) {
    const std::string_view word = WordAt(trimmed, at);
    if (IsNumberField(word)) {
      return false;
    }
    ++words;
    at += word.size();
  }
  return words >= 2;
}

Exporter ExporterOf(std::string_view header) {
  Exporter found = Exporter::None;
  for (std::size_t at = 0; at < header.size();) {
    const Line line = LineAt(header, at);
    const std::string_view trimmed = Trimmed(line.text);
    // A known program's signature outweighs comments, which its header may hold.
    for (const HeaderSignature& signature : kHeaderSignatures) {
      if (trimmed.starts_with(signature.start) &&
          (found == Exporter::None || found == Exporter::Comments)) {
        found = signature.exporter;
      }
    }
    if (found == Exporter::None && IsCommentLine(trimmed)) {
      found = Exporter::Comments;
    }
    at = line.next;
  }
  return found;
}

// What the data lines hold of the marks that may separate numbers.
struct MarkCounts {
  int commas = -1;  // per line, when the same on every line; -2 when it differs
  int semicolons = -1;
  bool point = false;  // a decimal point somewhere
  bool commaBetweenDigits = false;
  bool commaThenBlank = false;  // "1, 2", as a list is printed
  bool endsWithComma = true;    // on every line
  bool endsWithSemicolon = true;
  bool commasGroupThousands = true;  // every comma followed by three digits and no fourth

  void Add(std::string_view line) {
    const std::string_view trimmed = Trimmed(line);
    Same(commas, static_cast<int>(std::count(trimmed.begin(), trimmed.end(), ',')));
    Same(semicolons, static_cast<int>(std::count(trimmed.begin(), trimmed.end(), ';')));
    point = point || trimmed.find('.') != std::string_view::npos;
    endsWithComma = endsWithComma && trimmed.ends_with(',');
    endsWithSemicolon = endsWithSemicolon && trimmed.ends_with(';');
    for (std::size_t i = trimmed.find(','); i != std::string_view::npos;
         i = trimmed.find(',', i + 1)) {
      const bool digitBefore = i > 0 && IsDigit(trimmed[i - 1]);
      const bool digitAfter = i + 1 < trimmed.size() && IsDigit(trimmed[i + 1]);
      commaBetweenDigits = commaBetweenDigits || (digitBefore && digitAfter);
      commaThenBlank = commaThenBlank || (i + 1 < trimmed.size() && IsSpace(trimmed[i + 1]));
      const bool three = i + 3 < trimmed.size() && IsDigit(trimmed[i + 1]) &&
                         IsDigit(trimmed[i + 2]) && IsDigit(trimmed[i + 3]) &&
                         (i + 4 == trimmed.size() || !IsDigit(trimmed[i + 4]));
      commasGroupThousands = commasGroupThousands && three;
    }
  }

  static void Same(int& count, int line) {
    count = count == -1 ? line : count == line ? count : -2;
  }
};

// The separator and the decimal mark, decided from all data lines together: a comma separates
// where a point already marks the decimals ("0.1,0"), where lines hold several commas or end
// with one, or where a blank follows it; a lone comma between digits is a decimal comma.
void DecideSeparator(const MarkCounts& marks, bool bracketed, FileLayout& layout) {
  if (marks.semicolons > 0 || (marks.endsWithSemicolon && marks.semicolons != -1)) {
    layout.separator = FieldSeparator::Semicolon;
    layout.separatorEndsLines = marks.endsWithSemicolon;
    layout.decimalMark = marks.commaBetweenDigits ? DecimalMark::Comma : DecimalMark::Point;
    return;
  }
  const bool someComma = marks.commas > 0 || (marks.commas == -2 && marks.endsWithComma);
  if (!someComma || (marks.commasGroupThousands && !marks.endsWithComma && !bracketed)) {
    layout.decimalMark =
        marks.commaBetweenDigits && !marks.point ? DecimalMark::Comma : DecimalMark::Point;
    return;
  }
  const bool separates =
      bracketed || marks.point || marks.commas > 1 || marks.endsWithComma || marks.commaThenBlank;
  if (separates) {
    layout.separator = FieldSeparator::Comma;
    layout.separatorEndsLines = marks.endsWithComma;
  } else {
    layout.decimalMark = DecimalMark::Comma;
  }
}

// The numbers of a data line under the file's separator: its fields that are not empty.
int NumbersOfLine(std::string_view line, FieldSeparator separator) {
  const char mark = separator == FieldSeparator::Comma       ? ','
                    : separator == FieldSeparator::Semicolon ? ';'
                                                             : ' ';
  int numbers = 0;
  bool inField = false;
  for (char c : line) {
    const bool apart = IsSpace(c) || c == mark || c == '[' || c == ']';
    numbers += !apart && !inField ? 1 : 0;
    inField = !apart;
  }
  return numbers;
}

std::optional<BlankGrouped> FindBlankGroupedNumber(std::string_view text) {
  // A group after a blank starts with a zero ("1 000.5"): a number written so is rare, a blank
  // before it is the mark to look for.
  for (std::size_t at = text.find(" 0"); at != std::string_view::npos;
       at = text.find(" 0", at + 1)) {
    const std::size_t group = at + 1;
    if (IsBlankGroupedTail(WordAt(text, group))) {
      if (const std::optional<std::size_t> start = BlankGroupedStart(text, group)) {
        return BlankGrouped{*start, BlankGroupedText(text, *start, group)};
      }
    }
  }
  return std::nullopt;
}

}  // namespace

namespace {

// The lines at the top of a file before its first line of data.
struct Header {
  int lines = 0;  // the last of them that is not blank, counted from 1
  std::size_t end = 0;
  std::string_view firstLine;
  std::size_t dataStart = 0;  // the text's size where no line holds data
  bool tooLong = false;       // no data within the longest header
};

Header ReadHeader(std::string_view text) {
  Header header;
  std::size_t at = 0;
  int lineNumber = 0;
  const std::size_t labViewStart = LabViewNumbersStart(text);
  // The header: lines up to the first that holds data. A header is a few dozen lines at most;
  // beyond that the file is text without numbers near its top, whatever may stand further down,
  // and its junk, however long, is not read line by line here.
  constexpr int kLongestHeader = 1000;
  for (; at < text.size(); at = LineAt(text, at).next) {
    const Line line = LineAt(text, at);
    if (at >= labViewStart && HoldsData(line.text)) {
      break;
    }
    if (++lineNumber > kLongestHeader) {
      header.tooLong = true;
      break;
    }
    if (!IsBlankLine(line.text)) {
      header.firstLine = header.lines == 0 ? Trimmed(line.text) : header.firstLine;
      header.lines = lineNumber;
      header.end = line.next;
    }
  }
  header.dataStart = at;
  return header;
}

}  // namespace

std::size_t NumbersStart(std::string_view text) {
  const Header header = ReadHeader(text);
  return header.tooLong ? 0 : header.dataStart;
}

FileLayout ReadFileLayout(std::string_view text) {
  FileLayout layout;
  const Header header = ReadHeader(text);
  const std::size_t at = header.dataStart;
  const std::size_t headerEnd = header.end;
  const std::string_view firstHeaderLine = header.firstLine;
  layout.headerLines = header.lines;
  if (header.tooLong) {
    layout.headerLines = 0;
    layout.numbersEnd = at;
    return layout;
  }
  if (at >= text.size()) {
    layout.headerLines = 0;  // no numbers: no header either
    layout.numbersEnd = text.size();
    return layout;
  }
  layout.exporter = ExporterOf(text.substr(0, headerEnd));
  layout.numbersStart = at;
  const Line first = LineAt(text, at);
  layout.firstDataLine = Trimmed(first.text);
  layout.bracketed = OpeningLength(layout.firstDataLine) > 0;
  layout.elided = layout.bracketed && text.find("...") != std::string_view::npos;
  // The data: lines up to the first without data, the header of a second export where data
  // follows it.
  // The separator, the decimal mark and the numbers on a line are decided by the first lines
  // of data: thousands of lines vote as surely as millions, and a record's millions are then
  // only told from the lines that hold no data.
  constexpr int kVotingLines = 4096;
  MarkCounts marks;
  std::size_t dataEnd = at;
  std::size_t votesEnd = at;
  for (std::size_t line = at; line < text.size(); line = dataEnd) {
    const Line current = LineAt(text, line);
    if (!IsBlankLine(current.text) && !HoldsData(current.text)) {
      if (IsSecondHeader(current.text, firstHeaderLine) && DataFollowsSoon(text, current.next)) {
        layout.secondHeaderLine = LineOf(text, current.start);
      }
      break;
    }
    if (!IsBlankLine(current.text)) {
      if (layout.dataLines < kVotingLines) {
        marks.Add(current.text);
        votesEnd = current.next;
      }
      ++layout.dataLines;
    }
    dataEnd = current.next;
  }
  layout.numbersEnd = dataEnd;
  DecideSeparator(marks, layout.bracketed, layout);
  // How many numbers each data line holds, now that the separator is known.
  for (std::size_t line = at; line < votesEnd;) {
    const Line current = LineAt(text, line);
    if (!IsBlankLine(current.text)) {
      const int numbers = NumbersOfLine(current.text, layout.separator);
      layout.numbersPerLine = line == at || layout.numbersPerLine == numbers ? numbers : 0;
      if (layout.numbersPerLine == 0) {
        break;
      }
    }
    line = current.next;
  }
  layout.blankGrouped = FindBlankGroupedNumber(text.substr(0, dataEnd));
  return layout;
}
