// Decimal numbers of a data file to single precision, correctly rounded.
#pragma once

#include <string_view>

enum class DecimalStatus {
  // value holds the number, correctly rounded to nearest-even; underflow gives 0 or a subnormal,
  // with the number's sign ("-0" and "-1e-60" give -0.0f)
  Ok,
  NotANumber,  // the text is not exactly one number
  OutOfRange,  // the number rounds beyond the largest single-precision value
};

struct DecimalFloat {
  DecimalStatus status = DecimalStatus::NotANumber;
  float value = 0;
};

// Reads `text` as exactly one number: an optional sign "+" or "-", digits with an optional "."
// and more digits (at least one digit in all), then, only after a digit, an optional exponent
// "e" or "E" with an optional sign and at least one digit. The point is "." whatever the locale;
// there are no hexadecimal, infinity or not-a-number forms. Nothing may precede or follow.
DecimalFloat ParseDecimalFloat(std::string_view text);

// Whether `text` is exactly one number of that form, within the range.
inline bool IsDecimalFloat(std::string_view text) {
  return ParseDecimalFloat(text).status == DecimalStatus::Ok;
}

// Where reading the numbers of a text stopped.
struct DecimalRun {
  int count = 0;  // numbers stored
  // The end of the text; just after the last number stored when there was no more room; or the
  // start of the word that stopped the run.
  const char* stop = nullptr;
  DecimalStatus status = DecimalStatus::Ok;  // why the word at `stop` stopped the run, or Ok
};

// Reads the words of the text between `begin` and `end`, separated by whitespace, each as one
// number of the form above, into `values`, until the text ends, `room` numbers are stored, or a
// word is not a number or lies beyond the range. One loop for a record's millions of numbers.
DecimalRun ReadDecimalFloats(const char* begin, const char* end, float* values, int room);
