// The section characteristics window: the user picks a rectangular or T
// section and simple or double reinforcement, types the section, the steel
// and the materials, and "Leitura dos dados" reads them, converts the lengths
// to centimetres and shows the cracking moment Mr. The four row buttons of
// the characteristics table then fill it one row at a time (areas, centroid
// depths from the top, heights from the bottom, second moments) in the
// columns gross, homogenised and cracked. Each row rounds the values it shows
// to 2 decimals and keeps the rounded values, which the later rows use.
//
// The formulas live in section_calc.h; the values live in the program's
// Unit5Values and outlive the window.
#pragma once

#include <optional>

#include <array>

#include "common/form.h"
#include "section_props/section_steps.h"
#include "section_props/unit5_values.h"

namespace dorva {

class Session;

class TForm5 : public Form {
 public:
  // The class's name, as data files and the manual name it.
  static constexpr const char* kClassName = "TForm5";

  explicit TForm5(Session& session);

  // Input data: the section type and its dimensions (in m).
  Group Panel1{*this, "Panel1"};
  Label StaticText1{*this, "StaticText1", &Panel1, "Dados de Entrada"};
  ComboBox ComboBox2{*this, "ComboBox2", &Panel1, "Tipo de seção",
                     {"Seção Retangular", "Seção Tê"}};
  Label Label1{*this, "Label1", &Panel1, "bw (m)"};
  Edit edtbw{*this, "edtbw", &Panel1};
  Label Label2{*this, "Label2", &Panel1, "h (m)"};
  Edit edth{*this, "edth", &Panel1};
  Label Label3{*this, "Label3", &Panel1, "d (m)"};
  Edit edtd{*this, "edtd", &Panel1};
  Label Label8{*this, "Label8", &Panel1, "d' (m)"};
  Edit edtdlinha{*this, "edtdlinha", &Panel1};
  Label Label18{*this, "Label18", &Panel1, "bf (m)"};
  Edit edtbf{*this, "edtbf", &Panel1};
  Label Label19{*this, "Label19", &Panel1, "hf (m)"};
  Edit edthf{*this, "edthf", &Panel1};

  // Materials, steel and commands.
  Group Panel3{*this, "Panel3"};
  Label Label4{*this, "Label4", &Panel3, "fck (MPa)"};
  Edit edtfck{*this, "edtfck", &Panel3};
  Label Label6{*this, "Label6", &Panel3, "Es (MPa)"};
  Edit edtes{*this, "edtes", &Panel3};
  Label Label13{*this, "Label13", &Panel3, "γ"};
  Label Label14{*this, "Label14", &Panel3, "c"};
  Edit edtgamac{*this, "edtgamac", &Panel3};  // read by no handler
  ComboBox ComboBox1{*this, "ComboBox1", &Panel3, "Armadura", {"Simples", "Dupla"}};
  Label Label7{*this, "Label7", &Panel3, "As (cm²)"};
  Edit edtAS{*this, "edtAS", &Panel3};
  Label Label5{*this, "Label5", &Panel3, "As' (cm²)"};
  Edit edtASLINHA{*this, "edtASLINHA", &Panel3};
  Button Button1{*this, "Button1", &Panel3, "Leitura dos dados"};
  Button BitBtn1{*this, "BitBtn1", &Panel3, "&Fechar"};

  // Pictures and results.
  Group Panel2{*this, "Panel2"};
  Picture Image1{*this, "Image1", &Panel2};  // rectangle: bw, d, d'
  Picture Image2{*this, "Image2", &Panel2};  // T: bf, hf, bw, d, d'

  Group Panel4{*this, "Panel4", &Panel2};
  Label StaticText2{*this, "StaticText2", &Panel4, "Momento de Fissuração"};
  Label Label17{*this, "Label17", &Panel4, "Mr (KN.m)"};
  Edit edtmr{*this, "edtmr", &Panel4};

  // The characteristics table: a row button and three columns (gross,
  // homogenised, cracked) per row.
  Group Panel5{*this, "Panel5", &Panel2};
  Label StaticText3{*this, "StaticText3", &Panel5, "Características"};
  Label Label12{*this, "Label12", &Panel5, "da Seção"};
  Label Label9{*this, "Label9", &Panel5, "Estádio I"};
  Label Label10{*this, "Label10", &Panel5, "Estádio I "};
  Label Label16{*this, "Label16", &Panel5, "homog."};
  Label Label11{*this, "Label11", &Panel5, "Estádio II"};
  Button btnA{*this, "btnA", &Panel5, "Áreas (cm²)"};
  Edit edtA1{*this, "edtA1", &Panel5};
  Edit edtA2{*this, "edtA2", &Panel5};
  Edit edtA3{*this, "edtA3", &Panel5};
  Button btnYS{*this, "btnYS", &Panel5, "LN.s (cm)"};
  Edit edtYS1{*this, "edtYS1", &Panel5};
  Edit edtYS2{*this, "edtYS2", &Panel5};
  Edit edtYS3{*this, "edtYS3", &Panel5};
  Button btnYI{*this, "btnYI", &Panel5, "LN.i (cm)"};
  Edit edtYI1{*this, "edtYI1", &Panel5};
  Edit edtYI2{*this, "edtYI2", &Panel5};
  Edit edtYI3{*this, "edtYI3", &Panel5};
  Button btnI{*this, "btnI", &Panel5, "Inércias (cm4)"};
  Edit edtI1{*this, "edtI1", &Panel5};
  Edit edtI2{*this, "edtI2", &Panel5};
  Edit edtI3{*this, "edtI3", &Panel5};

  Memo Memo1{*this, "Memo1", &Panel2};  // under the table; written by no handler

  // Saves the calculation memorial; usable once the data have been read.
  Button btnMemorial{*this, "btnMemorial", nullptr, "Memorial"};

  // The item texts of the two choice combos.
  static constexpr const char* kRectangular = "Seção Retangular";
  static constexpr const char* kTee = "Seção Tê";
  static constexpr const char* kSimple = "Simples";
  static constexpr const char* kDouble = "Dupla";

  void ComboBox2Change();
  void ComboBox1Change();
  void Button1Click();
  void btnAClick();
  void btnYSClick();
  void btnYIClick();
  void btnIClick();
  void BitBtn1Click();

  // The twelve table fields row by row: edtA1, edtA2, edtA3, edtYS1, ...,
  // edtI3.
  std::array<Edit*, 12> TableFields();

  // Hints beside the fields (common/hints.h).
  void ListHints(std::vector<Hint>& hints) const override;

  // The drawing of the section type read (unit5_memorial.cpp).
  std::vector<MemorialDrawing> MemorialDrawings() const override;

 private:
  // The section as read (in m), for the memorial's drawing.
  void SketchSection();
  std::optional<SectionSketch> sketch_;

  // Sets every table field to a single blank, row by row.
  void BlankTable();
  // Disables the four row buttons.
  void DisableRows();
  // Whether the homogenised and cracked quantities take the compression steel.
  bool DoubleSteel() const { return u_.reinforcementKind == 2; }
  // Rounds `value` (the memorial's `symbol`) to 2 decimals in place and
  // writes it into `field`.
  void ShowRounded(Real& value, Control& field, const char* symbol);

  // The memorial's side of the window (unit5_memorial.cpp): the results it
  // lists, the inputs of the reading, the section the formulas read, and
  // the lengths in cm.
  void SetUpMemorial();
  std::vector<CalcTrace::Input> ReadingInputs() const;
  section::Shape Shape() const;
  void TraceCentimetres();

  Unit5Values& u_;
};

}  // namespace dorva
