// The T crack-width window driven as a person drives it.
//
// Expected texts and values come from tests/reference/crack.py (Form8), an
// independent evaluation at a 64-bit significand, and from hand values where
// the numbers are round (the 20 × 60 web under an 80 × 10 flange: A_I 1800,
// yi_I 115/3, I_I 615000). A T without a flange is checked against the
// rectangular window itself, value by value.
#include "crack_check/unit8.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "app/program.h"
#include "app/unit4.h"
#include "common/memorial.h"
#include "common/testing/fake_host.h"
#include "crack_check/unit6.h"

namespace dorva {
namespace {

const std::string kCracked = " MD > Mr, logo a seção fissura";
const std::string kUncracked = " MD < Mr, logo não há fissuração";
const std::string kVerified = "ELS-W está verificado";
const std::string kNotVerified = "ELS-W não está verificado";
const std::string kInvalid = "Invalid floating point operation.";
const std::string kOverflow = "Floating point overflow.";
const std::string kClassII = "II-  Moderada";

std::string NotANumber(const std::string& text) {
  return "'" + text + "' is not a valid floating point value.";
}

struct RowName {
  template <class T>
  std::string operator()(const ::testing::TestParamInfo<T>& row) const {
    return row.param.name;
  }
};

// What a person types. The defaults are the worked T: web 20 × 60, flange
// 80 × 10, d 55, fck 30, Es 2,1·10⁵, As 12, φ 16, moments 80, 20, 40 with
// ψ1 0,4, Md 190. Its Stage II neutral axis lies just below the flange.
struct Inputs {
  std::string Mg1 = "80", Mg2 = "20", Mq = "40", Md = "190";
  std::string bw = "0,2", h = "0,6", bf = "0,8", hf = "0,1", d = "0,55", fck = "30", gc = "1,4";
  std::string Es = "2,1E5", psi1 = "0,4", phi = "16", As = "12";
  std::string sign;  // the T's list of the sign picked; empty: left as it starts
};

Inputs With(Inputs in, std::string Inputs::*field, std::string text) {
  in.*field = std::move(text);
  return in;
}

// A wide flange and less steel: the neutral axis lies within the flange.
Inputs InFlange() {
  return With(With(With(Inputs{}, &Inputs::bf, "1,2"), &Inputs::hf, "0,15"), &Inputs::As, "6");
}

// The texts of the results: edtmr, edtNOTA1, edtwk, edtwklim, edtNOTA2.
using Results = std::array<std::string, 5>;

// Types `in` into a crack-width window (the flange only into the T's).
void Type(TForm6& f, const Inputs& in) {
  f.EditText(f.edtmg1, in.Mg1);
  f.EditText(f.edtmg2, in.Mg2);
  f.EditText(f.edtmq, in.Mq);
  f.EditText(f.edtMD, in.Md);
  f.EditText(f.edtBw, in.bw);
  f.EditText(f.edtH, in.h);
  if (auto* tee = dynamic_cast<TForm8*>(&f)) {
    tee->EditText(tee->edtBf, in.bf);
    tee->EditText(tee->edtHf, in.hf);
    if (!in.sign.empty()) tee->Pick(tee->ComboBox8, in.sign);
  }
  f.EditText(f.edtD, in.d);
  f.EditText(f.edtFCK, in.fck);
  f.EditText(f.edtGAMAC, in.gc);
  f.EditText(f.edtes, in.Es);
  f.EditText(f.edtps1, in.psi1);
  f.EditText(f.edtFIB, in.phi);
  f.EditText(f.edtAS, in.As);
}

Results TextsOf(const TForm6& f) {
  return {f.edtmr.text(), f.edtNOTA1.text(), f.edtwk.text(), f.edtwklim.text(),
          f.edtNOTA2.text()};
}

class Form8Test : public ::testing::Test {
 protected:
  testing::FakeHost host;
  Program program{host};
  std::unique_ptr<TForm8> form = std::make_unique<TForm8>(program);
  Unit8Values& u = program.Values<Unit8Values>();

  void Check(const std::string& cls, const Inputs& in) {
    if (!cls.empty()) form->Pick(form->ComboBox7, cls);
    Type(*form, in);
    form->Click(form->Button2);
  }
  Results Texts() const { return TextsOf(*form); }
};

// ---------------------------------------------------------------------------
// Controls: the rectangle's window, then the flange and the drawing.

TEST_F(Form8Test, ControlsAreTheRectanglesThenTheFlangeAndTheDrawing) {
  EXPECT_EQ(form->className(), "TForm8");
  EXPECT_EQ(form->caption(), "Dorva - ELS Verificação Abertura de Fissura da Seção T");
  TForm6 rect(program);
  const auto& mine = form->controls();
  const auto& theirs = rect.controls();
  ASSERT_EQ(mine.size(), theirs.size() + 10);
  for (std::size_t i = 0; i < theirs.size(); ++i) {
    SCOPED_TRACE(theirs[i]->name());
    EXPECT_EQ(mine[i]->name(), theirs[i]->name());
    EXPECT_EQ(mine[i]->kind(), theirs[i]->kind());
    EXPECT_EQ(mine[i]->text(), theirs[i]->text());
    EXPECT_EQ(mine[i]->items(), theirs[i]->items());
    EXPECT_EQ(mine[i]->shown(), theirs[i]->shown());
    EXPECT_EQ(mine[i]->enabled(), theirs[i]->enabled());
    EXPECT_EQ(mine[i]->parent() ? mine[i]->parent()->name() : "",
              theirs[i]->parent() ? theirs[i]->parent()->name() : "");
  }
  struct Added {
    const char* name;
    ControlKind kind;
    const char* parent;
    const char* text;
  };
  using K = ControlKind;
  const Added added[] = {
      {"Label80", K::Label, "Panel1", "bf ="}, {"edtBf", K::Edit, "Panel1", ""},
      {"Label81", K::Label, "Panel1", "m"},    {"Label82", K::Label, "Panel1", "hf ="},
      {"edtHf", K::Edit, "Panel1", ""},        {"Label83", K::Label, "Panel1", "m"},
      {"Panel3", K::Group, "", ""},            {"Image1", K::Picture, "Panel3", ""},
      {"Label84", K::Label, "Panel3", "Mesa comprimida (momento positivo)"},
      {"ComboBox8", K::Combo, "Panel1", "Momento positivo"},
  };
  for (std::size_t i = 0; i < std::size(added); ++i) {
    const Control& c = *mine[theirs.size() + i];
    SCOPED_TRACE(added[i].name);
    EXPECT_EQ(c.name(), added[i].name);
    EXPECT_EQ(c.kind(), added[i].kind);
    EXPECT_EQ(c.parent() ? c.parent()->name() : "", added[i].parent);
    EXPECT_EQ(c.text(), added[i].text);
    EXPECT_TRUE(c.shown());
    EXPECT_TRUE(c.enabled());
  }
  EXPECT_EQ(form->ComboBox8.items(),
            (std::vector<std::string>{"Momento positivo", "Momento negativo"}));
}

// ---------------------------------------------------------------------------
// Checks of a T in a fresh run.

struct TeeCase {
  const char* name;
  std::string cls;
  Inputs in;
  Results texts;
};

void PrintTo(const TeeCase& row, std::ostream* os) { *os << row.name; }

class TeeChecks : public Form8Test, public ::testing::WithParamInterface<TeeCase> {};

TEST_P(TeeChecks, ShowMrTheNoteAndForACrackTheWidthLimitAndVerdict) {
  const TeeCase& c = GetParam();
  Check(c.cls, c.in);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(Texts(), c.texts);
}

const std::string kWebWk = "0,174289137874384";
const std::string kFlangeWk = "0,745637078616706";

INSTANTIATE_TEST_SUITE_P(
    Form8, TeeChecks,
    ::testing::Values(
        // The neutral axis just below the flange: I_II of the T.
        TeeCase{"axis_in_web_class_II", kClassII, Inputs{},
                {"55,76", kCracked, kWebWk, "0,3", kVerified}},
        TeeCase{"axis_in_web_no_class", "", Inputs{},
                {"55,76", kCracked, kWebWk, "0", kNotVerified}},
        // Within the flange: the rectangle of width bf.
        TeeCase{"axis_in_flange", kClassII, InFlange(),
                {"59,34", kCracked, kFlangeWk, "0,3", kNotVerified}},
        TeeCase{"flange_uncracked", kClassII, With(InFlange(), &Inputs::Md, "20"),
                {"59,34", kUncracked, "", "", ""}},
        TeeCase{"md_equal_to_mr", kClassII, With(InFlange(), &Inputs::Md, "59,34"),
                {"59,34", kCracked, kFlangeWk, "0,3", kNotVerified}},
        TeeCase{"heavy_class_IV", "IV- Muito Forte",
                With(With(With(With(Inputs{}, &Inputs::Mg1, "250"), &Inputs::Mq, "150"),
                          &Inputs::psi1, "0,7"),
                     &Inputs::phi, "25"),
                {"55,76", kCracked, "2,84601316485039", "0,2", kNotVerified}},
        // A flange narrower than the web is taken as typed, with the T's α.
        TeeCase{"flange_narrower_than_web", kClassII, With(Inputs{}, &Inputs::bf, "0,15"),
                {"39,31", kCracked, "0,164557785509816", "0,3", kVerified}},
        // Without a flange: the rectangle 20 × 60 and its α 1.5.
        TeeCase{"bf_equal_to_bw", kClassII, With(Inputs{}, &Inputs::bf, "0,2"),
                {"52,14", kCracked, "0,158506543108736", "0,3", kVerified}},
        TeeCase{"hf_zero", kClassII, With(Inputs{}, &Inputs::hf, "0"),
                {"52,14", kCracked, "0,158506543108736", "0,3", kVerified}}),
    RowName());

// The values of the T as the reading stores them, with the neutral axis on
// either side of the flange's underside.
TEST_F(Form8Test, TheTsStagesIAndIIAreStored) {
  struct Case {
    const char* name;
    Inputs in;
    double bf, hf, x_II, I_II, A_I, yi_I, ys_I, I_I, Mr, A_Ih, ys_Ih;
    bool below;  // the neutral axis below the flange
  } cases[] = {
      {"web", Inputs{}, 80, 10, 10.388169346766768, 222261.04952750757, 1800,
       38.333333333333336, 21.666666666666668, 615000.0000000001, 55.76, 1884.6569219126764,
       23.163966978611697, true},
      {"flange", InFlange(), 120, 15, 6.265342492090288, 124621.04478244363, 2700, 42.5, 17.5,
       725625, 59.34, 2742.3284609563384, 18.07882099407929, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Check(kClassII, c.in);
    ASSERT_TRUE(host.messages.empty());
    EXPECT_DOUBLE_EQ(u.bw.value(), 20);
    EXPECT_DOUBLE_EQ(u.bf.value(), c.bf);
    EXPECT_DOUBLE_EQ(u.hf.value(), c.hf);
    EXPECT_EQ(u.x_II.value(), c.x_II);
    EXPECT_EQ(u.x_II.value() > u.hf.value(), c.below);
    EXPECT_EQ(u.I_II.value(), c.I_II);
    EXPECT_EQ(u.alpha.value(), 1.2);
    EXPECT_EQ(u.A_I.value(), c.A_I);
    EXPECT_EQ(u.yi_I.value(), c.yi_I);
    EXPECT_EQ(u.ys_I.value(), c.ys_I);
    EXPECT_EQ(u.I_I.value(), c.I_I);
    EXPECT_EQ(u.Mr.value(), c.Mr);
    EXPECT_EQ(u.A_Ih.value(), c.A_Ih);
    EXPECT_EQ(u.ys_Ih.value(), c.ys_Ih);
    EXPECT_EQ(u.AsLinha.value(), 0);
    EXPECT_EQ(u.dLinha.value(), 0);
  }
}

// ---------------------------------------------------------------------------
// Without a flange the T window is the rectangular window: the same texts,
// the same messages and every value of the unit the same double, for bf
// typed as bw and for hf typed as 0, over the rectangle's own cases and its
// failures.

// Every value of a crack-width unit, by name.
const std::vector<std::pair<const char*, Real Unit6Values::*>>& UnitFields() {
  static const std::vector<std::pair<const char*, Real Unit6Values::*>> fields = {
      {"wkLim", &Unit6Values::wkLim}, {"bw", &Unit6Values::bw},
      {"h", &Unit6Values::h},         {"d", &Unit6Values::d},
      {"bf", &Unit6Values::bf},       {"hf", &Unit6Values::hf},
      {"As", &Unit6Values::As},       {"AsLinha", &Unit6Values::AsLinha},
      {"dLinha", &Unit6Values::dLinha}, {"fck", &Unit6Values::fck},
      {"Es", &Unit6Values::Es},       {"gc", &Unit6Values::gc},
      {"Mg1", &Unit6Values::Mg1},     {"Mg2", &Unit6Values::Mg2},
      {"Mq", &Unit6Values::Mq},       {"Md", &Unit6Values::Md},
      {"psi1", &Unit6Values::psi1},   {"phi", &Unit6Values::phi},
      {"Ecs", &Unit6Values::Ecs},     {"alphaE", &Unit6Values::alphaE},
      {"fctm", &Unit6Values::fctm},   {"x_II", &Unit6Values::x_II},
      {"I_II", &Unit6Values::I_II},   {"alpha", &Unit6Values::alpha},
      {"A_I", &Unit6Values::A_I},     {"yi_I", &Unit6Values::yi_I},
      {"ys_I", &Unit6Values::ys_I},   {"I_I", &Unit6Values::I_I},
      {"Mr", &Unit6Values::Mr},       {"A_Ih", &Unit6Values::A_Ih},
      {"ys_Ih", &Unit6Values::ys_Ih}, {"n", &Unit6Values::n},
      {"Aphi", &Unit6Values::Aphi},   {"rhoR", &Unit6Values::rhoR},
      {"sigmaS", &Unit6Values::sigmaS}, {"w1", &Unit6Values::w1},
      {"w2", &Unit6Values::w2},       {"wk", &Unit6Values::wk},
  };
  return fields;
}

// What a check shows and keeps.
struct Outcome {
  Results texts;
  std::vector<std::string> messages;
  std::vector<double> values;  // UnitFields(), in order
};

// One check in a fresh run: the class picked (none for ""), the inputs
// typed, "Verificar" pressed; in the rectangular window or in the T's.
template <class F, class V>
Outcome CheckInAFreshRun(const std::string& cls, const Inputs& in) {
  testing::FakeHost host;
  Program program{host};
  F form(program);
  if (!cls.empty()) form.Pick(form.ComboBox7, cls);
  Type(form, in);
  form.Click(form.Button2);
  Outcome out{TextsOf(form), host.TakeMessages(), {}};
  const Unit6Values& u = program.Values<V>();
  for (const auto& [name, field] : UnitFields()) out.values.push_back((u.*field).value());
  return out;
}

// The rectangle's outcome and the T's, with a flange that is none. Until
// its section is settled the T keeps the bf and hf it read (in m, then in
// cm): a check that stops before then differs from the rectangle's there
// alone, and only in the values the window keeps, never in what it shows.
void ExpectTheRectangles(const std::string& cls, const Inputs& rect, const Inputs& tee) {
  const Outcome r = CheckInAFreshRun<TForm6, Unit6Values>(cls, rect);
  const Outcome t = CheckInAFreshRun<TForm8, Unit8Values>(cls, tee);
  EXPECT_EQ(t.texts, r.texts);
  EXPECT_EQ(t.messages, r.messages);
  std::vector<double> flange, rectFlange;  // bf, hf
  for (std::size_t i = 0; i < UnitFields().size(); ++i) {
    const std::string name = UnitFields()[i].first;
    if (name == "bf" || name == "hf") {
      flange.push_back(t.values[i]);
      rectFlange.push_back(r.values[i]);
      continue;
    }
    // Bit for bit: 0 and −0 apart, as a text could tell them.
    EXPECT_EQ(std::signbit(t.values[i]), std::signbit(r.values[i])) << name;
    EXPECT_EQ(t.values[i], r.values[i]) << name;
  }
  if (flange != rectFlange || std::signbit(flange[1]) != std::signbit(rectFlange[1])) {
    EXPECT_FALSE(t.messages.empty());
    const Real bf = ReadNumber(tee.bf, U','), hf = ReadNumber(tee.hf, U',');
    const Real bfCm = Ext(bf) * 100, hfCm = Ext(hf) * 100;
    EXPECT_TRUE((flange == std::vector<double>{bf.value(), hf.value()}) ||
                (flange == std::vector<double>{bfCm.value(), hfCm.value()}))
        << flange[0] << " " << flange[1];
  }
}

struct NoFlangeCase {
  const char* name;
  std::string cls;
  Inputs in;  // the rectangle's texts; bf and hf as each test sets them
};

void PrintTo(const NoFlangeCase& row, std::ostream* os) { *os << row.name; }

class NoFlange : public ::testing::TestWithParam<NoFlangeCase> {};

// Either sign: without a flange nothing is in tension but the rectangle's
// bottom or top, and the rectangle is the same turned over.
const char* const kSigns[] = {"Momento positivo", "Momento negativo"};

TEST_P(NoFlange, BfEqualToBwGivesTheRectangularWindowsResults) {
  const NoFlangeCase& c = GetParam();
  for (const char* sign : kSigns) {
    for (const char* hf : {"0,1", "0,6", "-0,05", "0"}) {
      SCOPED_TRACE(std::string(sign) + " " + hf);
      ExpectTheRectangles(c.cls, c.in,
                          With(With(With(c.in, &Inputs::bf, c.in.bw), &Inputs::hf, hf),
                               &Inputs::sign, sign));
    }
  }
}

TEST_P(NoFlange, HfZeroGivesTheRectangularWindowsResults) {
  const NoFlangeCase& c = GetParam();
  for (const char* sign : kSigns) {
    for (const char* bf : {"0,8", "0,1", "0"}) {
      for (const char* hf : {"0", "-0"}) {
        SCOPED_TRACE(std::string(sign) + " " + bf + " " + hf);
        ExpectTheRectangles(
            c.cls, c.in,
            With(With(With(c.in, &Inputs::bf, bf), &Inputs::hf, hf), &Inputs::sign, sign));
      }
    }
  }
}

// The rectangular window's worked section: 20 × 50, d 45, fck 25, As 10.
Inputs Rect() {
  Inputs in;
  in.Mg1 = "30";
  in.Mg2 = "10";
  in.Mq = "20";
  in.Md = "70";
  in.h = "0,5";
  in.d = "0,45";
  in.fck = "25";
  in.As = "10";
  return in;
}

INSTANTIATE_TEST_SUITE_P(
    Form8, NoFlange,
    ::testing::Values(
        NoFlangeCase{"worked", kClassII, Rect()},
        NoFlangeCase{"worked_no_class", "", Rect()},
        NoFlangeCase{"uncracked", kClassII, With(Rect(), &Inputs::Md, "30")},
        NoFlangeCase{"md_equal_to_mr", kClassII, With(Rect(), &Inputs::Md, "32,06")},
        NoFlangeCase{"psi1_zero", kClassII, With(Rect(), &Inputs::psi1, "0")},
        NoFlangeCase{"w2_smaller", "I-  Fraca",
                     With(With(With(Rect(), &Inputs::Mg1, "400"), &Inputs::Mq, "100"),
                          &Inputs::Md, "600")},
        NoFlangeCase{"wk_at_the_limit", kClassII,
                     With(With(Rect(), &Inputs::Mg1, "90"), &Inputs::Mg2, "14,266080205211582")},
        NoFlangeCase{"deep_section", "III- Forte", Inputs{}},
        NoFlangeCase{"no_service_moment", "",
                     With(With(With(Rect(), &Inputs::Mg1, "0"), &Inputs::Mg2, "0"),
                          &Inputs::Mq, "0")},
        // Failures stop both at the same step with the same message.
        NoFlangeCase{"bw_empty", kClassII, With(Rect(), &Inputs::bw, "")},
        NoFlangeCase{"fck_zero", kClassII, With(Rect(), &Inputs::fck, "0")},
        NoFlangeCase{"fck_negative", kClassII, With(Rect(), &Inputs::fck, "-25")},
        NoFlangeCase{"d_overflow", kClassII, With(Rect(), &Inputs::d, "1E400")},
        NoFlangeCase{"bw_zero", kClassII, With(Rect(), &Inputs::bw, "0")},
        NoFlangeCase{"h_zero", kClassII, With(Rect(), &Inputs::h, "0")},
        NoFlangeCase{"phi_zero", kClassII, With(Rect(), &Inputs::phi, "0")},
        NoFlangeCase{"Es_zero", kClassII, With(Rect(), &Inputs::Es, "0")},
        NoFlangeCase{"psi1_empty", kClassII, With(Rect(), &Inputs::psi1, "")}),
    RowName());

// The same on random sections, realistic and not: every text, message and
// value of the T window without a flange is the rectangular window's.
TEST(NoFlangeRandom, RandomSectionsGiveTheRectangularWindowsResults) {
  std::mt19937 rng(21);
  auto pick = [&rng](std::initializer_list<const char*> texts) {
    std::uniform_int_distribution<std::size_t> i(0, texts.size() - 1);
    return std::string(texts.begin()[i(rng)]);
  };
  auto number = [&rng](double lo, double hi, int decimals) {
    std::uniform_real_distribution<double> x(lo, hi);
    std::string text = std::to_string(x(rng));
    text = text.substr(0, text.find('.') + 1 + decimals);
    text[text.find('.')] = ',';
    return text;
  };
  const std::string classes[] = {"", "I-  Fraca", "II-  Moderada", "III- Forte",
                                 "IV- Muito Forte"};
  for (int i = 0; i < 300; ++i) {
    Inputs in;
    in.bw = number(0.12, 0.4, 2);
    in.h = number(0.3, 1.1, 2);
    in.d = number(0.25, 1.05, 2);
    in.fck = pick({"20", "25", "30", "35", "40", "50"});
    in.gc = pick({"1,4", "1,3"});
    in.Es = pick({"210000", "2,1E5", "200000"});
    in.As = number(0.5, 40, 2);
    in.phi = pick({"8", "10", "12,5", "16", "20", "25"});
    in.Mg1 = number(0, 300, 1);
    in.Mg2 = number(0, 100, 1);
    in.Mq = number(0, 200, 1);
    in.psi1 = pick({"0", "0,3", "0,4", "0,6", "0,7"});
    in.Md = number(0, 500, 1);
    // Now and then a field a person got wrong.
    if (i % 7 == 0) {
      std::string Inputs::*fields[] = {&Inputs::bw, &Inputs::h,  &Inputs::d,   &Inputs::fck,
                                       &Inputs::Es, &Inputs::As, &Inputs::phi, &Inputs::Md};
      in.*fields[std::uniform_int_distribution<int>(0, 7)(rng)] =
          pick({"", "0", "-1", "1E400", "x", "0.4"});
    }
    const std::string& cls = classes[std::uniform_int_distribution<int>(0, 4)(rng)];
    const std::string hf = pick({"0,1", "0,15", "0", "0,3"});
    const bool bfIsBw = hf != "0" || i % 2 == 0;
    SCOPED_TRACE("case " + std::to_string(i));
    ExpectTheRectangles(cls, in,
                        With(With(With(in, &Inputs::bf, bfIsBw ? in.bw : number(0.4, 1.5, 2)),
                                  &Inputs::hf, hf),
                             &Inputs::sign, pick({"", kSigns[0], kSigns[1]})));
  }
}

// ---------------------------------------------------------------------------
// Reading: the flange after h, each field in its turn.

TEST_F(Form8Test, FieldsAreReadInOrder) {
  struct Step {
    std::string Inputs::*field;
    const char* bad;
  };
  const Step order[] = {{&Inputs::bw, "bw?"},   {&Inputs::h, "h?"},     {&Inputs::bf, "bf?"},
                        {&Inputs::hf, "hf?"},   {&Inputs::gc, "gc?"},   {&Inputs::Es, "Es?"},
                        {&Inputs::fck, "fck?"}, {&Inputs::d, "d?"},     {&Inputs::As, "As?"},
                        {&Inputs::phi, "phi?"}, {&Inputs::Md, "Md?"},   {&Inputs::Mg1, "Mg1?"},
                        {&Inputs::Mg2, "Mg2?"}, {&Inputs::Mq, "Mq?"},   {&Inputs::psi1, "psi1?"}};
  Inputs in;
  for (const Step& s : order) in.*(s.field) = s.bad;
  form->Pick(form->ComboBox7, kClassII);
  for (const Step& s : order) {
    SCOPED_TRACE(s.bad);
    Type(*form, in);
    form->Click(form->Button2);
    EXPECT_EQ(host.TakeMessages(), std::vector<std::string>{NotANumber(s.bad)});
    in.*(s.field) = Inputs{}.*(s.field);
  }
  Check("", in);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(Texts(), (Results{"55,76", kCracked, kWebWk, "0,3", kVerified}));
}

TEST_F(Form8Test, AFlangeTooLargeToStoreStopsTheReading) {
  Check(kClassII, With(Inputs{}, &Inputs::bf, "1E400"));
  EXPECT_EQ(host.TakeMessages(), std::vector<std::string>{kOverflow});
  EXPECT_EQ(Texts(), (Results{"", "", "", "", ""}));
  EXPECT_EQ(u.h.value(), 0.6);  // read, still in m
  EXPECT_FALSE(form->Drawn());
}

// ---------------------------------------------------------------------------
// The class limit is the T window's own: kept across its openings, and not
// the rectangular window's.

TEST_F(Form8Test, TheLimitIsTheTWindowsOwn) {
  Check("I-  Fraca", Inputs{});
  EXPECT_EQ(u.wkLim.value(), 0.4);
  EXPECT_EQ(program.Values<Unit6Values>().wkLim.value(), 0);
  TForm6 rect(program);
  rect.Pick(rect.ComboBox7, "IV- Muito Forte");
  EXPECT_EQ(u.wkLim.value(), 0.4);

  form = std::make_unique<TForm8>(program);
  EXPECT_EQ(form->ComboBox7.text(), "Classe de Agressividade");
  Check("", Inputs{});
  EXPECT_EQ(Texts(), (Results{"55,76", kCracked, kWebWk, "0,4", kVerified}));
}

TEST_F(Form8Test, TheMainWindowsTColumnOpensIt) {
  std::string caption;
  host.onShow = [&](Form& f) {
    caption = f.caption();
    EXPECT_EQ(program.Beneath<TForm8>(), &f);
    EXPECT_EQ(program.Form6(), nullptr);
    auto& opened = dynamic_cast<TForm8&>(f);
    Type(opened, Inputs{});
    opened.Click(opened.Button2);
    EXPECT_EQ(TextsOf(opened), (Results{"55,76", kCracked, kWebWk, "0", kNotVerified}));
  };
  program.mainForm().Click(program.mainForm().Button3);
  EXPECT_EQ(host.shown, std::vector<std::string>{"TForm8"});
  EXPECT_EQ(caption, "Dorva - ELS Verificação Abertura de Fissura da Seção T");
  EXPECT_EQ(program.Beneath<TForm8>(), nullptr);
  EXPECT_TRUE(host.messages.empty());
}

// ---------------------------------------------------------------------------
// The memorial and the drawing of the section read.

const MemorialLine* Line(const Memorial& m, MemorialLineKind kind, const std::string& name) {
  for (const MemorialSection& s : m.sections) {
    for (const MemorialLine& l : s.lines) {
      if (l.kind == kind && l.name == name) return &l;
    }
  }
  return nullptr;
}

bool AnyNoteHas(const Memorial& m, const std::string& text) {
  for (const MemorialSection& s : m.sections) {
    for (const MemorialLine& l : s.lines) {
      if (l.kind == MemorialLineKind::Note && l.result.find(text) != std::string::npos) {
        return true;
      }
    }
  }
  return false;
}

TEST_F(Form8Test, TheMemorialListsTheFlangeAndStatesTheCaseOfTheNeutralAxis) {
  struct Case {
    const char* name;
    Inputs in;
    const char* alpha;     // what α is, in its line
    const char* xCase;     // the case of x_II, in its line ("" for none)
    const char* note;      // in the note of the lengths
    const char* drawing;   // the drawing's caption
    bool tee, axis;
  } cases[] = {
      {"web", Inputs{}, "(seção T)", "a linha neutra passa da mesa: seção T",
       "bf = 80; hf = 10", "passa da mesa (x > hf)", true, true},
      {"flange", InFlange(), "(seção T)", "a linha neutra fica na mesa",
       "bf = 120; hf = 15", "fica na mesa (x ≤ hf)", true, true},
      {"bf_equal_to_bw", With(Inputs{}, &Inputs::bf, "0,2"), "(seção retangular)", "",
       "Com bf = bw não há mesa", "retângulo de largura bw, sem mesa", false, true},
      {"hf_zero", With(Inputs{}, &Inputs::hf, "0"), "(seção retangular)", "",
       "Com hf = 0 não há mesa", "retângulo de largura bw, sem mesa", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Check(kClassII, c.in);
    ASSERT_TRUE(host.messages.empty());
    const Memorial m = form->MemorialOf();
    ASSERT_FALSE(m.sections.empty());
    // The flange among the inputs, after bw.
    const std::vector<MemorialLine>& lines = m.sections[0].lines;
    std::vector<std::string> inputs;
    for (const MemorialLine& l : lines) {
      if (l.kind == MemorialLineKind::Input) inputs.push_back(l.name);
    }
    ASSERT_GE(inputs.size(), 7u);
    EXPECT_EQ(std::vector<std::string>(inputs.begin() + 4, inputs.begin() + 7),
              (std::vector<std::string>{"bw", "bf", "hf"}));
    EXPECT_TRUE(AnyNoteHas(m, c.note));
    const MemorialLine* alpha = Line(m, MemorialLineKind::Step, "α");
    ASSERT_NE(alpha, nullptr);
    EXPECT_NE(alpha->what.find(c.alpha), std::string::npos) << alpha->what;
    bool xCase = false;
    for (const MemorialLine& l : lines) {
      if (l.kind == MemorialLineKind::Case && l.result.find(c.xCase) == 0 && *c.xCase) {
        xCase = true;
      }
    }
    EXPECT_EQ(xCase, *c.xCase != '\0');

    ASSERT_EQ(m.drawings.size(), 1u);
    const MemorialDrawing& d = m.drawings[0];
    EXPECT_NE(d.caption.find(c.drawing), std::string::npos) << d.caption;
    const SectionSketch* section = std::get_if<SectionSketch>(&d.content);
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->tee(), c.tee);
    EXPECT_EQ(section->neutralAxis.has_value(), c.axis);
    EXPECT_DOUBLE_EQ(section->neutralAxis.value_or(0), u.x_II.value() / 100);
    EXPECT_EQ(section->neutralAxisText, ShowNumber(RoundTo2(u.x_II), U',') + " cm");
    EXPECT_DOUBLE_EQ(section->d, 0.55);
  }
}

TEST_F(Form8Test, TheDrawingFollowsTheLastCheck) {
  EXPECT_FALSE(form->Drawn());  // nothing read yet
  Check(kClassII, Inputs{});
  ASSERT_TRUE(form->Drawn());
  EXPECT_TRUE(form->Drawn()->tee());
  EXPECT_EQ(form->Drawn()->bfText, "0,8 m");
  EXPECT_EQ(form->Drawn()->hfText, "0,1 m");
  EXPECT_EQ(form->Drawn()->neutralAxisText, "10,39 cm");
  // A check that stops before the section is settled draws nothing.
  Check("", With(Inputs{}, &Inputs::hf, "x"));
  EXPECT_EQ(host.TakeMessages(), std::vector<std::string>{NotANumber("x")});
  EXPECT_FALSE(form->Drawn());
  // Settled, then stopped at the cracked section.
  Check("", With(Inputs{}, &Inputs::bw, "0"));
  EXPECT_EQ(host.TakeMessages(), std::vector<std::string>{kInvalid});
  EXPECT_FALSE(form->Drawn());  // a web of no width cannot be drawn
  Check("", With(Inputs{}, &Inputs::fck, "0"));
  EXPECT_EQ(host.TakeMessages(), std::vector<std::string>{"Floating point division by zero."});
  EXPECT_FALSE(form->Drawn());
  Check("", With(Inputs{}, &Inputs::phi, "f"));
  EXPECT_EQ(host.TakeMessages(), std::vector<std::string>{NotANumber("f")});
  ASSERT_TRUE(form->Drawn());
  EXPECT_TRUE(form->Drawn()->neutralAxis);
}

// ---------------------------------------------------------------------------
// A negative moment: the flange in tension. The section, 20 × 50
// under an 80 × 10 flange, d 46 from the bottom face, fck 25, As 5,61,
// φ 12,5, Mg1 50, Mg2 20, Mq 20 with ψ1 0,4, Md 100. By hand (parallel
// axes, the section turned over): A_I 1580, ys_I 18,04 (the centroid's
// distance from the top face, now the tension face), I_I 3,60·10⁵, so
// Mr = 1,2·2,565·1000·I_I·10⁻⁸/0,1804 = 63,90 (34,41 with the flange
// compressed); the compressed zone a rectangle 20 wide at the bottom, x_II
// 12,82 from the bottom face, I_II 68 542; the homogenised centroid 32,86
// above the bottom face, σs = 58/68 542·(46 − 32,86)·15·1000 = 224,3 MPa and
// wk = w1 = 0,1245. The texts come from tests/reference/crack.py.

Inputs Hogging() {
  Inputs in;
  in.Mg1 = "50";
  in.Mg2 = "20";
  in.Mq = "20";
  in.Md = "100";
  in.h = "0,5";
  in.d = "0,46";
  in.fck = "25";
  in.Es = "210000";
  in.phi = "12,5";
  in.As = "5,61";
  return in;
}

TEST_F(Form8Test, ANegativeMomentPutsTheFlangeInTension) {
  form->Pick(form->ComboBox8, "Momento negativo");
  EXPECT_EQ(form->Label84.text(), "Mesa tracionada (momento negativo)");
  Check(kClassII, Hogging());
  ASSERT_TRUE(host.messages.empty());
  EXPECT_EQ(Texts(), (Results{"63,9", kCracked, "0,124526202163671", "0,3", kVerified}));
  EXPECT_TRUE(u.flangeInTension);
  EXPECT_NEAR(u.x_II.value(), 12.8163578533759, 1e-12);
  EXPECT_NEAR(u.ys_Ih.value(), 32.86, 0.005);  // above the bottom face
  EXPECT_EQ(u.alpha.value(), 1.2);

  // The memorial says so, and draws the compressed face below.
  const Memorial m = form->MemorialOf();
  EXPECT_TRUE(AnyNoteHas(m, "mesa tracionada (momento negativo)"));
  const MemorialLine* mr = Line(m, MemorialLineKind::Step, "Mr");
  ASSERT_NE(mr, nullptr);
  EXPECT_NE(mr->what.find("face superior"), std::string::npos) << mr->what;
  EXPECT_EQ(mr->formula.find("yi_I"), std::string::npos) << mr->formula;
  ASSERT_NE(Line(m, MemorialLineKind::Step, "yi_Ih"), nullptr);
  ASSERT_EQ(m.drawings.size(), 1u);
  const SectionSketch* section = std::get_if<SectionSketch>(&m.drawings[0].content);
  ASSERT_NE(section, nullptr);
  EXPECT_TRUE(section->compressedBelow);

  // The same texts with the flange compressed: the check as it was.
  form->Pick(form->ComboBox8, "Momento positivo");
  EXPECT_EQ(form->Label84.text(), "Mesa comprimida (momento positivo)");
  form->Click(form->Button2);
  EXPECT_EQ(Texts(), (Results{"34,41", kCracked, "0,365722588732862", "0,3", kNotVerified}));
  EXPECT_FALSE(u.flangeInTension);
}

// A text typed into the list that is none of its items checks the flange
// compressed, and a hint says so.
TEST_F(Form8Test, ASignOutsideTheListIsThePositiveMomentWithAHint) {
  form->EditText(form->ComboBox8, "negativo");
  Check(kClassII, Hogging());
  EXPECT_EQ(form->edtmr.text(), "34,41");
  bool hinted = false;
  for (const Hint& h : form->Hints()) hinted |= h.text == TForm8::kSignNotAnItem;
  EXPECT_TRUE(hinted);
}

}  // namespace
}  // namespace dorva
