/*
 * Tests the random-action driver and its helpers on two windows built here with faults on purpose,
 * then on the program itself. A Driver creates its subject through a factory, replays a list of
 * actions on it and returns the fault it met, which the tests compare by kind, detail and shown
 * text. Actions address controls by window name and control name, so the strings in the tests must
 * match those given to the windows below. Faults that would end or block the test process run
 * through RunWatched, and the last tests check that shortened or recorded runs still hold as
 * scenarios.
 */
#include "tools/fuzz.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include "common/errors.h"
#include "common/form.h"
#include "common/memorial.h"
#include "tools/fuzz_watch.h"
#include "tools/scenario.h"

namespace dorva::fuzz {
namespace {

using K = Action::Kind;

// A window with a planted fault behind each button.
class Planted : public Form {
 public:
  // The same class serves as the main window and as the child opened above it, and `name` is what
  // lets an action choose between them. `format` is kept by reference, so it must outlive the
  // window.
  Planted(WindowHost& host, const NumberFormat& format, std::string name)
      : Form(host, format, std::move(name), "Janela com defeitos"), format_(format) {
    // The controls are members declared below and already exist when this body runs. The handlers
    // capture `this`, so the window must not be moved or copied once they are set.
    WriteNan.handler = [this] { Result.setText("nan"); };
    WriteInf.handler = [this] { Caption.setText("-INF"); };
    // The finite lines come first so that the test can tell whether the faulty line alone is
    // reported, not the whole memo.
    ListInf.handler = [this] { Memo1.setLines({"ok", "1,5", "inf"}); };
    ItemNan.handler = [this] { Combo1.setItems({"1,3", "NaN"}); };
    Foreign.handler = [this] { this->host().ShowError("Something went wrong."); };
    // The wording is the program's own but the quoted text stands in no field, so matching the
    // conversion pattern is not enough to accept this message.
    Misnamed.handler = [this] {
      this->host().ShowError(MessageBoxText(ErrorMessage(ErrorKind::Conversion, "no field")));
    };
    // Left uncaught here, so it has to be met outside the handler and end in the internal-error
    // box.
    Throws.handler = [] { throw std::logic_error("a fault of the program"); };
    // Puts the text of Edit1 through number conversion, which gives the tests the conversion and
    // overflow messages.
    Reads.handler = [this] { Put(Result, Num(Edit1)); };
    // Moves the person's text into another field without converting it, so an inf in Result may be
    // the person's and not the program's.
    Copies.handler = [this] { Result.setText(Edit1.text()); };
    Spins.handler = [] {
      // Reading a volatile counts as a side effect, so the compiler may not assume that this loop
      // ends and drop it.
      volatile bool forever = true;
      while (forever) {
      }
    };
    // Ends the whole process, so it may be clicked only in a run under RunWatched.
    Aborts.handler = [] { std::abort(); };
    Opens.handler = [this] {
      // Lives on this handler's stack and is gone when ShowModal returns. It gets the same format
      // object as its parent, so a change of separator reaches both.
      Planted child(this->host(), format_, "TChild");
      this->host().ShowModal(child);
    };
    Fechar.handler = [this] { Close(); };
    BreakMemorial.handler = [this] { brokenMemorial = true; };
    Memorial1.handler = [this] {
      // A memorial of one result line, asked to be saved.
      const auto path = this->host().AskSavePath("Salvar", "Memorial.pdf");
      // Without an answer the dialog counts as cancelled, and neither a memorial nor a message
      // follows.
      if (!path) return;
      Memorial m;
      m.title = "Memorial";
      m.sections.push_back({"Resultados", {{}}});
      // The section was pushed with one blank line, which is filled in through this reference.
      // Pushing further lines before the last use could leave it dangling.
      MemorialLine& line = m.sections.back().lines.back();
      line.kind = MemorialLineKind::Result;
      // "inferior" holds inf and "discriminante" holds nan, so a search of the raw prose would
      // raise a false fault.
      line.name = "Altura sobre a face inferior; discriminante";
      // The first text comes from the program and is a fault; the second may be the person's own
      // and is then accepted, even as "-inf".
      line.result = brokenMemorial ? "-nan" : Result.text();
      line.unit = "cm";
      // A failed write is reported with one of the program's messages, which the memorial test
      // counts as proof that nothing was written.
      if (!this->host().WriteMemorial(m, *path)) this->host().ShowError(MemorialNotWrittenText());
    };
  }
  Label Info{*this, "Info", nullptr, "Informações"};
  Edit Edit1{*this, "Edit1"};
  Edit Result{*this, "Result"};
  Label Caption{*this, "Caption", nullptr, "Resultado"};
  Memo Memo1{*this, "Memo1"};
  // "1,3" and "1,4" are the items a replay can pick; the skipping test relies on "1,5" not being
  // among them.
  ComboBox Combo1{*this, "Combo1", nullptr, "Selecionar", {"1,3", "1,4"}};
  Button WriteNan{*this, "WriteNan", nullptr, "nan"};
  Button WriteInf{*this, "WriteInf", nullptr, "inf"};
  Button ListInf{*this, "ListInf", nullptr, "lista"};
  Button ItemNan{*this, "ItemNan", nullptr, "itens"};
  Button Foreign{*this, "Foreign", nullptr, "mensagem"};
  Button Misnamed{*this, "Misnamed", nullptr, "campo"};
  Button Throws{*this, "Throws", nullptr, "falha"};
  Button Reads{*this, "Reads", nullptr, "ler"};
  Button Copies{*this, "Copies", nullptr, "copiar"};
  Button Spins{*this, "Spins", nullptr, "girar"};
  Button Aborts{*this, "Aborts", nullptr, "abortar"};
  Button Opens{*this, "Opens", nullptr, "abrir"};
  Button Fechar{*this, "Fechar", nullptr, "&Fechar"};
  Button Memorial1{*this, "Memorial1", nullptr, "Memorial"};
  Button BreakMemorial{*this, "BreakMemorial", nullptr, "quebrar"};
  bool brokenMemorial = false;  // the memorial's result is nan, no field's

 private:
  const NumberFormat& format_;
};

class PlantedRun : public Subject {
 public:
  explicit PlantedRun(WindowHost& host) : main_(host, format_, "TMain") {}
  Form& mainForm() override { return main_; }
  // Writes into the object that the windows refer to, so open windows see the new separator
  // without being told.
  void SetSeparator(char32_t separator) override { format_.separator = separator; }

 private:
  // Must be declared before `main_`, which keeps a reference to it: members are built in this
  // order and destroyed in reverse.
  NumberFormat format_;
  Planted main_;
};

// Builds a new window on each call, so no text or flag is carried over from one subject to the
// next.
SubjectFactory PlantedSubject() {
  return [](WindowHost& host) { return std::make_unique<PlantedRun>(host); };
}

// Takes the window first, whereas the fields of Action begin with the kind.
Action On(const char* window, K kind, const char* control, const char* text = "") {
  return Action{kind, window, control, text};
}
// "TMain" has to match the name PlantedRun gives its window, or the replay would skip these
// actions.
Action Main(K kind, const char* control, const char* text = "") {
  return On("TMain", kind, control, text);
}

// The detail and the shown text are checked beside the kind because SameAs compares kind and
// detail: a vague detail would let shortening drift from one fault to another. For messages the
// detail holds the whole text and `shown` stays empty.
TEST(FuzzChecks, EachPlantedFaultIsFoundWithWhatIdentifiesIt) {
  const std::string conversion = MessageBoxText(ErrorMessage(ErrorKind::Conversion, "no field"));
  struct Case {
    const char* name;
    std::vector<Action> actions;
    Fault::Kind kind;
    std::string detail;
    std::string shown;
  } cases[] = {
      {"nan in a field", {Main(K::Click, "WriteNan")}, Fault::Kind::NotFinite, "Result", "nan"},
      {"inf in a label, any case", {Main(K::Click, "WriteInf")}, Fault::Kind::NotFinite,
       "Caption", "-INF"},
      {"inf in a memo line", {Main(K::Click, "ListInf")}, Fault::Kind::NotFinite, "Memo1", "inf"},
      {"NaN among combo items", {Main(K::Click, "ItemNan")}, Fault::Kind::NotFinite, "Combo1",
       "NaN"},
      {"a message of no one", {Main(K::Click, "Foreign")}, Fault::Kind::ForeignMessage,
       "Something went wrong.", ""},
      {"a conversion message naming no field's text", {Main(K::Click, "Misnamed")},
       Fault::Kind::ForeignMessage, conversion, ""},
      {"the internal-error box", {Main(K::Click, "Throws")}, Fault::Kind::InternalError,
       InternalErrorText(), ""},
      {"nan in a window opened above",
       {Main(K::Click, "Opens"), On("TChild", K::Click, "WriteNan")}, Fault::Kind::NotFinite,
       "Result", "nan"},
  };
  for (const Case& c : cases) {
    // A driver of its own for each case keeps a nan left in one window from being found again in
    // the next.
    Driver driver(PlantedSubject());
    const Fault f = driver.Replay(0, c.actions);
    EXPECT_EQ(f.kind, c.kind) << c.name << ": " << f.Describe();
    EXPECT_EQ(f.detail, c.detail) << c.name;
    EXPECT_EQ(f.shown, c.shown) << c.name;
  }
}

// Counts memorials and messages as well as faults, so a case without a fault cannot pass merely
// because no memorial was produced.
TEST(FuzzChecks, AMemorialAskedForIsCheckedAndNotWritten) {
  // The answer to a save dialog has to come before the click that opens it, because the dialog
  // asks while the click is still being handled. The path cannot be written, which leads the
  // handler to its error message.
  const Action save = Main(K::SaveAs, "", Driver::kUnwritablePath);
  struct Case {
    const char* name;
    std::vector<Action> actions;
    Fault::Kind kind;
    // Two clicks with one answer give 1 here, not 2: the first dialog uses the answer up and the
    // second is cancelled.
    long long memorials;
    long long messages;
  } cases[] = {
      {"a number, and prose holding inf", {save, Main(K::Set, "Result", "2,5"),
                                          Main(K::Click, "Memorial1")},
       Fault::Kind::None, 1, 1},
      {"nan written by the program", {Main(K::Click, "BreakMemorial"), save,
                                      Main(K::Click, "Memorial1")},
       Fault::Kind::NotFinite, 1, 1},
      {"the person's own inf", {save, Main(K::Set, "Result", "-inf"),
                                Main(K::Click, "Memorial1")},
       Fault::Kind::None, 1, 1},
      {"no answer: the save dialog is cancelled", {Main(K::Click, "Memorial1")},
       Fault::Kind::None, 0, 0},
      {"one answer for one dialog", {save, Main(K::Set, "Result", "2,5"),
                                     Main(K::Click, "Memorial1"), Main(K::Click, "Memorial1")},
       Fault::Kind::None, 1, 1},
  };
  for (const Case& c : cases) {
    Driver driver(PlantedSubject());
    const Fault f = driver.Replay(0, c.actions);
    EXPECT_EQ(f.kind, c.kind) << c.name << ": " << f.Describe();
    if (f) {
      EXPECT_EQ(f.detail, "memorial") << c.name;
      // Looks for "nan" anywhere in the text, since the planted value carries a minus sign.
      EXPECT_NE(f.shown.find("nan"), std::string::npos) << c.name << ": " << f.shown;
    }
    EXPECT_EQ(driver.stats().memorials, c.memorials) << c.name;
    // Nothing was written: the program says so with its own message.
    EXPECT_EQ(driver.stats().messages, c.messages) << c.name;
  }
}

// A window whose calculation records a trace, with a planted fault of its
// memorial behind each button.
class Traced : public Form {
 public:
  Traced(WindowHost& host, const NumberFormat& format)
      : Form(host, format, "TTraced", "DORVA - Janela com memorial") {
    // The controls are built before this body runs, so handing out a reference to a button
    // declared further down is sound.
    UseMemorialButton(btnMemorial);
    // Ties result fields to the names they have in the memorial. Verdict and Verdict2 share one
    // name, so the name alone cannot tell which of them a line belongs to.
    Trace().SetOutputs({{&Result, "r", "m"},
                        {&Early, "antes"},
                        {&Verdict, "Nota", "", true},
                        {&Verdict2, "Nota", "", true}});
    Calc.handler = [this] { Calculate(4); };
    // Changes the field without a new calculation: the trace still holds 4 while the window shows
    // 5.
    Stale.handler = [this] { Result.setText("5"); };
    // Writes Early before Calculate begins the trace, so the trace has no record of the 7 although
    // the window shows it.
    WritesEarly.handler = [this] {
      Early.setText("7");
      Calculate(4);
    };
    // Above the largest double, about 1.8e308, yet finite in an 80-bit long double. Where long
    // double is no wider than double, this would be infinite and the case would mean something
    // else.
    Huge.handler = [this] { Calculate(Ext(1e400L)); };
    // The formula "a + b" is sound and the question mark stands in the substitution, so the
    // reported field shows which of the two was tested. The step is added after Calculate so that
    // it joins the trace begun there.
    Braces.handler = [this] {
      Calculate(4);
      Trace().Step("s", "Soma", "", [] {
        return Term::Written(1, "a + b", "1 + ?", Term::Rank::Sum);
      });
    };
    Blank.handler = [this] {
      Calculate(4);
      // One space rather than nothing: a note of blanks alone must count as empty too.
      Trace().Note(" ");
    };
  }
  Edit Edit1{*this, "Edit1"};
  Edit Result{*this, "Result"};
  Edit Early{*this, "Early"};
  Edit Verdict{*this, "Verdict"};
  Edit Verdict2{*this, "Verdict2"};  // a second note of the same name
  Button Calc{*this, "Calc", nullptr, "Calcular"};
  Button Stale{*this, "Stale", nullptr, "reescrever"};
  Button WritesEarly{*this, "WritesEarly", nullptr, "antes"};
  Button Huge{*this, "Huge", nullptr, "enorme"};
  Button Braces{*this, "Braces", nullptr, "chaves"};
  Button Blank{*this, "Blank", nullptr, "vazio"};
  Button btnMemorial{*this, "btnMemorial", nullptr, "Memorial"};

 private:
  // Begins the trace before writing any field, so the three texts set below belong to it. Result
  // gets the text the trace shows for `r`, so the field and the memorial rest on one value.
  void Calculate(Ext r) {
    BeginTrace("Cálculo", {{&Edit1, "e", "m"}});
    Trace().Constant("r", "O resultado", r, "m");
    Result.setText(Trace().Show(r));
    Verdict.setText("Verificado");
    Verdict2.setText("Segunda nota");
  }
};

class TracedRun : public Subject {
 public:
  // Passes on a reference to `format_`, so the order of the two members matters here as it does in
  // PlantedRun.
  explicit TracedRun(WindowHost& host) : main_(host, format_) {}
  Form& mainForm() override { return main_; }
  void SetSeparator(char32_t separator) override { format_.separator = separator; }

 private:
  NumberFormat format_;
  Traced main_;
};

// Compares what a memorial states with what the window shows when it is asked for. A difference is
// accepted where the calculation recorded the result or the person typed over it, and is a fault
// where the program wrote a result that the memorial leaves out.
TEST(FuzzChecks, AMemorialWithAPlaceholderOrOtherResultsThanTheWindowsIsAFault) {
  auto on = [](K kind, const char* control, const char* text = "") {
    return On("TTraced", kind, control, text);
  };
  const Action save = on(K::SaveAs, "", Driver::kUnwritablePath);
  // Lies in a folder that should not exist, so this name cannot be written either; it differs by
  // its missing suffix.
  const Action saveNoSuffix = on(K::SaveAs, "", "/nonexistent/dorva-fuzz/memorial");
  const Action memorial = on(K::Click, "btnMemorial");
  struct Case {
    const char* name;
    std::vector<Action> actions;
    std::string detail;  // empty: no fault
  } cases[] = {
      {"the results as the window shows them", {on(K::Click, "Calc"), save, memorial}, ""},
      {"a name answered without .pdf", {on(K::Click, "Calc"), saveNoSuffix, memorial}, ""},
      // Stated apart, with the text calculated and the text shown now.
      {"a result rewritten since", {on(K::Click, "Calc"), on(K::Click, "Stale"), save, memorial},
       ""},
      {"a result written before the trace began",
       {on(K::Click, "WritesEarly"), save, memorial},
       "the result antes that Early shows, written by the calculation, is missing"},
      {"a result the person typed over is no longer the calculation's",
       {on(K::Click, "WritesEarly"), on(K::Set, "Early", "8"), on(K::Click, "Calc"), save,
        memorial},
       ""},
      // The first of two notes of one name typed over: stated apart, and the
      // second listed.
      {"a note typed over before another of its name",
       {on(K::Click, "Calc"), on(K::Set, "Verdict", "531"), save, memorial}, ""},
      {"a note typed over after another of its name",
       {on(K::Click, "Calc"), on(K::Set, "Verdict2", "531"), save, memorial}, ""},
      // Written as the number it is, whatever its size.
      {"a value beyond the double", {on(K::Click, "Huge"), save, memorial}, ""},
      {"a formula's braces left", {on(K::Click, "Braces"), save, memorial},
       "\"?\" in the substitution"},
      {"an empty note", {on(K::Click, "Blank"), save, memorial}, "an empty note"},
  };
  for (const Case& c : cases) {
    Driver driver([](WindowHost& host) { return std::make_unique<TracedRun>(host); });
    const Fault f = driver.Replay(0, c.actions);
    // Checked for the faultless cases too: without a memorial there would be nothing to find and
    // they would pass for the wrong reason.
    EXPECT_EQ(driver.stats().memorials, 1) << c.name;
    if (c.detail.empty()) {
      EXPECT_FALSE(f) << c.name << ": " << f.Describe();
      continue;
    }
    EXPECT_EQ(f.kind, Fault::Kind::BadMemorial) << c.name << ": " << f.Describe();
    // The wording is exact because MemorialPlaceholder composes it: `"?"` plus " in the " plus
    // "substitution", or "an empty " plus "note". Rewording it there breaks these cases.
    EXPECT_EQ(f.detail, c.detail) << c.name;
    EXPECT_EQ(f.window, "TTraced") << c.name;
  }
}

// Covers the two ways a person's text comes back: copied into another field, and quoted in a
// conversion message. The "nan" typed into Edit1 makes a message of the same form as the Misnamed
// button's, but here the quoted text does stand in a field.
TEST(FuzzChecks, WhatThePersonTypedAndTheProgramsOwnTextsAreNoFault) {
  struct Case {
    const char* name;
    std::vector<Action> actions;
  } cases[] = {
      // "Informações" holds "inf"; a button's caption "nan" is fixed.
      {"fixed captions", {Main(K::Set, "Edit1", "2"), Main(K::Click, "Reads")}},
      {"a person's inf, copied as it is",
       {Main(K::Set, "Edit1", "Infinity"), Main(K::Click, "Copies")}},
      {"typed one key at a time", {Main(K::Type, "Edit1", "-inf"), Main(K::Click, "Copies")}},
      {"the conversion message of the person's text",
       {Main(K::Set, "Edit1", "nan"), Main(K::Click, "Reads")}},
      {"1E400 overflows when stored", {Main(K::Set, "Edit1", "1E400"), Main(K::Click, "Reads")}},
  };
  for (const Case& c : cases) {
    Driver driver(PlantedSubject());
    const Fault f = driver.Replay(0, c.actions);
    EXPECT_FALSE(f) << c.name << ": " << f.Describe();
  }
}

TEST(FuzzChecks, ProgramMessagesAreTheFixedOnesAndTheConversionPattern) {
  EXPECT_TRUE(IsProgramMessage("Floating point overflow."));
  EXPECT_TRUE(IsProgramMessage("Division by zero."));
  EXPECT_TRUE(IsProgramMessage(OutOfMemoryText()));
  // The shortest conversion message: head and tail meet with nothing between them, and the result
  // is an empty text, not the absence of one.
  EXPECT_TRUE(IsProgramMessage("'' is not a valid floating point value."));
  // The leading space must survive, since the quoted text is compared with what the fields hold.
  EXPECT_EQ(ConversionText("' 1,2 x' is not a valid floating point value."), " 1,2 x");
  EXPECT_EQ(ConversionText("'a'b' is not a valid floating point value."), "a'b");
  EXPECT_FALSE(IsProgramMessage("Floating point overflow"));  // no full stop
  EXPECT_FALSE(IsProgramMessage("'abc' is not a valid floating point value"));
  EXPECT_FALSE(IsProgramMessage("' is not a valid floating point value."));
  EXPECT_FALSE(IsProgramMessage("nan"));
  EXPECT_FALSE(ConversionText("Floating point overflow.").has_value());
}

TEST(FuzzChecks, NotFiniteLooksForNanAndInfInAnyCase) {
  // "INFINITY" and "1,5nan" count because the search is for a part of the text, not for a whole
  // word.
  for (const char* text : {"nan", "-nan", "NaN", "inf", "-Inf", "INFINITY", "1,5nan"}) {
    EXPECT_TRUE(LooksNotFinite(text)) << text;
  }
  // "na n" and "in f" hold the letters but not next to one another, and "Dimensionamento" comes
  // close with "nam".
  for (const char* text : {"", "0", "1,5E300", "na n", "in f", "Dimensionamento"}) {
    EXPECT_FALSE(LooksNotFinite(text)) << text;
  }
}

// The memorial's words that hold "inf" or "nan" are no number; a number
// beside them still is.
TEST(FuzzChecks, TheMemorialsWordsAreNotNumbers) {
  // "limite inferior: nan" becomes "limite : nan" and is still caught. "Infinito" is not among the
  // removed words, so it counts as a value that is not finite.
  const struct {
    const char* prose;
    bool notFinite;
  } cases[] = {
      {"Limite inferior da faixa", false},
      {"INFORMAÇÃO: a influência do discriminante", false},
      {"x = Infinito", true},
      {"limite inferior: nan", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LooksNotFinite(WithoutWords(c.prose)), c.notFinite) << c.prose;
  }
}

// Skipping is what makes shortening workable: when the click that opens a window is taken out, the
// later actions on that window fall away instead of failing the replay.
TEST(FuzzReplay, ActionsThatCannotBeDoneWhereTheyComeAreSkipped) {
  const std::vector<Action> actions = {
      Main(K::Set, "Edit1", "1"),
      On("TChild", K::Set, "Edit1", "2"),  // no child window open: skipped
      Main(K::Click, "Opens"),
      On("TChild", K::Pick, "Combo1", "1,5"),  // not an item: skipped
      On("TChild", K::Pick, "Combo1", "1,4"),
      On("TChild", K::Close, ""),
      On("TChild", K::Close, ""),  // closed already: skipped
      Main(K::Close, ""),          // the main window is never closed this way
      Main(K::Click, "NoSuchButton"),
      Main(K::Click, "Fechar"),
      Main(K::Set, "Edit1", "3"),  // after the program ended
  };
  Driver driver(PlantedSubject());
  // Receives positions in `actions`, not copies, so that a caller can tell which of them had an
  // effect.
  std::vector<std::size_t> performed;
  EXPECT_FALSE(driver.Replay(0, actions, &performed));
  // Of eleven actions five are done: the first set, the opening click, the valid pick, the child's
  // close and the click on Fechar. Skipped ones are not counted in the statistics either.
  EXPECT_EQ(performed, (std::vector<std::size_t>{0, 2, 4, 5, 9}));
  EXPECT_EQ(driver.stats().actions, 5);
  EXPECT_EQ(driver.stats().windows, (std::set<std::string>{"TChild", "TMain"}));
}

TEST(FuzzReplay, ActionsSurviveTheirLineAndReadAsScenarioCommands) {
  // Holds a tab, a backslash before an n, a line feed and a quote. The backslash and n must come
  // back as two characters, which fails if the backslash is not doubled.
  const Action tricky = Main(K::Type, "Edit1", "a\tb\\n\nc\"");
  Action back;
  ASSERT_TRUE(Action::Decode(tricky.Encode(), &back));
  EXPECT_EQ(back, tricky);
  // Well formed but with an unknown command. The next line has a known command and too few fields,
  // so the two reasons for refusal are tested apart.
  EXPECT_FALSE(Action::Decode("jump\tTMain\tEdit1\tx", &back));
  EXPECT_FALSE(Action::Decode("set\tTMain", &back));

  // The window appears in none of the expected lines: a scenario line names the control alone,
  // while the record made by Encode carries both.
  struct Case {
    Action action;
    const char* line;
  } cases[] = {
      {Main(K::Set, "edtBw", "0,25"), "set edtBw \"0,25\""},
      {Main(K::Type, "edtBw", "a\"b\\"), "type edtBw \"a\\\"b\\\\\""},
      {Main(K::Clear, "edtBw"), "clear edtBw"},
      {Main(K::Pick, "ComboBox2", ""), "pick ComboBox2 \"\""},
      {Main(K::Click, "Button1"), "click Button1"},
      {Main(K::Close, ""), "close"},
      {Main(K::Separator, "", "."), "separator \".\""},
      {Main(K::SaveAs, "", "m.pdf"), "save-as \"m.pdf\""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.action.ScenarioLine(), c.line);
}

TEST(FuzzShorten, KeepsOnlyTheActionsTheFailureNeeds) {
  std::vector<Action> actions;
  // Numbering the texts makes the actions distinct, so the result shows exactly which ones were
  // kept and in what order.
  for (int i = 0; i < 200; ++i) actions.push_back(Main(K::Set, "Edit1", std::to_string(i).c_str()));
  // Fails when 17, then 150, then 151 are all there, in that order.
  auto needs = [](std::vector<int> wanted) {
    // Captures `wanted` by copy because the returned function outlives the parameter. It looks for
    // a subsequence: with {17, 150, 151}, the candidate 17, 20, 150, 151 moves `next` through 1,
    // 1, 2, 3 and fails as wanted.
    return [wanted](const std::vector<Action>& candidate) {
      std::size_t next = 0;
      for (const Action& a : candidate) {
        if (next < wanted.size() && a.text == std::to_string(wanted[next])) ++next;
      }
      return next == wanted.size();
    };
  };
  // The cases put the needed actions at the very end, at the very start, far apart and in one
  // block, where removal in chunks is likeliest to go wrong.
  struct Case {
    std::vector<int> wanted;
  } cases[] = {{{199}}, {{0}}, {{17, 150, 151}}, {{3, 4, 5, 6, 7, 8}}};
  for (const Case& c : cases) {
    const std::vector<Action> shortest = Shorten(actions, needs(c.wanted), 5000);
    std::vector<int> kept;
    for (const Action& a : shortest) kept.push_back(std::stoi(a.text));
    // Equality asks for the smallest list: one needless action left in, or a changed order, fails.
    EXPECT_EQ(kept, c.wanted);
  }
  // Out of trials, it keeps what still fails.
  const std::vector<Action> capped = Shorten(actions, needs({150, 151}), 3);
  EXPECT_TRUE(needs({150, 151})(capped));
  EXPECT_LT(capped.size(), actions.size());
}

TEST(FuzzWatch, ACrashAndAHangInAChildAreCaughtWithTheActionsUpToThem) {
  // The first value is the time bound in seconds; it is kept low because the hanging case has to
  // wait for it.
  const WatchOptions options{1, true};
  struct Case {
    const char* button;
    Fault::Kind kind;
  } cases[] = {{"Aborts", Fault::Kind::Crash}, {"Spins", Fault::Kind::Hang}};
  for (const Case& c : cases) {
    // The faulty button sits in a window opened by an earlier click, so the fault strikes while
    // two windows are open. The fourth action must not be reached.
    const std::vector<Action> actions = {Main(K::Set, "Edit1", "1"), Main(K::Click, "Opens"),
                                         On("TChild", K::Click, c.button),
                                         On("TChild", K::Click, "Fechar")};
    // Runs the actions in a child process, so the abort and the endless loop end there and the
    // test carries on.
    const Watched w = RunWatched(
        PlantedSubject(), [&](Driver& d) { return d.Replay(0, actions); }, options);
    EXPECT_EQ(w.fault.kind, c.kind) << c.button << ": " << w.fault.Describe();
    // The fatal action is the third and must be in the record, so it has to be reported before it
    // is done: afterwards the child can no longer report anything.
    EXPECT_EQ(w.actions, std::vector<Action>(actions.begin(), actions.begin() + 3)) << c.button;
  }
}

TEST(FuzzWatch, AFaultInAChildComesBackShortenedAsAScenario) {
  // A long run in which only one click matters.
  std::vector<Action> actions;
  for (int i = 0; i < 40; ++i) actions.push_back(Main(K::Set, "Edit1", "1"));
  // Stands at index 40, behind 40 actions that do not matter, and the run stops here. That is why
  // 41 actions are expected below and not 81.
  actions.push_back(Main(K::Click, "Foreign"));
  for (int i = 0; i < 40; ++i) actions.push_back(Main(K::Click, "Copies"));
  const WatchOptions options{10, true};
  // Used for the first run, for the trials of the shortening and for the last run, so the three
  // differ in nothing but their actions.
  auto replay = [&](const std::vector<Action>& candidate) {
    return RunWatched(
        PlantedSubject(), [&](Driver& d) { return d.Replay(1, candidate); }, options);
  };
  const Watched run = replay(actions);
  // An assertion that stops the test, because the shortening below compares its candidates with
  // this fault.
  ASSERT_EQ(run.fault.kind, Fault::Kind::ForeignMessage);
  EXPECT_EQ(run.actions.size(), 41u);
  const auto shortest = Shorten(
      run.actions, [&](const auto& c) { return replay(c).fault.SameAs(run.fault); }, 100);
  // Shorten returns actions alone; the scenario also needs the fault and the messages, which this
  // further run supplies.
  const Watched last = replay(shortest);
  EXPECT_EQ(ReplayScenario(1, last, run.actions.size()),
            "# dorva-fuzz, seed 1: a message box showed \"Something went wrong.\", none of the "
            "program's messages\n"
            "# 1 of the run's 41 actions. Every expectation holds while\n"
            "# the fault is there; the last one shows it.\n"
            "separator \".\"\n"
            "click Foreign\n"
            "# the fault:\n"
            "expect-message \"Something went wrong.\"\n");
}

// Seed and length are fixed so that the run can be repeated. The counts and the set of windows
// depend on the choices this seed leads to, so a change in how the driver picks actions may call
// for another seed or a longer run.
TEST(FuzzProgram, RandomActionsReachEveryWindowWithoutAFault) {
  Driver driver(ProgramSubject());
  const Fault f = driver.RunRandom(7, 4000);
  EXPECT_FALSE(f) << f.Describe();
  // A run that stopped early would show a smaller number, so this also proves that it went the
  // full length.
  EXPECT_EQ(driver.stats().actions, 4000);
  EXPECT_GT(driver.stats().messages, 0);
  EXPECT_GT(driver.stats().memorials, 0);
  EXPECT_GT(driver.stats().dataFiles, 0);
  EXPECT_EQ(driver.stats().windows,
            (std::set<std::string>{"TForm1", "TForm2", "TForm3", "TForm4", "TForm5", "TForm6",
                                   "TForm7", "TForm8"}));
}

// Records a run as the watcher does, in process.
class Recorder : public Observer {
 public:
  // Drops what came before, because a run may start the program again and a scenario begins from a
  // fresh start: the record must hold the last start alone.
  void NewRun() override {
    run.actions.clear();
    run.messages.clear();
  }
  void BeforeAction(const Action& a) override {
    run.actions.push_back(a);
    // Adds an empty list for the action just recorded, which keeps `messages[i]` the messages of
    // `actions[i]`.
    run.messages.emplace_back();
  }
  void Message(const std::string& text) override {
    // A message that comes before the first action has no list to go into and is left out.
    if (!run.messages.empty()) run.messages.back().push_back(text);
  }
  Watched run;
};

TEST(FuzzProgram, TheScenarioRunnerSeesWhatTheDriverDid) {
  // Both separators; each run's actions written out must hold, message by
  // message, in dorva-scenario.
  for (std::uint64_t seed : {4u, 5u}) {
    // Declared before the driver, which holds a pointer to it, so it is destroyed after the
    // driver.
    Recorder recorder;
    Driver driver(ProgramSubject(), &recorder);
    ASSERT_FALSE(driver.RunRandom(seed, 600));
    // The recorded run is not shortened, so its own size is given as the full length too.
    const std::string scenario = ReplayScenario(seed, recorder.run, recorder.run.actions.size());
    std::vector<std::string> lines;
    std::istringstream in(scenario);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::ostringstream out;
    ScenarioRunner runner("replay", lines, out);
    // Made from the runner before Run and kept in scope until the checks below are done.
    ReplayFolder folder(runner);
    EXPECT_EQ(runner.Run(), ScenarioRunner::Outcome::Passed) << out.str() << scenario;
    // A scenario without expectations could pass as well; this asks that at least one was tested
    // and held.
    EXPECT_GT(runner.passed(), 0);
  }
}

}  // namespace
}  // namespace dorva::fuzz
