/*
 * Works out why reading stopped at a given word of a data file, and turns that into a Finding.
 * DescribeBadWord tries three groups of causes in a fixed order, and the first that matches wins:
 * bytes that are not text, then the word's place in the file's layout (header, second export
 * header, separated fields), then the word's own spelling. It then counts the further words after
 * it that would also stop the reader. BadWordFinding maps the resulting BadWord to a FindingKind
 * and copies only the fields that kind needs.
 */
#include "model/report/bad_word.h"

#include <algorithm>

#include "model/load/characters.h"
#include "model/load/decimal_float.h"
#include "model/load/file_text.h"
#include "model/report/formats.h"

namespace {

// This covers the C0 controls and DEL; the unsigned cast keeps bytes above 0x7F, such as UTF-8
// sequences, from counting.
bool IsControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F;
}

// Parts separated by ";" or ",", at least one of them a number.
bool HasColumns(std::string_view word) {
  // Without this exit a plain number with no separator would count as columns through the loop
  // below.
  if (word.find_first_of(";,") == std::string_view::npos) {
    return false;
  }
  while (!word.empty()) {
    // For "a;1.5" the first part "a" is no number, "a;" is dropped, and then "1.5" is. The min
    // turns npos into the word's end for the last part.
    const std::size_t separator = std::min(word.find_first_of(";,"), word.size());
    if (IsDecimalFloat(word.substr(0, separator))) {
      return true;
    }
    word.remove_prefix(std::min(separator + 1, word.size()));
  }
  return false;
}

// A number once its invisible characters are taken out: the first of them, and where. Leaves
// `bad` as it is when the word is not such a number.
bool DescribeInvisible(std::string_view word, BadWord& bad) {
  std::string visible;
  const InvisibleCharacter* first = nullptr;
  std::size_t firstAt = 0;
  // An invisible character may span several bytes, so the scan steps past all of them and keeps
  // only the bytes in between.
  for (std::size_t i = 0; i < word.size();) {
    const InvisibleCharacter* invisible = InvisibleCharacterAt(word, i);
    if (invisible == nullptr) {
      visible += word[i++];
      continue;
    }
    if (first == nullptr) {
      first = invisible;
      firstAt = i;
    }
    i += invisible->bytes.size();
  }
  // An out-of-range value still counts as a number here; only a word that holds no invisible
  // character, or that is no number even without them, is refused.
  if (first == nullptr || ParseDecimalFloat(visible).status == DecimalStatus::NotANumber) {
    return false;
  }
  // Since this is the first invisible character, the bytes before it are exactly the start of
  // `visible`: the offset equals visible.size() when nothing visible follows it.
  bad.offset = firstAt;
  bad.character = first->code;
  bad.visible = std::move(visible);
  return true;
}

// A run of zero bytes from `position`; with nothing but more of them and whitespace after it,
// all of them up to the end.
void DescribeNulBytes(std::string_view text, std::size_t position, BadWord& bad) {
  const std::string_view rest = text.substr(position);
  // For a rest of "\0\0 \n\0", every byte is a zero or whitespace, so toTheEnd holds and count is
  // 3; otherwise count is the length of the leading run of zeros only.
  bad.toTheEnd =
      std::all_of(rest.begin(), rest.end(), [](char c) { return c == '\0' || IsSpace(c); });
  bad.count = bad.toTheEnd ? static_cast<std::size_t>(std::count(rest.begin(), rest.end(), '\0'))
                           : std::min(rest.find_first_not_of('\0'), rest.size());
}

// Bytes that are no text: the whole file, a run of zero bytes, or a control byte in the word.
std::optional<BadWordKind> KindOfBytes(std::string_view text, std::size_t position, BadWord& bad) {
  const std::string_view word = WordAt(text, position);
  // The encoding is judged for the whole file before the word is looked at, so a non-text file
  // gets NotText whatever the word is.
  bad.encoding = FileEncodingOf(text);
  if (bad.encoding != FileEncoding::Text) {
    return BadWordKind::NotText;
  }
  if (word.front() == '\0') {
    DescribeNulBytes(text, position, bad);
    return BadWordKind::NulBytes;
  }
  // The offset is a byte index into the word; BadWordFinding uses it to cut the shown text before
  // the control byte.
  if (const auto control = std::find_if(word.begin(), word.end(), IsControl);
      control != word.end()) {
    bad.offset = static_cast<std::size_t>(control - word.begin());
    return BadWordKind::ControlByte;
  }
  return std::nullopt;
}

// Where the line after the one of `position` starts; the text's size on the last line.
std::size_t NextLineStart(std::string_view text, std::size_t position) {
  const std::size_t lineEnd = std::min(text.find_first_of("\r\n", position), text.size());
  return SkipSpace(text, lineEnd);
}

// What the file's layout makes of the word: a line of its header, a second export's header, or
// numbers that its commas or semicolons separate.
std::optional<BadWordKind> KindOfPlace(std::string_view text, std::size_t position, BadWord& bad) {
  const FileLayout& layout = bad.layout;
  // This is checked before the header test, so that a file holding only words is not reported as a
  // file with a header.
  if (layout.dataLines == 0 && layout.numbersEnd == text.size()) {
    return BadWordKind::TextOnly;
  }
  if (bad.line <= layout.headerLines) {
    return BadWordKind::HeaderLines;
  }
  if (bad.line == layout.secondHeaderLine) {
    return BadWordKind::SecondHeader;
  }
  const std::string_view word = WordAt(text, position);
  // A comma or semicolon counts only when it is the layout's own separator. Bracketed layouts
  // count brackets, parentheses and commas as well.
  const bool separated =
      (layout.separator == FieldSeparator::Comma && word.find(',') != std::string_view::npos) ||
      (layout.separator == FieldSeparator::Semicolon && word.find(';') != std::string_view::npos);
  if (separated || (layout.bracketed && word.find_first_of("[](,") != std::string_view::npos)) {
    return BadWordKind::Separated;
  }
  return std::nullopt;
}

// A word of text: a number written another way, or else what the words around it make it.
BadWordKind KindOfWord(std::string_view text, std::size_t position, BadWord& bad) {
  const std::string_view word = WordAt(text, position);
  // A word that reads as a number too large for a float is told as such before any other spelling
  // is tried.
  if (ParseDecimalFloat(word).status == DecimalStatus::OutOfRange) {
    return BadWordKind::OutOfRange;
  }
  // For blank-grouped thousands the stopped word is only the last group. BlankGroupedStart looks
  // back for the earlier groups, and `written` is widened to the whole group.
  if (IsBlankGroupedTail(word)) {
    if (const std::optional<std::size_t> start = BlankGroupedStart(text, position)) {
      bad.written = BlankGroupedText(text, *start, position);
      bad.number = NumberLike{NumberSpelling::Thousands, UngroupedNumber(bad.written), {}};
      return BadWordKind::NumberLike;
    }
  }
  if (const std::optional<SpelledPhrase> phrase = PhraseAt(text, position)) {
    bad.written = phrase->written;
    bad.number = NumberLike{phrase->spelling, {}, {}};
    return BadWordKind::NumberLike;
  }
  // A number followed by a character that cannot be seen, a zero-width space say, has no unit.
  bad.number = ReadNumberLike(word);
  // A unit reading is held back so that the invisible-character test below can claim the word
  // first.
  if (bad.number && bad.number->spelling != NumberSpelling::Unit) {
    return BadWordKind::NumberLike;
  }
  if (DescribeInvisible(word, bad)) {
    // This drops the unit reading so that BadWordFinding does not copy its number or unit.
    bad.number.reset();
    return BadWordKind::Invisible;
  }
  // The unit reading that was held back is used only when no invisible character explains the
  // word.
  if (bad.number) {
    return BadWordKind::NumberLike;
  }
  if (HasColumns(word)) {
    return BadWordKind::Columns;
  }
  if ((bad.number = UnitAfterBlank(text, position))) {
    return BadWordKind::UnitApart;
  }
  return BadWordKind::NotANumber;
}

// The numbers between them are passed by the reader of a record's numbers, a block at a time.
void CountFurtherBadWords(std::string_view text, std::size_t from, BadWord& bad) {
  // Each run reads numbers until it reaches a word that is not one. A run that is Ok but fills
  // fewer than kBlock values has reached the end of the text.
  constexpr int kBlock = 1024;
  float block[kBlock];
  const char* const end = text.data() + text.size();
  for (const char* at = text.data() + std::min(from, text.size()); at < end;) {
    const DecimalRun run = ReadDecimalFloats(at, end, block, kBlock);
    at = run.stop;
    if (run.status != DecimalStatus::Ok) {
      const auto position = static_cast<std::size_t>(at - text.data());
      // Only the first further bad word sets nextLine.
      bad.nextLine = bad.further == 0 ? LineOf(text, position) : bad.nextLine;
      ++bad.further;
      // This skips the word that stopped the run, since the next run would otherwise stop on the
      // same word again and again.
      at += WordAt(text, position).size();
    } else if (run.count < kBlock) {
      return;
    }
  }
}

// Where the words to count after the bad one start: after the header, or after the word.
std::size_t AfterBadWord(std::string_view text, std::size_t position, const BadWord& bad) {
  // For a header, counting resumes where the numbers start, so the header's other words are not
  // counted as further bad words.
  if (bad.kind == BadWordKind::HeaderLines) {
    return bad.layout.numbersStart;
  }
  if (bad.kind == BadWordKind::SecondHeader) {
    return NextLineStart(text, position);
  }
  return position + WordAt(text, position).size();
}

}  // namespace

// `written` starts as the stopped word; KindOfWord may widen it to a whole number grouped by
// blanks, or to a phrase.
BadWord DescribeBadWord(std::string_view text, std::size_t position) {
  BadWord bad;
  bad.written = WordAt(text, position);
  bad.line = LineOf(text, position);
  // The file layout is read only for text, and only when the bytes alone do not explain the word.
  if (const std::optional<BadWordKind> bytes = KindOfBytes(text, position, bad)) {
    bad.kind = *bytes;
  } else {
    bad.layout = ReadFileLayout(text);
    const std::optional<BadWordKind> place = KindOfPlace(text, position, bad);
    bad.kind = place ? *place : KindOfWord(text, position, bad);
  }
  // Nothing is counted after a non-text file, or after zero bytes that run to the end, since no
  // readable word follows either.
  if (bad.kind != BadWordKind::NotText && !(bad.kind == BadWordKind::NulBytes && bad.toTheEnd)) {
    CountFurtherBadWords(text, AfterBadWord(text, position, bad), bad);
  }
  return bad;
}

namespace {

// Text never reaches this function, because NotText is set only for other encodings; every
// encoding not listed maps to Utf16.
FindingKind KindOfEncoding(FileEncoding encoding) {
  switch (encoding) {
    case FileEncoding::ZipWorkbook:
      return FindingKind::ZipWorkbook;
    case FileEncoding::OldWorkbook:
      return FindingKind::OldWorkbook;
    case FileEncoding::MatFile:
      return FindingKind::MatFile;
    case FileEncoding::Gzip:
      return FindingKind::Gzip;
    case FileEncoding::WebPage:
      return FindingKind::WebPage;
    case FileEncoding::Utf32:
      return FindingKind::Utf32;
    default:
      return FindingKind::Utf16;
  }
}

// This is reached only for NumberLike, and every path in KindOfWord that returns NumberLike sets
// bad.number first.
FindingKind KindOfSpelling(const BadWord& bad) {
  const NumberLike& number = *bad.number;
  switch (number.spelling) {
    case NumberSpelling::Infinity:
      return FindingKind::Infinity;
    case NumberSpelling::NaN:
      return FindingKind::NaN;
    case NumberSpelling::FormulaError:
      return FindingKind::FormulaError;
    case NumberSpelling::DashForMinus:
      return FindingKind::DashForMinus;
    case NumberSpelling::ClockTime:
      return FindingKind::ClockTime;
    case NumberSpelling::Date:
      return FindingKind::Date;
    case NumberSpelling::CutExponent:
      return FindingKind::CutExponent;
    case NumberSpelling::Hexadecimal:
      return FindingKind::Hexadecimal;
    case NumberSpelling::LetterForDigit:
      return FindingKind::LetterForDigit;
    case NumberSpelling::TimesTenPower:
      return FindingKind::TimesTenPower;
    case NumberSpelling::BareHexadecimal:
      return FindingKind::BareHexadecimal;
    case NumberSpelling::Quoted:
      return FindingKind::Quoted;
    case NumberSpelling::Glued:
      return FindingKind::Glued;
    case NumberSpelling::NoValue:
      return FindingKind::NoValue;
    case NumberSpelling::FortranExponent:
      return FindingKind::FortranExponent;
    case NumberSpelling::Thousands:
      // Where more such words follow, one edit takes the separators out of the whole file.
      return bad.further > 0 && ThousandsSeparatorOf(bad.written) ? FindingKind::ThousandsEverywhere
                                                                  : FindingKind::Thousands;
    case NumberSpelling::TrailingMinus:
      return FindingKind::TrailingMinus;
    case NumberSpelling::DecimalComma:
      // Where the whole file writes decimal commas, one edit mends them all.
      return bad.layout.decimalMark == DecimalMark::Comma && bad.further > 0
                 ? FindingKind::DecimalCommasEverywhere
                 : FindingKind::DecimalComma;
    default:
      // The Unit spelling, and any spelling not listed above, ends up here: a "%" unit gets its
      // own kind.
      return number.unit == "%" ? FindingKind::Percent : FindingKind::Unit;
  }
}

FindingKind KindOfHeader(const FileLayout& layout) {
  // Any table layout other than LabView gets this kind before the exporter is looked at.
  if (IsTable(layout) && layout.exporter != Exporter::LabView) {
    return FindingKind::HeaderOverColumns;  // deleting it leaves columns
  }
  switch (layout.exporter) {
    case Exporter::Octave:
      return FindingKind::HeaderOctave;
    case Exporter::LabView:
      return IsTable(layout) ? FindingKind::HeaderLabViewColumns : FindingKind::HeaderLabView;
    case Exporter::Comments:
      return layout.headerLines == 1 ? FindingKind::CommentLine : FindingKind::CommentLines;
    default:
      return layout.headerLines == 1 ? FindingKind::HeaderWord : FindingKind::HeaderLines;
  }
}

FindingKind KindOfSeparators(const FileLayout& layout) {
  const bool decimalComma = layout.decimalMark == DecimalMark::Comma;
  // The checks run from most to least specific: elided, then bracketed, then table, then lines
  // ending in a separator with one number each, then a plain separated row.
  if (layout.elided) {
    return FindingKind::ElidedList;
  }
  if (layout.bracketed) {
    return FindingKind::BracketedList;
  }
  if (IsTable(layout)) {
    return decimalComma ? FindingKind::SemicolonColumnsDecimalComma : FindingKind::SeparatedColumns;
  }
  if (layout.separatorEndsLines && layout.numbersPerLine == 1) {
    return decimalComma ? FindingKind::SeparatorEndsLinesDecimalComma
                        : FindingKind::SeparatorEndsLines;
  }
  return decimalComma ? FindingKind::SeparatedRowDecimalComma : FindingKind::SeparatedRow;
}

// Where in the word a character that cannot be seen stands: before, in or after its number.
FindingKind KindOfInvisible(const BadWord& bad) {
  // For "1.5" followed by a zero-width space, the offset is 3 and visible.size() is 3, so the
  // character is told as after the number.
  return bad.offset == 0                    ? FindingKind::InvisibleBefore
         : bad.offset >= bad.visible.size() ? FindingKind::InvisibleAfter
                                            : FindingKind::InvisibleIn;
}

FindingKind KindOf(const BadWord& bad) {
  switch (bad.kind) {
    case BadWordKind::NotText:
      return KindOfEncoding(bad.encoding);
    case BadWordKind::NulBytes:
      return bad.toTheEnd ? FindingKind::NulBytesToTheEnd : FindingKind::NulBytes;
    case BadWordKind::ControlByte:
      return bad.offset == 0 ? FindingKind::ControlByte : FindingKind::ControlByteAfter;
    case BadWordKind::Invisible:
      return KindOfInvisible(bad);
    case BadWordKind::NumberLike:
      return KindOfSpelling(bad);
    case BadWordKind::UnitApart:
      return FindingKind::UnitApart;
    case BadWordKind::OutOfRange:
      return FindingKind::OutOfRange;
    case BadWordKind::HeaderLines:
      return KindOfHeader(bad.layout);
    case BadWordKind::SecondHeader:
      return FindingKind::SecondHeader;
    case BadWordKind::TextOnly:
      return FindingKind::TextOnly;
    case BadWordKind::Separated:
      return KindOfSeparators(bad.layout);
    case BadWordKind::Columns:
      return FindingKind::ColumnsInWord;
    default:
      return FindingKind::NotANumber;
  }
}

}  // namespace

Finding BadWordFinding(int file, const BadWord& bad) {
  Finding finding;
  finding.kind = KindOf(bad);
  finding.file = file;
  // A non-text file has no word or line to show, so only the kind and the file are set.
  if (bad.kind == BadWordKind::NotText) {
    return finding;
  }
  finding.line = bad.line;
  finding.written = std::string(bad.written);
  const FileLayout& layout = bad.layout;
  if (bad.number) {
    finding.number = bad.number->number;
    finding.unit = std::string(bad.number->unit);
  }
  if (bad.kind == BadWordKind::ControlByte) {
    // The code is the control byte itself; the shown text is cut to the bytes before it.
    finding.code = static_cast<unsigned char>(bad.written[bad.offset]);
    finding.written = std::string(bad.written.substr(0, bad.offset));
  } else if (bad.kind == BadWordKind::Invisible) {
    finding.code = static_cast<std::uint32_t>(bad.character);
    // The number shown is the word with its invisible characters taken out.
    finding.number = bad.visible;
  } else if (bad.kind == BadWordKind::NulBytes) {
    finding.count = static_cast<std::int64_t>(bad.count);
  } else if (bad.kind == BadWordKind::HeaderLines || bad.kind == BadWordKind::Separated) {
    finding.lastLine = layout.headerLines;
    finding.count = layout.numbersPerLine;
    // Every separator other than the semicolon is shown as a comma.
    finding.separator = layout.separator == FieldSeparator::Semicolon ? ';' : ',';
    finding.decimalComma = layout.decimalMark == DecimalMark::Comma;
    // This flags a first data line that mentions "np." or starts with "array(".
    finding.typeNames = layout.firstDataLine.find("np.") != std::string_view::npos ||
                        layout.firstDataLine.starts_with("array(");
    // Only header findings carry the line of a second export's header.
    finding.secondExportLine = bad.kind == BadWordKind::HeaderLines ? layout.secondHeaderLine : 0;
  }
  // A number grouped by blanks: its first groups were numbers of their own.
  finding.groupedRead =
      finding.kind == FindingKind::Thousands && bad.written.find(' ') != std::string_view::npos;
  finding.wordTail = true;
  finding.further = bad.further;
  finding.nextLine = bad.nextLine;
  return finding;
}
