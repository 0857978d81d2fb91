// The main window: a launcher with a column of buttons for rectangular
// sections, one for T sections, the same choices in the menu, the
// information text and the credits. It computes nothing. Its "Arquivo" menu
// opens a data file in the window it belongs to, filled in.
#pragma once

#include <array>

#include "common/form.h"

namespace dorva {

class Program;

class TForm4 : public Form {
 public:
  explicit TForm4(Program& program);

  // Column headings and pictures.
  Label Label1{*this, "Label1", nullptr, "Seção Retangular"};
  Label Label2{*this, "Label2", nullptr, "Seção T"};
  Group Panel2{*this, "Panel2"};
  Picture Image1{*this, "Image1", &Panel2};
  Group Panel3{*this, "Panel3"};
  Picture Image2{*this, "Image2", &Panel3};

  // Left column: rectangular sections.
  Group Panel7{*this, "Panel7"};
  Button btnDIMRET{*this, "btnDIMRET", &Panel7, "Dimensionamento"};
  Button btnDETREC{*this, "btnDETREC", &Panel7, "Detalhamento"};
  Button btnVERRET{*this, "btnVERRET", &Panel7, "Características da Seção"};
  Button Button2{*this, "Button2", &Panel7, "ELS - Abertura de Fissura"};

  // Right column: T sections.
  Group Panel8{*this, "Panel8"};
  Button btnDIMTE{*this, "btnDIMTE", &Panel8, "Dimensionamento"};
  Button btnDETTE{*this, "btnDETTE", &Panel8, "Detalhamento"};
  Button btnVERTE{*this, "btnVERTE", &Panel8, "Características da Seção"};
  Button Button3{*this, "Button3", &Panel8, "ELS - Abertura de Fissura"};

  // Right side: picture and the information text over it.
  Group Panel4{*this, "Panel4"};
  Picture Image3{*this, "Image3", &Panel4};
  Memo Memo1{*this, "Memo1", &Panel4, /*readOnly=*/true};

  // Top row.
  Button Button1{*this, "Button1", nullptr, "Informações"};
  Button BitBtn1{*this, "BitBtn1", nullptr, "&Fechar"};

  // Credits.
  Group GroupBox2{*this, "GroupBox2", nullptr, "Créditos:"};
  Label Label3{*this, "Label3", &GroupBox2, "Desenvolvimento: Grupo de Pesquisa em Concreto Armado"};
  Label Label4{*this, "Label4", &GroupBox2, "Orientação: Departamento de Estruturas"};
  Picture Image4{*this, "Image4", &GroupBox2};

  // Main menu: top-level entries and their sub-entries.
  MenuEntry Arquivo2{*this, "Arquivo2", nullptr, "Arquivo"};
  MenuEntry Abrir1{*this, "Abrir1", &Arquivo2, "Abrir…"};
  MenuEntry Recentes1{*this, "Recentes1", &Arquivo2, "Arquivos recentes"};
  MenuEntry Recente1{*this, "Recente1", &Recentes1, ""};
  MenuEntry Recente2{*this, "Recente2", &Recentes1, ""};
  MenuEntry Recente3{*this, "Recente3", &Recentes1, ""};
  MenuEntry Recente4{*this, "Recente4", &Recentes1, ""};
  MenuEntry Recente5{*this, "Recente5", &Recentes1, ""};
  MenuEntry Recente6{*this, "Recente6", &Recentes1, ""};
  MenuEntry Recente7{*this, "Recente7", &Recentes1, ""};
  MenuEntry Recente8{*this, "Recente8", &Recentes1, ""};
  // The main window holds no data, and while a calculation window is open
  // it takes no input: there is never anything here to save. The entry
  // stays disabled and its tip says where the data is saved.
  MenuEntry Salvar1{*this, "Salvar1", &Arquivo2, "Salvar"};
  // A table of beams through the windows: the program's own dialog runs it
  // (this model has nothing to do with it).
  MenuEntry Planilha1{*this, "Planilha1", &Arquivo2, "Processar planilha de vigas…"};
  MenuEntry Arquivo1{*this, "Arquivo1", nullptr, "Dimensionamento"};
  MenuEntry SeoRetangular1{*this, "SeoRetangular1", &Arquivo1, "Seção Retangular"};
  MenuEntry SeoT1{*this, "SeoT1", &Arquivo1, "Seção Tê"};
  MenuEntry Detalhamento1{*this, "Detalhamento1", nullptr, "Detalhamento"};
  MenuEntry SeoRetangular2{*this, "SeoRetangular2", &Detalhamento1, "Seção Retangular"};
  MenuEntry SeoT2{*this, "SeoT2", &Detalhamento1, "Seção Tê"};
  MenuEntry Verificao1{*this, "Verificao1", nullptr, "Verificação"};
  MenuEntry SeoRetangular3{*this, "SeoRetangular3", &Verificao1, "Seção Retangular"};
  MenuEntry SeoT3{*this, "SeoT3", &Verificao1, "Seção Tê"};
  MenuEntry FissuraRetangular1{*this, "FissuraRetangular1", &Verificao1,
                               "ELS - Abertura de Fissura, Seção Retangular"};
  MenuEntry FissuraTe1{*this, "FissuraTe1", &Verificao1, "ELS - Abertura de Fissura, Seção Tê"};
  MenuEntry Manual1{*this, "Manual1", nullptr, "Manual"};
  MenuEntry Fechar1{*this, "Fechar1", nullptr, "Fechar"};

  void btnDIMRETClick();
  void btnDETRECClick();
  void btnVERRETClick();
  void Button2Click();
  void btnDIMTEClick();
  void btnDETTEClick();
  void btnVERTEClick();
  void Button3Click();
  void Button1Click();
  void BitBtn1Click();
  void SeoRetangular1Click();
  void SeoT1Click();
  void SeoRetangular2Click();
  void SeoT2Click();
  void SeoRetangular3Click();
  void SeoT3Click();
  void FissuraRetangular1Click();
  void FissuraTe1Click();
  void Fechar1Click();
  void Abrir1Click();

  // Opens the data file at `path` in the window it belongs to, filled in
  // (the command line, a file dropped on the window, "Abrir…" and the
  // recent files); a file that cannot be opened shows why.
  void OpenFile(const std::string& path);
  // The recent files' entries show the host's list as it is now.
  void ShowRecentFiles();

  // The 34 lines of the information text.
  static const std::vector<std::string>& InformationText();

 private:
  std::array<MenuEntry*, 8> RecentEntries() {
    return {&Recente1, &Recente2, &Recente3, &Recente4,
            &Recente5, &Recente6, &Recente7, &Recente8};
  }

  Program& program_;
};

}  // namespace dorva
