// The strain diagram of the T-section design window: the state derived from
// the x/d the window shows, by the pivot of the domain its note names.
//
// Section of the worked cases: bw 0,2, bf 0,8, d 0,5, fck 25, γc 1,4,
// γs 1,15 (fcd = 17857,14 kN/m²). Strains by hand from the KX shown:
// about the steel εc = 10·KX/(1 − KX), about the top face
// εs = 3,5·(1 − KX)/KX, each to 2 decimals; x = KX·d to 3.
#include "tee_design/strain_geometry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/testing/test_session.h"
#include "common/testing/fake_host.h"
#include "tee_design/unit2.h"

namespace dorva {
namespace {

using strain::Domain;
using strain::Pivot;
using strain::StrainGeometry;

struct TeeRun {
  const char* hf;
  const char* md;
  const char* sign;   // "" leaves the sign unchosen
  const char* kxlim;  // "" leaves KXLIM unchosen
};

class TeeStrainTest : public ::testing::Test {
 protected:
  testing::FakeHost host;
  testing::TestSession program{host};
  std::unique_ptr<TForm2> form = std::make_unique<TForm2>(program);

  void Calcular(const TeeRun& r, const char* d = "0,5") {
    TForm2& f = *form;
    f.EditText(f.edtBw, "0,2");
    f.EditText(f.edtD, d);
    f.EditText(f.edtBf, "0,8");
    f.EditText(f.edtHf, r.hf);
    f.EditText(f.edtGAMAC, "1,4");
    f.EditText(f.edtGAMAS, "1,15");
    f.EditText(f.edtMD, r.md);
    f.EditText(f.edtFCK, "25");
    if (*r.sign) f.Pick(f.ComboBox1, r.sign);
    if (*r.kxlim) f.Pick(f.ComboBox2, r.kxlim);
    f.Click(f.Button1);
  }
  std::optional<StrainGeometry> Diagram() const { return StrainOf(*form); }
};

struct WorkedCase {
  const char* name;
  TeeRun run;
  const char* kxShown;  // the window's KX, "" when it shows none
  const char* title;    // named by the strains drawn
  Domain domain;
  Pivot pivot;
  bool atLimit;
  double x, epsc, epss;
  const char *xText, *epscText, *epssText;
  const char* note;
};

constexpr const char* kDoubleNote = "Md além do limite de x/d: armadura dupla";

TEST_F(TeeStrainTest, WorkedCases) {
  const WorkedCase cases[] = {
      // KX 0,13: εc = 1,3/0,87 = 1,494.
      {"domain 2, block in the flange", {"0,1", "300", "positivo", ""}, "0,13", "Domínio 2",
       Domain::D2, Pivot::Steel, false, 0.065, 1.49, 10, "0,065", "1,49", "10", ""},
      // KX 0,31: εs = 3,5·0,69/0,31 = 7,790.
      {"domain 3, T", {"0,08", "500", "positivo", "0,5"}, "0,31", "Domínio 3", Domain::D3,
       Pivot::Concrete, false, 0.155, 3.5, 7.79, "0,155", "3,5", "7,79", ""},
      // KX 0,278: εs = 3,5·0,722/0,278 = 9,090.
      {"domain 3, negative", {"0,08", "150", "negativo", "0,5"}, "0,278", "Domínio 3",
       Domain::D3, Pivot::Concrete, false, 0.139, 3.5, 9.09, "0,139", "3,5", "9,09", ""},
      // KMD = 1224/3571,43 = 0,34272, KX = 0,700 with the block within hf = 0,3:
      // past the limit 0,628, the flange rectangle too is too small. Held at
      // x/d = 0,6283: x = 0,31415, εs = 3,5·0,3717/0,6283 = 2,0706 → 2,07.
      {"flange rectangle past the limit", {"0,3", "1224", "positivo", "0,628"}, "",
       "x/d no limite 0,628 (domínio 3)", Domain::D3, Pivot::Concrete, true, 0.314, 3.5,
       2.07, "0,314", "3,5", "2,07", kDoubleNote},
      // Too small: x = 0,5·0,5, the top face at 3,5‰, εs = 3,5: yielding.
      {"too small, T", {"0,08", "700", "positivo", "0,5"}, "", "x/d no limite 0,5 (domínio 3)",
       Domain::D3, Pivot::Concrete, true, 0.25, 3.5, 3.5, "0,25", "3,5", "3,5", kDoubleNote},
      {"too small, negative", {"0,08", "300", "negativo", "0,5"}, "",
       "x/d no limite 0,5 (domínio 3)", Domain::D3, Pivot::Concrete, true, 0.25, 3.5, 3.5,
       "0,25", "3,5", "3,5", kDoubleNote},
      // KXLIM 0,4: εs = 3,5·0,6/0,4 = 5,25.
      {"too small at 0,4", {"0,08", "300", "negativo", "0,4"}, "",
       "x/d no limite 0,4 (domínio 3)", Domain::D3, Pivot::Concrete, true, 0.2, 3.5, 5.25,
       "0,2", "3,5", "5,25", kDoubleNote},
  };
  for (const WorkedCase& c : cases) {
    SCOPED_TRACE(c.name);
    form = std::make_unique<TForm2>(program);
    Calcular(c.run);
    ASSERT_TRUE(host.TakeMessages().empty());
    ASSERT_EQ(form->edtKX.text(), c.kxShown);
    const std::optional<StrainGeometry> g = Diagram();
    ASSERT_TRUE(g.has_value());
    EXPECT_EQ(g->domain, c.domain);
    EXPECT_EQ(g->domainName, c.title);
    EXPECT_EQ(g->pivot, c.pivot);
    EXPECT_EQ(g->atLimit, c.atLimit);
    EXPECT_EQ(g->note, c.note);
    EXPECT_EQ(g->compressedBelow, std::string(c.run.sign) == "negativo");
    EXPECT_FALSE(g->h.has_value());
    EXPECT_EQ(g->hText, "");
    EXPECT_DOUBLE_EQ(g->d, 0.5);
    EXPECT_EQ(g->dText, "0,5");
    EXPECT_DOUBLE_EQ(g->x, c.x);
    EXPECT_DOUBLE_EQ(g->epsc, c.epsc);
    EXPECT_DOUBLE_EQ(g->epss, c.epss);
    EXPECT_EQ(g->xText, c.xText);
    EXPECT_EQ(g->epscText, c.epscText);
    EXPECT_EQ(g->epssText, c.epssText);
  }
}

// The side drawn compressed is that of the last "Calcular": picking the
// other sign afterwards does not turn the diagram over.
TEST_F(TeeStrainTest, CompressedSideFollowsTheCalculationNotTheList) {
  Calcular({"0,08", "150", "negativo", "0,5"});
  ASSERT_TRUE(Diagram().has_value());
  EXPECT_TRUE(Diagram()->compressedBelow);
  form->Pick(form->ComboBox1, "positivo");
  EXPECT_TRUE(Diagram()->compressedBelow);
  form->Click(form->Button1);
  ASSERT_TRUE(Diagram().has_value());
  EXPECT_FALSE(Diagram()->compressedBelow);
}

// The pivot follows the window's note, decided on the unrounded x/d; at
// exactly 0,259, where the window writes no note, the top face is the pivot.
TEST(TeeStrain, PivotAtTheBoundaryOfDomain2) {
  struct Row {
    const char* name;
    Domain reached;
    double kx;
    Pivot pivot;
    double epsc, epss;
  };
  const Row rows[] = {
      // 10·0,258/0,742 = 3,477.
      {"just below", Domain::D2, 0.258, Pivot::Steel, 3.48, 10},
      // 3,5·0,741/0,259 = 10,014.
      {"at 0,259", Domain::D3, 0.259, Pivot::Concrete, 3.5, 10.01},
      // The shown 0,259 of an x/d just below it keeps the steel pivot:
      // 10·0,259/0,741 = 3,495.
      {"rounded up to 0,259", Domain::D2, 0.259, Pivot::Steel, 3.5, 10},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Unit2Values u;
    u.d = 0.5;
    u.KX = r.kx;
    const std::optional<StrainGeometry> g = TeeStrain(u, r.reached, false, U',');
    ASSERT_TRUE(g.has_value());
    EXPECT_EQ(g->domain, r.reached);
    EXPECT_EQ(g->pivot, r.pivot);
    EXPECT_DOUBLE_EQ(g->epsc, r.epsc);
    EXPECT_DOUBLE_EQ(g->epss, r.epss);
  }
}

TEST_F(TeeStrainTest, NothingBeforeOrWithoutACalculation) {
  EXPECT_FALSE(Diagram().has_value());
  // No sign chosen: the press reads the section and designs nothing.
  Calcular({"0,1", "300", "", ""});
  ASSERT_TRUE(host.TakeMessages().empty());
  EXPECT_FALSE(Diagram().has_value());
  form->Pick(form->ComboBox1, "positivo");
  form->Click(form->Button1);
  ASSERT_TRUE(Diagram().has_value());
  // Another window of the run has calculated nothing itself.
  form = std::make_unique<TForm2>(program);
  EXPECT_FALSE(Diagram().has_value());
}

TEST_F(TeeStrainTest, AFailedCalculationClearsIt) {
  struct Failure {
    const char* name;
    TeeRun run;
    const char* d;
  };
  const Failure cases[] = {
      {"moment not a number", {"0,1", "x", "positivo", ""}, "0,5"},
      {"depth zero", {"0,1", "300", "positivo", ""}, "0"},
      // Beyond the largest moment a rectangle can take: KX has no root.
      {"no root", {"0,1", "5000", "positivo", ""}, "0,5"},
  };
  for (const Failure& c : cases) {
    SCOPED_TRACE(c.name);
    form = std::make_unique<TForm2>(program);
    Calcular({"0,1", "300", "positivo", ""});
    ASSERT_TRUE(Diagram().has_value());
    Calcular(c.run, c.d);
    EXPECT_EQ(host.TakeMessages().size(), 1u);
    EXPECT_FALSE(Diagram().has_value());
    Calcular({"0,1", "300", "positivo", ""});
    EXPECT_TRUE(Diagram().has_value());
  }
}

}  // namespace
}  // namespace dorva
