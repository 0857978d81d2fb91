// The hand-offs along the roads: from the detailing window to the
// crack-width window (texts copied as they stand, the design's moments only
// while a design window is open beneath, and the class handed over setting
// the limit), along the T's road from the T design to the T detailing, and
// the texts a T detailing hands to the T crack-width window.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "app/program.h"
#include "app/road.h"
#include "app/unit4.h"
#include "common/memorial.h"
#include "common/testing/fake_host.h"
#include "common/testing/named_rows.h"
#include "crack_check/unit6.h"
#include "crack_check/unit8.h"
#include "rect_design/unit1.h"
#include "rect_detailing/unit3.h"
#include "tee_design/unit2.h"
#include "tee_detailing/unit7.h"

namespace dorva {
namespace {

DORVA_PRINT_ROWS_BY_NAME

struct Seen {
  std::vector<std::string> texts;  // bw, h, d, fck, γc, As, class, mg1, mg2, mq, Md
  double wkLim = -1;
};

class Road : public ::testing::Test {
 protected:
  testing::FakeHost host;
  Program program{host};
  Seen seen;

  // While a crack-width window is shown, notes what it received.
  void WatchCrackWindow(std::function<void(TForm3&)> inDetail) {
    host.onShow = [this, inDetail](Form& f) {
      if (f.className() == "TForm3") {
        inDetail(static_cast<TForm3&>(f));
        auto& d = static_cast<TForm3&>(f);
        d.Click(d.Button3);
      } else if (f.className() == "TForm6") {
        auto& c = static_cast<TForm6&>(f);
        seen.texts = {c.edtBw.text(), c.edtH.text(),     c.edtD.text(),  c.edtFCK.text(),
                      c.edtGAMAC.text(), c.edtAS.text(), c.ComboBox7.text(), c.edtmg1.text(),
                      c.edtmg2.text(), c.edtmq.text(),   c.edtMD.text()};
        seen.wkLim = program.Values<Unit6Values>().wkLim.value();
      } else if (f.className() == "TForm1") {
        auto& r = static_cast<TForm1&>(f);
        r.EditText(r.edtmg1, "30");
        r.EditText(r.edtmg2, "10");
        r.EditText(r.edtmq, "15");
        r.edtMD.setText("61,6");
        r.Click(r.btndet);
      }
    };
  }
};

TEST_F(Road, FromTheMainWindowTheMomentsStayEmptyAndTextsPassAsTheyStand) {
  program.Values<Unit6Values>().wkLim = 0.3;
  WatchCrackWindow([](TForm3& d) {
    d.EditText(d.edtBw, "0,2");
    d.EditText(d.edtH, "0,5");
    d.EditText(d.edtFCK, "abc");  // not checked on the way
    d.EditText(d.edtGAMAC, "1,4");
    d.EditText(d.edtAST, "3,03");
    d.edtdrap.setText("  ");      // as "Calcular " leaves it
  });
  program.mainForm().Click(program.mainForm().btnDETREC);
  EXPECT_EQ(seen.texts, (std::vector<std::string>{"0,2", "0,5", "  ", "abc", "1,4", "3,03",
                                                  "Classe de Agressividade", "", "", "", ""}));
  // No class picked in the detailing window: the limit stays as it was.
  EXPECT_EQ(seen.wkLim, 0.3);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(Road, FromTheDesignWindowTheMomentsAndTheHandedClassGoAlong) {
  struct Case {
    const char* cls;
    double wkLim;
  } cases[] = {{"I -  Fraca", 0.4}, {"II-  Moderada", 0.3}, {"IV- Muito Forte", 0.2}};
  for (const Case& c : cases) {
    program.Values<Unit6Values>().wkLim = 0.0;
    WatchCrackWindow([&c](TForm3& d) { d.Pick(d.ComboBox1, c.cls); });
    program.mainForm().Click(program.mainForm().btnDIMRET);
    ASSERT_EQ(seen.texts.size(), 11u);
    EXPECT_EQ(seen.texts[6], c.cls);
    EXPECT_EQ(std::vector<std::string>(seen.texts.begin() + 7, seen.texts.end()),
              (std::vector<std::string>{"30", "10", "15", "61,6"}));
    EXPECT_EQ(seen.wkLim, c.wkLim) << c.cls;
  }
  EXPECT_EQ(program.Form1(), nullptr);
  EXPECT_EQ(program.Form3(), nullptr);
  EXPECT_EQ(program.Form6(), nullptr);
}


// The T design hands the T detailing its section without h, the materials
// and the steel: the simple design's As, or the double design's As and As'.
struct TeeRoadCase {
  const char* name;
  const char* hf;
  const char* md;
  const char* dLinha;  // a double design with this d', when not null
  std::vector<std::string> handed;  // bw, bf, hf, h, d, fck, γc, γs, As', As
};

class TeeRoad : public Road, public ::testing::WithParamInterface<TeeRoadCase> {};

TEST_P(TeeRoad, DesignToDetailing) {
  const TeeRoadCase& c = GetParam();
  std::vector<std::string> handed;
  host.onShow = [&](Form& f) {
    if (f.className() == "TForm2") {
      auto& t = static_cast<TForm2&>(f);
      t.EditText(t.edtBw, "0,2");
      t.EditText(t.edtD, "0,5");
      t.EditText(t.edtBf, "0,8");
      t.EditText(t.edtHf, c.hf);
      t.EditText(t.edtGAMAC, "1,4");
      t.EditText(t.edtGAMAS, "1,15");
      t.EditText(t.edtMD, c.md);
      t.EditText(t.edtFCK, "25");
      t.Pick(t.ComboBox1, "positivo");
      t.Pick(t.ComboBox2, "0,5");
      t.Click(t.Button1);
      if (c.dLinha) {
        t.EditText(t.edtDLINHA, c.dLinha);
        t.Click(t.Button2);
      }
      ASSERT_TRUE(t.btndet.reachable());
      t.Click(t.btndet);
    } else if (f.className() == "TForm7") {
      EXPECT_NE(program.Form2(), nullptr);
      auto& d = static_cast<TForm7&>(f);
      handed = {d.edtBw.text(),  d.edtBf.text(),    d.edtHf.text(),   d.edtH.text(),
                d.edtD.text(),   d.edtFCK.text(),   d.edtGAMAC.text(), d.edtGAMAS.text(),
                d.edtASTLINHA.text(), d.edtAST.text()};
      EXPECT_TRUE(d.edtFIE.text().empty());
    }
  };
  program.mainForm().Click(program.mainForm().btnDIMTE);
  EXPECT_EQ(host.shown, (std::vector<std::string>{"TForm2", "TForm7"}));
  EXPECT_EQ(handed, c.handed);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(program.Beneath<TForm7>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Tee, TeeRoad,
    ::testing::Values(
        // The worked T designs (tests/reference/tee.py): the flange's
        // rectangle with Md 300, the double design of Md 700.
        TeeRoadCase{"simple", "0,1", "300", nullptr,
                    {"0,2", "0,8", "0,1", "", "0,5", "25", "1,4", "1,15", "", "14,56"}},
        TeeRoadCase{"double", "0,08", "700", "0,04",
                    {"0,2", "0,8", "0,08", "", "0,5", "25", "1,4", "1,15", "22,857",
                     "36,8214285714286"}}),
    testing::RowName());

// A double design's As' reaches the detailing as a choice of "Armadura
// dupla" with As' in its field; "Apenas porta estribos" picked in its place
// is hinted, the memorial of "Calcular " repeating the hint. A double design
// calculated again as a simple one hands no As' on.
struct CompressionCase {
  const char* name;
  bool tee;
  const char* dLinha;   // a double design with this d', when not null
  const char* choice;   // the compression list as the detailing opens
  const char* AsL;      // As' handed, shown when "Armadura dupla"
  bool thenSimple = false;  // the double design calculated again with a smaller moment
};

class CompressionRoad : public Road, public ::testing::WithParamInterface<CompressionCase> {
 protected:
  // The rectangle of the batch's worked beams, or the T of the T road.
  void Design(Form& f) {
    const CompressionCase& c = GetParam();
    if (auto* r = dynamic_cast<TForm1*>(&f)) {
      for (auto [field, text] :
           {std::pair{&r->edtBw, "0,2"}, {&r->edtH, "0,5"}, {&r->edtD, "0,45"},
            {&r->edtmg1, "90"}, {&r->edtmg2, "40"}, {&r->edtmq, c.dLinha ? "60" : "20"},
            {&r->edtFCK, "25"}, {&r->edtGAMAC, "1,4"}, {&r->edtGAMAS, "1,15"}}) {
        r->EditText(*field, text);
      }
      for (Control* factor : {&r->ComboBox4, &r->ComboBox5, &r->ComboBox6}) r->Pick(*factor, "1,4");
      r->Pick(r->ComboBox1, "0,628");
      r->Click(r->Button1);
      if (c.dLinha) {
        r->EditText(r->edtDLINHA, c.dLinha);
        r->Click(r->Button2);
      }
      if (c.thenSimple) {
        r->EditText(r->edtmq, "20");
        r->Click(r->Button1);
      }
      ASSERT_TRUE(r->btndet.reachable());
      r->Click(r->btndet);
    } else if (auto* t = dynamic_cast<TForm2*>(&f)) {
      for (auto [field, text] :
           {std::pair{&t->edtBw, "0,2"}, {&t->edtD, "0,5"}, {&t->edtBf, "0,8"},
            {&t->edtHf, "0,08"}, {&t->edtGAMAC, "1,4"}, {&t->edtGAMAS, "1,15"},
            {&t->edtMD, c.dLinha ? "700" : "300"}, {&t->edtFCK, "25"}}) {
        t->EditText(*field, text);
      }
      t->Pick(t->ComboBox1, "positivo");
      t->Pick(t->ComboBox2, "0,5");
      t->Click(t->Button1);
      if (c.dLinha) {
        t->EditText(t->edtDLINHA, c.dLinha);
        t->Click(t->Button2);
      }
      if (c.thenSimple) {
        t->EditText(t->edtMD, "300");
        t->Click(t->Button1);
      }
      ASSERT_TRUE(t->btndet.reachable());
      t->Click(t->btndet);
    }
  }
};

std::vector<std::string> HintTexts(const Form& f) {
  std::vector<std::string> texts;
  for (const Hint& h : f.Hints()) texts.push_back(h.text);
  return texts;
}

TEST_P(CompressionRoad, DoubleDesignKeepsItsCompressionSteel) {
  const CompressionCase& c = GetParam();
  const std::string hint = std::string("As' = ") + c.AsL +
                           " cm² exigido pelo dimensionamento não é atendido por porta estribos";
  bool detailed = false;
  host.onShow = [&](Form& f) {
    auto* d = dynamic_cast<DetailingWindow*>(&f);
    if (!d) return Design(f);
    detailed = true;
    d->EditText(d->edtFIE, "5");
    if (c.tee) d->EditText(d->edtH, "0,55");  // the T design reads no h
    d->Pick(d->ComboBox1, "II-  Moderada");
    d->Pick(d->ComboBox2, "10 mm");
    d->Pick(d->ComboBox4, "Brita 1  (19mm)");
    EXPECT_EQ(d->ComboBox3.text(), c.choice);
    const bool dupla = std::string(c.choice) == "Armadura dupla";
    EXPECT_EQ(d->edtASTLINHA.shown(), dupla);
    EXPECT_EQ(d->edtASTLTAB.shown(), dupla);
    if (dupla) {
      EXPECT_EQ(d->edtASTLINHA.text(), c.AsL);
    } else if (c.tee) {
      // The T road hands As' only while a double design is in force.
      EXPECT_EQ(d->edtASTLINHA.text(), "");
    }
    EXPECT_EQ(HintTexts(*d), std::vector<std::string>{});
    d->Click(d->Button2);
    if (dupla) {
      EXPECT_NE(d->edtASTLTAB.text(), "");
    }
    // Porta estribos in place of the As' required: said beside the list.
    d->Pick(d->ComboBox3, "Apenas porta estribos");
    // Beside the list (picked after "Calcular ", the choice also makes its
    // options stale: that hint is the stale results').
    const auto beside = [&] {
      std::vector<std::string> texts;
      for (const Hint& h : d->Hints()) {
        if (h.field == &d->ComboBox3 && h.text.rfind("Dados alterados", 0) != 0) {
          texts.push_back(h.text);
        }
      }
      return texts;
    };
    EXPECT_EQ(beside(), dupla ? std::vector<std::string>{hint} : std::vector<std::string>{});
    // Stated by the memorial: by "Detalhar" when it came after "Calcular ",
    // by "Calcular " when it stood before.
    const auto stated = [&] {
      std::string all;
      for (const MemorialRow& row : MemorialRows(d->MemorialOf())) all += row.text + "\n";
      return all.find("Aviso: " + hint) != std::string::npos;
    };
    d->Click(d->Button1);
    EXPECT_EQ(stated(), dupla);
    d->Click(d->Button2);
    EXPECT_EQ(stated(), dupla);
    // Back to "Armadura dupla": nothing left out.
    d->Pick(d->ComboBox3, "Armadura dupla");
    EXPECT_EQ(beside(), std::vector<std::string>{});
  };
  program.mainForm().Click(c.tee ? program.mainForm().btnDIMTE : program.mainForm().btnDIMRET);
  EXPECT_TRUE(detailed);
  EXPECT_TRUE(host.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Roads, CompressionRoad,
    ::testing::Values(
        CompressionCase{"rect_double", false, "0,04", "Armadura dupla", "1,96621951219512"},
        CompressionCase{"rect_simple", false, nullptr, "Arm. de compressão", ""},
        CompressionCase{"tee_double", true, "0,04", "Armadura dupla", "22,857"},
        CompressionCase{"tee_simple", true, nullptr, "Arm. de compressão", ""},
        CompressionCase{"rect_double_then_simple", false, "0,04", "Arm. de compressão", "",
                        true},
        CompressionCase{"tee_double_then_simple", true, "0,04", "Arm. de compressão", "",
                        true}),
    testing::RowName());

// "ELS-W" of the T detailing opens the T crack-width window by its road:
// the T detailing's texts, and the T design's |Md| while it is open
// beneath; the bar is left empty, as the rectangle's road leaves it.
TEST_F(Road, TheTDetailingsElsWOpensTheTCrackCheck) {
  std::vector<std::string> got;
  host.onShow = [&](Form& f) {
    if (f.className() == "TForm2") {
      auto& t = static_cast<TForm2&>(f);
      t.edtMD.setText("300");
      t.btndet.Show();
      t.Click(t.btndet);
    } else if (f.className() == "TForm7") {
      auto& d = static_cast<TForm7&>(f);
      d.EditText(d.edtH, "0,55");
      d.EditText(d.edtBf, "0,8");
      d.EditText(d.edtHf, "0,1");
      d.edtdrap.setText("0,5");
      d.EditText(d.edtAST, "8");
      d.Pick(d.ComboBox1, "III- Forte");
      d.Click(d.Button3);
    } else if (f.className() == "TForm8") {
      auto& t = static_cast<TForm8&>(f);
      got = {t.edtBw.text(),  t.edtBf.text(),    t.edtHf.text(),   t.edtH.text(),
             t.edtD.text(),   t.edtFCK.text(),   t.edtGAMAC.text(), t.edtAS.text(),
             t.edtFIB.text(), t.ComboBox7.text(), t.edtMD.text()};
    }
  };
  program.mainForm().Click(program.mainForm().btnDIMTE);
  EXPECT_EQ(host.shown, (std::vector<std::string>{"TForm2", "TForm7", "TForm8"}));
  EXPECT_EQ(got, (std::vector<std::string>{"", "0,8", "0,1", "0,55", "0,5", "", "", "8", "",
                                           "III- Forte", "300"}));
  EXPECT_EQ(program.Values<Unit8Values>().wkLim.value(), 0.3);

  // From the main window: no design beneath, Md stays empty.
  host.shown.clear();
  got.clear();
  program.mainForm().Click(program.mainForm().btnDETTE);
  EXPECT_EQ(host.shown, (std::vector<std::string>{"TForm7", "TForm8"}));
  ASSERT_EQ(got.size(), 11u);
  EXPECT_EQ(got[10], "");
  EXPECT_TRUE(host.messages.empty());
}

// The T road's last step: what a T detailing window hands over. Its texts
// as they stand, nothing checked; the bar when it names one; the class
// setting the T window's limit (and not the rectangle's); the T design's
// |Md| while a T design window is open beneath.
TEST_F(Road, TheTDetailingsTextsOpenTheTCrackCheck) {
  struct Case {
    const char* name;
    bool fromDesign;
    const char* cls;
    const char* phi;
    double wkLim;  // from 0.7
    const char* Md;
    const char* sign;   // handed; empty leaves the list's "Momento positivo"
    const char* shown;  // the list's text, then the caption beside the drawing
    const char* caption;
  } cases[] = {
      {"from_the_main_window", false, "Classe de Agressividade", "", 0.7, "", "",
       "Momento positivo", "Mesa comprimida (momento positivo)"},
      {"handed_class_I", false, "I -  Fraca", "16", 0.4, "", "Momento negativo",
       "Momento negativo", "Mesa tracionada (momento negativo)"},
      {"from_the_design", true, "IV- Muito Forte", "12,5", 0.2, "150", "Momento positivo",
       "Momento positivo", "Mesa comprimida (momento positivo)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    program.Values<Unit8Values>().wkLim = 0.7;
    program.Values<Unit6Values>().wkLim = 0.1;
    const TeeCrackTexts texts{"0,2", "0,8", "0,1", "0,6", "0,55", "x30", "1,4", "12,5",
                              c.cls, c.phi, c.sign};
    std::vector<std::string> got;
    double wkLim = -1;
    host.shown.clear();
    host.onShow = [&](Form& f) {
      if (f.className() == "TForm2") {
        auto& design = static_cast<TForm2&>(f);
        design.EditText(design.edtMD, "150");
        OpenTeeCrackCheck(program, texts);
      } else if (f.className() == "TForm8") {
        auto& t = static_cast<TForm8&>(f);
        EXPECT_EQ(program.Beneath<TForm8>(), &t);
        got = {t.edtBw.text(),  t.edtBf.text(),   t.edtHf.text(),  t.edtH.text(),
               t.edtD.text(),   t.edtFCK.text(),  t.edtGAMAC.text(), t.edtAS.text(),
               t.edtFIB.text(), t.ComboBox7.text(), t.edtmg1.text(), t.edtmg2.text(),
               t.edtmq.text(),  t.edtMD.text(),   t.edtes.text(),  t.edtps1.text(),
               t.ComboBox8.text(), t.Label84.text()};
        wkLim = program.Values<Unit8Values>().wkLim.value();
      }
    };
    if (c.fromDesign) {
      program.mainForm().Click(program.mainForm().btnDIMTE);
    } else {
      OpenTeeCrackCheck(program, texts);
    }
    EXPECT_EQ(got, (std::vector<std::string>{"0,2", "0,8", "0,1", "0,6", "0,55", "x30", "1,4",
                                             "12,5", c.phi, c.cls, "", "", "", c.Md, "", "",
                                             c.shown, c.caption}));
    EXPECT_EQ(wkLim, c.wkLim);
    EXPECT_EQ(program.Values<Unit6Values>().wkLim.value(), 0.1);
    EXPECT_EQ(host.shown.back(), "TForm8");
    EXPECT_EQ(program.Beneath<TForm8>(), nullptr);
    EXPECT_TRUE(host.messages.empty());
  }
}

// A T design changed after its calculation: the T detailing it opens says
// it received a stale calculation, and so does its memorial; the T crack
// check opened from there says it too, once, with the design's Md handed
// as it is now.
TEST_F(Road, AStaleTDesignIsSaidAlongTheWholeTRoad) {
  std::vector<std::string> detailHints, crackHints, memorialNotes;
  std::string handedMd;
  host.onShow = [&](Form& f) {
    if (f.className() == "TForm2") {
      auto& t = static_cast<TForm2&>(f);
      for (auto [field, text] :
           {std::pair{&t.edtBw, "0,2"}, {&t.edtBf, "0,8"}, {&t.edtHf, "0,1"}, {&t.edtD, "0,5"},
            {&t.edtMD, "150"}, {&t.edtFCK, "25"}, {&t.edtGAMAC, "1,4"}, {&t.edtGAMAS, "1,15"}}) {
        t.EditText(*field, text);
      }
      t.Pick(t.ComboBox1, "positivo");
      t.Pick(t.ComboBox2, "0,5");
      t.Click(t.Button1);
      t.EditText(t.edtMD, "300");
      t.Click(t.btndet);
    } else if (f.className() == "TForm7") {
      auto& d = static_cast<TForm7&>(f);
      for (const Hint& h : d.Hints()) detailHints.push_back(h.text);
      d.EditText(d.edtH, "0,55");
      d.EditText(d.edtFIE, "5");
      d.Pick(d.ComboBox1, "II-  Moderada");
      d.Pick(d.ComboBox2, "10 mm");
      d.Pick(d.ComboBox3, "Apenas porta estribos");
      d.Pick(d.ComboBox4, "Brita 1  (19mm)");
      d.Click(d.Button2);
      for (const MemorialSection& section : d.MemorialOf().sections) {
        for (const MemorialLine& line : section.lines) {
          if (line.kind == MemorialLineKind::Note) memorialNotes.push_back(line.result);
        }
      }
      d.Click(d.Button3);
    } else if (f.className() == "TForm8") {
      auto& c = static_cast<TForm8&>(f);
      for (const Hint& h : c.Hints()) crackHints.push_back(h.text);
      handedMd = c.edtMD.text();
    }
  };
  program.mainForm().Click(program.mainForm().btnDIMTE);
  ASSERT_TRUE(host.messages.empty()) << host.messages.front();
  const std::string received =
      "Recebido de um cálculo desatualizado: em \"Dimensionamento da Seção T\", dados "
      "alterados depois do cálculo (|Md|: 150 → 300)";
  ASSERT_FALSE(detailHints.empty());
  EXPECT_EQ(detailHints.front(), received);
  EXPECT_NE(std::find(memorialNotes.begin(), memorialNotes.end(), "Aviso: " + received),
            memorialNotes.end());
  EXPECT_EQ(std::count(crackHints.begin(), crackHints.end(), received), 1);
  EXPECT_EQ(handedMd, "300");
}

}  // namespace
}  // namespace dorva
