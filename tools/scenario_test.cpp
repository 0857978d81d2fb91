/*
 * Runs small scenario scripts through a ScenarioRunner and compares the outcome, the counts and
 * the printed text with what is expected. Each script goes through RunScript, which builds a new
 * runner for it, so no test depends on windows or messages left by another. The scripts drive the
 * program's own windows, so control names, captions and message texts here must change together
 * with the forms. QuoteText and ScenarioLines are also called directly, without a program.
 */
#include "tools/scenario.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace dorva {
namespace {

struct Result {
  ScenarioRunner::Outcome outcome;
  int passed;
  int failed;
  std::string output;
};

Result RunScript(const std::string& script) {
  std::vector<std::string> lines;
  std::istringstream in(script);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // Declared before the runner, which keeps a reference to it and so must not outlive it.
  std::ostringstream out;
  ScenarioRunner runner("t.scn", lines, out);
  auto outcome = runner.Run();
  return {outcome, runner.passed(), runner.failed(), out.str()};
}

using O = ScenarioRunner::Outcome;

TEST(ScenarioRunner, MainWindowIsOnTopAtStartAndInformationToggles) {
  Result r = RunScript(R"(
# comments and blank lines are skipped
expect-top TForm4
expect-shown Memo1 no
click Button1
expect-shown Memo1 yes
expect-lines Memo1 34
expect-line Memo1 17 "Esta é uma ferramenta computacional desenvolvida"
expect-line Memo1 21 "VERIFICAÇÃO de SEÇÕES RETANGULARES e em "
click Button1
expect-shown Memo1 no
expect-no-message
)");
  EXPECT_EQ(r.outcome, O::Passed) << r.output;
  // Only expectations count: the script has eight of them, and its two clicks add nothing.
  EXPECT_EQ(r.passed, 8);
}

TEST(ScenarioRunner, OpeningAWindowRunsTheFollowingCommandsAgainstIt) {
  // The first window is left by the close command and the second by its own button. Each
  // expect-top after that shows that control came back from the nested run to the main window.
  Result r = RunScript(R"(
click btnVERTE
expect-top TForm5
close
expect-top TForm4
click SeoT1
expect-top TForm2
click BitBtn1
expect-top TForm4
)");
  EXPECT_EQ(r.outcome, O::Passed) << r.output;
}

TEST(ScenarioRunner, FailedExpectationStopsTheFileWithLineAndBothTexts) {
  Result r = RunScript("expect Button1 \"Info\"\nexpect Button1 \"also not reached\"\n");
  EXPECT_EQ(r.outcome, O::Failed);
  // One failure, not two: the second line would fail as well if it were run.
  EXPECT_EQ(r.failed, 1);
  EXPECT_EQ(r.output, "FAIL t.scn:1: expected \"Info\", got \"Informações\"\n");
}

TEST(ScenarioRunner, ScenarioErrorsAreReportedWithTheirLine) {
  struct Case {
    const char* name;
    const char* script;
    const char* reason;
  } cases[] = {
      {"unknown command", "frobnicate", "unknown command frobnicate"},
      {"unknown control", "click NoSuchButton", "no control NoSuchButton in TForm4"},
      {"unquoted text", "expect Button1 Informações", "a text is written in double quotes"},
      {"unterminated text", "expect Button1 \"abc", "unterminated text"},
      {"hidden control", "set Memo1 \"x\"", "cannot set Memo1"},
      {"not a combo", "pick Button1 \"x\"", "Button1 is not a combo box"},
      {"not a field", "type Button1 \"x\"", "Button1 is not a field a person can type into"},
      {"not a button", "click Label1", "Label1 is not a button or menu entry"},
      {"bad yes/no", "expect-shown Memo1 maybe", "yes or no"},
  };
  for (const Case& c : cases) {
    Result r = RunScript(std::string("expect-top TForm4\n") + c.script + "\n");
    EXPECT_EQ(r.outcome, O::ScenarioError) << c.name;
    // A search rather than an equality, so the reason may be followed by more text.
    EXPECT_NE(r.output.find("ERROR t.scn:2: " + std::string(c.reason)), std::string::npos)
        << c.name << ": " << r.output;
  }
}

TEST(ScenarioRunner, AMessageLeftUncheckedAtTheEndFailsTheScenario) {
  const std::string error = R"(
click btnDIMRET
set edtBw "abc"
click Button1
)";
  Result unchecked = RunScript(error);
  EXPECT_EQ(unchecked.outcome, O::Failed);
  EXPECT_EQ(unchecked.failed, 1);
  EXPECT_EQ(unchecked.output,
            "FAIL t.scn:4: expected every message checked by the end, got message "
            "\"'abc' is not a valid floating point value.\" not checked\n");

  Result checked =
      RunScript(error + "expect-message \"'abc' is not a valid floating point value.\"\n");
  EXPECT_EQ(checked.outcome, O::Passed) << checked.output;

  // The main window closed with a message pending still fails.
  Result closed = RunScript(error + "close\nclick BitBtn1\n");
  EXPECT_EQ(closed.outcome, O::Failed) << closed.output;
}

TEST(ScenarioRunner, TextEscapes) {
  EXPECT_EQ(QuoteText("a\"b\\c\td"), "\"a\\\"b\\\\c\\td\"");
  // "\n" is not an escape: the backslash stands for itself.
  Result r = RunScript("expect Button1 \"\\n\"\n");
  EXPECT_NE(r.output.find("expected \"\\\\n\""), std::string::npos) << r.output;
}

TEST(ScenarioRunner, ClosingTheMainWindowEndsTheProgram) {
  // Commands after the main window has closed are still run, so an expectation there fails instead
  // of being passed over.
  Result r = RunScript("click BitBtn1\nexpect-top TForm4\n");
  EXPECT_EQ(r.outcome, O::Failed);
  EXPECT_NE(r.output.find("got no window"), std::string::npos) << r.output;
}

TEST(ScenarioRunner, InertEntriesDoNothing) {
  // Clicking Manual1 must be accepted without a scenario error and still change nothing.
  Result r = RunScript(R"(
expect-enabled Salvar1 no
click Manual1
expect-top TForm4
expect-shown Memo1 no
expect-no-message
)");
  EXPECT_EQ(r.outcome, O::Passed) << r.output;
}

// The warnings at a window's foot: expect-hint finds a text inside one of
// them, expect-no-hint holds only when none is shown, and dump lists them.
TEST(ScenarioRunner, HintsAreSeenCheckedAndDumped) {
  const std::string open = "click btnDIMRET\n";
  // These four choices together clear every hint; the cases that use them rely on none being left.
  const std::string chosen =
      "pick ComboBox4 \"1,4\"\npick ComboBox5 \"1,4\"\npick ComboBox6 \"1,4\"\n"
      "pick ComboBox1 \"0,5\"\n";
  struct Case {
    const char* name;
    std::string script;
    O outcome;
    // An empty text is found in any output, so those cases check the outcome alone.
    const char* output;  // a part of what the runner prints
  } cases[] = {
      {"a part of a hint", open + "expect-hint \"γf,q não escolhido\"\n", O::Passed,
       ""},
      {"no hint once all is chosen", open + chosen + "expect-no-hint\n", O::Passed,
       ""},
      {"a hint not shown", open + chosen + "expect-hint \"γf\"\n", O::Failed,
       "expected a hint containing \"γf\", got no hint"},
      {"a hint where none is expected", open + "expect-no-hint\n", O::Failed,
       "expected no hint, got hint \"γf,g1 não escolhido: tomado como 0\""},
      {"dumped after the controls", open + "dump\n", O::Passed,
       "  hint \"x/d lim não escolhido: tomado como 0\"\n"},
      {"a text in quotes", open + "expect-hint γf\n", O::ScenarioError,
       "a text is written in double quotes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Result r = RunScript(c.script);
    EXPECT_EQ(r.outcome, c.outcome) << r.output;
    EXPECT_NE(r.output.find(c.output), std::string::npos) << r.output;
  }
}

TEST(ScenarioRunner, FileTextSplitsIntoLines) {
  using Lines = std::vector<std::string>;
  // The mark and "click" are separate literals because a hex escape takes every hex digit after
  // it, and the c would be read as part of the last byte.
  struct Case {
    const char* name;
    std::string text;
    Lines lines;
  } cases[] = {
      {"empty", "", {}},
      {"one line feed", "\n", {""}},
      {"last line without a line feed", "a\nb", {"a", "b"}},
      {"blank lines kept in place", "a\n\nb\n", {"a", "", "b"}},
      {"carriage returns stay for the tokenizer", "a\r\n", {"a\r"}},
      {"byte-order mark dropped", "\xEF\xBB\xBF" "click Button1\n", {"click Button1"}},
      {"only at the start", "a\n\xEF\xBB\xBF", {"a", "\xEF\xBB\xBF"}},
      {"a cut mark stays", "\xEF\xBB", {"\xEF\xBB"}},
  };
  for (const Case& c : cases) EXPECT_EQ(ScenarioLines(c.text), c.lines) << c.name;
}

}  // namespace
}  // namespace dorva
