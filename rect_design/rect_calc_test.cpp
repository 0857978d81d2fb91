/*
 * Checks the section formulas, the domain classification, the bisection and the compression steel
 * stress against hand-worked values, and the kind of error raised when a formula cannot be
 * evaluated. Tables of named cases feed parameterized tests, while single tests cover the written
 * conditions and isolated rules. The KMD tests build on one another: the row functions confirm the
 * values where domains meet, classification probes the doubles on both sides of them, and
 * bisection puts its root back into the same row functions.
 */
#include "rect_design/rect_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/testing/named_rows.h"
#include "common/errors.h"
#include "common/reinforcement.h"

namespace dorva::rect {
namespace {

using reinforcement::AsCompression;
using reinforcement::EpsCompression;
using reinforcement::SigmaCompression;

using dorva::testing::RowName;
DORVA_PRINT_ROWS_BY_NAME

constexpr double kInf = std::numeric_limits<double>::infinity();

// The largest double below an extended constant, and the smallest double at
// or above it: the two sides of a threshold as a stored KMD can lie.
double DoubleBelow(long double t) {
  // The cast rounds to the nearest double, which can land on either side of t, so the loop steps
  // down until the value is strictly below.
  double d = static_cast<double>(t);
  while (static_cast<long double>(d) >= t) d = std::nextafter(d, -kInf);
  return d;
}
// Equality is accepted here, unlike in DoubleBelow, so the two results are neighbouring doubles
// with the threshold between them or on the upper one.
double DoubleAtOrAbove(long double t) {
  double d = static_cast<double>(t);
  while (static_cast<long double>(d) < t) d = std::nextafter(d, kInf);
  return d;
}

// Values of the row functions worked out by hand: at the ends of the domains
// the rows meet (ξ = 1/6: KZ = 6,25/6,6667 = 0,9375; ξ = 7/27: KZ = 5733/6426),
// and KMD there is the threshold the classification uses.
struct FormulaCase {
  const char* name;
  Ext (*f)(Ext);
  double xi;
  long double expected;
  // Zero demands exact equality, possible at ξ = 0, where KZ2a reduces to 12/12 and KMD2a to 0.
  // The 1e-7 entries allow for expected values given to seven decimals: 5/48 = 0.10416666...
  // against 0.1041667.
  long double tolerance;
};

class RowFunctions : public ::testing::TestWithParam<FormulaCase> {};

TEST_P(RowFunctions, MatchHandValues) {
  const FormulaCase& c = GetParam();
  EXPECT_NEAR(static_cast<double>(c.f(c.xi).value()), static_cast<double>(c.expected),
              static_cast<double>(c.tolerance));
}

// At ξ = 1/6 and ξ = 7/27 the functions of both adjoining domains are held to the same expected
// value, so a change to one that breaks continuity fails here. KMD3 and KMDlim likewise share one
// value at 0.5, being the same expression.
INSTANTIATE_TEST_SUITE_P(
    Rect, RowFunctions,
    ::testing::Values(
        FormulaCase{"KZ2a_at_0", KZ2a<Ext>, 0.0, 1.0L, 0.0L},
        FormulaCase{"KMD2a_at_0", KMD2a<Ext>, 0.0, 0.0L, 0.0L},
        FormulaCase{"KZ2a_at_one_sixth", KZ2a<Ext>, 1.0 / 6.0, 0.9375L, 1e-15L},
        FormulaCase{"KZ2b_at_one_sixth", KZ2b<Ext>, 1.0 / 6.0, 0.9375L, 1e-15L},
        FormulaCase{"KMD2a_at_one_sixth", KMD2a<Ext>, 1.0 / 6.0, 0.1041667L, 1e-7L},
        FormulaCase{"KMD2b_at_one_sixth", KMD2b<Ext>, 1.0 / 6.0, 0.1041667L, 1e-7L},
        FormulaCase{"KZ2b_at_seven_27ths", KZ2b<Ext>, 7.0 / 27.0, 5733.0L / 6426.0L, 1e-15L},
        FormulaCase{"KZ3_at_seven_27ths", KZ3<Ext>, 7.0 / 27.0, 5733.0L / 6426.0L, 1e-15L},
        FormulaCase{"KMD2b_at_seven_27ths", KMD2b<Ext>, 7.0 / 27.0, 0.1872428L, 1e-7L},
        FormulaCase{"KMD3_at_seven_27ths", KMD3<Ext>, 7.0 / 27.0, 0.1872428L, 1e-7L},
        // 17/42 × 377/476 = 6409/19992.
        FormulaCase{"KMD3_at_half", KMD3<Ext>, 0.5, 6409.0L / 19992.0L, 1e-15L},
        FormulaCase{"KMDlim_at_half", KMDlim<Ext>, 0.5, 6409.0L / 19992.0L, 1e-15L},
        FormulaCase{"KZlim_at_half", KZlim<Ext>, 0.5, 377.0L / 476.0L, 1e-15L}),
    RowName());

struct ClassifyCase {
  const char* name;
  double KMD;
  double KMDlim;
  // None means that KMD satisfies no range, so the loop over the domains in the test then expects
  // every condition to be false.
  Domain expected;
};

class Classification : public ::testing::TestWithParam<ClassifyCase> {};

TEST_P(Classification, FirstRowThatHolds) {
  const ClassifyCase& c = GetParam();
  EXPECT_EQ(Classify(c.KMD, c.KMDlim), c.expected);
  // The memorial's condition of each domain holds for the domain classified
  // alone.
  const Term kmd = Term::Named("KMD", c.KMD, "k");
  const Term lim = Term::Named("KMDlim", c.KMDlim, "l");
  for (const Domain domain : kDomains) {
    EXPECT_EQ(InDomain<Term>(domain, kmd, lim).holds(), domain == c.expected)
        << static_cast<int>(domain);
  }
}

// KMD = 0.2 lies in domain 3, yet the texts of 2a and 2b are checked too: a condition is written
// out whether or not it holds.
TEST(DomainConditions, TheMemorialWritesEachRangeAsClassifyTestsIt) {
  const Term kmd = Term::Named("KMD", 0.2, "0,2");
  const Term lim = Term::Named("KMDlim", 0.3757, "0,3757");
  EXPECT_EQ(InDomain<Term>(Domain::D2a, kmd, lim).symbols(), "0 ≤ KMD ≤ 0.1041667");
  EXPECT_EQ(InDomain<Term>(Domain::D2b, kmd, lim).symbols(), "0.1041667 < KMD < 0.1872428");
  EXPECT_EQ(InDomain<Term>(Domain::D3, kmd, lim).symbols(), "0.1872428 ≤ KMD ≤ KMDlim");
  // The bracket and the equation the bisection solves, as evaluated.
  EXPECT_EQ(LowerBound<Term>(Domain::D2b).symbols(), "1/6");
  // The second argument has no effect for 2b, whose upper end is fixed; only domain 3 returns it.
  EXPECT_EQ(UpperBound<Term>(Domain::D2b, lim).symbols(), "7/27");
  // Writing a ratio as text must not alter its number: both versions divide in double first and
  // widen afterwards.
  EXPECT_EQ(LowerBound<Term>(Domain::D2b).value(), LowerBound(Domain::D2b));
  EXPECT_EQ(KMDOf<Term>(Domain::D3, Term::Named("ξ", 0.3, "ξ")).symbols(),
            "(17/21)·ξ·(1 − (99/238)·ξ)");
}

const double kLim = 0.3756941220748299;  // KMDlim for ξlim = 0,628 (0.6283)

// Negative zero compares equal to zero and so stays in 2a, while -0.01 lies below all three
// ranges. KMDlim itself still belongs to domain 3, and the next double above it belongs to none.
INSTANTIATE_TEST_SUITE_P(
    Rect, Classification,
    ::testing::Values(
        ClassifyCase{"zero", 0.0, kLim, Domain::D2a},
        ClassifyCase{"negative_zero", -0.0, kLim, Domain::D2a},
        ClassifyCase{"just_below_first_threshold", DoubleBelow(0.1041667L), kLim, Domain::D2a},
        // The stored double nearest 0.1041667 lies above the extended constant.
        ClassifyCase{"double_nearest_first_threshold", 0.1041667, kLim, Domain::D2b},
        ClassifyCase{"just_above_first_threshold", DoubleAtOrAbove(0.1041667L), kLim,
                     Domain::D2b},
        ClassifyCase{"just_below_second_threshold", DoubleBelow(0.1872428L), kLim, Domain::D2b},
        ClassifyCase{"at_second_threshold", DoubleAtOrAbove(0.1872428L), kLim, Domain::D3},
        ClassifyCase{"exactly_KMDlim", kLim, kLim, Domain::D3},
        ClassifyCase{"just_above_KMDlim", std::nextafter(kLim, kInf), kLim, Domain::None},
        ClassifyCase{"negative", -0.01, kLim, Domain::None}),
    RowName());

struct BisectCase {
  const char* name;
  Domain domain;
  // Must lie within the range of the domain beside it, or the bracket holds no root to converge
  // on.
  double KMD;
  // Moves the bracket only in the domain 3 cases; 2a and 2b end at fixed ratios.
  double xilim;
};

class Bisection : public ::testing::TestWithParam<BisectCase> {};

// The result lies in the row's bracket and meets KMD within the tolerance.
TEST_P(Bisection, MeetsKMDWithinTolerance) {
  const BisectCase& c = GetParam();
  const double xi = Bisect(c.domain, c.KMD, c.xilim).value();
  EXPECT_GE(xi, LowerBound(c.domain).value());
  EXPECT_LE(xi, UpperBound(c.domain, c.xilim).value());
  // Rounding through Real repeats how Bisect stores KMDcalc, so the difference judged below is the
  // one that ended its loop.
  const double reached = Real(KMDOf(c.domain, xi)).value();
  EXPECT_LE(std::fabs(reached - c.KMD), 1e-7) << "xi " << xi;
}

INSTANTIATE_TEST_SUITE_P(
    Rect, Bisection,
    ::testing::Values(BisectCase{"low_2a", Domain::D2a, 0.0001, 0.6283},
                      BisectCase{"top_2a", Domain::D2a, 0.1041, 0.6283},
                      BisectCase{"bottom_2b", Domain::D2b, 0.10417, 0.6283},
                      BisectCase{"middle_2b", Domain::D2b, 0.15, 0.5},
                      BisectCase{"bottom_3", Domain::D3, 0.18725, 0.4},
                      BisectCase{"top_3", Domain::D3, 0.3756, 0.6283}),
    RowName());

TEST(Bisection, NoPassWhenKMDWithinTolerance) {
  // KMD(ξ) = 5e-8 has a root near ξ = 0.0002, but the loop never starts.
  EXPECT_EQ(Bisect(Domain::D2a, 5e-8, 0.6283).value(), 0.0);
  // The double 1e-7 is not above the extended tolerance, and the loop condition is strict, so the
  // initial ξ of 0 is returned.
  EXPECT_EQ(Bisect(Domain::D2a, 1e-7, 0.6283).value(), 0.0);
  // Here the starting error of 2e-7 passes the tolerance. The first midpoint is 1/12, and later
  // ones stay positive because the upper end never reaches 0.
  EXPECT_GT(Bisect(Domain::D2a, 2e-7, 0.6283).value(), 0.0);
}

// The factor 1.4 has no exact double, so the sums agree with the decimal results only within
// rounding, hence the 1e-13.
TEST(DesignMoment, SumsFactoredMoments) {
  // 10·1,4 + 5·1,4 + 3·1,4 = 25,2.
  EXPECT_NEAR(Real(DesignMoment(10.0, 1.4, 5.0, 1.4, 3.0, 1.4)).value(), 25.2, 1e-13);
  // A factor never chosen (0) drops its moment.
  EXPECT_NEAR(Real(DesignMoment(10.0, 0.0, 5.0, 1.4, 3.0, 0.0)).value(), 7.0, 1e-13);
}

// The stress jumps at the threshold: just below 0.00207 it is 21000 × 0.00207 = 43.47, and from
// there on it is the full 50.
TEST(CompressionSteel, YieldsFromTheThresholdOn) {
  const double below = DoubleBelow(0.00207L);
  const double atOrAbove = DoubleAtOrAbove(0.00207L);
  // The expected product is formed in long double and rounded once, since EXPECT_EQ leaves no room
  // for a difference in the last bit.
  EXPECT_EQ(Real(SigmaCompression(below, 50.0)).value(),
            static_cast<double>(21000.0L * below));
  EXPECT_EQ(Real(SigmaCompression(atOrAbove, 50.0)).value(), 50.0);
  EXPECT_EQ(Real(SigmaCompression(0.003, 50.0)).value(), 50.0);
  // Above the neutral axis: negative strain, negative stress.
  EXPECT_EQ(Real(SigmaCompression(-0.001, 50.0)).value(), -21.0);
}

struct FaultCase {
  const char* name;
  // Taking no arguments lets formulas with different parameter lists share one table, each wrapped
  // in a lambda without captures.
  Ext (*f)();
  ErrorKind kind;
};

class Faults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(Faults, RaiseTheirKind) {
  const FaultCase& c = GetParam();
  try {
    c.f();
    // Reached only if the formula returned a value; the result is discarded because raising the
    // error is the whole check.
    FAIL() << "no error";
  } catch (const DorvaError& e) {
    EXPECT_EQ(e.kind(), c.kind);
  }
}

// A nonzero amount over zero is ZeroDivide, while 0/0 and the root of a negative number are
// Invalid. With KMDlim = 0, dmin divides 56 by 0 in one case and 0 by 0 in the next, so only Md
// changes the kind. In AsDouble, d' = d = 0.45 makes the arm d − d' zero, and the second quotient
// fails although the first is finite.
INSTANTIATE_TEST_SUITE_P(
    Rect, Faults,
    ::testing::Values(
        FaultCase{"Mdmax_gc_zero", [] { return Mdmax(0.45, 0.37, 25.0, 0.0, 0.2); },
                  ErrorKind::ZeroDivide},
        FaultCase{"dmin_xilim_zero", [] { return dmin(56.0, 0.2, 0.0, 25.0, 1.4); },
                  ErrorKind::ZeroDivide},
        FaultCase{"dmin_xilim_zero_Md_zero", [] { return dmin(0.0, 0.2, 0.0, 25.0, 1.4); },
                  ErrorKind::Invalid},
        FaultCase{"dmin_negative_moment", [] { return dmin(-56.0, 0.2, 0.37, 25.0, 1.4); },
                  ErrorKind::Invalid},
        FaultCase{"KMD_d_zero_Md_zero", [] { return KMD(0.0, 0.0, 25.0, 1.4, 0.2); },
                  ErrorKind::Invalid},
        FaultCase{"AsSimple_gs_zero", [] { return AsSimple(56.0, 0.944, 0.45, 50.0, 0.0); },
                  ErrorKind::ZeroDivide},
        FaultCase{"AsDouble_dl_equals_d",
                  [] { return AsDouble(230.95, 0.74, 0.45, 50.0, 1.15, 35.05, 0.45); },
                  ErrorKind::ZeroDivide},
        FaultCase{"AsCompression_zero_stress",
                  [] { return AsCompression(35.05, 0.45, 0.2, 0.0, 1.15); },
                  ErrorKind::ZeroDivide}),
    RowName());

}  // namespace
}  // namespace dorva::rect
