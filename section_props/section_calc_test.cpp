#include "section_props/section_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "common/testing/named_rows.h"
#include "common/testing/error_of.h"

namespace dorva::section {
namespace {

using testing::ErrorOf;

using dorva::testing::RowName;
DORVA_PRINT_ROWS_BY_NAME

double Stored(Ext e) { return Real(e).value(); }

// ---------------------------------------------------------------------------
// Every quantity of a section, each computed from the stored (double) results
// before it, as a window keeps them. The expected doubles come from an
// independent evaluation of the formulas at a 64-bit significand with mpmath
// (section_reference.py), rounded to double once per stored value.

struct Expected {
  double Ecs, alphaE, fctm;
  double A_I, yi_I, ys_I, I_I, Mr;
  double A_Ih, ys_Ih, yi_Ih, I_Ih;
  double xFlangeCompressed, x_II, A_II, yi_II, I_II;
};

struct SectionCase {
  const char* name;
  double bw, h, bf, hf, d, dLinha, As, AsLinha, fck, Es;
  bool doubleSteel;
  double alpha;
  Expected e;
};

// Failure reports name the row, not its bytes.
void PrintTo(const SectionCase& row, std::ostream* os) { *os << row.name; }

class SectionFormulas : public ::testing::TestWithParam<SectionCase> {};

TEST_P(SectionFormulas, MatchTheReferenceBitForBit) {
  const SectionCase& c = GetParam();
  const Expected& e = c.e;

  const Real ecs = Ecs(c.fck);
  EXPECT_EQ(ecs.value(), e.Ecs);
  const Real ae = AlphaE(c.Es, ecs);
  EXPECT_EQ(ae.value(), e.alphaE);
  // ln and exp of the library may differ from the correctly rounded ones in
  // the last extended bit; stored, that is at most one double step.
  const double fctm = Stored(Fctm(c.fck));
  EXPECT_NEAR(fctm, e.fctm, 4e-16 * e.fctm);

  const Real a = A_I(c.bw, c.h, c.bf, c.hf);
  EXPECT_EQ(a.value(), e.A_I);
  const Real yi = yi_I(c.bw, c.h, c.bf, c.hf, a);
  EXPECT_EQ(yi.value(), e.yi_I);
  const Real ys = ys_I(c.bw, c.h, c.bf, c.hf, a);
  EXPECT_EQ(ys.value(), e.ys_I);
  const Real inertia = I_I(c.bw, c.h, c.bf, c.hf, ys, yi);
  EXPECT_EQ(inertia.value(), e.I_I);
  EXPECT_EQ(Stored(Mr(c.alpha, e.fctm, inertia, yi)), e.Mr);

  const Real ah = A_Ih(c.bw, c.h, c.bf, c.hf, ae, c.As, c.AsLinha, c.doubleSteel);
  EXPECT_EQ(ah.value(), e.A_Ih);
  const Real ysh =
      ys_Ih(c.bw, c.h, c.bf, c.hf, c.d, c.dLinha, ae, c.As, c.AsLinha, c.doubleSteel, ah);
  EXPECT_EQ(ysh.value(), e.ys_Ih);
  EXPECT_EQ(Stored(yi_Ih(c.bw, c.h, c.bf, c.hf, c.d, c.dLinha, ae, c.As, c.AsLinha,
                         c.doubleSteel, ah)),
            e.yi_Ih);
  EXPECT_EQ(Stored(I_Ih(c.bw, c.h, c.bf, c.hf, c.d, c.dLinha, ae, c.As, c.AsLinha,
                        c.doubleSteel, ysh)),
            e.I_Ih);

  EXPECT_EQ(Stored(x_IIFlangeCompressed(c.bw, c.bf, c.hf, c.d, c.dLinha, ae, c.As, c.AsLinha)),
            e.xFlangeCompressed);
  const Real x = x_II(c.bw, c.bf, c.hf, c.d, c.dLinha, ae, c.As, c.AsLinha);
  EXPECT_EQ(x.value(), e.x_II);
  EXPECT_EQ(Stored(A_II(c.bw, x, ae, c.As, c.AsLinha, c.doubleSteel)), e.A_II);
  EXPECT_EQ(Stored(yi_II(c.h, x)), e.yi_II);
  EXPECT_EQ(Stored(I_II(x, c.bw, c.bf, c.hf, c.d, c.dLinha, ae, c.As, c.AsLinha)), e.I_II);
}

INSTANTIATE_TEST_SUITE_P(
    Section, SectionFormulas,
    ::testing::Values(
        SectionCase{"rect_simple", 20, 50, 20, 0, 45, 5, 10, 0, 25, 210000, false, 1.5,
                    {23800.0, 8.823529411764707, 2.5649639200150456, 1000.0, 25.0, 25.0,
                     208333.33333333334, 32.06204900018807, 1078.235294117647,
                     26.451172940534644, 23.548827059465356, 237356.7921440262,
                     15.997117952153609, 15.997117952153609, 408.1776531607192,
                     34.00288204784639, 101512.54562904312}},
        SectionCase{"rect_double", 20, 50, 20, 0, 45, 5, 10, 3, 25, 210000, true, 1.5,
                    {23800.0, 8.823529411764707, 2.5649639200150456, 1000.0, 25.0, 25.0,
                     208333.33333333334, 32.06204900018807, 1101.7058823529412,
                     25.99418014843291, 24.005819851567086, 247926.76660604976,
                     15.390635612109419, 15.390635612109419, 419.51859459512957,
                     34.60936438789058, 104195.20399051505}},
        // As' present but simple reinforcement: the homogenised quantities and
        // A_II are those of rect_simple, x_II and I_II those of rect_double.
        SectionCase{"rect_AsLinha_simple", 20, 50, 20, 0, 45, 5, 10, 3, 25, 210000, false, 1.5,
                    {23800.0, 8.823529411764707, 2.5649639200150456, 1000.0, 25.0, 25.0,
                     208333.33333333334, 32.06204900018807, 1078.235294117647,
                     26.451172940534644, 23.548827059465356, 237356.7921440262,
                     15.390635612109419, 15.390635612109419, 396.0480063598354,
                     34.60936438789058, 104195.20399051505}},
        SectionCase{"tee_below_flange", 20, 60, 80, 10, 55, 5, 12, 0, 30, 210000, false, 1.2,
                    {26071.59373724591, 8.05474349272303, 2.8964681538168895, 1800.0,
                     38.333333333333336, 21.666666666666668, 615000.0000000001,
                     55.76330863087473, 1884.6569219126764, 23.163966978611697,
                     36.8360330213883, 704838.0187167019, 10.388169346766766,
                     10.388169346766766, 304.4203088480117, 49.611830653233234,
                     222261.0495275075}},
        // The compressed-flange root (8,46) lies within hf = 15: x_II is the
        // root for a rectangle of width bf (6,27).
        SectionCase{"tee_within_flange", 20, 60, 100, 15, 55, 5, 5, 0, 30, 210000, false, 1.2,
                    {26071.59373724591, 8.05474349272303, 2.8964681538168895, 2400.0, 41.25,
                     18.75, 686250.0, 57.82403696165354, 2435.273717463615, 19.27506305508352,
                     40.72493694491648, 731930.4857922663, 8.464698626092648,
                     6.265342492090287, 165.58056730542089, 53.734657507909716,
                     103850.87065203632}},
        SectionCase{"tee_double", 25, 70, 90, 8, 64, 4.5, 18, 6, 35, 200000, true, 1.2,
                    {28160.53976755417, 7.102136594357282, 3.2099624416952386, 2270.0,
                     42.10132158590309, 27.898678414096917, 1102603.3627019092,
                     100.87993200322948, 2416.4512782645747, 29.185119385231648,
                     40.814880614768356, 1261802.8136966021, 12.417315525456194,
                     12.417315525456194, 474.8841664009796, 57.582684474543804,
                     398015.3410775936}},
        SectionCase{"tee_double_within_flange", 18, 45, 120, 12, 40.5, 4, 4.2, 2.5, 22, 205000,
                    true, 1.2,
                    {22326.379016759525, 9.181963624558852, 2.355427323161907, 2034.0,
                     32.42920353982301, 12.570796460176991, 284079.3053097345,
                     24.760206898687986, 2088.8191562845445, 12.946344142536788,
                     32.053655857463205, 312092.79598839564, 6.691046417564997,
                     4.765209040045816, 144.792919005369, 40.23479095995418,
                     53585.7533200317}}),
    RowName());

// ---------------------------------------------------------------------------
// Values worked out by hand.

struct HandCase {
  const char* name;
  Ext (*f)();
  long double expected;
  long double tolerance;
};

void PrintTo(const HandCase& row, std::ostream* os) { *os << row.name; }

class HandValues : public ::testing::TestWithParam<HandCase> {};

TEST_P(HandValues, Match) {
  const HandCase& c = GetParam();
  EXPECT_NEAR(static_cast<double>(c.f().value()), static_cast<double>(c.expected),
              static_cast<double>(c.tolerance));
}

INSTANTIATE_TEST_SUITE_P(
    Section, HandValues,
    ::testing::Values(
        // √25 = 5, 4760·5 = 23800; 27^(2/3) = 9; 8^(2/3) = 4.
        HandCase{"Ecs_25", [] { return Ecs(25); }, 23800.0L, 0.0L},
        HandCase{"alphaE", [] { return AlphaE(210000, 23800); }, 210000.0L / 23800.0L, 1e-15L},
        HandCase{"fctm_27", [] { return Fctm(27); }, 2.7L, 1e-15L},
        HandCase{"fctm_8", [] { return Fctm(8); }, 1.2L, 1e-15L},
        // 20 × 60 rectangle: centroid at mid-height, I = 20·60³/12.
        HandCase{"rect_yi", [] { return yi_I(20, 60, 20, 0, 1200); }, 30.0L, 0.0L},
        HandCase{"rect_ys", [] { return ys_I(20, 60, 20, 0, 1200); }, 30.0L, 0.0L},
        HandCase{"rect_I", [] { return I_I(20, 60, 20, 0, 30, 30); }, 360000.0L, 0.0L},
        // 1,5·2,7 MPa·1000·360000 cm⁴·1e-8 / 0,30 m = 48,6 kN·m.
        HandCase{"rect_Mr", [] { return Mr(1.5, 2.7, 360000, 30); }, 48.6L, 1e-13L},
        // T 20/80 × 60, hf 10: A = 1800; ys = 39000/1800 = 65/3; yi = 69000/1800 = 115/3;
        // I = 5000 + 360000 + 600·(50/3)² + 1200·(25/3)² = 615000.
        HandCase{"tee_A", [] { return A_I(20, 60, 80, 10); }, 1800.0L, 0.0L},
        HandCase{"tee_ys", [] { return ys_I(20, 60, 80, 10, 1800); }, 65.0L / 3, 1e-14L},
        HandCase{"tee_yi", [] { return yi_I(20, 60, 80, 10, 1800); }, 115.0L / 3, 1e-14L},
        HandCase{"tee_I_exact_depths",
                 [] { return I_I(20, 60, 80, 10, 65.0 / 3, 115.0 / 3); }, 615000.0L, 1e-9L},
        // With the depths rounded to 21,67 and 38,33:
        // 5000 + 360000 + 600·16,67² + 1200·8,33² = 615000,02.
        HandCase{"tee_I_rounded_depths", [] { return I_I(20, 60, 80, 10, 21.67, 38.33); },
                 615000.02L, 1e-9L},
        // Cracked 20 × 50 rectangle, d 45, As 10, αe 210000/23800:
        // 10x² + 88,235x − 3970,6 = 0 gives x = 15,997.
        HandCase{"rect_x_II",
                 [] { return x_II(20, 20, 0, 45, 5, 210000.0 / 23800.0, 10, 0); },
                 15.9971L, 1e-4L},
        HandCase{"yi_II", [] { return yi_II(50, 16); }, 34.0L, 0.0L},
        // Closed form with the plus sign: x² − 3x + 2 has roots 1 and 2,
        // x² + 3x + 2 has −1 and −2.
        HandCase{"root_plus_sign", [] { return PositiveRoot(1, -3, 2); }, 2.0L, 0.0L},
        HandCase{"root_plus_sign_negative", [] { return PositiveRoot(1, 3, 2); }, -1.0L, 0.0L}),
    RowName());

// ---------------------------------------------------------------------------
// The neutral axis within the flange.

// bw 20, h 60, bf 100, hf 15, d 55, As 5, αe = 210000/(4760·√30).
const double kAlphaE30 = 210000.0 / (4760.0 * std::sqrt(30.0));

TEST(FlangeNeutralAxis, RootWithinTheFlangeIsThatOfTheFlangeWideRectangle) {
  // The values are the table's case tee_within_flange; here the balance
  // they must satisfy: bf·x²/2 = αe·As·(d − x), only the flange compressed.
  const double x = Stored(x_II(20, 100, 15, 55, 5, kAlphaE30, 5, 0));
  EXPECT_NEAR(100 * x * x / 2, kAlphaE30 * 5 * (55 - x), 1e-9);
}

TEST(FlangeNeutralAxis, RootBelowTheFlangeKeepsTheTeeBalance) {
  const double x = Stored(x_II(20, 80, 10, 55, 5, kAlphaE30, 12, 0));
  ASSERT_GT(x, 10.0);
  // bw·x²/2 + (bf − bw)·hf·(x − hf/2) = αe·As·(d − x).
  EXPECT_NEAR(20 * x * x / 2 + 60 * 10 * (x - 5), kAlphaE30 * 12 * (55 - x), 1e-9);
}

TEST(FlangeNeutralAxis, RectangleIsUntouched) {
  // hf = 0: the closed form whatever the root.
  EXPECT_EQ(Stored(x_II(20, 20, 0, 45, 5, 8.8, 10, 3)),
            Stored(x_IIFlangeCompressed(20, 20, 0, 45, 5, 8.8, 10, 3)));
}

TEST(CrackedInertia, TeeAndFlangeRectangleMeetAtTheFlangeUnderside) {
  // At x = hf both forms describe the same compressed zone bf × hf.
  const double hf = 12;
  const double below = Stored(I_II(std::nextafter(hf, 100.0), 20, 90, hf, 55, 5, 8, 12, 3));
  const double at = Stored(I_II(hf, 20, 90, hf, 55, 5, 8, 12, 3));
  EXPECT_NEAR(below, at, 1e-9 * at);
  // bf·hf³/3 + (hf − d')²·(αe − 1)·As' + (hf − d)²·αe·As.
  EXPECT_NEAR(at, 90.0 * 1728 / 3 + 49.0 * 7 * 3 + 1849.0 * 8 * 12, 1e-9);
}

// ---------------------------------------------------------------------------
// Faults: each raises its fixed error at the step that fails.

struct FaultCase {
  const char* name;
  void (*step)();
  const char* message;
};

void PrintTo(const FaultCase& row, std::ostream* os) { *os << row.name; }

class Faults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(Faults, RaiseTheirError) {
  EXPECT_EQ(ErrorOf(GetParam().step), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Section, Faults,
    ::testing::Values(
        FaultCase{"Ecs_negative_fck", [] { (void)Ecs(-4); }, "Invalid floating point operation"},
        FaultCase{"alphaE_zero_Ecs", [] { (void)AlphaE(210000, 0); },
                  "Floating point division by zero"},
        FaultCase{"alphaE_zero_over_zero", [] { (void)AlphaE(0, 0); },
                  "Invalid floating point operation"},
        FaultCase{"fctm_zero_fck", [] { (void)Fctm(0); }, "Floating point division by zero"},
        FaultCase{"yi_zero_area", [] { (void)yi_I(0, 60, 0, 0, 0); },
                  "Invalid floating point operation"},
        FaultCase{"ys_zero_area", [] { (void)ys_I(20, 60, 20, 0, 0); },
                  "Floating point division by zero"},
        FaultCase{"ys_Ih_zero_area",
                  [] { (void)ys_Ih(20, 50, 20, 0, 45, 5, 8, 10, 0, false, 0); },
                  "Floating point division by zero"},
        FaultCase{"Mr_zero_height", [] { (void)Mr(1.5, 2.7, 360000, 0); },
                  "Floating point division by zero"},
        // bw = 0: a = 0, and √(b²) − b vanishes exactly, so 0/0.
        FaultCase{"x_II_zero_width", [] { (void)x_II(0, 0, 0, 45, 5, 8, 10, 0); },
                  "Invalid floating point operation"},
        // a = 0 under a non-zero numerator (b < 0).
        FaultCase{"root_zero_a", [] { (void)PositiveRoot(0, -2, 1); },
                  "Floating point division by zero"},
        // No steel and no width: 0/0.
        FaultCase{"x_II_nothing", [] { (void)x_II(0, 0, 0, 45, 5, 8, 0, 0); },
                  "Invalid floating point operation"},
        FaultCase{"root_negative_discriminant", [] { (void)PositiveRoot(1, 0, 1); },
                  "Invalid floating point operation"},
        FaultCase{"overflow_stored", [] { (void)Real(A_I(1e200, 1e200, 1e200, 0)); },
                  "Floating point overflow"}),
    RowName());

}  // namespace
}  // namespace dorva::section
