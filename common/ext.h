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

namespace dorva {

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

// A calculation value: a double that is assigned only through a checked
// store. Reading it in an expression gives an Ext.
class Real {
 public:
  constexpr Real() = default;
  constexpr Real(double v) : v_(v) {}  // NOLINT: fixed values such as 0.6283
  Real(Ext e);                          // NOLINT: stores, raising overflow
  Real& operator=(Ext e);
  Real& operator=(double v) {
    v_ = v;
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
// Integer division; "Division by zero" when b is 0.
std::int64_t IntDiv(std::int64_t a, std::int64_t b);
std::int64_t IntMod(std::int64_t a, std::int64_t b);

}  // namespace dorva
