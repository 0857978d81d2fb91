// The calculation memorial as a PDF, read back as text: for a worked case of
// each window the scenario runner drives the window, answers the save
// dialog with `save-as` and writes the PDF through the Qt writer; pdftotext
// extracts its text, which must hold the heading, the inputs, each step's
// formula, numbers and result, the case reached, the results exactly as the
// window shows them (read from the runner's own dump of the window) and the
// warnings of a run that stopped or whose inputs changed.
#include <gtest/gtest.h>

#include <QFile>

#include <cstdio>
#include <ctime>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <QByteArray>
#include <QString>

#include "common/errors.h"
#include "common/memorial.h"
#include "gui/batch_pdf.h"
#include "gui/memorial_pdf.h"
#include "gui/pdf_deflate.h"
#include "gui/pdf_outline.h"

#include "common/symbols.h"
#include "gui/screenshot.h"
#include "tools/scenario.h"

namespace dorva::gui {
namespace {

// The shell's `command -v` exits with 0 only when it finds the program, so the tests that read
// text back skip themselves on a machine without it instead of failing. The page counts come from
// pdfinfo, which is part of the same poppler-utils package and is not probed apart.
bool HavePdfToText() { return std::system("command -v pdftotext > /dev/null 2>&1") == 0; }

// Whitespace runs become one blank and the ligatures pdftotext reports come
// back as their letters, so that a row wrapped at a blank still reads as one.
std::string Normalized(const std::string& text) {
  // Blanks are not copied when met but remembered in `blank` and written just before the next
  // visible character. That is what drops them at both ends: at the start `out` is still empty and
  // nothing is remembered, at the end no character follows. For example " a \n\t b " becomes "a
  // b". Wanted texts go through the same function as the page's text, so both sides of a
  // comparison have one form.
  std::string out;
  bool blank = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ' ' || c == '\n' || c == '\t' || c == '\f' || c == '\r') {
      // A run before the first visible character leaves no mark, so the result never starts with a
      // blank.
      blank = !out.empty();
      continue;
    }
    if (blank) out += ' ';
    blank = false;
    if (text.compare(i, 3, "\xEF\xAC\x81") == 0) {  // U+FB01
      out += "fi";
      // The ligature is three bytes in UTF-8; two are skipped here and the loop's own increment
      // passes the third. Skipping fewer would copy stray continuation bytes into the text.
      i += 2;
    } else if (text.compare(i, 3, "\xEF\xAC\x82") == 0) {  // U+FB02
      out += "fl";
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

// What a command prints.
std::string Output(const std::string& command) {
  // The pipe is closed by pclose on each way out, and a unique_ptr does not call its deleter on
  // null, so a popen that failed is not closed. The exit status of the command is dropped: callers
  // judge by the text alone.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  // A command that could not be started reads as one that printed nothing, which the callers then
  // see as an empty text or a page count of 0.
  if (!pipe) return {};
  std::string text;
  char buffer[4096];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe.get())) text.append(buffer, n);
  return text;
}
// The text of a PDF as pdftotext extracts it, in the order it was written
// (the memorial writes in reading order).
std::string PdfText(const std::string& pdf) {
  // The `-` sends the text to standard output and `-raw` keeps the order of the page's content
  // stream, on which the checks for rows in order rest. Standard error is merged in, so a
  // complaint of the tool shows up in the text a failing check prints. The path stands between
  // single quotes for the shell: it may hold blanks, but not a single quote.
  return Output("pdftotext -raw -enc UTF-8 '" + pdf + "' - 2>&1");
}


// The text of page `page` (from 1) of a PDF.
std::string PageText(const std::string& pdf, int page) {
  // The first and last page given are the same, so just that page is extracted. Footers and page
  // breaks are checked through this, since the whole text does not say where a page ends.
  return Output("pdftotext -raw -enc UTF-8 -f " + std::to_string(page) + " -l " +
                std::to_string(page) + " '" + pdf + "' - 2>&1");
}

// The page count pdfinfo reads, 0 when it cannot.
int PdfPages(const std::string& pdf) {
  const std::string info = Output("pdfinfo '" + pdf + "' 2>&1");
  // The newline before the word ties the match to the start of a line, so a title that happens to
  // contain "Pages:" is not taken for the count.
  const std::size_t at = info.find("\nPages:");
  // The text sought is 7 characters long; the offset of 8 also passes one of the blanks after the
  // colon, and atoi skips those that remain. For "\nPages:           4" the result is 4.
  return at == std::string::npos ? 0 : std::atoi(info.c_str() + at + 8);
}

// Every page of a window's memorial is numbered in the whole document, no
// page holds the drawings alone, and the separator lines of a list are
// rules, not text.
void ExpectPagesLaidOut(const std::string& pdf) {
  // The count from pdfinfo is the reference for the footers: each page must state its own number
  // and this total, so a total computed wrongly while laying out shows on page 1 already.
  const int pages = PdfPages(pdf);
  // An ASSERT in a helper returns from the helper only; the calling test goes on, marked as
  // failed. Without a count the loop below would check nothing and pass.
  ASSERT_GT(pages, 0);
  // Normalized text has no line breaks, so `^` can match only at the very start of the page. A
  // page that begins with the numbered heading "Desenhos" is one where the drawings were pushed
  // off the page of the text they belong to.
  const std::regex drawingsFirst(R"(^\d+\. Desenhos)");
  for (int page = 1; page <= pages; ++page) {
    const std::string text = Normalized(PageText(pdf, page));
    EXPECT_NE(text.find(" — página " + std::to_string(page) + " de " + std::to_string(pages)),
              std::string::npos)
        << "page " << page << ":\n" << text;
    EXPECT_FALSE(std::regex_search(text, drawingsFirst)) << "page " << page << ":\n" << text;
    // List texts carry lines of equal signs as separators; three in a row on the page mean that
    // such a line was printed as characters and not drawn as a rule.
    EXPECT_EQ(text.find("==="), std::string::npos) << "page " << page;
  }
}

// The local date in the form the memorial's heading gives it, day first. The text takes 10
// characters and its terminator, which fit in the 16 of the buffer.
std::string Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%d/%m/%Y", &local);
  return text;
}

// Serves both directions: it cuts a scenario into the commands the runner takes and the runner's
// output into lines to search. Blank lines are kept as empty strings, while a newline at the very
// end adds no extra line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The text of control `name` in the last `dump` the runner printed.
std::string Dumped(const std::string& out, const std::string& name) {
  // Each matching line overwrites the one before it, so what is returned comes from the latest
  // dump in the output. A control that was not dumped gives an empty text, which the caller must
  // treat as a failure.
  std::string found;
  for (const std::string& line : Lines(out)) {
    // The two blanks before the name and the " (" after it make the match exact: asked for edtA1,
    // a line for edtA10 or for a control whose name merely contains edtA1 is passed over.
    if (line.rfind("  " + name + " (", 0) != 0) continue;
    // The search for the opening quote starts at "enabled=", past whatever stands between the
    // parentheses. On a line without that word the inner find gives npos, the outer one then finds
    // nothing either, and the line is skipped.
    const std::size_t quote = line.find(" \"", line.find("enabled="));
    if (quote == std::string::npos) continue;
    std::string text;
    // Starting 2 past the match steps over the blank and the opening quote, and the bound `i + 1`
    // leaves the closing quote out.
    for (std::size_t i = quote + 2; i + 1 < line.size(); ++i) {
      // A backslash counts as an escape only when another character follows it before the closing
      // quote; a last one is copied as it stands.
      if (line[i] == '\\' && i + 2 < line.size()) {
        const char n = line[++i];
        // Only `\t` is translated; any other escaped character stands for itself, so `\"` gives a
        // quote and `\\` a single backslash.
        text += n == 't' ? '\t' : n;
      } else {
        text += line[i];
      }
    }
    found = text;
  }
  return found;
}

// A result the window shows, and how the memorial lists it.
struct Shown {
  // Name of the control as the runner's dump prints it; Dumped looks its text up by this.
  const char* control;
  // The symbol under which the results of the memorial list the value, written as plain text with
  // its index marks; AsTypeset takes those away before the search.
  const char* label;
  const char* unit;  // "" for none; nullptr for a verdict ("label: text")
};

// One worked case: a scenario that drives a window from empty to its saved memorial, and what the
// text of the PDF must and must not say. The expected wording is written out by hand, so a change
// to a formula or a step of a window has to be carried into the lists here as well.
struct MemorialCase {
  // Becomes the name of the test and of the folder its PDF goes to, so it must be unique in the
  // table and made only of letters, digits and underscores, as GoogleTest demands.
  const char* name;
  // Drives a window; "@PDF@" stands for the file the memorial goes to, and
  // the scenario ends with a `dump` of the window.
  const char* scenario;
  std::vector<std::string> inOrder;  // must appear, in this order
  std::vector<Shown> shown;          // must appear as the window shows them
  std::vector<std::string> absent;   // must not appear
};

// GoogleTest finds this by argument lookup when it prints a parameter. Without it a failure would
// show the raw bytes of the structure in place of the case's name.
void PrintTo(const MemorialCase& c, std::ostream* os) { *os << c.name; }

// Carries the parameter and no state of its own, so the cases share nothing but the table.
class MemorialPdfTest : public ::testing::TestWithParam<MemorialCase> {};

// The search goes on behind the text just put in, so a `to` that contains `from` is not replaced
// again without end. `from` must not be empty, since an empty text is found at any position and
// the loop would not finish.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
    text.replace(at, from.size(), to);
    at += to.size();
  }
  return text;
}

// A text as the page reads it back: indices lowered and exponents raised are
// read in line with the letters, without the marks the plain text has.
std::string AsTypeset(const std::string& plain) {
  // The plain text is split by Typeset into runs that know whether they are raised or lowered;
  // only their letters are joined here, which is how pdftotext reports them. Wanted texts pass
  // through this so that they can be written in the plain notation of the memorial.
  std::string out;
  for (const TypesetRun& run : Typeset(plain)) out += run.text;
  return out;
}

// No wording of a program where an engineer writes a formula: each of
// these was once in a memorial.
void ExpectEngineeringWording(const std::string& text) {
  // These are forms a formatter or a message can leak into a row: a number in E notation, a
  // function call in place of a root or power, a debugging-like remark, a separator line. The
  // search is over the whole text, warnings and footers included.
  for (const char* wording : {"raiz de", "exp(", "ln(", "E-8", "1E", "(0 − b)", "guardada",
                              "calculada como", "=====", "π = 3,1415"}) {
    EXPECT_EQ(text.find(wording), std::string::npos) << "says \"" << wording << "\"";
  }
  // A minus sign in front of a number is the typographic one.
  for (std::size_t at = text.find('-'); at != std::string::npos; at = text.find('-', at + 1)) {
    // A hyphen is judged by its neighbours: a digit after it makes it look like a sign, a letter
    // or digit before it makes it a joint. So "= -5" is reported while "A-36" is not. A number
    // such as 1E-8 slips through here, having a letter in front, and is caught by the list above.
    const bool number = at + 1 < text.size() && text[at + 1] >= '0' && text[at + 1] <= '9';
    // The cast is needed because the text is UTF-8: where char is signed its bytes above 127 are
    // negative, and isalnum is undefined for those.
    const bool word = at > 0 && std::isalnum(static_cast<unsigned char>(text[at - 1]));
    EXPECT_FALSE(number && !word) << "a hyphen for a minus: " << text.substr(at, 12);
  }
}

// A value rounded for the window ("→ 3,03") is the value the results list.
void ExpectRoundingsAsListed(const std::string& text) {
  // Cuts the text at the first "Resultados", which heads the list both after a complete run and
  // after one that stopped. Arrows before it are the steps' roundings; what follows is the list
  // they are compared with.
  const std::size_t results = text.find("Resultados");
  ASSERT_NE(results, std::string::npos);
  const std::string listed = text.substr(results);
  static const std::string kArrow = "→ ";
  // Only arrows in the steps are taken. One standing after the start of the results is not a
  // rounding made on the way there.
  for (std::size_t at = text.find(kArrow); at != std::string::npos && at < results;
       at = text.find(kArrow, at + 1)) {
    const std::size_t start = at + kArrow.size();
    // The value runs to the next blank, so "→ 3,03 cm² (arredondado a 2 casas)" gives "3,03"
    // without its unit.
    const std::string value = text.substr(start, text.find(' ', start) - start);
    // The equals sign and the closing blank make the whole number match: a listed "3,031" does not
    // pass for "3,03". Units are not compared, so the check needs no knowledge of which result a
    // step feeds.
    EXPECT_NE(listed.find("= " + value + " "), std::string::npos)
        << "rounded to " << value << ", which the results do not list";
  }
}

// Each deliberate choice said at a step is listed, by its item, on the
// first page.
void ExpectChoicesListedOnTheFirstPage(const std::string& text) {
  // The first numbered heading ends the opening part of the memorial, where the choices are
  // listed; a position before it is what counts as listed at the top.
  const std::size_t firstSection = text.find("1. ");
  ASSERT_NE(text.find("Cálculo segundo a ABNT NBR 6118:2003."), std::string::npos);
  // A step that departs on purpose ends its remark with this text and the item's number in front
  // of a closing parenthesis. The numbers are read from the steps themselves, so a new choice
  // needs no change here.
  static const std::string kItem = "deliberadamente\", item ";
  for (std::size_t at = text.find(kItem); at != std::string::npos;
       at = text.find(kItem, at + 1)) {
    const std::size_t start = at + kItem.size();
    const std::string item = text.substr(start, text.find(')', start) - start);
    // For a remark ending in `item 9)` the text "(9) " must stand before the first heading. When
    // it is nowhere, find returns npos, which is not below that position, so the check fails as it
    // should.
    EXPECT_LT(text.find("(" + item + ") "), firstSection) << "item " << item << " not listed";
  }
}

// The scenario is run through the real writer, the file is read back as text, and that text is
// compared both with the hand-written rows of the case and with what the window itself showed. The
// second comparison is what ties the memorial to the window: a value that is right in the steps
// but listed with another rounding is caught there.
TEST_P(MemorialPdfTest, TheTextOfEachPageSaysWhatTheWindowComputedAndShows) {
  if (!HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  const MemorialCase& c = GetParam();
  // Qt needs an application object before fonts are used, so this comes before the runner, whose
  // last commands lead to the writer.
  EnsureQtApplication();
  // Each case has a folder of its own, so cases run in parallel do not overwrite each other's
  // file.
  const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) /
                                    ("memorial_pdf_" + std::string(c.name));
  std::filesystem::create_directories(dir);
  const std::string pdf = (dir / "memorial.pdf").string();
  // A file left by an earlier run would satisfy the existence check below even if nothing were
  // written now.
  std::filesystem::remove(pdf);

  std::ostringstream out;
  // The placeholder is replaced before the text is cut into lines, so the path ends up inside the
  // quotes of the `save-as` command.
  ScenarioRunner runner(c.name, Lines(Replaced(c.scenario, "@PDF@", pdf)), out);
  // The runner takes the writer as a function; here it is the real one, so the press of
  // btnMemorial ends in a PDF on disk.
  runner.setMemorialWriter(WriteMemorialPdf);
  // The scenario's own expectations count too: a control that shows another value than the script
  // expects stops the test here, with the runner's log as the message.
  ASSERT_EQ(runner.Run(), ScenarioRunner::Outcome::Passed) << out.str();
  ASSERT_TRUE(std::filesystem::exists(pdf)) << out.str();

  const std::string text = Normalized(PdfText(pdf));
  ASSERT_FALSE(text.empty());
  const std::vector<std::string> heading = {"Memorial de cálculo", "Data: " + Today(),
                                            "página 1 de"};
  // End of the last row found. It starts at 0 and moves only with the rows of the case.
  std::size_t at = 0;
  for (const std::vector<std::string>* list : {&heading, &c.inOrder}) {
    for (const std::string& raw : *list) {
      const std::string want = Normalized(AsTypeset(raw));
      // The parts of the heading are each sought from the start and leave `at` alone, so their
      // order among themselves does not matter; the footer's "página 1 de" in particular may come
      // anywhere. The rows of the case are sought from the end of the one before.
      const std::size_t found = text.find(want, list == &heading ? 0 : at);
      ASSERT_NE(found, std::string::npos)
          << "missing, or out of order: " << want << "\n--- text ---\n" << text;
      // Moving past the whole match, not just its start, means that a row wanted twice must be
      // there twice.
      if (list != &heading) at = found + want.size();
    }
  }
  for (const Shown& s : c.shown) {
    // The value comes from the window's dump and not from the table of cases, so the table names
    // controls without repeating their numbers.
    const std::string value = Dumped(out.str(), s.control);
    // With an empty value the wanted text would shrink to something like "As =", which the steps
    // contain anyway, and the check would pass without proof.
    ASSERT_FALSE(Normalized(value).empty()) << s.control << " shows nothing";
    // For the control edtASSIMPLES showing "3,03", label "As" and unit "cm²" this builds "As =
    // 3,03 cm²"; a null unit gives the form with a colon, "Nota: Sub-domínio 2a". Some windows
    // show texts that begin with a blank, such as " MD > Mr, logo a seção fissura"; the doubled
    // blank this leaves is folded by Normalized below.
    std::string want = s.unit ? std::string(s.label) + " = " + value : s.label + (": " + value);
    // An empty unit is a pure number and adds nothing, not even a blank; the null check must come
    // first, as a null pointer cannot be read.
    if (s.unit && *s.unit) want += std::string(" ") + s.unit;
    EXPECT_NE(text.find(Normalized(AsTypeset(want))), std::string::npos)
        << "the window shows " << want << "\n--- text ---\n" << text;
  }
  for (const std::string& raw : c.absent) {
    EXPECT_EQ(text.find(Normalized(AsTypeset(raw))), std::string::npos)
        << "should not say: " << raw;
  }
  // No step was recorded wrongly.
  EXPECT_EQ(text.find("erro interno do programa"), std::string::npos);
  // These run on text already known to hold the expected rows, so a failure here is about wording,
  // rounding or layout and not about a memorial that was never written.
  ExpectEngineeringWording(text);
  ExpectRoundingsAsListed(text);
  ExpectChoicesListedOnTheFirstPage(text);
  ExpectPagesLaidOut(pdf);
}

// The rectangular section of the worked cases: bw = 0,20 m, d = 0,45 m,
// h = 0,50 m, fck = 25 MPa, γc = 1,4, γs as given, factors 1,4, ξlim 0,6283.
// KMDlim = (17/21)·0,6283·(1 − (99/238)·0,6283) = 0,37569..., so
// Mdmax = 0,45²·(0,85·0,37569·25000/1,4·0,2) = 230,95 kN.m.
#define RECT_SECTION(GAMAS)                \
  "click btnDIMRET\n"                     \
  "set edtBw \"0,2\"\n"                   \
  "set edtD \"0,45\"\n"                   \
  "set edtH \"0,5\"\n"                    \
  "set edtFCK \"25\"\n"                   \
  "set edtGAMAC \"1,4\"\n"                \
  "set edtGAMAS \"" GAMAS "\"\n"          \
  "pick ComboBox4 \"1,4\"\n"              \
  "pick ComboBox5 \"1,4\"\n"              \
  "pick ComboBox6 \"1,4\"\n"              \
  "pick ComboBox1 \"0,628\"\n"

// The results of a complete simple design of the rectangular section. The case that stops on γs =
// 0 cannot use this table: As and what follows it are not reached there, so it lists only the
// values written before the stop.
const std::vector<Shown> kRectShown = {
    {"edtASSIMPLES", "As", "cm²"}, {"edtMD", "Md", "kN.m"},   {"edtKX", "KX (x/d)", ""},
    {"edtx", "x", "m"},            {"edtKZ", "KZ (z/d)", ""}, {"edtz", "z", "m"},
    {"edtEPSONC", "εc", "‰"},      {"edtEPSONS", "εs", "‰"},  {"edtMDMAX", "Mdmax", "kN.m"},
    {"edtDMIN", "dmin", "m"},      {"edtNOTA", "Nota", nullptr}};

// In rect_sub2a Md = 1,4·(20 + 10 + 10) = 56 kN.m and KMD = 56/614,73 = 0,0911, which is below
// 0,1041667 and so lands in 2a; with KZ = 0,944 it gives As = 56/(0,944·0,45·50/1,15) = 3,03 cm².
// The next case has γs = 0, so the division by it in As raises the message; γs is then changed
// before saving, which is why that one memorial carries both warnings. Cases list "Atenção" under
// `absent` when the run was complete and its inputs untouched.
const MemorialCase kCases[] = {
    {"rect_sub2a",
     RECT_SECTION("1,15") R"scn(set edtmg1 "20"
set edtmg2 "10"
set edtmq "10"
expect-enabled btnMemorial no
click Button1
expect edtNOTA "Sub-domínio 2a"
expect edtASSIMPLES "3,03"
expect edtEPSONC "1,81"
expect edtKX "0,153"
expect edtx "0,069"
expect edtz "0,425"
expect edtDMIN "0,22"
expect-enabled btnMemorial yes
save-as "@PDF@"
click btnMemorial
expect-no-message
dump
)scn",
     {"DORVA - Dimensionamento da Seção Retangular", "1. Dimensionamento da armadura simples",
      "Dados de entrada", "Mg1 = 20 kN.m", "γf,g1 = 1,4", "Mg2 = 10 kN.m", "Mq = 10 kN.m",
      "bw = 0,2 m", "h = 0,5 m", "d (dt) = 0,45 m", "fck = 25 MPa", "γc = 1,4", "γs = 1,15",
      "x/d lim (ξlim) = 0,6283 (a lista mostra \"0,628\")", "fyk = 50 kN/cm²",
      "Md = Mg1·γf,g1 + Mg2·γf,g2 + Mq·γf,q", "= 20·1,4 + 10·1,4 + 10·1,4",
      "= 56 kN.m (arredondado a 2 casas)",
      "KMDlim = (17/21)·ξlim·(1 − (99/238)·ξlim)", "= (17/21)·0,6283·(1 − (99/238)·0,6283)",
      "Mdmax = d²·((0,85·KMDlim·fck·1000/γc)·bw)", "→ 230,95 kN.m (arredondado a 2 casas)",
      "dmin = √(Md/(bw·KMDlim·0,85·fck·1000/γc))", "→ 0,22 m (arredondado a 2 casas)",
      "KMD = Md/(d²·((0,85·fck·1000/γc)·bw))", "= 56/(0,45²·((0,85·25·1000/1,4)·0,2))",
      "Como 0 ≤ KMD ≤ 0,1041667", "Sub-domínio 2a: o aço está a 10‰ (pivô no aço)",
      "por bisseção em [0; 1/6]", "KZ = (12 − 9·ξ·(4 − ξ))/((3 − 8·ξ)·4)",
      "→ 0,944 (arredondado a 3 casas)", "As = Md/(KZ·d·fyk/γs)", "= 56/(",
      "→ 3,03 cm² (arredondado a 2 casas)", "KX = ξ", "→ 0,153 (arredondado a 3 casas)",
      "εs = 0,01 → 10 ‰ (em ‰, arredondado a 2 casas)", "εc = 0,01·KX/(1 − KX)",
      "→ 1,81 ‰ (em ‰, arredondado a 2 casas)", "x = KX·d = 0,153·0,45",
      "→ 0,069 m (arredondado a 3 casas)", "z = KZ·d = 0,944·0,45",
      "→ 0,425 m (arredondado a 3 casas)", "Resultados, como a janela os mostra",
      "As = 3,03 cm²", "Nota: Sub-domínio 2a", "Desenhos",
      "Seção dimensionada, com armadura simples", "bw = 0,2 m", "h = 0,5 m", "d = 0,45 m",
      "Diagrama de deformações: Sub-domínio 2a"},
     kRectShown,
     {"Atenção", "Resultados escritos antes da parada", "Armadura dupla"}},

    {"rect_stopped_and_changed",
     RECT_SECTION("0") R"scn(set edtmg1 "20"
set edtmg2 "10"
set edtmq "10"
click Button1
expect-message "Floating point division by zero."
set edtGAMAS "1,15"
save-as "@PDF@"
click btnMemorial
expect-no-message
dump
)scn",
     {"Atenção: o cálculo \"Dimensionamento da armadura simples\" parou no passo As (Área da "
      "armadura de tração), com a mensagem \"Floating point division by zero.\" Nada depois "
      "desse ponto foi calculado.",
      "Atenção: os dados de entrada foram alterados depois do cálculo: γs (lido \"0\", agora "
      "\"1,15\").",
      "γs = 0", "KZ = (12 − 9·ξ·(4 − ξ))/((3 − 8·ξ)·4)",
      "O cálculo parou aqui, no passo As", "Resultados escritos antes da parada",
      "Mdmax = 230,95 kN.m", "dmin = 0,22 m", "Nota: Sub-domínio 2a"},
     {{"edtMDMAX", "Mdmax", "kN.m"}, {"edtDMIN", "dmin", "m"}, {"edtNOTA", "Nota", nullptr}},
     {"Resultados, como a janela os mostra", "As = Md/(KZ", "Diagrama de deformações"}},

    {"rect_domain4_double",
     RECT_SECTION("1,15") R"scn(set edtmg1 "90"
set edtmg2 "40"
set edtmq "60"
click Button1
expect edtMD2 "266"
set edtDLINHA "0,04"
click Button2
expect-no-message
save-as "@PDF@"
click btnMemorial
expect-no-message
dump
)scn",
     {"Md = Mg1·γf,g1 + Mg2·γf,g2 + Mq·γf,q = 90·1,4 + 40·1,4 + 60·1,4 = 266",
      "Como Md > Mdmax (266 > 230,95): Domínio 4",
      "2. Armadura dupla (compressão e tração)", "d' = 0,04 m", "ΔM = Md − Mdmax = 266 − 230,95 = 35,05 kN.m",
      "KZlim = 1 − (99/238)·ξlim = 1 − (99/238)·0,6283",
      "As = Mdmax/(KZlim·d·fyk/γs) + ΔM/((d − d')·fyk/γs)",
      "ε's = 0,0035·(ξlim·d − d')/(ξlim·d) = 0,0035·(0,6283·0,45 − 0,04)/(0,6283·0,45)",
      "Como ε's ≥ 0,00207", "a armadura de compressão escoa: σ's = fyk", "σ's = fyk = 50 kN/cm²",
      "As' = ΔM/((d − d')·σ's/γs) = 35,05/((0,45 − 0,04)·50/1,15)",
      "Resultados, como a janela os mostra",
      // The strains drawn (εs = 2,07‰, yielding) are domain 3's; the window's
      // domain 4 is said to mean beyond the limit.
      "Diagrama de deformações: x/d no limite 0,628 (domínio 3)",
      "Domínio 4 na janela: Md além do limite de x/d; armadura dupla"},
     {{"edtMD2", "Md", "kN.m"},
      {"edtASLINHA", "As'", "cm²"},
      {"edtASDUPLA", "As", "cm²"},
      {"edtMDMAX", "Mdmax", "kN.m"},
      {"edtNOTA", "Nota", nullptr}},
     {"Atenção", "KMD = Md/"}},

    // x = 0,113 m > 0,08/0,8: a T; Mf = 17857,14·0,85·0,08·0,6·0,46 = 335,14 kN.m.
    {"tee_positive_tee", R"scn(click SeoT1
set edtBw "0,2"
set edtD "0,5"
set edtBf "0,8"
set edtHf "0,08"
set edtGAMAC "1,4"
set edtGAMAS "1,15"
set edtMD "500"
set edtFCK "25"
pick ComboBox1 "positivo"
pick ComboBox2 "0,5"
expect-enabled btnMemorial no
click Button1
expect edtNOTA3 "Domínio 3"
expect edtASSIMPLES "25,41"
save-as "@PDF@"
click btnMemorial
expect-no-message
dump
)scn",
     {"DORVA - Dimensionamento da Seção T", "Dados de entrada", "bf = 0,8 m", "hf = 0,08 m",
      "|Md| = 500 kN.m", "sinal de Md = positivo", "KXLIM = 0,5", "fyk = 50 kN/cm²",
      "Md positivo: a mesa está comprimida.", "fcd = fck·1000/γc = 25·1000/1,4",
      "KMD = Md/(d²·bf·fcd) = 500/(0,5²·0,8·", "D = 0,68² − 1,088·KMD",
      "KX = (0,68 − √D)/0,544", "x = KX·d", "Como hf/0,8 < x (0,08/0,8 <",
      "passa da mesa: seção T", "Mlim = d²·bw·fcd·0,68·KXLIM·(1 − 0,4·KXLIM)",
      "Mf = fcd·0,85·hf·(bf − bw)·(d − hf/2)", "= 335,1", "Mw = Md − Mf = 500 − 335,1",
      "Como Mw ≤ Mlim", "KMD = Mw/(d²·bw·fcd)", "Como KX > 0,259", "Domínio 3",
      "KZ = 1 − 0,4·KX", "fyd = fyk/γs = 50/1,15",
      "As = Mw/(KZ·d·fyd) + Mf/((d − hf/2)·fyd)", "→ 25,41 cm² (arredondado a 2 casas)",
      "Resultados, como a janela os mostra", "Seção T dimensionada, com armadura simples",
      "Diagrama de deformações"},
     {{"edtASSIMPLES", "As", "cm²"},
      {"edtKX", "KX (x/d)", ""},
      {"edtKZ", "KZ (z/d)", ""},
      {"edtNOTA1", "Momento", nullptr},
      {"edtNOTA2", "Seção", nullptr},
      {"edtNOTA3", "Domínio", nullptr}},
     {"Atenção", "Armadura dupla"}},

    // Seven bars of 10 mm in three layers listed 3, 2 and 2: y = 3,5, 6,5
    // and 9,5 cm, y_cg = 42,5/7 cm, d_real = 0,34 m < d.
    {"detail_three_layers", R"scn(click btnDETREC
set edtBw "0,15"
set edtH "0,4"
set edtD "0,35"
set edtFIE "5"
set edtGAMAC "1,4"
set edtGAMAS "1,15"
set edtFCK "20"
pick ComboBox1 "I -  Fraca"
pick ComboBox2 "10 mm"
pick ComboBox4 "Brita 1  (19mm)"
set edtAST "5,2"
expect-enabled btnMemorial no
click Button2
expect edtASTTAB "7 barras de 10 mm (5,6cm²)"
click Button1
expect edtdrap "0,34"
expect edtNOTA3 "Redimensionar com d real"
expect-no-message
save-as "@PDF@"
click btnMemorial
expect-no-message
dump
)scn",
     {"DORVA - Detalhamento da Seção Retangular", "1. Escolha das opções de barras da tabela",
      "As = 5,2 cm²", "armadura de compressão = Apenas porta estribos",
      "Como As ≤ área da opção (5,2 ≤ 5,6): a primeira opção da tabela que cobre As: 7 barras "
      "de 10 mm (5,6cm²)",
      "2. Disposição das barras e altura útil real", "bw = 0,15 m", "φt (estribo) = 5 mm",
      "dmáx (brita) = 19 mm (a lista mostra \"Brita 1  (19mm)\")",
      "cmín (classe de agressividade) = 0,015 m (a lista mostra \"I -  Fraca\")",
      "Δc (tolerância de execução) = 0,01 m (a lista mostra \"10 mm\")",
      "As,mín = 0,035·bw·h·fck·1000·γs/(50·γc)", "As,máx = 0,04·bw·h·10000 = 0,04·0,15·0,4·10000",
      "φ = 10 mm", "ah,mín = máx(20; φ; 1,2·dmáx) = máx(20; 10; 1,2·19) = 22,8 mm",
      "c = (cmín + Δc)·1000 = (0,015 + 0,01)·1000 = 25 mm (como a janela mostra)",
      "= 20 mm (como a janela mostra)",
      "dentro dos limites de armadura", "W = 1000·bw − 2·(c + φt) = 1000·0,15 − 2·(25 + 5) = 90 mm",
      "s = (W − 3·1,04·φ)/(3 − 1) = (90 − 3·1,04·10)/(3 − 1) = 29,4 mm (arredondado a "
      "2 casas)",
      "Como s(4) < ah,mín", "cabem 3 barras por camada", "L = ⌈N/m⌉ = ⌈7/3⌉ = 3",
      "y1 = c/10 + φ/20 + φt/10 = 25/10 + 10/20 + 5/10 = 3,5 cm",
      "y2 = y1 + av,mín/10 + φ/10 = 3,5 + 20/10 + 10/10 = 6,5 cm",
      "y3 = y2 + av,mín/10 + φ/10 = 6,5 + 20/10 + 10/10 = 9,5 cm",
      "ycg = y1·(A/N)·n1/As,opção + y2·(A/N)·n2/As,opção + y3·(A/N)·n3/As,opção",
      "= 3,5·(5,6/7)·3/5,6 + 6,5·(5,6/7)·2/5,6 + 9,5·(5,6/7)·2/5,6", "= 6,071 cm",
      "d real = (100·h − ycg)/100 = (100·0,4 − 6,071)/100 = 0,3392… → 0,34 m (arredondado a 2 "
      "casas)",
      "Como d real ≤ d (0,34 ≤ 0,35): Redimensionar com d real",
      "Resultados, como a janela os mostra", "Detalhamento da armadura positiva:",
      "1ª camada com 3 barras com 10mm", "2ª camada com 2 barras com 10mm",
      "3ª camada com 2 barras com 10mm", "Barras como detalhadas"},
     {{"edtASTTAB", "Opção para As", ""},
      {"edtdrap", "d real", "m"},
      {"edtNOTA3", "Verificação de d real", nullptr}},
     {"Atenção", "Detalhamento da armadura negativa"}},

    // The T of bw 0,2, h 0,5, bf 0,8, hf 0,1: Ac = 0,16 m², As,mín = 2,3 cm²
    // above the 2 cm² of the option: nothing laid out.
    {"tee_detail_below_minimum", R"scn(click btnDETTE
set edtBw "0,2"
set edtH "0,5"
set edtD "0,45"
set edtBf "0,8"
set edtHf "0,1"
set edtFIE "5"
set edtGAMAC "1,4"
set edtGAMAS "1,15"
set edtFCK "25"
pick ComboBox1 "II-  Moderada"
pick ComboBox2 "10 mm"
pick ComboBox4 "Brita 1  (19mm)"
set edtAST "2"
click Button2
click Button1
expect edtNOTA1 "Deve-se detalhar para armadura mínima"
expect-no-message
save-as "@PDF@"
click btnMemorial
expect-no-message
dump
)scn",
     {"DORVA - Detalhamento da Seção T", "2. Disposição das barras e altura útil real",
      "bw = 0,2 m", "h = 0,5 m", "d (dt) = 0,45 m", "bf = 0,8 m", "hf = 0,1 m",
      "As,mín = (0,035·bw·h + 0,035·(bf − bw)·hf)·fck·1000·γs/(50·γc)",
      "= (0,035·0,2·0,5 + 0,035·(0,8 − 0,2)·0,1)·25·1000·1,15/(50·1,4)", "= 2,3 cm²",
      "As,máx = (0,04·bw·h + 0,04·(bf − bw)·hf)·10000", "= 64 cm²",
      "Como As,mín > As,opção (2,3 > 2)", "Resultados, como a janela os mostra"},
     {{"edtNOTA1", "Nota", nullptr}, {"edtNOTA2", "Nota", nullptr}},
     {"Atenção", "Barras como detalhadas"}},

    // fct,m = 0,3·27^(2/3) = 2,7 MPa; yi_I = 30 cm; I_I = 20·60³/12 cm⁴;
    // Mr = 1,5·2,7·1000·360000·10⁻⁸/0,3 = 48,6 kN.m.
    {"section_rectangle_rows", R"scn(click btnVERRET
pick ComboBox2 "Seção Retangular"
pick ComboBox1 "Simples"
set edtbw "0,2"
set edth "0,6"
set edtd "0,55"
set edtdlinha "0,05"
set edtfck "27"
set edtes "210000"
set edtAS "10"
expect-enabled btnMemorial no
click Button1
expect edtmr "48,6"
click btnA
click btnYS
click btnYI
click btnI
expect edtA1 "1200"
expect edtYS1 "30"
expect edtYI1 "30"
expect edtI1 "360000"
expect-no-message
save-as "@PDF@"
click btnMemorial
expect-no-message
dump
)scn",
     {"DORVA - Características da Seção",
      "1. Módulo do concreto, seções fissurada e bruta e momento de fissuração",
      "tipo de seção = Seção Retangular", "α (fator de forma de Mr) = 1,5 (a lista mostra "
                                          "\"Seção Retangular\")",
      "armadura = Simples", "As = 10 cm²", "Es = 210000 MPa", "fck = 27 MPa",
      "Ecs = 4760·√fck = 4760·√27", "αe = Es/Ecs = 210000/",
      "Comprimentos em cm: bw = 20; h = 60; bf = 20; hf = 0; d = 55; d' = 5.",
      "a = bw/2 = 20/2", "x_II = (√(b² − 4·a·c) − b)/(2·a)", "I_II = x_II²·(bf·x_II)/3",
      "fct,m = 0,3·fck", "= 0,3·27", "= 2,7 MPa", "Mr com a resistência média fct,m",
      "A_I = bw·h + (bf − bw)·hf",
      "= 20·60 + (20 − 20)·0 = 1200 cm²", "yi_I =", "= 30 cm", "I_I =", "= 360000 cm⁴",
      "Mr = α·fct,m·1000·I_I·10⁻⁸/(yi_I/100) = 1,5·2,7·1000·360000·10⁻⁸/(30/100)",
      "= 48,6 kN.m (arredondado a 2 casas)",
      "2. Áreas das seções bruta, homogeneizada e fissurada (cm²)", "A_Ih =", "A_II =",
      "3. Profundidades do centro de gravidade e da linha neutra a partir do topo (cm)",
      "4. Alturas do centro de gravidade e da linha neutra sobre a face inferior (cm)",
      "yi_II = h − x_II", "5. Momentos de inércia das seções bruta, homogeneizada e fissurada",
      "Resultados, como a janela os mostra",
      "Seção retangular, como lida", "bw = 0,2 m", "h = 0,6 m", "d = 0,55 m"},
     {{"edtmr", "Mr", "kN.m"},     {"edtA1", "A_I", "cm²"},    {"edtA2", "A_Ih", "cm²"},
      {"edtA3", "A_II", "cm²"},    {"edtYS1", "ys_I", "cm"},   {"edtYS2", "ys_Ih", "cm"},
      {"edtYS3", "x_II", "cm"},    {"edtYI1", "yi_I", "cm"},   {"edtYI2", "yi_Ih", "cm"},
      {"edtYI3", "yi_II", "cm"},   {"edtI1", "I_I", "cm⁴"},    {"edtI2", "I_Ih", "cm⁴"},
      {"edtI3", "I_II", "cm⁴"}},
     {"Atenção", "As' ="}},

    {"crack_cracked_verified", R"scn(click Button2
set edtmg1 "30"
set edtmg2 "10"
set edtmq "20"
set edtMD "70"
set edtBw "0,2"
set edtH "0,5"
set edtD "0,45"
set edtFCK "25"
set edtGAMAC "1,4"
set edtes "210000"
pick ComboBox7 "II-  Moderada"
set edtps1 "0,4"
set edtFIB "16"
set edtAS "10"
expect-enabled btnMemorial no
click Button2
expect edtNOTA1 " MD > Mr, logo a seção fissura"
expect edtwklim "0,3"
expect edtNOTA2 "ELS-W está verificado"
save-as "@PDF@"
click btnMemorial
expect-no-message
dump
)scn",
     {"Dorva - ELS Verificação Abertura de Fissura",
      "1. Momento de fissuração e abertura das fissuras (ELS-W)",
      "wk,máx (classe de agressividade) = 0,3 mm (a lista mostra \"II-  Moderada\")",
      "ψ1 = 0,4", "φ (barra) = 16 mm", "Comprimentos em cm: bw = 20; h = 50; d = 45.",
      "x_II = (√(b² − 4·a·c) − b)/(2·a)", "α = 1,5",
      "Mr = α·fct,m·1000·I_I·10⁻⁸/(yi_I/100)",
      "A_Ih = bw·h + (bf − bw)·hf + (αe − 1)·As", "n = 15", "Aφ = φ²·π/4 = 16²·3,1415/4", "π tomado como 3,1415",
      "Como Md ≥ Mr (70 ≥", "a seção fissura", "ρr = Aφ/(φ²·225)",
      "σs = ((Mg1 + Mg2 + ψ1·Mq)/I_II)·(d − ys_Ih)·n·1000 = ((30 + 10 + 0,4·20)/",
      "w1 = σs²·((φ/28,125)·3)/(Es·fct,m)", "w2 = ((φ/28,125)·σs/Es)·(4/ρr + 45)",
      "Como w1 < w2", "vale a menor: wk = w1", "wk = w1 = 0,0548411572489425 mm (como a janela mostra)", "Como wk < wk,máx",
      "ELS-W está verificado",
      "Resultados, como a janela os mostra", "wk,máx = 0,3 mm"},
     {{"edtmr", "Mr", "kN.m"},
      {"edtNOTA1", "Fissuração", nullptr},
      {"edtwk", "wk", "mm"},
      {"edtwklim", "wk,máx", "mm"},
      {"edtNOTA2", "Verificação", nullptr}},
     {"Atenção", "Desenhos"}},

    {"tee_crack_negative_cracked", R"scn(click Button3
set ComboBox8 "Momento negativo"
set edtps1 "0,4"
set edtmq "40"
set edtmg2 "10"
set edtFCK "25"
set edtGAMAC "1,4"
set edtFIB "12,5"
set edtBf "0,8"
set edtmg1 "60"
set edtH "0,5"
set edtMD "160"
set edtAS "12"
set edtes "210000"
set edtBw "0,2"
set edtD "0,45"
set edtHf "0,1"
pick ComboBox7 "II-  Moderada"
click Button2
expect edtNOTA2 "ELS-W está verificado"
save-as "@PDF@"
click btnMemorial
expect-no-message
dump
)scn",
     {"Cálculo segundo a ABNT NBR 6118:2003.", "(4) σs com ys,Ih", "(9) a seção fissura",
      "(10) ρr sobre o quadrado", "(11) π tomado como 3,1415",
      "= −4765 cm³", "x_II = (√(b² − 4·a·c) − b)/(2·a)", "α = 1,2",
      "Mr = α·fct,m·1000·I_I·10⁻⁸/(ys_I/100)", "= 63,9042… → 63,9 kN.m (arredondado a 2 casas)",
      "Aφ = φ²·π/4 = 12,5²·3,1415/4", "item 11", "Como Md ≥ Mr (160 ≥ 63,9)", "item 9",
      "ρr = Aφ/(φ²·225) = 122,715/(12,5²·225)", "item 10",
      "σs = ((Mg1 + Mg2 + ψ1·Mq)/I_II)·(d − yi_Ih)·n·1000", "item 4",
      "Como w1 < w2 (0,04286 < 0,3317)", "Como wk < wk,máx (0,04286 < 0,3)",
      "Resultados, como a janela os mostra"},
     {{"edtmr", "Mr", "kN.m"},
      {"edtwk", "wk", "mm"},
      {"edtNOTA2", "Verificação", nullptr}},
     {"Atenção"}},

    {"crack_uncracked", R"scn(click Button2
set edtmg1 "30"
set edtmg2 "10"
set edtmq "20"
set edtMD "30"
set edtBw "0,2"
set edtH "0,5"
set edtD "0,45"
set edtFCK "25"
set edtGAMAC "1,4"
set edtes "210000"
set edtps1 "0,4"
set edtFIB "16"
set edtAS "10"
click Button2
expect edtNOTA1 " MD < Mr, logo não há fissuração"
save-as "@PDF@"
click btnMemorial
expect-no-message
dump
)scn",
     {"Como Md < Mr (30 <", "a seção não fissura", "Resultados, como a janela os mostra"},
     {{"edtmr", "Mr", "kN.m"}, {"edtNOTA1", "Fissuração", nullptr}},
     {"σs =", "wk =", "Verificação:"}},
};

// Makes one test per row of the table, each named after its case, so a single window can be run
// with a filter on that name.
INSTANTIATE_TEST_SUITE_P(Windows, MemorialPdfTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<MemorialCase>& param) {
                           return std::string(param.param.name);
                         });

// The paths each window can take, each ending with its memorial (taken as
// the runner hands it to the writer): the case reached and its reason, the
// steps of that path, and no step recorded wrongly.
struct PathCase {
  // Names the test and labels the runner, under the same limits as the name of a MemorialCase:
  // unique, and only letters, digits and underscores.
  const char* name;
  const char* scenario;  // ends with `save-as` and a press of btnMemorial
  // Compared with the plain text of the rows and not with a typeset page, so index marks and the
  // like must be written as the memorial holds them. A newline inside an entry demands that two
  // rows follow each other directly.
  std::vector<std::string> rows;  // rows of the memorial, in this order
};

// Keeps the scenario text out of the test output; the name is enough to find the row.
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

// Needs neither pdftotext nor a PDF: the memorial is caught as data before it is drawn, which
// makes it cheap to cover many paths.
class MemorialPathTest : public ::testing::TestWithParam<PathCase> {};

// Drives the window as a user would and inspects the memorial handed to the writer. The rows are
// wanted in order, so a step recorded out of place fails even if its text is right.
TEST_P(MemorialPathTest, TheMemorialFollowsThePathTheCalculationTook) {
  const PathCase& c = GetParam();
  std::vector<Memorial> written;
  std::ostringstream out;
  ScenarioRunner runner(c.name, Lines(c.scenario), out);
  // Stands in for the PDF writer: it keeps a copy of the memorial and reports success, so the
  // runner raises no message and the file named in the scenario is not created.
  runner.setMemorialWriter([&written](const Memorial& m, const std::string&) {
    written.push_back(m);
    return true;
  });
  ASSERT_EQ(runner.Run(), ScenarioRunner::Outcome::Passed) << out.str();
  // A scenario presses the button once. Two memorials, or none, would mean the press did something
  // else than expected, and reading the first one below relies on this.
  ASSERT_EQ(written.size(), 1u);
  std::string text;
  // Each row ends in a newline, so the formula, the numbers put into it and the result stand on
  // lines of their own, as in "σ's = 21000·ε's\n= 21000·0,00175\n= 36,75 kN/cm²".
  for (const MemorialRow& row : MemorialRows(written[0])) text += row.text + "\n";
  std::size_t at = 0;
  for (const std::string& want : c.rows) {
    const std::size_t found = text.find(want, at);
    ASSERT_NE(found, std::string::npos) << "missing, or out of order: " << want << "\n" << text;
    at = found + want.size();
  }
  EXPECT_EQ(text.find("erro interno do programa"), std::string::npos) << text;
}

// The answer for the save dialog has to be queued before the press that opens it. The closing
// expectation makes the scenario fail if saving raised a message.
#define SAVE "save-as \"m.pdf\"\nclick btnMemorial\nexpect-no-message\n"
// The moment is pasted in as a string literal, so the argument must be quoted. The sign of the
// moment is left unset on purpose of the cases: each picks it, or leaves it to reach the path
// without one. With these inputs fcd = 25000/1,4 = 17857,14 and Mlim =
// 0,5²·0,2·17857,14·0,68·0,5·(1 − 0,4·0,5) = 242,857 kN.m; changing an input here moves the
// moments at which the cases change path.
#define TEE_SECTION(MD)               \
  "click btnDIMTE\n"                  \
  "set edtBw \"0,2\"\n"                \
  "set edtD \"0,5\"\n"                 \
  "set edtBf \"0,8\"\n"                \
  "set edtHf \"0,08\"\n"               \
  "set edtGAMAC \"1,4\"\n"             \
  "set edtGAMAS \"1,15\"\n"            \
  "set edtMD \"" MD "\"\n"             \
  "set edtFCK \"25\"\n"                \
  "pick ComboBox2 \"0,5\"\n"
// Fills the detailing window up to the steel area, which each case sets itself. The design depth
// stays at 0,26 m whatever the height. For bw = 0,3, h = 0,8 and fck = 30 the minimum is
// 0,035·0,3·0,8·30·1000·1,15/(50·1,4) = 4,14 cm², so the 3,7 cm² asked for by detail_minimum leads
// to an option below it.
#define DETAIL_SECTION(BW, H, FCK)    \
  "click btnDETREC\n"                 \
  "set edtBw \"" BW "\"\n"             \
  "set edtH \"" H "\"\n"               \
  "set edtD \"0,26\"\n"                \
  "set edtFIE \"5\"\n"                 \
  "set edtGAMAC \"1,4\"\n"             \
  "set edtGAMAS \"1,15\"\n"            \
  "set edtFCK \"" FCK "\"\n"           \
  "pick ComboBox1 \"I -  Fraca\"\n"     \
  "pick ComboBox2 \"10 mm\"\n"          \
  "pick ComboBox4 \"Brita 1  (19mm)\"\n"
// The steel area decides where the neutral axis of the cracked section falls: with 12 cm² it
// passes the 10 cm flange, with 2 cm² it stays inside it, which gives the two tee cases. The
// section type is picked before the fields are filled, and the computation is left to the case.
#define SECTION_TEE(AS)               \
  "click btnVERRET\n"                 \
  "pick ComboBox2 \"Seção Tê\"\n"      \
  "pick ComboBox1 \"Simples\"\n"       \
  "set edtbw \"0,2\"\n"                \
  "set edth \"0,6\"\n"                 \
  "set edtbf \"0,8\"\n"                \
  "set edthf \"0,1\"\n"                \
  "set edtd \"0,55\"\n"                \
  "set edtdlinha \"0,05\"\n"           \
  "set edtfck \"30\"\n"                \
  "set edtes \"210000\"\n"             \
  "set edtAS \"" AS "\"\n"
// Unlike the other section macros this one ends with the press that computes, so a case adds only
// the saving. Its arguments choose the path: a wide flange with the axis below it, a thick one
// with the axis inside, or BF equal to bw, where no flange is left. In that last case α is 1,5 and
// Mr = 1,5·2,8965·1000·360000·10⁻⁸/0,3 = 52,14 kN.m.
#define TEE_CRACK(BF, HF, AS)         \
  "click Button3\n"                   \
  "set edtmg1 \"80\"\n"              \
  "set edtmg2 \"20\"\n"              \
  "set edtmq \"40\"\n"               \
  "set edtMD \"190\"\n"              \
  "set edtBw \"0,2\"\n"              \
  "set edtH \"0,6\"\n"               \
  "set edtBf \"" BF "\"\n"           \
  "set edtHf \"" HF "\"\n"           \
  "set edtD \"0,55\"\n"              \
  "set edtFCK \"30\"\n"              \
  "set edtGAMAC \"1,4\"\n"           \
  "set edtes \"210000\"\n"           \
  "pick ComboBox7 \"II-  Moderada\"\n" \
  "set edtps1 \"0,4\"\n"             \
  "set edtFIB \"16\"\n"              \
  "set edtAS \"" AS "\"\nclick Button2\n"

// With d²·bw·0,85·fcd = 614,73 kN.m for the rectangular section, Md = 92,4 gives KMD = 0,150 (2b)
// and Md = 140 gives 0,228 (domain 3). rect_limit_gap sits between a limit and its rounding: at
// x/d = 0,5 the exact limit is 197,0697 kN.m, shown as 197,07, so Md = 197,07 is above the first
// and not above the second, and ξ is set to its limit. The numbers were chosen to land in a path,
// so a changed section input may send a case down another one.
const PathCase kPaths[] = {
    {"rect_sub2b", RECT_SECTION("1,15") "set edtmg1 \"40\"\nset edtmg2 \"10\"\nset edtmq \"16\"\n"
                   "click Button1\nexpect edtNOTA \"Sub-domínio 2b\"\n" SAVE,
     {"Como 0,1041667 < KMD < 0,1872428", "Sub-domínio 2b", "por bisseção em [1/6; 7/27]",
      "KZ = (342·ξ − 171·ξ² − 21)/((16·ξ − 1)·20)", "εs = 0,01 → 10 ‰"}},
    {"rect_domain3", RECT_SECTION("1,15") "set edtmg1 \"50\"\nset edtmg2 \"30\"\nset edtmq \"20\"\n"
                     "click Button1\nexpect edtNOTA \"Domínio 3\"\n"
                     "expect edtEPSONS \"7,26\"\n" SAVE,
     {"Como 0,1872428 ≤ KMD ≤ KMDlim", "Domínio 3: o concreto do topo está a 3,5‰",
      "por bisseção em [7/27; ξlim]", "KZ = 1 − (99/238)·ξ", "εc = 0,0035 → 3,5 ‰",
      "εs = (1 − KX)·εc/KX", "→ 7,26 ‰"}},
    {"rect_limit_gap", RECT_SECTION("1,15") "pick ComboBox1 \"0,5\"\nset ComboBox4 \"1\"\n"
                       "set edtmg1 \"197,07\"\nset edtmg2 \"0\"\nset edtmq \"0\"\n"
                       "click Button1\n" SAVE,
     {"Como Md > 0 e KMD > KMDlim e Md ≤ Mdmax", "Md passa do momento limite exato",
      "ξ: x/d no limite", "ξ = ξlim", "KZ = 1 − (99/238)·ξ"}},
    // ε's = 0,0035·(0,4·0,25 − 0,05)/(0,4·0,25) = 0,00175, below 0,00207.
    {"rect_double_elastic", "click btnDIMRET\nset edtBw \"0,15\"\nset edtD \"0,25\"\n"
                            "set edtH \"0,3\"\nset edtFCK \"20\"\nset edtGAMAC \"1,4\"\n"
                            "set edtGAMAS \"1,15\"\npick ComboBox4 \"1,4\"\n"
                            "pick ComboBox5 \"1,4\"\npick ComboBox6 \"1,4\"\n"
                            "pick ComboBox1 \"0,4\"\nset edtmg1 \"30\"\nset edtmg2 \"10\"\n"
                            "set edtmq \"15\"\nclick Button1\nset edtDLINHA \"0,05\"\n"
                            "click Button2\nexpect-no-message\n" SAVE,
     {"Domínio 4", "2. Armadura dupla (compressão e tração)", "= 0,00175", "Como ε's < 0,00207 (0,00175 < 0,00207)",
      "a armadura de compressão não escoa: σ's = Es·ε's",
      "σ's = 21000·ε's\n= 21000·0,00175\n= 36,75 kN/cm²", "As' = ΔM/((d − d')·σ's/γs)"}},
    {"tee_flange_rectangle", TEE_SECTION("100") "pick ComboBox1 \"positivo\"\nclick Button1\n"
                             "expect edtNOTA2 \"Seção Retangular, y < Hf, y = 0.8x\"\n" SAVE,
     {"Md positivo: a mesa está comprimida.", "Como hf/0,8 ≥ x",
      "fica na mesa: seção retangular de largura bf", "Como KX < 0,259",
      "Domínio 2: o aço está a 10‰", "As = Md/(KZ·d·fyd)", "Seção: Seção Retangular"}},
    {"tee_negative", TEE_SECTION("100") "pick ComboBox1 \"negativo\"\nclick Button1\n"
                     "expect edtNOTA1 \"Calculado para Md negativo\"\n" SAVE,
     {"sinal de Md = negativo", "Md negativo: a alma está comprimida",
      "dmin = √(Md/((0,68·KXLIM − 0,272·KXLIM²)·bw·fcd))", "Como d ≥ dmin",
      "KMD = Md/(d²·bw·fcd)", "As = Md/(KZ·d·fyd)"}},
    // KX = 0,278: the face the negative moment compresses is the bottom one.
    {"tee_negative_domain3", TEE_SECTION("150") "pick ComboBox1 \"negativo\"\nclick Button1\n"
                             "expect edtNOTA3 \"Domínio 3\"\n" SAVE,
     {"Md negativo: a alma está comprimida", "Como KX > 0,259",
      "Domínio 3: o concreto da face inferior está a 3,5‰ (pivô no concreto)"}},
    // As' = (700 − 242,857)/(0,46·50/1,15); then d' at the neutral axis: ε's = 0.
    {"tee_too_small_double_then_stopped",
     TEE_SECTION("700") "pick ComboBox1 \"positivo\"\nclick Button1\n"
                        "expect edtNOTA2 \"Aumente o \\\"d\\\" ou dimensione para armadura "
                        "dupla\"\n"
                        "set edtDLINHA \"0,04\"\nclick Button2\nexpect-no-message\n"
                        "set edtDLINHA \"0,25\"\nclick Button2\n"
                        "expect-message \"Floating point division by zero.\"\n" SAVE,
     {"Atenção: o cálculo \"Armadura dupla (compressão e tração)\" parou no passo As' "
      "(Armadura de compressão)",
      "Como Mw > Mlim", "a alma não resiste só com armadura de tração", "2. Armadura dupla",
      "d' = 0,25 m", "As = Mlim/((1 − 0,4·KXLIM)·d·fyd) + (Md − Mlim)/((d − d')·fyd)",
      "ε's = 0,0035·(KXLIM·d − d')/(KXLIM·d)", "= 0", "Como ε's < 0,00207",
      "σ's = 21000·ε's", "O cálculo parou aqui, no passo As' (Armadura de compressão)",
      "Resultados escritos antes da parada"}},
    {"tee_no_sign", TEE_SECTION("100") "click Button1\n" SAVE,
     {"sinal de Md = nenhum (a lista mostra \"Selecionar\")", "fyk = 50 kN/cm²",
      "Sem o sinal de Md escolhido, nada é dimensionado."}},
    {"detail_compression", DETAIL_SECTION("0,2", "0,5", "25") "pick ComboBox3 \"Armadura dupla\"\n"
                           "set edtAST \"5\"\nset edtASTLINHA \"2\"\nclick Button2\n"
                           "click Button1\nexpect-no-message\n" SAVE,
     {"As' = 2 cm²", "armadura de compressão = Armadura dupla",
      "Como As ≤ área da opção", "Como As' ≤ área da opção",
      "Espaçamento livre de 4 barras de tração", "barras de compressão",
      // The window never shows the memo of the compression bars: the
      // memorial lists their option, not the memo.
      "Opção para As' = 4 barras de 8 mm (2cm²)"}},
    {"detail_minimum", DETAIL_SECTION("0,3", "0,8", "30") "set edtAST \"3,7\"\nclick Button2\n"
                       "click Button1\n"
                       "expect edtNOTA1 \"Deve-se detalhar para armadura mínima\"\n" SAVE,
     {"Como As,mín > As,opção", "a opção escolhida fica abaixo da armadura mínima",
      "Nota: Deve-se detalhar para armadura mínima"}},
    {"detail_too_narrow", "click btnDETREC\nset edtBw \"0,1\"\nset edtH \"0,3\"\n"
                          "set edtD \"0,26\"\nset edtFIE \"10\"\nset edtGAMAC \"1,4\"\n"
                          "set edtGAMAS \"1,15\"\nset edtFCK \"20\"\n"
                          "pick ComboBox1 \"III- Forte\"\npick ComboBox2 \"10 mm\"\n"
                          "pick ComboBox4 \"Brita 3  (38mm)\"\nset edtAST \"4\"\n"
                          "click Button2\nclick Button1\nexpect-no-message\n" SAVE,
     {"W = 1000·bw − 2·(c + φt)\n= 1000·0,1 − 2·(40 + 10)\n",
      "nem duas barras de tração cabem lado a lado: Aumente o bw ou detalhe manualmente"}},
    {"detail_above_table", DETAIL_SECTION("0,2", "0,5", "25") "set edtAST \"41\"\nclick Button2\n"
                           "expect-enabled Button1 no\n" SAVE,
     {"Como As > maior área da tabela", "nenhuma opção da tabela cobre As: detalhe manualmente"}},
    {"section_tee_below_flange", SECTION_TEE("12") "click Button1\nclick btnA\n" SAVE,
     {"tipo de seção = Seção Tê", "α (fator de forma de Mr) = 1,2", "bf = 0,8 m", "hf = 0,1 m",
      "x_II,T: Profundidade da linha neutra com a mesa toda comprimida",
      "Como x_II,T > hf", "a linha neutra passa da mesa: seção T",
      "x_II: Profundidade da linha neutra no Estádio II (seção fissurada)\nx_II = x_II,T",
      "I_II = x_II²·(bw·x_II)/3 + ((x_II − hf/2)²·(bf − bw)·hf + (hf²·hf/12)·(bf − bw))",
      "2. Áreas das seções bruta, homogeneizada e fissurada (cm²)",
      "Seção T, como lida"}},
    {"section_tee_within_flange", SECTION_TEE("2") "click Button1\n" SAVE,
     {"Como x_II,T ≤ hf", "a zona comprimida é um retângulo de largura bf",
      "a = bf/2 = 80/2 = 40 cm", "b = (bf − bf)·0 + (αe − 1)·As' + αe·As\n= (80 − 80)·0",
      "x_II: Profundidade da linha neutra no Estádio II (seção fissurada), retângulo de "
      "largura bf",
      "I_II = x_II²·(bf·x_II)/3"}},
    {"section_double", "click btnVERRET\npick ComboBox2 \"Seção Retangular\"\n"
                       "pick ComboBox1 \"Dupla\"\nset edtbw \"0,2\"\nset edth \"0,5\"\n"
                       "set edtd \"0,45\"\nset edtdlinha \"0,05\"\nset edtfck \"25\"\n"
                       "set edtes \"210000\"\nset edtAS \"10\"\nset edtASLINHA \"3\"\n"
                       "click Button1\nclick btnA\nclick btnYS\nclick btnYI\nclick btnI\n"
                       "expect-no-message\n" SAVE,
     {"armadura = Dupla", "As' = 3 cm²",
      "A_Ih = bw·h + (bf − bw)·hf + (αe − 1)·As + (αe − 1)·As'",
      "ys_Ih = ((bf − bw)·hf·hf/2 + bw·h·h/2 + (αe − 1)·As·d + (αe − 1)·As'·d')/A_Ih",
      "I_Ih = ", " + (ys_Ih − d')²·(αe − 1)·As'"}},
    {"crack_not_verified", "click Button2\nset edtmg1 \"100\"\nset edtmg2 \"40\"\n"
                           "set edtmq \"60\"\nset edtMD \"250\"\nset edtBw \"0,2\"\n"
                           "set edtH \"0,5\"\nset edtD \"0,45\"\nset edtFCK \"25\"\n"
                           "set edtGAMAC \"1,4\"\nset edtes \"210000\"\n"
                           "pick ComboBox7 \"IV- Muito Forte\"\nset edtps1 \"0,6\"\n"
                           "set edtFIB \"25\"\nset edtAS \"5\"\nclick Button2\n"
                           "expect edtNOTA2 \"ELS-W não está verificado\"\n" SAVE,
     {"wk,máx (classe de agressividade) = 0,2 mm", "Como wk ≥ wk,máx",
      "ELS-W não está verificado", "Verificação: ELS-W não está verificado"}},
    {"tee_crack_axis_in_web", TEE_CRACK("0,8", "0,1", "12") SAVE,
     {"bw = 0,2 m\nbf = 0,8 m\nhf = 0,1 m\nh = 0,6 m",
      "Seção T com a mesa comprimida (momento positivo)", "Como x_II,T > hf",
      "a linha neutra passa da mesa: seção T",
      "I_II = x_II²·(bw·x_II)/3 + ((x_II − hf/2)²·(bf − bw)·hf + (hf²·hf/12)·(bf − bw))",
      "Fator de forma do momento de fissuração (seção T)", "α = 1,2",
      "A_I = bw·h + (bf − bw)·hf\n= 20·60 + (80 − 20)·10", "Mr = 55,76 kN.m",
      "Verificação: ELS-W está verificado",
      "Seção T verificada: a linha neutra do Estádio II passa da mesa (x > hf)"}},
    {"tee_crack_axis_in_flange", TEE_CRACK("1,2", "0,15", "6") SAVE,
     {"Como x_II,T ≤ hf", "a zona comprimida é um retângulo de largura bf",
      "I_II = x_II²·(bf·x_II)/3", "α = 1,2", "Mr = 59,34 kN.m",
      "Verificação: ELS-W não está verificado",
      "Seção T verificada: a linha neutra do Estádio II fica na mesa (x ≤ hf)"}},
    {"tee_crack_no_flange", TEE_CRACK("0,2", "0,1", "12") SAVE,
     {"Com bf = bw não há mesa: a seção é o retângulo de largura bw (hf = 0).",
      "Fator de forma do momento de fissuração (seção retangular)", "α = 1,5",
      "Mr = 52,14 kN.m", "Seção verificada: retângulo de largura bw, sem mesa"}},
};

// The prefix keeps these apart from the window cases; the names come from the table as there.
INSTANTIATE_TEST_SUITE_P(Paths, MemorialPathTest, ::testing::ValuesIn(kPaths),
                         [](const ::testing::TestParamInfo<PathCase>& param) {
                           return std::string(param.param.name);
                         });

// A memorial describes the section last computed, so picking a type of section or reinforcement
// must disable the button until the next computation. The first pick chooses "Simples", which is
// already selected: the pick alone is enough, even without a new value. No writer is set because
// the button is not pressed.
TEST(MemorialButtonTest, ChangingTheSectionCharacteristicsChoiceTakesTheMemorialAway) {
  std::ostringstream out;
  ScenarioRunner runner("section_choice", Lines(SECTION_TEE("12") R"scn(click Button1
expect-enabled btnMemorial yes
pick ComboBox1 "Simples"
expect-enabled btnMemorial no
click Button1
expect-enabled btnMemorial yes
pick ComboBox2 "Seção Retangular"
expect-enabled btnMemorial no
)scn"),
                        out);
  EXPECT_EQ(runner.Run(), ScenarioRunner::Outcome::Passed) << out.str();
}

// A memorial of the tests below: titled and dated, with one section of
// `heading` when there is one.
Memorial TestMemorial(const std::string& heading = {}) {
  // Title and date are fixed so that two renderings of the same lines can be compared. The footers
  // drop the program's name from the title and show "Teste".
  Memorial memorial;
  memorial.title = "DORVA - Teste";
  memorial.date = "01/01/2025 00:00";
  // Without a heading the memorial has no section at all. Callers that add lines to `sections[0]`
  // must therefore pass one.
  if (!heading.empty()) memorial.sections.push_back({heading, {}});
  return memorial;
}

// Step q`i`: "a + b" with "`i` + 1" substituted, giving `result`.
MemorialLine TestStep(int i, const std::string& what, const std::string& result) {
  // Nothing is computed: the result is whatever text the caller gives, so a test can put a marker
  // there and find the last row of the step again. Step 1 with the result "2" reads as "q1 = a +
  // b", "= 1 + 1" and "= 2".
  MemorialLine line;
  line.kind = MemorialLineKind::Step;
  line.name = "q" + std::to_string(i);
  line.what = what;
  line.formula = "a + b";
  line.substituted = std::to_string(i) + " + 1";
  line.result = result;
  return line;
}

// A note keeps its text in `result`; the fields for name and formula stay empty.
MemorialLine TestNote(const std::string& text) {
  MemorialLine line;
  line.kind = MemorialLineKind::Note;
  line.result = text;
  return line;
}

// Checks the failure twice: directly, where the result converts to false, and through the window,
// where it has to become a message the user sees.
TEST(MemorialPdfWriteTest, AFileThatCannotBeWrittenIsRefusedAndTheRunnerShowsTheMessage) {
  EnsureQtApplication();
  EXPECT_FALSE(WriteMemorialPdf(TestMemorial(), "/nonexistent-folder/memorial.pdf"));

  const std::string scenario = RECT_SECTION("1,15") R"scn(set edtmg1 "20"
set edtmg2 "10"
set edtmq "10"
click Button1
save-as "/nonexistent-folder/memorial.pdf"
click btnMemorial
expect-message "@MESSAGE@"
click btnMemorial
expect-no-message
)scn";
  std::ostringstream out;
  // The expected message is asked from the program's own function for a folder that does not
  // exist, so the test pins the reason reported and not its wording. The placeholder is replaced
  // first, then the script is cut into lines.
  ScenarioRunner runner("unwritable", Lines(Replaced(scenario, "@MESSAGE@",
                                                     MemorialNotWrittenText(
                                                         FileFailure::NoFolder))),
                        out);
  runner.setMemorialWriter(WriteMemorialPdf);
  // The second press has no answer left: the dialog is cancelled, silently.
  EXPECT_EQ(runner.Run(), ScenarioRunner::Outcome::Passed) << out.str();
}

// Many small steps force several page breaks. The whole text is searched for the steps in order,
// and then each page for its footer with the total.
TEST(MemorialPdfWriteTest, ALongMemorialBreaksIntoNumberedPagesWithEveryRow) {
  if (!HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  EnsureQtApplication();
  Memorial memorial = TestMemorial("Muitos passos");
  for (int i = 1; i <= 120; ++i) {
    memorial.sections[0].lines.push_back(
        TestStep(i, "Passo número " + std::to_string(i), std::to_string(i + 1)));
  }
  const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "memorial_long";
  std::filesystem::create_directories(dir);
  const std::string pdf = (dir / "long.pdf").string();
  ASSERT_TRUE(WriteMemorialPdf(memorial, pdf));
  const std::string text = Normalized(PdfText(pdf));
  // Every step, in order, none lost at a page break, each with its rows.
  std::size_t at = 0;
  for (int i = 1; i <= 120; ++i) {
    // For i = 1 this is "1. q1: Passo número 1 q1 = a + b = 1 + 1 = 2": the number before the name
    // comes from the memorial, not from the step. The rows are joined by single blanks because
    // Normalized has folded the line breaks, so nothing may stand between the rows of a step, such
    // as a footer where it was split.
    const std::string want = std::to_string(i) + ". q" + std::to_string(i) + ": Passo número " +
                             std::to_string(i) + " q" + std::to_string(i) + " = a + b = " +
                             std::to_string(i) + " + 1 = " + std::to_string(i + 1);
    const std::size_t found = text.find(want, at);
    ASSERT_NE(found, std::string::npos) << want;
    at = found + want.size();
  }
  const int count = PdfPages(pdf);
  // Guards the purpose of the test: if all steps fitted on one or two pages, the breaks would
  // hardly be exercised.
  EXPECT_GE(count, 3);
  for (int page = 1; page <= count; ++page) {
    // The name before the dash is the title without the program's name, and the total must be the
    // one pdfinfo counts.
    EXPECT_NE(Normalized(PageText(pdf, page))
                  .find("Teste — página " + std::to_string(page) + " de " + std::to_string(count)),
              std::string::npos)
        << page;
  }
}


// A step and a list are kept on one page when they fit there: the rows of
// every step, and the lines of a list that comes where a page is nearly
// full, are read on the same page.
TEST(MemorialPdfWriteTest, AStepOrAListIsNotSplitAcrossPages) {
  if (!HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  EnsureQtApplication();
  Memorial memorial = TestMemorial("Passos e listas");
  MemorialSection& section = memorial.sections[0];
  for (int i = 1; i <= 60; ++i) {
    // The result is a marker found nowhere else, so the page of a step's last row can be told from
    // the page of its first.
    section.lines.push_back(TestStep(i, "Passo " + std::to_string(i), "fim" + std::to_string(i)));
    // A list after each seventh step puts lists at differing heights on the pages, so that some
    // come where little room is left.
    if (i % 7 == 0) {
      MemorialLine list;
      list.kind = MemorialLineKind::Result;
      list.name = "Lista " + std::to_string(i);
      // Of the nine lines those divisible by 3 are separators and the rest are texts, so list 7
      // holds "item 7.1", "item 7.2", a separator, and so on. The last line that can be read back
      // as text is number 8, since the ninth is a separator.
      for (int k = 1; k <= 9; ++k) {
        list.result += (k > 1 ? "\n" : "") + std::string(k % 3 ? "item " : "=========") +
                       (k % 3 ? std::to_string(i) + "." + std::to_string(k) : "");
      }
      section.lines.push_back(list);
    }
  }
  const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "memorial_keep";
  std::filesystem::create_directories(dir);
  const std::string pdf = (dir / "keep.pdf").string();
  ASSERT_TRUE(WriteMemorialPdf(memorial, pdf));
  const int pages = PdfPages(pdf);
  ASSERT_GE(pages, 3);
  std::vector<std::string> text;
  // Normalized removes the blank at the end, and the patterns below end in one to tell "fim1" from
  // "fim10". The blank added here lets them match the last word of a page too.
  for (int page = 1; page <= pages; ++page) text.push_back(Normalized(PageText(pdf, page)) + " ");
  // Gives the first page, from 1, that holds the text, and 0 when none does. Callers assert that
  // the head was found before comparing, or two texts both missing would count as being on the
  // same page.
  const auto pageOf = [&](const std::string& what) {
    for (std::size_t p = 0; p < text.size(); ++p) {
      if (text[p].find(what) != std::string::npos) return static_cast<int>(p) + 1;
    }
    return 0;
  };
  for (int i = 1; i <= 60; ++i) {
    const std::string n = std::to_string(i);
    const int head = pageOf(n + ". q" + n + ": Passo " + n + " ");
    ASSERT_GT(head, 0) << i;
    // The head and the last row of the step on the same page mean that the rows between them are
    // there as well, because the text is written in reading order.
    EXPECT_EQ(pageOf("= fim" + n + " "), head) << "step " << i;
    if (i % 7 == 0) {
      const int list = pageOf("Lista " + n + ":");
      ASSERT_GT(list, 0) << i;
      // Item 8 is the last readable line of the list, so finding it on the page of the list's name
      // shows that the list was not split.
      EXPECT_EQ(pageOf("item " + n + ".8 "), list) << "list " << i;
    }
  }
  for (const std::string& page : text) EXPECT_EQ(page.find("==="), std::string::npos);
}

// --- A table's memorial ---

// A bookmark read back from a PDF: its title, the page it opens (from 1)
// and those under it.
struct Bookmark {
  std::string title;
  // Stays 0 when the destination is not among the pages of the document, which no expected page
  // number equals.
  int page = 0;
  std::vector<Bookmark> kids;
};

// Read in binary, since offsets and compressed streams must stay as they are. A file that cannot
// be opened gives an empty string, and the reader below then finds neither pages nor bookmarks.
std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The outline of a PDF whose outline objects are written plainly, each
// "N 0 obj ... endobj" (as the memorial appends them), read by hand: the
// page objects in order from the page tree, the outline from the catalog
// written last.
class OutlineReader {
 public:
  // The object numbers of the pages are read once, in reading order, from the page tree; a
  // bookmark's destination is later turned into a page number by its place in that list. The
  // search expects the exact line breaks with which the Qt writer sets out this object and one
  // flat list of pages.
  explicit OutlineReader(const std::string& pdf) : bytes_(FileBytes(pdf)) {
    const std::size_t kids = bytes_.find("/Type /Pages\n/Kids \n[\n");
    if (kids == std::string::npos) return;
    // The 22 characters are the length of the text sought, so the piece starts right behind the
    // opening bracket and ends before the closing one.
    std::istringstream list(bytes_.substr(kids + 22, bytes_.find(']', kids) - kids - 22));
    // A reference is written as three words, "12 0 R". The numbers are taken by the loop's
    // condition and the letter inside it; the loop ends when no further number can be read.
    for (long number, zero; list >> number >> zero;) {
      std::string r;
      list >> r;
      pages_.push_back(number);
    }
  }
  std::vector<Bookmark> Read() {
    // Bookmarks are added by appending a new catalog behind the document, and in a PDF the later
    // version of an object replaces the earlier one. Searching from the end therefore finds the
    // catalog that counts; from the front it would be the one without bookmarks.
    const std::size_t catalog = bytes_.rfind("/Type /Catalog");
    if (catalog == std::string::npos) return {};
    const long root = Ref(bytes_.substr(catalog, 200), "/Outlines");
    // From the catalog to the outline's root, and from there to its first item. A link that is
    // absent gives -1, for which Object returns an empty text and Items an empty list, so a
    // document without bookmarks needs no case of its own.
    return Items(Ref(Object(root), "/First"));
  }
  std::size_t pages() const { return pages_.size(); }

 private:
  // Returns what stands between "N 0 obj" and "endobj". The newline in front of the number keeps
  // object 2 from being found inside "12 0 obj", and the search from the end prefers an appended
  // version of the object.
  std::string Object(long number) {
    const std::string head = "\n" + std::to_string(number) + " 0 obj\n";
    const std::size_t at = bytes_.rfind(head);
    if (at == std::string::npos || number <= 0) return {};
    return bytes_.substr(at + head.size(), bytes_.find("endobj", at) - at - head.size());
  }
  // Reads the object number behind a key: in "/First 12 0 R" atol stops at the blank and gives 12.
  // An absent key gives -1, which is no valid object number. Titles are written in hexadecimal, so
  // a key cannot turn up inside one.
  static long Ref(const std::string& body, const std::string& key) {
    const std::size_t at = body.find(key + " ");
    return at == std::string::npos ? -1 : std::atol(body.c_str() + at + key.size() + 1);
  }
  static std::string Title(const std::string& body) {
    // FEFF is the byte order mark that declares the title as UTF-16, big end first. The mark is
    // part of the 12 characters skipped below and does not become part of the title.
    const std::size_t at = body.find("/Title <FEFF");
    if (at == std::string::npos) return {};
    std::u16string units;
    // Four hexadecimal digits make one UTF-16 unit, so <FEFF0055006D> reads as "Um". Characters
    // outside the basic plane come as two units, which the conversion through QString joins again.
    for (std::size_t i = at + 12; i + 4 <= body.size() && body[i] != '>'; i += 4) {
      units += static_cast<char16_t>(std::stoi(body.substr(i, 4), nullptr, 16));
    }
    return QString::fromStdU16String(units).toStdString();
  }
  // Siblings are followed through /Next in the loop and children through /First by recursion, so
  // the result has the shape of the tree. The limit on the number of items ends the loop if the
  // links form a ring.
  std::vector<Bookmark> Items(long first) {
    std::vector<Bookmark> items;
    for (long at = first; at > 0 && items.size() < 100000;) {
      const std::string body = Object(at);
      Bookmark b;
      b.title = Title(body);
      const long dest = std::atol(body.c_str() + body.find("/Dest [") + 7);
      const auto page = std::find(pages_.begin(), pages_.end(), dest);
      // The place in the page list plus one is the page's number. A destination that is no page of
      // the document becomes 0 instead of a wrong page.
      b.page = page == pages_.end() ? 0 : static_cast<int>(page - pages_.begin()) + 1;
      b.kids = Items(Ref(body, "/First"));
      items.push_back(std::move(b));
      // The last item has no /Next; Ref then gives -1 and the loop ends.
      at = Ref(body, "/Next");
    }
    return items;
  }

  std::string bytes_;
  // Object numbers of the pages in reading order: element 0 is page 1.
  std::vector<long> pages_;
};

// A table run with its memorial into `dir`.
batch::RunReport RunWithMemorial(const std::string& table, const std::string& pdf) {
  // The table's results go to a file beside the PDF. The summary is asked to be kept in the report
  // because the caller compares the bookmarks with the names in it.
  BatchMemorialPdf sink;
  // An EXPECT, because GoogleTest's ASSERT can only be used in a function that returns nothing.
  EXPECT_TRUE(sink.Open(pdf));
  batch::RunOptions options;
  options.keepSummary = true;
  return batch::RunTableFile(table, pdf + ".csv", &sink, options);
}

// Every page of the example table's memorial names what it belongs to and
// its page in the whole file; the bookmarks list the summary, then every
// beam in the order of the table with its windows, each opening the page
// whose footer names it.
TEST(TableMemorialTest, FootersAndBookmarksNameEveryBeamAndWindowWithTheFilesPageCount) {
  if (!HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  EnsureQtApplication();
  const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "table_pdf";
  std::filesystem::create_directories(dir);
  const std::string pdf = (dir / "vigas.pdf").string();
  const batch::RunReport report = RunWithMemorial(DORVA_EXAMPLE_TABLE, pdf);
  // The comparison below takes for granted that each beam has all its windows, so a table with a
  // beam that failed must not get further than this.
  ASSERT_EQ(report.outcome, batch::Outcome::AllComputed) << report.message;
  const int pages = PdfPages(pdf);
  ASSERT_GT(pages, 1);

  OutlineReader reader(pdf);
  // Two independent counts, one from the page tree read by hand and one from pdfinfo. If they
  // differed, the page numbers of the bookmarks would mean nothing.
  EXPECT_EQ(reader.pages(), static_cast<std::size_t>(pages));
  const std::vector<Bookmark> outline = reader.Read();
  // One entry for the summary and one for each beam, which is why beam `i` of the outline is row
  // `i - 1` of the report.
  ASSERT_EQ(outline.size(), report.summary.size() + 1);
  EXPECT_EQ(outline[0].title, "Resumo do lote");
  EXPECT_EQ(outline[0].page, 1);
  // Whose each page is, as the bookmarks say.
  std::vector<std::string> owner(static_cast<std::size_t>(pages) + 1, "Resumo do lote");
  int last = 1;
  for (std::size_t i = 1; i < outline.size(); ++i) {
    const Bookmark& beam = outline[i];
    EXPECT_EQ(beam.title, report.summary[i - 1].name);
    // Only the beginnings are given, because the rest of the first two captions depends on the
    // section, as in "Dimensionamento da Seção Retangular".
    const std::vector<std::string> windows = {"Dimensionamento", "Detalhamento",
                                              "ELS Verificação Abertura de Fissura"};
    ASSERT_EQ(beam.kids.size(), windows.size()) << beam.title;
    // A beam has no page of its own; its bookmark opens where its first window begins.
    EXPECT_EQ(beam.page, beam.kids[0].page);
    for (std::size_t w = 0; w < windows.size(); ++w) {
      const Bookmark& window = beam.kids[w];
      EXPECT_EQ(window.title.rfind(windows[w], 0), 0u) << window.title;
      // Each window must begin on a page after the one where the previous one began, and the first
      // one after page 1, which is the summary's. This also keeps the indices into `owner`
      // positive when a bookmark came back with page 0.
      ASSERT_GT(window.page, last) << window.title;
      // The window claims all pages to the end, and the next one takes over from its own first
      // page. With 5 pages and windows at 2 and 4 the first marks 2 to 5, the second then 4 to 5,
      // which leaves 2 and 3 to the first.
      for (int p = window.page; p <= pages; ++p) owner[p] = beam.title + " — " + window.title;
      last = window.page;
    }
  }
  for (int page = 1; page <= pages; ++page) {
    const std::string want =
        owner[page] + " — página " + std::to_string(page) + " de " + std::to_string(pages);
    EXPECT_NE(Normalized(PageText(pdf, page)).find(want), std::string::npos)
        << "page " << page << " should say " << want;
  }
  // A structural check by another program, made only where it is installed. The exit code is 0
  // only when qpdf reports neither errors nor warnings, which covers the cross-reference data that
  // the reader above does not look at.
  if (std::system("command -v qpdf > /dev/null 2>&1") == 0) {
    EXPECT_EQ(std::system(("qpdf --check '" + pdf + "' > /dev/null 2>&1").c_str()), 0);
  }
}

// The summary sizes its columns from what they hold: a long number stays
// on one line however long the texts beside it, and a name too long for its
// column wraps at its blanks.
TEST(TableMemorialTest, ASummaryNumberIsNeverBrokenOverLines) {
  // Rows are made up with long numbers next to long texts, so that the columns compete for the
  // width of the page. The texts may wrap at blanks, the numbers must not.
  if (!HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  EnsureQtApplication();
  const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "summary_pdf";
  std::filesystem::create_directories(dir);
  const std::string pdf = (dir / "resumo.pdf").string();
  std::vector<batch::SummaryRow> rows;
  for (int i = 0; i < 3; ++i) {
    batch::SummaryRow r;
    r.line = std::to_string(100000 + i);
    r.name = "Viga do pavimento térreo entre os eixos A e B número " + std::to_string(i);
    r.section = "retangular";
    r.status = batch::kComputed;
    r.steel = "12 barras de 12,5 mm em três camadas (14,73cm²)";
    r.depth = "0,4412345678";
    r.depthVerdict = "Redimensionar com d real, a altura útil real é menor que a de cálculo";
    // The index goes onto the end of the number, so the three values differ only in their last
    // digit and a cut one is not mistaken for another.
    r.wk = "0,19911571709005" + std::to_string(i);
    r.crackVerdict = "ELS-W não está verificado para a classe de agressividade escolhida";
    rows.push_back(r);
  }
  {
    // The block ends the sink's life before the file is read, after the explicit commit has been
    // checked.
    BatchMemorialPdf sink;
    ASSERT_TRUE(sink.Open(pdf));
    ASSERT_TRUE(sink.Summary(rows, "resultados.csv"));
    ASSERT_TRUE(sink.Commit());
  }
  const std::string text = Normalized(PdfText(pdf));
  for (const batch::SummaryRow& r : rows) {
    for (const std::string* number : {&r.line, &r.depth, &r.wk}) {
      // A number split over two lines would have a blank inside after Normalized and would not be
      // found. The blanks asked for on both sides also rule out that it ran into the text of a
      // neighbouring column.
      EXPECT_NE(text.find(" " + *number + " "), std::string::npos) << *number << "\n" << text;
    }
  }
  // Three rows fit on one page, and the footer uses the same title as the summary's bookmark.
  EXPECT_NE(text.find("Resumo do lote — página 1 de 1"), std::string::npos) << text;
}

// The bookmarks are appended to the writer's own document after reading its
// structure as it passes, in pieces of any size; a document read in part
// gets none.
// A table's memorial deflates its pages at zlib's fastest level: the same
// document, larger; outside one, Qt's own level holds.
TEST(PdfDeflateTest, PagesDeflateFasterOnlyWhileAskedAndReadTheSame) {
  // The same memorial is rendered three times: before, during and after the fast setting. The size
  // tells which level was in force and the extracted text shows that the content did not depend on
  // it.
  if (!HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  EnsureQtApplication();
  Memorial memorial = TestMemorial("Seção");
  // Many similar lines make the pages long and repetitive, so the levels differ clearly in size; a
  // short page might come out the same at both.
  for (int i = 0; i < 200; ++i) {
    memorial.sections[0].lines.push_back(
        TestNote("Linha " + std::to_string(i) + " de um texto que se repete muito"));
  }
  // Returns the size of the document with its text. The text has to be taken from a file, since
  // pdftotext reads one, and each rendering has a name of its own.
  const auto render = [&](const char* name) {
    QByteArray pdf;
    EXPECT_TRUE(RenderMemorialPdf(memorial, &pdf));
    const std::string path = (std::filesystem::path(::testing::TempDir()) / name).string();
    QFile file(QString::fromStdString(path));
    // A short write counts as a failure: without the comparison of the sizes a truncated file
    // would be reported later as a difference in the text.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size());
    file.close();
    return std::pair{pdf.size(), PdfText(path)};
  };
  const auto before = render("deflate_default.pdf");
  // Declared outside the block so that the result outlives the guard whose effect it records.
  std::pair<qsizetype, std::string> fast;
  {
    // The setting holds for the lifetime of this object and ends with the block, so no call is
    // needed to switch it off. The two checks of the flag, inside and behind the block, pin
    // exactly that.
    const FastPageCompression fastPages;
    EXPECT_TRUE(FastPageCompressionOn());
    fast = render("deflate_fast.pdf");
  }
  EXPECT_FALSE(FastPageCompressionOn());
  const auto after = render("deflate_after.pdf");
  // The fastest level looks less hard for repetitions and so gives more bytes. Equal sizes would
  // mean the setting never reached the compression.
  EXPECT_GT(fast.first, before.first);
  // The size is back to the first one, so nothing of the fast level stays behind for documents
  // written later.
  EXPECT_EQ(after.first, before.first);
  EXPECT_EQ(fast.second, before.second);
}

TEST(PdfOutlineTest, TheStructureIsReadInPiecesOfAnySizeAndOnlyWhole) {
  EnsureQtApplication();
  Memorial memorial = TestMemorial("Seção");
  for (int i = 0; i < 150; ++i) {
    memorial.sections[0].lines.push_back(TestNote("Linha " + std::to_string(i)));
  }
  QByteArray pdf;
  ASSERT_TRUE(RenderMemorialPdf(memorial, &pdf));
  // A view into `pdf` without a copy: the array must stay alive and unchanged while it is used.
  const std::string_view bytes(pdf.constData(), static_cast<std::size_t>(pdf.size()));
  // Pages count from 0 here, while the reader below counts from 1: the items on 0, 1 and 2 come
  // back as 1, 2 and 3. One is nested to cover both levels of the tree.
  const std::vector<OutlineItem> items = {{"Um", 0, {{"Dois", 1, {}}}}, {"Três", 2, {}}};

  PdfStructureScanner whole;
  whole.Feed(bytes);
  ASSERT_TRUE(whole.Complete());
  // The number of lines was chosen to fill three pages, and the items rest on it: page 2 is the
  // last valid one and page 3 the first that must be refused. If the layout changes, the line
  // count or the items have to follow.
  EXPECT_EQ(whole.pages(), 3u);
  // The result for the document fed in one piece is the reference for all the other ways of
  // feeding it.
  const std::string update = OutlineUpdate(whole, items);
  ASSERT_FALSE(update.empty());
  // One byte at a time cuts each keyword and number in two, 7 cuts them at shifting places, and
  // 4096 resembles the blocks of a real writer. The update must be the same byte for byte, so
  // nothing may depend on where a piece ends.
  for (std::size_t piece : {1, 7, 4096}) {
    PdfStructureScanner scanned;
    // The last piece may be shorter than the others; substr stops at the end of the view by
    // itself.
    for (std::size_t at = 0; at < bytes.size(); at += piece) scanned.Feed(bytes.substr(at, piece));
    EXPECT_EQ(OutlineUpdate(scanned, items), update) << piece;
  }
  PdfStructureScanner part;
  // Without its last 40 bytes the document lacks its closing lines, where a PDF says at which
  // offset its cross-reference data begins. An update built without that could not link back to
  // the document, so an empty one is wanted.
  part.Feed(bytes.substr(0, bytes.size() - 40));
  EXPECT_FALSE(part.Complete());
  EXPECT_TRUE(OutlineUpdate(part, items).empty());
  // A bookmark past the last page is refused.
  EXPECT_TRUE(OutlineUpdate(whole, {{"Longe", 3, {}}}).empty());

  const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "outline_pdf";
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "marcado.pdf").string();
  {
    std::ofstream out(path, std::ios::binary);
    // The document's bytes are written unchanged and the update follows directly behind them. The
    // offsets inside the update count from the start of the whole file, so nothing may be put
    // between the two.
    out << bytes << update;
  }
  // Read back by the reader of this file, which shares no code with the function that wrote the
  // update, so an error in one is not hidden by the same error in the other.
  OutlineReader reader(path);
  const std::vector<Bookmark> read = reader.Read();
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].title, "Um");
  EXPECT_EQ(read[0].page, 1);
  ASSERT_EQ(read[0].kids.size(), 1u);
  EXPECT_EQ(read[0].kids[0].title, "Dois");
  EXPECT_EQ(read[0].kids[0].page, 2);
  EXPECT_EQ(read[1].title, "Três");
  EXPECT_EQ(read[1].page, 3);
  if (std::system("command -v qpdf > /dev/null 2>&1") == 0) {
    EXPECT_EQ(std::system(("qpdf --check '" + path + "' > /dev/null 2>&1").c_str()), 0);
  }
}

}  // namespace
}  // namespace dorva::gui
