// Checked extended-precision arithmetic.
//
// Calculation values are stored as doubles (`Real`); every expression over
// them is evaluated in x87 extended precision (`Ext`, a long double with a
// 64-bit significand) and rounded to double when it is stored. Each step is
// checked: a division by zero, 0/0, the square root of a negative number and
// an overflow raise their fixed errors at the step that fails, so no infinite
// or not-a-number value is ever stored, compared or shown. A result too small
// for the range becomes zero or subnormal silently.
//
// Arithmetic on Real and Ext values (and on decimal constants written as
// extended literals, 0.85L) always yields a checked Ext: write formulas over
// Real variables as they read, and assign the result to a Real to store it.
#pragma once

#include <compare>
#include <cstdint>
#include <limits>

namespace dorva {

// Every result of the program depends on the x87 extended type: a 64-bit
// significand and an exponent range beyond the double's.
static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384,
              "DORVA needs long double to be the x87 80-bit extended type");

class Ext {
 public:
  constexpr Ext() = default;
  constexpr Ext(long double v) : v_(v) {}  // NOLINT: implicit by design
  constexpr Ext(double v) : v_(v) {}       // NOLINT
  constexpr Ext(int v) : v_(v) {}          // NOLINT
  constexpr long double value() const { return v_; }

 private:
  long double v_ = 0.0L;
};

// Raises "Invalid floating point operation" for a not-a-number and
// "Floating point overflow" for an infinity; returns a finite `v` as it is.
double CheckFinite(double v);

// A calculation value: a finite double that is assigned only through a
// checked store. Reading it in an expression gives an Ext.
class Real {
 public:
  constexpr Real() = default;
  Real(double v) : v_(CheckFinite(v)) {}  // NOLINT: fixed values such as 0.6283
  Real(Ext e);                            // NOLINT: stores, raising overflow
  Real& operator=(Ext e);
  Real& operator=(double v) {
    v_ = CheckFinite(v);
    return *this;
  }
  constexpr double value() const { return v_; }
  constexpr operator Ext() const { return Ext(v_); }  // NOLINT

 private:
  double v_ = 0.0;
};

// Rounds an extended value to double; "Floating point overflow" when it does
// not fit the double range.
double Store(Ext e);

Ext operator+(Ext a, Ext b);
Ext operator-(Ext a, Ext b);
Ext operator*(Ext a, Ext b);
Ext operator/(Ext a, Ext b);  // ZeroDivide for x/0, Invalid for 0/0
Ext operator-(Ext a);

// Exact comparisons of the extended values.
inline bool operator==(Ext a, Ext b) { return a.value() == b.value(); }
inline std::partial_ordering operator<=>(Ext a, Ext b) { return a.value() <=> b.value(); }

// Real has no operators of its own: it converts to Ext, so a formula over
// Reals is evaluated (and checked) in extended precision.

Ext Sqrt(Ext a);   // Invalid for a negative argument
Ext Abs(Ext a);
Ext Ln(Ext a);     // ZeroDivide at 0, Invalid below 0
Ext Exp(Ext a);    // Overflow beyond the extended range

// Rounds to the nearest integer, an exact half to the even one; Invalid when
// |a| >= 2^63.
std::int64_t RoundHalfEven(Ext a);
// Integer division; "Division by zero" when b is 0, "Invalid floating point
// operation" for the one quotient out of range (the most negative by -1).
std::int64_t IntDiv(std::int64_t a, std::int64_t b);
// Remainder with the sign of a; "Division by zero" when b is 0.
std::int64_t IntMod(std::int64_t a, std::int64_t b);

}  // namespace dorva
