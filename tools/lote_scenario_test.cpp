// The table of beams against the windows: for random beams, a scenario
// types each beam into the windows as a person does (the scenario runner,
// as every scenario of the project runs) and expects every text the
// results table gives for it. Every number of the table is what the
// windows show.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "batch/beam.h"
#include "batch/testing/random_beams.h"
#include "tools/scenario.h"

namespace dorva::batch {
namespace {

// Escapes what the runner's Tokenize unescapes: the text 5"x becomes "5\"x" on the script line. A
// tab needs no escape, because the runner keeps a raw one inside quotes.
std::string Quoted(const std::string& text) {
  std::string q = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') q += '\\';
    q += c;
  }
  return q + "\"";
}

// A message box shows a text that ends with a full stop; the notes the road
// stops at do not.
bool FromABox(const std::string& message) { return !message.empty() && message.back() == '.'; }

// Turns one beam and its results into scenario lines. It keeps references to both, so they must
// outlive it, and Road appends to lines_, so a Script is good for one call of Road.
class Script {
 public:
  Script(const Beam& beam, const BeamResult& result, Dialect dialect)
      : beam_(beam), out_(result.cells) {
    // ScenarioRunner::Run starts with a decimal comma, so only the Comma dialect, whose cells have
    // a decimal point, needs this line, and it must come before any number is typed.
    if (dialect == Dialect::Comma) Line("separator \".\"");
  }

  // The lines of the whole road, as far as the beam went.
  std::vector<std::string> Road(const std::vector<std::string>& items13,
                                const std::vector<std::string>& items15,
                                const std::vector<std::string>& limits) {
    const bool tee = Lower(beam_.cells[kSecao])[0] == 't';
    if (tee) {
      Line("click btnDIMTE");
      Set("edtBw", kBw);
      Set("edtD", kD);
      Set("edtBf", kBf);
      Set("edtHf", kHf);
      Set("edtGAMAC", kGamaC);
      Set("edtGAMAS", kGamaS);
      Set("edtMD", kMd);
      // Picked exactly as the cell has it: there is no fallback to typing as in Choose, so a text
      // that is not an item ends the scenario with an error.
      if (!beam_.cells[kSinal].empty()) Line("pick ComboBox1 " + Quoted(beam_.cells[kSinal]));
      Set("edtFCK", kFck);
      Choose("ComboBox2", kXdLim, limits);
    } else {
      Line("click btnDIMRET");
      Set("edtBw", kBw);
      Set("edtD", kD);
      Set("edtH", kH);
      Set("edtmg1", kMg1);
      Set("edtmg2", kMg2);
      Set("edtmq", kMq);
      Set("edtFCK", kFck);
      Set("edtGAMAC", kGamaC);
      Set("edtGAMAS", kGamaS);
      // This list has no "1,5", so a cell of 1,5 is typed into ComboBox4 but picked in the two
      // below it.
      Choose("ComboBox4", kGfG1, {"1,3", "1,4"});
      Choose("ComboBox5", kGfG2, items15);
      Choose("ComboBox6", kGfQ, items15);
      Choose("ComboBox1", kXdLim, limits);
    }
    (void)items13;
    if (Click("Button1", "dimensionamento")) return lines_;
    // The stage is tested too because a beam that stops in this step may have no double
    // reinforcement area yet, and its message box comes only after Button2 is clicked.
    if (!out_[kOutAsDupla].empty() || (out_[kOutEtapa] == "armadura dupla")) {
      Set("edtDLINHA", kDLinha);
      if (Click("Button2", "armadura dupla")) return lines_;
    }
    if (tee) {
      Expect("edtASSIMPLES", kOutAs);
      Expect("edtKX", kOutKx);
      Expect("edtKZ", kOutKz);
    } else {
      Expect(out_[kOutNotaDim].rfind("Domínio 4", 0) == 0 ? "edtMD2" : "edtMD", kOutMd);
      Expect("edtMDMAX", kOutMdmax);
      Expect("edtDMIN", kOutDmin);
      Expect("edtASSIMPLES", kOutAs);
      Expect("edtKX", kOutKx);
      Expect("edtx", kOutX);
      Expect("edtKZ", kOutKz);
      Expect("edtz", kOutZ);
      Expect("edtEPSONC", kOutEpsC);
      Expect("edtEPSONS", kOutEpsS);
      Expect("edtNOTA", kOutNotaDim);
    }
    Expect("edtASLINHA", kOutAsLinha);
    Expect("edtASDUPLA", kOutAsDupla);
    // These stops had no message box, or Click would have returned above. Their texts are in the
    // window all the same, so the expectations come first.
    if (out_[kOutEtapa] == "dimensionamento" || out_[kOutEtapa] == "armadura dupla") {
      return lines_;
    }

    Line("click btndet");
    // The rectangular road typed the height in the first window, where the tee has no step for it.
    if (tee) Set("edtH", kH);
    Set("edtFIE", kPhiEstribo);
    // Pick lowers the cell before comparing, so the keys must be in lower case: II finds "ii" and
    // picks "II-  Moderada".
    Pick("ComboBox1", kClasse, {{"i", "I -  Fraca"}, {"ii", "II-  Moderada"},
                                {"iii", "III- Forte"}, {"iv", "IV- Muito Forte"}});
    Pick("ComboBox2", kTolerancia, {{"5", "5 mm"}, {"10", "10 mm"}, {"10 mm", "10 mm"}});
    Pick("ComboBox4", kBrita, {{"0", "Brita 0  (9,5mm)"}, {"1", "Brita 1  (19mm)"},
                               {"2", "Brita 2  (25mm)"}, {"3", "Brita 3  (38mm)"}});
    Pick("ComboBox3", kCompressao,
         {{"dupla", "Armadura dupla"}, {"porta estribos", "Apenas porta estribos"}});
    if (Click("Button2", "detalhamento")) return lines_;
    Expect("edtASTTAB", kOutOpcaoAs);
    Expect("edtASTLTAB", kOutOpcaoAsLinha);
    // Above the table "Detalhar" stays disabled.
    if (out_[kOutEtapa] == "detalhamento" &&
        (out_[kOutOpcaoAs].find("acima") != std::string::npos ||
         out_[kOutOpcaoAsLinha].find("acima") != std::string::npos)) {
      // The road ends here because clicking a disabled button is a scenario error, not a failed
      // expectation.
      Line("expect-enabled Button1 no");
      return lines_;
    }
    if (Click("Button1", "detalhamento")) return lines_;
    Expect("edtdrap", kOutDReal);
    Expect("edtNOTA3", kOutVereditoD);
    if (out_[kOutEtapa] == "detalhamento") return lines_;

    Line("click Button3");
    if (tee) {
      Set("edtmg1", kMg1);
      Set("edtmg2", kMg2);
      Set("edtmq", kMq);
    }
    Set("edtes", kEs);
    Set("edtps1", kPsi1);
    // The bar chosen, as its option reads: "N barras de φ mm (…)".
    const std::string& option = out_[kOutOpcaoAs];
    // The bar is cut out between the two marks: in "5 barras de 12,5 mm" from is 8 and to is 16,
    // so 4 characters from position 12 give 12,5. An option without both marks writes no line.
    const auto from = option.find(" de ");
    const auto to = option.find(" mm");
    if (from != std::string::npos && to != std::string::npos) {
      Line("set edtFIB " + Quoted(option.substr(from + 4, to - from - 4)));
    }
    if (Click("Button2", "fissuração")) return lines_;
    Expect("edtmr", kOutMr);
    Expect("edtNOTA1", kOutNotaFiss);
    Expect("edtwk", kOutWk);
    Expect("edtwklim", kOutWkLim);
    Expect("edtNOTA2", kOutVereditoWk);
    Line("expect-no-message");
    return lines_;
  }

 private:
  static std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
  }
  void Line(std::string line) { lines_.push_back(std::move(line)); }
  void Set(const char* field, Input input) {
    // An empty cell writes no line, so the field keeps what the window already holds.
    if (!beam_.cells[input].empty()) Line(std::string("set ") + field + " " + Quoted(beam_.cells[input]));
  }
  // A list takes its item when the cell is one (either decimal separator),
  // else the cell is typed.
  void Choose(const char* combo, Input input, const std::vector<std::string>& items) {
    const std::string& cell = beam_.cells[input];
    if (cell.empty()) return;
    // Only the copy used for comparing gets a comma: 1.4 picks "1,4", while 1.35, if not an item,
    // is typed with its point, which suits the separator set in the constructor.
    std::string comma = cell;
    for (char& c : comma) {
      if (c == '.') c = ',';
    }
    for (const std::string& item : items) {
      if (item == comma) return Line(std::string("pick ") + combo + " " + Quoted(item));
    }
    Line(std::string("set ") + combo + " " + Quoted(cell));
  }
  void Pick(const char* combo, Input input,
            std::initializer_list<std::pair<const char*, const char*>> spellings) {
    // A cell that matches no spelling, or is empty, writes no line and leaves the list as it is.
    const std::string key = Lower(beam_.cells[input]);
    for (const auto& [written, item] : spellings) {
      if (key == written) return Line(std::string("pick ") + combo + " " + Quoted(item));
    }
  }
  // Clicks; true when the beam stopped at this click with a message box
  // (expected here, and the road ends).
  bool Click(const char* button, const char* step) {
    Line(std::string("click ") + button);
    // Both tests count: the stage tells that the beam stopped at this step, the full stop that a
    // box showed it. A stop with only a note returns false, and the road goes on to expect the
    // texts.
    if (out_[kOutEtapa] == step && FromABox(out_[kOutMensagem])) {
      Line("expect-message " + Quoted(out_[kOutMensagem]));
      return true;
    }
    return false;
  }
  void Expect(const char* field, Output output) {
    if (!out_[output].empty()) Line(std::string("expect ") + field + " " + Quoted(out_[output]));
  }

  const Beam& beam_;
  const std::array<std::string, kOutputCount>& out_;
  std::vector<std::string> lines_;
};

TEST(TableAgainstWindows, EveryTextOfRandomBeamsIsWhatTheWindowsShow) {
  int checked = 0;
  int reachedCheck = 0;
  for (Dialect dialect : {Dialect::Semicolon, Dialect::Comma}) {
    std::mt19937 random(dialect == Dialect::Semicolon ? 101 : 202);
    for (int i = 0; i < 300; ++i) {
      Beam beam;
      beam.line = i + 2;
      const std::vector<std::string> cells = samples::RandomBeam(random, dialect, i + 1);
      for (std::size_t c = 0; c < kInputCount; ++c) beam.cells[c] = cells[c];
      const BeamResult result = RunBeam(beam, DecimalSeparator(dialect), false);
      // A beam that ended at this stage gets no scenario and is left out of both counts.
      if (result.cells[kOutEtapa] == "leitura") continue;
      const std::vector<std::string> lines =
          Script(beam, result, dialect).Road({}, {"1,3", "1,4", "1,5"}, {"0,628", "0,5", "0,4"});
      std::ostringstream out;
      ScenarioRunner runner("beam.scn", lines, out);
      const ScenarioRunner::Outcome outcome = runner.Run();
      std::string script;
      for (const std::string& line : lines) script += line + "\n";
      ASSERT_EQ(outcome, ScenarioRunner::Outcome::Passed)
          << out.str() << "\nthe scenario of beam " << i + 1 << ":\n" << script;
      ++checked;
      if (!result.cells[kOutMr].empty()) ++reachedCheck;
    }
  }
  // Most beams went the whole road.
  EXPECT_GT(checked, 500);
  // Of the 600 beams drawn, over 500 must be compared and over 300 must have a kOutMr text;
  // without these floors the test would pass even if the beams all stopped early.
  EXPECT_GT(reachedCheck, 300);
}

}  // namespace
}  // namespace dorva::batch
