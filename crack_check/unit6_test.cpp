// The crack-width window driven as a person drives it.
//
// Expected texts and values come from crack_reference.py, an independent
// evaluation at a 64-bit significand, and from hand values where the numbers
// are round (the 20 × 50 rectangle: Ecs 23800, Mr 32,06, A_φ of 16 mm
// 201,056 mm²).
#include "crack_check/unit6.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "common/testing/named_rows.h"
#include "app/program.h"
#include "common/memorial.h"
#include "common/testing/fake_host.h"

namespace dorva {
namespace {

const std::string kCracked = " MD > Mr, logo a seção fissura";
const std::string kUncracked = " MD < Mr, logo não há fissuração";
const std::string kVerified = "ELS-W está verificado";
const std::string kNotVerified = "ELS-W não está verificado";
const std::string kNegativeWk =
    "ELS-W não verificado: wk negativo, dados incoerentes (verifique d, h e As)";
const std::string kInvalid = "Invalid floating point operation.";
const std::string kZeroDivide = "Floating point division by zero.";
const std::string kOverflow = "Floating point overflow.";
const std::string kNoClass = "";  // no class picked in the window

std::string NotANumber(const std::string& text) {
  return "'" + text + "' is not a valid floating point value.";
}

using dorva::testing::RowName;
DORVA_PRINT_ROWS_BY_NAME

// What a person types. The defaults are the worked section: 20 × 50, d 45,
// fck 25, Es 2,1·10⁵, As 10, φ 16, moments 30, 10, 20 with ψ1 0,4, Md 70.
struct Inputs {
  std::string Mg1 = "30", Mg2 = "10", Mq = "20", Md = "70";
  std::string bw = "0,2", h = "0,5", d = "0,45", fck = "25", gc = "1,4", Es = "2,1E5";
  std::string psi1 = "0,4", phi = "16", As = "10";
};

Inputs With(Inputs in, std::string Inputs::*field, std::string text) {
  in.*field = std::move(text);
  return in;
}

// A second section: 25 × 60, d 55, fck 30, γc 1,5, Es 200000, As 12,5, φ 20,
// moments 80, 20, 60 with ψ1 0,6, Md 160. It cracks: Mr 65,17, wk
// 0,267078972959774.
const Inputs kSecond{"80", "20", "60", "160", "0,25", "0,6", "0,55", "30", "1,5", "200000",
                     "0,6", "20", "12,5"};

// The texts of the results: edtmr, edtNOTA1, edtwk, edtwklim, edtNOTA2.
using Results = std::array<std::string, 5>;

class Form6Test : public ::testing::Test {
 protected:
  testing::FakeHost host;
  Program program{host};
  std::unique_ptr<TForm6> form = std::make_unique<TForm6>(program);
  Unit6Values& u = program.Values<Unit6Values>();

  // A new window of the same run.
  void Reopen() { form = std::make_unique<TForm6>(program); }

  void Type(const Inputs& in) {
    TForm6& f = *form;
    f.EditText(f.edtmg1, in.Mg1);
    f.EditText(f.edtmg2, in.Mg2);
    f.EditText(f.edtmq, in.Mq);
    f.EditText(f.edtMD, in.Md);
    f.EditText(f.edtBw, in.bw);
    f.EditText(f.edtH, in.h);
    f.EditText(f.edtD, in.d);
    f.EditText(f.edtFCK, in.fck);
    f.EditText(f.edtGAMAC, in.gc);
    f.EditText(f.edtes, in.Es);
    f.EditText(f.edtps1, in.psi1);
    f.EditText(f.edtFIB, in.phi);
    f.EditText(f.edtAS, in.As);
  }
  // Picks a class (none for ""), types the inputs and presses "Verificar".
  void Check(const std::string& cls, const Inputs& in) {
    if (!cls.empty()) form->Pick(form->ComboBox7, cls);
    Type(in);
    Verify();
  }
  void Verify() { form->Click(form->Button2); }
  Results Texts() const {
    const TForm6& f = *form;
    return {f.edtmr.text(), f.edtNOTA1.text(), f.edtwk.text(), f.edtwklim.text(),
            f.edtNOTA2.text()};
  }
  void SetResults(const std::string& text) {
    TForm6& f = *form;
    for (Control* c : {&f.edtmr, &f.edtNOTA1, &f.edtwk, &f.edtwklim, &f.edtNOTA2}) {
      c->setText(text);
    }
  }
};

// ---------------------------------------------------------------------------
// Controls at the start.

struct ControlStart {
  const char* name;
  ControlKind kind;
  const char* parent;  // "" at the top of the window
  const char* text;
};

TEST_F(Form6Test, ControlsStartAsListed) {
  using K = ControlKind;
  const ControlStart rows[] = {
      {"Panel1", K::Group, "", ""},
      {"Label8", K::Label, "Panel1", "Dados de Entrada"},
      {"Label6", K::Label, "Panel1", "Mg"},
      {"Label76", K::Label, "Panel1", "1"},
      {"edtmg1", K::Edit, "Panel1", ""},
      {"Label33", K::Label, "Panel1", "kN.m"},
      {"Label78", K::Label, "Panel1", "Mg"},
      {"Label79", K::Label, "Panel1", "2"},
      {"edtmg2", K::Edit, "Panel1", ""},
      {"Label34", K::Label, "Panel1", "kN.m"},
      {"Label35", K::Label, "Panel1", "Mq"},
      {"edtmq", K::Edit, "Panel1", ""},
      {"Label36", K::Label, "Panel1", "kN.m"},
      {"Label45", K::Label, "Panel1", "M"},
      {"Label47", K::Label, "Panel1", "d"},
      {"edtMD", K::Edit, "Panel1", ""},
      {"Label46", K::Label, "Panel1", "kN.m"},
      {"Label1", K::Label, "Panel1", "bw ="},
      {"edtBw", K::Edit, "Panel1", ""},
      {"Label25", K::Label, "Panel1", "m"},
      {"Label19", K::Label, "Panel1", "h ="},
      {"edtH", K::Edit, "Panel1", ""},
      {"Label28", K::Label, "Panel1", "m"},
      {"Label2", K::Label, "Panel1", "d ="},
      {"edtD", K::Edit, "Panel1", ""},
      {"Label29", K::Label, "Panel1", "m"},
      {"Label5", K::Label, "Panel1", "fck ="},
      {"edtFCK", K::Edit, "Panel1", ""},
      {"Label27", K::Label, "Panel1", "MPa"},
      {"Label20", K::Label, "Panel1", "γ"},
      {"Label21", K::Label, "Panel1", "c"},
      {"Label26", K::Label, "Panel1", "="},
      {"edtGAMAC", K::Edit, "Panel1", ""},
      {"Label3", K::Label, "Panel1", "Es ="},
      {"edtes", K::Edit, "Panel1", ""},
      {"Label4", K::Label, "Panel1", "MPa"},
      {"ComboBox7", K::Combo, "Panel1", "Classe de Agressividade"},
      {"Label13", K::Label, "Panel1", "ψ"},
      {"Label17", K::Label, "Panel1", "1 "},
      {"Label7", K::Label, "Panel1", "="},
      {"edtps1", K::Edit, "Panel1", ""},
      {"Label16", K::Label, "Panel1", "φ"},
      {"Label9", K::Label, "Panel1", "barra"},
      {"Label11", K::Label, "Panel1", "="},
      {"edtFIB", K::Edit, "Panel1", ""},
      {"Label10", K::Label, "Panel1", "mm"},
      {"Label12", K::Label, "Panel1", "As (cm²)"},
      {"edtAS", K::Edit, "Panel1", ""},
      {"Button2", K::Button, "Panel1", "Verificar"},
      {"BitBtn1", K::Button, "Panel1", "&Fechar"},
      {"Panel2", K::Group, "", ""},
      {"Label14", K::Label, "Panel2", "Resultados"},
      {"Label30", K::Label, "Panel2", "Mr ="},
      {"edtmr", K::Edit, "Panel2", ""},
      {"Label31", K::Label, "Panel2", "kN.m"},
      {"edtNOTA1", K::Edit, "Panel2", ""},
      {"Label18", K::Label, "Panel2", "w  ="},
      {"Label22", K::Label, "Panel2", "k"},
      {"edtwk", K::Edit, "Panel2", ""},
      {"Label23", K::Label, "Panel2", "mm"},
      {"Label32", K::Label, "Panel2", "w         ="},
      {"Label37", K::Label, "Panel2", "k,máx."},
      {"edtwklim", K::Edit, "Panel2", ""},
      {"Label24", K::Label, "Panel2", "mm"},
      {"edtNOTA2", K::Edit, "Panel2", ""},
  };
  EXPECT_EQ(form->caption(), "Dorva - ELS Verificação Abertura de Fissura");
  EXPECT_EQ(form->className(), "TForm6");
  // And the memorial button, shown but disabled until a check has run, with
  // the data-file buttons the form adds beside it.
  EXPECT_EQ(form->controls().size(), std::size(rows) + 3);
  EXPECT_EQ(form->btnMemorial.kind(), K::Button);
  EXPECT_EQ(form->btnMemorial.parent(), nullptr);
  EXPECT_EQ(form->btnMemorial.text(), "Memorial");
  EXPECT_TRUE(form->btnMemorial.shown());
  EXPECT_FALSE(form->btnMemorial.enabled());
  for (const ControlStart& r : rows) {
    SCOPED_TRACE(r.name);
    const Control* c = form->Find(r.name);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->kind(), r.kind);
    EXPECT_EQ(c->parent() ? c->parent()->name() : "", r.parent);
    EXPECT_EQ(c->text(), r.text);
    EXPECT_TRUE(c->shown());
    EXPECT_TRUE(c->enabled());
  }
  EXPECT_EQ(form->ComboBox7.items(), crack::ClassItems());
}

// ---------------------------------------------------------------------------
// Checks in a fresh run: the class picked (or none), the inputs, the texts.

struct CheckCase {
  const char* name;
  std::string cls;
  Inputs in;
  Results texts;
};

void PrintTo(const CheckCase& row, std::ostream* os) { *os << row.name; }

class Checks : public Form6Test, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(Checks, ShowMrTheNoteAndForACrackTheWidthLimitAndVerdict) {
  const CheckCase& c = GetParam();
  Check(c.cls, c.in);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(Texts(), c.texts);
}

const std::string kWorkedWk = "0,0548411572489425";
const std::string kPsiZeroWk = "0,0380841369784323";
// Mg1 90 and this Mg2 give wk = 0,3 exactly; the next Mg2 below, a width one
// step under 0,3 (also shown 0,3).
const std::string kMg2AtLimit = "14,266080205211582";
const std::string kMg2BelowLimit = "14,26608020521157";

Inputs AtLimit(const std::string& Mg2) {
  return With(With(Inputs{}, &Inputs::Mg1, "90"), &Inputs::Mg2, Mg2);
}

INSTANTIATE_TEST_SUITE_P(
    Form6, Checks,
    ::testing::Values(
        // The worked case: cracked, wk = w1 below the limit of class II.
        CheckCase{"worked_class_II", "II-  Moderada", Inputs{},
                  {"32,06", kCracked, kWorkedWk, "0,3", kVerified}},
        // No class picked in the run: the limit is 0 and every width fails.
        CheckCase{"worked_no_class", kNoClass, Inputs{},
                  {"32,06", kCracked, kWorkedWk, "0", kNotVerified}},
        CheckCase{"uncracked_twin", "II-  Moderada", With(Inputs{}, &Inputs::Md, "30"),
                  {"32,06", kUncracked, "", "", ""}},
        // Md equal to the stored, rounded Mr cracks; just below it does not.
        CheckCase{"md_equal_to_mr", "II-  Moderada", With(Inputs{}, &Inputs::Md, "32,06"),
                  {"32,06", kCracked, kWorkedWk, "0,3", kVerified}},
        CheckCase{"md_just_below_mr", "II-  Moderada",
                  With(Inputs{}, &Inputs::Md, "32,0599999999999"),
                  {"32,06", kUncracked, "", "", ""}},
        // ψ1 = 0: σs from Mg1 + Mg2 alone; Md enters only the cracking test.
        CheckCase{"psi1_zero", "II-  Moderada", With(Inputs{}, &Inputs::psi1, "0"),
                  {"32,06", kCracked, kPsiZeroWk, "0,3", kVerified}},
        CheckCase{"psi1_zero_md_400", "II-  Moderada",
                  With(With(Inputs{}, &Inputs::psi1, "0"), &Inputs::Md, "400"),
                  {"32,06", kCracked, kPsiZeroWk, "0,3", kVerified}},
        // γc is read and takes part in no result.
        CheckCase{"gamma_c_other", "II-  Moderada", With(Inputs{}, &Inputs::gc, "1,3"),
                  {"32,06", kCracked, kWorkedWk, "0,3", kVerified}},
        CheckCase{"heavy_class_IV", "IV- Muito Forte",
                  Inputs{"150", "10", "90", "400", "0,2", "0,5", "0,45", "25", "1,4", "2,1E5",
                         "0,7", "25", "10"},
                  {"32,06", kCracked, "1,84949809355513", "0,2", kNotVerified}},
        // A steel stress so high that w2 is the smaller estimate.
        CheckCase{"w2_smaller_class_I", "I-  Fraca",
                  With(With(With(Inputs{}, &Inputs::Mg1, "400"), &Inputs::Mq, "100"),
                       &Inputs::Md, "600"),
                  {"32,06", kCracked, "3,97925681105304", "0,4", kNotVerified}},
        CheckCase{"second_section_class_III", "III- Forte", kSecond,
                  {"65,17", kCracked, "0,267078972959774", "0,3", kVerified}},
        // wk equal to the limit fails; one step below passes although it
        // shows the same text.
        CheckCase{"wk_equal_to_limit", "II-  Moderada", AtLimit(kMg2AtLimit),
                  {"32,06", kCracked, "0,3", "0,3", kNotVerified}},
        CheckCase{"wk_just_below_limit", "II-  Moderada", AtLimit(kMg2BelowLimit),
                  {"32,06", kCracked, "0,3", "0,3", kVerified}},
        // No service moment: wk = 0 equals the limit 0 of a run without a pick.
        CheckCase{"no_service_moment_no_class", kNoClass,
                  With(With(With(Inputs{}, &Inputs::Mg1, "0"), &Inputs::Mg2, "0"),
                       &Inputs::Mq, "0"),
                  {"32,06", kCracked, "0", "0", kNotVerified}},
        // d 0,05 puts the steel above the Stage II neutral axis: σs and wk
        // come out negative, and a negative width is never verified.
        CheckCase{"steel_above_the_neutral_axis", "II-  Moderada",
                  With(Inputs{}, &Inputs::d, "0,05"),
                  {"32,06", kCracked, "-89,0694337571119", "0,3", kNegativeWk}},
        // The bar takes part only in a cracked section's width.
        CheckCase{"phi_zero_uncracked", "II-  Moderada",
                  With(With(Inputs{}, &Inputs::phi, "0"), &Inputs::Md, "30"),
                  {"32,06", kUncracked, "", "", ""}}),
    RowName());

TEST_F(Form6Test, WorkedCaseStoresEveryValue) {
  Check("II-  Moderada", Inputs{});
  ASSERT_TRUE(host.messages.empty());
  // The section in cm, a rectangle without compression steel.
  EXPECT_DOUBLE_EQ(u.bw.value(), 20);
  EXPECT_DOUBLE_EQ(u.h.value(), 50);
  EXPECT_DOUBLE_EQ(u.d.value(), 45);
  EXPECT_EQ(u.bf.value(), u.bw.value());
  EXPECT_EQ(u.hf.value(), 0);
  EXPECT_EQ(u.AsLinha.value(), 0);
  EXPECT_EQ(u.dLinha.value(), 0);
  EXPECT_EQ(u.As.value(), 10);
  EXPECT_EQ(u.gc.value(), 1.4);
  EXPECT_EQ(u.Es.value(), 210000);
  EXPECT_EQ(u.fck.value(), 25);
  EXPECT_EQ(u.alpha.value(), 1.5);
  EXPECT_EQ(u.n.value(), 15);
  EXPECT_EQ(u.Ecs.value(), 23800);
  EXPECT_EQ(u.alphaE.value(), 8.823529411764707);
  EXPECT_EQ(u.x_II.value(), 15.997117952153609);
  EXPECT_EQ(u.I_II.value(), 101512.54562904312);
  EXPECT_NEAR(u.fctm.value(), 2.5649639200150456, 4e-16 * 2.5649639200150456);
  EXPECT_EQ(u.A_I.value(), 1000);
  EXPECT_EQ(u.yi_I.value(), 25);
  EXPECT_EQ(u.ys_I.value(), 25);
  EXPECT_EQ(u.I_I.value(), 208333.33333333334);
  EXPECT_EQ(u.Mr.value(), 32.06);  // kept rounded
  EXPECT_EQ(u.A_Ih.value(), 1078.235294117647);
  EXPECT_EQ(u.ys_Ih.value(), 26.451172940534644);
  // The check's own values.
  EXPECT_EQ(u.phi.value(), 16);
  EXPECT_EQ(u.Aphi.value(), 201.056);
  EXPECT_EQ(u.rhoR.value(), 0.0034905555555555558);
  EXPECT_EQ(u.sigmaS.value(), 131.5616252164412);
  EXPECT_NEAR(u.w1.value(), 0.05484115724894245, 1e-17);
  EXPECT_EQ(u.w2.value(), 0.42445405984565804);
  EXPECT_EQ(u.wk.value(), u.w1.value());
  EXPECT_EQ(u.Md.value(), 70);
  EXPECT_EQ(u.Mg1.value(), 30);
  EXPECT_EQ(u.Mg2.value(), 10);
  EXPECT_EQ(u.Mq.value(), 20);
  EXPECT_EQ(u.psi1.value(), 0.4);
  EXPECT_EQ(u.wkLim.value(), 0.3);
}

TEST_F(Form6Test, HighStressKeepsW2) {
  Check("I-  Fraca", With(With(With(Inputs{}, &Inputs::Mg1, "400"), &Inputs::Mq, "100"),
                          &Inputs::Md, "600"));
  EXPECT_EQ(u.sigmaS.value(), 1233.3902364041362);
  EXPECT_LT(u.w2.value(), u.w1.value());
  EXPECT_EQ(u.wk.value(), u.w2.value());
  EXPECT_EQ(u.w2.value(), 3.9792568110530437);
}

// ---------------------------------------------------------------------------
// The uncracked branch after a cracked check in the same window: the width,
// limit and verdict of that check are emptied, not left beside the note.

TEST_F(Form6Test, UncrackedCheckEmptiesTheEarlierWidthLimitAndVerdict) {
  Check("IV- Muito Forte", Inputs{"150", "10", "90", "400", "0,2", "0,5", "0,45", "25", "1,4",
                                   "2,1E5", "0,7", "25", "10"});
  ASSERT_EQ(Texts(), (Results{"32,06", kCracked, "1,84949809355513", "0,2", kNotVerified}));
  const double sigmaS = u.sigmaS.value(), wk = u.wk.value();

  Check(kNoClass, With(kSecond, &Inputs::Md, "60"));  // below its Mr 65,17
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(Texts(), (Results{"65,17", kUncracked, "", "", ""}));
  // The check stopped at the note: no steel stress or width was computed.
  EXPECT_EQ(u.Md.value(), 60);
  EXPECT_EQ(u.sigmaS.value(), sigmaS);
  EXPECT_EQ(u.wk.value(), wk);
  EXPECT_EQ(u.wkLim.value(), 0.2);

  // Cracked again: everything comes back.
  form->EditText(form->edtMD, "160");
  Verify();
  EXPECT_EQ(Texts(), (Results{"65,17", kCracked, "0,267078972959774", "0,2", kNotVerified}));
}

// ---------------------------------------------------------------------------
// The class combo: an item sets its limit, any other text leaves it. The
// handler writes nothing on the window.

struct ClassCase {
  const char* name;
  const char* text;
  double wkLim;     // from 0.7 before the change
  const char* shown;  // edtwklim after a check
};

void PrintTo(const ClassCase& row, std::ostream* os) { *os << row.name; }

class ClassCombo : public Form6Test, public ::testing::WithParamInterface<ClassCase> {};

TEST_P(ClassCombo, ItemsSetTheLimitOtherTextsLeaveIt) {
  const ClassCase& c = GetParam();
  Type(Inputs{});
  SetResults("·");
  u.wkLim = 0.7;

  form->EditText(form->ComboBox7, c.text);

  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(u.wkLim.value(), c.wkLim);
  EXPECT_EQ(Texts(), (Results{"·", "·", "·", "·", "·"}));
  Verify();
  EXPECT_EQ(form->edtwklim.text(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Form6, ClassCombo,
    // Which texts are items is the class table's (crack_calc_test); here one
    // item and the texts that are none, for what the window does with them.
    ::testing::Values(ClassCase{"class_IV", "IV- Muito Forte", 0.2, "0,2"},
                      // The detailing window's spelling of class I is no item.
                      ClassCase{"handed_class_I", "I -  Fraca", 0.7, "0,7"},
                      ClassCase{"initial_text", "Classe de Agressividade", 0.7, "0,7"},
                      ClassCase{"empty", "", 0.7, "0,7"}),
    RowName());

TEST_F(Form6Test, TypedClassCountsOnceComplete) {
  form->EditText(form->ComboBox7, "");
  form->TypeText(form->ComboBox7, "II-  Moderada");
  EXPECT_EQ(u.wkLim.value(), 0.3);
  form->TypeText(form->ComboBox7, " ");  // no item any more: the limit stays
  EXPECT_EQ(u.wkLim.value(), 0.3);
  form->EditText(form->ComboBox7, "");
  form->TypeText(form->ComboBox7, "I-  Fraca");
  EXPECT_EQ(u.wkLim.value(), 0.4);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(Form6Test, CheckUsesThePickedLimitNotTheComboText) {
  form->Pick(form->ComboBox7, "IV- Muito Forte");
  // Another window puts a class text into the combo: no handler runs.
  form->ComboBox7.setText("I-  Fraca");
  Check(kNoClass, Inputs{});
  EXPECT_EQ(Texts(), (Results{"32,06", kCracked, kWorkedWk, "0,2", kVerified}));
}

// ---------------------------------------------------------------------------
// The limit outlives the window; the texts do not.

TEST_F(Form6Test, LimitIsKeptAcrossOpeningsWhileTheComboStartsOver) {
  Check("IV- Muito Forte", Inputs{});
  form->Click(form->BitBtn1);
  Reopen();
  EXPECT_EQ(form->ComboBox7.text(), "Classe de Agressividade");
  EXPECT_EQ(form->edtBw.text(), "");
  EXPECT_EQ(Texts(), (Results{"", "", "", "", ""}));
  Check(kNoClass, Inputs{});
  EXPECT_EQ(Texts(), (Results{"32,06", kCracked, kWorkedWk, "0,2", kVerified}));

  // A text that is no item in the new window leaves it too.
  form->EditText(form->ComboBox7, "I -  Fraca");
  Verify();
  EXPECT_EQ(form->edtwklim.text(), "0,2");
}

TEST_F(Form6Test, OpenedFromTheMainWindowSharesTheLimit) {
  Check("I-  Fraca", Inputs{});
  std::string shown;
  host.onShow = [&](Form& f) {
    auto& opened = dynamic_cast<TForm6&>(f);
    EXPECT_EQ(program.Form6(), &opened);
    opened.EditText(opened.edtBw, "0,2");
    opened.EditText(opened.edtH, "0,5");
    opened.EditText(opened.edtD, "0,45");
    opened.EditText(opened.edtFCK, "25");
    opened.EditText(opened.edtGAMAC, "1,4");
    opened.EditText(opened.edtes, "2,1E5");
    opened.EditText(opened.edtAS, "10");
    opened.EditText(opened.edtFIB, "16");
    opened.EditText(opened.edtMD, "70");
    opened.EditText(opened.edtmg1, "30");
    opened.EditText(opened.edtmg2, "10");
    opened.EditText(opened.edtmq, "20");
    opened.EditText(opened.edtps1, "0,4");
    opened.Click(opened.Button2);
    shown = opened.edtwklim.text();
  };
  program.Open<TForm6>();
  EXPECT_EQ(shown, "0,4");
  EXPECT_EQ(program.Form6(), nullptr);
  EXPECT_TRUE(host.messages.empty());
}

TEST(Form6Run, FreshRunStartsWithLimitZero) {
  testing::FakeHost host;
  {
    Program first{host};
    TForm6 form(first);
    form.Pick(form.ComboBox7, "I-  Fraca");
    EXPECT_EQ(first.Values<Unit6Values>().wkLim.value(), 0.4);
  }
  Program second{host};
  EXPECT_EQ(second.Values<Unit6Values>().wkLim.value(), 0);
  EXPECT_EQ(second.Values<Unit6Values>().Mr.value(), 0);
}

// ---------------------------------------------------------------------------
// Failures. The window has checked the second section (class I) and its
// result fields have then been marked "·"; class II is picked and the worked
// section is checked with one faulty field. The fields written before the
// failing step show their new texts, the others keep the mark; the values
// before the step are stored, the failing one and those after keep the
// second section's.

const std::string kMark = "·";

struct Failure {
  const char* name;
  std::string Inputs::*field;
  const char* text;
  std::string message;
  Results texts;
  void (*check)(const Unit6Values& u);
};

void PrintTo(const Failure& row, std::ostream* os) { *os << row.name; }

class Failures : public Form6Test, public ::testing::WithParamInterface<Failure> {};

TEST_P(Failures, StopAtTheFailingStep) {
  const Failure& c = GetParam();
  Check("I-  Fraca", kSecond);
  ASSERT_TRUE(host.messages.empty());
  ASSERT_EQ(Texts(), (Results{"65,17", kCracked, "0,267078972959774", "0,4", kVerified}));
  SetResults(kMark);

  Check("II-  Moderada", With(Inputs{}, c.field, c.text));

  EXPECT_EQ(host.TakeMessages(), std::vector<std::string>{c.message});
  EXPECT_EQ(Texts(), c.texts);
  c.check(u);
  EXPECT_FALSE(form->closed());

  // Mended, the same window checks again.
  Type(Inputs{});
  Verify();
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(Texts(), (Results{"32,06", kCracked, kWorkedWk, "0,3", kVerified}));
}

const Results kNothingWritten{kMark, kMark, kMark, kMark, kMark};
const Results kMrWritten{"32,06", kMark, kMark, kMark, kMark};
const Results kLimitWritten{"32,06", kCracked, kMark, "0,3", kMark};

INSTANTIATE_TEST_SUITE_P(
    Form6, Failures,
    ::testing::Values(
        Failure{"bw_empty", &Inputs::bw, "", NotANumber(""), kNothingWritten,
                [](const Unit6Values& u) { EXPECT_DOUBLE_EQ(u.bw.value(), 25); }},
        Failure{"h_not_a_number", &Inputs::h, "x", NotANumber("x"), kNothingWritten,
                [](const Unit6Values& u) {
                  EXPECT_EQ(u.bw.value(), 0.2);  // read, still in m
                  EXPECT_DOUBLE_EQ(u.h.value(), 60);
                }},
        Failure{"gamma_c_not_a_number", &Inputs::gc, "a", NotANumber("a"), kNothingWritten,
                [](const Unit6Values& u) {
                  EXPECT_EQ(u.h.value(), 0.5);
                  EXPECT_EQ(u.bf.value(), 0.2);  // bw, in m
                  EXPECT_EQ(u.hf.value(), 0);
                  EXPECT_EQ(u.gc.value(), 1.5);
                }},
        Failure{"Es_full_stop", &Inputs::Es, "2.1E5", NotANumber("2.1E5"), kNothingWritten,
                [](const Unit6Values& u) {
                  EXPECT_EQ(u.gc.value(), 1.4);
                  EXPECT_EQ(u.Es.value(), 200000);
                }},
        Failure{"fck_not_a_number", &Inputs::fck, " 25 x", NotANumber(" 25 x"), kNothingWritten,
                [](const Unit6Values& u) {
                  EXPECT_EQ(u.Es.value(), 210000);
                  EXPECT_EQ(u.fck.value(), 30);
                }},
        // Ecs = 0, then αe = Es/0.
        Failure{"fck_zero", &Inputs::fck, "0", kZeroDivide, kNothingWritten,
                [](const Unit6Values& u) {
                  EXPECT_EQ(u.d.value(), 0.45);
                  EXPECT_EQ(u.Ecs.value(), 0);
                  EXPECT_EQ(u.alphaE.value(), 7.671184278783839);
                }},
        Failure{"fck_negative", &Inputs::fck, "-25", kInvalid, kNothingWritten,
                [](const Unit6Values& u) {
                  EXPECT_EQ(u.fck.value(), -25);
                  EXPECT_EQ(u.Ecs.value(), 26071.59373724591);
                }},
        // Read, then too large to store.
        Failure{"d_overflow", &Inputs::d, "1E400", kOverflow, kNothingWritten,
                [](const Unit6Values& u) {
                  EXPECT_EQ(u.fck.value(), 25);
                  EXPECT_DOUBLE_EQ(u.d.value(), 55);
                  EXPECT_EQ(u.Ecs.value(), 26071.59373724591);
                }},
        Failure{"As_empty", &Inputs::As, "", NotANumber(""), kNothingWritten,
                [](const Unit6Values& u) {
                  EXPECT_EQ(u.Ecs.value(), 23800);
                  EXPECT_DOUBLE_EQ(u.bw.value(), 20);
                  EXPECT_DOUBLE_EQ(u.d.value(), 45);
                  EXPECT_EQ(u.As.value(), 12.5);
                }},
        // 0/0 at the cracked neutral axis.
        Failure{"bw_zero", &Inputs::bw, "0", kInvalid, kNothingWritten,
                [](const Unit6Values& u) {
                  EXPECT_EQ(u.As.value(), 10);
                  EXPECT_EQ(u.dLinha.value(), 0);
                  EXPECT_EQ(u.x_II.value(), 17.060027075957414);
                }},
        // 0/0 at the gross centroid.
        Failure{"h_zero", &Inputs::h, "0", kInvalid, kNothingWritten,
                [](const Unit6Values& u) {
                  EXPECT_EQ(u.x_II.value(), 15.997117952153609);
                  EXPECT_EQ(u.alpha.value(), 1.5);
                  EXPECT_EQ(u.A_I.value(), 0);
                  EXPECT_EQ(u.yi_I.value(), 30);
                  EXPECT_EQ(u.Mr.value(), 65.17);
                }},
        // From φ on, Mr has been shown.
        Failure{"phi_not_a_number", &Inputs::phi, "f", NotANumber("f"), kMrWritten,
                [](const Unit6Values& u) {
                  EXPECT_EQ(u.Mr.value(), 32.06);
                  EXPECT_EQ(u.ys_Ih.value(), 26.451172940534644);
                  EXPECT_EQ(u.n.value(), 15);
                  EXPECT_EQ(u.phi.value(), 20);
                  EXPECT_EQ(u.Aphi.value(), 314.15);
                }},
        Failure{"md_empty", &Inputs::Md, "", NotANumber(""), kMrWritten,
                [](const Unit6Values& u) {
                  EXPECT_EQ(u.Aphi.value(), 201.056);
                  EXPECT_EQ(u.Md.value(), 160);
                }},
        Failure{"mg1_sign_alone", &Inputs::Mg1, "-", NotANumber("-"), kMrWritten,
                [](const Unit6Values& u) {
                  EXPECT_EQ(u.Md.value(), 70);
                  EXPECT_EQ(u.Mg1.value(), 80);
                }},
        Failure{"mg2_empty", &Inputs::Mg2, "", NotANumber(""), kMrWritten,
                [](const Unit6Values& u) {
                  EXPECT_EQ(u.Mg1.value(), 30);
                  EXPECT_EQ(u.Mg2.value(), 20);
                }},
        Failure{"mq_not_a_number", &Inputs::Mq, "q", NotANumber("q"), kMrWritten,
                [](const Unit6Values& u) {
                  EXPECT_EQ(u.Mg2.value(), 10);
                  EXPECT_EQ(u.Mq.value(), 60);
                }},
        Failure{"psi1_empty", &Inputs::psi1, "", NotANumber(""), kMrWritten,
                [](const Unit6Values& u) {
                  EXPECT_EQ(u.Mq.value(), 20);
                  EXPECT_EQ(u.psi1.value(), 0.6);
                }},
        // Cracked: the note and the limit are written, then ρr is 0/0.
        Failure{"phi_zero", &Inputs::phi, "0", kInvalid, kLimitWritten,
                [](const Unit6Values& u) {
                  EXPECT_EQ(u.psi1.value(), 0.4);
                  EXPECT_EQ(u.Aphi.value(), 0);
                  EXPECT_EQ(u.rhoR.value(), 0.0034905555555555553);
                }},
        // Es = 0: αe = 0, so I_II = 0 and σs divides by it.
        Failure{"Es_zero", &Inputs::Es, "0", kZeroDivide, kLimitWritten,
                [](const Unit6Values& u) {
                  EXPECT_EQ(u.alphaE.value(), 0);
                  EXPECT_EQ(u.I_II.value(), 0);
                  EXPECT_EQ(u.rhoR.value(), 0.0034905555555555558);
                  EXPECT_EQ(u.sigmaS.value(), 269.3021780451933);
                }}),
    RowName());

// Every field faulty, mended one at a time: each message names the next
// field in the reading order bw, h, γc, Es, fck, d, As, φ, Md, Mg1, Mg2, Mq,
// ψ1.
TEST_F(Form6Test, FieldsAreReadInOrder) {
  struct Step {
    std::string Inputs::*field;
    const char* bad;
  };
  const Step order[] = {{&Inputs::bw, "bw?"},   {&Inputs::h, "h?"},     {&Inputs::gc, "gc?"},
                        {&Inputs::Es, "Es?"},   {&Inputs::fck, "fck?"}, {&Inputs::d, "d?"},
                        {&Inputs::As, "As?"},   {&Inputs::phi, "phi?"}, {&Inputs::Md, "Md?"},
                        {&Inputs::Mg1, "Mg1?"}, {&Inputs::Mg2, "Mg2?"}, {&Inputs::Mq, "Mq?"},
                        {&Inputs::psi1, "psi1?"}};
  Inputs in;
  for (const Step& s : order) in.*(s.field) = s.bad;
  form->Pick(form->ComboBox7, "II-  Moderada");
  for (const Step& s : order) {
    SCOPED_TRACE(s.bad);
    Type(in);
    Verify();
    EXPECT_EQ(host.TakeMessages(), std::vector<std::string>{NotANumber(s.bad)});
    in.*(s.field) = Inputs{}.*(s.field);
  }
  Type(in);
  Verify();
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(Texts(), (Results{"32,06", kCracked, kWorkedWk, "0,3", kVerified}));
}

// ---------------------------------------------------------------------------
// The memorial states the estimate kept as the window keeps it: w1 only when
// w2 exceeds it, w2 otherwise, a tie included.

struct KeptCase {
  const char* name;
  Inputs inputs;
  const char* condition;   // the case line, in symbols
  const char* conclusion;
  const char* kept;        // "w1" or "w2": the formula of the step wk
};

void PrintTo(const KeptCase& row, std::ostream* os) { *os << row.name; }

class KeptEstimate : public Form6Test, public ::testing::WithParamInterface<KeptCase> {};

TEST_P(KeptEstimate, TheMemorialStatesTheEstimateTheWindowKeeps) {
  const KeptCase& c = GetParam();
  Check("II-  Moderada", c.inputs);
  ASSERT_TRUE(host.messages.empty());
  const bool keepsW1 = std::string(c.kept) == "w1";
  EXPECT_EQ(u.wk.value(), keepsW1 ? u.w1.value() : u.w2.value());
  const Memorial m = form->MemorialOf();
  ASSERT_FALSE(m.sections.empty());
  const MemorialLine* choice = nullptr;
  const MemorialLine* wk = nullptr;
  for (const MemorialLine& line : m.sections[0].lines) {
    if (line.kind == MemorialLineKind::Case && line.result.find("wk = ") != std::string::npos) {
      EXPECT_EQ(choice, nullptr) << "a second case for wk: " << line.result;
      choice = &line;
    }
    if (line.kind == MemorialLineKind::Step && line.name == "wk") wk = &line;
  }
  ASSERT_NE(choice, nullptr);
  ASSERT_NE(wk, nullptr);
  EXPECT_EQ(choice->formula, c.condition);
  EXPECT_EQ(choice->result, c.conclusion);
  EXPECT_EQ(wk->formula, c.kept);
  // The width as the window shows it, every digit.
  EXPECT_EQ(wk->shown, form->edtwk.text());
  EXPECT_EQ(wk->shownHow, CalcTrace::kAsIs);
}

INSTANTIATE_TEST_SUITE_P(
    Form6, KeptEstimate,
    ::testing::Values(
        KeptCase{"w1_smaller", Inputs{}, "w1 < w2", "vale a menor: wk = w1", "w1"},
        KeptCase{"w2_smaller",
                 With(With(With(Inputs{}, &Inputs::Mg1, "400"), &Inputs::Mq, "100"),
                      &Inputs::Md, "600"),
                 "w2 < w1", "vale a menor: wk = w2", "w2"},
        // No service moment: σs = 0 and both estimates are 0.
        KeptCase{"tie_at_zero",
                 With(With(With(Inputs{}, &Inputs::Mg1, "0"), &Inputs::Mg2, "0"), &Inputs::Mq,
                      "0"),
                 "w1 = w2", "as duas estimativas são iguais; vale w2: wk = w2", "w2"}),
    RowName());

}  // namespace
}  // namespace dorva
