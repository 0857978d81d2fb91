#include "tee_detailing/unit7.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "common/testing/test_session.h"
#include "common/memorial.h"
#include "common/testing/fake_host.h"
#include "common/testing/named_rows.h"
#include "rect_detailing/bar_layout.h"
#include "rect_detailing/unit3.h"

namespace dorva {
namespace {

using Lines = std::vector<std::string>;

using dorva::testing::RowName;
DORVA_PRINT_ROWS_BY_NAME

// The texts typed into the input fields; As' only when not empty. bf is
// bw's text unless given.
struct Section {
  std::string bw = "0,2", h = "0,5", d = "0,45", bf, hf = "0,1", fie = "5", fck = "25",
              gc = "1,4", gs = "1,15", as = "5", asl;
};

// The three settings picked; an empty text is not picked.
struct Settings {
  const char* cls = "II-  Moderada";
  const char* tol = "10 mm";
  const char* brita = "Brita 1  (19mm)";
};

void Enter(DetailingWindow& f, const Section& s) {
  f.EditText(f.edtBw, s.bw);
  f.EditText(f.edtH, s.h);
  f.EditText(f.edtD, s.d);
  if (auto* t = dynamic_cast<TForm7*>(&f)) {
    t->EditText(t->edtBf, s.bf.empty() ? s.bw : s.bf);
    t->EditText(t->edtHf, s.hf);
  }
  f.EditText(f.edtFIE, s.fie);
  f.EditText(f.edtFCK, s.fck);
  f.EditText(f.edtGAMAC, s.gc);
  f.EditText(f.edtGAMAS, s.gs);
  f.EditText(f.edtAST, s.as);
  if (!s.asl.empty()) f.EditText(f.edtASTLINHA, s.asl);
}

void Pick(DetailingWindow& f, const Settings& s) {
  if (*s.cls) f.Pick(f.ComboBox1, s.cls);
  if (*s.tol) f.Pick(f.ComboBox2, s.tol);
  if (*s.brita) f.Pick(f.ComboBox4, s.brita);
}

class TeeDetailWindow : public ::testing::Test {
 protected:
  testing::FakeHost host;
  testing::TestSession program{host};
  std::unique_ptr<TForm7> form = std::make_unique<TForm7>(program);
  Unit7Values& u = program.Values<Unit7Values>();

  void Detail(const Section& s, const Settings& settings = {}) {
    Pick(*form, settings);
    Enter(*form, s);
    form->Click(form->Button2);
    ASSERT_TRUE(form->Button1.reachable());
    form->Click(form->Button1);
  }
  std::string Text(const char* name) const { return form->Find(name)->text(); }
  bool Shown(const char* name) const { return form->Find(name)->shown(); }
};

// ---------------------------------------------------------------------------
// The window at the start: the rectangular detailing's controls as they
// start there, and the flange's fields after d.

TEST_F(TeeDetailWindow, StartsAsTheRectangularWindowWithTheFlangeFields) {
  EXPECT_EQ(form->caption(), "DORVA - Detalhamento da Seção T");
  EXPECT_EQ(form->className(), "TForm7");
  TForm3 rect(program);
  for (const Control* r : rect.controls()) {
    SCOPED_TRACE(r->name());
    const Control* c = form->Find(r->name());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->kind(), r->kind());
    EXPECT_EQ(c->parent() ? c->parent()->name() : "", r->parent() ? r->parent()->name() : "");
    EXPECT_EQ(c->text(), r->text());
    EXPECT_EQ(c->lines(), r->lines());
    EXPECT_EQ(c->items(), r->items());
    EXPECT_EQ(c->shown(), r->shown());
    EXPECT_EQ(c->enabled(), r->enabled());
  }
  struct Added {
    const char* name;
    ControlKind kind;
    const char* text;
  };
  for (const Added& a : {Added{"Label23", ControlKind::Label, "bf (m)"},
                         Added{"edtBf", ControlKind::Edit, ""},
                         Added{"Label24", ControlKind::Label, "hf (m)"},
                         Added{"edtHf", ControlKind::Edit, ""},
                         Added{"ComboBox5", ControlKind::Combo, "Momento positivo"}}) {
    SCOPED_TRACE(a.name);
    const Control* c = form->Find(a.name);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->kind(), a.kind);
    EXPECT_EQ(c->parent(), &form->Panel1);
    EXPECT_EQ(c->text(), a.text);
    EXPECT_TRUE(c->reachable());
  }
  EXPECT_EQ(form->controls().size(), rect.controls().size() + 5);
  EXPECT_EQ(form->ComboBox5.items(),
            (std::vector<std::string>{"Momento positivo", "Momento negativo"}));
}

// ---------------------------------------------------------------------------
// With bf = bw the T window is the rectangular window: the same texts,
// lines, flags, messages, unit values and memorial results after every step,
// whatever hf is.

// A step done to both windows.
using Step = std::function<void(DetailingWindow&)>;

Step Calcular() {
  return [](DetailingWindow& f) { f.Click(f.Button2); };
}
Step Detalhar() {
  return [](DetailingWindow& f) {
    if (f.Button1.reachable()) f.Click(f.Button1);
  };
}
Step Type(const char* field, const char* text) {
  return [=](DetailingWindow& f) { f.EditText(*f.Find(field), text); };
}
Step Choose(const char* combo, const char* item) {
  return [=](DetailingWindow& f) { f.Pick(*f.Find(combo), item); };
}

struct SameCase {
  const char* name;
  Section section;
  Settings settings;
  std::vector<Step> steps;  // after the settings and the fields
};

class BothWindows : public ::testing::Test {
 protected:
  testing::FakeHost host;
  testing::TestSession program{host};
  TForm3 rect{program};
  TForm7 tee{program};

  // Every control of the rectangle as the T shows it, the messages of the
  // step, the unit values and the memorial's results.
  void ExpectSame(const std::vector<std::string>& rectMessages,
                  const std::vector<std::string>& teeMessages) {
    EXPECT_EQ(teeMessages, rectMessages);
    for (const Control* r : rect.controls()) {
      SCOPED_TRACE(r->name());
      const Control* t = tee.Find(r->name());
      ASSERT_NE(t, nullptr);
      EXPECT_EQ(t->text(), r->text());
      EXPECT_EQ(t->lines(), r->lines());
      EXPECT_EQ(t->shown(), r->shown());
      EXPECT_EQ(t->enabled(), r->enabled());
    }
    const Unit3Values& a = program.Values<Unit3Values>();
    const Unit7Values& b = program.Values<Unit7Values>();
    EXPECT_EQ(b.row, a.row);
    EXPECT_EQ(b.rowL, a.rowL);
    EXPECT_EQ(b.AsOpt.value(), a.AsOpt.value());
    EXPECT_EQ(b.AsLOpt.value(), a.AsLOpt.value());
    EXPECT_EQ(b.m, a.m);
    EXPECT_EQ(b.k, a.k);
    EXPECT_EQ(b.ycg.value(), a.ycg.value());
    EXPECT_EQ(b.dreal.value(), a.dreal.value());
    for (std::size_t i = 0; i < a.table.size(); ++i) EXPECT_EQ(b.table[i].bars, a.table[i].bars);
    EXPECT_EQ(Results(tee), Results(rect));
    EXPECT_EQ(tee.laidOut().has_value(), rect.laidOut().has_value());
    // The same hints, and those of the T's own flange fields; the same
    // inputs changed since the last calculation, and the T's flange.
    EXPECT_EQ(HintsBeside(tee, true), HintsBeside(rect, false));
    EXPECT_EQ(ChangedSince(tee, true), ChangedSince(rect, false));
  }

  static Lines ChangedSince(const Form& f, bool skipFlange) {
    Lines out;
    for (const CalcTrace::Changed& c : f.StaleInputs()) {
      if (skipFlange && (c.name == "bf" || c.name == "hf")) continue;
      out.push_back(c.name + ": " + c.read + " -> " + c.now);
    }
    return out;
  }

  static Lines HintsBeside(const Form& f, bool skipFlange) {
    Lines out;
    for (const Hint& h : f.Hints()) {
      const std::string field = h.field ? h.field->name() : "";
      if (skipFlange && (field == "edtBf" || field == "edtHf")) continue;
      // Compared by ChangedSince, without the T's flange.
      if (h.text.starts_with("Dados alterados depois do cálculo")) continue;
      out.push_back(field + ": " + h.text);
    }
    return out;
  }

  // What the memorial states but the inputs and the formulas: each step's
  // result and value shown, each case with its numbers, the results,
  // verdicts and notes, and how many warnings (those of inputs changed
  // since name the flange's fields too).
  static Lines Results(const DetailingWindow& f) {
    Lines out;
    const Memorial m = f.MemorialOf();
    out.push_back(std::to_string(m.warnings.size()) + " warnings");
    for (const MemorialSection& s : m.sections) {
      out.push_back(s.heading);
      for (const MemorialLine& l : s.lines) {
        switch (l.kind) {
          case MemorialLineKind::Input: break;
          case MemorialLineKind::Step:
            out.push_back(l.name + " = " + l.result + " → " + l.shown + " " + l.unit);
            break;
          case MemorialLineKind::Case: out.push_back(l.substituted + ": " + l.result); break;
          case MemorialLineKind::Note:
            // The hints in force, compared beside the fields.
            if (l.result.rfind("Aviso:", 0) != 0) out.push_back(l.result);
            break;
          default: out.push_back(l.name + ": " + l.result + " " + l.unit); break;
        }
      }
    }
    return out;
  }
};

class SameAsRectangle : public BothWindows, public ::testing::WithParamInterface<SameCase> {};

TEST_P(SameAsRectangle, AfterEveryStep) {
  const SameCase& c = GetParam();
  std::vector<Step> steps{[&](DetailingWindow& f) { Pick(f, c.settings); },
                          [&](DetailingWindow& f) { Enter(f, c.section); }};
  steps.insert(steps.end(), c.steps.begin(), c.steps.end());
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE("step " + std::to_string(i + 1));
    steps[i](rect);
    const std::vector<std::string> rectMessages = host.TakeMessages();
    steps[i](tee);
    ExpectSame(rectMessages, host.TakeMessages());
  }
}

Section Sized(const char* bw, const char* h, const char* d, const char* fck, const char* as,
              const char* hf = "0,1") {
  Section s;
  s.bw = bw;
  s.h = h;
  s.d = d;
  s.fck = fck;
  s.as = as;
  s.hf = hf;
  return s;
}

Section WithCompression(Section s, const char* asl) {
  s.asl = asl;
  return s;
}

Section WithStirrup(Section s, const char* fie) {
  s.fie = fie;
  return s;
}

const Settings kNarrow{"I -  Fraca", "10 mm", "Brita 1  (19mm)"};

INSTANTIATE_TEST_SUITE_P(
    TeeDetailing, SameAsRectangle,
    ::testing::Values(
        SameCase{"one_layer", Section{}, Settings{}, {Calcular(), Detalhar()}},
        SameCase{"one_bar_over_in_three_layers", Sized("0,15", "0,4", "0,35", "20", "5,2"),
                 kNarrow, {Calcular(), Detalhar()}},
        SameCase{"odd_count_raised_then_calcular",
                 Sized("0,12", "0,3", "0,26", "20", "1,5", "0,07"), kNarrow,
                 {Calcular(), Detalhar(), Detalhar(), Calcular(), Detalhar()}},
        SameCase{"minimum_note_then_passing", Sized("0,3", "0,8", "0,75", "30", "3,7"),
                 Settings{}, {Calcular(), Detalhar(), Type("edtFCK", "20"), Detalhar()}},
        SameCase{"maximum_note", Sized("0,12", "0,3", "0,25", "20", "15"), Settings{},
                 {Calcular(), Detalhar()}},
        SameCase{"compression_in_both_memos",
                 WithCompression(Sized("0,25", "0,6", "0,55", "25", "12,5"), "4,5"), Settings{},
                 {Choose("ComboBox3", "Armadura dupla"), Type("edtASTLINHA", "4,5"), Calcular(),
                  Detalhar()}},
        SameCase{"compression_counts_in_the_maximum",
                 Sized("0,12", "0,3", "0,25", "20", "10"), Settings{},
                 {Choose("ComboBox3", "Armadura dupla"), Type("edtASTLINHA", "5"), Calcular(),
                  Detalhar()}},
        SameCase{"web_too_narrow",
                 WithStirrup(Sized("0,1", "0,3", "0,25", "20", "4"), "10"),
                 Settings{"III- Forte", "10 mm", "Brita 3  (38mm)"}, {Calcular(), Detalhar()}},
        SameCase{"above_the_table", Sized("0,2", "0,5", "0,45", "25", "46,7"), Settings{},
                 {Calcular(), Detalhar()}},
        SameCase{"nothing_picked", Section{}, Settings{"", "", ""}, {Calcular(), Detalhar()}},
        SameCase{"calcular_fails_on_as", Section{}, Settings{},
                 {Calcular(), Detalhar(), Type("edtAST", "abc"), Calcular(), Detalhar()}},
        SameCase{"zero_concrete_factor", Section{}, Settings{},
                 {Calcular(), Type("edtGAMAC", "0"), Detalhar()}},
        SameCase{"zero_fck_and_factor", Section{}, Settings{},
                 {Calcular(), Type("edtGAMAC", "0"), Type("edtFCK", "0"), Detalhar()}},
        SameCase{"setting_changed_after_calcular", Section{}, Settings{},
                 {Calcular(), Detalhar(), Choose("ComboBox1", "IV- Muito Forte"),
                  Choose("ComboBox4", "Brita 3  (38mm)"), Detalhar()}},
        SameCase{"flange_thicker_than_the_section", Sized("0,2", "0,5", "0,45", "25", "5", "0,8"),
                 Settings{}, {Calcular(), Detalhar()}},
        SameCase{"flange_without_thickness", Sized("0,2", "0,5", "0,45", "25", "5", "0"),
                 Settings{}, {Calcular(), Detalhar()}},
        SameCase{"negative_flange_thickness", Sized("0,2", "0,5", "0,45", "25", "5", "-0,1"),
                 Settings{}, {Calcular(), Detalhar()}},
        SameCase{"negative_height", Sized("0,2", "-0,5", "0,45", "25", "5"), Settings{},
                 {Calcular(), Detalhar()}},
        SameCase{"huge_section", Sized("1E200", "1E200", "0,45", "25", "5", "1E200"), Settings{},
                 {Calcular(), Detalhar()}}),
    RowName());

// Random sections, settings and steps, bf typed as bw: thousands of them,
// the rounding of every limit, spacing and depth included.
TEST_F(BothWindows, RandomSectionsWithBfEqualToBw) {
  std::mt19937 rng(21);
  auto pick = [&](std::initializer_list<const char*> from) {
    return *(from.begin() + std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(rng));
  };
  auto number = [&](double lo, double hi, int decimals) {
    const double x = std::uniform_real_distribution<double>(lo, hi)(rng);
    const double scale = std::pow(10, decimals);
    std::string text = std::to_string(std::round(x * scale) / scale);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    for (char& c : text) {
      if (c == '.') c = ',';
    }
    return text;
  };
  for (int n = 0; n < 3000; ++n) {
    SCOPED_TRACE("case " + std::to_string(n));
    Section s;
    s.bw = number(0.08, 0.45, std::uniform_int_distribution<int>(2, 4)(rng));
    s.h = number(0.2, 1.0, 2);
    s.d = number(0.15, 0.95, 2);
    s.hf = number(0, 0.3, 2);
    s.fie = pick({"5", "6,3", "8", "10"});
    s.fck = pick({"20", "25", "30", "35", "40", "50"});
    s.gc = pick({"1,4", "1,3", "1,5"});
    s.gs = pick({"1,15", "1,1", "1"});
    s.as = number(0, 45, 2);
    s.asl = number(0, 30, 2);
    const Settings settings{pick({"I -  Fraca", "II-  Moderada", "III- Forte", "IV- Muito Forte"}),
                            pick({"5 mm", "10 mm", ""}),
                            pick({"Brita 0  (9,5mm)", "Brita 1  (19mm)", "Brita 2  (25mm)",
                                  "Brita 3  (38mm)"})};
    const char* compression = pick({"Armadura dupla", "Apenas porta estribos"});
    const std::vector<Step> steps{[&](DetailingWindow& f) { Pick(f, settings); },
                                  Choose("ComboBox3", compression),
                                  [&](DetailingWindow& f) { Enter(f, s); }, Calcular(),
                                  Detalhar()};
    for (const Step& step : steps) {
      step(rect);
      const std::vector<std::string> rectMessages = host.TakeMessages();
      step(tee);
      ExpectSame(rectMessages, host.TakeMessages());
    }
    if (HasFailure()) break;
  }
}

// ---------------------------------------------------------------------------
// The flange's overhangs in the limits: Ac = bw·h + (bf − bw)·hf.

// bw 0,2, h 0,5, bf 0,8, hf 0,1: Ac = 0,1 + 0,06 = 0,16 m², so As_min =
// 0,035·0,16·25·1000·1,15/70 = 2,3 cm² (1,4375 for the web alone) and
// As_max = 0,04·0,16·10000 = 64 cm². With 0,2 for bf the web alone counts.
struct LimitCase {
  const char* name;
  Section section;
  const char* note1;  // "" when the bars are laid out
  const char* note2;
};

class TeeLimits : public TeeDetailWindow, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(TeeLimits, OverhangsCount) {
  const LimitCase& c = GetParam();
  Detail(c.section);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(Shown("edtNOTA1"), *c.note1 != '\0');
  if (*c.note1) {
    EXPECT_EQ(Text("edtNOTA1"), c.note1);
    EXPECT_EQ(Text("edtNOTA2"), c.note2);
    EXPECT_EQ(form->Memo1.lines(), Lines{});
  } else {
    // Laid out (or found too narrow for the web): past both limits.
    EXPECT_FALSE(form->Memo1.lines().empty());
  }
}

Section Flange(Section s, const char* bf, const char* hf) {
  s.bf = bf;
  s.hf = hf;
  return s;
}

INSTANTIATE_TEST_SUITE_P(
    TeeDetailing, TeeLimits,
    ::testing::Values(
        // As 2 takes 4 bars of 8 mm, 2 cm².
        LimitCase{"below_the_minimum_of_the_tee",
                  Flange(Sized("0,2", "0,5", "0,45", "25", "2"), "0,8", "0,1"),
                  "Deve-se detalhar para armadura mínima", "Armadura mínima é 2,3cm² "},
        LimitCase{"web_alone_passes", Flange(Sized("0,2", "0,5", "0,45", "25", "2"), "0,2", "0,1"),
                  "", ""},
        // The web alone (0,12·0,3) would allow 14,4 cm²; with the flange
        // 0,04·(0,036 + 0,0224)·10000 = 23,36 cm² takes 15,75.
        LimitCase{"above_the_maximum_of_the_web",
                  Flange(Sized("0,12", "0,3", "0,25", "20", "15"), "0,12", "0,08"),
                  "Armadura maior que a máxima", "Armadura máxima (As+As`) é 14,4cm²"},
        LimitCase{"within_the_maximum_of_the_tee",
                  Flange(Sized("0,12", "0,3", "0,25", "20", "15"), "0,4", "0,08"), "", ""},
        // A flange narrower than the web takes area away.
        LimitCase{"flange_narrower_than_the_web",
                  Flange(Sized("0,3", "0,6", "0,55", "25", "3"), "0,1", "0,1"),
                  "", ""}),
    RowName());

// The memorial writes As,mín and As,máx over the parts of Ac, and reads bf
// and hf after d.
TEST_F(TeeDetailWindow, MemorialStatesTheConcreteAreaByItsParts) {
  Detail(Flange(Sized("0,2", "0,5", "0,45", "25", "2"), "0,8", "0,1"));
  const Memorial m = form->MemorialOf();
  const MemorialLine* asMin = nullptr;
  const MemorialLine* asMax = nullptr;
  for (const MemorialSection& s : m.sections) {
    for (const MemorialLine& l : s.lines) {
      if (l.kind != MemorialLineKind::Step) continue;
      if (l.name == "As,mín") asMin = &l;
      if (l.name == "As,máx") asMax = &l;
    }
  }
  ASSERT_TRUE(asMin && asMax);
  EXPECT_EQ(asMin->formula, "(0,035·bw·h + 0,035·(bf − bw)·hf)·fck·1000·γs/(50·γc)");
  EXPECT_EQ(asMin->substituted, "(0,035·0,2·0,5 + 0,035·(0,8 − 0,2)·0,1)·25·1000·1,15/(50·1,4)");
  EXPECT_EQ(asMin->result, "2,3");
  EXPECT_EQ(asMax->formula, "(0,04·bw·h + 0,04·(bf − bw)·hf)·10000");
  ASSERT_GE(m.sections.size(), 2u);
  Lines names;
  for (const MemorialLine& l : m.sections[1].lines) {
    if (l.kind == MemorialLineKind::Input) names.push_back(l.name);
  }
  ASSERT_GE(names.size(), 5u);
  EXPECT_EQ(Lines(names.begin(), names.begin() + 5), (Lines{"bw", "h", "d (dt)", "bf", "hf"}));
}

// bf and hf are read after d and before the stirrup: the first field that
// is not a number names the message, and nothing is written.
struct ReadCase {
  const char* name;
  const char* d;
  const char* bf;
  const char* hf;
  const char* fie;
  const char* message;
};

class TeeReads : public TeeDetailWindow, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(TeeReads, InWindowOrder) {
  const ReadCase& c = GetParam();
  Detail(Section{});
  const Lines laidOut = form->Memo1.lines();
  ASSERT_TRUE(host.messages.empty());
  form->EditText(form->edtD, c.d);
  form->EditText(form->edtBf, c.bf);
  form->EditText(form->edtHf, c.hf);
  form->EditText(form->edtFIE, c.fie);
  form->Click(form->Button1);
  EXPECT_EQ(host.TakeMessages(), Lines{c.message});
  EXPECT_EQ(form->Memo1.lines(), laidOut);
  EXPECT_FALSE(form->laidOut().has_value());
}

INSTANTIATE_TEST_SUITE_P(
    TeeDetailing, TeeReads,
    ::testing::Values(
        ReadCase{"d_first", "x", "y", "z", "w", "'x' is not a valid floating point value."},
        ReadCase{"bf_before_hf", "0,45", "", "z", "w", "'' is not a valid floating point value."},
        ReadCase{"hf_before_the_stirrup", "0,45", "0,8", "0.1", "w",
                 "'0.1' is not a valid floating point value."},
        ReadCase{"stirrup_last", "0,45", "0,8", "0,1", "w",
                 "'w' is not a valid floating point value."}),
    RowName());

// The T's settings are its own unit's: the rectangular window keeps its.
TEST_F(TeeDetailWindow, SettingsKeptApartFromTheRectangularWindow) {
  Pick(*form, Settings{"IV- Muito Forte", "5 mm", "Brita 3  (38mm)"});
  form->Pick(form->ComboBox3, "Armadura dupla");
  const Unit3Values& rect = program.Values<Unit3Values>();
  EXPECT_EQ(rect.cmin.value(), 0.0);
  EXPECT_EQ(rect.dc.value(), 0.0);
  EXPECT_EQ(rect.dmax.value(), 0.0);
  EXPECT_EQ(rect.compression, 0);
  EXPECT_EQ(u.cmin.value(), 0.04);
  EXPECT_EQ(u.compression, 1);
  // And they outlive the window, as the rectangle's do.
  form = std::make_unique<TForm7>(program);
  EXPECT_EQ(form->ComboBox1.text(), "Classe de Agressividade");
  EXPECT_EQ(u.cmin.value(), 0.04);
  EXPECT_FALSE(Shown("edtASTLINHA"));
}

// The bars drawn stand in the T: its flange goes with the layout.
TEST_F(TeeDetailWindow, BarsDrawnWithTheFlange) {
  Detail(Flange(Section{}, "0,8", "0,12"));
  const std::optional<detailing::BarLayoutGeometry> g = BarLayoutOf(*form);
  ASSERT_TRUE(g);
  EXPECT_TRUE(g->tee());
  EXPECT_EQ(g->bf, 800);
  EXPECT_EQ(g->hf, 120);
  EXPECT_EQ(g->bfText, "0,8");
  EXPECT_EQ(g->hfText, "0,12");
  // The flange is drawn whole above the web's band.
  EXPECT_TRUE(g->whole || g->topShown >= g->hf);
  ASSERT_EQ(g->tension.size(), 1u);
  EXPECT_EQ(g->tension[0].bars, 4);
  const std::vector<MemorialDrawing> drawings = form->MemorialDrawings();
  ASSERT_EQ(drawings.size(), 2u);
  EXPECT_TRUE(std::holds_alternative<detailing::BarLayoutGeometry>(drawings[1].content));
}

// ---------------------------------------------------------------------------
// A negative moment: the same layout under the top face. The memo's lines
// and d real are the positive moment's (cover, stirrup and layers measured
// from the top instead of the bottom); the captions, the memorial and the
// drawing say where the bars are.

class TeeNegative : public TeeDetailWindow {
 protected:
  // Lays out `s` (two layers of bars with As 12) under the sign picked.
  void DetailAs(const char* sign, const Section& s) {
    form->Pick(form->ComboBox5, sign);
    Detail(s);
    ASSERT_TRUE(host.messages.empty());
  }
  static Section TwoLayers() { return Flange(Sized("0,2", "0,6", "0,55", "25", "12"), "0,8", "0,1"); }
};

TEST_F(TeeNegative, LaysOutTheSameBarsUnderTheTopFace) {
  DetailAs("Momento positivo", TwoLayers());
  const Lines positive = form->Memo1.lines();
  const std::string dreal = form->edtdrap.text();
  const std::optional<detailing::BarLayoutGeometry> below = BarLayoutOf(*form);
  ASSERT_TRUE(below);
  ASSERT_GE(below->tension.size(), 2u);
  EXPECT_EQ(Text("Label14"), "Detalhamento da armadura positiva");

  DetailAs("Momento negativo", TwoLayers());
  EXPECT_EQ(form->Memo1.lines(), positive);
  EXPECT_EQ(form->edtdrap.text(), dreal);
  EXPECT_EQ(Text("Label14"), "Detalhamento da armadura negativa");
  EXPECT_EQ(Text("Label15"), "Detalhamento da armadura positiva");
  EXPECT_EQ(Text("ded"), "Altura Útil Real - Armadura Negativa");
  ASSERT_TRUE(form->laidOut());
  EXPECT_TRUE(form->laidOut()->fromTop);
  const std::optional<detailing::BarLayoutGeometry> above = BarLayoutOf(*form);
  ASSERT_TRUE(above);
  EXPECT_TRUE(above->tensionAtTop);
  ASSERT_EQ(above->tension.size(), below->tension.size());
  // Each layer as far under the top face as it stood over the bottom face.
  for (std::size_t i = 0; i < above->tension.size(); ++i) {
    EXPECT_DOUBLE_EQ(above->tension[i].y, above->h - below->tension[i].y);
    EXPECT_EQ(above->tension[i].x, below->tension[i].x);
  }
  EXPECT_DOUBLE_EQ(above->ycg, above->h - below->ycg);
  // The top of the section is drawn where the bars are.
  EXPECT_TRUE(above->whole || above->topShown > above->h - above->tension.back().y);

  // The memorial names the memo by its caption and says where the bars go.
  const Memorial m = form->MemorialOf();
  bool named = false, said = false, fromTheTop = false;
  for (const MemorialSection& s : m.sections) {
    for (const MemorialLine& l : s.lines) {
      if (l.kind == MemorialLineKind::Note &&
          l.result.find("Detalhamento da armadura negativa") == 0) {
        said = true;
      }
      if (l.kind == MemorialLineKind::Step && l.name == "y1") {
        fromTheTop = l.what.find("face superior") != std::string::npos;
      }
    }
    for (const MemorialLine& l : s.lines) named |= l.name == "Detalhamento da armadura negativa";
  }
  EXPECT_TRUE(said);
  EXPECT_TRUE(fromTheTop);
  EXPECT_TRUE(named);
  const std::vector<MemorialDrawing> drawings = form->MemorialDrawings();
  ASSERT_EQ(drawings.size(), 2u);
  const auto* picture = std::get_if<WindowPicture>(&drawings[0].content);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(*picture, WindowPicture::BarLayersTop);
}

// Picking the other sign takes the bars laid out for the other face away;
// picking the same sign again keeps them.
TEST_F(TeeNegative, ChangingTheSignDropsTheLayout) {
  DetailAs("Momento negativo", TwoLayers());
  ASSERT_TRUE(form->laidOut());
  form->Pick(form->ComboBox5, "Momento negativo");
  EXPECT_TRUE(form->laidOut());
  form->Pick(form->ComboBox5, "Momento positivo");
  EXPECT_FALSE(form->laidOut());
  EXPECT_TRUE(form->Memo1.lines().empty());
  EXPECT_EQ(form->edtdrap.text(), "  ");
  EXPECT_EQ(Text("Label14"), "Detalhamento da armadura positiva");
  EXPECT_EQ(Text("ded"), "Altura Útil Real - Armadura Positiva");
}

// A text typed into the list that is none of its items lays the bars out as
// for a positive moment, and a hint says so.
TEST_F(TeeNegative, ATextOutsideTheListIsThePositiveMomentWithAHint) {
  form->EditText(form->ComboBox5, "negativo");
  Detail(TwoLayers());
  EXPECT_FALSE(form->laidOut()->fromTop);
  EXPECT_EQ(Text("Label14"), "Detalhamento da armadura positiva");
  bool hinted = false;
  for (const Hint& h : form->Hints()) hinted |= h.text == TForm7::kSignNotAnItem;
  EXPECT_TRUE(hinted);
}

}  // namespace
}  // namespace dorva
