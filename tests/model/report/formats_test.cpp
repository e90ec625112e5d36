/*
 * Runs each row of the shared tables of spellings, phrases, header signatures, comment marks,
 * instrument markers, invisible characters, dashes and thousands separators through the reader
 * that meets it. Each row is wrapped in SCOPED_TRACE, so a failure names that row.
 */
#include "model/report/formats.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "model/report/bad_word.h"
#include "model/report/beyond_chart.h"
#include "model/report/file_layout.h"
#include "model/report/number_like.h"

namespace {

// Every row of the table of formats is recognised where the report meets it, so that a row added
// there is known without a further change.

template <typename Table>
void ExpectWordsRead(const Table& table, std::string_view prefix) {
  // Each row's written form follows the prefix and must read back with that row's spelling; a
  // failed ASSERT returns from the helper, ending the rest of that table.
  for (const Spelling& row : table) {
    const std::string word = std::string(prefix) + std::string(row.written);
    SCOPED_TRACE(word);
    const std::optional<NumberLike> read = ReadNumberLike(word);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->spelling, row.spelling);
  }
}

TEST(Formats, ReadsEveryWord) {
  ExpectWordsRead(kNonFiniteWords, "");
  ExpectWordsRead(kNonFiniteWords, "-");  // after a sign
  ExpectWordsRead(kOldMicrosoftNonFinite, "-1.#");
  ExpectWordsRead(kNoValueWords, "");
  ExpectWordsRead(kFormulaErrors, "");
}

TEST(Formats, FindsEveryPhraseAmidText) {
  for (const Spelling& row : kPhrases) {
    SCOPED_TRACE(row.written);
    const std::string text = "1.5\n" + std::string(row.written) + "\n2.5\n";
    // Offset 4 is where the phrase begins, just past the four bytes of "1.5\n".
    const std::optional<SpelledPhrase> phrase = PhraseAt(text, 4);
    ASSERT_TRUE(phrase.has_value());
    EXPECT_EQ(phrase->written, row.written);
    EXPECT_EQ(phrase->spelling, row.spelling);
  }
}

TEST(Formats, TellsTheExporterOfEverySignature) {
  for (const HeaderSignature& row : kHeaderSignatures) {
    SCOPED_TRACE(row.start);
    // Two data lines follow the signature, so the file has data after its header.
    EXPECT_EQ(ReadFileLayout(std::string(row.start) + "\n1.0\n2.0\n").exporter, row.exporter);
  }
}

// A line of numbers after a comment mark is a comment, not data.
TEST(Formats, TakesALineAfterEveryCommentMarkForAComment) {
  for (const CommentMark& row : kCommentMarks) {
    SCOPED_TRACE(row.start);
    // The numbers after the mark would read as data if the mark were ignored; the header must
    // still be one line.
    const FileLayout layout = ReadFileLayout(std::string(row.start) + " 1 2 3\n1.0\n2.0\n");
    EXPECT_EQ(layout.headerLines, 1);
    EXPECT_EQ(layout.exporter, Exporter::Comments);
  }
}

TEST(Formats, KnowsEveryInstrumentMarker) {
  for (const InstrumentMarker& row : kInstrumentMarkers) {
    SCOPED_TRACE(row.value);
    EXPECT_TRUE(IsInstrumentMarker(row.value));
    // eitherSign tells whether the negated value is a marker too; andBeyond tells whether the next
    // float above it still counts.
    EXPECT_EQ(IsInstrumentMarker(-row.value), row.eitherSign);
    EXPECT_EQ(IsInstrumentMarker(std::nextafter(row.value, std::numeric_limits<float>::max())),
              row.andBeyond);
  }
}

TEST(Formats, FindsEveryInvisibleCharacterInANumber) {
  for (const InvisibleCharacter& row : kInvisibleCharacters) {
    SCOPED_TRACE(static_cast<unsigned>(row.code));
    // Built by appending: GCC 12 warns wrongly (-Wrestrict) of a one-letter literal plus a string.
    std::string text(1, '1');
    text += row.bytes;
    text += "2.5\n";
    // The word starts at byte 0, and the invisible character sits at byte 1, just after the
    // leading digit.
    const BadWord bad = DescribeBadWord(text, 0);
    EXPECT_EQ(bad.kind, BadWordKind::Invisible);
    EXPECT_EQ(bad.character, row.code);
    EXPECT_EQ(bad.offset, 1u);
  }
}

TEST(Formats, ReadsEveryDashAsAMinus) {
  for (std::string_view dash : kDashes) {
    const std::optional<NumberLike> read = ReadNumberLike(std::string(dash) + "1.5");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->spelling, NumberSpelling::DashForMinus);
    // Whatever the dash, the number comes back with a plain ASCII minus.
    EXPECT_EQ(read->number, "-1.5");
  }
}

TEST(Formats, ReadsEveryThousandsSeparator) {
  for (std::string_view separator : kThousandsSeparators) {
    SCOPED_TRACE(separator);
    const std::string s(separator);
    const std::optional<NumberLike> read = ReadNumberLike("1" + s + "000" + s + "000");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->spelling, NumberSpelling::Thousands);
    // The separators are dropped from the number, leaving plain digits.
    EXPECT_EQ(read->number, "1000000");
  }
}

}  // namespace
