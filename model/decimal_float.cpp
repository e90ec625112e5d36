// Decimal text to single precision, correctly rounded. The program decides what a number looks
// like; fast_float converts the digits. fast_float on its own would also take "inf", "nan" and a
// second sign, would refuse a leading "+", would stop before an exponent without digits and would
// give infinity for a number beyond the range: those cases are settled here.
#include "model/decimal_float.h"

#include <fast_float/fast_float.h>

#include <cmath>
#include <system_error>

namespace {

bool IsDigit(char c) {
  return static_cast<unsigned char>(c) - unsigned{'0'} < 10u;
}

bool IsExponentMark(char c) {
  return c == 'e' || c == 'E';
}

// fast_float reads "1e" and "1.5E-" as 1 and 1.5, stopping at the mark; here an exponent mark
// without digits spoils the number. A mark after a complete exponent, as in "1e5e5", is simply
// the first character that cannot continue the number.
bool EndsAtBareExponentMark(const char* digits, const char* stop, const char* end) {
  if (stop == end || !IsExponentMark(*stop)) {
    return false;
  }
  for (const char* p = digits; p != stop; ++p) {
    if (IsExponentMark(*p)) {
      return false;
    }
  }
  return true;
}

DecimalRead NoNumberAt(const char* begin) {
  return {{DecimalStatus::NotANumber, 0.0f}, begin};
}

}  // namespace

// fast_float keeps an exponent exact up to 2,684,354,559 and then stops adding digits to it. Only
// a number whose own digits run to billions of characters could then be misread, and no block
// that long fits the 32-bit program's address space.
DecimalRead ReadDecimalFloat(const char* begin, const char* end) {
  const char* digits = begin;
  const bool negative = digits != end && *digits == '-';
  if (digits != end && (*digits == '+' || *digits == '-')) {
    ++digits;
  }
  // Only a digit or the point may start the unsigned part: this keeps out a second sign and the
  // infinity and not-a-number words that fast_float would take.
  if (digits == end || !(IsDigit(*digits) || *digits == '.')) {
    return NoNumberAt(begin);
  }
  float magnitude = 0.0f;
  const fast_float::from_chars_result read = fast_float::from_chars(digits, end, magnitude);
  if (read.ec != std::errc() || EndsAtBareExponentMark(digits, read.ptr, end)) {
    return NoNumberAt(begin);
  }
  if (std::isinf(magnitude)) {
    return {{DecimalStatus::OutOfRange, 0.0f}, read.ptr};
  }
  // The sign is applied to the correctly rounded magnitude, so underflow keeps it: "-1e-60" is
  // -0.0f.
  return {{DecimalStatus::Ok, negative ? -magnitude : magnitude}, read.ptr};
}

DecimalFloat ParseDecimalFloat(std::string_view text) {
  const char* const end = text.data() + text.size();
  const DecimalRead read = ReadDecimalFloat(text.data(), end);
  if (read.end != end) {
    return {DecimalStatus::NotANumber, 0.0f};
  }
  return read.number;
}
