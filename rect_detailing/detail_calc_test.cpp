#include "rect_detailing/detail_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "common/testing/named_rows.h"
#include "common/errors.h"
#include "common/testing/error_of.h"

namespace dorva::detailing {
namespace {

using testing::ErrorOf;

using dorva::testing::RowName;
DORVA_PRINT_ROWS_BY_NAME

constexpr double kInf = std::numeric_limits<double>::infinity();
const std::string S = kSeparator;

// ---------------------------------------------------------------------------
// The bar-option table.

// Each row's area is its count times the area of one bar of its diameter, and
// the areas grow strictly: a wrong count, diameter or area shows here.
TEST(BarOptions, AreasAreCountTimesBarAreaInIncreasingOrder) {
  const std::map<double, double> perBar = {{6.3, 0.32}, {8.0, 0.5},   {10.0, 0.8}, {12.5, 1.25},
                                           {16.0, 2.0}, {20.0, 3.15}, {25.0, 5.0}};
  const BarTable& table = StandardOptions();
  ASSERT_EQ(table.size(), 38u);
  for (int r = 1; r <= kRows; ++r) {
    SCOPED_TRACE(r);
    const BarOption& o = table[r - 1];
    ASSERT_EQ(perBar.count(o.phi.value()), 1u);
    EXPECT_NEAR(o.area.value(), o.bars * perBar.at(o.phi.value()), 1e-12);
    if (r > 1) {
      EXPECT_LT(table[r - 2].area.value(), o.area.value());
    }
  }
}

struct ChoiceCase {
  const char* name;
  double As;
  int row;
};

class OptionChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(OptionChoice, FirstRowNotBelowAs) {
  EXPECT_EQ(ChooseOption(StandardOptions(), GetParam().As), GetParam().row);
}

INSTANTIATE_TEST_SUITE_P(
    Detailing, OptionChoice,
    ::testing::Values(ChoiceCase{"row_10_exact", 2.4, 10}, ChoiceCase{"just_above_2_4", 2.41, 11},
                      ChoiceCase{"zero", 0.0, 1}, ChoiceCase{"negative", -3.0, 1},
                      ChoiceCase{"row_1_exact", 0.64, 1}, ChoiceCase{"just_above_row_1", 0.65, 2},
                      ChoiceCase{"row_38_exact", 40.0, 38},
                      ChoiceCase{"just_above_table", 40.01, 0},
                      ChoiceCase{"double_design_area", 46.7, 0},
                      ChoiceCase{"huge", 1e300, 0}),
    RowName());

// Every listed area takes its own row; the next double above it the next row.
TEST(BarOptions, EachAreaTakesItsRowAndAnyMoreTheNext) {
  const BarTable& table = StandardOptions();
  for (int r = 1; r <= kRows; ++r) {
    SCOPED_TRACE(r);
    const double area = table[r - 1].area.value();
    EXPECT_EQ(ChooseOption(table, area), r);
    EXPECT_EQ(ChooseOption(table, std::nextafter(area, kInf)), r == kRows ? 0 : r + 1);
  }
}

// A count raised in the table does not change which row an area takes.
TEST(BarOptions, ChoiceReadsTheAreasOfTheGivenTable) {
  BarTable table = StandardOptions();
  table[4].bars = 4;
  EXPECT_EQ(ChooseOption(table, 1.5), 5);
  EXPECT_EQ(ChooseOption(table, 1.51), 6);
}

TEST(BarOptions, TextsInGeneralFormat) {
  const BarTable& t = StandardOptions();
  EXPECT_EQ(OptionText(t[0], U','), "2 barras de 6,3 mm (0,64cm²)");
  EXPECT_EQ(OptionText(t[9], U','), "3 barras de 10 mm (2,4cm²)");
  EXPECT_EQ(OptionText(t[10], U','), "2 barras de 12,5 mm (2,5cm²)");
  EXPECT_EQ(OptionText(t[24], U','), "3 barras de 20 mm (9,45cm²)");
  EXPECT_EQ(OptionText(t[37], U','), "8 barras de 25 mm (40cm²)");
  EXPECT_EQ(OptionText(t[9], U'.'), "3 barras de 10 mm (2.4cm²)");
}

// ---------------------------------------------------------------------------
// Limits of reinforcement, spacings and cover.

// 0.035·0.3·0.8·30·1000·1.15/70 = 4.14 and 0.035·0.12·0.3·20·1000·1.15/70 =
// 0.414 (each the nearest double); 0.04·0.12·0.3·10000 lands on the double
// just below 14.4 (0.12 and 0.3 are both stored a little low).
TEST(Limits, MinimumAndMaximumByHand) {
  EXPECT_EQ(Real(AsMin(0.3, 0.8, 30.0, 1.15, 1.4)).value(), 4.14);
  EXPECT_EQ(Real(AsMin(0.12, 0.3, 20.0, 1.15, 1.4)).value(), 0.414);
  EXPECT_EQ(Real(AsMin(0.2, 0.5, 25.0, 1.15, 1.4)).value(), 1.4375);
  EXPECT_EQ(Real(AsMax(0.12, 0.3)).value(), std::nextafter(14.4, 0.0));
  EXPECT_EQ(Real(AsMax(0.2, 0.5)).value(), 40.0);
}

TEST(Limits, ZeroConcreteFactorFails) {
  EXPECT_EQ(ErrorOf([] { AsMin(0.2, 0.5, 25.0, 1.15, 0.0); }), "Floating point division by zero");
  EXPECT_EQ(ErrorOf([] { AsMin(0.2, 0.5, 0.0, 1.15, 0.0); }), "Invalid floating point operation");
}

struct CoverCase {
  const char* name;
  double cmin, dc;
  double c;  // mm, as stored
};

class Covers : public ::testing::TestWithParam<CoverCase> {};

TEST_P(Covers, SumStoredThenScaled) {
  EXPECT_EQ(Real(Cover(GetParam().cmin, GetParam().dc)).value(), GetParam().c);
}

// 0.03 + 0.005 stores as the double just below 0.035; a thousand times that
// stays just below 35 (the unstored sum would give 35 exactly).
INSTANTIATE_TEST_SUITE_P(
    Detailing, Covers,
    ::testing::Values(CoverCase{"I_5", 0.015, 0.005, 20.0}, CoverCase{"I_10", 0.015, 0.01, 25.0},
                      CoverCase{"II_5", 0.02, 0.005, 25.0}, CoverCase{"II_10", 0.02, 0.01, 30.0},
                      CoverCase{"III_5", 0.03, 0.005, std::nextafter(35.0, 0.0)},
                      CoverCase{"III_10", 0.03, 0.01, 40.0}, CoverCase{"IV_5", 0.04, 0.005, 45.0},
                      CoverCase{"IV_10", 0.04, 0.01, 50.0}, CoverCase{"none", 0.0, 0.0, 0.0},
                      CoverCase{"class_only", 0.02, 0.0, 20.0}),
    RowName());

struct SpacingCase {
  const char* name;
  double phi, dmax;
  double ah, av;
};

class MinSpacings : public ::testing::TestWithParam<SpacingCase> {};

TEST_P(MinSpacings, LargestOfTwentyBarAndAggregate) {
  const SpacingCase& c = GetParam();
  EXPECT_EQ(Real(MinSpacingH(c.phi, c.dmax)).value(), c.ah);
  EXPECT_EQ(Real(MinSpacingV(c.phi, c.dmax)).value(), c.av);
}

INSTANTIATE_TEST_SUITE_P(
    Detailing, MinSpacings,
    ::testing::Values(SpacingCase{"aggregate_19", 12.5, 19.0, 22.8, 20.0},
                      SpacingCase{"aggregate_38", 6.3, 38.0, 45.6, 20.0},
                      SpacingCase{"bar_25", 25.0, 19.0, 25.0, 25.0},
                      SpacingCase{"no_aggregate", 8.0, 0.0, 20.0, 20.0},
                      SpacingCase{"aggregate_9_5", 16.0, 9.5, 20.0, 20.0},
                      SpacingCase{"large_aggregate", 10.0, 60.0, 72.0, 30.0}),
    RowName());

// W = 1000·0.15 − 2·(25 + 5) = 90 mm. The double 0.1 lies 5.55e-18 above
// 0.1, and W keeps that in extended precision: 1000·0.1 − 100 = 5.55e-15.
TEST(Spacings, ClearWidthAndSpacing) {
  EXPECT_EQ(Real(ClearWidth(0.15, 25.0, 5.0)).value(), 90.0);
  EXPECT_EQ(Real(ClearWidth(0.1, 40.0, 10.0)).value(), 5.551115123125783e-15);
  EXPECT_NEAR(Real(Spacing(Ext(90), 3, 10.0)).value(), 29.4, 1e-13);
  EXPECT_NEAR(Real(Spacing(Ext(90), 4, 10.0)).value(), 48.4 / 3, 1e-13);
  EXPECT_EQ(Real(Spacing(Ext(0), 2, 16.0)).value(), -33.28);
}

// ---------------------------------------------------------------------------
// Bars per layer.

struct ArrangeCase {
  const char* name;
  double W;
  int N;
  double phi, ah;
  int k, m, L;
  double s;
  bool raise;
};

class Arrangements : public ::testing::TestWithParam<ArrangeCase> {};

TEST_P(Arrangements, SearchUpToTheFirstMisfit) {
  const ArrangeCase& c = GetParam();
  const Arrangement a = Arrange(Ext(c.W), c.N, c.phi, c.ah);
  EXPECT_EQ(a.k, c.k);
  EXPECT_EQ(a.m, c.m);
  EXPECT_EQ(a.L, c.L);
  if (c.m >= 2) {
    EXPECT_EQ(a.s.value(), c.s);
  }
  EXPECT_EQ(a.raise, c.raise);
}

// Spacings by hand: s(k) = (W − 1.04·k·φ)/(k − 1).
INSTANTIATE_TEST_SUITE_P(
    Detailing, Arrangements,
    ::testing::Values(
        // s(3) = 29.4 fits, s(4) = 16.13 does not: 3 to a layer, 7 in 3 layers.
        ArrangeCase{"one_bar_over", 90, 7, 10.0, 22.8, 4, 3, 3, 29.4, false},
        // s(2) = 43.36, s(3) = 17.52: an odd count in layers of two.
        ArrangeCase{"odd_in_pairs", 60, 3, 8.0, 22.8, 3, 2, 2, 43.36, true},
        // All fit: s(2) = 60 − 13.104 unrounded.
        ArrangeCase{"one_layer_unrounded", 60, 2, 6.3, 22.8, 2, 2, 1, 46.896, false},
        ArrangeCase{"one_layer_of_four", 130, 4, 12.5, 22.8, 4, 4, 1, 26.0, false},
        // s(3) = (79 − 39)/2 = 20 equals a_h,min and fits.
        ArrangeCase{"exactly_at_minimum", 79, 3, 12.5, 20.0, 3, 3, 1, 20.0, false},
        // s(3) = 30.172 rounds to 30.17; s(4) = 17.93.
        ArrangeCase{"rounded_spacing", 80, 7, 6.3, 22.8, 4, 3, 3, 30.17, false},
        ArrangeCase{"no_width", 0, 2, 16.0, 45.6, 2, 1, 0, 0.0, false},
        // s(2) = 68,56 − 2·1,04·22 = 22,8 − 1e-6: short of a_h,min by more than
        // rounding noise.
        ArrangeCase{"just_short_of_minimum", 68.56 - 1e-6, 2, 22.0, 22.8, 2, 1, 0, 0.0, false},
        ArrangeCase{"negative_width", -10, 3, 10.0, 20.0, 2, 1, 0, 0.0, false}),
    RowName());

// 0,12096 is stored a little low, so W = 1000·bw − 2·(20 + 8) lies just
// below 64,96 and s(3) = (W − 24,96)/2 just below 20, though it rounds to 20
// as a double: the unrounded spacing decides, and three bars do not fit.
// s(3) is 20 less a few units in the last place of the extended value: the
// rounding noise of 0,12096 stored as a double. Three fit.
TEST(Spacings, ASpacingShortOnlyByRoundingNoiseFits) {
  const Ext W = ClearWidth(0.12096, 20.0, 8.0);
  ASSERT_LT(Spacing(W, 3, 8.0), Ext(20));
  ASSERT_EQ(Real(Spacing(W, 3, 8.0)).value(), 20.0);
  const Arrangement a = Arrange(W, 3, 8.0, 20.0);
  EXPECT_EQ(a.m, 3);
  EXPECT_EQ(a.L, 1);
  EXPECT_EQ(a.s.value(), 20.0);
  EXPECT_FALSE(a.raise);
  // The memorial states the test as made: with the noise allowed.
  const Condition fits = Fits<Term>(Term::Named("s(3)", Spacing(W, 3, 8.0), "20"),
                                    Term::Named("ah,mín", 20, "20"));
  EXPECT_TRUE(fits.holds());
  EXPECT_EQ(fits.symbols(), "s(3) ≥ ah,mín − 10⁻⁹");
  EXPECT_EQ((!fits).symbols(), "s(3) < ah,mín − 10⁻⁹");
}

struct LayerCountCase {
  int N, m, L;
};

TEST(Layers, CountRoundsUp) {
  const LayerCountCase rows[] = {{7, 3, 3}, {4, 2, 2}, {6, 3, 2}, {10, 4, 3}, {2, 2, 1}, {9, 2, 5}};
  for (const LayerCountCase& r : rows) EXPECT_EQ(LayerCount(r.N, r.m), r.L) << r.N << "/" << r.m;
}

// ---------------------------------------------------------------------------
// Memo lines.

TEST(Lines, HeadAndCover) {
  EXPECT_EQ(S, std::string(29, '='));
  EXPECT_EQ(HeadLines(7, 10.0, 3, 29.4, 20.0, U','),
            (std::vector<std::string>{S, "Total de barras: 7 barras de 10mm", S,
                                      "Máximo de barras por camada: 3 com ah=29,4mm", S,
                                      "av= 20mm", S}));
  EXPECT_EQ(HeadLines(2, 6.3, 2, 46.896, 22.5, U'.'),
            (std::vector<std::string>{S, "Total de barras: 2 barras de 6.3mm", S,
                                      "Máximo de barras por camada: 2 com ah=46.896mm", S,
                                      "av= 22.5mm", S}));
  EXPECT_EQ(CoverLines(25.0, U','), (std::vector<std::string>{"cobrimento = 25mm", S}));
  EXPECT_EQ(CoverLines(std::nextafter(35.0, 0.0), U','),
            (std::vector<std::string>{"cobrimento = 35mm", S}));
}

struct LayerLinesCase {
  const char* name;
  int N;
  double phi;
  int m, L;
  std::vector<std::string> lines;
};

class LayerTexts : public ::testing::TestWithParam<LayerLinesCase> {};

TEST_P(LayerTexts, ByTheFirstFormThatApplies) {
  const LayerLinesCase& c = GetParam();
  EXPECT_EQ(LayerLines(c.N, c.phi, c.m, c.L, U','), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Detailing, LayerTexts,
    ::testing::Values(
        LayerLinesCase{"one_layer", 4, 12.5, 4, 1, {"1ª camada com 4 barras de 12,5mm", S}},
        LayerLinesCase{"one_over_three_layers", 7, 10.0, 3, 3,
                       {"1ª camada com 3 barras com 10mm", "2ª camada com 2 barras com 10mm",
                        "3ª camada com 2 barras com 10mm"}},
        LayerLinesCase{"one_over_two_layers", 4, 25.0, 3, 2,
                       {"1ª camada com 2 barras com 25mm", "2ª camada com 2 barras com 25mm"}},
        LayerLinesCase{"one_over_four_layers", 10, 6.3, 3, 4,
                       {"1ª camada com 3 barras com 6,3mm", "2ª camada com 3 barras com 6,3mm",
                        "3ª camada com 2 barras com 6,3mm", "4ª camada com 2 barras com 6,3mm"}},
        LayerLinesCase{"full_layers", 6, 16.0, 3, 2,
                       {"1ª camada com 3 barras de 16mm", "2ª camada com 3 barras de 16mm", S}},
        LayerLinesCase{"pairs", 4, 8.0, 2, 2,
                       {"1ª camada com 2 barras de 8mm", "2ª camada com 2 barras de 8mm", S}},
        LayerLinesCase{"rest_of_two", 8, 20.0, 3, 3,
                       {"1ª camada com 3 barras de 20mm", "2ª camada com 3 barras de 20mm",
                        "3ª camada com 2 barras de 20mm", S}}),
    RowName());

// ---------------------------------------------------------------------------
// Centroid and real effective depth.

struct CentroidCase {
  const char* name;
  double c, phi, phit, av;
  int N, m, L;
  double A;
  std::vector<double> y;
  double ycg;
  int remainder;
};

class Centroids : public ::testing::TestWithParam<CentroidCase> {};

TEST_P(Centroids, LayersAndWeightedMean) {
  const CentroidCase& c = GetParam();
  const Centroid cg = LayerCentroid(c.c, c.phi, c.phit, c.av, c.N, c.m, c.L, c.A, c.A);
  for (int i = 0; i < c.L; ++i) EXPECT_EQ(cg.y[i].value(), c.y[i]) << "y" << i + 1;
  EXPECT_EQ(cg.ycg.value(), c.ycg);
  EXPECT_EQ(cg.remainder, c.remainder);
}

// y_1 = c/10 + φ/20 + φt/10, each further layer 2 cm + φ/10 above; the mean
// weighted by the layer counts the memo lists (the last layer N mod m; with
// one bar over m − 1 and 2 in the last two).
INSTANTIATE_TEST_SUITE_P(
    Detailing, Centroids,
    ::testing::Values(
        // Weights 3, 2, 2: (3·3.5 + 2·6.5 + 2·9.5)/7 = 42.5/7.
        CentroidCase{"one_over", 25, 10, 5, 20, 7, 3, 3, 5.6, {3.5, 6.5, 9.5}, 6.071428571428571,
                     1},
        CentroidCase{"pairs", 25, 8, 5, 20, 4, 2, 2, 1.5, {3.4, 6.2}, 4.8, 0},
        // 3.8 + 2 + 1.6 stores just below 7.4; the mean is 5.6.
        CentroidCase{"pairs_16", 25, 16, 5, 20, 4, 2, 2, 8.0, {3.8, 7.3999999999999995}, 5.6, 0},
        CentroidCase{"one_layer", 30, 12.5, 5, 20, 4, 4, 1, 5.0, {4.125}, 4.125, 0},
        // 9 bars of 20 mm raised to 10 in pairs, the row's area still 28,35:
        // 2·(4.5 + 9 + 13.5 + 18 + 22.5)/10 = 13.5.
        CentroidCase{"five_layers", 25, 20, 10, 25, 10, 2, 5, 28.35, {4.5, 9.0, 13.5, 18.0, 22.5},
                     13.5, 0}),
    RowName());

TEST(Layers, BarsInEachLayer) {
  // One bar over: m − 1 and 2 in the last two layers.
  EXPECT_EQ(BarsInLayer(1, 7, 3, 3), 3);
  EXPECT_EQ(BarsInLayer(2, 7, 3, 3), 2);
  EXPECT_EQ(BarsInLayer(3, 7, 3, 3), 2);
  EXPECT_EQ(BarsInLayer(1, 6, 5, 2), 4);
  EXPECT_EQ(BarsInLayer(2, 6, 5, 2), 2);
  // Full layers, and a rest in the last.
  EXPECT_EQ(BarsInLayer(2, 6, 3, 2), 3);
  EXPECT_EQ(BarsInLayer(2, 8, 3, 3), 3);
  EXPECT_EQ(BarsInLayer(3, 8, 3, 3), 2);
  EXPECT_EQ(BarsInLayer(1, 4, 4, 1), 4);
}

struct DepthCase {
  double h, ycg, dreal;
};

// (100·h − y_cg)/100 rounded to two decimals.
TEST(Depth, RealDepthRounded) {
  const DepthCase rows[] = {{0.4, 5.642857142857142, 0.34},
                            {0.3, 4.8, 0.25},
                            {0.3, 5.6, 0.24},
                            {0.5, 4.125, 0.46},
                            {0.5, 1.125, 0.49}};
  for (const DepthCase& r : rows) EXPECT_EQ(RealDepth(r.h, r.ycg).value(), r.dreal) << r.ycg;
}

TEST(Depth, VerdictOnlyAboveIsSafe) {
  EXPECT_STREQ(Verdict(0.46, 0.45), kSafe);
  EXPECT_STREQ(Verdict(0.46, 0.46), kRedesign);
  EXPECT_STREQ(Verdict(0.34, 0.35), kRedesign);
  EXPECT_STREQ(kSafe, "Está a favor da segurança");
  EXPECT_STREQ(kRedesign, "Redimensionar com d real");
}

TEST(Notes, LimitsInGeneralFormat) {
  EXPECT_EQ(MinimumNote(4.14, U','), "Armadura mínima é 4,14cm² ");
  EXPECT_EQ(MaximumNote(std::nextafter(14.4, 0.0), U','), "Armadura máxima (As+As`) é 14,4cm²");
}

// bw 0,25, c 25 mm, φt 4 mm, brita 1 (a_h,min = 1,2·19 = 22,8 mm), six bars of
// 12,5 mm: s(6) = (192 − 78)/5 = 22,8 mm worked out in extended precision
// differs from a_h,min stored as a double in the last bits, yet six fit. At
// bw 0,24995, s(6) = 22,79 mm: five to a layer.
TEST(Arrangements, SpacingEqualToTheMinimumUpToRoundingFits) {
  struct Row {
    double bw;
    int m, L;
  };
  for (const Row& row : {Row{0.25, 6, 1}, Row{0.24995, 5, 2}}) {
    const Real ah = MinSpacingH(12.5, 19.0);
    const Arrangement a = Arrange(ClearWidth(row.bw, 25.0, 4.0), 6, 12.5, ah);
    EXPECT_EQ(a.m, row.m) << row.bw;
    EXPECT_EQ(a.L, row.L) << row.bw;
  }
}

}  // namespace
}  // namespace dorva::detailing
