// The strain state a diagram draws: strains about each pivot, the texts, the
// limit state of double reinforcement, and what cannot be drawn.
#include "common/strain.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace dorva::strain {
namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Covers all five enumerators, so a changed name or pivot shows up here before it reaches a
// diagram's title.
TEST(StrainDomain, NamesAndPivots) {
  struct Row {
    Domain domain;
    const char* name;
    Pivot pivot;
  };
  const Row rows[] = {
      {Domain::D2, "Domínio 2", Pivot::Steel},
      {Domain::D2a, "Sub-domínio 2a", Pivot::Steel},
      {Domain::D2b, "Sub-domínio 2b", Pivot::Steel},
      {Domain::D3, "Domínio 3", Pivot::Concrete},
      {Domain::D4, "Domínio 4", Pivot::Concrete},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // DomainName returns a std::string, so this compares characters and not the addresses of two
    // literals.
    EXPECT_EQ(DomainName(r.domain), r.name);
    EXPECT_EQ(PivotOf(r.domain), r.pivot);
  }
}

// Similar triangles by hand: about the steel εc = 10ξ/(1 − ξ), about the top
// face εs = 3.5(1 − ξ)/ξ, each to 2 decimals.
TEST(StrainsAt, SimilarTrianglesAboutEachPivot) {
  struct Row {
    const char* name;
    Pivot pivot;
    double xi;
    double epsc, epss;
  };
  // The expected strains are the rounded ones, since the windows show two decimals. The rows walk
  // each pivot from one end of its range to the other; 1/6 and 7/27 are the ratios where εc
  // reaches 2 and where εs about the top face is still 10, so the two pivots meet near 0.259.
  const Row rows[] = {
      {"steel, no moment", Pivot::Steel, 0.0, 0.0, 10.0},
      {"steel, 2a", Pivot::Steel, 0.153, 1.81, 10.0},       // 1.53/0.847 = 1.8064
      {"steel, end of 2a", Pivot::Steel, 1.0 / 6.0, 2.0, 10.0},
      {"steel, 2b", Pivot::Steel, 0.217, 2.77, 10.0},       // 2.17/0.783 = 2.7714
      {"steel, end of 2", Pivot::Steel, 0.259, 3.5, 10.0},  // 2.59/0.741 = 3.4953
      {"top, start of 3", Pivot::Concrete, 7.0 / 27.0, 3.5, 10.0},
      {"top, 3", Pivot::Concrete, 0.31, 3.5, 7.79},         // 3.5·0.69/0.31 = 7.7903
      {"top, 0,5", Pivot::Concrete, 0.5, 3.5, 3.5},
      {"top, 0,6283", Pivot::Concrete, 0.6283, 3.5, 2.07},  // 1.30095/0.6283 = 2.0706
      {"top, 0,7", Pivot::Concrete, 0.7, 3.5, 1.5},
      {"top, steel at the axis", Pivot::Concrete, 1.0, 3.5, 0.0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const std::optional<Strains> s = StrainsAt(r.pivot, r.xi);
    // ASSERT leaves the test at once, which keeps the lines below from dereferencing an empty
    // optional; the rows after a failing one are then not run.
    ASSERT_TRUE(s.has_value());
    // Allows only a few units in the last place, so an unrounded 1.8064 would fail against 1.81.
    EXPECT_DOUBLE_EQ(s->epsc, r.epsc);
    EXPECT_DOUBLE_EQ(s->epss, r.epss);
  }
}

TEST(StrainsAt, NothingWhereThePivotCannotHold) {
  struct Row {
    const char* name;
    Pivot pivot;
    double xi;
  };
  // The ratios at which each formula divides by zero, those beyond them, and values that are not
  // finite. The last row differs: 1e-320 is positive and passes the range check, and it is refused
  // only because 3.5/1e-320 overflows to infinity.
  const Row rows[] = {
      {"steel at the axis", Pivot::Steel, 1.0},
      {"axis below the steel", Pivot::Steel, 1.2},
      {"axis at the top", Pivot::Concrete, 0.0},
      {"axis above the top", Pivot::Concrete, -0.1},
      {"not a number, steel", Pivot::Steel, kNaN},
      {"not a number, top", Pivot::Concrete, kNaN},
      {"infinite", Pivot::Concrete, kInf},
      {"strain beyond a double", Pivot::Concrete, 1e-320},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_FALSE(StrainsAt(r.pivot, r.xi).has_value());
  }
}

// Describe takes x and the strains as given and does not recompute one from the other, so the rows
// only need plausible values to check the texts.
TEST(Describe, WritesNumbersWithTheRunsSeparator) {
  struct Row {
    char32_t separator;
    const char *h, *d, *x, *epsc, *epss, *pivot;
  };
  // The same section twice, differing in the separator alone; every text with a decimal part must
  // follow it.
  const Row rows[] = {
      {U',', "0,5", "0,45", "0,146", "3,5", "7,26", "3,5"},
      {U'.', "0.5", "0.45", "0.146", "3.5", "7.26", "3.5"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.h);
    const std::optional<StrainGeometry> g =
        Describe(Domain::D3, 0.5, 0.45, 0.146, {3.5, 7.26}, false, r.separator);
    ASSERT_TRUE(g.has_value());
    EXPECT_EQ(g->domain, Domain::D3);
    EXPECT_EQ(g->pivot, Pivot::Concrete);
    EXPECT_EQ(g->domainName, "Domínio 3");
    EXPECT_EQ(g->hText, r.h);
    EXPECT_EQ(g->dText, r.d);
    EXPECT_EQ(g->xText, r.x);
    EXPECT_EQ(g->epscText, r.epsc);
    EXPECT_EQ(g->epssText, r.epss);
    EXPECT_EQ(g->pivotText, r.pivot);
    EXPECT_EQ(g->note, "");
    EXPECT_FALSE(g->atLimit);
  }
  // A state about the steel, to see the pivot's text switch to the steel limit. That limit is
  // whole, so it is written without a separator.
  const std::optional<StrainGeometry> steel =
      Describe(Domain::D2b, 0.5, 0.45, 0.098, {2.77, 10}, false, U',');
  ASSERT_TRUE(steel.has_value());
  EXPECT_EQ(steel->pivot, Pivot::Steel);
  EXPECT_EQ(steel->pivotText, "10");
}

// About the compressed face the strains name the domain: 3 while the steel
// yields, 4 below εyd, whatever the window named; about the steel the
// window's own sub-domain stands.
TEST(Describe, NamesTheDomainOfTheStrainsDrawn) {
  struct Row {
    const char* name;
    Domain named;
    double x, epsc, epss;
    Domain drawn;
    const char* note;  // "" when none
  };
  // The rows at 2.07 and 2.06 stand on either side of the yield strain and fix which domain owns
  // the bound. A negative εs is still drawable and counts as not yielding. The two rows about the
  // steel must keep the window's own name and carry no note.
  const Row rows[] = {
      {"3, yielding", Domain::D3, 0.146, 3.5, 7.26, Domain::D3, ""},
      {"3, at εyd", Domain::D3, 0.283, 3.5, 2.07, Domain::D3, ""},
      {"3 named, just below εyd", Domain::D3, 0.283, 3.5, 2.06, Domain::D4,
       "εs = 2,06‰ < εyd = 2,07‰: o aço não escoa (a janela indica domínio 3)"},
      {"3 named, steel compressed", Domain::D3, 0.5, 3.5, -0.58, Domain::D4,
       "εs = -0,58‰ < εyd = 2,07‰: o aço não escoa (a janela indica domínio 3)"},
      {"4 named, yielding", Domain::D4, 0.225, 3.5, 3.5, Domain::D3,
       "εs = 3,5‰ ≥ εyd = 2,07‰: o aço escoa (a janela indica domínio 4)"},
      {"2a", Domain::D2a, 0.069, 1.81, 10, Domain::D2a, ""},
      {"2 undivided", Domain::D2, 0.065, 1.49, 10, Domain::D2, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const std::optional<StrainGeometry> g =
        Describe(r.named, 0.5, 0.45, r.x, {r.epsc, r.epss}, false, U',');
    ASSERT_TRUE(g.has_value());
    EXPECT_EQ(g->domain, r.drawn);
    EXPECT_EQ(g->domainName, DomainName(r.drawn));
    // Checked against the named domain, not the drawn one: a state renamed from 3 to 4 or back
    // still rotates about the top face.
    EXPECT_EQ(g->pivot, PivotOf(r.named));
    EXPECT_EQ(g->note, r.note);
  }
}

TEST(Describe, HeightIsOptional) {
  struct Row {
    const char* name;
    std::optional<double> h;
    bool kept;
  };
  // Only the first height is usable. In the other rows the geometry must still be returned, merely
  // without h, unlike a bad d or x, which refuses the whole state.
  const Row rows[] = {
      {"given", 0.6, true},
      {"none", std::nullopt, false},
      {"zero", 0.0, false},
      {"negative", -0.5, false},
      {"not a number", kNaN, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const std::optional<StrainGeometry> g =
        Describe(Domain::D2, r.h, 0.5, 0.065, {1.49, 10}, false, U',');
    ASSERT_TRUE(g.has_value());
    EXPECT_EQ(g->h.has_value(), r.kept);
    // The text must vanish together with the value, so that no height is written beside a diagram
    // that has none.
    EXPECT_EQ(g->hText.empty(), !r.kept);
  }
}

TEST(Describe, NothingToDrawForImpossibleSections) {
  struct Row {
    const char* name;
    double d, x, epsc, epss;
  };
  // Each row spoils a single value and leaves the others acceptable, so a failure points to one
  // check. In the first row x = 0 is allowed and the zero depth alone is refused.
  const Row rows[] = {
      {"no depth", 0.0, 0.0, 0.0, 10.0},
      {"negative depth", -0.45, 0.1, 2.0, 10.0},
      {"axis above the section", 0.45, -0.01, 1.0, 10.0},
      {"depth not a number", kNaN, 0.1, 2.0, 10.0},
      {"axis infinite", 0.45, kInf, 3.5, 0.0},
      {"strain not a number", 0.45, 0.1, kNaN, 10.0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_FALSE(Describe(Domain::D3, 0.5, r.d, r.x, {r.epsc, r.epss}, false, U',').has_value());
  }
}

// Domain 4: the state the double reinforcement is designed at.
TEST(AtLimit, TopFaceAtItsLimitWithTheAxisAtTheLimitRatio) {
  struct Row {
    const char* name;
    double xilim;
    std::optional<double> h;
    double d;
    double x;                // ξlim·d to 3 decimals, by hand
    double epss;             // 3.5(1 − ξlim)/ξlim to 2 decimals, by hand
    const char *xText, *epssText;
  };
  // The name doubles as the ratio expected in the title, so it must be ξlim to 3 decimals with a
  // comma: 0.6283 appears as 0,628. That row also lands exactly on the yield strain,
  // 3.5·0.3717/0.6283 = 2.0706, rounded to 2.07, and must remain in domain 3. The third row gives
  // 0.4·0.5 = 0.2 and 3.5·0.6/0.4 = 5.25 with no height.
  const Row rows[] = {
      {"0,628", 0.6283, 0.5, 0.45, 0.283, 2.07, "0,283", "2,07"},  // 0.282735
      {"0,5", 0.5, 0.5, 0.45, 0.225, 3.5, "0,225", "3,5"},
      {"0,4", 0.4, std::nullopt, 0.5, 0.2, 5.25, "0,2", "5,25"},  // without h
      // No window offers it: the steel would not yield, domain 4 by the strains.
      {"0,7", 0.7, 0.5, 0.45, 0.315, 1.5, "0,315", "1,5"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const std::optional<StrainGeometry> g = AtLimit(r.xilim, r.h, r.d, U',');
    ASSERT_TRUE(g.has_value());
    // Named by the strains drawn: the steel at or above εyd = 2,07‰ yields.
    const bool yields = r.epss >= 2.07;
    // AtLimit always hands Describe domain 3, so the 0,7 row proves that the strains, and not that
    // argument, decide the name.
    EXPECT_EQ(g->domain, yields ? Domain::D3 : Domain::D4);
    EXPECT_EQ(g->domainName, std::string("x/d no limite ") + r.name +
                                 (yields ? " (domínio 3)" : " (domínio 4)"));
    EXPECT_EQ(g->pivot, Pivot::Concrete);
    EXPECT_TRUE(g->atLimit);
    // Only the presence of a note is required; its wording can change without touching this test.
    EXPECT_FALSE(g->note.empty());
    EXPECT_DOUBLE_EQ(g->x, r.x);
    EXPECT_DOUBLE_EQ(g->epsc, 3.5);
    EXPECT_DOUBLE_EQ(g->epss, r.epss);
    EXPECT_EQ(g->xText, r.xText);
    EXPECT_EQ(g->epscText, "3,5");
    EXPECT_EQ(g->epssText, r.epssText);
    // A missing height must not stop the limit state from being drawn.
    EXPECT_EQ(g->h.has_value(), r.h.has_value());
  }
}

TEST(AtLimit, NothingWithoutALimitRatioOrADepth) {
  // A limit never chosen is 0; a depth of 0 cannot be drawn.
  for (double xilim : {0.0, -0.5, 1.0, kNaN}) {
    SCOPED_TRACE(xilim);
    // Both ends of the range are excluded. The ratio 1.0 matters because StrainsAt would accept it
    // about the top face, so AtLimit's own check has to refuse it.
    EXPECT_FALSE(AtLimit(xilim, 0.5, 0.45, U',').has_value());
  }
  // The ratio is valid here, so the depth alone causes the refusal.
  EXPECT_FALSE(AtLimit(0.5, 0.5, 0.0, U',').has_value());
}

}  // namespace
}  // namespace dorva::strain
