// Data files through the scenario runner, as a person uses them: saved in
// one run of the program and opened in another, in every window, with
// either separator; every kind of bad file refused with its message and
// the window left as it was; a save cut short by the file-size limit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "common/data_file.h"
#include "common/file_write.h"
#include "common/testing/file_size_limit.h"
#include "tools/scenario.h"

namespace dorva {
namespace {

namespace fs = std::filesystem;

struct Ran {
  ScenarioRunner::Outcome outcome;
  std::string output;  // what `dump` printed, and any failure
};

class DataFileRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::path(::testing::TempDir()) / "dorva-data-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(dir, ignored);
  }

  // Runs `script` in a fresh program, its files in `dir`.
  Ran Run(const std::string& script) const {
    std::ostringstream out;
    ScenarioRunner runner("data", ScenarioLines(script), out);
    runner.setDataWriter(WriteWhole);
    runner.setFolder(dir.string());
    const ScenarioRunner::Outcome outcome = runner.Run();
    return {outcome, out.str()};
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(dir / name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(dir / name, std::ios::binary) << bytes;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename());
    std::sort(out.begin(), out.end());
    return out;
  }

  fs::path dir;
};

// A window filled in and calculated: `fill` types and picks (numbers with
// the comma), `calculate` presses its calculation buttons.
struct Window {
  const char* name;
  const char* opener;
  const char* fill;
  const char* calculate;
};

const Window kWindows[] = {
    {"TForm1", "btnDIMRET",
     "set edtBw \"0,2\"\nset edtD \"0,45\"\nset edtH \"0,5\"\nset edtFCK \"25\"\n"
     "set edtGAMAC \"1,4\"\nset edtGAMAS \"1,15\"\npick ComboBox4 \"1,4\"\n"
     // A factor typed, not picked: its handler reads it as a number.
     "set ComboBox5 \"1,35\"\npick ComboBox6 \"1,4\"\npick ComboBox1 \"0,628\"\n"
     "set edtmg1 \"90\"\nset edtmg2 \"40\"\nset edtmq \"60\"\n",
     "click Button1\nset edtDLINHA \"0,04\"\nclick Button2\n"},
    {"TForm2", "btnDIMTE",
     "set edtBw \"0,2\"\nset edtD \"0,5\"\nset edtBf \"0,8\"\nset edtHf \"0,08\"\n"
     "set edtGAMAC \"1,4\"\nset edtGAMAS \"1,15\"\nset edtMD \"500\"\nset edtFCK \"25\"\n"
     "pick ComboBox1 \"positivo\"\npick ComboBox2 \"0,5\"\n",
     "click Button1\n"},
    {"TForm3", "btnDETREC",
     "pick ComboBox3 \"Armadura dupla\"\npick ComboBox1 \"II-  Moderada\"\n"
     "pick ComboBox2 \"10 mm\"\npick ComboBox4 \"Brita 1  (19mm)\"\nset edtGAMAC \"1,4\"\n"
     "set edtGAMAS \"1,15\"\nset edtFIE \"5\"\nset edtBw \"0,2\"\nset edtH \"0,5\"\n"
     "set edtD \"0,45\"\nset edtFCK \"25\"\nset edtAST \"9,45\"\nset edtASTLINHA \"2,5\"\n",
     "click Button2\nclick Button1\n"},
    {"TForm7", "btnDETTE",
     "pick ComboBox5 \"Momento negativo\"\npick ComboBox3 \"Apenas porta estribos\"\n"
     "pick ComboBox1 \"II-  Moderada\"\npick ComboBox2 \"10 mm\"\n"
     "pick ComboBox4 \"Brita 1  (19mm)\"\nset edtGAMAC \"1,4\"\nset edtGAMAS \"1,15\"\n"
     "set edtFIE \"5\"\nset edtBw \"0,2\"\nset edtH \"0,5\"\nset edtBf \"0,8\"\n"
     "set edtHf \"0,1\"\nset edtD \"0,45\"\nset edtFCK \"25\"\nset edtAST \"6,3\"\n",
     "click Button2\nclick Button1\n"},
    {"TForm5", "btnVERRET",
     "pick ComboBox2 \"Seção Retangular\"\npick ComboBox1 \"Dupla\"\nset edtbw \"0,2\"\n"
     "set edth \"0,6\"\nset edtd \"0,55\"\nset edtdlinha \"0,05\"\nset edtfck \"27\"\n"
     "set edtes \"210000\"\nset edtAS \"10\"\nset edtASLINHA \"3\"\n",
     "click Button1\nclick btnA\nclick btnYS\nclick btnYI\nclick btnI\n"},
    {"TForm6", "Button2",
     "set edtBw \"0,2\"\nset edtH \"0,5\"\nset edtD \"0,45\"\nset edtFCK \"25\"\n"
     "set edtGAMAC \"1,4\"\nset edtes \"2,1E5\"\nset edtAS \"10\"\nset edtFIB \"16\"\n"
     "set edtmg1 \"30\"\nset edtmg2 \"10\"\nset edtmq \"20\"\nset edtps1 \"0,4\"\n"
     "set edtMD \"70\"\npick ComboBox7 \"II-  Moderada\"\n",
     "click Button2\n"},
    {"TForm8", "Button3",
     "set edtBw \"0,2\"\nset edtH \"0,6\"\nset edtBf \"0,8\"\nset edtHf \"0,1\"\n"
     "set edtD \"0,55\"\nset edtFCK \"30\"\nset edtGAMAC \"1,4\"\nset edtes \"2,1E5\"\n"
     "set edtAS \"12\"\nset edtFIB \"16\"\nset edtmg1 \"80\"\nset edtmg2 \"20\"\n"
     "set edtmq \"40\"\nset edtps1 \"0,4\"\nset edtMD \"190\"\npick ComboBox7 \"II-  Moderada\"\n",
     "click Button2\n"},
};

// `fill` typed with the full stop: the texts set, not the items picked.
std::string WithFullStops(const std::string& fill) {
  std::istringstream in(fill);
  std::string out;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("set ", 0) == 0) std::replace(line.begin(), line.end(), ',', '.');
    out += line + "\n";
  }
  return out;
}

TEST_F(DataFileRunnerTest, EveryWindowOpensInANewRunAsItWasSavedAndCalculatesTheSame) {
  for (const Window& w : kWindows) {
    SCOPED_TRACE(w.name);
    const std::string name = std::string(w.name) + ".dorva";
    const std::string dotted = std::string(w.name) + "-ponto";
    // Filled in with the comma and calculated: the window as saved.
    const Ran saved = Run(std::string("click ") + w.opener + "\n" + w.fill + w.calculate +
                          "save-as \"" + w.name + "\"\nclick btnSalvarDados\n"
                          "expect-no-message\ndump\n");
    ASSERT_EQ(saved.outcome, ScenarioRunner::Outcome::Passed) << saved.output;
    ASSERT_NE(saved.output.find("window " + std::string(w.name)), std::string::npos);
    // The same typed with the full stop, and saved.
    const Ran savedDotted =
        Run(std::string("separator \".\"\nclick ") + w.opener + "\n" + WithFullStops(w.fill) +
            "save-as \"" + dotted + "\"\nclick btnSalvarDados\nexpect-no-message\n");
    ASSERT_EQ(savedDotted.outcome, ScenarioRunner::Outcome::Passed) << savedDotted.output;
    EXPECT_NE(Read(dotted + ".dorva").find("separador \".\"\n"), std::string::npos);

    // Each opened from the main window of a new run under the comma, and
    // calculated: every text, result and state of the window is as saved.
    for (const std::string& file : {name, dotted + ".dorva"}) {
      SCOPED_TRACE(file);
      const Ran opened = Run("open-as \"" + file + "\"\nclick Abrir1\nexpect-top " + w.name +
                             "\n" + w.calculate + "expect-no-message\ndump\n");
      ASSERT_EQ(opened.outcome, ScenarioRunner::Outcome::Passed) << opened.output;
      EXPECT_EQ(opened.output, saved.output);
    }
  }
}

TEST_F(DataFileRunnerTest, OpeningInAWindowTypesAndPicksAsAPersonWould) {
  Write("v.dorva",
        "DORVA dados 1 TForm1\nseparador \".\"\n"
        // In another order than the window's: applied in the window's.
        "pick ComboBox1 \"0,5\"\nset edtBw \"0.2\"\n"
        // Picked: the handler gives 1.4 again, though 1.3 was picked last.
        "pick ComboBox4 \"1,4\"\n"
        // Typed with the full stop, written with the comma.
        "set ComboBox5 \"1.35\"\n"
        // Back to its first text, empty: no handler runs, so no message
        // says that "" is no number.
        "set ComboBox6 \"\"\n"
        // Not a number with the full stop: left as it was typed.
        "set edtH \"0,5\"\n");
  const Ran r = Run(
      "click btnDIMRET\nset edtD \"0,45\"\npick ComboBox4 \"1,3\"\npick ComboBox6 \"1,4\"\n"
      "set edtmg1 \"7\"\n"
      "open-as \"v.dorva\"\nclick btnAbrirDados\nexpect-no-message\n"
      "expect edtBw \"0,2\"\nexpect ComboBox4 \"1,4\"\nexpect ComboBox5 \"1,35\"\n"
      "expect ComboBox6 \"\"\nexpect ComboBox1 \"0,5\"\nexpect edtH \"0,5\"\n"
      // What the file does not name stays.
      "expect edtD \"0,45\"\nexpect edtmg1 \"7\"\n"
      "set edtFCK \"25\"\nset edtGAMAC \"1,4\"\nset edtGAMAS \"1,15\"\nset edtmg2 \"3\"\n"
      "set edtmq \"5\"\nclick Button1\n"
      // Md = 1,4 × 7 + 1,35 × 3 + 1,4 (kept from the pick before) × 5.
      "expect edtMD \"20,85\"\nexpect-no-message\n");
  EXPECT_EQ(r.outcome, ScenarioRunner::Outcome::Passed) << r.output;
}

// The texts of the data file of a filled rectangular design window, with
// `line` last.
std::string Fitting(const std::string& line) {
  return "DORVA dados 1 TForm1\nseparador \",\"\nset edtBw \"0,9\"\npick ComboBox4 \"1,3\"\n" +
         line + "\n";
}

struct BadFile {
  const char* name;
  std::string bytes;  // none: no file of that name
  const char* message;
  bool folder = false;
  bool anotherWindows = false;  // the main window opens it, in its own window
};

TEST_F(DataFileRunnerTest, ABadFileIsRefusedWithItsLineAndTheWindowStaysAsItWas) {
  std::string garbage;
  for (std::size_t i = 0; i < kDataFileLimit; ++i) garbage += char(i * 7919 % 251);
  const BadFile cases[] = {
      {"not-dorva.dorva", "Memorial de cálculo\nbw = 0,2\n",
       "Não foi possível abrir o arquivo \"not-dorva.dorva\" (linha 1): não é um arquivo de "
       "dados do DORVA."},
      {"newer.dorva", "DORVA dados 3 TForm1\nseparador \",\"\nset edtBw \"0,9\"\n",
       "Não foi possível abrir o arquivo \"newer.dorva\" (linha 1): foi gravado por uma versão "
       "mais nova do DORVA (formato 3; esta versão lê o formato 1)."},
      {"unreadable.dorva", Fitting("set edtD \"0,45"),
       "Não foi possível abrir o arquivo \"unreadable.dorva\" (linha 5): a linha não pôde ser "
       "lida: texto sem aspas de fechamento."},
      {"unknown.dorva", Fitting("set edtXYZ \"1\""),
       "Não foi possível abrir o arquivo \"unknown.dorva\" (linha 5): esta janela não tem o campo "
       "edtXYZ."},
      {"result.dorva", Fitting("set edtASSIMPLES \"99\""),
       "Não foi possível abrir o arquivo \"result.dorva\" (linha 5): edtASSIMPLES não é um campo "
       "de dados desta janela."},
      {"not-item.dorva", Fitting("pick ComboBox1 \"0,6\""),
       "Não foi possível abrir o arquivo \"not-item.dorva\" (linha 5): \"0,6\" não é um item da "
       "lista ComboBox1."},
      {"pick-edit.dorva", Fitting("pick edtD \"0,45\""),
       "Não foi possível abrir o arquivo \"pick-edit.dorva\" (linha 5): edtD não é uma lista em "
       "que se escolha um item."},
      {"other.dorva", "DORVA dados 1 TForm2 \"DORVA - Dimensionamento da Seção T\"\n"
                      "separador \",\"\nset edtBw \"0,9\"\n",
       "Não foi possível abrir o arquivo \"other.dorva\" (linha 1): os dados são da janela "
       "\"DORVA - Dimensionamento da Seção T\", não desta.",
       false, true},
      {"garbage.dorva", garbage,
       "Não foi possível abrir o arquivo \"garbage.dorva\" (linha 1): não é um arquivo de dados "
       "do DORVA."},
      {"nul.dorva", std::string(kDataFileLimit, '\0'),
       "Não foi possível abrir o arquivo \"nul.dorva\" (linha 1): não é um arquivo de dados do "
       "DORVA."},
      {"vanished.dorva", {}, "Não foi possível abrir o arquivo \"vanished.dorva\": o arquivo não "
                             "existe."},
      {"folder.dorva", {}, "Não foi possível abrir o arquivo \"folder.dorva\": não é um arquivo "
                           "comum.", true},
  };
  const std::string fill =
      "click btnDIMRET\nset edtBw \"0,2\"\nset edtD \"0,45\"\npick ComboBox4 \"1,4\"\n"
      "pick ComboBox1 \"0,628\"\n";
  for (const BadFile& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.folder) fs::create_directory(dir / c.name);
    else if (!c.bytes.empty()) Write(c.name, c.bytes);
    const Ran r = Run(fill + "dump\nopen-as \"" + c.name + "\"\nclick btnAbrirDados\n" +
                      "expect-message " + QuoteText(c.message) + "\ndump\n");
    ASSERT_EQ(r.outcome, ScenarioRunner::Outcome::Passed) << r.output;
    // The window dumped before and after: the same, to the last text.
    const std::size_t second = r.output.find("window ", 1);
    ASSERT_NE(second, std::string::npos);
    EXPECT_EQ(r.output.substr(0, second), r.output.substr(second));
    if (c.anotherWindows) continue;
    // From the main window, no window opens.
    const Ran main = Run("open-as \"" + std::string(c.name) + "\"\nclick Abrir1\nexpect-top TForm4\n" +
                         "expect-message " + QuoteText(c.message) + "\n");
    EXPECT_EQ(main.outcome, ScenarioRunner::Outcome::Passed) << main.output;
  }
}

TEST_F(DataFileRunnerTest, ASaveCutShortByTheFileSizeLimitKeepsTheEarlierFile) {
  const std::string fill = "click btnDIMTE\nset edtBw \"0,2\"\nset edtMD \"500\"\n";
  ASSERT_EQ(Run(fill + "save-as \"v\"\nclick btnSalvarDados\n").outcome,
            ScenarioRunner::Outcome::Passed);
  const std::string earlier = Read("v.dorva");
  ASSERT_NE(earlier.find("set edtMD \"500\""), std::string::npos);
  Ran r;
  {
    testing::FileSizeLimit limit(16);
    ASSERT_TRUE(limit.set());
    r = Run(fill + "set edtMD \"750\"\nsave-as \"v.dorva\"\nclick btnSalvarDados\n"
                   "expect-message \"Não foi possível gravar os dados no arquivo \\\"v.dorva\\\". "
                   "Motivo: limite de tamanho de arquivo.\"\n");
  }
  EXPECT_EQ(r.outcome, ScenarioRunner::Outcome::Passed) << r.output;
  EXPECT_EQ(Read("v.dorva"), earlier);
  EXPECT_EQ(Names(), std::vector<std::string>{"v.dorva"});
}

TEST_F(DataFileRunnerTest, TheMainWindowSaysWhichWindowItDoesNotHave) {
  Write("t9.dorva", "DORVA dados 1 TForm9\nseparador \",\"\n");
  const Ran r = Run(
      "open-as \"t9.dorva\"\nclick Abrir1\nexpect-top TForm4\n"
      "expect-message \"Não foi possível abrir o arquivo \\\"t9.dorva\\\" (linha 1): os dados são "
      "de uma janela que este programa não tem (TForm9).\"\n");
  EXPECT_EQ(r.outcome, ScenarioRunner::Outcome::Passed) << r.output;
}

TEST_F(DataFileRunnerTest, RecentFilesOpenTheirWindows) {
  const Ran r = Run(
      "expect-enabled Recentes1 no\n"
      "click btnDIMTE\nset edtBw \"0,3\"\nsave-as \"t1\"\nclick btnSalvarDados\n"
      "save-as \"t2\"\nclick btnSalvarDados\nclose\n"
      "click btnDIMRET\nset edtBw \"0,25\"\nsave-as \"r1\"\nclick btnSalvarDados\nclose\n"
      "expect-enabled Recentes1 yes\nexpect Recente1 \"&1 r1.dorva\"\n"
      "expect Recente2 \"&2 t2.dorva\"\nexpect Recente3 \"&3 t1.dorva\"\n"
      "expect-shown Recente4 no\n"
      "click Recente3\nexpect-top TForm2\nexpect edtBw \"0,3\"\nclose\n"
      // Opened, it is the newest.
      "expect Recente1 \"&1 t1.dorva\"\n");
  EXPECT_EQ(r.outcome, ScenarioRunner::Outcome::Passed) << r.output;
}

}  // namespace
}  // namespace dorva
