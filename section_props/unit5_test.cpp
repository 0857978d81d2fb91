// The section characteristics window driven as a person drives it.
//
// Expected texts come from hand calculation where the numbers are round (the
// 20 × 60 rectangle with fck 27: fct,m = 2,7, Mr = 48,6; the 20 × 50
// rectangle: centroid 25, x_II 16; the T 20/80 × 60: depths 65/3 and 115/3)
// and otherwise from the independent reference section_reference.py.
#include "section_props/unit5.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <initializer_list>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "common/testing/named_rows.h"
#include "common/testing/test_session.h"
#include "common/memorial.h"
#include "common/testing/fake_host.h"

namespace dorva {
namespace {

// Drives the window through a fake host: the tests pick combo items, type texts and click buttons,
// then compare field texts, enabled buttons and host messages with worked numbers, and look in u
// for stored values the screen does not show. The usual path is Enter, Read, PressAll. Order
// matters, because a completed reading leaves the lengths in cm and a row press rounds stored
// values that other rows then use. The parameterised suites cover worked sections, combo texts,
// stopped readings and the memorial's substitutions; the single tests cover repeated, reordered
// and reopened use.
const std::string kRect = "Seção Retangular";
const std::string kTee = "Seção Tê";
const std::string kInvalid = "Invalid floating point operation.";
const std::string kZeroDivide = "Floating point division by zero.";

// The message for a text that cannot be read as a number. It quotes the text as typed, so an empty
// field gives a message that begins with two single quotes.
std::string NotANumber(const std::string& text) {
  return "'" + text + "' is not a valid floating point value.";
}

using dorva::testing::RowName;
DORVA_PRINT_ROWS_BY_NAME

// What a person picks and types. The defaults are the 20 × 60 rectangle with
// simple reinforcement, fck 27.
struct Inputs {
  // Texts use the decimal comma and lengths are in metres. bf, hf and AsLinha may stay empty here
  // because the reading of a rectangle with simple steel does not take them.
  std::string section = kRect, steel = "Simples";
  std::string bw = "0,2", h = "0,6", bf, hf, d = "0,55", dLinha = "0,05";
  std::string As = "10", AsLinha, fck = "27", Es = "210000";
};

// Changes one field of a copy, so shared constants such as kRectFirst stay as they are. Calls can
// be nested to change several fields, as kDoubleFirst does for the steel kind and As'.
Inputs With(Inputs in, std::string Inputs::*field, std::string text) {
  in.*field = std::move(text);
  return in;
}

using Controls = std::initializer_list<Control*>;

// The texts of the table: edtA1, edtA2, edtA3, edtYS1, ..., edtI3.
using Table = std::array<std::string, 12>;

// One blank per field, as a reading leaves the table. This differs from a new window, whose fields
// hold empty texts, so comparing with kBlank also proves that the table was blanked.
const Table kBlank = {" ", " ", " ", " ", " ", " ", " ", " ", " ", " ", " ", " "};

// The members are built in the order written: the host, the program run on it, then the window.
// They are destroyed in reverse, so the window goes before the program it refers to. GoogleTest
// makes a new fixture for every test and every parameter, so no stored value passes from one to
// the next.
class Form5Test : public ::testing::Test {
 protected:
  testing::FakeHost host;
  testing::TestSession program{host};
  std::unique_ptr<TForm5> form = std::make_unique<TForm5>(program);
  // The values belong to program, not to the window, so u stays valid when Reopen replaces form.
  Unit5Values& u = program.Values<Unit5Values>();

  // A new window of the same run.
  void Reopen() { form = std::make_unique<TForm5>(program); }

  // Picks both combos' items, then types every field.
  void Enter(const Inputs& in) {
    // Picking comes before typing because the combo handlers show the fields and reset state: a
    // rectangle sets the stored bf and hf to 0, and both combos disable the row buttons.
    form->Pick(form->ComboBox2, in.section);
    form->Pick(form->ComboBox1, in.steel);
    Type(in);
  }
  // Used alone, this changes the section without running the combo handlers, so the kinds and the
  // enabled row buttons stay as they were until the next reading.
  void Type(const Inputs& in) {
    TForm5& f = *form;
    f.EditText(f.edtbw, in.bw);
    f.EditText(f.edth, in.h);
    f.EditText(f.edtbf, in.bf);
    f.EditText(f.edthf, in.hf);
    f.EditText(f.edtd, in.d);
    f.EditText(f.edtdlinha, in.dLinha);
    f.EditText(f.edtAS, in.As);
    f.EditText(f.edtASLINHA, in.AsLinha);
    f.EditText(f.edtfck, in.fck);
    f.EditText(f.edtes, in.Es);
  }
  void Read() { form->Click(form->Button1); }
  // Rows count from 0 in the order of the table: areas, depths, heights, second moments. A row
  // outside 0 to 3 would index past the array.
  Control& RowButton(int row) {
    Control* buttons[] = {&form->btnA, &form->btnYS, &form->btnYI, &form->btnI};
    return *buttons[row];
  }
  void Press(int row) { form->Click(RowButton(row)); }
  void PressAll() {
    for (int row = 0; row < 4; ++row) Press(row);
  }
  Table Texts() {
    Table out;
    std::array<Edit*, 12> fields = form->TableFields();
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = fields[i]->text();
    return out;
  }
  // Three columns per row, so row 2 starts at index 6 and gives edtYI1, edtYI2 and edtYI3.
  std::array<std::string, 3> RowTexts(int row) {
    const Table t = Texts();
    const auto r = static_cast<std::size_t>(row) * 3;
    return {t[r], t[r + 1], t[r + 2]};
  }
  std::array<bool, 4> RowsEnabled() {
    return {form->btnA.enabled(), form->btnYS.enabled(), form->btnYI.enabled(),
            form->btnI.enabled()};
  }
};

// ---------------------------------------------------------------------------
// Controls at the start.

struct ControlStart {
  const char* name;
  ControlKind kind;
  const char* parent;  // "" at the top of the window
  const char* text;
  bool shown;
};

// Pins the controls by name, kind, parent and text. The shown column is a control's own flag and
// not what is visible on screen: Label17 is listed as shown although its parent Panel4 starts
// hidden.
TEST_F(Form5Test, ControlsStartAsListed) {
  using K = ControlKind;
  const ControlStart rows[] = {
      {"Panel1", K::Group, "", "", true},
      {"StaticText1", K::Label, "Panel1", "Dados de Entrada", true},
      {"ComboBox2", K::Combo, "Panel1", "Tipo de seção", true},
      {"Label1", K::Label, "Panel1", "bw (m)", false},
      {"edtbw", K::Edit, "Panel1", "", false},
      {"Label2", K::Label, "Panel1", "h (m)", false},
      {"edth", K::Edit, "Panel1", "", false},
      {"Label3", K::Label, "Panel1", "d (m)", false},
      {"edtd", K::Edit, "Panel1", "", false},
      {"Label8", K::Label, "Panel1", "d' (m)", false},
      {"edtdlinha", K::Edit, "Panel1", "", false},
      {"Label18", K::Label, "Panel1", "bf (m)", false},
      {"edtbf", K::Edit, "Panel1", "", false},
      {"Label19", K::Label, "Panel1", "hf (m)", false},
      {"edthf", K::Edit, "Panel1", "", false},
      {"Panel3", K::Group, "", "", true},
      {"Label4", K::Label, "Panel3", "fck (MPa)", true},
      {"edtfck", K::Edit, "Panel3", "", true},
      {"Label6", K::Label, "Panel3", "Es (MPa)", true},
      {"edtes", K::Edit, "Panel3", "", true},
      {"Label13", K::Label, "Panel3", "γ", true},
      {"Label14", K::Label, "Panel3", "c", true},
      {"edtgamac", K::Edit, "Panel3", "", true},
      {"ComboBox1", K::Combo, "Panel3", "Armadura", true},
      {"Label7", K::Label, "Panel3", "As (cm²)", false},
      {"edtAS", K::Edit, "Panel3", "", false},
      {"Label5", K::Label, "Panel3", "As' (cm²)", false},
      {"edtASLINHA", K::Edit, "Panel3", "", false},
      {"Button1", K::Button, "Panel3", "Leitura dos dados", true},
      {"BitBtn1", K::Button, "Panel3", "&Fechar", true},
      {"Panel2", K::Group, "", "", true},
      {"Image1", K::Picture, "Panel2", "", false},
      {"Image2", K::Picture, "Panel2", "", false},
      {"Panel4", K::Group, "Panel2", "", false},
      {"StaticText2", K::Label, "Panel4", "Momento de Fissuração", true},
      {"Label17", K::Label, "Panel4", "Mr (KN.m)", true},
      {"edtmr", K::Edit, "Panel4", "", true},
      {"Panel5", K::Group, "Panel2", "", false},
      {"StaticText3", K::Label, "Panel5", "Características", true},
      {"Label12", K::Label, "Panel5", "da Seção", true},
      {"Label9", K::Label, "Panel5", "Estádio I", true},
      {"Label10", K::Label, "Panel5", "Estádio I ", true},
      {"Label16", K::Label, "Panel5", "homog.", true},
      {"Label11", K::Label, "Panel5", "Estádio II", true},
      {"btnA", K::Button, "Panel5", "Áreas (cm²)", true},
      {"btnYS", K::Button, "Panel5", "LN.s (cm)", true},
      {"btnYI", K::Button, "Panel5", "LN.i (cm)", true},
      {"btnI", K::Button, "Panel5", "Inércias (cm4)", true},
      {"Memo1", K::Memo, "Panel2", "", true},
  };
  EXPECT_EQ(form->caption(), "DORVA - Características da Seção");
  EXPECT_EQ(form->className(), "TForm5");
  for (const ControlStart& r : rows) {
    SCOPED_TRACE(r.name);
    const Control* c = form->Find(r.name);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->kind(), r.kind);
    // A control at the top of the window has no parent, which the table writes as an empty name.
    EXPECT_EQ(c->parent() ? c->parent()->name() : "", r.parent);
    EXPECT_EQ(c->text(), r.text);
    EXPECT_EQ(c->shown(), r.shown);
    // The row buttons are enabled here too, before any reading. The first reading turns them off
    // and gives back btnA when it completes.
    EXPECT_TRUE(c->enabled());
  }
  // The table fields are checked apart from the rest because they share kind, parent, text and
  // shown state. Their text is empty here, not the blank that a reading writes.
  for (const char* name : {"edtA1", "edtA2", "edtA3", "edtYS1", "edtYS2", "edtYS3", "edtYI1",
                           "edtYI2", "edtYI3", "edtI1", "edtI2", "edtI3"}) {
    SCOPED_TRACE(name);
    const Control* c = form->Find(name);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->kind(), ControlKind::Edit);
    EXPECT_EQ(c->parent(), &form->Panel5);
    EXPECT_EQ(c->text(), "");
    EXPECT_TRUE(c->shown());
  }
  EXPECT_EQ(form->ComboBox2.items(), (std::vector<std::string>{"Seção Retangular", "Seção Tê"}));
  EXPECT_EQ(form->ComboBox1.items(), (std::vector<std::string>{"Simples", "Dupla"}));
}

// ---------------------------------------------------------------------------
// Worked sections: the reading, then the four rows in order.

struct WorkedCase {
  const char* name;
  Inputs in;
  const char* mr;
  Table table;
};

// GoogleTest finds this by the type's namespace and prints the case name when a test fails;
// without it the failure would list the bytes of the struct.
void PrintTo(const WorkedCase& row, std::ostream* os) { *os << row.name; }

class WorkedCases : public Form5Test, public ::testing::WithParamInterface<WorkedCase> {};

// Checks the whole table after each press, so a row that fills too early or changes an earlier row
// fails at that press and not just at the end.
TEST_P(WorkedCases, ReadingThenRowsInOrder) {
  const WorkedCase& c = GetParam();
  Enter(c.in);
  Read();
  EXPECT_TRUE(host.messages.empty());
  EXPECT_TRUE(form->Panel4.shown());
  EXPECT_TRUE(form->Panel5.shown());
  EXPECT_EQ(form->edtmr.text(), c.mr);
  EXPECT_EQ(Texts(), kBlank);
  // A completed reading after picking the combos enables btnA alone; each later button waits for
  // the press before it.
  EXPECT_EQ(RowsEnabled(), (std::array<bool, 4>{true, false, false, false}));

  for (int row = 0; row < 4; ++row) {
    SCOPED_TRACE(row);
    Press(row);
    EXPECT_TRUE(host.messages.empty());
    Table expected = kBlank;
    // After a press of row 1 the first (1 + 1)·3 = 6 texts are filled and the other six are still
    // blank.
    for (std::size_t i = 0; i < static_cast<std::size_t>(row + 1) * 3; ++i) {
      expected[i] = c.table[i];
    }
    EXPECT_EQ(Texts(), expected);
    // Each press enables the next button and leaves the earlier ones on: after row 0, btnA and
    // btnYS are enabled. After row 3 the limit is 4, so all four are.
    for (int next = 0; next < 4; ++next) EXPECT_EQ(RowButton(next).enabled(), next <= row + 1);
  }
  // The row presses must leave the cracking moment of the reading alone.
  EXPECT_EQ(form->edtmr.text(), c.mr);
}

// As stays at the default 10 and d' at 0,05. With fck 25 the root is whole, so Ecs = 4760·5 =
// 23800 exactly and αe = 210000/23800 = 8,8235. AsLinha is typed for either steel kind but read
// just for double.
Inputs Rect20x50(const char* steel, const char* AsLinha) {
  Inputs in;
  in.steel = steel;
  in.h = "0,5";
  in.d = "0,45";
  in.fck = "25";
  in.AsLinha = AsLinha;
  return in;
}

// The web keeps the defaults, bw 0,2 and h 0,6, with d 0,55. For bf 0,8 and hf 0,1 the gross area
// is 80·10 + 20·50 = 1800 and the depth is (800·5 + 1000·35)/1800 = 21,67.
Inputs Tee(const char* bf, const char* hf, const char* As) {
  Inputs in;
  in.section = kTee;
  in.bf = bf;
  in.hf = hf;
  in.As = As;
  in.fck = "30";
  return in;
}

// Each table lists four rows of three columns. The cracked area comes from the neutral axis before
// btnYS rounds it: for the first case 20·17,7773 + 84,90 = 440,45, where the rounded 17,78 would
// give 440,5. The homogenised area adds (αe − 1)·As, here 1200 + 7,4904·10 = 1274,9. With double
// steel, As' adds 7,4904·3 more, which gives 1297,38.
INSTANTIATE_TEST_SUITE_P(
    Form5, WorkedCases,
    ::testing::Values(
        // fct,m = 0,3·27^(2/3) = 2,7; Mr = 1,5·2,7·1000·360000·1e-8/0,30.
        WorkedCase{"rect_20x60_simple", Inputs{}, "48,6",
                   {"1200", "1274,9", "440,45", "30", "31,47", "17,78", "30", "28,53", "42,22",
                    "360000", "404064,75", "155092,3"}},
        // Compression steel: the same gross section and Mr, a shallower x_II.
        WorkedCase{"rect_20x60_double", With(With(Inputs{}, &Inputs::steel, "Dupla"),
                                             &Inputs::AsLinha, "3"),
                   "48,6",
                   {"1200", "1297,38", "450,35", "30", "31,01", "17,15", "30", "28,99", "42,85",
                    "360000", "419535,45", "158581,31"}},
        // Centroid at mid-height; x_II = 15,997 shows 16 and yi_II = 50 − 16.
        WorkedCase{"rect_20x50_simple", Rect20x50("Simples", ""), "32,06",
                   {"1000", "1078,24", "408,18", "25", "26,45", "16", "25", "23,55", "34",
                    "208333,33", "237356,79", "101512,55"}},
        WorkedCase{"rect_20x50_double", Rect20x50("Dupla", "3"), "32,06",
                   {"1000", "1101,71", "419,52", "25", "25,99", "15,39", "25", "24,01", "34,61",
                    "208333,33", "247926,79", "104195,2"}},
        // Depths 65/3 and 115/3 kept rounded; I_I from them 0,02 above 615000.
        WorkedCase{"tee_below_flange", Tee("0,8", "0,1", "12"), "55,76",
                   {"1800", "1884,66", "304,42", "21,67", "23,16", "10,39", "38,33", "36,84",
                    "49,61", "615000,02", "704838,05", "222261,05"}},
        // Neutral axis within the flange: 6,27 (the compressed-flange root is 8,46).
        WorkedCase{"tee_within_flange", Tee("1", "0,15", "5"), "57,82",
                   {"2400", "2435,27", "165,58", "18,75", "19,28", "6,27", "41,25", "40,72",
                    "53,73", "686250", "731930,55", "103850,87"}},
        WorkedCase{"tee_double",
                   Inputs{kTee, "Dupla", "0,25", "0,7", "0,9", "0,08", "0,64", "0,045", "18", "6",
                          "35", "200000"},
                   "100,88",
                   {"2270", "2416,45", "474,88", "27,9", "29,19", "12,42", "42,1", "40,81",
                    "57,58", "1102603,37", "1261802,87", "398015,34"}},
        // hf typed as 0: the rectangle of width bw, with the T's α = 1,2
        // (Mr = 48,6·1,2/1,5).
        WorkedCase{"tee_hf_zero", With(Tee("0,8", "0", "10"), &Inputs::fck, "27"), "38,88",
                   {"1200", "1274,9", "440,45", "30", "31,47", "17,78", "30", "28,53", "42,22",
                    "360000", "404064,75", "155092,3"}}),
    RowName());

// Looks at the stored values straight after the reading, before any row press. The reading already
// fills the gross section, x_II and I_II, which is why the later rows have values to work on
// whichever is pressed first.
TEST_F(Form5Test, ReadingStoresCentimetresAndTheUnroundedCrackedSection) {
  Enter(Rect20x50("Simples", ""));
  Read();
  // Lengths that went through the conversion are compared with a small tolerance, since 0,2·100
  // need not be exact in binary. hf is a plain 0 for a rectangle and can be compared exactly.
  EXPECT_DOUBLE_EQ(u.bw.value(), 20);
  EXPECT_DOUBLE_EQ(u.h.value(), 50);
  EXPECT_DOUBLE_EQ(u.bf.value(), 20);
  EXPECT_EQ(u.hf.value(), 0);
  EXPECT_DOUBLE_EQ(u.d.value(), 45);
  EXPECT_DOUBLE_EQ(u.dLinha.value(), 5);
  EXPECT_EQ(u.Ecs.value(), 23800);
  EXPECT_DOUBLE_EQ(u.alphaE.value(), 210000.0 / 23800);
  // x_II is the positive root of 10·x² + 88,235·x − 88,235·45 = 0, that is 15,997. It must not be
  // 16 yet: the rounding belongs to btnYS.
  EXPECT_NEAR(u.x_II.value(), 15.9971, 1e-4);
  EXPECT_NE(u.x_II.value(), 16);
  EXPECT_EQ(u.A_I.value(), 1000);
  EXPECT_EQ(u.ys_I.value(), 25);
  EXPECT_EQ(u.yi_I.value(), 25);
  EXPECT_DOUBLE_EQ(u.I_I.value(), 20.0 * 50 * 50 * 50 / 12);
  // Unlike x_II, Mr is rounded by the reading itself: 1,5·2,56496·1000·208333,33·1e-8/0,25 =
  // 32,062 is stored as 32,06.
  EXPECT_EQ(u.Mr.value(), 32.06);
}

// After the four presses the stored values equal the texts shown. A_Ih is 1078,2353 at first;
// times 100 and rounded it is 107824, and divided by 100 it is 1078,24. Dividing a whole number by
// 100 gives the double nearest to that decimal, so exact comparison holds.
TEST_F(Form5Test, RowsKeepTheRoundedValuesTheyShow) {
  Enter(Rect20x50("Simples", ""));
  Read();
  PressAll();
  EXPECT_EQ(u.A_Ih.value(), 1078.24);
  EXPECT_EQ(u.A_II.value(), 408.18);
  EXPECT_EQ(u.ys_Ih.value(), 26.45);
  EXPECT_EQ(u.x_II.value(), 16);
  EXPECT_EQ(u.yi_Ih.value(), 23.55);
  EXPECT_EQ(u.yi_II.value(), 34);  // h − the rounded x_II
  EXPECT_EQ(u.I_I.value(), 208333.33);
  EXPECT_EQ(u.I_Ih.value(), 237356.79);
  EXPECT_EQ(u.I_II.value(), 101512.55);
}

// The typed bf of 0,8 is replaced by bw, which gives 20 cm, because without a flange thickness
// there is no flange. The section still counts as a T: kind 2 and α 1,2 remain.
TEST_F(Form5Test, TeeWithZeroFlangeIsTheWebRectangleWithTheTeeFactor) {
  Enter(Tee("0,8", "0", "10"));
  Read();
  EXPECT_DOUBLE_EQ(u.bf.value(), 20);
  EXPECT_EQ(u.hf.value(), 0);
  EXPECT_EQ(u.alpha.value(), 1.2);
  EXPECT_EQ(u.sectionKind, 2);
}

// ---------------------------------------------------------------------------
// The section-type combo, on a window that has read a rectangle and filled
// its first row. The unit values and the controls the handler may change are
// first set so that every change shows.

struct SectionComboCase {
  const char* name;
  const char* text;
  int kind;
  double alpha, hf, bf;
  bool image1, image2, flangeFields, panel4;
};

void PrintTo(const SectionComboCase& row, std::ostream* os) { *os << row.name; }

class SectionCombo : public Form5Test, public ::testing::WithParamInterface<SectionComboCase> {};

// Covers what the handler sets for an item and what it leaves alone for any other text. The preset
// values 0,7, 3 and 4 are ones it never sets itself, so finding them afterwards proves it did not
// write them.
TEST_P(SectionCombo, TextSetsKindPicturesAndFields) {
  const SectionComboCase& c = GetParam();
  Enter(Inputs{});
  Read();
  Press(0);
  u.sectionKind = 0;
  u.alpha = 0.7;
  u.hf = 3.0;
  u.bf = 4.0;
  TForm5& f = *form;
  for (Control* shown : Controls{&f.Image1, &f.Image2, &f.Label18, &f.Label19,
                         &f.edtbf, &f.edthf}) {
    shown->Show();
  }
  for (Control* hidden : Controls{&f.Label1, &f.Label2, &f.Label3, &f.Label8,
                          &f.edtbw, &f.edth, &f.edtd, &f.edtdlinha}) {
    hidden->Hide();
  }

  // Replacing the whole text runs the same handler as a pick, even when the text matches no item.
  f.EditText(f.ComboBox2, c.text);

  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(u.sectionKind, c.kind);
  EXPECT_EQ(u.alpha.value(), c.alpha);
  EXPECT_EQ(u.hf.value(), c.hf);
  EXPECT_EQ(u.bf.value(), c.bf);
  EXPECT_EQ(f.Image1.shown(), c.image1);
  EXPECT_EQ(f.Image2.shown(), c.image2);
  for (const Control* flange : Controls{&f.Label18, &f.Label19, &f.edtbf,
                                &f.edthf}) {
    EXPECT_EQ(flange->shown(), c.flangeFields) << flange->name();
  }
  // Choosing an item hides the old cracking moment, while a text that is no item leaves the panel
  // shown.
  EXPECT_EQ(f.Panel4.shown(), c.panel4);
  // Whatever the text:
  for (const Control* dim : Controls{&f.Label1, &f.Label2, &f.Label3, &f.Label8,
                             &f.edtbw, &f.edth, &f.edtd, &f.edtdlinha}) {
    EXPECT_TRUE(dim->shown()) << dim->name();
  }
  // The table is blanked and the row buttons are disabled for every text in the suite, item or
  // not, so no row can be filled until a new reading completes.
  EXPECT_EQ(Texts(), kBlank);
  EXPECT_EQ(RowsEnabled(), (std::array<bool, 4>{false, false, false, false}));
  EXPECT_TRUE(f.Panel5.shown());
  // The old moment stays in its field even where the panel around it is now hidden.
  EXPECT_EQ(f.edtmr.text(), "48,6");
}

// The text must equal an item exactly, so a different case, a missing part or one trailing blank
// selects nothing. The rectangle sets hf and bf to 0. The T leaves them at the preset 3 and 4,
// because the reading will store them from their fields.
INSTANTIATE_TEST_SUITE_P(
    Form5, SectionCombo,
    ::testing::Values(
        SectionComboCase{"rectangle", "Seção Retangular", 1, 1.5, 0, 0, true, false, false,
                         false},
        SectionComboCase{"tee", "Seção Tê", 2, 1.2, 3, 4, false, true, true, false},
        // No item: kind, α, flange, pictures and Mr panel as they were.
        SectionComboCase{"prefix", "Seção", 0, 0.7, 3, 4, true, true, true, true},
        SectionComboCase{"other_case", "seção tê", 0, 0.7, 3, 4, true, true, true, true},
        SectionComboCase{"trailing_blank", "Seção Tê ", 0, 0.7, 3, 4, true, true, true, true},
        SectionComboCase{"initial_text", "Tipo de seção", 0, 0.7, 3, 4, true, true, true, true},
        SectionComboCase{"empty", "", 0, 0.7, 3, 4, true, true, true, true}),
    RowName());

// ---------------------------------------------------------------------------
// The reinforcement combo, likewise.

struct SteelComboCase {
  const char* name;
  const char* text;
  int kind;
  bool asField, asLinhaField, panels;
};

void PrintTo(const SteelComboCase& row, std::ostream* os) { *os << row.name; }

class SteelCombo : public Form5Test, public ::testing::WithParamInterface<SteelComboCase> {};

// The presets are the opposite of what "Simples" should show: As hidden and As' visible. For that
// item both must change, and for a text that is no item both must stay as preset.
TEST_P(SteelCombo, TextSetsKindAndSteelFields) {
  const SteelComboCase& c = GetParam();
  Enter(Inputs{});
  Read();
  Press(0);
  // Taken after a row has been filled, so that comparing with it later shows whether this combo
  // touched the table.
  const Table filled = Texts();
  u.reinforcementKind = 0;
  TForm5& f = *form;
  f.edtAS.Hide();
  f.Label7.Hide();
  f.edtASLINHA.Show();
  f.Label5.Show();

  f.EditText(f.ComboBox1, c.text);

  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(u.reinforcementKind, c.kind);
  EXPECT_EQ(f.edtAS.shown(), c.asField);
  EXPECT_EQ(f.Label7.shown(), c.asField);
  EXPECT_EQ(f.edtASLINHA.shown(), c.asLinhaField);
  EXPECT_EQ(f.Label5.shown(), c.asLinhaField);
  EXPECT_EQ(f.Panel4.shown(), c.panels);
  // This combo hides both panels when an item is chosen, where the section combo hides just
  // Panel4.
  EXPECT_EQ(f.Panel5.shown(), c.panels);
  EXPECT_EQ(RowsEnabled(), (std::array<bool, 4>{false, false, false, false}));
  EXPECT_EQ(Texts(), filled);  // this combo leaves the table as it is
}

// In the last four cases false, true, true are the presets left untouched, not values the handler
// set. The internal kind number 2 is not accepted as a text for "Dupla".
INSTANTIATE_TEST_SUITE_P(
    Form5, SteelCombo,
    ::testing::Values(SteelComboCase{"simple", "Simples", 1, true, false, false},
                      SteelComboCase{"double", "Dupla", 2, true, true, false},
                      SteelComboCase{"other_case", "simples", 0, false, true, true},
                      SteelComboCase{"trailing_blank", "Dupla ", 0, false, true, true},
                      SteelComboCase{"initial_text", "Armadura", 0, false, true, true},
                      SteelComboCase{"number", "2", 0, false, true, true}),
    RowName());

// A typed item must end in the same state as a picked one. The boxes are emptied first so that
// their initial texts do not become part of the item. Texts on the way, such as "Seção", match
// nothing and must leave no error message.
TEST_F(Form5Test, TypedItemsCountOnceComplete) {
  form->EditText(form->ComboBox2, "");
  form->TypeText(form->ComboBox2, "Seção Tê");
  form->EditText(form->ComboBox1, "");
  form->TypeText(form->ComboBox1, "Dupla");
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(u.sectionKind, 2);
  EXPECT_EQ(u.alpha.value(), 1.2);
  EXPECT_EQ(u.reinforcementKind, 2);
  EXPECT_TRUE(form->Image2.shown());
  EXPECT_FALSE(form->Image1.shown());
  EXPECT_TRUE(form->edtASLINHA.shown());
}

// ---------------------------------------------------------------------------
// Failures of the reading. The window has read a first section of the same
// kinds (and filled a row); the combos are picked again, which disables the
// row buttons, and a second section with one faulty field is read.

struct ReadingFailure {
  const char* name;
  Inputs first;
  Inputs second;
  std::string message;
  // A plain function pointer, so the lambdas in the table may capture nothing; they compare with
  // literals and with constants of this file.
  void (*check)(const Unit5Values& u);  // what was stored and what was kept
};

void PrintTo(const ReadingFailure& row, std::ostream* os) { *os << row.name; }

class ReadingFailures : public Form5Test, public ::testing::WithParamInterface<ReadingFailure> {};

// The fields are read one at a time and stored as they are read, so a stop leaves new values
// before the faulty field and old ones from it on. Each case checks both sides of that border. New
// lengths are then still in metres, while the old ones are in centimetres.
TEST_P(ReadingFailures, StopAtTheFailingStep) {
  const ReadingFailure& c = GetParam();
  Enter(c.first);
  Read();
  // The first section has to succeed, or the values expected to be kept would not be there.
  ASSERT_TRUE(host.messages.empty());
  Press(0);
  const std::string mr = form->edtmr.text();
  Enter(c.second);
  Read();
  // Just one message appears, since the reading ends at the first failure.
  EXPECT_EQ(host.TakeMessages(), std::vector<std::string>{c.message});
  // Picking the combos hid these panels. They are shown and the table is blanked even when bw, the
  // first field, fails, so both happen before any field is read.
  EXPECT_TRUE(form->Panel4.shown());
  EXPECT_TRUE(form->Panel5.shown());
  EXPECT_EQ(Texts(), kBlank);
  // The moment field is written at the end of a reading that succeeds, so the first section's text
  // is still there.
  EXPECT_EQ(form->edtmr.text(), mr);
  // Whatever step stopped it, the half-read values fill no row.
  EXPECT_EQ(RowsEnabled(), (std::array<bool, 4>{false, false, false, false}));
  c.check(u);
}

// The second section: 30 × 70, d 0,65, d' 0,04, fck 30, Es 200000; as a T
// with bf 0,9, hf 0,12; As 16, As' 4.
Inputs Second(const char* section, const char* steel) {
  // Every value differs from the first section's, so a stored number tells which reading it came
  // from. bf, hf and As' are typed for all kinds; a rectangle stores bf = bw = 0,3 and not the
  // typed 0,9.
  return Inputs{section, steel, "0,3", "0,7", "0,9", "0,12", "0,65", "0,04", "16", "4", "30",
                "200000"};
}
Inputs SecondWith(std::string Inputs::*field, const char* text,
                  const char* section = "Seção Retangular", const char* steel = "Simples") {
  return With(Second(section, steel), field, text);
}

// These copy kRect and kTee, directly or through Tee, and so must stay below them: objects of one
// file are initialised in the order they are written.
const Inputs kRectFirst{};
const Inputs kTeeFirst = Tee("0,8", "0,1", "12");
const Inputs kDoubleFirst = With(With(Inputs{}, &Inputs::steel, "Dupla"), &Inputs::AsLinha, "3");
// 4760·√27 and Es over it, as stored by the first reading.
const double kEcs27 = 24733.685532083568;
// Compared exactly by the fck_zero case, which needs to show that the old ratio was not
// overwritten.
const double kAlphaE27 = 8.490445135141556;

INSTANTIATE_TEST_SUITE_P(
    Form5, ReadingFailures,
    ::testing::Values(
        ReadingFailure{"bw_not_a_number", kRectFirst, SecondWith(&Inputs::bw, "abc"),
                       NotANumber("abc"),
                       [](const Unit5Values& u) {
                         // A text that fails to convert stores nothing, so bw keeps the first
                         // section's 20 cm.
                         EXPECT_DOUBLE_EQ(u.bw.value(), 20);
                         EXPECT_DOUBLE_EQ(u.h.value(), 60);
                       }},
        ReadingFailure{"h_empty", kRectFirst, SecondWith(&Inputs::h, ""), NotANumber(""),
                       [](const Unit5Values& u) {
                         EXPECT_EQ(u.bw.value(), 0.3);  // read, still in m
                         EXPECT_DOUBLE_EQ(u.h.value(), 60);
                       }},
        ReadingFailure{"bf_empty", kTeeFirst, SecondWith(&Inputs::bf, "", "Seção Tê"),
                       NotANumber(""),
                       [](const Unit5Values& u) {
                         EXPECT_EQ(u.h.value(), 0.7);
                         // bf and hf are still the first T's, in cm, beside the new h of 0,7 in m.
                         EXPECT_DOUBLE_EQ(u.bf.value(), 80);
                         EXPECT_DOUBLE_EQ(u.hf.value(), 10);
                       }},
        ReadingFailure{"hf_not_a_number", kTeeFirst, SecondWith(&Inputs::hf, "1 0", "Seção Tê"),
                       NotANumber("1 0"),
                       [](const Unit5Values& u) {
                         EXPECT_EQ(u.bf.value(), 0.9);
                         EXPECT_DOUBLE_EQ(u.hf.value(), 10);
                       }},
        ReadingFailure{"As_not_a_number", kRectFirst, SecondWith(&Inputs::As, "1,2,3"),
                       NotANumber("1,2,3"),
                       [](const Unit5Values& u) {
                         EXPECT_EQ(u.bf.value(), 0.3);  // bf = bw for a rectangle
                         EXPECT_EQ(u.hf.value(), 0);
                         EXPECT_EQ(u.As.value(), 10);
                       }},
        ReadingFailure{"AsLinha_not_a_number", kDoubleFirst,
                       SecondWith(&Inputs::AsLinha, ";", "Seção Retangular", "Dupla"),
                       NotANumber(";"),
                       [](const Unit5Values& u) {
                         EXPECT_EQ(u.As.value(), 16);
                         EXPECT_EQ(u.AsLinha.value(), 3);
                       }},
        ReadingFailure{"Es_not_a_number", kDoubleFirst,
                       SecondWith(&Inputs::Es, " 2 1", "Seção Retangular", "Simples"),
                       NotANumber(" 2 1"),
                       [](const Unit5Values& u) {
                         EXPECT_EQ(u.AsLinha.value(), 0);  // simple: As' = 0
                         EXPECT_EQ(u.Es.value(), 210000);
                       }},
        ReadingFailure{"fck_full_stop", kRectFirst, SecondWith(&Inputs::fck, "2.5"),
                       NotANumber("2.5"),
                       [](const Unit5Values& u) {
                         EXPECT_EQ(u.Es.value(), 200000);
                         EXPECT_EQ(u.fck.value(), 27);
                       }},
        ReadingFailure{"d_not_a_number", kRectFirst, SecondWith(&Inputs::d, "+-1"),
                       NotANumber("+-1"),
                       [](const Unit5Values& u) {
                         EXPECT_EQ(u.fck.value(), 30);
                         EXPECT_DOUBLE_EQ(u.d.value(), 55);
                       }},
        ReadingFailure{"dLinha_empty", kRectFirst, SecondWith(&Inputs::dLinha, ""),
                       NotANumber(""),
                       [](const Unit5Values& u) {
                         EXPECT_EQ(u.d.value(), 0.65);
                         EXPECT_DOUBLE_EQ(u.dLinha.value(), 5);
                       }},
        // Ecs = 0, then Es / 0.
        ReadingFailure{"fck_zero", kRectFirst, SecondWith(&Inputs::fck, "0"), kZeroDivide,
                       [](const Unit5Values& u) {
                         // Ecs = 4760·√0 = 0 is stored first and the division by it fails
                         // afterwards, so alphaE keeps the first reading's value.
                         EXPECT_EQ(u.Ecs.value(), 0);
                         EXPECT_EQ(u.alphaE.value(), kAlphaE27);
                         EXPECT_EQ(u.dLinha.value(), 0.04);  // not yet in cm
                         EXPECT_EQ(u.bw.value(), 0.3);
                       }},
        // √ of a negative fck.
        ReadingFailure{"fck_negative", kRectFirst, SecondWith(&Inputs::fck, "-4"), kInvalid,
                       [](const Unit5Values& u) {
                         EXPECT_EQ(u.fck.value(), -4);
                         // The root fails before its result is stored, so Ecs is still the one for
                         // fck 27.
                         EXPECT_EQ(u.Ecs.value(), kEcs27);
                       }},
        // bw = 0: a zero leading coefficient of the neutral-axis equation
        // over a numerator √(b²) − b that vanishes too.
        ReadingFailure{"bw_zero", kRectFirst, SecondWith(&Inputs::bw, "0"), kInvalid,
                       [](const Unit5Values& u) {
                         // The conversion to cm comes before the neutral axis, so the lengths are
                         // the new ones in cm while x_II is not.
                         EXPECT_DOUBLE_EQ(u.h.value(), 70);  // converted
                         EXPECT_DOUBLE_EQ(u.d.value(), 65);
                         EXPECT_NEAR(u.x_II.value(), 17.78, 0.005);  // the first reading's
                       }},
        // h = 0 and no flange: a zero gross area, after x_II, I_II and btnA.
        ReadingFailure{"zero_gross_area", kRectFirst, SecondWith(&Inputs::h, "0"), kInvalid,
                       [](const Unit5Values& u) {
                         // The new section has αe = 7,671 and αe·As = 122,7, so x_II is about
                         // 19,3. A limit of 18 tells it from the first section's 17,78.
                         EXPECT_GT(u.x_II.value(), 18);  // the new section's
                         EXPECT_EQ(u.A_I.value(), 0);
                         // The height is a quotient over the gross area. With an area of 0 it is
                         // not stored, and the first section's 60/2 = 30 remains.
                         EXPECT_EQ(u.yi_I.value(), 30);
                       }},
        // Mr ≈ 7,24e18 kN·m: Mr·100 is beyond 2^63 and cannot be rounded; the
        // rounding stops after storing Mr·100.
        ReadingFailure{"Mr_too_large_to_round", kRectFirst,
                       With(SecondWith(&Inputs::bw, "1E4"), &Inputs::h, "1E6"), kInvalid,
                       [](const Unit5Values& u) {
                         // 1,5·fct,m·1000·(bw·h³/12)·1e-8/(h/200)·100, bw 1e6, h 1e8 cm.
                         const double expected = 1.5 * 0.3 * std::cbrt(900.0) * 1e-5 * 200 / 12 *
                                                 1e6 * 1e16 * 100;
                         // h³ over h/200 leaves 200·h², so the product here takes fewer steps than
                         // the window's. The results may differ in their last digits, and the
                         // tolerance is therefore relative.
                         EXPECT_NEAR(u.Mr.value(), expected, 1e-12 * expected);
                       }}),
    RowName());

// With nothing picked or typed, bw is the first field read, and its empty text stops the reading.
TEST_F(Form5Test, FirstReadingOfTheRunBeforeAnyChoice) {
  Read();
  EXPECT_EQ(host.TakeMessages(), std::vector<std::string>{NotANumber("")});
  EXPECT_TRUE(form->Panel4.shown());
  EXPECT_TRUE(form->Panel5.shown());
  EXPECT_EQ(Texts(), kBlank);
  // The buttons enabled at creation wait for a reading that completes.
  EXPECT_EQ(RowsEnabled(), (std::array<bool, 4>{false, false, false, false}));
}

// A reading that stops after a full row chain: no row is filled from its
// half-read section (some values in m, some in cm) until a reading
// completes, and that one starts the chain again at btnA.
TEST_F(Form5Test, StoppedReadingHoldsEveryRowUntilOneCompletes) {
  Enter(Inputs{});
  Read();
  PressAll();
  ASSERT_TRUE(host.messages.empty());
  ASSERT_EQ(RowsEnabled(), (std::array<bool, 4>{true, true, true, true}));
  // The combos are not picked again, so the four buttons are still on when the reading starts.
  // Turning them off is the stopped reading's doing.
  Type(With(Inputs{}, &Inputs::d, "x"));
  Read();
  EXPECT_EQ(host.TakeMessages(), std::vector<std::string>{NotANumber("x")});
  EXPECT_EQ(RowsEnabled(), (std::array<bool, 4>{false, false, false, false}));
  EXPECT_EQ(Texts(), kBlank);
  Type(With(Inputs{}, &Inputs::h, "0"));  // stops at yi_I, past x_II and I_II
  Read();
  EXPECT_EQ(host.TakeMessages(), std::vector<std::string>{kInvalid});
  EXPECT_EQ(RowsEnabled(), (std::array<bool, 4>{false, false, false, false}));
  Type(Inputs{});
  Read();
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(form->edtmr.text(), "48,6");
  // The two stopped readings turned every button off, and a completed one gives back btnA alone.
  // After an uninterrupted full sequence the later buttons would still be on.
  EXPECT_EQ(RowsEnabled(), (std::array<bool, 4>{true, false, false, false}));
}

// Holds because no row computes from its own results. Depths and heights start from the stored
// areas and second moments from the stored depths and heights; x_II and I_II, once rounded, round
// to themselves.
TEST_F(Form5Test, SamePressTwiceInARowGivesTheSameTexts) {
  Enter(Tee("0,8", "0,1", "12"));
  Read();
  for (int row = 0; row < 4; ++row) {
    Press(row);
    const Table once = Texts();
    Press(row);
    EXPECT_EQ(Texts(), once) << row;
  }
  EXPECT_TRUE(host.messages.empty());
}

// A repeated press can still change a row when a later row was pressed in between. btnYS rounds
// x_II from 10,388 to 10,39, so the cracked area goes from 304,42 to 304,46; the other two areas
// do not depend on x_II and stay.
TEST_F(Form5Test, AreasAfterTheDepthRowUseTheRoundedNeutralAxis) {
  Enter(Tee("0,8", "0,1", "12"));
  Read();
  PressAll();
  EXPECT_EQ(RowTexts(0), (std::array<std::string, 3>{"1800", "1884,66", "304,42"}));
  Press(0);
  // 20·10,39 + 12·αe (αe = 210000/(4760·√30) = 8,0547) = 304,457.
  EXPECT_EQ(RowTexts(0), (std::array<std::string, 3>{"1800", "1884,66", "304,46"}));
}

// After a full sequence on the 20 × 50 rectangle, a new reading of a 30 × 70
// one (d 0,65, As 16) without touching the combos leaves the later rows
// enabled; each press works on the values as the last reading and the
// earlier presses left them.
struct ChainStep {
  int row;
  std::array<std::string, 3> texts;
};

// Typing alone keeps the later buttons enabled, so the rows can be pressed out of order. The
// reading replaces the gross values, x_II and I_II, but not the homogenised ones, which stay those
// of the first section until their own rows are pressed.
TEST_F(Form5Test, RowsAfterANewReadingUseWhatIsStored) {
  Enter(Rect20x50("Simples", ""));
  Read();
  PressAll();
  Inputs next = Rect20x50("Simples", "");
  next.bw = "0,3";
  next.h = "0,7";
  next.d = "0,65";
  next.As = "16";
  Type(next);
  Read();
  EXPECT_EQ(form->edtmr.text(), "94,26");
  EXPECT_EQ(Texts(), kBlank);
  EXPECT_EQ(RowsEnabled(), (std::array<bool, 4>{true, true, true, true}));

  // The first moment of the new homogenised section about the top is 2100·35 + 7,8235·16·65 =
  // 81636,47. Over the old area 1078,24 it gives the depth 75,71; once btnA has stored 2225,18 it
  // gives 36,69. The first and fifth steps show that difference.
  const ChainStep steps[] = {
      // ys_I over the reading's A_I = 2100; ys_Ih over the earlier A_Ih 1078,24.
      {1, {"35", "75,71", "20,47"}},
      // I_I from the rounded depths 35 and the reading's 35; I_Ih from 75,71;
      // I_II as the reading left it.
      {3, {"857500", "4352196,86", "365715,35"}},
      {2, {"35", "68,75", "49,53"}},
      {0, {"2100", "2225,18", "755,28"}},
      // Now over the new A_Ih = 2225,18.
      {1, {"35", "36,69", "20,47"}},
      {2, {"35", "33,31", "49,53"}},
      {3, {"857500", "963821,26", "365715,35"}},
  };
  for (const ChainStep& s : steps) {
    SCOPED_TRACE(s.row);
    Press(s.row);
    EXPECT_TRUE(host.messages.empty());
    // Only the pressed row is compared, because the other rows may hold blanks or texts of an
    // earlier step.
    EXPECT_EQ(RowTexts(s.row), s.texts);
  }
}

// ---------------------------------------------------------------------------
// Choices across readings and openings.

TEST_F(Form5Test, SimpleAfterDoubleReadsNoCompressionSteel) {
  // The typed 3 stays in the As' field when the steel is changed to simple. The reading must store
  // 0 and ignore the field; were the 3 still counted, the homogenised area would be 1297,38 and
  // not 1274,9.
  Enter(With(With(Inputs{}, &Inputs::steel, "Dupla"), &Inputs::AsLinha, "3"));
  Read();
  form->Pick(form->ComboBox1, "Simples");
  Read();
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(u.AsLinha.value(), 0);
  PressAll();
  // The simple 20 × 60 rectangle's texts.
  EXPECT_EQ(RowTexts(0), (std::array<std::string, 3>{"1200", "1274,9", "440,45"}));
  EXPECT_EQ(RowTexts(1), (std::array<std::string, 3>{"30", "31,47", "17,78"}));
}

// The reading completes without a steel choice and stores As = 0, although the typed inputs have
// 10. The neutral-axis root is then 0 over a positive coefficient, so x_II is 0 and not an error.
// The homogenised area equals the gross 1200, and the cracked area is 0.
TEST_F(Form5Test, WithoutAReinforcementChoiceTheSectionHasNoSteel) {
  form->Pick(form->ComboBox2, kRect);
  Type(Inputs{});
  Read();
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(u.reinforcementKind, 0);
  EXPECT_EQ(u.As.value(), 0);
  EXPECT_EQ(u.AsLinha.value(), 0);
  EXPECT_EQ(form->edtmr.text(), "48,6");
  EXPECT_EQ(u.x_II.value(), 0);
  EXPECT_EQ(u.I_II.value(), 0);
  Press(0);
  Press(1);
  EXPECT_EQ(RowTexts(0), (std::array<std::string, 3>{"1200", "1200", "0"}));
  EXPECT_EQ(RowTexts(1), (std::array<std::string, 3>{"30", "30", "0"}));
}

// A new window has new controls but shares the unit values of the run. Its combos show their
// initial texts while the stored kinds are still T and double.
TEST_F(Form5Test, ReopenedWindowStartsAfreshAndKeepsTheUnitValues) {
  Enter(Inputs{kTee, "Dupla", "0,25", "0,7", "0,9", "0,08", "0,64", "0,045", "18", "6", "35",
               "200000"});
  Read();
  PressAll();
  const double mr = u.Mr.value();
  Reopen();

  TForm5& f = *form;
  EXPECT_EQ(f.ComboBox2.text(), "Tipo de seção");
  EXPECT_EQ(f.ComboBox1.text(), "Armadura");
  for (const Control* c : Controls{&f.edtbw, &f.edtbf, &f.edtAS, &f.edtASLINHA,
                           &f.Image1, &f.Image2, &f.Panel4, &f.Panel5}) {
    EXPECT_FALSE(c->shown()) << c->name();
  }
  EXPECT_EQ(f.edtbw.text(), "");
  EXPECT_EQ(f.edtmr.text(), "");
  // New buttons start enabled, whatever the stored values are.
  EXPECT_EQ(RowsEnabled(), (std::array<bool, 4>{true, true, true, true}));
  EXPECT_EQ(u.sectionKind, 2);
  EXPECT_EQ(u.reinforcementKind, 2);
  EXPECT_EQ(u.alpha.value(), 1.2);
  EXPECT_EQ(u.Mr.value(), mr);
  // Still the value rounded by btnYS in the first window.
  EXPECT_EQ(u.x_II.value(), 12.42);

  // The hidden, empty bw field stops the reading.
  Read();
  EXPECT_EQ(host.TakeMessages(), std::vector<std::string>{NotANumber("")});
  // The empty text stored nothing, so bw remains the 25 cm of the earlier reading.
  EXPECT_DOUBLE_EQ(u.bw.value(), 25);
}

// The stored kind from the first window is still simple, so the reading takes the As field
// although the new window has not shown it. The empty text there stops the reading after bw and bf
// are stored and before As.
TEST_F(Form5Test, ReopenedWindowStopsAtTheHiddenSteelField) {
  Enter(Inputs{});
  Read();
  Reopen();
  form->Pick(form->ComboBox2, kRect);
  Inputs next;
  next.bw = "0,3";
  next.As = "";
  Type(next);
  Read();
  EXPECT_FALSE(form->edtAS.shown());
  EXPECT_EQ(host.TakeMessages(), std::vector<std::string>{NotANumber("")});
  EXPECT_EQ(u.bw.value(), 0.3);
  EXPECT_EQ(u.bf.value(), 0.3);
  EXPECT_EQ(u.As.value(), 10);
  EXPECT_EQ(form->edtmr.text(), "");
  EXPECT_EQ(RowsEnabled(), (std::array<bool, 4>{false, false, false, false}));
}

// ---------------------------------------------------------------------------
// The memorial states each step with the numbers that step used: wherever a
// formula writes a quantity of the section, its substitution writes the
// value the window stored for that quantity (the section in cm).

// The names and numbers of a formula's text, in order: the text split at
// blanks, operators, brackets and the functions' signs.
std::vector<std::string> Tokens(const std::string& text) {
  // Separators are strings because several take more than one byte in UTF-8. The decimal comma and
  // the apostrophe are not among them, so 4,2 and d' stay whole. The cube sign is not one either:
  // h³ stays a single token and is not matched with h.
  static const char* const kSeparators[] = {" ", "·", "+", "−", "/", "(", ")", "[", "]",
                                            "²", "√", "^", "=", "<", ">", "≤", "≥"};
  std::vector<std::string> out;
  std::string token;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t length = 0;
    for (const char* sep : kSeparators) {
      const std::string s(sep);
      // Near the end of the text compare works on the shorter remainder, which then does not
      // match, so it cannot read past the end.
      if (text.compare(i, s.size(), s) == 0) {
        length = s.size();
        break;
      }
    }
    if (length == 0) {
      // A character of several bytes that is no separator, such as α, is added byte by byte. UTF-8
      // marks first and later bytes differently, so no separator can match inside it.
      token += text[i++];
      continue;
    }
    // Neighbouring separators, such as a bracket after an operator, add no empty token; those
    // would shift the pairing of names and numbers.
    if (!token.empty()) out.push_back(token);
    token.clear();
    i += length;
  }
  if (!token.empty()) out.push_back(token);
  return out;
}

struct SubstitutionCase {
  const char* name;
  Inputs inputs;
  // A symbol missing from the map is not checked, which lets a case name just the section's own
  // quantities and leave out results such as x_II.
  std::map<std::string, std::string> section;  // symbol → its value in cm, as written
  const char* rectangleRoot;  // the T's root within the flange: "a" of bf, else null
};

void PrintTo(const SubstitutionCase& row, std::ostream* os) { *os << row.name; }

class MemorialSubstitution : public Form5Test,
                             public ::testing::WithParamInterface<SubstitutionCase> {};

// Pairs the names of each formula with the numbers of its substitution by position: bf/2 with 80/2
// pairs bf with 80. The rows are pressed too, so their steps are checked along with those of the
// reading.
TEST_P(MemorialSubstitution, EachSectionQuantityIsTheValueTheStepUsed) {
  const SubstitutionCase& c = GetParam();
  Enter(c.inputs);
  Read();
  PressAll();
  ASSERT_TRUE(host.messages.empty());
  const Memorial m = form->MemorialOf();
  int checked = 0;
  bool rectangleRoot = false;
  for (const MemorialSection& section : m.sections) {
    for (const MemorialLine& line : section.lines) {
      // Notes, inputs and steps without a substitution have no numbers to pair.
      if (line.kind != MemorialLineKind::Step || line.substituted.empty()) continue;
      const std::vector<std::string> symbols = Tokens(line.formula);
      const std::vector<std::string> numbers = Tokens(line.substituted);
      // Pairing by position means something only when both texts split into equally many tokens,
      // so a mismatch ends the test before any index is used.
      ASSERT_EQ(symbols.size(), numbers.size())
          << line.name << ": " << line.formula << " = " << line.substituted;
      for (std::size_t i = 0; i < symbols.size(); ++i) {
        const auto known = c.section.find(symbols[i]);
        if (known == c.section.end()) continue;
        EXPECT_EQ(numbers[i], known->second)
            << section.heading << ", " << line.name << ": " << line.formula << " = "
            << line.substituted;
        ++checked;
      }
      // This step appears when the neutral axis lies within the flange, where bf takes the place
      // of bw. With bf 80 and As 2 the root is 4,5 cm, inside the flange of 10 cm, so the
      // substitution must read 80/2.
      if (line.name == "a" && line.formula == "bf/2") {
        rectangleRoot = true;
        EXPECT_EQ(line.substituted, c.rectangleRoot);
      }
    }
  }
  // Keeps the test from passing with nothing compared, for instance if the symbols in the formulas
  // changed their spelling.
  EXPECT_GT(checked, 50);
  // Works both ways: the cases within the flange must have written the bf step, and the rectangle
  // and the deeper T must not have.
  EXPECT_EQ(rectangleRoot, c.rectangleRoot != nullptr);
}

// bw 0,2 typed, bf 0,8: a root within the flange is written with bf, never
// with bf's value in place of bw.
INSTANTIATE_TEST_SUITE_P(
    Form5, MemorialSubstitution,
    ::testing::Values(
        SubstitutionCase{"rectangle",
                         Inputs{},
                         {{"bw", "20"}, {"h", "60"}, {"bf", "20"}, {"hf", "0"}, {"d", "55"},
                          {"d'", "5"}, {"As", "10"}},
                         nullptr},
        SubstitutionCase{"tee_below_flange",
                         Tee("0,8", "0,1", "12"),
                         {{"bw", "20"}, {"h", "60"}, {"bf", "80"}, {"hf", "10"}, {"d", "55"},
                          {"d'", "5"}, {"As", "12"}},
                         nullptr},
        SubstitutionCase{"tee_within_flange",
                         Tee("0,8", "0,1", "2"),
                         {{"bw", "20"}, {"h", "60"}, {"bf", "80"}, {"hf", "10"}, {"d", "55"},
                          {"d'", "5"}, {"As", "2"}},
                         "80/2"},
        SubstitutionCase{"tee_double_within_flange",
                         With(With(Tee("1,2", "0,12", "4,2"), &Inputs::steel, "Dupla"),
                              &Inputs::AsLinha, "2,5"),
                         {{"bw", "20"}, {"h", "60"}, {"bf", "120"}, {"hf", "12"}, {"d", "55"},
                          {"d'", "5"}, {"As", "4,2"}, {"As'", "2,5"}},
                         "120/2"}),
    RowName());

}  // namespace
}  // namespace dorva
