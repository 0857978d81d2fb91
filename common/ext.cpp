/*
 * Does the arithmetic behind Ext and Real, turning each failure into a Raise at the step where it
 * arises. Operators compute in long double and pass the result through Checked; Store then narrows
 * it to double and checks again, since a value can fit the first range and not the second. Zero
 * divisors and arguments outside a function's domain are tested beforehand, because the result
 * alone would not tell the right error.
 */
#include "common/ext.h"

#include <cfloat>
#include <cmath>
#include <limits>

#include "common/errors.h"

namespace dorva {

namespace {

// The x87 unit signals overflow and invalid operations at the instruction
// that produces them; here every result is looked at instead.
Ext Checked(long double r) {
  if (std::isnan(r)) Raise(ErrorKind::Invalid);
  if (std::isinf(r)) Raise(ErrorKind::Overflow);
  return Ext(r);
}

}  // namespace

double CheckFinite(double v) {
  if (std::isnan(v)) Raise(ErrorKind::Invalid);
  if (std::isinf(v)) Raise(ErrorKind::Overflow);
  return v;
}

double Store(Ext e) {
  long double v = e.value();
  if (std::isnan(v)) Raise(ErrorKind::Invalid);
  // A finite 1e400 turns infinite in this conversion, hence the overflow test on d and not on v.
  double d = static_cast<double>(v);
  if (std::isinf(d)) Raise(ErrorKind::Overflow);
  return d;
}

Real::Real(Ext e) : v_(Store(e)) {}

Real& Real::operator=(Ext e) {
  v_ = Store(e);
  return *this;
}

Ext operator+(Ext a, Ext b) { return Checked(a.value() + b.value()); }
Ext operator-(Ext a, Ext b) { return Checked(a.value() - b.value()); }
Ext operator*(Ext a, Ext b) { return Checked(a.value() * b.value()); }
Ext operator-(Ext a) { return Ext(-a.value()); }

Ext operator/(Ext a, Ext b) {
  // Must precede the division: x/0 gives an infinity, which Checked would report as Overflow.
  if (b.value() == 0.0L) {
    if (a.value() == 0.0L) Raise(ErrorKind::Invalid);
    Raise(ErrorKind::ZeroDivide);
  }
  return Checked(a.value() / b.value());
}

Ext Sqrt(Ext a) {
  if (a.value() < 0.0L) Raise(ErrorKind::Invalid);
  return Checked(std::sqrt(a.value()));
}

Ext Abs(Ext a) { return Ext(std::fabs(a.value())); }

Ext Ln(Ext a) {
  if (a.value() == 0.0L) Raise(ErrorKind::ZeroDivide);
  if (a.value() < 0.0L) Raise(ErrorKind::Invalid);
  return Checked(std::log(a.value()));
}

Ext Exp(Ext a) { return Checked(std::exp(a.value())); }

std::int64_t RoundHalfEven(Ext a) {
  long double v = a.value();
  constexpr long double kLimit = 9223372036854775808.0L;  // 2^63
  if (std::isnan(v) || std::fabs(v) >= kLimit) Raise(ErrorKind::Invalid);
  long double f = std::floor(v);
  long double diff = v - f;  // exact: both lie within 2^63
  long double r = f;
  // With floor, 2.5 gives f = 2, even, and stays; 3.5 gives f = 3, odd, and becomes 4; -2.5 gives
  // f = -3, odd, and becomes -2.
  if (diff > 0.5L || (diff == 0.5L && std::fmod(f, 2.0L) != 0.0L)) r = f + 1.0L;
  // Rounding up can still reach the limit: 2^63 - 0.5 passes the first test, its floor is odd, and
  // r becomes 2^63.
  if (r >= kLimit) Raise(ErrorKind::Invalid);
  return static_cast<std::int64_t>(r);
}

std::int64_t IntDiv(std::int64_t a, std::int64_t b) {
  if (b == 0) Raise(ErrorKind::IntZeroDivide);
  if (b == -1 && a == std::numeric_limits<std::int64_t>::min()) Raise(ErrorKind::Invalid);
  return a / b;
}

std::int64_t IntMod(std::int64_t a, std::int64_t b) {
  if (b == 0) Raise(ErrorKind::IntZeroDivide);
  if (b == -1) return 0;  // a % -1 traps for the most negative a
  return a % b;
}

}  // namespace dorva
