/*
 * Pins down the checked arithmetic: which message each fault gives, and where precision is kept or
 * lost. The fault cases run as closures from one table and compare the text that ErrorOf returns.
 * The other tests compute through Ext, mostly store into a Real, and compare exactly, without
 * tolerances, because the last bit is what they are about.
 */
#include "common/ext.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string>

#include "common/errors.h"
#include "common/testing/error_of.h"

namespace dorva {
namespace {

using testing::ErrorOf;

TEST(Ext, FaultsRaiseTheirFixedMessagesAtTheFailingStep) {
  // These are Reals so that the operators below go through Ext; with plain doubles, one / zero
  // would be built-in division and give an infinity. DBL_MAX * 2 fits the extended range, so that
  // case fails only when stored.
  Real zero = 0.0, one = 1.0, minus = -4.0, big = DBL_MAX;
  struct Case {
    const char* name;
    std::function<void()> step;
    const char* message;
  } cases[] = {
      {"x / 0", [&] { Real r = one / zero; (void)r; }, "Floating point division by zero"},
      {"-x / 0", [&] { Real r = minus / zero; (void)r; }, "Floating point division by zero"},
      {"0 / 0", [&] { Real r = zero / zero; (void)r; }, "Invalid floating point operation"},
      {"sqrt of negative", [&] { Real r = Sqrt(minus); (void)r; }, "Invalid floating point operation"},
      {"store beyond double", [&] { Real r = big * 2; (void)r; }, "Floating point overflow"},
      {"extended overflow", [&] { Ext e = Ext(1e4000L) * Ext(1e4000L); (void)e; }, "Floating point overflow"},
      {"ln of zero", [&] { Ln(zero); }, "Floating point division by zero"},
      {"ln of negative", [&] { Ln(minus); }, "Invalid floating point operation"},
      {"integer division", [] { IntDiv(3, 0); }, "Division by zero"},
      {"integer remainder", [] { IntMod(3, 0); }, "Division by zero"},
      {"most negative / -1", [] { IntDiv(INT64_MIN, -1); }, "Invalid floating point operation"},
      {"store a nan", [] { Real r = std::nan(""); (void)r; }, "Invalid floating point operation"},
      {"assign a nan", [] { Real r; r = std::nan(""); }, "Invalid floating point operation"},
      {"store +inf", [] { Real r = HUGE_VAL; (void)r; }, "Floating point overflow"},
      {"assign -inf", [] { Real r; r = -HUGE_VAL; }, "Floating point overflow"},
      {"round beyond 2^63", [] { RoundHalfEven(Ext(1e19L)); }, "Invalid floating point operation"},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.step), c.message) << c.name;
}

// Division drops the fraction towards zero: -7 / 2 is -3, and the remainder -1 restores -3 * 2 - 1
// = -7.
TEST(Ext, IntegerDivisionAtTheEdgesOfTheRange) {
  EXPECT_EQ(IntMod(INT64_MIN, -1), 0);
  EXPECT_EQ(IntDiv(INT64_MIN, 1), INT64_MIN);
  EXPECT_EQ(IntDiv(INT64_MAX, -1), -INT64_MAX);
  EXPECT_EQ(IntDiv(-7, 2), -3);
  EXPECT_EQ(IntMod(-7, 2), -1);
}

TEST(Ext, IntermediateBeyondDoubleIsFineWhenTheStoredResultFits) {
  Real big = 1e300;
  Real r = big * big / big;  // 1e600 lives in the extended intermediate
  EXPECT_EQ(r.value(), 1e300);
}

TEST(Ext, TooSmallBecomesZeroOrSubnormalSilently) {
  Real tiny = 1e-300;
  // The product, about 1e-600, still fits the extended range; it becomes zero at the store.
  Real r = tiny * tiny;
  EXPECT_EQ(r.value(), 0.0);
  // 1e-310 lies below DBL_MIN, about 2.2e-308, but above the smallest subnormal, so it keeps a
  // non-zero value.
  Real sub = Ext(1e-310L);
  EXPECT_GT(sub.value(), 0.0);
  EXPECT_LT(sub.value(), DBL_MIN);
}

TEST(Ext, ExpressionsKeepExtendedPrecisionUntilStored) {
  // In double arithmetic (0.1 * 3) / 3 is not 0.1 once rounded twice; the
  // extended intermediate keeps the product exact enough to give 0.1 back.
  Real a = 0.1;
  // Tripling a 53-bit significand needs at most 55 bits, so the product is exact in 64 and
  // dividing by 3 returns the same double.
  Real r = a * 3 / 3;
  EXPECT_EQ(r.value(), 0.1);
  // Constants as extended literals take part at extended precision.
  Ext e = Ext(1.0) * 0.85L;
  EXPECT_EQ(e.value(), 0.85L);
  // Shows that the constant never passed through double, which would have cut it to 53 bits.
  EXPECT_NE(e.value(), static_cast<long double>(0.85));
}

TEST(Ext, ComparisonsUseTheExactValues) {
  Real stored = 0.1;  // the double just above 1/10
  Ext expr = Ext(1) / Ext(10);
  // Holds only while expr stays extended: rounded to double, it would equal stored.
  EXPECT_TRUE(stored > expr);
  EXPECT_FALSE(stored == expr);
}

TEST(Ext, RoundHalfEven) {
  EXPECT_EQ(RoundHalfEven(Ext(2.5)), 2);
  EXPECT_EQ(RoundHalfEven(Ext(3.5)), 4);
  // Tells half-to-even from rounding halves away from zero, which would give -3.
  EXPECT_EQ(RoundHalfEven(Ext(-2.5)), -2);
  EXPECT_EQ(RoundHalfEven(Ext(-2.6)), -3);
  EXPECT_EQ(RoundHalfEven(Ext(12.4999)), 12);
}

}  // namespace
}  // namespace dorva
