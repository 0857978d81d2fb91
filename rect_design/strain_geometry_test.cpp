// The strain diagram of the rectangular design window: what it receives
// after each "Calcular", driven as a person drives the window.
//
// Section of the worked cases: bw 0,20, d 0,45, h 0,50, fck 25, γc 1,4,
// γs 1,15, every factor 1,4. By hand: fcd·0,85·bw·d² = 614,73 kN.m, so
// Md = 56 gives KMD = 0,0911 (2a), 92,4 gives 0,150 (2b), 140 gives 0,228
// (3); 266 lies above Mdmax = 230,95 (domain 4).
#include "rect_design/strain_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "common/testing/test_session.h"
#include "common/testing/fake_host.h"
#include "rect_design/unit1.h"

namespace dorva {
namespace {

using strain::Domain;
using strain::Pivot;
using strain::StrainGeometry;

struct Inputs {
  std::string bw = "0,2", d = "0,45", h = "0,5";
  std::string mg1 = "20", mg2 = "10", mq = "10";
  std::string fck = "25", gc = "1,4", gs = "1,15";
  std::string xilim = "0,628";
};

class RectStrainTest : public ::testing::Test {
 protected:
  testing::FakeHost host;
  testing::TestSession program{host};
  std::unique_ptr<TForm1> form = std::make_unique<TForm1>(program);

  void Calcular(const Inputs& in) {
    TForm1& f = *form;
    f.EditText(f.edtBw, in.bw);
    f.EditText(f.edtD, in.d);
    f.EditText(f.edtH, in.h);
    f.EditText(f.edtmg1, in.mg1);
    f.EditText(f.edtmg2, in.mg2);
    f.EditText(f.edtmq, in.mq);
    f.EditText(f.edtFCK, in.fck);
    f.EditText(f.edtGAMAC, in.gc);
    f.EditText(f.edtGAMAS, in.gs);
    for (ComboBox* c : {&f.ComboBox4, &f.ComboBox5, &f.ComboBox6}) f.Pick(*c, "1,4");
    f.Pick(f.ComboBox1, in.xilim);
    f.Click(f.Button1);
  }
  std::optional<StrainGeometry> Diagram() const { return StrainOf(*form); }
};

struct DomainCase {
  const char* name;
  const char *mg1, *mg2, *mq, *xilim;
  const char* title;  // what the diagram is titled
  Domain domain;
  Pivot pivot;
  bool atLimit;
  double x, epsc, epss;
  const char *xText, *epscText, *epssText;
};

// ξ by hand from KMD, then x = ξ·d and the strains of the domain's pivot;
// in the window's domain 4 the limit state x = ξlim·d (ξlim 0,6283 or 0,5),
// where the steel still yields: domain 3 by the strains drawn.
const DomainCase kDomainCases[] = {
    // ξ = 0,1534: εc = 10·0,1534/0,8466 = 1,81; x = 0,069.
    {"2a", "20", "10", "10", "0,628", "Sub-domínio 2a", Domain::D2a, Pivot::Steel, false, 0.069, 1.81, 10, "0,069",
     "1,81", "10"},
    // ξ = 0,2168: εc = 2,77; x = 0,098.
    {"2b", "40", "10", "16", "0,628", "Sub-domínio 2b", Domain::D2b, Pivot::Steel, false, 0.098, 2.77, 10, "0,098",
     "2,77", "10"},
    // ξ = 0,3252: εs = 3,5·0,6748/0,3252 = 7,26; x = 0,146.
    {"3", "50", "30", "20", "0,628", "Domínio 3", Domain::D3, Pivot::Concrete, false, 0.146, 3.5, 7.26,
     "0,146", "3,5", "7,26"},
    // 0,6283·0,45 = 0,2827; εs = 3,5·0,3717/0,6283 = 2,07.
    {"4", "90", "40", "60", "0,628", "x/d no limite 0,628 (domínio 3)", Domain::D3, Pivot::Concrete, true, 0.283, 3.5, 2.07,
     "0,283", "3,5", "2,07"},
    // 0,5·0,45 = 0,225; εs = 3,5.
    {"4 at 0,5", "90", "40", "60", "0,5", "x/d no limite 0,5 (domínio 3)", Domain::D3, Pivot::Concrete, true, 0.225, 3.5, 3.5,
     "0,225", "3,5", "3,5"},
    // No moment: ξ = 0, the axis at the top face, the steel at 10‰.
    {"no moment", "0", "0", "0", "0,628", "Sub-domínio 2a", Domain::D2a, Pivot::Steel, false, 0, 0, 10, "0", "0",
     "10"},
};

TEST_F(RectStrainTest, EachDomainAsTheWindowLeavesIt) {
  for (const DomainCase& c : kDomainCases) {
    SCOPED_TRACE(c.name);
    form = std::make_unique<TForm1>(program);
    Inputs in;
    in.mg1 = c.mg1;
    in.mg2 = c.mg2;
    in.mq = c.mq;
    in.xilim = c.xilim;
    Calcular(in);
    ASSERT_TRUE(host.TakeMessages().empty());
    const std::optional<StrainGeometry> g = Diagram();
    ASSERT_TRUE(g.has_value());
    EXPECT_EQ(g->domain, c.domain);
    EXPECT_EQ(g->domainName, c.title);
    EXPECT_EQ(g->pivot, c.pivot);
    EXPECT_EQ(g->atLimit, c.atLimit);
    EXPECT_FALSE(g->compressedBelow);
    // The window's "Domínio 4" is said to mean beyond the limit.
    EXPECT_EQ(g->note, c.atLimit ? "Domínio 4 na janela: Md além do limite de x/d; armadura dupla"
                                 : "");
    ASSERT_TRUE(g->h.has_value());
    EXPECT_DOUBLE_EQ(*g->h, 0.5);
    EXPECT_DOUBLE_EQ(g->d, 0.45);
    EXPECT_DOUBLE_EQ(g->x, c.x);
    EXPECT_DOUBLE_EQ(g->epsc, c.epsc);
    EXPECT_DOUBLE_EQ(g->epss, c.epss);
    EXPECT_EQ(g->hText, "0,5");
    EXPECT_EQ(g->dText, "0,45");
    EXPECT_EQ(g->xText, c.xText);
    EXPECT_EQ(g->epscText, c.epscText);
    EXPECT_EQ(g->epssText, c.epssText);
    EXPECT_EQ(g->pivotText, c.pivot == Pivot::Steel ? "10" : "3,5");
    // The window's own fields, where it shows them, say the same.
    if (!c.atLimit) {
      EXPECT_EQ(g->xText, form->edtx.text());
      EXPECT_EQ(g->epscText, form->edtEPSONC.text());
      EXPECT_EQ(g->epssText, form->edtEPSONS.text());
    }
    // A straight line: the strains meet zero at the neutral axis, within
    // the rounding of the texts.
    if (c.epsc > 0) {
      EXPECT_NEAR(g->d * g->epsc / (g->epsc + g->epss), g->x, 0.002);
    }
  }
}

TEST_F(RectStrainTest, NothingBeforeACalculation) {
  EXPECT_FALSE(Diagram().has_value());
  // Another window of the same run finds the values of an earlier one but
  // has calculated nothing itself.
  Calcular({});
  ASSERT_TRUE(Diagram().has_value());
  form = std::make_unique<TForm1>(program);
  EXPECT_FALSE(Diagram().has_value());
}

struct FailureCase {
  const char* name;
  void (*change)(Inputs&);
};

// A failed "Calcular" after a good one clears the diagram, wherever it
// stops: reading a field, Mdmax, or As after the domain note was written.
TEST_F(RectStrainTest, AFailedCalculationClearsIt) {
  const FailureCase cases[] = {
      {"h not a number", [](Inputs& i) { i.h = "x"; }},
      {"moment not a number", [](Inputs& i) { i.mq = "1,2,3"; }},
      {"γc zero", [](Inputs& i) { i.gc = "0"; }},
      {"negative moment", [](Inputs& i) { i.mg1 = "-20"; i.mg2 = "0"; i.mq = "0"; }},
      {"γs zero", [](Inputs& i) { i.gs = "0"; }},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    form = std::make_unique<TForm1>(program);
    Calcular({});
    ASSERT_TRUE(Diagram().has_value());
    Inputs bad;
    c.change(bad);
    Calcular(bad);
    EXPECT_EQ(host.TakeMessages().size(), 1u);
    EXPECT_FALSE(Diagram().has_value());
    // The next good one brings it back.
    Calcular({});
    EXPECT_TRUE(host.TakeMessages().empty());
    EXPECT_TRUE(Diagram().has_value());
  }
}

TEST_F(RectStrainTest, FollowsEveryCalculation) {
  Inputs dom3;
  dom3.mg1 = "50";
  dom3.mg2 = "30";
  dom3.mq = "20";
  Calcular({});
  ASSERT_TRUE(Diagram().has_value());
  EXPECT_EQ(Diagram()->domain, Domain::D2a);
  Calcular(dom3);
  ASSERT_TRUE(Diagram().has_value());
  EXPECT_EQ(Diagram()->domain, Domain::D3);
  EXPECT_EQ(Diagram()->epssText, "7,26");
  // The double reinforcement's own "Calcular" leaves the state drawn.
  Inputs dom4 = dom3;
  dom4.mg1 = "90";
  dom4.mg2 = "40";
  dom4.mq = "60";
  Calcular(dom4);
  form->EditText(form->edtDLINHA, "0,04");
  form->Click(form->Button2);
  ASSERT_TRUE(host.TakeMessages().empty());
  ASSERT_TRUE(Diagram().has_value());
  EXPECT_TRUE(Diagram()->atLimit);
  EXPECT_EQ(Diagram()->xText, "0,283");
}

TEST_F(RectStrainTest, NumbersWithTheRunsSeparator) {
  program.SetSeparator(U'.');
  Inputs in;
  in.bw = "0.2";
  in.d = "0.45";
  in.h = "0.5";
  in.gc = "1.4";
  in.gs = "1.15";
  in.mg1 = "50";
  in.mg2 = "30";
  in.mq = "20";
  // The combo's items are fixed texts, with a comma whatever the separator.
  Calcular(in);
  const std::optional<StrainGeometry> g = RectStrain(program.Values<Unit1Values>(),
                                                     form->reached(), U'.');
  ASSERT_TRUE(g.has_value());
  EXPECT_EQ(g->hText, "0.5");
  EXPECT_EQ(g->dText, "0.45");
  EXPECT_EQ(g->epssText, "7.26");
  EXPECT_EQ(g->pivotText, "3.5");
  EXPECT_EQ(Diagram()->epssText, form->edtEPSONS.text());
}

// A domain-3 design whose x/d is the limit's (a Md just within Mdmax as
// shown, designed at ξlim) is titled by the limit; one below it is not.
TEST(RectStrain, TitledByTheLimitWhenXdIsHeldThere) {
  struct Row {
    const char* name;
    double kx, xilim, epss;
    const char* title;
  };
  const Row rows[] = {
      {"at 0,5", 0.5, 0.5, 3.5, "x/d no limite 0,5 (domínio 3)"},
      {"at 0,628", 0.628, 0.6283, 2.07, "x/d no limite 0,628 (domínio 3)"},
      {"at 0,4", 0.4, 0.4, 5.25, "x/d no limite 0,4 (domínio 3)"},
      {"below 0,5", 0.499, 0.5, 3.51, "Domínio 3"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Unit1Values u;
    u.h = 0.5;
    u.d = 0.45;
    u.KX = r.kx;
    u.xilim = r.xilim;
    u.x = 0.45 * r.kx;
    u.epsc = 3.5;
    u.epss = r.epss;
    const std::optional<StrainGeometry> g = RectStrain(u, Domain::D3, U',');
    ASSERT_TRUE(g.has_value());
    EXPECT_EQ(g->domain, Domain::D3);
    EXPECT_EQ(g->domainName, r.title);
    EXPECT_EQ(g->note, "");
  }
}

}  // namespace
}  // namespace dorva
