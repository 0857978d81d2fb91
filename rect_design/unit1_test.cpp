/*
 * Tests the rectangular design window through its controls, with a fake host that collects the
 * messages. The RectWindow fixture types inputs, picks combo items and clicks buttons, then the
 * tests compare field texts, visibility and the stored values. Parameterized tables cover the
 * worked cases, the failures of both calculations, the double design and the factor combos. Other
 * tests run several calculations in one window, reopen it, or open the detailing window, to pin
 * down what one run leaves for the next.
 */
#include "rect_design/unit1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/testing/named_rows.h"
#include "app/program.h"
#include "common/testing/fake_host.h"
#include "rect_detailing/unit3.h"

namespace dorva {
namespace {

using dorva::testing::RowName;
DORVA_PRINT_ROWS_BY_NAME

const char* const kDomain4 = "Domínio 4: aumente d e h, ou dimensione para armadura dupla";

// The texts typed into the input fields.
struct Inputs {
  // With all factors at 1,4 these defaults give Md = 1,4 × (20 + 10 + 10) = 56 kN.m, a sub-domain
  // 2a design. Tests change single fields from here.
  std::string bw = "0,2", d = "0,45", h = "0,5";
  std::string mg1 = "20", mg2 = "10", mq = "10";
  std::string fck = "25", gc = "1,4", gs = "1,15";
};

// A design window in a fresh run, driven as a person drives it.
class RectWindow : public ::testing::Test {
 protected:
  // The order of declaration matters: the program refers to the host and the window to the
  // program, so they are built in this order and destroyed in reverse.
  testing::FakeHost host;
  Program program{host};
  std::unique_ptr<TForm1> form = std::make_unique<TForm1>(program);
  // Belongs to the program rather than the window, so it stays valid when a test destroys the form
  // and makes another.
  Unit1Values& u = program.Values<Unit1Values>();

  // Leaves the combos alone, so a second call in the same window calculates with the factors and
  // ξlim already chosen.
  void Enter(const Inputs& in) {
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
  }
  void PickAll(const std::string& factor, const std::string& xilim) {
    form->Pick(form->ComboBox4, factor);
    form->Pick(form->ComboBox5, factor);
    form->Pick(form->ComboBox6, factor);
    form->Pick(form->ComboBox1, xilim);
  }
  // Enters `in` with all factors 1,4 and "x/d lim" `xilim`, then "Calcular".
  void Run(const Inputs& in, const std::string& xilim = "0,628") {
    Enter(in);
    PickAll("1,4", xilim);
    form->Click(form->Button1);
  }
  // Find's result is used unchecked, so the name must be that of an existing control.
  std::string Text(const char* name) const { return form->Find(name)->text(); }
  bool Shown(const char* name) const { return form->Find(name)->shown(); }
};

// ---------------------------------------------------------------------------
// Controls at the start.

struct ControlStart {
  // The expected state of one control before any input.
  const char* name;
  const char* text;
  bool shown;
  bool enabled;
};

TEST_F(RectWindow, ControlsStartAsListed) {
  // The flags are each control's own, not those of its container: StaticText2 is enabled inside
  // the disabled Panel3, and edtDLINHA counts as shown inside the hidden GroupBox1.
  const ControlStart rows[] = {
      {"StaticText1", "Dados de Entrada - ELU", true, true},
      {"edtmg1", "", true, true},
      {"ComboBox4", "", true, true},
      {"ComboBox5", "", true, true},
      {"ComboBox6", "", true, true},
      {"ComboBox2", "Tipo de Aço", true, true},
      {"ComboBox1", "Selecionar", true, true},
      {"edtBw", "", true, true},
      {"Button1", "Calcular", true, true},
      {"BitBtn1", "&Fechar", true, true},
      {"Panel3", "", true, false},
      {"StaticText2", "Resultados", true, true},
      {"edtASSIMPLES", "", true, true},
      {"Panel4", "", true, false},
      {"edtNOTA", "", true, true},
      {"edtEPSONC", "", true, true},
      {"Label12", "ε", true, true},
      {"Label48", "‰", true, true},
      {"edtMD2", "", false, true},
      {"Label45", "M  =", false, true},
      {"Label46", "kN.m", false, true},
      {"Label47", "d", false, true},
      {"GroupBox1", "Armadura Dupla", false, true},
      {"edtDLINHA", "", true, true},
      {"Button2", "Calcular", true, true},
      {"Label17", "As' (cm²)", true, true},
      {"Label18", "As (cm²)", true, true},
      {"edtASLINHA", "", true, true},
      {"btndet", "Detalhamento", false, true},
  };
  EXPECT_EQ(form->caption(), "DORVA - Dimensionamento da Seção Retangular");
  for (const ControlStart& r : rows) {
    SCOPED_TRACE(r.name);
    const Control* c = form->Find(r.name);
    // Stops the test at a misspelt name instead of dereferencing null in the checks that follow.
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->text(), r.text);
    EXPECT_EQ(c->shown(), r.shown);
    EXPECT_EQ(c->enabled(), r.enabled);
  }
  EXPECT_EQ(form->ComboBox4.items(), (std::vector<std::string>{"1,3", "1,4"}));
  EXPECT_EQ(form->ComboBox5.items(), (std::vector<std::string>{"1,3", "1,4", "1,5"}));
  EXPECT_EQ(form->ComboBox1.items(), (std::vector<std::string>{"0,628", "0,5", "0,4"}));
  EXPECT_EQ(form->ComboBox2.items(), (std::vector<std::string>{"CA 50"}));
}

// ---------------------------------------------------------------------------
// Worked cases: bw 0,20, d 0,45, h 0,50, fck 25, γc 1,4, γs 1,15, factors 1,4.
// Mdmax from KMDlim by hand: 230,951 (ξlim 0,6283) and 197,070 (ξlim 0,5).

struct WorkedCase {
  // One run of "Calcular" and the exact texts it should leave. An empty text means that the field
  // is not written, which holds because each case starts in a fresh window.
  const char* name;
  const char *mg1, *mg2, *mq, *xilim;
  const char *md, *mdmax, *dmin, *nota, *epsc, *epss, *kx, *kz, *as, *x, *z;
  bool domain4;
};

class WorkedCases : public RectWindow, public ::testing::WithParamInterface<WorkedCase> {};

TEST_P(WorkedCases, FieldTextsAndStates) {
  const WorkedCase& c = GetParam();
  Inputs in;
  in.mg1 = c.mg1;
  in.mg2 = c.mg2;
  in.mq = c.mq;
  Run(in, c.xilim);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(Text("edtMD"), c.md);
  EXPECT_EQ(Text("edtMDMAX"), c.mdmax);
  EXPECT_EQ(Text("edtDMIN"), c.dmin);
  EXPECT_EQ(Text("edtNOTA"), c.nota);
  EXPECT_EQ(Text("edtEPSONC"), c.epsc);
  EXPECT_EQ(Text("edtEPSONS"), c.epss);
  EXPECT_EQ(Text("edtKX"), c.kx);
  EXPECT_EQ(Text("edtKZ"), c.kz);
  EXPECT_EQ(Text("edtASSIMPLES"), c.as);
  EXPECT_EQ(Text("edtx"), c.x);
  EXPECT_EQ(Text("edtz"), c.z);
  // edtMD2 is written only in domain 4. The moments in this table have no more than two decimals,
  // so its unrounded text equals that of edtMD.
  EXPECT_EQ(Text("edtMD2"), c.domain4 ? c.md : "");
  EXPECT_EQ(Shown("GroupBox1"), c.domain4);
  EXPECT_EQ(Shown("Panel3"), !c.domain4);
  // Hidden in domain 4 only because no simple design ran before in this window; a run does not
  // hide the button again.
  EXPECT_EQ(Shown("btndet"), !c.domain4);
  for (const char* name : {"edtMD2", "Label45", "Label46", "Label47"}) {
    EXPECT_EQ(Shown(name), c.domain4) << name;
  }
  for (const char* name : {"edtEPSONC", "edtEPSONS", "Label12", "Label13", "Label3", "Label4",
                           "Label48", "Label49"}) {
    EXPECT_EQ(Shown(name), !c.domain4) << name;
  }
  // GroupBox1 alone appears with a domain 4 result; the area fields inside it wait for the second
  // calculation.
  for (const char* name : {"edtASLINHA", "edtASDUPLA", "Label17", "Label18"}) {
    EXPECT_FALSE(Shown(name)) << name;
  }
}

// Tracing sub2a: Md = 56 gives ξ = 0,153, so εc = 10‰ × 0,153 / 0,847 = 1,81‰, x = 0,153 × 0,45 =
// 0,069 and z = 0,944 × 0,45 = 0,425. Lowering ξlim to 0,5 changes only Mdmax and dmin in the
// first three cases, since their solution lies below both limits.
INSTANTIATE_TEST_SUITE_P(
    Rect, WorkedCases,
    ::testing::Values(
        WorkedCase{"sub2a", "20", "10", "10", "0,628", "56", "230,95", "0,22", "Sub-domínio 2a",
                   "1,81", "10", "0,153", "0,944", "3,03", "0,069", "0,425", false},
        WorkedCase{"sub2b", "40", "10", "16", "0,628", "92,4", "230,95", "0,28", "Sub-domínio 2b",
                   "2,77", "10", "0,217", "0,914", "5,17", "0,098", "0,411", false},
        WorkedCase{"dom3", "50", "30", "20", "0,628", "140", "230,95", "0,35", "Domínio 3", "3,5",
                   "7,26", "0,325", "0,865", "8,28", "0,146", "0,389", false},
        WorkedCase{"dom4", "90", "40", "60", "0,628", "266", "230,95", "0,48", kDomain4, "", "",
                   "", "", "", "", "", true},
        WorkedCase{"sub2a_lim05", "20", "10", "10", "0,5", "56", "197,07", "0,24",
                   "Sub-domínio 2a", "1,81", "10", "0,153", "0,944", "3,03", "0,069", "0,425",
                   false},
        WorkedCase{"sub2b_lim05", "40", "10", "16", "0,5", "92,4", "197,07", "0,31",
                   "Sub-domínio 2b", "2,77", "10", "0,217", "0,914", "5,17", "0,098", "0,411",
                   false},
        WorkedCase{"dom3_lim05", "50", "30", "20", "0,5", "140", "197,07", "0,38", "Domínio 3",
                   "3,5", "7,26", "0,325", "0,865", "8,28", "0,146", "0,389", false},
        // dmin = √(266 / 973,18) = 0,5228.
        WorkedCase{"dom4_lim05", "90", "40", "60", "0,5", "266", "197,07", "0,52", kDomain4, "",
                   "", "", "", "", "", "", true},
        // No moment: the bisection never starts, ξ = 0.
        WorkedCase{"zero_moment", "0", "0", "0", "0,628", "0", "230,95", "0", "Sub-domínio 2a",
                   "0", "10", "0", "1", "0", "0", "0,45", false}),
    RowName());

TEST_F(RectWindow, StoresRoundedValuesForLaterSteps) {
  Inputs in;
  in.mg1 = "190,004";  // Md = 190,004 × 1,4 = 266,0056
  in.mg2 = "0";
  in.mq = "0";
  Run(in);
  // The two fields differ because edtMD2 is written in the middle of the run, before Md is
  // rounded, and edtMD at its end.
  EXPECT_EQ(Text("edtMD2"), "266,0056");
  EXPECT_EQ(Text("edtMD"), "266,01");
  // The stored values equal the rounded texts, so a double design started now would work with ΔM =
  // 266,01 − 230,95 = 35,06.
  EXPECT_EQ(u.Md.value(), 266.01);
  EXPECT_EQ(u.Mdmax.value(), 230.95);
  EXPECT_EQ(u.fyk.value(), 50.0);
}

TEST_F(RectWindow, NoFactorChosenGivesZeroMoment) {
  // No factor is picked, so all three are still 0 and so is Md, whatever moments are typed. The
  // run completes with ξ = 0 and therefore KZ = 1.
  Enter(Inputs{});
  form->Pick(form->ComboBox1, "0,628");
  form->Click(form->Button1);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(Text("edtMD"), "0");
  EXPECT_EQ(Text("edtNOTA"), "Sub-domínio 2a");
  EXPECT_EQ(Text("edtKZ"), "1");
  // The memorial says the choice where the moment takes the factors, and
  // lists it first.
  const Memorial m = form->MemorialOf();
  EXPECT_NE(std::find(m.choices.begin(), m.choices.end(), Choice::GammaNeverChosen),
            m.choices.end());
}

TEST_F(RectWindow, FactorsChosenSayNoChoiceOfZero) {
  Run(Inputs{});
  const Memorial m = form->MemorialOf();
  EXPECT_EQ(std::find(m.choices.begin(), m.choices.end(), Choice::GammaNeverChosen),
            m.choices.end());
  // Shows that the missing factor choice above is not due to an empty list: the choice about the
  // x/d limits is recorded in this same run.
  EXPECT_NE(std::find(m.choices.begin(), m.choices.end(), Choice::XdLimits), m.choices.end());
}

// Md equal to Mdmax rounded (230,95 below the exact 230,9513) stays in domain 3.
TEST_F(RectWindow, MdEqualToRoundedMdmaxIsNotDomain4) {
  Inputs in;
  in.mg1 = "230,95";
  in.mg2 = "0";
  in.mq = "0";
  Enter(in);
  // Typed as a number, since 1 is not an item, to make Md exactly the moment entered. The other
  // factors are never chosen, which does no harm as their moments are 0.
  form->EditText(form->ComboBox4, "1");
  form->Pick(form->ComboBox1, "0,628");
  form->Click(form->Button1);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(Text("edtNOTA"), "Domínio 3");
  EXPECT_EQ(Text("edtMD"), "230,95");
  EXPECT_TRUE(Shown("btndet"));
  EXPECT_FALSE(Shown("GroupBox1"));
  // ξ just below ξlim = 0,6283.
  EXPECT_EQ(Text("edtKX"), "0,628");
}

// With ξlim 0,5 the exact limit moment is 197,0697 and Mdmax shows 197,07:
// an Md of 197,07 lies in between. It is designed at the limit ratio
// (KX = 0,5, KZ = 1 − 0,41597·0,5 = 0,792, As = 197,07/(0,7920·0,45·50/1,15)
// = 12,717), replacing the earlier run's results.
TEST_F(RectWindow, MdBetweenExactAndRoundedMdmaxIsDesignedAtTheLimit) {
  // Leaves sub-domain 2a results in the fields, so the checks below would notice if the second run
  // had written nothing.
  Run(Inputs{}, "0,5");
  ASSERT_EQ(Text("edtNOTA"), "Sub-domínio 2a");
  Inputs in;
  in.mg1 = "197,07";
  in.mg2 = "0";
  in.mq = "0";
  Enter(in);
  form->EditText(form->ComboBox4, "1");
  form->Click(form->Button1);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(Text("edtMDMAX"), "197,07");
  EXPECT_EQ(Text("edtMD"), "197,07");
  EXPECT_EQ(Text("edtDMIN"), "0,45");
  EXPECT_EQ(Text("edtNOTA"), "Domínio 3");
  EXPECT_EQ(Text("edtKX"), "0,5");
  EXPECT_EQ(Text("edtKZ"), "0,792");
  EXPECT_EQ(Text("edtASSIMPLES"), "12,72");
  EXPECT_EQ(Text("edtEPSONC"), "3,5");
  // At KX = 0,5 the steel strain equals that of the concrete: 3,5‰ × (1 − 0,5) / 0,5 = 3,5‰.
  EXPECT_EQ(Text("edtEPSONS"), "3,5");
  EXPECT_EQ(Text("edtx"), "0,225");
  // Taken from the rounded KZ: 0,792 × 0,45 = 0,3564.
  EXPECT_EQ(Text("edtz"), "0,356");
  EXPECT_TRUE(Shown("btndet"));
}

// ---------------------------------------------------------------------------
// Failures of "Calcular", after a domain-4 run that left known texts.

struct Button1Failure {
  // One way to make "Calcular" fail, with what the window should show afterwards.
  const char* name;
  // A plain function pointer, so the rows can only use lambdas without captures.
  void (*change)(Inputs&);
  const char* message;
  bool resetRan;       // the display was reset (step 5)
  const char* mdmax;   // edtMDMAX afterwards
  const char* nota;    // edtNOTA afterwards
  bool btndetShown;
};

class Button1Failures : public RectWindow, public ::testing::WithParamInterface<Button1Failure> {};

TEST_P(Button1Failures, StopAtTheFailingStep) {
  const Button1Failure& c = GetParam();
  // The domain 4 run gives the window recognisable contents: GroupBox1 visible, Panel3 hidden, and
  // known texts in edtMD, edtMDMAX and edtNOTA.
  Inputs big;
  big.mg1 = "90";
  big.mg2 = "40";
  big.mq = "60";
  Run(big);
  ASSERT_TRUE(Shown("GroupBox1"));
  Inputs in;
  // Starts from the default inputs, not from the domain 4 ones, so a failing run differs from a
  // valid sub-domain 2a design only by this change.
  c.change(in);
  Enter(in);
  form->Click(form->Button1);
  EXPECT_EQ(host.TakeMessages(), std::vector<std::string>{c.message});
  // The display goes back to the simple layout only if all the inputs were read. Otherwise the
  // domain 4 view stays as it was.
  EXPECT_EQ(Shown("GroupBox1"), !c.resetRan);
  EXPECT_EQ(Shown("Panel3"), c.resetRan);
  EXPECT_EQ(Shown("edtMD2"), !c.resetRan);
  EXPECT_EQ(Text("edtMDMAX"), c.mdmax);
  EXPECT_EQ(Text("edtNOTA"), c.nota);
  EXPECT_EQ(Shown("btndet"), c.btndetShown);
  // Step 15 is never reached: edtMD keeps the earlier run's text, and no
  // result of the domain block after the failing step is written.
  EXPECT_EQ(Text("edtMD"), "266");
  // Empty, not merely unchanged: the earlier run was domain 4, which writes no simple results.
  EXPECT_EQ(Text("edtKX"), "");
  EXPECT_EQ(Text("edtASSIMPLES"), "");
}

// The rows follow the order of the steps. The first four fail while reading, before the reset. A
// γc of 0 fails in Mdmax, while zero bw or fck and a negative moment get as far as dmin. With d
// and the moments at 0, Mdmax is shown as 0 and KMD then fails as 0/0, after btndet has appeared.
// A γs of 0 is noticed only in As, when the domain's note is already written.
INSTANTIATE_TEST_SUITE_P(
    Rect, Button1Failures,
    ::testing::Values(
        Button1Failure{"bw_full_stop", [](Inputs& i) { i.bw = "0.2"; },
                       "'0.2' is not a valid floating point value.", false, "230,95", kDomain4,
                       false},
        Button1Failure{"h_empty", [](Inputs& i) { i.h = ""; },
                       "'' is not a valid floating point value.", false, "230,95", kDomain4,
                       false},
        Button1Failure{"gs_letters", [](Inputs& i) { i.gs = "abc"; },
                       "'abc' is not a valid floating point value.", false, "230,95", kDomain4,
                       false},
        Button1Failure{"fck_beyond_double", [](Inputs& i) { i.fck = "1E400"; },
                       "Floating point overflow.", false, "230,95", kDomain4, false},
        Button1Failure{"gc_zero", [](Inputs& i) { i.gc = "0"; },
                       "Floating point division by zero.", true, "230,95", kDomain4, false},
        Button1Failure{"bw_zero", [](Inputs& i) { i.bw = "0"; },
                       "Floating point division by zero.", true, "230,95", kDomain4, false},
        Button1Failure{"fck_zero", [](Inputs& i) { i.fck = "0"; },
                       "Floating point division by zero.", true, "230,95", kDomain4, false},
        Button1Failure{"negative_moment", [](Inputs& i) { i.mg1 = "-20"; i.mg2 = "0"; i.mq = "0"; },
                       "Invalid floating point operation.", true, "230,95", kDomain4, false},
        Button1Failure{"d_zero_no_moment",
                       [](Inputs& i) { i.d = "0"; i.mg1 = "0"; i.mg2 = "0"; i.mq = "0"; },
                       "Invalid floating point operation.", true, "0", kDomain4, true},
        Button1Failure{"gs_zero", [](Inputs& i) { i.gs = "0"; },
                       "Floating point division by zero.", true, "230,95", "Sub-domínio 2a",
                       true}),
    RowName());

TEST_F(RectWindow, InputsAreStoredUpToTheBadField) {
  Inputs in;
  // h is read third, after bw and d, so exactly those two should be stored.
  in.h = "x";
  Enter(in);
  form->Click(form->Button1);
  EXPECT_EQ(host.TakeMessages(), std::vector<std::string>{"'x' is not a valid floating point value."});
  EXPECT_EQ(u.bw.value(), 0.2);
  EXPECT_EQ(u.d.value(), 0.45);
  // Still at their starting value of 0: the moments are read after h, and fyk is set only after
  // all the inputs.
  EXPECT_EQ(u.Mg1.value(), 0.0);
  EXPECT_EQ(u.fyk.value(), 0.0);
}

// A moment typed in all three fields while ξlim is still 0, and the message it leads to.
struct NoLimitCase {
  const char* name;
  const char* moment;
  const char* message;
};

class LimitNeverChosen : public RectWindow, public ::testing::WithParamInterface<NoLimitCase> {};

TEST_P(LimitNeverChosen, StopsAtMinimumDepth) {
  Inputs in;
  in.mg1 = in.mg2 = in.mq = GetParam().moment;
  // The factors are picked but ComboBox1 is not, so only ξlim remains 0.
  Enter(in);
  form->Pick(form->ComboBox4, "1,4");
  form->Pick(form->ComboBox5, "1,4");
  form->Pick(form->ComboBox6, "1,4");
  form->Click(form->Button1);
  EXPECT_EQ(host.TakeMessages(), std::vector<std::string>{GetParam().message});
  // Mdmax is stored as 0 before dmin fails, while its field stays empty because both are shown
  // only after dmin is known.
  EXPECT_EQ(u.Mdmax.value(), 0.0);
  EXPECT_EQ(Text("edtMDMAX"), "");
  EXPECT_EQ(Text("edtMD"), "");
}

// dmin divides Md by a product that contains KMDlim = 0: a non-zero Md is a division by zero, and
// a zero Md is the invalid 0/0.
INSTANTIATE_TEST_SUITE_P(
    Rect, LimitNeverChosen,
    ::testing::Values(NoLimitCase{"with_moment", "10", "Floating point division by zero."},
                      NoLimitCase{"no_moment", "0", "Invalid floating point operation."}),
    RowName());

// ---------------------------------------------------------------------------
// Double reinforcement.

struct DoubleCase {
  // A domain 4 section, the d' typed for it, and the areas expected in cm².
  const char* name;
  Inputs in;
  const char* xilim;
  const char* dl;
  double asLinha;  // As' by hand from the stored Md, Mdmax and d'
  double as;       // As likewise
};

class DoubleReinforcement : public RectWindow, public ::testing::WithParamInterface<DoubleCase> {};

TEST_P(DoubleReinforcement, ShowsUnroundedAreas) {
  const DoubleCase& c = GetParam();
  Run(c.in, c.xilim);
  // Without a domain 4 result the double design would not be on screen, and the rest of the test
  // would check nothing useful.
  ASSERT_TRUE(Shown("GroupBox1"));
  form->EditText(form->edtDLINHA, c.dl);
  form->Click(form->Button2);
  EXPECT_TRUE(host.messages.empty());
  for (const char* name : {"edtASLINHA", "edtASDUPLA", "Label17", "Label18", "btndet"}) {
    EXPECT_TRUE(Shown(name)) << name;
  }
  const std::string asLinha = Text("edtASLINHA");
  const std::string as = Text("edtASDUPLA");
  EXPECT_GT(asLinha.size(), 10u) << asLinha;  // all digits, not rounded
  // Read back as numbers, because the last digits of an unrounded text may differ from the hand
  // calculation.
  EXPECT_NEAR(Real(ReadNumber(asLinha, U',')).value(), c.asLinha, 1e-12);
  EXPECT_NEAR(Real(ReadNumber(as, U',')).value(), c.as, 1e-12);
  // The stored As is the one shown in full, so no rounding has been applied to it.
  EXPECT_EQ(ShowNumber(u.As, U','), as);
}

// Md = 1,4 × 55 = 77. With ξlim 0,4 the neutral axis is at 0,4 × 0,25 = 0,1 m, so a d' of 0,05
// halves the concrete's 3,5‰ and the compression steel stays below yield.
Inputs ElasticSection() {
  Inputs in;
  in.bw = "0,15";
  in.d = "0,25";
  in.h = "0,3";
  in.mg1 = "30";
  in.mg2 = "10";
  in.mq = "15";
  in.fck = "20";
  return in;
}

// Md = 1,4 × 190 = 266, above the 230,95 that the default section carries with ξlim 0,6283.
Inputs Domain4Section() {
  Inputs in;
  in.mg1 = "90";
  in.mg2 = "40";
  in.mq = "60";
  return in;
}

// Yielded: ε's = 0,0035·(0,28274 − 0,04)/0,28274 = 0,0030 ≥ 0,00207, σ's = 50;
// As' = 35,05·1,15/(0,41·50) = 1,96622; As = 230,95/(0,738648·0,45·50/1,15) + As'.
// Elastic: Md 77, Mdmax 30,73; ε's = 0,0035·0,05/0,1 = 0,00175, σ's = 36,75;
// As' = 46,27/(0,2·36,75/1,15); As = 30,73/(0,833613·0,25·50/1,15) + 46,27/(0,2·50/1,15).
INSTANTIATE_TEST_SUITE_P(
    Rect, DoubleReinforcement,
    ::testing::Values(DoubleCase{"yielded", Domain4Section(), "0,628", "0,04",
                                 1.9662195121951225, 17.94691127340353},
                      DoubleCase{"elastic", ElasticSection(), "0,4", "0,05", 7.239523809523809,
                                 8.712502016129031}),
    RowName());

// One way to make the double design fail. step6Ran tells whether the result fields had already
// been made visible when it stopped.
struct Button2Failure {
  const char* name;
  void (*change)(Inputs&);
  const char* dl;
  const char* message;
  bool step6Ran;
};

class Button2Failures : public RectWindow, public ::testing::WithParamInterface<Button2Failure> {};

TEST_P(Button2Failures, StopAtTheFailingStep) {
  const Button2Failure& c = GetParam();
  Inputs in = Domain4Section();
  in.d = "0,4";  // ξlim·d = 0,5·0,4 = 0,2 exactly
  // Applied after d is set to 0,4, so a row can still override it.
  c.change(in);
  Run(in, "0,5");
  ASSERT_TRUE(Shown("GroupBox1"));
  form->EditText(form->edtDLINHA, c.dl);
  form->Click(form->Button2);
  EXPECT_EQ(host.TakeMessages(), std::vector<std::string>{c.message});
  for (const char* name : {"edtASLINHA", "edtASDUPLA", "Label17", "Label18", "btndet"}) {
    EXPECT_EQ(Shown(name), c.step6Ran) << name;
  }
  // Even a failure in the last step leaves both texts empty, since they are written only after As'
  // has been found.
  EXPECT_EQ(Text("edtASLINHA"), "");
  EXPECT_EQ(Text("edtASDUPLA"), "");
}

// γs = 0 and d = 0 get through the first calculation because domain 4 never reaches the steps that
// would divide by them. Here γs = 0 fails in fyk/γs, and d = 0 gives 0/0 as Mdmax is 0 too. A d'
// of 0,2 is exactly the neutral axis: strain and stress are 0, so As' divides by zero after the
// fields were shown.
INSTANTIATE_TEST_SUITE_P(
    Rect, Button2Failures,
    ::testing::Values(
        Button2Failure{"dl_not_a_number", [](Inputs&) {}, "0,04m",
                       "'0,04m' is not a valid floating point value.", false},
        Button2Failure{"dl_equals_d", [](Inputs&) {}, "0,4", "Floating point division by zero.",
                       false},
        Button2Failure{"gs_zero", [](Inputs& i) { i.gs = "0"; }, "0,04",
                       "Floating point division by zero.", false},
        Button2Failure{"d_zero", [](Inputs& i) { i.d = "0"; }, "0,04",
                       "Invalid floating point operation.", false},
        Button2Failure{"dl_at_neutral_axis", [](Inputs&) {}, "0,2",
                       "Floating point division by zero.", true}),
    RowName());

TEST_F(RectWindow, FailedDoubleDesignKeepsEarlierAreas) {
  Run(Domain4Section());
  form->EditText(form->edtDLINHA, "0,04");
  form->Click(form->Button2);
  const std::string asLinha = Text("edtASLINHA");
  const std::string as = Text("edtASDUPLA");
  // A copy, to be compared with the stored value after the failing attempt.
  const Real storedAs = u.As;
  // The lever arm d − d' becomes 0, so the As step throws before it can assign anything.
  form->EditText(form->edtDLINHA, "0,45");  // d' = d
  form->Click(form->Button2);
  EXPECT_EQ(host.TakeMessages(), std::vector<std::string>{"Floating point division by zero."});
  EXPECT_EQ(Text("edtASLINHA"), asLinha);
  EXPECT_EQ(Text("edtASDUPLA"), as);
  EXPECT_EQ(u.As.value(), storedAs.value());
}

TEST_F(RectWindow, NegativeCompressionStrainGivesNegativeArea) {
  Run(Domain4Section());
  form->EditText(form->edtDLINHA, "0,4");  // below ξlim·d = 0,2827
  form->Click(form->Button2);
  EXPECT_TRUE(host.messages.empty());
  // ε's = 3,5‰ × (0,2827 − 0,4) / 0,2827 = −1,45‰: the bars lie on the tension side of the neutral
  // axis, and the sign carries through the stress to the area. No error is raised.
  EXPECT_EQ(Text("edtASLINHA").substr(0, 1), "-");
}

// ---------------------------------------------------------------------------
// What a run leaves for the next one.

TEST_F(RectWindow, LaterRunResetsTheDomain4Display) {
  Run(Domain4Section());
  form->EditText(form->edtDLINHA, "0,04");
  form->Click(form->Button2);
  ASSERT_TRUE(Shown("edtASLINHA"));
  // The same window goes on to a simple design, which has to undo both the domain 4 view and the
  // fields of the double design.
  Run(Inputs{});
  EXPECT_EQ(Text("edtNOTA"), "Sub-domínio 2a");
  EXPECT_FALSE(Shown("GroupBox1"));
  EXPECT_TRUE(Shown("Panel3"));
  for (const char* name : {"edtASLINHA", "edtASDUPLA", "Label17", "Label18", "edtMD2", "Label45",
                           "Label46", "Label47"}) {
    EXPECT_FALSE(Shown(name)) << name;
  }
  for (const char* name : {"edtEPSONC", "edtEPSONS", "Label12", "Label13", "Label3", "Label4",
                           "Label48", "Label49", "btndet"}) {
    EXPECT_TRUE(Shown(name)) << name;
  }
  // Hidden fields keep their texts.
  EXPECT_FALSE(Text("edtASLINHA").empty());
  EXPECT_EQ(Text("edtMD2"), "266");
}

TEST_F(RectWindow, Domain4KeepsEarlierSimpleResultsAndBtndet) {
  // The simple design comes first, so there are results and a visible btndet for the domain 4 run
  // to leave alone.
  Run(Inputs{});
  ASSERT_TRUE(Shown("btndet"));
  Run(Domain4Section());
  EXPECT_EQ(Text("edtNOTA"), kDomain4);
  EXPECT_TRUE(Shown("btndet"));
  // These are still the results for Md = 56; Panel3, which contains most of them, is hidden in
  // domain 4. Only edtMD below belongs to the new run.
  EXPECT_EQ(Text("edtASSIMPLES"), "3,03");
  EXPECT_EQ(Text("edtKX"), "0,153");
  EXPECT_EQ(Text("edtEPSONC"), "1,81");
  EXPECT_EQ(Text("edtz"), "0,425");
  EXPECT_EQ(Text("edtMD"), "266");
}

TEST_F(RectWindow, ReopenedWindowKeepsFactorsAndLimit) {
  Enter(Inputs{});
  form->Pick(form->ComboBox4, "1,3");
  form->Pick(form->ComboBox5, "1,5");
  // Not an item of the list, so it is stored through number conversion, unlike the other two
  // factors.
  form->EditText(form->ComboBox6, "1,35");
  form->Pick(form->ComboBox1, "0,4");
  // Destroys the old window before the new one is built, so the two never exist together.
  form.reset();
  form = std::make_unique<TForm1>(program);
  // The combos start with their initial texts again, although the values chosen earlier remain
  // stored in the program.
  EXPECT_EQ(Text("ComboBox1"), "Selecionar");
  EXPECT_EQ(Text("ComboBox4"), "");
  EXPECT_EQ(Text("ComboBox5"), "");
  EXPECT_EQ(Text("ComboBox6"), "");
  EXPECT_EQ(Text("edtBw"), "");
  // Types the fields only. That the results below are right shows the factors and ξlim came from
  // the stored values.
  Enter(Inputs{});
  form->Click(form->Button1);
  EXPECT_TRUE(host.messages.empty());
  // Md = 20·1,3 + 10·1,5 + 10·1,35 = 54,5; Mdmax for ξlim 0,4:
  // 0,2025·0,85·0,269932·25000/1,4·0,2 = 165,936.
  EXPECT_EQ(Text("edtMD"), "54,5");
  EXPECT_EQ(Text("edtMDMAX"), "165,94");
}

TEST_F(RectWindow, OpenedThroughTheProgramShowsModally) {
  // The fake host runs this for every window shown, the detailing window
  // opened from this one included.
  host.onShow = [](Form& f) {
    if (f.className() != "TForm1") return;
    auto& w = static_cast<TForm1&>(f);
    w.Click(w.btndet);  // opens the detailing window above it
  };
  program.Open<TForm1>();
  EXPECT_EQ(host.shown, (std::vector<std::string>{"TForm1", "TForm3"}));
  // Once Open returns, the program no longer holds a design window.
  EXPECT_EQ(program.Form1(), nullptr);
}

// The texts the detailing window receives, read while it is open.
struct HandedTexts {
  std::string bw, h, d, fck, gc, gs, asLinha, as;
};

TEST_F(RectWindow, DetalhamentoHandsOverTheTextsAsTheyStand) {
  HandedTexts got;
  // The cast needs no check of the class: this test's own window is made directly, not opened
  // through the program, so the detailing window is the only one shown.
  host.onShow = [&](Form& f) {
    auto& w = static_cast<TForm3&>(f);
    got = {w.edtBw.text(),  w.edtH.text(),      w.edtD.text(),        w.edtFCK.text(),
           w.edtGAMAC.text(), w.edtGAMAS.text(), w.edtASTLINHA.text(), w.edtAST.text()};
  };
  // A simple design in a window where no double design ran: As' is empty.
  Run(Inputs{});
  // Not a valid number, and changed after the run: it shows that the field's text is handed over,
  // not the stored bw.
  form->EditText(form->edtBw, "0,25x");  // edited after the calculation
  form->Click(form->btndet);
  EXPECT_EQ(got.bw, "0,25x");
  EXPECT_EQ(got.h, "0,5");
  EXPECT_EQ(got.d, "0,45");
  EXPECT_EQ(got.fck, "25");
  EXPECT_EQ(got.gc, "1,4");
  EXPECT_EQ(got.gs, "1,15");
  EXPECT_EQ(got.asLinha, "");
  EXPECT_EQ(got.as, "3,03");

  // A double design hands over the double areas, unrounded.
  Run(Domain4Section());
  form->EditText(form->edtDLINHA, "0,04");
  form->Click(form->Button2);
  form->Click(form->btndet);
  // In domain 4 the steel comes from the double design's field, with all its digits.
  EXPECT_EQ(got.as, Text("edtASDUPLA"));
  EXPECT_EQ(got.asLinha, Text("edtASLINHA"));
  EXPECT_NE(got.as, Text("edtASSIMPLES"));

  // A simple design after it: the simple As, and the old As' text still.
  const std::string oldLinha = Text("edtASLINHA");
  Run(Inputs{});
  form->Click(form->btndet);
  EXPECT_EQ(got.as, "3,03");
  // As' is handed over by its text, which a later simple design hides but does not clear.
  EXPECT_EQ(got.asLinha, oldLinha);
  EXPECT_EQ(program.Form3(), nullptr);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(RectWindow, RequiredSteelFieldFollowsStoredMoments) {
  Run(Inputs{});
  // Compares addresses, because the method returns the control itself and not its text.
  EXPECT_EQ(&form->RequiredSteelField(), &form->edtASSIMPLES);
  Run(Domain4Section());
  // The choice follows from the moments alone: no double design has run here, and the field is
  // still empty.
  EXPECT_EQ(&form->RequiredSteelField(), &form->edtASDUPLA);
}

// ---------------------------------------------------------------------------
// Combos.

TEST_F(RectWindow, LimitComboTextsAndTyping) {
  form->Pick(form->ComboBox1, "0,628");
  // The item's text is shorter than the value it stands for.
  EXPECT_EQ(u.xilim.value(), 0.6283);
  form->Pick(form->ComboBox1, "0,4");
  EXPECT_EQ(u.xilim.value(), 0.4);
  form->EditText(form->ComboBox1, "0,45");
  // Typed text outside the list stays in the combo but neither changes ξlim nor raises a message,
  // unlike in the factor combos.
  EXPECT_EQ(u.xilim.value(), 0.4);
  EXPECT_EQ(Text("ComboBox1"), "0,45");
  form->EditText(form->ComboBox1, "");
  form->TypeText(form->ComboBox1, "0,");
  EXPECT_EQ(u.xilim.value(), 0.4);
  // Completes "0,5", so typing an item key by key has the same effect as picking it.
  form->TypeText(form->ComboBox1, "5");
  EXPECT_EQ(u.xilim.value(), 0.5);
  form->EditText(form->ComboBox1, "0,6283");  // not an item, not read as a number
  EXPECT_EQ(u.xilim.value(), 0.5);
  EXPECT_TRUE(host.messages.empty());
}

// A text put into one of the factor combos and the factor it should store.
struct FactorCase {
  const char* name;
  const char* combo;
  const char* text;
  double expected;
};

class FactorCombos : public RectWindow, public ::testing::WithParamInterface<FactorCase> {};

TEST_P(FactorCombos, StoreFixedOrTypedValue) {
  const FactorCase& c = GetParam();
  form->EditText(*form->Find(c.combo), c.text);
  EXPECT_TRUE(host.messages.empty());
  // Any name other than ComboBox4 or ComboBox5 falls through to gfq, so a mistyped row would check
  // the wrong factor.
  const Real* factor = std::string(c.combo) == "ComboBox4"   ? &u.gfg1
                       : std::string(c.combo) == "ComboBox5" ? &u.gfg2
                                                              : &u.gfq;
  EXPECT_EQ(factor->value(), c.expected);
}

// "1,5" is no item of ComboBox4, yet it gives the same 1,5 through conversion. The last row shows
// that blanks around a number are accepted.
INSTANTIATE_TEST_SUITE_P(
    Rect, FactorCombos,
    ::testing::Values(FactorCase{"g1_13", "ComboBox4", "1,3", 1.3},
                      FactorCase{"g1_14", "ComboBox4", "1,4", 1.4},
                      FactorCase{"g1_15_by_conversion", "ComboBox4", "1,5", 1.5},
                      FactorCase{"g1_135", "ComboBox4", "1,35", 1.35},
                      FactorCase{"g2_13", "ComboBox5", "1,3", 1.3},
                      FactorCase{"g2_15", "ComboBox5", "1,5", 1.5},
                      FactorCase{"g2_135", "ComboBox5", "1,35", 1.35},
                      FactorCase{"q_14", "ComboBox6", "1,4", 1.4},
                      FactorCase{"q_15", "ComboBox6", "1,5", 1.5},
                      FactorCase{"q_blanks", "ComboBox6", " 2 ", 2.0}),
    RowName());

TEST_F(RectWindow, FactorComboReportsEachBadKeystroke) {
  form->Pick(form->ComboBox5, "1,4");
  // Clearing the text runs the handler as well, and that accounts for the first of the two
  // messages.
  form->EditText(form->ComboBox5, "");
  form->TypeText(form->ComboBox5, "1x");
  EXPECT_EQ(host.TakeMessages(),
            (std::vector<std::string>{"'' is not a valid floating point value.",
                                      "'1x' is not a valid floating point value."}));
  EXPECT_EQ(u.gfg2.value(), 1.0);  // from the keystroke "1"
  // Each partial text, "1", "1," and "1,3", is a valid number or an item, so no message appears on
  // the way to 1,35.
  form->TypeText(form->ComboBox4, "1,35");
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(u.gfg1.value(), 1.35);
}

TEST_F(RectWindow, SteelComboChangesNothing) {
  form->Pick(form->ComboBox2, "CA 50");
  // This combo has no handler, so not even an invalid text is reported; the design takes fyk from
  // a constant.
  form->TypeText(form->ComboBox2, "x");
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(Text("ComboBox2"), "CA 50x");
}

}  // namespace
}  // namespace dorva
