// Finds the pattern around the numbers of any text and removes it. The edit keeps every line end
// and leaves each line that it changes as words that the program reads as numbers.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "model/load/decimal_float.h"
#include "model/load/file_text.h"
#include "model/report/line_pattern.h"

namespace {

bool AllNumbers(std::string_view line) {
  for (std::size_t at = SkipSpace(line, 0); at < line.size(); at = SkipSpace(line, at)) {
    const std::string_view word = WordAt(line, at);
    if (!IsDecimalFloat(word)) {
      return false;
    }
    at += word.size();
  }
  return true;
}

// The text from `at` to the next CR or LF.
std::string_view PieceAt(std::string_view text, std::size_t at) {
  return text.substr(at, std::min(text.find_first_of("\r\n", at), text.size()) - at);
}

// Whether the edited text has the same CR and LF bytes in the same order, and between them the
// same text or numbers.
bool EditKeepsLines(std::string_view text, std::string_view edited) {
  for (std::size_t at = 0, editedAt = 0;; ++at, ++editedAt) {
    const std::string_view piece = PieceAt(text, at);
    const std::string_view editedPiece = PieceAt(edited, editedAt);
    at += piece.size();
    editedAt += editedPiece.size();
    if (piece != editedPiece && !AllNumbers(editedPiece)) {
      return false;
    }
    if (at == text.size() || editedAt == edited.size()) {
      return at == text.size() && editedAt == edited.size();
    }
    if (text[at] != edited[editedAt]) {
      return false;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::optional<AroundNumbers> found = FindAroundNumbers(text, ReadFileLayout(text));
  if (!found) {
    return 0;
  }
  const std::string edited = RemoveAroundNumbers(text, *found);
  if (!EditKeepsLines(text, edited)) {
    std::fprintf(stderr, "the edit of \"%s\" gave \"%s\"\n", text.c_str(), edited.c_str());
    std::abort();
  }
  return 0;
}
