// Decimal text to single precision, correctly rounded. The program decides what a number looks
// like; fast_float converts the digits. fast_float on its own would refuse a leading "+", would
// also take "inf" and "nan", would stop before an exponent without digits and would give infinity
// for a number beyond the range: those cases are settled here, off the path of common numbers.
#include "model/load/decimal_float.h"

#include <fast_float/fast_float.h>

#include <cmath>
#include <system_error>

#include "model/load/characters.h"

namespace {

struct NumberRead {
  DecimalFloat number;
  const char* end;  // just after the number; where it began when there is none
};

bool IsExponentMark(char c) {
  return c == 'e' || c == 'E';
}

NumberRead NoNumberAt(const char* begin) {
  return {{DecimalStatus::NotANumber, 0.0f}, begin};
}

// fast_float reads "1e" and "1.5E-" as 1 and 1.5, stopping at the mark; here an exponent mark
// without digits spoils the number. A mark after a complete exponent, as in "1e5e5", is only the
// first character that cannot continue the number.
bool EndsAtBareExponentMark(const char* begin, const char* stop) {
  for (const char* p = begin; p != stop; ++p) {
    if (IsExponentMark(*p)) {
      return false;
    }
  }
  return true;
}

// What fast_float read as infinity or not-a-number: its words for them, or a number beyond the
// range.
NumberRead NonFinite(const char* begin, const char* stop) {
  const char* const unsignedPart = begin + (*begin == '-' || *begin == '+' ? 1 : 0);
  if (!IsDigit(*unsignedPart) && *unsignedPart != '.') {
    return NoNumberAt(begin);
  }
  return {{DecimalStatus::OutOfRange, 0.0f}, stop};
}

// Reads the number that starts at `begin`, up to the first character that cannot continue it.
// fast_float keeps an exponent exact up to 2,684,354,559 and then stops adding digits to it: only
// a number whose own digits run to billions of characters could then be misread, and no block
// that long fits the 32-bit program's address space.
inline NumberRead ReadNumber(const char* begin, const char* end) {
  // fast_float knows only the sign "-". After a "+" the unsigned number must follow, so that
  // "+-5", "+inf" and "+nan" are no numbers.
  const char* digits = begin;
  if (digits != end && *digits == '+') {
    ++digits;
    if (digits == end || !(IsDigit(*digits) || *digits == '.')) {
      return NoNumberAt(begin);
    }
  }
  float value = 0.0f;
  const fast_float::from_chars_result read = fast_float::from_chars(digits, end, value);
  if (read.ec != std::errc()) {
    return NoNumberAt(begin);
  }
  if (!std::isfinite(value)) {
    return NonFinite(begin, read.ptr);
  }
  if (read.ptr != end && IsExponentMark(*read.ptr) && EndsAtBareExponentMark(begin, read.ptr)) {
    return NoNumberAt(begin);
  }
  return {{DecimalStatus::Ok, value}, read.ptr};
}

}  // namespace

DecimalFloat ParseDecimalFloat(std::string_view text) {
  const char* const end = text.data() + text.size();
  const NumberRead read = ReadNumber(text.data(), end);
  if (read.end != end) {
    return {DecimalStatus::NotANumber, 0.0f};
  }
  return read.number;
}

// Flattened, so that fast_float's conversion is inlined into the loop: a call per number, with
// its saving and restoring of registers, would add about a third to the conversion's own cost.
[[gnu::flatten]] DecimalRun ReadDecimalFloats(const char* begin, const char* end, float* values,
                                              int room) {
  DecimalRun run;
  const char* position = begin;
  while (run.count < room) {
    while (position != end && IsSpace(*position)) {
      ++position;
    }
    if (position == end) {
      break;
    }
    const NumberRead read = ReadNumber(position, end);
    // A number runs up to a space or the end of the text: "12,5" is not 12.
    if (read.number.status != DecimalStatus::Ok) {
      return {run.count, position, read.number.status};
    }
    if (read.end != end && !IsSpace(*read.end)) {
      return {run.count, position, DecimalStatus::NotANumber};
    }
    values[run.count++] = read.number.value;
    position = read.end;
  }
  run.stop = position;
  return run;
}
