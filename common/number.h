// Reading, showing and rounding numbers.
//
// Fields hold numbers as decimal text with one decimal separator character
// (the first character of the regional settings' decimal symbol; a full stop
// when they give none). No thousands separator is read or written. These are
// the most reused functions of the program: every field goes through them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/ext.h"

namespace dorva {

// The decimal separator in force, shared by every window of a run.
struct NumberFormat {
  char32_t separator = U',';
};

// The decimal separator to use for a regional-settings decimal symbol: its
// first character, or a full stop when the symbol is empty.
char32_t SeparatorFromSymbol(std::string_view decimalSymbol);

// Whether `c` can stand between the integer part and the fraction: not a
// digit, a sign, an exponent letter, a blank or a control character, so a
// number text written with it reads back unchanged.
bool IsUsableSeparator(char32_t c);

// A number text typed with `from` as its separator, written with `to`
// ("0.25" from '.' to ',' is "0,25"); the value it reads as stays the same.
// A text that is not a number with `from` comes back as it is.
std::string WithSeparator(std::string_view text, char32_t from, char32_t to);

// Reads `text` as a number. Raises the conversion error naming the whole text
// when it is not one. The value is extended; storing it may overflow.
Ext ReadNumber(std::string_view text, char32_t separator);
// The same question asked without an error: the number `text` reads as, or
// nothing when it is not one (for hints and texts that only look).
std::optional<Ext> TryReadNumber(std::string_view text, char32_t separator);

// The general format with 15 significant digits ("0", "-3,25", "1E15",
// "1,23E-5"). A value that is not finite raises the error its store would
// (invalid operation for a not-a-number, overflow for an infinity).
// The general format of ShowNumber for the significant `digits` d1d2... (no
// trailing zeros, at least one) of the value 0.d1d2... × 10^exp10: plain
// between 10^-4 and 10^15, else "d,ddE±x".
std::string GeneralFormat(bool negative, const std::string& digits, int exp10,
                          char32_t separator);
std::string ShowNumber(double value, char32_t separator);
inline std::string ShowNumber(Real value, char32_t separator) {
  return ShowNumber(value.value(), separator);
}

// A whole number in plain decimal digits.
std::string ShowInt(std::int64_t value);

// x rounded to 2 (3) decimals, an exact half of the last unit to even:
// p = x*k stored as double, n = p rounded half-even, result n/k.
double RoundTo2(double x);
double RoundTo3(double x);
inline Real RoundTo2(Real x) { return RoundTo2(x.value()); }
inline Real RoundTo3(Real x) { return RoundTo3(x.value()); }

}  // namespace dorva
