/*
 * Connects the main window's buttons and menu entries to the calculation windows. The constructor
 * assigns the handlers once; after that, control enters through them and reaches a window either
 * by its class, with program_.Open, or by the window name stored in a data file, with
 * program_.OpenNamed. OpenFile is the common path of the file dialog and the recent entries: it
 * loads the file, hands it to the window it names, reports a problem and refreshes the menu. The
 * recent list belongs to the host and is read again at a click or a refresh, not kept here.
 */
#include "app/unit4.h"

#include "app/program.h"
#include "common/data_file.h"
#include "common/form_data.h"
#include "crack_check/unit6.h"
#include "crack_check/unit8.h"
#include "rect_design/unit1.h"
#include "rect_detailing/unit3.h"
#include "section_props/unit5.h"
#include "tee_design/unit2.h"
#include "tee_detailing/unit7.h"

namespace dorva {

namespace {
// Parentheses matter here: with braces, 65 and '*' would become a string of two characters instead
// of 65 asterisks.
const std::string kStars(65, '*');
}

// The handlers capture `this` and program_ is a reference, so the window must stay at its address
// while its controls can fire, and the program must outlive it.
TForm4::TForm4(Program& program)
    : Form(program.host(), program.format(), "TForm4", "DORVA"), program_(program) {
  Memo1.setLines(InformationText());
  Memo1.Hide();
  btnDIMRET.handler = [this] { btnDIMRETClick(); };
  btnDETREC.handler = [this] { btnDETRECClick(); };
  btnVERRET.handler = [this] { btnVERRETClick(); };
  Button2.handler = [this] { Button2Click(); };
  btnDIMTE.handler = [this] { btnDIMTEClick(); };
  btnDETTE.handler = [this] { btnDETTEClick(); };
  btnVERTE.handler = [this] { btnVERTEClick(); };
  Button3.handler = [this] { Button3Click(); };
  Button1.handler = [this] { Button1Click(); };
  BitBtn1.handler = [this] { BitBtn1Click(); };
  SeoRetangular1.handler = [this] { SeoRetangular1Click(); };
  SeoT1.handler = [this] { SeoT1Click(); };
  SeoRetangular2.handler = [this] { SeoRetangular2Click(); };
  SeoT2.handler = [this] { SeoT2Click(); };
  SeoRetangular3.handler = [this] { SeoRetangular3Click(); };
  SeoT3.handler = [this] { SeoT3Click(); };
  FissuraRetangular1.handler = [this] { FissuraRetangular1Click(); };
  FissuraTe1.handler = [this] { FissuraTe1Click(); };
  Fechar1.handler = [this] { Fechar1Click(); };
  Abrir1.handler = [this] { Abrir1Click(); };
  Abrir1.setTip("Abre um arquivo de dados na janela a que ele pertence");
  Salvar1.setEnabled(false);
  Salvar1.setTip(
      "Os dados ficam nas janelas de cálculo: salve-os com \"Salvar dados\" (Ctrl+S), ao pé "
      "de cada janela");
  Planilha1.setTip("Calcula as vigas de uma planilha CSV e grava uma planilha de resultados");
  // The call inside decltype is not run; only the array's type is checked. Changing
  // kMaxRecentFiles without adding or removing entries stops the build.
  static_assert(std::tuple_size_v<decltype(RecentEntries())> == kMaxRecentFiles);
  std::size_t n = 0;
  for (MenuEntry* entry : RecentEntries()) {
    // `n` is captured by value, so the first entry keeps 0 and the last keeps 7. The path is
    // looked up at the click, not stored.
    entry->handler = [this, n] {
      // This local copy keeps files[n] valid while OpenFile uses it by reference, even if the
      // host's list changes meanwhile.
      const std::vector<std::string> files = host().RecentFiles();
      if (n < files.size()) OpenFile(files[n]);
    };
    ++n;
  }
  ShowRecentFiles();
}

const std::vector<std::string>& TForm4::InformationText() {
  static const std::vector<std::string> lines = {
      kStars,
      "",
      "DORVA - Dimensionamento, Detalhamento e Verificação",
      "",
      "de Vigas de Concreto Armado à Flexão Normal",
      "",
      "Projeto de pesquisa em ensino de estruturas de concreto",
      kStars,
      "",
      "Seções retangulares e em T, pelo método dos estados-limite",
      "",
      "(ELU e ELS-W), conforme a norma brasileira de concreto.",
      "",
      "Autores: equipe do grupo de pesquisa em concreto armado",
      kStars,
      "",
      "Esta é uma ferramenta computacional desenvolvida",
      "",
      "para o DIMENSIONAMENTO, DETALHAMENTO e",
      "",
      "VERIFICAÇÃO de SEÇÕES RETANGULARES e em ",
      "",
      "T, de concreto armado, submetidas a flexão normal.",
      "",
      "",
      "Ao clicar nos respectivos botões, ou ainda por",
      "",
      "meio do menu superior, aparecerão novas telas, onde",
      "",
      "os dados de entrada poderão ser fornecidos para a",
      "",
      "realização dos cálculos. Há mais instruções nestas",
      "",
      "novas telas.",
  };
  return lines;
}

// The menu handlers repeat these calls instead of calling the buttons' handlers: a new target for
// TForm1 must be set here and in SeoRetangular1Click.
void TForm4::btnDIMRETClick() { program_.Open<TForm1>(); }
void TForm4::btnDETRECClick() { program_.Open<TForm3>(); }
void TForm4::btnVERRETClick() { program_.Open<TForm5>(); }
void TForm4::Button2Click() { program_.Open<TForm6>(); }
void TForm4::btnDIMTEClick() { program_.Open<TForm2>(); }
void TForm4::btnDETTEClick() { program_.Open<TForm7>(); }
void TForm4::btnVERTEClick() { program_.Open<TForm5>(); }
void TForm4::Button3Click() { program_.Open<TForm8>(); }
void TForm4::Button1Click() { Memo1.setShown(!Memo1.shown()); }
void TForm4::BitBtn1Click() { Close(); }
void TForm4::SeoRetangular1Click() { program_.Open<TForm1>(); }
void TForm4::SeoT1Click() { program_.Open<TForm2>(); }
void TForm4::SeoRetangular2Click() { program_.Open<TForm3>(); }
void TForm4::SeoT2Click() { program_.Open<TForm7>(); }
// "Verificação": the section characteristics with the menu's section type
// already chosen (the columns' buttons open it unchosen), and the two crack
// width checks, as the columns' buttons.
void TForm4::SeoRetangular3Click() {
  program_.Open<TForm5>([](TForm5& f) { f.Pick(f.ComboBox2, TForm5::kRectangular); });
}
void TForm4::SeoT3Click() {
  program_.Open<TForm5>([](TForm5& f) { f.Pick(f.ComboBox2, TForm5::kTee); });
}
void TForm4::FissuraRetangular1Click() { program_.Open<TForm6>(); }
void TForm4::FissuraTe1Click() { program_.Open<TForm8>(); }
void TForm4::Fechar1Click() { Close(); }

void TForm4::Abrir1Click() {
  if (const std::optional<std::string> path = host().AskDataOpenPath("Abrir dados")) {
    OpenFile(*path);
  }
}

void TForm4::OpenFile(const std::string& path) {
  const DataRead read = LoadDataFile(path);
  if (!read.file) {
    // A recent file that can no longer be read leaves the list.
    if (read.problem.line == 0) ForgetRecentFile(host(), path);
    ShowRecentFiles();
    host().ShowError(DataNotOpenedText(path, read.problem));
    return;
  }
  const DataFile& file = *read.file;
  // The function borrows `file` and `path` from this call, so it must not be kept and run after
  // OpenFile returns.
  const bool known = program_.OpenNamed(
      file.window, [&file, &path](Form& form) { return form.OpenDataFile(file, path); });
  if (!known) {
    host().ShowError(DataNotOpenedText(
        path, {1, "os dados são de uma janela que este programa não tem (" + file.window + ")"}));
  }
  ShowRecentFiles();
}

// With three recent files, entries 0 to 2 show "&1 " to "&3 " and a name, and the other five are
// hidden and blanked, so no old path remains in a tip.
void TForm4::ShowRecentFiles() {
  const std::vector<std::string> files = host().RecentFiles();
  std::size_t n = 0;
  for (MenuEntry* entry : RecentEntries()) {
    const bool used = n < files.size();
    entry->setShown(used);
    if (used) {
      const std::string& path = files[n];
      // "obras/viga.txt" is shown as "viga.txt"; a path without a slash is shown whole. The tip
      // keeps the full path, which tells apart files of the same name.
      const std::size_t slash = path.rfind('/');
      entry->setText("&" + std::to_string(n + 1) + " " +
                     (slash == std::string::npos ? path : path.substr(slash + 1)));
      entry->setTip(path);
    } else {
      entry->setText("");
      entry->setTip("");
    }
    ++n;
  }
  Recentes1.setEnabled(!files.empty());
  Recentes1.setTip(files.empty() ? "Os arquivos de dados abertos ou salvos aparecem aqui" : "");
}

}  // namespace dorva
