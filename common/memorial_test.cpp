// The calculation trace and the memorial it builds, on a small window: the
// formulas in symbols and with numbers, the results as written, a run that
// stopped, inputs changed since, later parts, the memorial button and the
// rows the document is laid out in.
#include "common/calc_trace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/errors.h"
#include "common/form.h"
#include "common/memorial.h"
#include "common/testing/fake_host.h"

namespace dorva {
namespace {

// s = a + b·k from two fields and a list; q = s/b by a second button (fails
// for b = 0); a note and a field in a panel that hides itself.
class TracedForm : public Form {
 public:
  static constexpr CalcTrace::StepName kStepS{"s"};
  TracedForm(WindowHost& host, const NumberFormat& format)
      : Form(host, format, "TTraced", "DORVA - Janela de Teste") {
    UseMemorialButton(btnMemorial);
    Trace().SetOutputs({{&edtS, "s", "m", kStepS, CalcTrace::Shows::Rounded2},
                        {&edtQ, "q", ""},
                        {&edtHidden, "escondido", ""},
                        {&edtNote, "Nota", "", true}});
    ComboBox1.handler = [this] { k = ComboBox1.text() == "dois" ? 2.0 : 3.0; };
    Button1.handler = [this] { Calculate(); };
    Button2.handler = [this] { Quotient(); };
    Button3.handler = [this] { ClearTrace(); };
  }

  Edit edtA{*this, "edtA"};
  Edit edtB{*this, "edtB"};
  ComboBox ComboBox1{*this, "ComboBox1", nullptr, "Selecionar", {"dois", "três"}};
  Edit edtS{*this, "edtS"};
  Edit edtQ{*this, "edtQ"};
  Edit edtNote{*this, "edtNote"};
  Group Panel1{*this, "Panel1"};
  Edit edtHidden{*this, "edtHidden", &Panel1};
  Edit edtUntraced{*this, "edtUntraced"};
  Button Button1{*this, "Button1", nullptr, "Calcular"};
  Button Button2{*this, "Button2", nullptr, "Dividir"};
  Button Button3{*this, "Button3", nullptr, "Limpar"};
  Button btnMemorial{*this, "btnMemorial", nullptr, "Memorial"};
  Real a, b, k, s, q;

 private:
  void Calculate() {
    BeginTrace("Soma", {{&edtA, "a", "m"}, {&edtB, "b", "m"}, {&ComboBox1, "k", "", Text(k)}});
    CalcTrace& t = Trace();
    a = Num(edtA);
    b = Num(edtB);
    s = t.Step(kStepS, "Soma ponderada", "m", [&] {
           return t.In("a", a) + t.In("b", b) * t.In("k", k);
         }).value();
    edtHidden.setText("some");
    Panel1.Hide();
    Show(edtS, s);
    edtUntraced.setText("não listado");
    edtNote.setText(t.Branch(Greater(t.In("s", s), Term(10)), "grande", "pequena") ? "Grande"
                                                                                 : "Pequena");
  }
  void Quotient() {
    Trace().Continue("Quociente", {{&edtB, "b", "m"}});
    CalcTrace& t = Trace();
    b = Num(edtB);
    t.Constant("c", "Constante", 0.5, "m");
    q = t.Step("q", "Quociente", "", [&] { return t.In("s", s) / t.In("b", b); }).value();
    Put(edtQ, q);
  }
};

class MemorialTest : public ::testing::Test {
 protected:
  void Run(const std::string& a, const std::string& b, const std::string& item = "dois") {
    form.Pick(form.ComboBox1, item);
    form.EditText(form.edtA, a);
    form.EditText(form.edtB, b);
    form.Click(form.Button1);
  }
  // Every row's text, in order.
  std::vector<std::string> Rows() const {
    std::vector<std::string> out;
    const Memorial m = form.MemorialOf();
    for (const MemorialRow& row : MemorialRows(m)) out.push_back(row.text);
    return out;
  }
  bool HasRow(const std::string& text) const {
    const std::vector<std::string> rows = Rows();
    return std::find(rows.begin(), rows.end(), text) != rows.end();
  }
  std::vector<std::string> Lines(const MemorialSection& section) const {
    std::vector<std::string> out;
    for (const MemorialLine& l : section.lines) out.push_back(l.name + "=" + l.result);
    return out;
  }

  testing::FakeHost host;
  NumberFormat format;
  TracedForm form{host, format};
};

TEST(CalcTraceFormula, AStepWritesItsFormulaWithTheWindowsSeparator) {
  for (const char32_t separator : {U',', U'.'}) {
    CalcTrace trace;
    trace.Begin("x", separator, {});
    trace.Step("y", "", "m", [&] {
      return Square(trace.In("d", 0.45)) * (Term(0.85L) * trace.In("fck", 25)) -
             trace.In("b", -2);
    });
    const Memorial m = trace.Build("T", "d");
    ASSERT_EQ(m.sections.size(), 1u);
    const MemorialLine& line = m.sections[0].lines.at(0);
    EXPECT_EQ(line.formula, separator == U',' ? "d²·(0,85·fck) − b" : "d²·(0.85·fck) − b");
    EXPECT_EQ(line.substituted, separator == U',' ? "0,45²·(0,85·25) − (−2)"
                                                  : "0.45²·(0.85·25) − (−2)");
    // 6,303125 with four significant digits.
    EXPECT_EQ(line.result, separator == U',' ? "6,303" : "6.303");
  }
}

// Only a point between two digits is a decimal point: a full stop after a
// number, or a point in a name, stays as it is.
TEST(CalcTraceFormula, OnlyDecimalPointsBecomeTheSeparator) {
  CalcTrace trace;
  trace.Begin("x", U',', {});
  trace.Step("y", "", "", [] {
    return Term::Written(1, "K.x + 0.5", "fim 1. K.3 + 0.5", Term::Rank::Sum);
  });
  const Memorial m = trace.Build("T", "d");
  const MemorialLine& line = m.sections.at(0).lines.at(0);
  EXPECT_EQ(line.formula, "K.x + 0,5");
  EXPECT_EQ(line.substituted, "fim 1. K.3 + 0,5");
}

// A branch records the case reached, the condition as it holds with its
// conclusion, and returns the truth; When records only a case that holds.
TEST(CalcTraceBranch, RecordsTheCaseReachedAndReturnsItsTruth) {
  struct Case {
    const char* name;
    double s;
    bool holds;
    const char* formula;
    const char* substituted;
    const char* result;
  };
  const Case cases[] = {
      {"holds", 12.5, true, "s > 10", "12,5 > 10", "grande"},
      {"fails", 7.5, false, "s ≤ 10", "7,5 ≤ 10", "pequena"},
      {"equal fails", 10, false, "s ≤ 10", "10 ≤ 10", "pequena"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CalcTrace trace;
    trace.Begin("x", U',', {});
    EXPECT_EQ(trace.Branch(Greater(trace.In("s", c.s), Term(10)), "grande", "pequena"), c.holds);
    EXPECT_EQ(trace.When(Less(trace.In("s", c.s), Term(10)), "menor"), c.s < 10);
    const Memorial m = trace.Build("T", "d");
    ASSERT_EQ(m.sections.size(), 1u);
    const std::vector<MemorialLine>& lines = m.sections[0].lines;
    ASSERT_EQ(lines.size(), c.s < 10 ? 2u : 1u);
    EXPECT_EQ(lines[0].kind, MemorialLineKind::Case);
    EXPECT_EQ(lines[0].formula, c.formula);
    EXPECT_EQ(lines[0].substituted, c.substituted);
    EXPECT_EQ(lines[0].result, c.result);
    if (c.s < 10) {
      EXPECT_EQ(lines[1].formula, "s < 10");
    }
  }
}

// With writing off (a table of beams) a branch still decides, recording
// nothing.
TEST(CalcTraceBranch, DecidesWithWritingOff) {
  CalcTrace trace;
  trace.Begin("x", U',', {});
  {
    const WritingOff off;
    EXPECT_TRUE(trace.Branch(Greater(trace.In("s", 12), Term(10)), "grande", "pequena"));
    EXPECT_FALSE(trace.Branch(Greater(trace.In("s", 8), Term(10)), "grande", "pequena"));
    EXPECT_TRUE(trace.When(Less(trace.In("s", 8), Term(10)), "menor"));
  }
  const Memorial m = trace.Build("T", "d");
  for (const MemorialSection& section : m.sections) EXPECT_TRUE(section.lines.empty());
}

TEST(CalcTraceFormula, AStepRecordedWronglyIsAFaultTheMemorialStates) {
  struct Case {
    const char* name;
    std::function<void(CalcTrace&)> record;
    const char* fault;
  };
  const Case cases[] = {
      {"shown before its step", [](CalcTrace& t) { t.Shown("never", 1, "x"); },
       "um valor mostrado antes do seu passo: never"},
      {"after the end",
       [](CalcTrace& t) {
         t.End();
         t.Note("after the end");
       },
       "um passo registrado fora de um cálculo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CalcTrace trace;
    trace.Begin("x", U',', {});
    trace.Note("first");
    EXPECT_NO_THROW(c.record(trace));
    ASSERT_TRUE(trace.fault().has_value());
    EXPECT_EQ(*trace.fault(), c.fault);
    const Memorial m = trace.Build("T", "d");
    ASSERT_FALSE(m.warnings.empty());
    EXPECT_EQ(m.warnings[0], std::string("o registro deste cálculo falhou por um erro interno "
                                         "do programa (") +
                                 c.fault + "): este memorial pode estar incompleto.");
    // A new calculation starts clean.
    trace.Begin("y", U',', {});
    EXPECT_FALSE(trace.fault().has_value());
  }
}

TEST_F(MemorialTest, TheButtonWaitsForACalculationAndAClearDisablesItAgain) {
  EXPECT_FALSE(form.btnMemorial.enabled());
  EXPECT_FALSE(form.trace().ran());
  Run("1", "2");
  EXPECT_TRUE(form.btnMemorial.enabled());
  form.Click(form.Button3);
  EXPECT_FALSE(form.btnMemorial.enabled());
  EXPECT_FALSE(form.trace().ran());
  // A run that stops still ran: its memorial says where it stopped.
  Run("x", "2");
  EXPECT_EQ(host.TakeMessages().size(), 1u);
  EXPECT_TRUE(form.btnMemorial.enabled());
}

TEST_F(MemorialTest, InputsStepsCaseAndResultsAsTheWindowShowsThem) {
  Run("1,5", "2,25");
  ASSERT_TRUE(host.messages.empty());
  const Memorial m = form.MemorialOf();
  EXPECT_EQ(m.title, "DORVA - Janela de Teste");
  EXPECT_TRUE(m.warnings.empty());
  ASSERT_EQ(m.sections.size(), 2u);
  EXPECT_EQ(m.sections[0].heading, "Soma");
  // The inputs as typed, the list's value in use.
  EXPECT_EQ(Lines(m.sections[0]),
            (std::vector<std::string>{"a=1,5", "b=2,25", "k=2", "s=6", "=pequena"}));
  EXPECT_EQ(m.sections[0].lines[2].what, "a lista mostra \"dois\"");
  // s = 1.5 + 2.25·2 = 6, shown rounded as the window shows it.
  EXPECT_EQ(form.edtS.text(), "6");
  EXPECT_TRUE(HasRow("s = a + b·k"));
  EXPECT_TRUE(HasRow("= 1,5 + 2,25·2"));
  EXPECT_TRUE(HasRow("= 6 m (arredondado a 2 casas)"));
  EXPECT_TRUE(HasRow("Como s ≤ 10 (6 ≤ 10): pequena"));
  // Results: only the outputs written and still shown, in the outputs'
  // order; the hidden field and the field that is no output are left out.
  ASSERT_EQ(m.sections[1].heading, "Resultados, como a janela os mostra");
  EXPECT_EQ(Lines(m.sections[1]), (std::vector<std::string>{"s=6", "Nota=Pequena"}));
  EXPECT_EQ(m.sections[1].lines[1].kind, MemorialLineKind::Verdict);
  EXPECT_TRUE(HasRow("Nota: Pequena"));
}

// The results are listed as the window shows them when the memorial is
// asked for: one the calculation wrote into a hidden field and that is
// shown since (by a list, say) is listed; one hidden since is not.
TEST_F(MemorialTest, ResultsShownOrHiddenSinceTheCalculation) {
  Run("1,5", "2,25");
  ASSERT_TRUE(host.messages.empty());
  form.Panel1.Show();
  form.edtS.Hide();
  const Memorial m = form.MemorialOf();
  ASSERT_EQ(m.sections.size(), 2u);
  EXPECT_EQ(Lines(m.sections[1]), (std::vector<std::string>{"escondido=some", "Nota=Pequena"}));
}

TEST_F(MemorialTest, ARunThatStoppedSaysWhereAndListsOnlyWhatItWrote) {
  Run("8", "1,5");  // s = 11: "Grande"
  form.EditText(form.edtB, "0");
  form.Click(form.Button2);  // q = 11/0 fails after the constant c
  ASSERT_EQ(host.TakeMessages(), std::vector<std::string>{"Floating point division by zero."});
  const Memorial m = form.MemorialOf();
  ASSERT_FALSE(m.warnings.empty());
  // The stop, and b read as 1,5 and as 0. Every text the window shows was
  // written by a part of this calculation: nothing is said to come from
  // earlier ones.
  ASSERT_EQ(m.warnings.size(), 2u);
  for (const std::string& w : m.warnings) {
    EXPECT_EQ(w.find("cálculos anteriores"), std::string::npos) << w;
  }
  EXPECT_EQ(m.warnings[0],
            "o cálculo \"Quociente\" parou no passo q (Quociente), com a mensagem "
            "\"Floating point division by zero.\" Nada depois desse ponto foi calculado.");
  ASSERT_EQ(m.sections.size(), 3u);
  EXPECT_EQ(m.sections[1].lines.back().kind, MemorialLineKind::Warning);
  EXPECT_EQ(m.sections[2].heading, "Resultados escritos antes da parada");
  // The first part's results stay (s = 8 + 1.5·2); q was never written.
  EXPECT_EQ(Lines(m.sections[2]), (std::vector<std::string>{"s=11", "Nota=Grande"}));
}

TEST_F(MemorialTest, APartRunAgainTakesTheResultsOfTheRunItReplaces) {
  Run("8", "1,5");  // s = 11
  form.Click(form.Button2);  // q = 11/1,5
  ASSERT_TRUE(host.TakeMessages().empty());
  const std::string q = form.edtQ.text();
  form.EditText(form.edtB, "0");
  form.Click(form.Button2);  // fails: the window keeps the earlier q
  ASSERT_EQ(host.TakeMessages().size(), 1u);
  ASSERT_EQ(form.edtQ.text(), q);
  const Memorial m = form.MemorialOf();
  // The stop, then where the text listed at the end comes from.
  ASSERT_GE(m.warnings.size(), 2u);
  EXPECT_EQ(m.warnings[1].rfind("Os valores que a janela mostra e que nenhuma parte", 0), 0u);
  ASSERT_EQ(m.sections.size(), 4u);
  EXPECT_EQ(Lines(m.sections[2]), (std::vector<std::string>{"s=11", "Nota=Grande"}));
  EXPECT_EQ(m.sections[3].heading,
            "Textos de cálculos anteriores que a janela ainda mostra (não fazem parte deste "
            "cálculo)");
  EXPECT_EQ(Lines(m.sections[3]), (std::vector<std::string>{"q=" + q}));
}

TEST_F(MemorialTest, AResultTypedOverIsNotListedAsTheWindowShowsIt) {
  Run("1", "2");  // s = 5
  form.EditText(form.edtS, "7");
  const Memorial m = form.MemorialOf();
  ASSERT_EQ(m.warnings.size(), 1u);
  EXPECT_EQ(m.warnings[0],
            "resultados alterados na janela depois do cálculo: s (calculado \"5\", agora "
            "\"7\"). Estes textos não são resultados deste cálculo.");
  EXPECT_EQ(Lines(m.sections[1]), (std::vector<std::string>{"Nota=Pequena"}));
}

TEST_F(MemorialTest, AValueTheWindowRoundsIsStatedUnroundedFirst) {
  Run("1", "0,33333333");  // s = 1,66666666, shown 1,67
  ASSERT_TRUE(host.messages.empty());
  EXPECT_EQ(form.edtS.text(), "1,67");
  EXPECT_TRUE(HasRow("= 1,6666… → 1,67 m (arredondado a 2 casas)"));
  EXPECT_TRUE(HasRow("= 1 + 0,3333·2"));
}

// A result shown as its output declares: the field, the value kept and the
// memorial's step say the same.
class ShowingForm : public Form {
 public:
  static constexpr CalcTrace::StepName kStepV{"v"};
  ShowingForm(WindowHost& host, const NumberFormat& format)
      : Form(host, format, "TShowing", "DORVA - Janela de Teste") {
    using enum CalcTrace::Shows;
    Trace().SetOutputs({{&edtAsIs, "v", "m", kStepV, AsIs},
                        {&edt2, "v", "m", kStepV, Rounded2},
                        {&edt3, "v (três casas)", "m", kStepV, Rounded3},
                        {&edtPerMille, "v", "‰", kStepV, PerMille2},
                        {&edtNote, "Nota", "", true}});
    Button1.handler = [this] { Calculate(); };
  }
  // "Calcular" with `a` typed: v = a/3 shown in `field`; the value it keeps.
  Real ShowIn(Control& field, const std::string& a) {
    field_ = &field;
    EditText(edtA, a);
    Click(Button1);
    return v_;
  }
  using Form::Show;

  Edit edtA{*this, "edtA"};
  Edit edtAsIs{*this, "edtAsIs"};
  Edit edt2{*this, "edt2"};
  Edit edt3{*this, "edt3"};
  Edit edtPerMille{*this, "edtPerMille"};
  Edit edtOther{*this, "edtOther"};
  Edit edtNote{*this, "edtNote"};
  Button Button1{*this, "Button1", nullptr, "Calcular"};

 private:
  void Calculate() {
    BeginTrace("Valor", {{&edtA, "a", "m"}});
    CalcTrace& t = Trace();
    v_ = t.Step(kStepV, "Um terço", "m", [&] { return t.In("a", Num(edtA)) / Term(3); }).value();
    Show(*field_, v_);
  }
  Control* field_ = nullptr;
  Real v_;
};

TEST(FormShow, AResultIsRoundedRecordedAndShownAsItsOutputDeclares) {
  testing::FakeHost host;
  NumberFormat format;
  ShowingForm form(host, format);
  const struct {
    Edit ShowingForm::*field;
    const char* a;
    double kept;
    const char* text;
    const char* row;
  } cases[] = {
      {&ShowingForm::edtAsIs, "1", 1.0 / 3.0, "0,333333333333333",
       "= 0,333333333333333 m (como a janela mostra)"},
      {&ShowingForm::edt2, "1", 0.33, "0,33", "= 0,3333… → 0,33 m (arredondado a 2 casas)"},
      // The digits that decide the rounding, not a rounding of their own.
      {&ShowingForm::edt2, "4,45475", 1.48, "1,48", "= 1,4849… → 1,48 m (arredondado a 2 casas)"},
      // The value shown is the window's, all its digits.
      {&ShowingForm::edt2, "625000", 208333.33, "208333,33",
       "= 208333,3333… → 208333,33 m (arredondado a 2 casas)"},
      {&ShowingForm::edt3, "2", 0.667, "0,667", "= 0,66666… → 0,667 m (arredondado a 3 casas)"},
      {&ShowingForm::edtPerMille, "0,01", 3.33, "3,33",
       "= 0,0033333… → 3,33 ‰ (em ‰, arredondado a 2 casas)"},
  };
  for (const auto& c : cases) {
    const Real kept = form.ShowIn(form.*c.field, c.a);
    EXPECT_EQ(kept.value(), c.kept) << c.text;
    EXPECT_EQ((form.*c.field).text(), c.text);
    std::vector<std::string> rows;
    for (const MemorialRow& row : MemorialRows(form.MemorialOf())) rows.push_back(row.text);
    EXPECT_NE(std::find(rows.begin(), rows.end(), c.row), rows.end()) << c.row;
  }
  // A field that shows no step (no output, or an output written otherwise).
  Real v = 1;
  EXPECT_THROW(form.Show(form.edtOther, v), std::logic_error);
  EXPECT_THROW(form.Show(form.edtNote, v), std::logic_error);
}

TEST_F(MemorialTest, AFieldThatIsNotANumberIsNamedWithItsText) {
  Run("1", "dois");
  ASSERT_EQ(host.TakeMessages().size(), 1u);
  const Memorial m = form.MemorialOf();
  // The stop alone: the window shows no text of an earlier calculation.
  ASSERT_EQ(m.warnings.size(), 1u);
  EXPECT_NE(m.warnings[0].find("parou ao ler b (texto \"dois\"), com a mensagem \"'dois' is "
                               "not a valid floating point value.\""),
            std::string::npos)
      << m.warnings[0];
  // Nothing was written: no results section at all. Only the fields read
  // up to the stop are the part's inputs; the list was never used.
  ASSERT_EQ(m.sections.size(), 1u);
  EXPECT_EQ(m.sections[0].lines[0].name, "a");
  EXPECT_EQ(m.sections[0].lines[1].name, "b");
  EXPECT_EQ(m.sections[0].lines[2].kind, MemorialLineKind::Warning);
  EXPECT_EQ(m.sections[0].lines.back().result.rfind("O cálculo parou aqui, ao ler b", 0), 0u);
}

TEST_F(MemorialTest, InputsChangedSinceAreStatedAndAChangeUndoneIsNot) {
  Run("1", "2");
  form.EditText(form.edtA, "5");
  form.Pick(form.ComboBox1, "três");
  Memorial m = form.MemorialOf();
  ASSERT_EQ(m.warnings.size(), 1u);
  EXPECT_EQ(m.warnings[0],
            "os dados de entrada foram alterados depois do cálculo: a (lido \"1\", agora "
            "\"5\"); k (lido \"dois\", agora \"três\"). Este memorial documenta o cálculo "
            "feito com os dados lidos, não os textos que a janela mostra agora.");
  // The memorial still documents the calculation: k = 2.
  EXPECT_EQ(m.sections[0].lines[2].result, "2");
  form.EditText(form.edtA, "1");
  form.Pick(form.ComboBox1, "dois");
  EXPECT_TRUE(form.MemorialOf().warnings.empty());
}

TEST_F(MemorialTest, ALaterPartReplacesItsOwnAndPartsThatReadDifferentTextsAreStated) {
  Run("1", "2");
  form.Click(form.Button2);
  form.Click(form.Button2);  // the same part again: replaced, not repeated
  Memorial m = form.MemorialOf();
  ASSERT_EQ(m.sections.size(), 3u);
  EXPECT_EQ(m.sections[1].heading, "Quociente");
  EXPECT_EQ(Lines(m.sections[1]), (std::vector<std::string>{"b=2", "c=0,5", "q=2,5"}));
  EXPECT_TRUE(m.warnings.empty());
  form.EditText(form.edtB, "4");
  form.Click(form.Button2);
  m = form.MemorialOf();
  ASSERT_EQ(m.warnings.size(), 1u);
  EXPECT_EQ(m.warnings[0],
            "partes do cálculo leram dados diferentes: b foi lido como \"2\" em \"Soma\" e "
            "como \"4\" em \"Quociente\".");
  // A new calculation forgets the later part: its q, still shown, is listed
  // apart from this calculation's results.
  form.Click(form.Button1);
  m = form.MemorialOf();
  ASSERT_EQ(m.sections.size(), 3u);
  EXPECT_EQ(Lines(m.sections[1]), (std::vector<std::string>{"s=9", "Nota=Pequena"}));
  EXPECT_EQ(Lines(m.sections[2]), (std::vector<std::string>{"q=1,25"}));
  EXPECT_TRUE(m.warnings.empty());
}

TEST_F(MemorialTest, TheButtonAsksWhereWritesAndShowsOneMessageWhenItCannot) {
  Run("1", "2");
  // Cancelled: nothing written, no message.
  form.Click(form.btnMemorial);
  ASSERT_EQ(host.asked.size(), 1u);
  EXPECT_EQ(host.asked[0].first, "Salvar memorial de cálculo");
  EXPECT_EQ(host.asked[0].second, "Memorial - Janela de Teste.pdf");
  EXPECT_TRUE(host.written.empty());
  EXPECT_TRUE(host.messages.empty());
  // Answered: the memorial of the calculation goes to the path.
  host.saveAnswers.push_back("/tmp/m.pdf");
  form.Click(form.btnMemorial);
  ASSERT_EQ(host.written.size(), 1u);
  EXPECT_EQ(host.written[0].second, "/tmp/m.pdf");
  EXPECT_EQ(host.written[0].first.sections[0].heading, "Soma");
  EXPECT_FALSE(host.written[0].first.date.empty());
  // Refused by the host: the one fixed message.
  host.saveAnswers.push_back("/tmp/m.pdf");
  host.writeFails = true;
  form.Click(form.btnMemorial);
  EXPECT_EQ(host.TakeMessages(), std::vector<std::string>{MemorialNotWrittenText()});
  EXPECT_EQ(host.written.size(), 1u);
}

TEST_F(MemorialTest, ANameWithoutPdfGetsItWhateverTheHostGaveBack) {
  Run("1", "2");
  const struct {
    const char* answer;
    const char* written;
  } cases[] = {
      {"/tmp/m", "/tmp/m.pdf"},
      {"/tmp/m.pdf", "/tmp/m.pdf"},
      {"/tmp/M.PDF", "/tmp/M.PDF"},
      {"/tmp/viga 1.2", "/tmp/viga 1.2.pdf"},
      {"/tmp/m.pdf.txt", "/tmp/m.pdf.txt.pdf"},
      {"m", "m.pdf"},
      {"/tmp/pdf", "/tmp/pdf.pdf"},
  };
  for (const auto& c : cases) {
    host.saveAnswers.push_back(c.answer);
    form.Click(form.btnMemorial);
    ASSERT_FALSE(host.written.empty()) << c.answer;
    EXPECT_EQ(host.written.back().second, c.written) << c.answer;
  }
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(MemorialTest, TheNotWrittenMessageSaysTheCauseAfterTheFixedText) {
  Run("1", "2");
  host.writeFails = true;
  const std::string fixed = MemorialNotWrittenText();
  std::vector<std::string> seen;
  for (FileFailure why : {FileFailure::Unknown, FileFailure::DiskFull, FileFailure::NoPermission,
                          FileFailure::NotRegularFile, FileFailure::TooLarge,
                          FileFailure::NoFolder}) {
    host.writeFailure = why;
    host.saveAnswers.push_back("/tmp/m.pdf");
    form.Click(form.btnMemorial);
    const std::vector<std::string> messages = host.TakeMessages();
    ASSERT_EQ(messages.size(), 1u);
    const std::string& text = messages[0];
    EXPECT_EQ(text.compare(0, fixed.size(), fixed), 0) << text;
    if (why == FileFailure::Unknown) {
      EXPECT_EQ(text, fixed);
    } else {
      EXPECT_NE(text.find(FailureText(why), fixed.size()), std::string::npos) << text;
    }
    // Each cause its own message.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), text), 0) << text;
    seen.push_back(text);
  }
  EXPECT_TRUE(host.written.empty());
}

TEST(MemorialRowsTest, StepsAreNumberedAcrossSectionsAndDrawingsComeLast) {
  Memorial m;
  m.title = "DORVA - X";
  m.date = "01/02/2025 10:00";
  m.warnings = {"cuidado"};
  MemorialLine fixed{MemorialLineKind::Step, "fyk", "Aço", "", "", "50", "", "", "kN/cm²"};
  MemorialLine step{MemorialLineKind::Step, "x", "Linha neutra", "KX·d", "0,153·0,45",
                    "0,06885", "0,069", "arredondado a 3 casas", "m"};
  MemorialLine memo{MemorialLineKind::Result, "Barras", "", "", "", "linha 1\nlinha 2", "",
                    "", ""};
  m.sections = {{"Primeira", {fixed}}, {"Segunda", {step, memo}}};
  m.drawings = {{WindowPicture::RectSection, "Seção"}};
  std::vector<std::string> texts;
  std::vector<MemorialStyle> styles;
  for (const MemorialRow& row : MemorialRows(m)) {
    texts.push_back(row.text);
    styles.push_back(row.style);
    EXPECT_EQ(row.drawing != nullptr, row.style == MemorialStyle::Drawing);
  }
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "Memorial de cálculo", "DORVA - X", "Data: 01/02/2025 10:00",
                       "Atenção: cuidado", "1. Primeira", "1. fyk: Aço", "fyk = 50 kN/cm²",
                       "2. Segunda", "2. x: Linha neutra", "x = KX·d", "= 0,153·0,45",
                       "= 0,06885 → 0,069 m (arredondado a 3 casas)", "Barras:", "linha 1",
                       "linha 2", "3. Desenhos", "Seção"}));
  EXPECT_EQ(styles[3], MemorialStyle::Warning);
  EXPECT_EQ(styles.back(), MemorialStyle::Drawing);
}

TEST(MemorialDateTest, TodayInDayMonthYearHourMinute) {
  const std::string date = MemorialDate();
  ASSERT_EQ(date.size(), 16u);
  EXPECT_EQ(date[2], '/');
  EXPECT_EQ(date[5], '/');
  EXPECT_EQ(date[10], ' ');
  EXPECT_EQ(date[13], ':');
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  EXPECT_EQ(std::stoi(date.substr(6, 4)), local.tm_year + 1900);
}

}  // namespace
}  // namespace dorva
