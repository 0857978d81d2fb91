// The T-section design window driven as a person drives it.
//
// Most cases use the section bw = 0.2 m, bf = 0.8 m, d = 0.5 m with
// fck = 25 MPa, gc = 1.4, gs = 1.15. Expected texts come from hand
// calculation with those numbers (fcd = 17857.142857 kN/m2,
// fyd = 43.478261 kN/cm2); stored values are checked bit for bit against
// worked values of the reference model (tests/reference/tee.py).
#include "tee_design/unit2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "app/program.h"
#include "app/unit4.h"
#include "common/memorial.h"
#include "common/testing/fake_host.h"
#include "common/testing/named_rows.h"

namespace dorva {
namespace {

DORVA_PRINT_ROWS_BY_NAME

const std::string kPositive = "Calculado para Md positivo";
const std::string kNegative = "Calculado para Md negativo";
const std::string kRectFlange = "Seção Retangular, y < Hf, y = 0.8x";
const std::string kTee = "Seção Tê, y > Hf, y = 0.8x";
const std::string kRect = "Seção Retangular";
const std::string kTooSmall = "Aumente o \"d\" ou dimensione para armadura dupla";
const std::string kDom2 = "Domínio 2";
const std::string kDom3 = "Domínio 3";

// A reference value rounded to double, as the window stores it.

const std::string kZeroDivide = "Floating point division by zero.";
// The three texts tell apart a nonzero number divided by zero, an undefined operation (0/0 or the
// root of a negative number) and a typed number beyond the double range.
const std::string kInvalid = "Invalid floating point operation.";
const std::string kOverflow = "Floating point overflow.";

// The section of the worked examples (bw 0,2, d 0,5, bf 0,8, fck 25, γc 1,4,
// γs 1,15); hf and Md per case.
void FillSection(TForm2& f, const std::string& hf, const std::string& md) {
  // Numbers are typed with a decimal comma; a full stop makes the conversion fail, as the "2.5"
  // row of the fault table checks. fyk has no field here, the handler sets it to 50 itself.
  f.EditText(f.edtBw, "0,2");
  f.EditText(f.edtD, "0,5");
  f.EditText(f.edtBf, "0,8");
  f.EditText(f.edtHf, hf);
  f.EditText(f.edtGAMAC, "1,4");
  f.EditText(f.edtGAMAS, "1,15");
  f.EditText(f.edtMD, md);
  f.EditText(f.edtFCK, "25");
}

class TeeFormTest : public ::testing::Test {
 protected:
  // Declaration order matters: the program is built on the host and the form on the program, so
  // they must be constructed in this order and are destroyed in reverse.
  testing::FakeHost host;
  Program program{host};
  TForm2 form{program};
  // A reference into the program, not a copy: it shows what each click stored, and assigning to it
  // resets the values the windows work with.
  Unit2Values& u = program.Values<Unit2Values>();

  void Section(const std::string& hf, const std::string& md) { FillSection(form, hf, md); }
  // An empty string skips that list, which leaves the stored choice untouched. Tests use this for
  // runs where the sign or KXLIM was never chosen.
  void Choose(const std::string& sign, const std::string& kxlim) {
    if (!sign.empty()) form.Pick(form.ComboBox1, sign);
    if (!kxlim.empty()) form.Pick(form.ComboBox2, kxlim);
  }
  // The window shows one of two places: the results with the domain note and memo, or the double
  // reinforcement group. This one checks the first and ExpectDoublePlace the second, so a change
  // to what is shown or hidden must keep both in step.
  void ExpectResultsPlace() {
    EXPECT_TRUE(form.Panel3.shown());
    EXPECT_TRUE(form.edtNOTA3.shown());
    EXPECT_TRUE(form.Memo1.shown());
    EXPECT_FALSE(form.GroupBox1.shown());
  }
  void ExpectDoublePlace() {
    EXPECT_FALSE(form.Panel3.shown());
    EXPECT_FALSE(form.edtNOTA3.shown());
    EXPECT_FALSE(form.Memo1.shown());
    EXPECT_TRUE(form.GroupBox1.shown());
  }
  std::vector<std::string> Texts(std::initializer_list<const Control*> controls) {
    std::vector<std::string> out;
    for (const Control* c : controls) out.push_back(c->text());
    return out;
  }
  std::vector<std::string> Notes() { return Texts({&form.edtNOTA1, &form.edtNOTA2, &form.edtNOTA3}); }
  std::vector<std::string> Results() {
    return Texts({&form.edtASSIMPLES, &form.edtKX, &form.edtKZ});
  }
};

// --- the window as it opens ------------------------------------------------

TEST_F(TeeFormTest, OpensWithItsControlsInTheirStartingState) {
  EXPECT_EQ(form.caption(), "DORVA - Dimensionamento da Seção T");
  const std::map<std::string, std::string> captions = {
      {"StaticText1", "Dados de Entrada"}, {"StaticText2", "Resultados"},
      {"Label7", "| Md | (kN.m)"},         {"Label1", "bw (m)"},
      {"Label2", "d (m)"},                 {"Label3", "bf (m)"},
      {"Label4", "hf (m)"},                {"Label8", "fck (MPa)"},
      {"Label9", "KXLIM"},                 {"Button1", "Calcular"},
      {"BitBtn1", "&Fechar"},              {"GroupBox1", "Armadura Dupla"},
      {"Button2", "Calcular"},             {"Label10", "As ="},
      {"Label11", "cm²"},                  {"Label12", "KX (x/d)"},
      {"Label13", "KZ (z/d)"},             {"Label14", "d' (m)"},
      {"Label15", "As' (cm²)"},            {"Label16", "As (cm²)"},
      {"ComboBox1", "Selecionar"},         {"ComboBox2", "Selecionar"},
  };
  for (const auto& [name, text] : captions) {
    // Names the control in any failure message; the ASSERT that follows ends the test before a
    // missing control is dereferenced.
    SCOPED_TRACE(name);
    ASSERT_NE(form.Find(name), nullptr);
    EXPECT_EQ(form.Find(name)->text(), text);
  }
  EXPECT_EQ(form.ComboBox1.items(), (std::vector<std::string>{"positivo", "negativo"}));
  EXPECT_EQ(form.ComboBox2.items(), (std::vector<std::string>{"0,628", "0,5", "0,4"}));
  for (const char* name : {"edtBw", "edtD", "edtBf", "edtHf", "edtGAMAC", "edtGAMAS", "edtMD",
                           "edtFCK", "edtASSIMPLES", "edtKX", "edtKZ", "edtNOTA1", "edtNOTA2",
                           "edtNOTA3", "edtDLINHA", "edtASLINHA", "edtASDUPLA", "Memo1"}) {
    SCOPED_TRACE(name);
    ASSERT_NE(form.Find(name), nullptr);
    EXPECT_EQ(form.Find(name)->text(), "");
    EXPECT_TRUE(form.Find(name)->editable());
  }
  ExpectResultsPlace();
  EXPECT_TRUE(form.Panel4.shown());
  // The field is editable from the start but cannot be reached while GroupBox1 is hidden; it
  // becomes reachable once a section is found too small.
  EXPECT_FALSE(form.edtDLINHA.reachable());
  EXPECT_EQ(form.edtASSIMPLES.parent(), &form.Panel3);
  EXPECT_EQ(form.edtNOTA2.parent(), &form.Panel4);
  EXPECT_EQ(form.edtASLINHA.parent(), &form.GroupBox1);
  EXPECT_EQ(form.Image1.parent(), &form.Panel2);
}

// --- the worked examples ---------------------------------------------------

struct WorkedCase {
  const char* name;
  const char* sign;
  const char* hf;
  const char* md;
  const char* kxlim;  // "" leaves KXLIM unchosen
  std::vector<std::string> notes;
  std::vector<std::string> results;  // As, KX, KZ; empty texts when none
  // True when the run must end in the double reinforcement group: the result texts are then empty
  // and the domain note is blank.
  bool tooSmall;
};

TEST_F(TeeFormTest, WorkedExamples) {
  const WorkedCase cases[] = {
      // KMD = 0.084, KX = 0.130323, x = 0.06516 < 0.125; KZ = 0.947871,
      // As = 300 / (0.948 * 0.5 * 43.478) = 14.5589.
      {"1 positive in the flange", "positivo", "0,1", "300", "",
       {kPositive, kRectFlange, kDom2}, {"14,56", "0,13", "0,948"}, false},
      // x = 0.11319 > 0.1; Mlim = 242.857, Mf = 335.143, Mw = 164.857;
      // KX = 0.309959, As = 164.857 / (0.876 * 0.5 * fyd) + 335.143 / (0.46 * fyd) = 25.4139.
      {"2 positive T", "positivo", "0,08", "500", "0,5",
       {kPositive, kTee, kDom3}, {"25,41", "0,31", "0,876"}, false},
      // Mw = 364.857 > Mlim = 242.857.
      {"3 positive T too small", "positivo", "0,08", "700", "0,5",
       {kPositive, kTooSmall, ""}, {"", "", ""}, true},
      // dmin = 0.39295 < 0.5.
      {"4 negative", "negativo", "0,08", "150", "0,5",
       {kNegative, kRect, kDom3}, {"7,76", "0,278", "0,889"}, false},
      // dmin = 0.55572 > 0.5.
      {"5 negative too small", "negativo", "0,08", "300", "0,5",
       {kNegative, kTooSmall, ""}, {"", "", ""}, true},
  };
  for (const WorkedCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row gets its own host, program and form. The sign and KXLIM live in the program's
    // values, so a shared program would carry the 0,5 of one row into a row that leaves KXLIM
    // unchosen.
    testing::FakeHost h;
    Program p(h);
    TForm2 f(p);
    FillSection(f, c.hf, c.md);
    f.Pick(f.ComboBox1, c.sign);
    if (*c.kxlim) f.Pick(f.ComboBox2, c.kxlim);
    f.Click(f.Button1);
    EXPECT_TRUE(h.messages.empty());
    EXPECT_EQ(Texts({&f.edtNOTA1, &f.edtNOTA2, &f.edtNOTA3}), c.notes);
    EXPECT_EQ(Texts({&f.edtASSIMPLES, &f.edtKX, &f.edtKZ}), c.results);
    EXPECT_EQ(f.GroupBox1.shown(), c.tooSmall);
    EXPECT_EQ(f.Panel3.shown(), !c.tooSmall);
    EXPECT_EQ(f.edtNOTA3.shown(), !c.tooSmall);
    EXPECT_EQ(f.Memo1.shown(), !c.tooSmall);
    // d' can be typed only after a too small section, so its reachability has to follow the
    // group's visibility.
    EXPECT_EQ(f.edtDLINHA.reachable(), c.tooSmall);
  }
}

// The stored values of a T, step by step: worked values from the reference
// model (tests/reference/tee.py, x87 extended arithmetic emulated), each the
// double the step stores. By hand: fcd = 17857,14; KMD over bf = 0,14,
// x = 0,1132 > 0,08/0,8; Mlim = 242,86; Mf = 335,14; Mw = 164,86;
// KMD = 0,18464, KX = 0,30996, KZ = 0,87602, As = 25,41; negative, Md 150:
// dmin = √(150/(0,272·0,2·17857,14)) = 0,39295.
TEST_F(TeeFormTest, StoredValuesAreTheWorkedOnes) {
  Section("0,08", "500");
  Choose("positivo", "0,5");
  form.Click(form.Button1);
  ASSERT_TRUE(host.messages.empty());
  struct Row {
    const char* name;
    double stored, worked;
  };
  // The T path solves for KX twice. x comes from the first pass over the flange width (KMD = 0.14,
  // KX = 0.2264, x = 0.2264·0.5 = 0.1132), while KMD, D, KX and KZ are those of the second pass
  // over the web, which overwrote the first. D is 0.4624 − 1.088·0.18464 = 0.26151.
  const Row rows[] = {
      {"x", u.x.value(), 0.11319092484426897},
      {"Mlim", u.Mlim.value(), 242.8571428571429},
      {"Mf", u.Mf.value(), 335.14285714285717},
      {"Mw", u.Mw.value(), 164.85714285714283},
      {"KMD", u.KMD.value(), 0.18463999999999994},
      {"D", u.D.value(), 0.2615116800000001},
      // Rounded after use: As from the unrounded KZ, then each kept rounded.
      {"KX", u.KX.value(), RoundTo3(0.3099593250352219)},
      {"KZ", u.KZ.value(), RoundTo3(0.8760162699859112)},
      {"As", u.As.value(), RoundTo2(25.41386400634084)},
      {"fyk", u.fyk.value(), 50.0},
  };
  // Exact equality on purpose: a changed order of operations or an added rounding can move the
  // last bit, which a tolerance would hide.
  for (const Row& r : rows) EXPECT_EQ(r.stored, r.worked) << r.name;

  // Only the sign and the moment change; the section and KXLIM = 0,5 remain from the run above.
  // The bracket in dmin is 0.68·0.5 − 0.272·0.25 = 0.272.
  form.Pick(form.ComboBox1, "negativo");
  form.EditText(form.edtMD, "150");
  form.Click(form.Button1);
  EXPECT_EQ(u.dmin.value(), 0.39295262399668784);
}

// --- double reinforcement ---------------------------------------------------

struct DoubleCase {
  const char* name;
  const char* sign;
  const char* md;
  const char* kxlim;
  const char* dLinha;
  // Rounded to three decimals with no trailing zeros, so 7.5102 is expected as "7,51".
  const char* asLinha;
  // Not rounded to a number of decimals: the text has 15 significant digits, so the expected
  // values here are long.
  const char* asDupla;
};

TEST_F(TeeFormTest, DoubleReinforcementWorkedExamples) {
  const DoubleCase cases[] = {
      // Mlim = 1700/7; e's = 0.00294 >= 0.00207 so s's = 50;
      // As' = 3200/7 / (0.46 * 50 / 1.15) = 22.857142...;
      // As = 1700/7 / (0.4 * 50/1.15) + 3200/7 / (0.46 * 50/1.15) = 13.9643 + 22.8571.
      {"A yielded, after positive case 3", "positivo", "700", "0,5", "0,04", "22,857",
       "36,8214285714286"},
      // Mlim = 204; e's = 0.00175 so s's = 36.75; As' = 96 / (0.4 * 36.75 / 1.15) = 7.5102;
      // As = 204 / (0.84 * 0.5 * fyd) + 96 / (0.4 * fyd) = 11.1714 + 5.52 = 16.6914285714...
      {"B elastic, after a negative too-small section", "negativo", "300", "0,4", "0,1", "7,51",
       "16,6914285714286"},
  };
  for (const DoubleCase& c : cases) {
    SCOPED_TRACE(c.name);
    testing::FakeHost h;
    Program p(h);
    TForm2 f(p);
    FillSection(f, "0,08", c.md);
    f.Pick(f.ComboBox1, c.sign);
    f.Pick(f.ComboBox2, c.kxlim);
    f.Click(f.Button1);
    // The first "Calcular" must find the section too small, otherwise d' is out of reach and the
    // rest of the row would test nothing.
    ASSERT_TRUE(f.edtDLINHA.reachable());
    // Kept to compare after Button2, which must leave the notes of the first calculation alone.
    const std::vector<std::string> notes = Texts({&f.edtNOTA1, &f.edtNOTA2, &f.edtNOTA3});
    f.EditText(f.edtDLINHA, c.dLinha);
    f.Click(f.Button2);
    EXPECT_TRUE(h.messages.empty());
    EXPECT_EQ(f.edtASLINHA.text(), c.asLinha);
    EXPECT_EQ(f.edtASDUPLA.text(), c.asDupla);
    // No note and no visibility change.
    EXPECT_EQ(Texts({&f.edtNOTA1, &f.edtNOTA2, &f.edtNOTA3}), notes);
    EXPECT_TRUE(f.GroupBox1.shown());
    EXPECT_FALSE(f.Panel3.shown());
    // Pressing again with the same fields writes the same texts.
    f.Click(f.Button2);
    EXPECT_EQ(f.edtASLINHA.text(), c.asLinha);
    EXPECT_EQ(f.edtASDUPLA.text(), c.asDupla);
  }
}

// Worked values from the reference model: Mlim = 0,25·0,2·17857,14·0,68·0,5·0,8
// = 242,86; As = 242,86/(0,8·0,5·43,48) + 457,14/(0,46·43,48) = 36,821.
TEST_F(TeeFormTest, DoubleReinforcementStoresMlimAndUnroundedAs) {
  Section("0,08", "700");
  Choose("positivo", "0,5");
  form.Click(form.Button1);
  form.EditText(form.edtDLINHA, "0,04");
  form.Click(form.Button2);
  // Button2 computes Mlim itself, as the memorial of its steps also shows, and stores the same
  // 242.857 that the design found.
  EXPECT_EQ(u.Mlim.value(), 242.8571428571429);
  // The simple design stores As already rounded to two decimals (25.41); here the stored value
  // keeps its full precision, matching the text shown.
  EXPECT_EQ(u.As.value(), 36.82142857142857);
}

// Same section, d', Md and KXLIM: the same results whatever the sign, bf and hf.
TEST_F(TeeFormTest, DoubleReinforcementIgnoresSignAndFlange) {
  Section("0,08", "700");
  Choose("positivo", "0,5");
  form.Click(form.Button1);
  form.EditText(form.edtDLINHA, "0,04");
  form.Click(form.Button2);
  const auto first = Texts({&form.edtASLINHA, &form.edtASDUPLA});
  // Sign, bf and hf are all changed at once after the first result. Mlim uses only the web width,
  // and neither steel formula contains bf or hf, so nothing should move. hf must still be a
  // readable number, since Button2 converts it too.
  form.Pick(form.ComboBox1, "negativo");
  form.EditText(form.edtBf, "3");
  form.EditText(form.edtHf, "0,2");
  form.Click(form.Button2);
  EXPECT_EQ(Texts({&form.edtASLINHA, &form.edtASDUPLA}), first);
  EXPECT_TRUE(host.messages.empty());
}

struct DoubleEdge {
  const char* name;
  const char* md;
  const char* dLinha;
  const char* asLinha;
  const char* asDupla;
};

// Both results may be negative and are shown as computed, with no message. Bars at d' = 0.3 lie
// below the neutral axis at KXLIM·d = 0.25 and get a negative stress; a moment under Mlim makes Md
// − Mlim negative instead.
TEST_F(TeeFormTest, DoubleReinforcementNegativeShares) {
  const DoubleEdge cases[] = {
      // d' = 0.3 > KXLIM d: e's = -0.05 * 0.0035 / 0.25 = -0.0007, s's = -14.7;
      // As' = 3200/7 / (0.2 * -14.7 / 1.15) = -3680 / 20.58 = -178.81438...;
      // As = 13.9643 + 3200/7 / (0.2 * 43.478) = 13.9643 + 52.5714 = 66.5357142857143.
      {"compression bars below the neutral axis", "700", "0,3", "-178,814", "66,5357142857143"},
      // Md = 100 < Mlim: dM = -1000/7; As' = -1000/7 / 20 = -7.142857;
      // As = 13.9643 - 1000/7 / (0.46 * 43.478) = 13.9643 - 7.1429 = 6.82142857142857.
      {"moment below the limit", "100", "0,04", "-7,143", "6,82142857142857"},
  };
  Section("0,08", "700");
  Choose("positivo", "0,5");
  form.Click(form.Button1);
  ASSERT_TRUE(form.GroupBox1.shown());
  // Button1 is not pressed again, so the group remains shown from the run with 700. Button2 reads
  // Md and d' afresh, which is why a row may use a moment that needs no double reinforcement.
  for (const DoubleEdge& c : cases) {
    SCOPED_TRACE(c.name);
    form.EditText(form.edtMD, c.md);
    form.EditText(form.edtDLINHA, c.dLinha);
    form.Click(form.Button2);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(form.edtASLINHA.text(), c.asLinha);
    EXPECT_EQ(form.edtASDUPLA.text(), c.asDupla);
  }
}

// --- faults: which step, which message, what stays ---------------------------

struct FaultCase {
  const char* name;
  const char* sign;                             // "" keeps the sign of the earlier run
  const char* kxlim;                            // "" keeps KXLIM as it is
  // Keyed by control name and applied through Find, so a key must be the name of an existing
  // control.
  std::map<std::string, std::string> changes;   // field texts changed before pressing
  std::string message;
  std::vector<std::string> notes;               // notes after the failure
  bool resultsKept;                             // the earlier results still shown
};

// Each row starts from a successful case 1 (notes and results written), so a
// note or result that a failing step did not reach keeps the earlier text.
TEST_F(TeeFormTest, FaultsStopAtTheirStep) {
  const std::vector<std::string> case1Notes = {kPositive, kRectFlange, kDom2};
  const std::vector<std::string> case1Results = {"14,56", "0,13", "0,948"};
  // The expected notes show how far each run got. On the negative path the first two notes are
  // written before dmin, so a failure at N2 leaves the new sign and section notes beside the
  // "Domínio 2" of the earlier run. A failure at N4 comes after the domain note, so that row
  // expects "Domínio 3". Failures on the positive path before its notes change leave all three as
  // they were.
  const FaultCase cases[] = {
      {"empty web width", "", "", {{"edtBw", ""}}, "'' is not a valid floating point value.",
       case1Notes, true},
      {"full stop in fck", "", "", {{"edtFCK", "2.5"}},
       "'2.5' is not a valid floating point value.", case1Notes, true},
      {"moment beyond the double range", "", "", {{"edtMD", "1E400"}}, kOverflow, case1Notes,
       true},
      {"zero depth, P2", "", "", {{"edtD", "0"}}, kZeroDivide, case1Notes, true},
      {"zero flange width, P2", "", "", {{"edtBf", "0"}}, kZeroDivide, case1Notes, true},
      {"zero gamma c, P2", "", "", {{"edtGAMAC", "0"}}, kZeroDivide, case1Notes, true},
      {"zero fck and gamma c, P2", "", "", {{"edtGAMAC", "0"}, {"edtFCK", "0"}}, kInvalid,
       case1Notes, true},
      {"zero gamma s, R4", "", "", {{"edtGAMAS", "0"}, {"edtMD", "200"}}, kZeroDivide,
       case1Notes, true},
      // KMD = 800 / (0.25 * 0.8 * 17857) = 0.224 is fine; 1600 gives 0.448 > 0.425.
      {"moment above the whole flange, P4", "", "", {{"edtMD", "1600"}}, kInvalid, case1Notes,
       true},
      // T path with gamma s = 0: T1 and the domain note are written, then As fails.
      {"zero gamma s, T6", "", "0,5", {{"edtGAMAS", "0"}, {"edtHf", "0,08"}, {"edtMD", "500"}},
       kZeroDivide, {kPositive, kTee, kDom3}, true},
      {"negative, KXLIM never chosen, N2", "negativo", "", {}, kZeroDivide,
       {kNegative, kRect, kDom2}, true},
      {"negative, KXLIM never chosen and Md 0, N2", "negativo", "", {{"edtMD", "0"}}, kInvalid,
       {kNegative, kRect, kDom2}, true},
      {"negative moment typed with a negative sign, N2", "negativo", "0,5", {{"edtMD", "-150"}},
       kInvalid, {kNegative, kRect, kDom2}, true},
      {"negative, zero web width, N2", "negativo", "0,5", {{"edtBw", "0"}}, kZeroDivide,
       {kNegative, kRect, kDom2}, true},
      {"negative, zero gamma s, N4", "negativo", "0,5", {{"edtGAMAS", "0"}, {"edtMD", "150"}},
       kZeroDivide, {kNegative, kRect, kDom3}, true},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.name);
    testing::FakeHost h;
    Program p(h);
    TForm2 f(p);
    FillSection(f, "0,1", "300");
    f.Pick(f.ComboBox1, "positivo");
    f.Click(f.Button1);
    ASSERT_EQ(Texts({&f.edtASSIMPLES, &f.edtKX, &f.edtKZ}), case1Results);
    // A copy, not a reference: the next click changes the program's values in place, and a
    // reference would compare them with themselves.
    const Unit2Values before = p.Values<Unit2Values>();

    // The choices go in before the field changes. All of them act on the form that has just
    // completed case 1, so a step that is not reached leaves the old texts visible.
    if (*c.sign) f.Pick(f.ComboBox1, c.sign);
    if (*c.kxlim) f.Pick(f.ComboBox2, c.kxlim);
    for (const auto& [name, text] : c.changes) f.EditText(*f.Find(name), text);
    f.Click(f.Button1);
    // Compares the whole list, so a second message from the same press would fail the row as well.
    EXPECT_EQ(h.TakeMessages(), std::vector<std::string>{c.message});
    EXPECT_EQ(Texts({&f.edtNOTA1, &f.edtNOTA2, &f.edtNOTA3}), c.notes);
    if (c.resultsKept) {
      EXPECT_EQ(Texts({&f.edtASSIMPLES, &f.edtKX, &f.edtKZ}), case1Results);
      // As is the last quantity of a path. A run that fails while computing it may have stored a
      // new KX, yet As must still be the 14.56 of case 1.
      EXPECT_EQ(p.Values<Unit2Values>().As.value(), before.As.value());
    }
  }
}

TEST_F(TeeFormTest, ConversionFailureStoresTheFieldsReadBeforeIt) {
  Section("0,1", "300");
  // fck is the sixth field read, so five conversions succeed before this one fails.
  form.EditText(form.edtFCK, "abc");
  Choose("positivo", "");
  form.Memo1.Hide();  // to see that the handler stops before showing it
  form.Click(form.Button1);
  EXPECT_EQ(host.TakeMessages(), std::vector<std::string>{"'abc' is not a valid floating point value."});
  // Read order: bw, bf, hf, d, Md, fck, gc, gs.
  EXPECT_EQ(u.bw.value(), 0.2);
  EXPECT_EQ(u.bf.value(), 0.8);
  EXPECT_EQ(u.hf.value(), 0.1);
  EXPECT_EQ(u.d.value(), 0.5);
  EXPECT_EQ(u.Md.value(), 300.0);
  EXPECT_EQ(u.fck.value(), 0.0);
  EXPECT_EQ(u.gc.value(), 0.0);
  // fyk is not typed; it is set only after all the fields are read, so it still has its initial 0
  // here. SignNeverChosenOnlyShowsTheMemo checks the 50 of a complete read.
  EXPECT_EQ(u.fyk.value(), 0.0);
  EXPECT_FALSE(form.Memo1.shown());
  EXPECT_EQ(Notes(), (std::vector<std::string>{"", "", ""}));
}

TEST_F(TeeFormTest, AllFieldsEmptyNamesTheWebWidth) {
  Choose("positivo", "0,5");
  form.Click(form.Button1);
  // The first failed conversion ends the handler, so eight empty fields still give a single
  // message.
  EXPECT_EQ(host.TakeMessages(), std::vector<std::string>{"'' is not a valid floating point value."});
  EXPECT_EQ(Notes(), (std::vector<std::string>{"", "", ""}));
}

struct Button2Fault {
  const char* name;
  std::map<std::string, std::string> changes;
  const char* kxlim;  // "" leaves KXLIM never chosen in this run
  std::string message;
};

TEST_F(TeeFormTest, DoubleReinforcementFaultsWriteNoResult) {
  // The divisors behind the rows: d − d' is 0 when d' = d; KXLIM·d is 0 when KXLIM was never
  // chosen, which ε's divides by; and d' = 0.25 equals KXLIM·d = 0.5·0.5, so ε's and σ's are 0 and
  // As' divides by zero.
  const Button2Fault cases[] = {
      {"empty d'", {{"edtDLINHA", ""}}, "0,5", "'' is not a valid floating point value."},
      {"flange thickness not a number", {{"edtHf", "x"}}, "0,5",
       "'x' is not a valid floating point value."},
      {"zero gamma c, step 4", {{"edtGAMAC", "0"}}, "0,5", kZeroDivide},
      {"zero gamma s, step 5", {{"edtGAMAS", "0"}}, "0,5", kZeroDivide},
      {"d' equal to d, step 5", {{"edtDLINHA", "0,5"}}, "0,5", kZeroDivide},
      {"KXLIM never chosen, step 6", {}, "", kZeroDivide},
      {"d' at the neutral axis, step 8", {{"edtDLINHA", "0,25"}}, "0,5", kZeroDivide},
  };
  for (const Button2Fault& c : cases) {
    SCOPED_TRACE(c.name);
    testing::FakeHost h;
    Program p(h);
    TForm2 f(p);
    FillSection(f, "0,08", "700");
    // A valid d' is typed in advance, so that a row which changes another field fails there and
    // not on an empty d'.
    f.EditText(f.edtDLINHA, "0,04");
    f.Pick(f.ComboBox1, "positivo");
    if (*c.kxlim) f.Pick(f.ComboBox2, c.kxlim);
    f.Click(f.Button1);
    // Holds for the row without KXLIM as well: Mlim is then 0, and Mw = 364.857 exceeds it.
    ASSERT_TRUE(f.GroupBox1.shown());
    // Marker texts that no calculation could produce, so any write to either field is noticed.
    f.edtASLINHA.setText("old As'");
    f.edtASDUPLA.setText("old As");
    for (const auto& [name, text] : c.changes) f.EditText(*f.Find(name), text);
    f.Click(f.Button2);
    EXPECT_EQ(h.TakeMessages(), std::vector<std::string>{c.message});
    EXPECT_EQ(f.edtASLINHA.text(), "old As'");
    // As is computed before As', yet its field must stay as it was even when only As' fails: the
    // two texts are written together, after both values exist.
    EXPECT_EQ(f.edtASDUPLA.text(), "old As");
  }
}

// --- state rules -------------------------------------------------------------

TEST_F(TeeFormTest, ComboValuesComeFromExactTexts) {
  // The list's change handler runs after each typed character, so a value is stored as soon as the
  // text so far equals an item. Typing "0,50" passes through "0,5" and stores 0.5; the final text
  // matches nothing and leaves that value alone. "0,6" never equals an item on the way, so KXLIM
  // remains 0.
  struct Case {
    const char* name;
    const char* typed;
    int sign;
    double kxlim;
  } cases[] = {
      {"0,628 stores the fixed value", "0,628", 0, 0.6283},
      {"0,50 passes through 0,5", "0,50", 0, 0.5},
      {"0,45 passes through 0,4", "0,45", 0, 0.4},
      {"0,6 matches nothing", "0,6", 0, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::FakeHost h;
    Program p(h);
    TForm2 f(p);
    // The list opens with the text "Selecionar", which has to be removed for the typed characters
    // to form an item by themselves.
    f.EditText(f.ComboBox2, "");
    f.TypeText(f.ComboBox2, c.typed);
    EXPECT_EQ(p.Values<Unit2Values>().KXLIM.value(), c.kxlim);
    EXPECT_TRUE(h.messages.empty());
  }
  // Whole-text replacements that match no item leave the value as it was.
  form.Pick(form.ComboBox2, "0,4");
  // EditText replaces the text in one go, with no intermediate states, so "0,50" does not pass
  // through "0,5" here. The match is on exact text: a full stop, a leading space or a different
  // case is enough to miss.
  for (const char* text : {"0,50", "0.5", " 0,5", "abc", ""}) {
    form.EditText(form.ComboBox2, text);
    EXPECT_EQ(u.KXLIM.value(), 0.4) << text;
  }
  form.Pick(form.ComboBox1, "negativo");
  for (const char* text : {"Positivo", "positivo ", "POSITIVO", "1"}) {
    form.EditText(form.ComboBox1, text);
    EXPECT_EQ(u.sign, 2) << text;
  }
  // Emptying the list does not clear the stored sign either; it is still 2 until the last letter
  // of "positivo" completes the match.
  form.EditText(form.ComboBox1, "");
  form.TypeText(form.ComboBox1, "positivo");
  EXPECT_EQ(u.sign, 1);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(TeeFormTest, ChoicesSurviveClosingAndReopening) {
  std::vector<std::vector<std::string>> seen;
  // Runs while each opened window is on show, in place of a person. The cast holds because both
  // controls clicked below open the T-section window.
  host.onShow = [&](Form& shown) {
    auto& f = static_cast<TForm2&>(shown);
    EXPECT_EQ(program.Form2(), &f);
    // The lists open on "Selecionar" again even when a choice is stored, so what they display does
    // not tell which sign and KXLIM a calculation will use.
    EXPECT_EQ(f.ComboBox1.text(), "Selecionar");
    EXPECT_EQ(f.ComboBox2.text(), "Selecionar");
    EXPECT_FALSE(f.GroupBox1.shown());
    // Only the first window makes the choices; the second fills in the section alone and depends
    // on the values kept by the program.
    if (seen.empty()) {
      f.Pick(f.ComboBox1, "negativo");
      f.Pick(f.ComboBox2, "0,5");
    }
    FillSection(f, "0,08", "150");
    f.Click(f.Button1);
    seen.push_back({f.edtNOTA1.text(), f.edtNOTA3.text(), f.edtASSIMPLES.text(), f.edtKX.text()});
    f.Click(f.BitBtn1);
    EXPECT_TRUE(f.closed());
  };
  // The button and the menu item are two ways to the same window, so one pass covers both.
  program.mainForm().Click(program.mainForm().btnDIMTE);
  program.mainForm().Click(program.mainForm().SeoT1);
  ASSERT_EQ(seen.size(), 2u);
  // Case 4 both times: the second window computed with the kept choices.
  const std::vector<std::string> case4 = {kNegative, kDom3, "7,76", "0,278"};
  EXPECT_EQ(seen[0], case4);
  EXPECT_EQ(seen[1], case4);
  // The program knows the window only while it is open, and forgets it after closing; the values
  // outlive it.
  EXPECT_EQ(program.Form2(), nullptr);
  EXPECT_EQ(program.Values<Unit2Values>().sign, 2);
  EXPECT_EQ(program.Values<Unit2Values>().KXLIM.value(), 0.5);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(TeeFormTest, SignNeverChosenOnlyShowsTheMemo) {
  Section("0,1", "300");
  // Hidden first so that its return proves the handler got past reading the fields.
  form.Memo1.Hide();
  form.edtNOTA2.setText("earlier note");
  form.Click(form.Button1);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_TRUE(form.Memo1.shown());
  // The earlier text in edtNOTA2 survives, which shows that the handler does not clear the notes
  // before choosing a path.
  EXPECT_EQ(Notes(), (std::vector<std::string>{"", "earlier note", ""}));
  EXPECT_EQ(Results(), (std::vector<std::string>{"", "", ""}));
  EXPECT_EQ(u.bw.value(), 0.2);
  EXPECT_EQ(u.gs.value(), 1.15);
  EXPECT_EQ(u.fyk.value(), 50.0);
  // All inputs are stored, but no design step ran, so KMD has its initial 0.
  EXPECT_EQ(u.KMD.value(), 0.0);
}

TEST_F(TeeFormTest, TooSmallThenSuccessShowsResultsAgain) {
  struct Case {
    const char* name;
    const char* sign;
    const char* md;
    std::vector<std::string> notes;
    std::vector<std::string> results;
  } laterSuccesses[] = {
      {"positive", "positivo", "300", {kPositive, kRectFlange, kDom2}, {"14,56", "0,13", "0,948"}},
      {"negative", "negativo", "150", {kNegative, kRect, kDom3}, {"7,76", "0,278", "0,889"}},
  };
  for (const Case& c : laterSuccesses) {
    SCOPED_TRACE(c.name);
    testing::FakeHost h;
    Program p(h);
    TForm2 f(p);
    // The negative moment of 300 needs dmin = 0.55572 against d = 0.5, so each row begins with the
    // double reinforcement group on show.
    FillSection(f, "0,1", "300");
    f.Pick(f.ComboBox1, "negativo");
    f.Pick(f.ComboBox2, "0,5");
    f.Click(f.Button1);
    ASSERT_TRUE(f.GroupBox1.shown());
    EXPECT_FALSE(f.Panel3.shown());
    EXPECT_FALSE(f.edtNOTA3.shown());
    EXPECT_FALSE(f.Memo1.shown());
    f.EditText(f.edtDLINHA, "0,04");
    f.Click(f.Button2);
    // Remembered because a later success hides the group without emptying it.
    const std::string asLinha = f.edtASLINHA.text();

    f.Pick(f.ComboBox1, c.sign);
    f.EditText(f.edtMD, c.md);
    // The same form is used again, so every control hidden by the first run has to be shown by
    // this one.
    f.Click(f.Button1);
    EXPECT_TRUE(h.messages.empty());
    EXPECT_TRUE(f.Panel3.shown());
    EXPECT_TRUE(f.edtNOTA3.shown());
    EXPECT_TRUE(f.Memo1.shown());
    EXPECT_FALSE(f.GroupBox1.shown());
    EXPECT_EQ(Texts({&f.edtNOTA1, &f.edtNOTA2, &f.edtNOTA3}), c.notes);
    EXPECT_EQ(Texts({&f.edtASSIMPLES, &f.edtKX, &f.edtKZ}), c.results);
    EXPECT_EQ(f.edtASLINHA.text(), asLinha);  // a hidden field keeps its text
  }
}

TEST_F(TeeFormTest, ZeroMomentIsARectangleInDomain2) {
  Section("0,1", "0");
  Choose("positivo", "");
  form.Click(form.Button1);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(Notes(), (std::vector<std::string>{kPositive, kRectFlange, kDom2}));
  // KMD = 0 gives D = 0.4624, whose root is 0.68, so KX = 0, KZ = 1 and As = 0. The texts carry no
  // decimals and no error is raised.
  EXPECT_EQ(Results(), (std::vector<std::string>{"0", "0", "1"}));
}

TEST_F(TeeFormTest, NegativeMomentTypedForAPositiveSign) {
  // KMD = -0.084: D = 0.4624 + 0.091392 = 0.553792, KX = (0.68 - 0.744172) / 0.544
  // = -0.11796; KZ = 1.047185; As = -300 / (1.047185 * 0.5 * 43.478) = -13.18.
  Section("0,1", "-300");
  // The list decides the path, not the sign of the typed number. This path takes no root of Md
  // itself, so it finishes with negative results, while the negative path stops at dmin for a
  // moment typed as -150.
  Choose("positivo", "");
  form.Click(form.Button1);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(Notes(), (std::vector<std::string>{kPositive, kRectFlange, kDom2}));
  EXPECT_EQ(Results(), (std::vector<std::string>{"-13,18", "-0,118", "1,047"}));
}

TEST_F(TeeFormTest, FlangeAsWideAsTheWebIsARectangleOfTheWeb) {
  // x = 0.139 > 0.1, so the T steps run with Mf = 0 and give case 4's numbers.
  Section("0,08", "150");
  form.EditText(form.edtBf, "0,2");
  // KXLIM is required because the T steps compare Mw with Mlim: 150 is within 242.857, so the
  // design goes on.
  Choose("positivo", "0,5");
  form.Click(form.Button1);
  EXPECT_TRUE(host.messages.empty());
  // bf − bw is exactly 0, so Mf is exactly 0 and the web carries all of Md; exact comparison is
  // possible for both.
  EXPECT_EQ(u.Mf.value(), 0.0);
  EXPECT_EQ(u.Mw.value(), 150.0);
  EXPECT_EQ(Notes(), (std::vector<std::string>{kPositive, kTee, kDom3}));
  EXPECT_EQ(Results(), (std::vector<std::string>{"7,76", "0,278", "0,889"}));
}

TEST_F(TeeFormTest, KxlimNeverChosenMakesAnyTeeTooSmall) {
  Section("0,08", "500");
  Choose("positivo", "");
  form.Click(form.Button1);
  EXPECT_TRUE(host.messages.empty());
  // With KXLIM at its initial 0 the limit moment is 0, and any positive Mw, here 164.857, exceeds
  // it.
  EXPECT_EQ(u.Mlim.value(), 0.0);
  EXPECT_EQ(form.edtNOTA2.text(), kTooSmall);
  ExpectDoublePlace();
  // The rectangle steps do not use it.
  form.EditText(form.edtHf, "0,1");
  form.EditText(form.edtMD, "300");
  form.Click(form.Button1);
  EXPECT_EQ(Notes(), (std::vector<std::string>{kPositive, kRectFlange, kDom2}));
  ExpectResultsPlace();
}

// A block of depth 0.8 x that exactly fills the flange is still within it:
// the rectangle steps run rather than leaving the earlier T results in place.
TEST_F(TeeFormTest, BlockExactlyFillingTheFlangeIsARectangle) {
  // Starts from a T on purpose: its notes and results differ from the rectangle's, so texts left
  // over from this run would be recognised below.
  Section("0,08", "500");
  Choose("positivo", "0,5");
  form.Click(form.Button1);
  ASSERT_EQ(Notes(), (std::vector<std::string>{kPositive, kTee, kDom3}));

  // With Md = 30: KMD = 0.0084, KX = 0.0124146, x = 0.0062073 m; this hf is
  // the double whose quotient by 0.8 is that very x.
  form.EditText(form.edtMD, "30");
  form.EditText(form.edtHf, "0,004965835997744722");
  form.Click(form.Button1);
  ASSERT_TRUE(host.messages.empty());
  // Confirms that the typed hf really lands on the boundary. The quotient is taken in long double,
  // and without this check a slightly different x would let the test pass on the ordinary side of
  // the comparison.
  ASSERT_EQ(u.hf.value() / 0.8L, static_cast<long double>(u.x.value()));
  EXPECT_EQ(Notes(), (std::vector<std::string>{kPositive, kRectFlange, kDom2}));
  // KZ = 0.995034, As = 30 / (0.995034 * 0.5 * 43.478) = 1.3869.
  EXPECT_EQ(Results(), (std::vector<std::string>{"1,39", "0,012", "0,995"}));
}


// --- the calculation memorial -----------------------------------------------

// The steps of a run, as "symbol = formula", in the order they were recorded.
std::vector<std::string> StepFormulas(const Memorial& m) {
  std::vector<std::string> out;
  for (const MemorialSection& s : m.sections) {
    for (const MemorialLine& l : s.lines) {
      // Other kinds of line are skipped. A constant has an empty formula and comes out as "fyk =
      // ", and a comparison that decided a path is listed as "se" plus its text.
      if (l.kind == MemorialLineKind::Step) out.push_back(l.name + " = " + l.formula);
      if (l.kind == MemorialLineKind::Case) out.push_back("se " + l.formula);
    }
  }
  return out;
}

// Takes the last match because the T path records KMD, D and KX twice, and the window shows the
// later ones. Returns null when the step is absent; the pointer refers into the memorial passed
// in, which must outlive it.
const MemorialLine* LastStep(const Memorial& m, const std::string& name) {
  const MemorialLine* found = nullptr;
  for (const MemorialSection& s : m.sections) {
    for (const MemorialLine& l : s.lines) {
      if (l.kind == MemorialLineKind::Step && l.name == name) found = &l;
    }
  }
  return found;
}

// Each path of the design writes its steps with the quantities it used (the
// moment and width of KMD, the section's own As), and the values the window
// shows are those of the steps.
struct MemorialPath {
  const char* name;
  const char* hf;
  const char* md;
  const char* sign;
  const char* kxlim;
  // The complete list in order: a missing, extra or misplaced step fails the comparison.
  std::vector<std::string> steps;
};

TEST_F(TeeFormTest, TheMemorialWritesEachPathsFormulas) {
  const std::string fcd = "fcd = fck·1000/γc";
  const std::string fyd = "fyd = fyk/γs";
  const std::string D = "D = 0,68² − 1,088·KMD";
  const std::string KX = "KX = (0,68 − √D)/0,544";
  const std::string KZ = "KZ = 1 − 0,4·KX";
  const std::string mlim = "Mlim = d²·bw·fcd·0,68·KXLIM·(1 − 0,4·KXLIM)";
  const std::string mf = "Mf = fcd·0,85·hf·(bf − bw)·(d − hf/2)";
  const std::string fyk = "fyk = ";
  // Md = 1224 makes KMD = 0.34272 and KX = 0.7, so x = 0.35 is still within hf/0.8 = 0.375 but KX
  // is past the limit. The comparison is with KXLIM when one was chosen and with 0,6283 when not;
  // both rows end there, with no As. The expected lists therefore stop at the comparison that
  // found the section too small.
  const MemorialPath paths[] = {
      {"flange rectangle", "0,1", "300", "positivo", "",
       {fyk, fcd, "KMD = Md/(d²·bf·fcd)", D, KX, "x = KX·d", "se hf/0,8 ≥ x", "se KX < 0,259",
        KZ, fyd, "As = Md/(KZ·d·fyd)"}},
      {"flange rectangle past 0,6283", "0,3", "1224", "positivo", "",
       {fyk, fcd, "KMD = Md/(d²·bf·fcd)", D, KX, "x = KX·d", "se hf/0,8 ≥ x",
        "se KX > 0,6283"}},
      {"flange rectangle past KXLIM", "0,3", "1224", "positivo", "0,5",
       {fyk, fcd, "KMD = Md/(d²·bf·fcd)", D, KX, "x = KX·d", "se hf/0,8 ≥ x",
        "se KX > KXLIM"}},
      {"T", "0,08", "500", "positivo", "0,5",
       {fyk, fcd, "KMD = Md/(d²·bf·fcd)", D, KX, "x = KX·d", "se hf/0,8 < x", mlim, mf,
        "Mw = Md − Mf", "se Mw ≤ Mlim", "KMD = Mw/(d²·bw·fcd)", D, KX, "se KX > 0,259", KZ,
        fyd, "As = Mw/(KZ·d·fyd) + Mf/((d − hf/2)·fyd)"}},
      {"T too small", "0,08", "700", "positivo", "0,5",
       {fyk, fcd, "KMD = Md/(d²·bf·fcd)", D, KX, "x = KX·d", "se hf/0,8 < x", mlim, mf,
        "Mw = Md − Mf", "se Mw > Mlim"}},
      {"negative", "0,08", "150", "negativo", "0,5",
       {fyk, fcd, "dmin = √(Md/((0,68·KXLIM − 0,272·KXLIM²)·bw·fcd))", "se d ≥ dmin",
        "KMD = Md/(d²·bw·fcd)", D, KX, "se KX > 0,259", KZ, fyd, "As = Md/(KZ·d·fyd)"}},
      {"negative too small", "0,08", "300", "negativo", "0,5",
       {fyk, fcd, "dmin = √(Md/((0,68·KXLIM − 0,272·KXLIM²)·bw·fcd))", "se d < dmin"}},
  };
  for (const MemorialPath& p : paths) {
    SCOPED_TRACE(p.name);
    // The rows share the fixture's program, so its values are reset here; otherwise a KXLIM or
    // sign chosen for one row would remain for the next. The form is new too, which gives each row
    // a memorial of its own.
    u = Unit2Values{};
    TForm2 f(program);
    FillSection(f, p.hf, p.md);
    f.Pick(f.ComboBox1, p.sign);
    if (*p.kxlim) f.Pick(f.ComboBox2, p.kxlim);
    f.Click(f.Button1);
    ASSERT_TRUE(host.TakeMessages().empty());
    const Memorial m = f.MemorialOf();
    EXPECT_TRUE(m.warnings.empty());
    ASSERT_FALSE(m.sections.empty());
    EXPECT_EQ(m.sections[0].heading, "Dimensionamento da armadura de tração");
    // fyk is a constant, with no formula; a case is listed by its comparison.
    EXPECT_EQ(StepFormulas(m), p.steps);
    // A path that ends too small records no As, and the branch below then checks that the window
    // says so.
    if (const MemorialLine* as = LastStep(m, "As")) {
      EXPECT_EQ(as->shown, f.edtASSIMPLES.text());
      EXPECT_EQ(LastStep(m, "KX")->shown, f.edtKX.text());
      EXPECT_EQ(LastStep(m, "KZ")->shown, f.edtKZ.text());
    } else {
      EXPECT_EQ(f.edtNOTA2.text(), kTooSmall);
    }
  }
}

// The double reinforcement continues the memorial with its own part; both
// areas are stated as the window shows them, As' rounded and As in full.
TEST_F(TeeFormTest, TheMemorialOfTheDoubleReinforcementStatesBothAreasAsShown) {
  Section("0,08", "700");
  Choose("positivo", "0,5");
  form.Click(form.Button1);
  form.EditText(form.edtDLINHA, "0,04");
  form.Click(form.Button2);
  ASSERT_TRUE(host.TakeMessages().empty());
  const Memorial m = form.MemorialOf();
  EXPECT_TRUE(m.warnings.empty());
  ASSERT_EQ(m.sections.size(), 3u);  // the design, the double steel, the results
  EXPECT_EQ(m.sections[1].heading, "Armadura dupla (compressão e tração)");
  Memorial part;
  // Wraps the one section in a memorial of its own, so that StepFormulas lists only the double
  // reinforcement and not the design before it.
  part.sections.push_back(m.sections[1]);
  EXPECT_EQ(StepFormulas(part),
            (std::vector<std::string>{
                "fyk = ", "fcd = fck·1000/γc", "Mlim = d²·bw·fcd·0,68·KXLIM·(1 − 0,4·KXLIM)",
                "fyd = fyk/γs",
                "As = Mlim/((1 − 0,4·KXLIM)·d·fyd) + (Md − Mlim)/((d − d')·fyd)",
                "ε's = 0,0035·(KXLIM·d − d')/(KXLIM·d)", "se ε's ≥ 0,00207", "σ's = fyk",
                "As' = (Md − Mlim)/((d − d')·σ's/γs)"}));
  const MemorialLine* as = LastStep(m, "As");
  const MemorialLine* asLinha = LastStep(m, "As'");
  ASSERT_TRUE(as && asLinha);
  // The first calculation found the section too small and recorded no As, so the last As in the
  // whole memorial is the double design's.
  EXPECT_EQ(as->shown, form.edtASDUPLA.text());
  EXPECT_EQ(as->shownHow, CalcTrace::kAsIs);
  EXPECT_EQ(asLinha->shown, form.edtASLINHA.text());
  EXPECT_EQ(asLinha->shownHow, CalcTrace::kRounded3);
}


// "Detalhamento" is hidden until a calculation writes results or a double
// design has its As and ε's, as in the rectangular design window, and is
// never hidden again; the steel it hands on is the double design's while the
// last "Calcular" found the section too small.
struct DetailButtonCase {
  const char* name;
  const char* sign;
  const char* hf;
  const char* md;
  const char* dLinha;  // pressed "Calcular" of the double design when not null
  // Whether the button is visible at the end of the row.
  bool shown;
  // Whether the double design supplies the steel. It can be true with the button hidden: a too
  // small section sets it before any double reinforcement is computed.
  bool doubleGoesOn;
};

class DetailButton : public TeeFormTest, public ::testing::WithParamInterface<DetailButtonCase> {};

TEST_P(DetailButton, ShownByResults) {
  const DetailButtonCase& c = GetParam();
  // Checked before any click, so a button shown at the end was shown by this row's own run.
  EXPECT_FALSE(form.btndet.shown());
  Section(c.hf, c.md);
  Choose(c.sign, "0,5");
  form.Click(form.Button1);
  if (c.dLinha) {
    form.EditText(form.edtDLINHA, c.dLinha);
    form.Click(form.Button2);
  }
  // Some rows are meant to fail, and their texts are checked in other tests; here the messages are
  // only taken away.
  host.TakeMessages();
  EXPECT_EQ(form.btndet.shown(), c.shown);
  EXPECT_EQ(form.DoubleDesignGoesOn(), c.doubleGoesOn);
  // Compares addresses, so it checks which field is handed on and not merely an equal text; both
  // fields may be empty.
  EXPECT_EQ(&form.RequiredSteelField(),
            c.doubleGoesOn ? static_cast<const Control*>(&form.edtASDUPLA) : &form.edtASSIMPLES);
}

// The failing rows fix the order inside the double design. With d' = 0,5 the division by d − d'
// fails at As, before the button is shown; with d' = 0,25 As and ε's exist, so it is shown
// although As' then fails.
INSTANTIATE_TEST_SUITE_P(
    TeeDesign, DetailButton,
    ::testing::Values(
        DetailButtonCase{"flange_rectangle", "positivo", "0,1", "300", nullptr, true, false},
        DetailButtonCase{"tee", "positivo", "0,08", "500", nullptr, true, false},
        DetailButtonCase{"negative", "negativo", "0,1", "150", nullptr, true, false},
        DetailButtonCase{"too_small", "positivo", "0,08", "700", nullptr, false, true},
        DetailButtonCase{"double_design", "positivo", "0,08", "700", "0,04", true, true},
        // ε's = 0: As is computed, the button shown, As' fails.
        DetailButtonCase{"double_design_failing_at_As_linha", "positivo", "0,08", "700", "0,25",
                         true, true},
        DetailButtonCase{"double_design_failing_at_As", "positivo", "0,08", "700", "0,5", false,
                         true},
        DetailButtonCase{"no_sign", "", "0,1", "300", nullptr, false, false},
        DetailButtonCase{"unreadable", "positivo", "0,1", "x", nullptr, false, false}),
    testing::RowName());

TEST_F(TeeFormTest, DetailButtonStaysShownAfterATooSmallSection) {
  Section("0,1", "300");
  Choose("positivo", "0,5");
  form.Click(form.Button1);
  ASSERT_TRUE(form.btndet.shown());
  // Same form, with the sign and KXLIM still chosen. Mw = 364.857 now exceeds Mlim = 242.857, a
  // result that would not show the button in a window just opened.
  Section("0,08", "700");
  form.Click(form.Button1);
  EXPECT_TRUE(form.GroupBox1.shown());
  EXPECT_TRUE(form.btndet.shown());
  // The steel source follows the latest calculation although the button's visibility does not:
  // after the success it would be the simple design's field, now it is the double design's.
  EXPECT_TRUE(form.DoubleDesignGoesOn());
  EXPECT_TRUE(host.messages.empty());
}

}  // namespace
}  // namespace dorva
