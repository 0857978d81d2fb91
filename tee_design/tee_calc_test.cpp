// The formulas against values worked out by hand for the section
// bw = 0.2 m, bf = 0.8 m, d = 0.5 m, fck = 25 MPa, gc = 1.4, gs = 1.15
// (fcd = 25000 / 1.4 = 17857.142857... kN/m2, fyd = 50 / 1.15 kN/cm2).
#include "tee_design/tee_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "common/errors.h"
#include "common/reinforcement.h"

namespace dorva::tee {
namespace {

using reinforcement::AsCompression;
using reinforcement::EpsCompression;
using reinforcement::SigmaCompression;

// Divided in long double, so the expected values built from these constants do not carry the
// rounding of a double quotient.
constexpr long double kFcd = 25000.0L / 1.4L;
constexpr long double kFyd = 50.0L / 1.15L;

long double V(Ext e) { return e.value(); }

// |a - b| <= tol, in extended precision (EXPECT_NEAR works in double).
bool NearL(long double a, long double b, long double tol) { return std::fabs(a - b) <= tol; }

// Runs f and returns the kind of the DorvaError it raises; other exceptions pass through. When
// nothing is raised it records a failure and returns IntZeroDivide, a kind no test here expects,
// so the caller's comparison fails too.
ErrorKind KindOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const DorvaError& e) {
    return e.kind();
  }
  ADD_FAILURE() << "no error raised";
  return ErrorKind::IntZeroDivide;
}

TEST(TeeCalc, DesignStrengths) {
  EXPECT_PRED3(NearL, V(Fcd(25.0, 1.4)), 17857.142857142857L, 1e-9L);
  EXPECT_PRED3(NearL, V(Fyd(50.0, 1.15)), 43.47826086956522L, 1e-12L);
  // A nonzero dividend over zero is ZeroDivide, while 0/0 is Invalid. The later tests rely on the
  // same distinction.
  EXPECT_EQ(KindOf([] { Fcd(25.0, 0.0); }), ErrorKind::ZeroDivide);
  EXPECT_EQ(KindOf([] { Fcd(0.0, 0.0); }), ErrorKind::Invalid);
}

// KMD -> KX: the smaller root of 0.272 KX^2 - 0.68 KX + KMD = 0.
struct RootCase {
  const char* name;
  long double kmd;
  long double kx;  // by hand
};

TEST(TeeCalc, KXIsTheSmallerRoot) {
  const RootCase cases[] = {
      {"zero moment", 0.0L, 0.0L},
      // KMD = 0.68 * 0.5 - 0.272 * 0.25 = 0.272; the other root is 2.
      {"half depth", 0.272L, 0.5L},
      // KMD = 0.68 * 0.259 - 0.272 * 0.259^2 = 0.157873968 (boundary 2/3).
      {"domain boundary", 0.157873968L, 0.259L},
      // Case 1 of the window: 300 / (0.25 * 0.8 * fcd) = 0.084.
      {"flange case", 0.084L, 0.13032305079177L},
  };
  for (const RootCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Ext D = Discriminant(c.kmd);
    // 0.4624 is 0.68², so the discriminant is checked on its own before the root is taken from it.
    EXPECT_PRED3(NearL, V(D), 0.4624L - 1.088L * c.kmd, 1e-15L);
    EXPECT_PRED3(NearL, V(KXSmallerRoot(D)), c.kx, 1e-12L);
  }
}

TEST(TeeCalc, MomentAboveTheWholeBlockHasNoRoot) {
  // KMD above 0.425 = 0.68^2 / 1.088 makes the discriminant negative.
  const Ext D = Discriminant(0.43L);
  EXPECT_LT(V(D), 0.0L);
  // D is 0.4624 - 0.46784 = -0.00544. Discriminant returns it without an error; the square root is
  // what raises.
  EXPECT_EQ(KindOf([&] { KXSmallerRoot(D); }), ErrorKind::Invalid);
}

TEST(TeeCalc, KMDDividesByTheSection) {
  EXPECT_PRED3(NearL, V(KMD(300.0, 0.5, 0.8, kFcd)), 0.084L, 1e-15L);
  EXPECT_EQ(KindOf([] { KMD(300.0, 0.0, 0.8, kFcd); }), ErrorKind::ZeroDivide);
  // A zero moment over a zero width is 0/0, hence Invalid where the line above gives ZeroDivide.
  EXPECT_EQ(KindOf([] { KMD(0.0, 0.5, 0.0, kFcd); }), ErrorKind::Invalid);
}

TEST(TeeCalc, LimitAndFlangeMoments) {
  // 0.25 * 0.2 * fcd * 0.68 * 0.5 * 0.8 = 1700 / 7.
  EXPECT_PRED3(NearL, V(Mlim(0.5, 0.2, kFcd, 0.5)), 1700.0L / 7.0L, 1e-10L);
  // 0.25 * 0.2 * fcd * 0.68 * 0.4 * 0.84 = 204.
  EXPECT_PRED3(NearL, V(Mlim(0.5, 0.2, kFcd, 0.4)), 204.0L, 1e-10L);
  // Exact equality holds because the factor KXLIM = 0 makes the whole product zero, with no
  // rounding to tolerate.
  EXPECT_EQ(V(Mlim(0.5, 0.2, kFcd, 0.0)), 0.0L);
  // fcd * 0.85 * 0.08 * 0.6 * 0.46 = 2346 / 7.
  EXPECT_PRED3(NearL, V(Mf(kFcd, 0.08, 0.8, 0.2, 0.5)), 2346.0L / 7.0L, 1e-10L);
  // With bf equal to bw there are no overhangs: the factor bf - bw is exactly zero.
  EXPECT_EQ(V(Mf(kFcd, 0.08, 0.2, 0.2, 0.5)), 0.0L);
}

TEST(TeeCalc, MinimumDepth) {
  // 150 / (0.272 * 0.2 * fcd) = 150 / 971.428571... = 0.154411764...
  EXPECT_PRED3(NearL, V(Dmin(150.0, 0.5, 0.2, kFcd)), 0.39295262399669L, 1e-12L);
  // Twice the moment of the case above, so the depth grows by √2: 0.39295 · 1.41421 = 0.55572.
  EXPECT_PRED3(NearL, V(Dmin(300.0, 0.5, 0.2, kFcd)), 0.55571893022621L, 1e-12L);
  // KXLIM = 0 empties the divisor, so a nonzero moment gives ZeroDivide and a zero one Invalid.
  // The negative moment divides normally and fails in the square root.
  EXPECT_EQ(KindOf([] { Dmin(150.0, 0.0, 0.2, kFcd); }), ErrorKind::ZeroDivide);
  EXPECT_EQ(KindOf([] { Dmin(0.0, 0.0, 0.2, kFcd); }), ErrorKind::Invalid);
  EXPECT_EQ(KindOf([] { Dmin(-150.0, 0.5, 0.2, kFcd); }), ErrorKind::Invalid);
}

TEST(TeeCalc, TensionSteel) {
  EXPECT_PRED3(NearL, V(KZ(0.3)), 0.88L, 1e-16L);
  // 300 / (0.948 * 0.5 * fyd)
  EXPECT_PRED3(NearL, V(AsRectangle(300.0, 0.948, 0.5, kFyd)), 300.0L / (0.474L * kFyd), 1e-12L);
  // Web share plus overhang share: 100 / (0.9 * 0.5 * fyd) + 50 / (0.46 * fyd).
  EXPECT_PRED3(NearL, V(AsTee(100.0, 0.9, 0.5, 50.0, 0.08, kFyd)),
              100.0L / (0.45L * kFyd) + 50.0L / (0.46L * kFyd), 1e-12L);
  // The error comes from Fyd, evaluated as an argument before AsRectangle starts.
  EXPECT_EQ(KindOf([] { AsRectangle(300.0, 0.948, 0.5, Fyd(50.0, 0.0)); }),
            ErrorKind::ZeroDivide);
}

TEST(TeeCalc, BlockWithinFlange) {
  struct Case {
    const char* name;
    double hf, x;
    bool within;
  } cases[] = {
      {"well inside", 0.1, 0.065, true},
      {"below the flange", 0.08, 0.113, false},
      {"zero flange, zero depth", 0.0, 0.0, true},
      // hf / 0.8 rounds in extended precision to this very double x.
      {"exactly filling it", 0.004965835997744722, 0.0062072949971809024, true},
      {"one step past it", 0.004965835997744722,
       std::nextafter(0.0062072949971809024, 1.0), false},
  };
  // The last two cases differ by a single double step in x, which fixes the comparison as
  // inclusive and shows that it is made without a tolerance.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(BlockWithinFlange(c.hf, c.x), c.within);
  }
  // Checks the premise of the exactly filling case: the extended quotient must equal that double,
  // otherwise the case would not sit on the boundary.
  EXPECT_EQ(0.004965835997744722 / 0.8L, static_cast<long double>(0.0062072949971809024));
}

TEST(TeeCalc, CompressionSteel) {
  // (0.25 - 0.04) * 0.0035 / 0.25 = 0.00294; (0.2 - 0.1) * 0.0035 / 0.2 = 0.00175.
  EXPECT_PRED3(NearL, V(EpsCompression(0.5, 0.5, 0.04)), 0.00294L, 1e-18L);
  EXPECT_PRED3(NearL, V(EpsCompression(0.4, 0.5, 0.1)), 0.00175L, 1e-18L);
  // The steel at 0.3 m lies below the neutral axis at 0.5 · 0.5 = 0.25 m, so the strain turns
  // negative: (0.25 - 0.3) · 0.0035 / 0.25 = -0.0007, the stretched case below.
  EXPECT_LT(V(EpsCompression(0.5, 0.5, 0.3)), 0.0L);
  EXPECT_EQ(KindOf([] { EpsCompression(0.0, 0.5, 0.04); }), ErrorKind::ZeroDivide);
  EXPECT_EQ(KindOf([] { EpsCompression(0.0, 0.5, 0.0); }), ErrorKind::Invalid);

  // Below the threshold the stress is 21000 · eps, as in 0.00175 · 21000 = 36.75, and it keeps the
  // sign of the strain. From 0.00207 on it is the full 50 passed in, a jump from about 43.47, so
  // the two cases around the threshold must stay this close.
  struct Case {
    const char* name;
    long double eps, sigma;
  } cases[] = {
      {"elastic", 0.00175L, 36.75L},
      {"just below the threshold", 0.00206L, 43.26L},
      {"at the threshold", 0.00207L, 50.0L},
      {"yielded", 0.00294L, 50.0L},
      {"stretched", -0.0007L, -14.7L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_PRED3(NearL, V(SigmaCompression(c.eps, 50.0)), c.sigma, 1e-12L);
  }

  // (700 - 1700/7) / (0.46 * 50 / 1.15) = 3200/7 / 20 = 22.857142...
  EXPECT_PRED3(NearL, V(AsCompression(Ext(700.0) - Ext(1700.0L / 7.0L), 0.5, 0.04, 50.0, 1.15)), 160.0L / 7.0L, 1e-12L);
  // Zero steel stress leaves nothing to divide the moment by, although the lever arm is sound.
  EXPECT_EQ(KindOf([] { AsCompression(Ext(700.0) - Ext(200.0), 0.5, 0.25, 0.0, 1.15); }), ErrorKind::ZeroDivide);
  // 1700/7 / (0.8 * 0.5 * fyd) + 3200/7 / (0.46 * fyd)
  EXPECT_PRED3(NearL, V(AsDouble(1700.0L / 7.0L, 0.5, 0.5, kFyd, 700.0, 0.04)),
              1700.0L / 7.0L / (0.4L * kFyd) + 3200.0L / 7.0L / (0.46L * kFyd), 1e-10L);
  // With d' equal to d the lever arm between the two steels is zero, so the second share divides
  // by zero.
  EXPECT_EQ(KindOf([] { AsDouble(200.0, 0.5, 0.5, kFyd, 700.0, 0.5); }), ErrorKind::ZeroDivide);
}

}  // namespace
}  // namespace dorva::tee
