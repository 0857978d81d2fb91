#include "rect_detailing/unit3.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/testing/named_rows.h"
#include "common/testing/test_session.h"
#include "common/memorial.h"
#include "common/testing/fake_host.h"

namespace dorva {
namespace {

using Lines = std::vector<std::string>;

using dorva::testing::RowName;
DORVA_PRINT_ROWS_BY_NAME

const std::string S(29, '=');
const char* const kAbove = "Armadura acima de 40 cm²: detalhe manualmente";
const char* const kNarrow = "Aumente o bw ou detalhe manualmente";
const char* const kSafe = "Está a favor da segurança";
const char* const kRedesign = "Redimensionar com d real";

// The texts typed into the input fields; As' only when not empty.
struct Section {
  std::string bw = "0,2", h = "0,5", d = "0,45", fie = "5", fck = "25", gc = "1,4",
              gs = "1,15", as = "5", asl;
};

// The three settings picked; an empty text is not picked.
struct Settings {
  const char* cls = "II-  Moderada";
  const char* tol = "10 mm";
  const char* brita = "Brita 1  (19mm)";
};

// bw 0,12, h 0,3, class I with 10 mm (c = 25 mm), aggregate 19 mm: a web
// that takes two bars of 8 mm to a layer but not three.
Section Narrow(const char* as, const char* d = "0,26") {
  Section s;
  s.bw = "0,12";
  s.h = "0,3";
  s.d = d;
  s.fck = "20";
  s.as = as;
  return s;
}
const Settings kNarrowSettings{"I -  Fraca", "10 mm", "Brita 1  (19mm)"};

// A detailing window in a fresh run, driven as a person drives it.
class DetailWindow : public ::testing::Test {
 protected:
  testing::FakeHost host;
  testing::TestSession program{host};
  std::unique_ptr<TForm3> form = std::make_unique<TForm3>(program);
  Unit3Values& u = program.Values<Unit3Values>();

  void Enter(const Section& s) {
    TForm3& f = *form;
    f.EditText(f.edtBw, s.bw);
    f.EditText(f.edtH, s.h);
    f.EditText(f.edtD, s.d);
    f.EditText(f.edtFIE, s.fie);
    f.EditText(f.edtFCK, s.fck);
    f.EditText(f.edtGAMAC, s.gc);
    f.EditText(f.edtGAMAS, s.gs);
    f.EditText(f.edtAST, s.as);
    if (!s.asl.empty()) f.EditText(f.edtASTLINHA, s.asl);
  }
  void Pick(const Settings& s) {
    if (*s.cls) form->Pick(form->ComboBox1, s.cls);
    if (*s.tol) form->Pick(form->ComboBox2, s.tol);
    if (*s.brita) form->Pick(form->ComboBox4, s.brita);
  }
  void Compression(bool on) {
    form->Pick(form->ComboBox3, on ? "Armadura dupla" : "Apenas porta estribos");
  }
  void Calcular() { form->Click(form->Button2); }
  void Detalhar() {
    EXPECT_TRUE(form->Button1.reachable()) << "Detalhar pressed while disabled";
    form->Click(form->Button1);
  }
  // Settings, fields, "Calcular " and "Detalhar", with no message shown.
  void Detail(const Section& s, const Settings& settings = {}) {
    Pick(settings);
    Enter(s);
    Calcular();
    Detalhar();
    EXPECT_TRUE(host.messages.empty());
  }
  void Reopen() {
    form.reset();
    form = std::make_unique<TForm3>(program);
  }
  std::string Text(const char* name) const { return form->Find(name)->text(); }
  bool Shown(const char* name) const { return form->Find(name)->shown(); }
  const Lines& MemoLines(const char* name) const { return form->Find(name)->lines(); }
};

// ---------------------------------------------------------------------------
// Controls at the start.

struct ControlStart {
  const char* name;
  ControlKind kind;
  const char* parent;  // "" at the top level
  const char* text;
  bool shown;
  bool enabled;
};

TEST_F(DetailWindow, ControlsStartAsListed) {
  using K = ControlKind;
  const ControlStart rows[] = {
      {"Panel1", K::Group, "", "", true, true},
      {"StaticText1", K::Label, "Panel1", "Dados de Entrada", true, true},
      {"edtBw", K::Edit, "Panel1", "", true, true},
      {"edtH", K::Edit, "Panel1", "", true, true},
      {"edtD", K::Edit, "Panel1", "", true, true},
      {"edtFIE", K::Edit, "Panel1", "", true, true},
      {"edtGAMAC", K::Edit, "Panel1", "", true, true},
      {"edtGAMAS", K::Edit, "Panel1", "", true, true},
      {"ComboBox4", K::Combo, "Panel1", "Tipo de brita", true, true},
      {"edtFCK", K::Edit, "Panel1", "", true, true},
      {"ComboBox3", K::Combo, "Panel1", "Arm. de compressão", true, true},
      {"edtAST", K::Edit, "Panel1", "", true, true},
      {"Label1", K::Label, "Panel1", "As' (cm²)", false, true},
      {"edtASTLINHA", K::Edit, "Panel1", "", false, true},
      {"GroupBox1", K::Group, "Panel1", "Proteção e Cobrimento", true, true},
      {"ComboBox1", K::Combo, "GroupBox1", "Classe de Agressividade", true, true},
      {"ComboBox2", K::Combo, "GroupBox1", "Tolerância de Execução", true, true},
      {"Button2", K::Button, "Panel1", "Calcular ", true, true},
      {"Button1", K::Button, "Panel1", "Detalhar", true, false},
      {"BitBtn1", K::Button, "Panel1", "&Fechar", true, true},
      {"Panel2", K::Group, "", "", true, true},
      {"StaticText2", K::Label, "Panel2", "Resultados", true, true},
      {"Image1", K::Picture, "Panel2", "", true, true},
      {"Label13", K::Label, "Panel2", "As :", true, true},
      {"edtASTTAB", K::Edit, "Panel2", "", true, true},
      {"Label7", K::Label, "Panel2", "As' :", false, true},
      {"edtASTLTAB", K::Edit, "Panel2", "", false, true},
      {"edtNOTA1", K::Edit, "Panel2", "", false, true},
      {"edtNOTA2", K::Edit, "Panel2", "", false, true},
      {"Label14", K::Label, "Panel2", "Detalhamento da armadura positiva", true, true},
      {"Memo1", K::Memo, "Panel2", "", true, true},
      {"Label15", K::Label, "Panel2", "Detalhamento da armadura negativa", false, true},
      {"Memo2", K::Memo, "Panel2", "", false, true},
      {"ded", K::Group, "Panel2", "Altura Útil Real - Armadura Positiva", true, true},
      {"Label19", K::Label, "ded", "d =", true, true},
      {"edtdrap", K::Edit, "ded", "", true, true},
      {"Label21", K::Label, "ded", "m", true, true},
      {"edtNOTA3", K::Edit, "ded", "", true, true},
      {"GroupBox3", K::Group, "Panel2", "Altura Útil Real - Armadura Negativa", false, true},
      {"Label20", K::Label, "GroupBox3", "d =", true, true},
      {"edtdran", K::Edit, "GroupBox3", "", false, true},
      {"Label22", K::Label, "GroupBox3", "m", true, true},
      {"edtNOTA4", K::Edit, "GroupBox3", "", false, true},
      {"Button3", K::Button, "", "ELS-W", true, true},
  };
  EXPECT_EQ(form->caption(), "DORVA - Detalhamento da Seção Retangular");
  EXPECT_EQ(form->className(), "TForm3");
  for (const ControlStart& r : rows) {
    SCOPED_TRACE(r.name);
    const Control* c = form->Find(r.name);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->kind(), r.kind);
    EXPECT_EQ(c->parent() ? c->parent()->name() : "", r.parent);
    EXPECT_EQ(c->text(), r.text);
    EXPECT_EQ(c->shown(), r.shown);
    EXPECT_EQ(c->enabled(), r.enabled);
  }
  EXPECT_EQ(form->ComboBox1.items(),
            (Lines{"I -  Fraca", "II-  Moderada", "III- Forte", "IV- Muito Forte"}));
  EXPECT_EQ(form->ComboBox2.items(), (Lines{"5 mm", "10 mm", ""}));
  EXPECT_EQ(form->ComboBox3.items(), (Lines{"Armadura dupla", "Apenas porta estribos"}));
  EXPECT_EQ(form->ComboBox4.items(), (Lines{"Brita 0  (9,5mm)", "Brita 1  (19mm)",
                                            "Brita 2  (25mm)", "Brita 3  (38mm)"}));
  EXPECT_EQ(MemoLines("Memo1"), Lines{""});
  EXPECT_TRUE(MemoLines("Memo2").empty());
}

// ---------------------------------------------------------------------------
// Settings.

struct ComboCase {
  const char* name;
  const char* combo;
  const char* before;  // item picked first ("" for none)
  const char* text;    // the text then given to the combo
  double (*value)(const Unit3Values&);
  double expected;
};

double Cmin(const Unit3Values& u) { return u.cmin.value(); }
double Dc(const Unit3Values& u) { return u.dc.value(); }
double Dmax(const Unit3Values& u) { return u.dmax.value(); }

class SettingCombos : public DetailWindow, public ::testing::WithParamInterface<ComboCase> {};

TEST_P(SettingCombos, ExactItemTextsOnly) {
  const ComboCase& c = GetParam();
  Control& combo = *form->Find(c.combo);
  if (*c.before) form->Pick(combo, c.before);
  form->EditText(combo, c.text);
  EXPECT_EQ(c.value(u), c.expected);
  EXPECT_TRUE(host.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Detailing, SettingCombos,
    ::testing::Values(
        ComboCase{"class_I", "ComboBox1", "", "I -  Fraca", Cmin, 0.015},
        ComboCase{"class_II", "ComboBox1", "", "II-  Moderada", Cmin, 0.02},
        ComboCase{"class_III", "ComboBox1", "", "III- Forte", Cmin, 0.03},
        ComboCase{"class_IV", "ComboBox1", "", "IV- Muito Forte", Cmin, 0.04},
        ComboCase{"class_I_without_blank", "ComboBox1", "III- Forte", "I-  Fraca", Cmin, 0.03},
        ComboCase{"class_II_one_blank", "ComboBox1", "", "II- Moderada", Cmin, 0.0},
        ComboCase{"class_initial_text", "ComboBox1", "IV- Muito Forte", "Classe de Agressividade",
                  Cmin, 0.04},
        ComboCase{"class_as_number", "ComboBox1", "", "0,02", Cmin, 0.0},
        ComboCase{"tolerance_5", "ComboBox2", "", "5 mm", Dc, 0.005},
        ComboCase{"tolerance_10", "ComboBox2", "", "10 mm", Dc, 0.01},
        ComboCase{"tolerance_empty_item", "ComboBox2", "10 mm", "", Dc, 0.01},
        ComboCase{"tolerance_without_blank", "ComboBox2", "5 mm", "10mm", Dc, 0.005},
        ComboCase{"aggregate_0", "ComboBox4", "", "Brita 0  (9,5mm)", Dmax, 9.5},
        ComboCase{"aggregate_1", "ComboBox4", "", "Brita 1  (19mm)", Dmax, 19.0},
        ComboCase{"aggregate_2", "ComboBox4", "", "Brita 2  (25mm)", Dmax, 25.0},
        ComboCase{"aggregate_3", "ComboBox4", "", "Brita 3  (38mm)", Dmax, 38.0},
        ComboCase{"aggregate_one_blank", "ComboBox4", "Brita 2  (25mm)", "Brita 1 (19mm)", Dmax,
                  25.0},
        ComboCase{"aggregate_lower_case", "ComboBox4", "", "brita 1  (19mm)", Dmax, 0.0}),
    RowName());

TEST_F(DetailWindow, TypedTextCountsOnlyWhenItEqualsAnItem) {
  form->Pick(form->ComboBox2, "5 mm");
  form->EditText(form->ComboBox2, "");
  form->TypeText(form->ComboBox2, "10 m");
  EXPECT_EQ(u.dc.value(), 0.005);
  form->TypeText(form->ComboBox2, "m");
  EXPECT_EQ(u.dc.value(), 0.01);
  EXPECT_TRUE(host.messages.empty());
}

// The cover line and d_real of 4 bars of 12,5 mm: the ends of the settings
// and the sum stored just below 35 mm (every class and tolerance is the
// cover table's, detail_calc_test). In one layer y_cg = c/10 + 0,625 + 0,5
// cm, d_real = (50 − y_cg)/100; the larger covers leave room for three to a
// layer, and the one bar over goes as 2 and 2, 3,25 cm apart.
struct CoverCase {
  const char* name;
  Settings settings;
  const char* line;
  const char* drap;
};

class CoverSettings : public DetailWindow, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(CoverSettings, LineAndRealDepth) {
  Detail(Section{}, GetParam().settings);
  ASSERT_EQ(MemoLines("Memo1").size(), 11u);
  EXPECT_EQ(MemoLines("Memo1")[7], GetParam().line);
  EXPECT_EQ(Text("edtdrap"), GetParam().drap);
}

INSTANTIATE_TEST_SUITE_P(
    Detailing, CoverSettings,
    ::testing::Values(
        CoverCase{"I_5", {"I -  Fraca", "5 mm", "Brita 1  (19mm)"}, "cobrimento = 20mm", "0,47"},
        CoverCase{"I_10", {"I -  Fraca", "10 mm", "Brita 1  (19mm)"}, "cobrimento = 25mm", "0,46"},
        // Just below 35 mm, shown as 35: W = 120, s(4) = 22,67 < 22,8; layers
        // at 4,625 and 7,875 cm (a hair lower), y_cg a hair below 6,25 gives
        // a hair above 0,4375 → 0,44.
        CoverCase{"III_5", {"III- Forte", "5 mm", "Brita 1  (19mm)"}, "cobrimento = 35mm",
                  "0,44"},
        // W = 90: layers at 6,125 and 9,375 cm, y_cg = 7,75, d_real 0,4225.
        CoverCase{"IV_10", {"IV- Muito Forte", "10 mm", "Brita 1  (19mm)"}, "cobrimento = 50mm",
                  "0,42"},
        CoverCase{"class_only", {"III- Forte", "", "Brita 1  (19mm)"}, "cobrimento = 30mm",
                  "0,46"},
        CoverCase{"tolerance_only", {"", "10 mm", "Brita 1  (19mm)"}, "cobrimento = 10mm",
                  "0,48"},
        CoverCase{"nothing_picked", {"", "", ""}, "cobrimento = 0mm", "0,49"}),
    RowName());

// Spacings without an aggregate reduce to 20 mm (or the bar): with c = 0,
// W = 200 − 10 = 190 and s(4) = (190 − 52)/3 = 46.
// "ELS-W" asks the run for the road onward from this window, and opens
// nothing itself.
TEST_F(DetailWindow, ElsWAsksTheRunForTheRoadOnward) {
  Detail(Section{}, kNarrowSettings);
  ASSERT_TRUE(form->Button3.reachable());
  form->Click(form->Button3);
  ASSERT_EQ(program.handOffs.size(), 1u);
  EXPECT_EQ(program.handOffs[0].from, form.get());
  EXPECT_EQ(program.handOffs[0].fromWindow, WindowKeyOf<TForm3>());
  EXPECT_EQ(program.handOffs[0].way, Way::Onward);
  EXPECT_TRUE(host.shown.empty());
}

TEST_F(DetailWindow, NothingPickedGivesZeroCoverAndBareMinimumSpacings) {
  Detail(Section{}, Settings{"", "", ""});
  EXPECT_EQ(MemoLines("Memo1"),
            (Lines{S, "Total de barras: 4 barras de 12,5mm", S,
                   "Máximo de barras por camada: 4 com ah=46mm", S, "av= 20mm", S,
                   "cobrimento = 0mm", S, "1ª camada com 4 barras de 12,5mm", S}));
}

TEST_F(DetailWindow, CompressionChoiceShowsAndHidesItsControls) {
  const char* const controls[] = {"Label1", "edtASTLINHA", "Label7", "edtASTLTAB"};
  const char* const neverShown[] = {"Memo2", "Label15", "GroupBox3", "edtdran", "edtNOTA4"};
  Compression(true);
  EXPECT_EQ(u.compression, 1);
  for (const char* name : controls) EXPECT_TRUE(Shown(name)) << name;
  for (const char* name : neverShown) EXPECT_FALSE(Shown(name)) << name;

  form->EditText(form->edtASTLINHA, "1,5");
  Enter(Section{});
  Calcular();
  Compression(false);
  EXPECT_EQ(u.compression, 0);
  for (const char* name : controls) EXPECT_FALSE(Shown(name)) << name;
  for (const char* name : neverShown) EXPECT_FALSE(Shown(name)) << name;
  EXPECT_EQ(Text("edtASTLINHA"), "1,5");
  EXPECT_EQ(Text("edtASTLTAB"), "3 barras de 8 mm (1,5cm²)");

  form->EditText(form->ComboBox3, "Armadura");
  EXPECT_EQ(u.compression, 0);
  EXPECT_FALSE(Shown("edtASTLINHA"));
}

// ---------------------------------------------------------------------------
// "Calcular ": the bar options.

struct OptionCase {
  const char* name;
  const char* as;
  const char* text;  // edtASTTAB
  int row;           // 0: no option
};

class Options : public DetailWindow, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(Options, SmallestOptionCoveringAs) {
  const OptionCase& c = GetParam();
  form->EditText(form->edtAST, c.as);
  Calcular();
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(Text("edtASTTAB"), c.text);
  EXPECT_EQ(u.row, c.row);
  EXPECT_EQ(form->Button1.enabled(), c.row != 0);
  EXPECT_EQ(u.AsLOpt.value(), 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    Detailing, Options,
    ::testing::Values(OptionCase{"equal_to_row_10", "2,4", "3 barras de 10 mm (2,4cm²)", 10},
                      OptionCase{"above_row_10", "2,41", "2 barras de 12,5 mm (2,5cm²)", 11},
                      OptionCase{"zero", "0", "2 barras de 6,3 mm (0,64cm²)", 1},
                      OptionCase{"negative", "-2", "2 barras de 6,3 mm (0,64cm²)", 1},
                      OptionCase{"row_5", "1,5", "3 barras de 8 mm (1,5cm²)", 5},
                      OptionCase{"row_25", "9", "3 barras de 20 mm (9,45cm²)", 25},
                      OptionCase{"last_row", "40", "8 barras de 25 mm (40cm²)", 38},
                      OptionCase{"blanks_around", " 5 ", "4 barras de 12,5 mm (5cm²)", 18},
                      OptionCase{"above_table", "40,01", kAbove, 0},
                      OptionCase{"double_design_area", "46,7", kAbove, 0}),
    RowName());

TEST_F(DetailWindow, CompressionOptionWithTheChoice) {
  Compression(true);
  Section s;
  s.asl = "2,41";
  Enter(s);
  Calcular();
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(Text("edtASTTAB"), "4 barras de 12,5 mm (5cm²)");
  EXPECT_EQ(Text("edtASTLTAB"), "2 barras de 12,5 mm (2,5cm²)");
  EXPECT_EQ(u.AsOpt.value(), 5.0);
  EXPECT_EQ(u.AsLOpt.value(), 2.5);
  EXPECT_TRUE(form->Button1.enabled());
}

TEST_F(DetailWindow, WithoutTheChoiceCompressionAreaIsZeroAndItsFieldUntouched) {
  Compression(true);
  Section s;
  s.asl = "1,5";
  Enter(s);
  Calcular();
  ASSERT_EQ(u.AsLOpt.value(), 1.5);
  Compression(false);
  form->EditText(form->edtASTLINHA, "not read");
  Calcular();
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(u.AsLOpt.value(), 0.0);
  EXPECT_EQ(Text("edtASTLTAB"), "3 barras de 8 mm (1,5cm²)");
}

// A press clears the results of the layout before it reads anything.
TEST_F(DetailWindow, CalcularClearsTheEarlierLayout) {
  Compression(true);
  Section s = Narrow("1,5");
  s.asl = "1,5";
  Detail(s, kNarrowSettings);
  ASSERT_EQ(u.table[4].bars, 4);  // the odd count raised
  form->EditText(form->edtFCK, "80");
  Detalhar();  // stops at the minimum, notes shown
  ASSERT_TRUE(Shown("edtNOTA1"));
  ASSERT_FALSE(MemoLines("Memo2").empty());

  Calcular();
  EXPECT_TRUE(host.messages.empty());
  EXPECT_TRUE(MemoLines("Memo1").empty());
  EXPECT_TRUE(MemoLines("Memo2").empty());
  EXPECT_FALSE(Shown("edtNOTA1"));
  EXPECT_FALSE(Shown("edtNOTA2"));
  EXPECT_EQ(Text("edtNOTA1"), "Deve-se detalhar para armadura mínima");
  EXPECT_EQ(Text("edtdrap"), "  ");
  EXPECT_EQ(Text("edtdran"), "  ");
  EXPECT_EQ(Text("edtNOTA3"), "  ");
  EXPECT_EQ(Text("edtNOTA4"), "   ");
  EXPECT_EQ(u.table[4].bars, 3);
  EXPECT_TRUE(form->Button1.enabled());
}

struct ReadFailure {
  const char* name;
  const char* as;
  const char* message;
};

class CalcularFailures : public DetailWindow, public ::testing::WithParamInterface<ReadFailure> {};

// The table, memos, notes and fields are reset before the read fails; the
// options of the last complete press stay, and "Detalhar" works on them.
TEST_P(CalcularFailures, BlankButKeepTheOptions) {
  Detail(Narrow("1,5"), kNarrowSettings);
  const Lines laidOut = MemoLines("Memo1");
  ASSERT_EQ(u.table[4].bars, 4);
  form->EditText(form->edtAST, GetParam().as);
  Calcular();
  EXPECT_EQ(host.TakeMessages(), Lines{GetParam().message});
  EXPECT_TRUE(MemoLines("Memo1").empty());
  EXPECT_EQ(Text("edtdrap"), "  ");
  EXPECT_EQ(Text("edtNOTA3"), "  ");
  EXPECT_EQ(u.table[4].bars, 3);
  EXPECT_EQ(Text("edtASTTAB"), "3 barras de 8 mm (1,5cm²)");
  EXPECT_EQ(u.row, 5);
  EXPECT_EQ(u.As.value(), 1.5);
  EXPECT_TRUE(form->Button1.enabled());
  Detalhar();
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(MemoLines("Memo1"), laidOut);
  EXPECT_EQ(u.table[4].bars, 4);
}

INSTANTIATE_TEST_SUITE_P(
    Detailing, CalcularFailures,
    ::testing::Values(
        ReadFailure{"empty", "", "'' is not a valid floating point value."},
        ReadFailure{"full_stop", "2.4", "'2.4' is not a valid floating point value."},
        ReadFailure{"unit", "5cm2", "'5cm2' is not a valid floating point value."},
        ReadFailure{"beyond_double", "1E400", "Floating point overflow."}),
    RowName());

TEST_F(DetailWindow, FailedFirstReadLeavesDetalharDisabled) {
  Calcular();
  EXPECT_EQ(host.TakeMessages(), Lines{"'' is not a valid floating point value."});
  EXPECT_FALSE(form->Button1.enabled());
  EXPECT_EQ(Text("edtASTTAB"), "");
  EXPECT_EQ(Text("edtdrap"), "  ");
  EXPECT_TRUE(MemoLines("Memo1").empty());
}

// As is stored before As' fails to read; the options stay those of before.
TEST_F(DetailWindow, FailedCompressionReadKeepsAsRead) {
  Section s;
  Enter(s);
  Calcular();
  ASSERT_EQ(u.row, 18);
  Compression(true);
  form->EditText(form->edtAST, "2,4");
  Calcular();
  EXPECT_EQ(host.TakeMessages(), Lines{"'' is not a valid floating point value."});
  EXPECT_EQ(u.As.value(), 2.4);
  EXPECT_EQ(u.row, 18);
  EXPECT_EQ(Text("edtASTTAB"), "4 barras de 12,5 mm (5cm²)");
  EXPECT_EQ(Text("edtASTLTAB"), "");
}

// Above the table there is no option: the field says so and "Detalhar" is
// disabled, so no earlier option can be laid out. An As above the table
// ends the press there: As' is read but not searched, and edtASTLTAB keeps
// the earlier option's text.
struct AboveCase {
  const char* name;
  bool compression;
  const char *as, *asl;
  const char *tab, *ltab;
};

class AboveTable : public DetailWindow, public ::testing::WithParamInterface<AboveCase> {};

TEST_P(AboveTable, NoOptionAndDetalharDisabled) {
  const AboveCase& c = GetParam();
  Section s;
  s.asl = "1";
  Enter(s);
  Compression(true);
  Calcular();
  ASSERT_TRUE(form->Button1.enabled());
  if (!c.compression) Compression(false);
  form->EditText(form->edtAST, c.as);
  form->EditText(form->edtASTLINHA, c.asl);
  Calcular();
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(Text("edtASTTAB"), c.tab);
  EXPECT_EQ(Text("edtASTLTAB"), c.ltab);
  EXPECT_FALSE(form->Button1.enabled());

  // A press with areas in the table enables it again.
  form->EditText(form->edtAST, "5");
  form->EditText(form->edtASTLINHA, "1");
  Calcular();
  EXPECT_TRUE(form->Button1.enabled());
}

INSTANTIATE_TEST_SUITE_P(
    Detailing, AboveTable,
    ::testing::Values(
        AboveCase{"tension", false, "46,7", "99", kAbove, "2 barras de 8 mm (1cm²)"},
        AboveCase{"tension_with_compression", true, "46,7", "1,5", kAbove,
                  "2 barras de 8 mm (1cm²)"},
        AboveCase{"compression_only", true, "5", "46,7", "4 barras de 12,5 mm (5cm²)", kAbove},
        AboveCase{"both", true, "41", "40,5", kAbove, "2 barras de 8 mm (1cm²)"}),
    RowName());

// After a press whose As' lay above the table there is no compression option:
// switching the choice back and forth lays out none.
TEST_F(DetailWindow, CompressionAboveTableLeavesNoOptionForLater) {
  Compression(true);
  Section s;
  s.asl = "46,7";
  Enter(s);
  Calcular();
  Compression(false);
  Calcular();
  Compression(true);
  Detalhar();
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(MemoLines("Memo1").size(), 11u);
  EXPECT_TRUE(MemoLines("Memo2").empty());
}

// ---------------------------------------------------------------------------
// "Detalhar": worked layouts. Expected lines, d_real and verdicts by hand:
// W = 1000·bw − 2(c + φt), s(k) = (W − 1.04kφ)/(k − 1), y_1 = c/10 + φ/20 + φt/10.

struct LayoutCase {
  const char* name;
  Section section;
  Settings settings;
  Lines memo1;
  const char* drap;
  const char* nota3;
};

class Layouts : public DetailWindow, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(Layouts, MemoDepthAndVerdict) {
  const LayoutCase& c = GetParam();
  Detail(c.section, c.settings);
  EXPECT_EQ(MemoLines("Memo1"), c.memo1);
  EXPECT_EQ(Text("edtdrap"), c.drap);
  EXPECT_EQ(Text("edtNOTA3"), c.nota3);
  EXPECT_FALSE(Shown("edtNOTA1"));
  EXPECT_FALSE(Shown("edtNOTA2"));
  EXPECT_TRUE(MemoLines("Memo2").empty());
}

Section Sized(const char* bw, const char* h, const char* d, const char* fck, const char* as,
              const char* fie = "5") {
  Section s;
  s.bw = bw;
  s.h = h;
  s.d = d;
  s.fck = fck;
  s.as = as;
  s.fie = fie;
  return s;
}

Section WithFactors(Section s, const char* gc, const char* gs) {
  s.gc = gc;
  s.gs = gs;
  return s;
}

INSTANTIATE_TEST_SUITE_P(
    Detailing, Layouts,
    ::testing::Values(
        // c = 30, W = 130: s(4) = 26 fits. y_cg = 3 + 0,625 + 0,5 = 4,125 cm,
        // d_real = 0,45875 → 0,46 > 0,45 (a single layer gets its verdict too).
        LayoutCase{"one_layer",
                   Section{},
                   Settings{},
                   {S, "Total de barras: 4 barras de 12,5mm", S,
                    "Máximo de barras por camada: 4 com ah=26mm", S, "av= 20mm", S,
                    "cobrimento = 30mm", S, "1ª camada com 4 barras de 12,5mm", S},
                   "0,46",
                   kSafe},
        LayoutCase{"one_layer_equal_depth",
                   Sized("0,2", "0,5", "0,46", "25", "5"),
                   Settings{},
                   {S, "Total de barras: 4 barras de 12,5mm", S,
                    "Máximo de barras por camada: 4 com ah=26mm", S, "av= 20mm", S,
                    "cobrimento = 30mm", S, "1ª camada com 4 barras de 12,5mm", S},
                   "0,46",
                   kRedesign},
        // W = 90: s(3) = 29,4, s(4) = 16,13; 7 = 2·3 + 1. y = 3,5; 6,5; 9,5
        // weighted 3, 2, 2 as listed: y_cg = 42,5/7, d_real = 0,3393 → 0,34.
        LayoutCase{"one_bar_over",
                   Sized("0,15", "0,4", "0,35", "20", "5,2"),
                   kNarrowSettings,
                   {S, "Total de barras: 7 barras de 10mm", S,
                    "Máximo de barras por camada: 3 com ah=29,4mm", S, "av= 20mm", S,
                    "cobrimento = 25mm", S, "1ª camada com 3 barras com 10mm",
                    "2ª camada com 2 barras com 10mm", "3ª camada com 2 barras com 10mm"},
                   "0,34",
                   kRedesign},
        // W = 60: s(2) = 43,36, s(3) = 17,52; 3 bars become 4. y = 3,4 and
        // 6,2, y_cg = 4,8, d_real = 0,252 → 0,25.
        // W = 249,95 − 58 = 191,95: s(5) = 31,74, s(6) = 23,39 > 22,8 fails
        // only at the second decimal: 5 to a layer, 6 = 1·5 + 1. y = 3,525
        // and 6,775 weighted 4 and 2 as listed: y_cg = 27,65/6, d_real =
        // 0,4539 → 0,45, not above d. Weighted 5 and 1 (the bars as not laid
        // out) y_cg would be 24,4/6 and d_real 0,46, "Está a favor".
        LayoutCase{"one_bar_over_asks_to_redesign",
                   Sized("0,24995", "0,5", "0,45", "25", "7,5", "4"),
                   kNarrowSettings,
                   {S, "Total de barras: 6 barras de 12,5mm", S,
                    "Máximo de barras por camada: 5 com ah=31,74mm", S, "av= 20mm", S,
                    "cobrimento = 25mm", S, "1ª camada com 4 barras com 12,5mm",
                    "2ª camada com 2 barras com 12,5mm"},
                   "0,45",
                   kRedesign},
        LayoutCase{"odd_in_pairs_redesign",
                   Narrow("1,5", "0,26"),
                   kNarrowSettings,
                   {S, "Total de barras: 4 barras de 8mm", S,
                    "Máximo de barras por camada: 2 com ah=43,36mm", S, "av= 20mm", S,
                    "cobrimento = 25mm", S, "1ª camada com 2 barras de 8mm",
                    "2ª camada com 2 barras de 8mm", S},
                   "0,25",
                   kRedesign},
        LayoutCase{"odd_in_pairs_safe",
                   Narrow("1,5", "0,24"),
                   kNarrowSettings,
                   {S, "Total de barras: 4 barras de 8mm", S,
                    "Máximo de barras por camada: 2 com ah=43,36mm", S, "av= 20mm", S,
                    "cobrimento = 25mm", S, "1ª camada com 2 barras de 8mm",
                    "2ª camada com 2 barras de 8mm", S},
                   "0,25",
                   kSafe},
        // One layer shows s(2) = 60 − 13,104 unrounded.
        LayoutCase{"single_layer_unrounded",
                   Narrow("0,5"),
                   kNarrowSettings,
                   {S, "Total de barras: 2 barras de 6,3mm", S,
                    "Máximo de barras por camada: 2 com ah=46,896mm", S, "av= 20mm", S,
                    "cobrimento = 25mm", S, "1ª camada com 2 barras de 6,3mm", S},
                   "0,27",
                   kSafe},
        // As 0,4 lies below As_min 0,414, its option's 0,64 does not.
        LayoutCase{"typed_below_minimum",
                   Narrow("0,4"),
                   kNarrowSettings,
                   {S, "Total de barras: 2 barras de 6,3mm", S,
                    "Máximo de barras por camada: 2 com ah=46,896mm", S, "av= 20mm", S,
                    "cobrimento = 25mm", S, "1ª camada com 2 barras de 6,3mm", S},
                   "0,27",
                   kSafe},
        // 4 × 16 mm: s(2) = 26,72, s(3) = 5,04; y = 3,8 and 7,4, d = 0,244.
        LayoutCase{"pairs_of_16",
                   Narrow("8"),
                   kNarrowSettings,
                   {S, "Total de barras: 4 barras de 16mm", S,
                    "Máximo de barras por camada: 2 com ah=26,72mm", S, "av= 20mm", S,
                    "cobrimento = 25mm", S, "1ª camada com 2 barras de 16mm",
                    "2ª camada com 2 barras de 16mm", S},
                   "0,24",
                   kRedesign},
        // As_min = 0,035·0,2·0,5·50·1000·1/(50·1) = 3,5 equals the option's
        // area and passes. W = 130: s(4) = 32,24, s(5) = 22,1: 4 and 3 bars;
        // y_cg = (4·3,9 + 3·6,7)/7 = 5,1, d_real = 0,449 → 0,45, equal to d.
        LayoutCase{"minimum_equal_to_option",
                   WithFactors(Sized("0,2", "0,5", "0,45", "50", "3,5"), "1", "1"),
                   Settings{},
                   {S, "Total de barras: 7 barras de 8mm", S,
                    "Máximo de barras por camada: 4 com ah=32,24mm", S, "av= 20mm", S,
                    "cobrimento = 30mm", S, "1ª camada com 4 barras de 8mm",
                    "2ª camada com 3 barras de 8mm", S},
                   "0,45",
                   kRedesign},
        // c = 20, a_h = 20, W = 125 − 46 = 79: s(3) = (79 − 39)/2 = 20 fits.
        LayoutCase{"spacing_at_minimum",
                   Sized("0,125", "0,4", "0,36", "20", "3,75", "3"),
                   Settings{"I -  Fraca", "5 mm", "Brita 0  (9,5mm)"},
                   {S, "Total de barras: 3 barras de 12,5mm", S,
                    "Máximo de barras por camada: 3 com ah=20mm", S, "av= 20mm", S,
                    "cobrimento = 20mm", S, "1ª camada com 3 barras de 12,5mm", S},
                   "0,37",
                   kSafe},
        // W = 120,96 − 56 = 64,96 in decimals, but 0,12096 is stored a little
        // low: s(3) = 19,999999999999999039 in extended precision. That is 20
        // up to rounding noise, so three bars fit in one layer: y = 3,2,
        // d_real = 0,368 → 0,37.
        LayoutCase{"spacing_a_hair_below_minimum",
                   Sized("0,12096", "0,4", "0,36", "20", "1,5", "8"),
                   Settings{"I -  Fraca", "5 mm", "Brita 0  (9,5mm)"},
                   {S, "Total de barras: 3 barras de 8mm", S,
                    "Máximo de barras por camada: 3 com ah=20mm", S, "av= 20mm", S,
                    "cobrimento = 20mm", S, "1ª camada com 3 barras de 8mm", S},
                   "0,37",
                   kSafe},
        // φt 3,01: s(3) = 19,99 does not fit; 3 bars become 4 in pairs with
        // s(2) = 78,98 − 26 = 52,98. y = 2,926 and 6,176, y_cg = 4,551.
        LayoutCase{"spacing_just_below_minimum",
                   Sized("0,125", "0,4", "0,36", "20", "3,75", "3,01"),
                   Settings{"I -  Fraca", "5 mm", "Brita 0  (9,5mm)"},
                   {S, "Total de barras: 4 barras de 12,5mm", S,
                    "Máximo de barras por camada: 2 com ah=52,98mm", S, "av= 20mm", S,
                    "cobrimento = 20mm", S, "1ª camada com 2 barras de 12,5mm",
                    "2ª camada com 2 barras de 12,5mm", S},
                   "0,35",
                   kRedesign}),
    RowName());

// bw 0,1 with c = 40 and φt = 10 leaves no width: not even two bars of 16 mm
// fit, and nothing else is written for them.
TEST_F(DetailWindow, WebTooNarrowForTwoBars) {
  Section s = Sized("0,1", "0,3", "0,26", "20", "4", "10");
  Detail(s, Settings{"III- Forte", "10 mm", "Brita 3  (38mm)"});
  EXPECT_EQ(MemoLines("Memo1"), Lines{kNarrow});
  EXPECT_EQ(Text("edtdrap"), "  ");
  EXPECT_EQ(Text("edtNOTA3"), "  ");
  EXPECT_EQ(u.table[15].bars, 2);
}

// A second press after a layout in a narrower web: the earlier multi-layer
// verdict does not stay beside the single layer's d_real. The raised count
// (4 bars) still holds.
TEST_F(DetailWindow, SingleLayerReplacesAnEarlierVerdict) {
  Detail(Narrow("1,5", "0,26"), kNarrowSettings);
  ASSERT_EQ(Text("edtNOTA3"), kRedesign);
  form->EditText(form->edtBw, "0,3");
  Detalhar();
  // W = 240: s(4) = (240 − 33,28)/3 fits; y_cg = 3,4, d_real = 0,266 → 0,27.
  EXPECT_EQ(MemoLines("Memo1"),
            (Lines{S, "Total de barras: 4 barras de 8mm", S,
                   "Máximo de barras por camada: 4 com ah=68,9066666666667mm", S, "av= 20mm", S,
                   "cobrimento = 25mm", S, "1ª camada com 4 barras de 8mm", S}));
  EXPECT_EQ(Text("edtdrap"), "0,27");
  EXPECT_EQ(Text("edtNOTA3"), kSafe);
}

TEST_F(DetailWindow, RaisedCountHeldUntilCalcular) {
  Detail(Narrow("1,5"), kNarrowSettings);
  const Lines first = MemoLines("Memo1");
  EXPECT_EQ(u.table[4].bars, 4);
  EXPECT_EQ(Text("edtASTTAB"), "3 barras de 8 mm (1,5cm²)");
  Detalhar();
  EXPECT_EQ(MemoLines("Memo1"), first);
  EXPECT_EQ(u.table[4].bars, 4);
  Calcular();
  EXPECT_EQ(u.table[4].bars, 3);
  Detalhar();
  EXPECT_EQ(MemoLines("Memo1"), first);
  EXPECT_EQ(Text("edtdrap"), "0,25");
}

// Settings and fields changed after "Calcular " count at the next "Detalhar";
// an As typed later does not, the option stays.
TEST_F(DetailWindow, DetalharReadsSettingsButNotANewAs) {
  Detail(Section{});
  form->Pick(form->ComboBox1, "IV- Muito Forte");
  form->EditText(form->edtAST, "10");
  Detalhar();
  EXPECT_EQ(MemoLines("Memo1")[1], "Total de barras: 4 barras de 12,5mm");
  EXPECT_EQ(MemoLines("Memo1")[7], "cobrimento = 50mm");
  EXPECT_EQ(Text("edtdrap"), "0,42");
}

// ---------------------------------------------------------------------------
// Minimum and maximum reinforcement.

struct LimitCase {
  const char* name;
  Section section;
  bool compression;
  const char* nota1;
  const char* nota2;
};

class LimitNotes : public DetailWindow, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(LimitNotes, NoteAndStop) {
  const LimitCase& c = GetParam();
  if (c.compression) Compression(true);
  Detail(c.section, kNarrowSettings);
  EXPECT_TRUE(Shown("edtNOTA1"));
  EXPECT_TRUE(Shown("edtNOTA2"));
  EXPECT_EQ(Text("edtNOTA1"), c.nota1);
  EXPECT_EQ(Text("edtNOTA2"), c.nota2);
  EXPECT_TRUE(MemoLines("Memo1").empty());
  EXPECT_TRUE(MemoLines("Memo2").empty());
  EXPECT_EQ(Text("edtdrap"), "  ");
  EXPECT_EQ(Text("edtNOTA3"), "  ");
}

Section WithCompression(Section s, const char* asl) {
  s.asl = asl;
  return s;
}

INSTANTIATE_TEST_SUITE_P(
    Detailing, LimitNotes,
    ::testing::Values(
        // 0,035·0,3·0,8·30·1000·1,15/(50·1,4) = 4,14 > 3,75.
        LimitCase{"minimum", Sized("0,3", "0,8", "0,75", "30", "3,7"), false,
                  "Deve-se detalhar para armadura mínima", "Armadura mínima é 4,14cm² "},
        // 15,75 > 0,04·0,036·10000 = 14,4.
        LimitCase{"maximum", Narrow("15"), false, "Armadura maior que a máxima",
                  "Armadura máxima (As+As`) é 14,4cm²"},
        // 8 alone fits, 8 + 7,5 does not.
        LimitCase{"maximum_with_compression", WithCompression(Narrow("8"), "7"), true,
                  "Armadura maior que a máxima", "Armadura máxima (As+As`) é 14,4cm²"}),
    RowName());

// fck 80: 0,035·0,036·80·1000·1,15/70 = 1,656 > 1,5; with fck 20 the same
// option passes both tests.
TEST_F(DetailWindow, MinimumNoteThenPassingLayoutHidesTheNotes) {
  Section s = Narrow("1,5");
  s.fck = "80";
  Detail(s, kNarrowSettings);
  ASSERT_TRUE(Shown("edtNOTA1"));
  ASSERT_EQ(Text("edtNOTA2"), "Armadura mínima é 1,656cm² ");
  form->EditText(form->edtFCK, "20");
  Detalhar();
  EXPECT_FALSE(Shown("edtNOTA1"));
  EXPECT_FALSE(Shown("edtNOTA2"));
  EXPECT_EQ(Text("edtNOTA1"), "Deve-se detalhar para armadura mínima");
  EXPECT_EQ(Text("edtdrap"), "0,25");
}

// A note stops the press: what an earlier layout wrote stays.
TEST_F(DetailWindow, NoteKeepsTheEarlierLayout) {
  Detail(Narrow("1,5"), kNarrowSettings);
  const Lines laidOut = MemoLines("Memo1");
  form->EditText(form->edtFCK, "80");  // As_min 1,656 > 1,5
  Detalhar();
  EXPECT_TRUE(Shown("edtNOTA1"));
  EXPECT_EQ(MemoLines("Memo1"), laidOut);
  EXPECT_EQ(Text("edtdrap"), "0,25");
  EXPECT_EQ(Text("edtNOTA3"), kRedesign);
}

// ---------------------------------------------------------------------------
// Failures of "Detalhar": all reading comes first, so nothing is written.

struct DetalharFailure {
  const char* name;
  void (*change)(Section&);
  const char* message;
};

class DetalharFailures : public DetailWindow,
                         public ::testing::WithParamInterface<DetalharFailure> {};

TEST_P(DetalharFailures, NothingWritten) {
  Section s = Narrow("1,5");
  Pick(kNarrowSettings);
  Enter(s);
  Calcular();
  GetParam().change(s);
  Enter(s);
  Detalhar();
  EXPECT_EQ(host.TakeMessages(), Lines{GetParam().message});
  EXPECT_TRUE(MemoLines("Memo1").empty());
  EXPECT_EQ(Text("edtdrap"), "  ");
  EXPECT_EQ(Text("edtNOTA3"), "  ");
  EXPECT_FALSE(Shown("edtNOTA1"));
  EXPECT_EQ(u.table[4].bars, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Detailing, DetalharFailures,
    ::testing::Values(
        DetalharFailure{"bw_empty", [](Section& s) { s.bw = ""; },
                        "'' is not a valid floating point value."},
        DetalharFailure{"h_full_stop", [](Section& s) { s.h = "0.3"; },
                        "'0.3' is not a valid floating point value."},
        DetalharFailure{"d_letters", [](Section& s) { s.d = "abc"; },
                        "'abc' is not a valid floating point value."},
        DetalharFailure{"stirrup_empty", [](Section& s) { s.fie = ""; },
                        "'' is not a valid floating point value."},
        DetalharFailure{"gs_blank", [](Section& s) { s.gs = " "; },
                        "' ' is not a valid floating point value."},
        DetalharFailure{"bw_beyond_double", [](Section& s) { s.bw = "1E400"; },
                        "Floating point overflow."},
        DetalharFailure{"gc_zero", [](Section& s) { s.gc = "0"; },
                        "Floating point division by zero."},
        DetalharFailure{"gc_and_fck_zero", [](Section& s) { s.gc = "0"; s.fck = "0"; },
                        "Invalid floating point operation."}),
    RowName());

// ---------------------------------------------------------------------------
// Compression steel.

struct CompressionCase {
  const char* name;
  Section section;
  Lines memo2;
};

class CompressionLayouts : public DetailWindow,
                           public ::testing::WithParamInterface<CompressionCase> {};

// Memo2 gets lines 1 to 7 and the layers, no cover, no depth; it stays
// hidden, and edtdran and edtNOTA4 keep the blanks of "Calcular ".
TEST_P(CompressionLayouts, LinesWithoutCoverOrDepth) {
  Compression(true);
  Detail(GetParam().section, kNarrowSettings);
  EXPECT_EQ(MemoLines("Memo2"), GetParam().memo2);
  EXPECT_FALSE(Shown("Memo2"));
  EXPECT_EQ(Text("edtdran"), "  ");
  EXPECT_EQ(Text("edtNOTA4"), "   ");
}

INSTANTIATE_TEST_SUITE_P(
    Detailing, CompressionLayouts,
    ::testing::Values(
        // W = 150 − 60 = 90 for 3 × 8 mm in tension and 7 × 10 mm in
        // compression: the one-bar-over form.
        CompressionCase{"one_bar_over",
                        WithCompression(Sized("0,15", "0,4", "0,35", "20", "1,5"), "5,2"),
                        {S, "Total de barras: 7 barras de 10mm", S,
                         "Máximo de barras por camada: 3 com ah=29,4mm", S, "av= 20mm", S,
                         "1ª camada com 3 barras com 10mm", "2ª camada com 2 barras com 10mm",
                         "3ª camada com 2 barras com 10mm"}},
        // One layer shows the spacing unrounded: s(3) = (130 − 24,96)/2.
        CompressionCase{"one_layer",
                        WithCompression(Sized("0,2", "0,5", "0,45", "25", "5"), "1,5"),
                        {S, "Total de barras: 3 barras de 8mm", S,
                         "Máximo de barras por camada: 3 com ah=57,52mm", S, "av= 20mm", S,
                         "1ª camada com 3 barras de 8mm", S}},
        // The same row for both: the tension layout raises 3 to 4 and the
        // compression layout finds 4.
        CompressionCase{"same_row", WithCompression(Narrow("1,5"), "1,5"),
                        {S, "Total de barras: 4 barras de 8mm", S,
                         "Máximo de barras por camada: 2 com ah=43,36mm", S, "av= 20mm", S,
                         "1ª camada com 2 barras de 8mm", "2ª camada com 2 barras de 8mm", S}},
        // a_h and a_v come from the tension bar (12,5 mm): 22,8 and 20, not
        // 25 and 25. W = 186 − 60 = 126: s(3) = (126 − 78)/2 = 24 fits.
        CompressionCase{"spacings_of_the_tension_bar",
                        WithCompression(Sized("0,186", "0,5", "0,45", "20", "2,5"), "20"),
                        {S, "Total de barras: 4 barras de 25mm", S,
                         "Máximo de barras por camada: 3 com ah=24mm", S, "av= 20mm", S,
                         "1ª camada com 2 barras com 25mm", "2ª camada com 2 barras com 25mm"}}),
    RowName());

TEST_F(DetailWindow, CompressionAfterTensionTooNarrow) {
  Compression(true);
  Section s = WithCompression(Sized("0,1", "0,3", "0,26", "20", "4", "10"), "1");
  Detail(s, Settings{"III- Forte", "10 mm", "Brita 3  (38mm)"});
  EXPECT_EQ(MemoLines("Memo1"), Lines{kNarrow});
  EXPECT_EQ(MemoLines("Memo2"), Lines{kNarrow});
}

TEST_F(DetailWindow, SameRowRaisedOnce) {
  Compression(true);
  Detail(WithCompression(Narrow("1,5"), "1,5"), kNarrowSettings);
  EXPECT_EQ(u.table[4].bars, 4);
}

// No press of "Calcular " with the choice "Armadura dupla" in the run: there
// is no compression option to lay out, and Memo2 stays as it was.
TEST_F(DetailWindow, NoCompressionOptionInTheRun) {
  Detail(Section{});
  Compression(true);
  Detalhar();
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(MemoLines("Memo1").size(), 11u);
  EXPECT_TRUE(MemoLines("Memo2").empty());
  EXPECT_EQ(u.rowL, 0);
}

// The compression option is that of the last press with the choice 1, while
// a later press with the choice 0 leaves As'_opt at 0 for the maximum test:
// 8 + 7,5 would exceed 14,4, 8 + 0 does not.
TEST_F(DetailWindow, CompressionOptionOfTheLastPressWithTheChoice) {
  Compression(true);
  Detail(WithCompression(Narrow("8"), "7"), kNarrowSettings);
  ASSERT_EQ(Text("edtNOTA1"), "Armadura maior que a máxima");
  Compression(false);
  Calcular();
  Compression(true);
  Detalhar();
  EXPECT_TRUE(host.messages.empty());
  EXPECT_FALSE(Shown("edtNOTA1"));
  EXPECT_EQ(Text("edtdrap"), "0,24");
  // 6 × 12,5 mm across W = 60 with a_h 22,8: s(2) = 34, s(3) = 10,5.
  EXPECT_EQ(MemoLines("Memo2"),
            (Lines{S, "Total de barras: 6 barras de 12,5mm", S,
                   "Máximo de barras por camada: 2 com ah=34mm", S, "av= 20mm", S,
                   "1ª camada com 2 barras de 12,5mm", "2ª camada com 2 barras de 12,5mm",
                   "3ª camada com 2 barras de 12,5mm", S}));
}

// ---------------------------------------------------------------------------
// A new window in the same run.

TEST_F(DetailWindow, SettingsOutliveTheWindow) {
  Pick(Settings{});
  Compression(true);
  Reopen();
  EXPECT_EQ(Text("ComboBox1"), "Classe de Agressividade");
  EXPECT_EQ(Text("ComboBox2"), "Tolerância de Execução");
  EXPECT_EQ(Text("ComboBox3"), "Arm. de compressão");
  EXPECT_EQ(Text("ComboBox4"), "Tipo de brita");
  for (const char* name : {"Label1", "edtASTLINHA", "Label7", "edtASTLTAB"}) {
    EXPECT_FALSE(Shown(name)) << name;
  }
  EXPECT_FALSE(form->Button1.enabled());
  EXPECT_EQ(MemoLines("Memo1"), Lines{""});
  EXPECT_EQ(u.cmin.value(), 0.02);
  EXPECT_EQ(u.dc.value(), 0.01);
  EXPECT_EQ(u.dmax.value(), 19.0);
  EXPECT_EQ(u.compression, 1);

  // The hidden As' field is read and its option written all the same.
  Enter(WithCompression(Section{}, "1,5"));
  Calcular();
  Detalhar();
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(Text("edtASTLTAB"), "3 barras de 8 mm (1,5cm²)");
  EXPECT_FALSE(Shown("edtASTLTAB"));
  EXPECT_EQ(MemoLines("Memo1")[7], "cobrimento = 30mm");
  EXPECT_EQ(MemoLines("Memo2")[1], "Total de barras: 3 barras de 8mm");
}

// Opened without texts (as from the main window) with the choice 1 kept: the
// empty hidden As' field fails to read.
TEST_F(DetailWindow, HiddenEmptyCompressionFieldFailsInANewWindow) {
  Compression(true);
  Reopen();
  form->EditText(form->edtAST, "5");
  Calcular();
  EXPECT_EQ(host.TakeMessages(), Lines{"'' is not a valid floating point value."});
  EXPECT_FALSE(form->Button1.enabled());
  EXPECT_EQ(u.As.value(), 5.0);
}

// --- the calculation memorial -----------------------------------------------

// The memorial states each value the memo and d real show as the window shows
// it, after the value its step worked out: a cover just below 35 mm shown
// as 35, a spacing rounded over several layers, a spacing of one layer whole.
struct MemorialCase {
  const char* name;
  Section section;
  Settings settings;
  const char* sHow;  // how the memo's spacing follows from its step
  int layers;
};

// The number a memo line shows between `before` and "mm".
std::string MmAfter(const std::string& line, const std::string& before) {
  const std::size_t at = line.find(before);
  if (at == std::string::npos) return "(" + line + ")";
  const std::size_t from = at + before.size();
  return line.substr(from, line.find("mm", from) - from);
}

class DetailMemorial : public DetailWindow, public ::testing::WithParamInterface<MemorialCase> {
 protected:
  const MemorialLine* Last(const Memorial& m, const std::string& name) {
    const MemorialLine* found = nullptr;
    for (const MemorialSection& sec : m.sections) {
      for (const MemorialLine& l : sec.lines) {
        if (l.kind == MemorialLineKind::Step && l.name == name) found = &l;
      }
    }
    return found;
  }
};

TEST_P(DetailMemorial, ValuesShownFollowTheirSteps) {
  const MemorialCase& c = GetParam();
  Detail(c.section, c.settings);
  const Memorial m = form->MemorialOf();
  EXPECT_TRUE(m.warnings.empty());
  ASSERT_GE(m.sections.size(), 2u);
  EXPECT_EQ(m.sections[0].heading, "Escolha das opções de barras da tabela");
  EXPECT_EQ(m.sections[1].heading, "Disposição das barras e altura útil real");
  const MemorialLine* cover = Last(m, "c");
  const MemorialLine* spacing = Last(m, "s");
  const MemorialLine* depth = Last(m, "d real");
  ASSERT_TRUE(cover && spacing && depth);
  const Lines memo = MemoLines("Memo1");
  ASSERT_GE(memo.size(), 8u);
  EXPECT_EQ(cover->shown, MmAfter(memo[7], "cobrimento = "));
  EXPECT_EQ(cover->shownHow, CalcTrace::kAsIs);
  EXPECT_EQ(spacing->shown, MmAfter(memo[3], "ah="));
  EXPECT_EQ(spacing->shownHow, c.sHow);
  EXPECT_EQ(spacing->formula, "(W − " + std::to_string(u.m) + "·1,04·φ)/(" +
                                  std::to_string(u.m) + " − 1)");
  EXPECT_EQ(depth->shown, Text("edtdrap"));
  EXPECT_EQ(depth->formula, "(100·h − ycg)/100");
  // One step per layer, and the layers as the window keeps them.
  for (int i = 1; i <= c.layers; ++i) {
    const MemorialLine* y = Last(m, "y" + std::to_string(i));
    ASSERT_TRUE(y) << i;
  }
  EXPECT_EQ(Last(m, "y" + std::to_string(c.layers + 1)), nullptr);
  EXPECT_EQ(Last(m, "L") != nullptr, c.layers > 1);
}

// The centroid step weights each layer by the bars the memo lists for it:
// 7 bars of 10 mm, 3 to a layer, listed 3, 2 and 2.
TEST_F(DetailMemorial, CentroidWeightsTheLayersAsListed) {
  Detail(Section{"0,15", "0,4", "0,35", "5", "20", "1,4", "1,15", "5,2", ""},
         {"I -  Fraca", "10 mm", "Brita 1  (19mm)"});
  const Memorial m = form->MemorialOf();
  const MemorialLine* ycg = Last(m, "ycg");
  ASSERT_TRUE(ycg);
  EXPECT_EQ(ycg->formula, "y1·(A/N)·n1/As,opção + y2·(A/N)·n2/As,opção + y3·(A/N)·n3/As,opção");
  EXPECT_NE(ycg->substituted.find("3,5·(5,6/7)·3/5,6"), std::string::npos) << ycg->substituted;
  EXPECT_NE(ycg->substituted.find("6,5·(5,6/7)·2/5,6"), std::string::npos) << ycg->substituted;
  EXPECT_NE(ycg->substituted.find("9,5·(5,6/7)·2/5,6"), std::string::npos) << ycg->substituted;
  EXPECT_EQ(Text("edtdrap"), "0,34");
}

INSTANTIATE_TEST_SUITE_P(
    Detailing, DetailMemorial,
    ::testing::Values(
        MemorialCase{"one_layer", Section{}, {"I -  Fraca", "10 mm", "Brita 1  (19mm)"},
                     CalcTrace::kAsIs, 1},
        // c = (0,03 + 0,005)·1000 lies just below 35; the bars take two layers.
        MemorialCase{"cover_below_35", Section{}, {"III- Forte", "5 mm", "Brita 1  (19mm)"},
                     CalcTrace::kRounded2, 2},
        // bw 0,15 and 7 bars of 10 mm: 3 to a layer, s(3) = 29,4.
        MemorialCase{"three_layers", Section{"0,15", "0,4", "0,35", "5", "20", "1,4", "1,15",
                                             "5,2", ""},
                     {"I -  Fraca", "10 mm", "Brita 1  (19mm)"}, CalcTrace::kRounded2, 3}),
    RowName());

}  // namespace
}  // namespace dorva
