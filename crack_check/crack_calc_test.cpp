// The crack check's own formulas. Expected values are hand results where the
// numbers are round (σs = 150 MPa, w1 = 64/875 mm, w2 = 1168/7875 mm, the
// 12,5 mm bar of 122,71484375 mm²) and otherwise from crack_reference.py.
#include "crack_check/crack_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "common/testing/error_of.h"

namespace dorva::crack {
namespace {

using testing::ErrorOf;

const std::string kInvalid = "Invalid floating point operation";
const std::string kZeroDivide = "Floating point division by zero";

double Stored(Ext e) { return Real(e).value(); }

// ---------------------------------------------------------------------------
// Class items and limits.

TEST(ClassLimits, ItemsInOrder) {
  EXPECT_EQ(ClassItems(), (std::vector<std::string>{"I-  Fraca", "II-  Moderada", "III- Forte",
                                                    "IV- Muito Forte"}));
}

struct ClassCase {
  const char* text;
  bool item;
  double wkLim;  // the limit after the look-up, from 0.7
};

void PrintTo(const ClassCase& row, std::ostream* os) { *os << '"' << row.text << '"'; }

class ClassTexts : public ::testing::TestWithParam<ClassCase> {};

TEST_P(ClassTexts, ItemsSetTheirLimitOtherTextsLeaveIt) {
  const ClassCase& c = GetParam();
  Real wkLim = 0.7;
  EXPECT_EQ(WkLimOfItem(c.text, wkLim), c.item);
  EXPECT_EQ(wkLim.value(), c.wkLim);
}

INSTANTIATE_TEST_SUITE_P(
    Crack, ClassTexts,
    ::testing::Values(ClassCase{"I-  Fraca", true, 0.4}, ClassCase{"II-  Moderada", true, 0.3},
                      ClassCase{"III- Forte", true, 0.3}, ClassCase{"IV- Muito Forte", true, 0.2},
                      // The detailing window's spelling of class I.
                      ClassCase{"I -  Fraca", false, 0.7},
                      ClassCase{"I- Fraca", false, 0.7},        // one blank
                      ClassCase{"II- Moderada", false, 0.7},    // one blank
                      ClassCase{"III-  Forte", false, 0.7},     // two blanks
                      ClassCase{"IV- Muito Forte ", false, 0.7},
                      ClassCase{"iv- muito forte", false, 0.7},
                      ClassCase{"Classe de Agressividade", false, 0.7},
                      ClassCase{"0,3", false, 0.7},  // never read as a number
                      ClassCase{"", false, 0.7}));

TEST(ClassLimits, AHandedClassSetsTheLimitAsIfPickedHere) {
  struct Case {
    const char* text;
    bool known;
    double wkLim;  // from 0.7
  } cases[] = {
      {"I -  Fraca", true, 0.4},  // the detailing window's spelling
      {"I-  Fraca", true, 0.4},          {"II-  Moderada", true, 0.3},
      {"III- Forte", true, 0.3},         {"IV- Muito Forte", true, 0.2},
      {"Classe de Agressividade", false, 0.7}, {"I -  fraca", false, 0.7},
      {"", false, 0.7},
  };
  for (const Case& c : cases) {
    Real wkLim = 0.7;
    EXPECT_EQ(WkLimOfHandedClass(c.text, wkLim), c.known) << c.text;
    EXPECT_EQ(wkLim.value(), c.wkLim) << c.text;
  }
}

// ---------------------------------------------------------------------------
// The cracking test and the verdict: both boundaries go to the unsafe side.

TEST(Cracking, EqualMomentCracks) {
  EXPECT_FALSE(Cracks(32.05, 32.06));
  EXPECT_TRUE(Cracks(32.06, 32.06));
  EXPECT_TRUE(Cracks(32.07, 32.06));
  EXPECT_FALSE(Cracks(-1.0, 0.0));
}

struct VerdictCase {
  double wk, wkLim;
  bool verified;
  const char* verdict;
};

void PrintTo(const VerdictCase& row, std::ostream* os) {
  *os << "wk " << row.wk << ", limit " << row.wkLim;
}

class Verdicts : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(Verdicts, WidthReachingTheLimitOrBelowZeroFails) {
  EXPECT_EQ(Verified(GetParam().wk, GetParam().wkLim), GetParam().verified);
  EXPECT_STREQ(Verdict(GetParam().wk, GetParam().wkLim), GetParam().verdict);
}

INSTANTIATE_TEST_SUITE_P(
    Crack, Verdicts,
    ::testing::Values(VerdictCase{0.2999999999999999, 0.3, true, kVerified},
                      VerdictCase{0.3, 0.3, false, kNotVerified},
                      VerdictCase{0.30000000000000004, 0.3, false, kNotVerified},
                      VerdictCase{0.05, 0.4, true, kVerified},
                      // No class picked: every width fails.
                      VerdictCase{0.0, 0.0, false, kNotVerified},
                      VerdictCase{1e-300, 0.0, false, kNotVerified},
                      // A width below zero is never verified, whatever the limit.
                      VerdictCase{0.0, 0.3, true, kVerified},
                      VerdictCase{-0.0, 0.3, true, kVerified},
                      VerdictCase{-28.68, 0.3, false, kNegativeWk},
                      VerdictCase{-1e-300, 0.3, false, kNegativeWk},
                      VerdictCase{-0.1, 0.0, false, kNegativeWk}));

// ---------------------------------------------------------------------------
// The bar.

TEST(Bar, AreaTakesPiAs3_1415) {
  EXPECT_EQ(Stored(BarArea(16)), 201.056);  // 64·3.1415
  EXPECT_NE(Stored(BarArea(16)), 64 * std::numbers::pi);
  EXPECT_EQ(Stored(BarArea(12.5)), 122.71484375);  // 156.25·3.1415/4
  EXPECT_EQ(Stored(BarArea(0)), 0);
}

TEST(Bar, RatioIsTheSameForEveryDiameter) {
  // A_φ / (φ²·225) is 3.1415/900 up to the rounding of the stored A_φ.
  for (double phi : {5.0, 6.3, 8.0, 10.0, 12.5, 16.0, 20.0, 25.0, 32.0, 40.0}) {
    SCOPED_TRACE(phi);
    const Real area = BarArea(phi);
    EXPECT_NEAR(Stored(RhoR(area, phi)), 3.1415 / 900, 1e-18);
  }
  // Bit for bit from the reference: 16 mm keeps the quotient, 10 mm is one
  // step below it.
  EXPECT_EQ(Stored(RhoR(Real(BarArea(16)), 16)), 0.0034905555555555558);
  EXPECT_EQ(Stored(RhoR(Real(BarArea(10)), 10)), 0.0034905555555555553);
}

TEST(Bar, ZeroDiameterIsZeroOverZero) {
  EXPECT_EQ(ErrorOf([] { RhoR(0, 0); }), kInvalid);
}

// ---------------------------------------------------------------------------
// Steel stress and crack widths.

TEST(SteelStress, ServiceMomentOverTheCrackedInertiaTimesTheLever) {
  // (30 + 10 + 0,5·20)/100000·(45 − 25)·15·1000 = 150 MPa.
  EXPECT_EQ(Stored(SigmaS(30, 10, 0.5, 20, 100000, 45, 25, 15)), 150);
  // ψ1 = 0: Mg1 + Mg2 alone.
  EXPECT_EQ(Stored(SigmaS(30, 10, 0, 20, 100000, 45, 25, 15)), 120);
  // The modular ratio enters linearly.
  EXPECT_EQ(Stored(SigmaS(30, 10, 0.5, 20, 100000, 45, 25, 7.5)), 75);
  // Steel above the homogenised centroid: a negative stress.
  EXPECT_EQ(Stored(SigmaS(30, 10, 0.5, 20, 100000, 25, 45, 15)), -150);
}

TEST(SteelStress, ZeroCrackedInertiaFails) {
  EXPECT_EQ(ErrorOf([] { SigmaS(30, 10, 0.5, 20, 0, 45, 25, 15); }), kZeroDivide);
  EXPECT_EQ(ErrorOf([] { SigmaS(0, 0, 0.5, 0, 0, 45, 25, 15); }), kInvalid);
}

TEST(CrackWidth, FirstEstimate) {
  // 150²·(16/28,125·3)/(210000·2,5) = 64/875.
  EXPECT_EQ(Stored(W1(150, 16, 210000, 2.5)), 64.0 / 875);
  EXPECT_EQ(Stored(W1(0, 16, 210000, 2.5)), 0);
  EXPECT_EQ(ErrorOf([] { W1(150, 16, 0, 2.5); }), kZeroDivide);
  EXPECT_EQ(ErrorOf([] { W1(0, 16, 210000, 0); }), kInvalid);
}

TEST(CrackWidth, SecondEstimate) {
  // 16/28,125·150/210000·(4/0,0125 + 45) = 1168/7875.
  EXPECT_EQ(Stored(W2(16, 150, 210000, 0.0125)), 1168.0 / 7875);
  EXPECT_EQ(ErrorOf([] { W2(16, 150, 210000, 0); }), kZeroDivide);
  EXPECT_EQ(ErrorOf([] { W2(16, 150, 0, 0.0125); }), kZeroDivide);
}

TEST(CrackWidth, KeptIsTheSmallerAndW2OnATie) {
  EXPECT_EQ(Wk(0.05, 0.4).value(), 0.05);
  EXPECT_EQ(Wk(0.4, 0.05).value(), 0.05);
  EXPECT_EQ(Wk(0.3, 0.3).value(), 0.3);
  // 0 and −0 compare equal: the tie keeps w2, whose sign shows.
  EXPECT_TRUE(std::signbit(Wk(0.0, -0.0).value()));
  EXPECT_FALSE(std::signbit(Wk(-0.0, 0.0).value()));
}

}  // namespace
}  // namespace dorva::crack
