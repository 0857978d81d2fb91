/*
 * Parses decimal text into extended-precision values, writes doubles back as text and rounds
 * doubles to two or three decimals. TryReadNumber does the parsing; ReadNumber adds the conversion
 * error, and WithSeparator parses before and after swapping the separator to confirm that the
 * value held. ShowNumber cuts a double to 15 significant digits and passes them with a decimal
 * exponent to GeneralFormat, which picks the plain or the exponent form. No state is kept between
 * calls.
 */
#include "common/number.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "common/errors.h"
#include "common/utf8.h"

namespace dorva {

char32_t SeparatorFromSymbol(std::string_view decimalSymbol) {
  std::u32string chars = Utf8ToU32(decimalSymbol);
  return chars.empty() ? U'.' : chars.front();
}

namespace {

constexpr int kExponentCap = 500;

// 10^n for n >= 0 by binary powering in extended precision; false when the
// power leaves the extended range.
bool PowerOfTen(int n, long double* out) {
  long double result = 1.0L;
  long double base = 10.0L;
  while (n > 0) {
    if (n & 1) result *= base;
    n >>= 1;
    // Squaring only while bits remain matters near the top of the range: for n = 4096 one more
    // squaring would overflow although the result fits.
    if (n > 0) base *= base;
    if (std::isinf(result) || std::isinf(base)) return false;
  }
  *out = result;
  return true;
}

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

}  // namespace

bool IsUsableSeparator(char32_t c) {
  // U+FFFD is what Utf8ToU32 puts for bytes it can't decode, so as a separator it would let
  // malformed text read as a number.
  return !IsDigit(c) && c != U'+' && c != U'-' && c != U'E' && c != U'e' && c > U' ' &&
         c != 0x7F && !(c >= 0x80 && c < 0xA0) && c != U'\uFFFD' && c <= 0x10FFFF;
}

std::string WithSeparator(std::string_view text, char32_t from, char32_t to) {
  if (from == to) return std::string(text);
  const std::optional<Ext> value = TryReadNumber(text, from);
  if (!value) return std::string(text);
  std::u32string chars = Utf8ToU32(text);
  for (char32_t& c : chars) {
    if (c == from) c = to;
  }
  std::string written = U32ToUtf8(chars);
  // A separator that a number may hold elsewhere (a digit, say) would read
  // as another number: such a text stays as it was typed.
  return TryReadNumber(written, to) == value ? written : std::string(text);
}

std::optional<Ext> TryReadNumber(std::string_view text, char32_t separator) {
  const std::u32string s = Utf8ToU32(text);
  const std::optional<Ext> fail;
  std::size_t i = 0;
  while (i < s.size() && s[i] == U' ') ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == U'+' || s[i] == U'-')) {
    negative = s[i] == U'-';
    ++i;
  }
  long double value = 0.0L;
  std::size_t consumed = 0;
  int fractionDigits = 0;
  while (i < s.size() && IsDigit(s[i])) {
    // Integer and fraction digits build one whole number, scaled once at the end: "-2,50" gathers
    // 250 with two fraction digits, then 250 / 10^2 = 2.5.
    value = value * 10.0L + static_cast<long double>(s[i] - U'0');
    ++i;
    ++consumed;
  }
  if (i < s.size() && s[i] == separator) {
    ++i;
    // The separator counts as consumed, so "," and "5," are numbers, while "+" or "E5" leaves the
    // count at zero and fails.
    ++consumed;
    while (i < s.size() && IsDigit(s[i])) {
      value = value * 10.0L + static_cast<long double>(s[i] - U'0');
      ++i;
      ++fractionDigits;
    }
  }
  if (consumed == 0) return fail;
  int exponent = 0;
  if (i < s.size() && (s[i] == U'E' || s[i] == U'e')) {
    ++i;
    bool expNegative = false;
    if (i < s.size() && (s[i] == U'+' || s[i] == U'-')) {
      expNegative = s[i] == U'-';
      ++i;
    }
    // The cap keeps the int from overflowing. It is tested before each digit, so "1E500" is read
    // whole, but in "1E5000" the last digit is left over and the text fails.
    while (i < s.size() && IsDigit(s[i]) && exponent < kExponentCap) {
      exponent = exponent * 10 + static_cast<int>(s[i] - U'0');
      ++i;
    }
    if (expNegative) exponent = -exponent;
  }
  while (i < s.size() && s[i] == U' ') ++i;
  if (i != s.size()) return fail;
  if (std::isinf(value)) return fail;
  const int scale = exponent - fractionDigits;
  // Zero skips the scaling, so a large exponent can't make it fail. Negative powers divide,
  // because 10^-n has no exact binary form.
  if (scale != 0 && value != 0.0L) {
    long double power = 1.0L;
    if (!PowerOfTen(scale > 0 ? scale : -scale, &power)) return fail;
    value = scale > 0 ? value * power : value / power;
    if (std::isinf(value) || std::isnan(value)) return fail;
  }
  return Ext(negative ? -value : value);
}

Ext ReadNumber(std::string_view text, char32_t separator) {
  const std::optional<Ext> value = TryReadNumber(text, separator);
  if (!value) Raise(ErrorKind::Conversion, std::string(text));
  return *value;
}

std::string ShowInt(std::int64_t value) { return std::to_string(value); }

std::string ShowNumber(double value, char32_t separator) {
  CheckFinite(value);
  if (value == 0.0) return "0";
  // 18 significant digits, rounded to nearest: d.ddddddddddddddddde±x (as
  // printf's "%.17e" writes them, digit for digit, and several times faster)
  char buf[64];
  // to_chars writes no terminator, so one byte is held back for the one that the digit scan and
  // atoi need.
  const auto written =
      std::to_chars(buf, buf + sizeof buf - 1, std::fabs(value), std::chars_format::scientific, 17);
  *written.ptr = '\0';
  std::string digits;
  const char* p = buf;
  for (; *p && *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') digits.push_back(*p);
  }
  int exp10 = std::atoi(p + 1) + 1;  // value = 0.d1d2... x 10^exp10
  // Keep 15 digits; the 16th decides alone whether to round up.
  bool roundUp = digits[15] >= '5';
  digits.resize(15);
  if (roundUp) {
    // The carry turns nines into zeros. If all 15 were nines, a 1 goes in front, the last zero
    // drops out to keep 15 digits, and the exponent grows by one.
    int k = 14;
    while (k >= 0 && digits[k] == '9') {
      digits[k] = '0';
      --k;
    }
    if (k >= 0) {
      ++digits[k];
    } else {
      digits.insert(digits.begin(), '1');
      digits.pop_back();
      ++exp10;
    }
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  return GeneralFormat(value < 0, digits, exp10, separator);
}

std::string GeneralFormat(bool negative, const std::string& digits, int exp10,
                          char32_t separator) {
  const std::string sep = CharToUtf8(separator);
  std::string out = negative ? "-" : "";
  // 10^14 has exp10 15 and stays plain, 10^15 has 16 and becomes "1E15"; 0.0001 has -3 and stays
  // plain, 0.00001 has -4.
  if (exp10 > 15 || exp10 < -3) {
    out += digits[0];
    if (digits.size() > 1) out += sep + digits.substr(1);
    const int e = exp10 - 1;
    out += "E" + std::string(e < 0 ? "-" : "") + std::to_string(e < 0 ? -e : e);
  } else if (exp10 <= 0) {
    out += "0" + sep + std::string(static_cast<std::size_t>(-exp10), '0') + digits;
  } else {
    const auto whole = static_cast<std::size_t>(exp10);
    // Digits that end before the units place are padded: "12" with exp10 3 gives "120".
    if (digits.size() <= whole) {
      out += digits + std::string(whole - digits.size(), '0');
    } else {
      out += digits.substr(0, whole) + sep + digits.substr(whole);
    }
  }
  return out;
}

namespace {

double RoundToScale(double x, int k) {
  // Storing the product first decides what counts as a half: 0.0025 * 1000 becomes exactly 2.5 and
  // goes to 2, where the unrounded extended product lies just above 2.5.
  const double p = Store(Ext(x) * Ext(k));
  const std::int64_t n = RoundHalfEven(Ext(p));
  return Store(Ext(static_cast<long double>(n)) / Ext(k));
}

}  // namespace

double RoundTo2(double x) { return RoundToScale(x, 100); }
double RoundTo3(double x) { return RoundToScale(x, 1000); }

}  // namespace dorva
