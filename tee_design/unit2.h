// The T-section design window: reads the section, the magnitude of the
// design moment and the materials, takes the moment sign and the limit x/d
// from two combos, and designs the tension steel with the simplified stress
// block. A positive moment puts the flange in compression (a rectangle of
// width bf while the block stays in the flange, a T otherwise); a negative
// one the web (a rectangle of width bw). A section too small for tension
// steel alone shows the double-reinforcement group, which designs the
// compression steel.
//
// The values live in the program's Unit2Values, so the two combo choices
// survive closing and reopening the window.
#pragma once

#include <optional>

#include "common/form.h"
#include "common/strain.h"
#include "tee_design/unit2_values.h"

namespace dorva {

class Session;

class TForm2 : public Form {
 public:
  // The class's name, as data files and the manual name it.
  static constexpr const char* kClassName = "TForm2";

  explicit TForm2(Session& session);

  // Inputs.
  Group Panel1{*this, "Panel1"};
  Label StaticText1{*this, "StaticText1", &Panel1, "Dados de Entrada"};
  Label Label1{*this, "Label1", &Panel1, "bw (m)"};
  Edit edtBw{*this, "edtBw", &Panel1};
  Label Label2{*this, "Label2", &Panel1, "d (m)"};
  Edit edtD{*this, "edtD", &Panel1};
  Label Label3{*this, "Label3", &Panel1, "bf (m)"};
  Edit edtBf{*this, "edtBf", &Panel1};
  Label Label4{*this, "Label4", &Panel1, "hf (m)"};
  Edit edtHf{*this, "edtHf", &Panel1};
  Label Label5{*this, "Label5", &Panel1, "γc"};
  Edit edtGAMAC{*this, "edtGAMAC", &Panel1};
  Label Label6{*this, "Label6", &Panel1, "γs"};
  Edit edtGAMAS{*this, "edtGAMAS", &Panel1};
  Group Bevel1{*this, "Bevel1", &Panel1};  // the frame around Md and its sign
  Label Label7{*this, "Label7", &Panel1, "| Md | (kN.m)"};
  Edit edtMD{*this, "edtMD", &Panel1};
  ComboBox ComboBox1{*this, "ComboBox1", &Panel1, "Selecionar", {"positivo", "negativo"}};
  Label Label8{*this, "Label8", &Panel1, "fck (MPa)"};
  Edit edtFCK{*this, "edtFCK", &Panel1};
  Label Label9{*this, "Label9", &Panel1, "KXLIM"};
  ComboBox ComboBox2{*this, "ComboBox2", &Panel1, "Selecionar", {"0,628", "0,5", "0,4"}};
  Button Button1{*this, "Button1", &Panel1, "Calcular"};
  Button BitBtn1{*this, "BitBtn1", &Panel1, "&Fechar"};

  // The drawing of the section.
  Group Panel2{*this, "Panel2"};
  Picture Image1{*this, "Image1", &Panel2};

  // Results.
  Group Panel3{*this, "Panel3"};
  Label StaticText2{*this, "StaticText2", &Panel3, "Resultados"};
  Group Bevel3{*this, "Bevel3", &Panel3};  // the frame around As
  Label Label10{*this, "Label10", &Panel3, "As ="};
  Edit edtASSIMPLES{*this, "edtASSIMPLES", &Panel3};
  Label Label11{*this, "Label11", &Panel3, "cm²"};
  Label Label12{*this, "Label12", &Panel3, "KX (x/d)"};
  Edit edtKX{*this, "edtKX", &Panel3};
  Label Label13{*this, "Label13", &Panel3, "KZ (z/d)"};
  Edit edtKZ{*this, "edtKZ", &Panel3};

  // Notes: the moment sign, the kind of section (or too small), the domain.
  Group Panel4{*this, "Panel4"};
  Edit edtNOTA1{*this, "edtNOTA1", &Panel4};
  Edit edtNOTA2{*this, "edtNOTA2", &Panel4};
  Edit edtNOTA3{*this, "edtNOTA3", &Panel4};

  // Double reinforcement, hidden until a section is too small.
  Group GroupBox1{*this, "GroupBox1", nullptr, "Armadura Dupla"};
  Label Label14{*this, "Label14", &GroupBox1, "d' (m)"};
  Edit edtDLINHA{*this, "edtDLINHA", &GroupBox1};
  Button Button2{*this, "Button2", &GroupBox1, "Calcular"};
  Label Label15{*this, "Label15", &GroupBox1, "As' (cm²)"};
  Edit edtASLINHA{*this, "edtASLINHA", &GroupBox1};
  Label Label16{*this, "Label16", &GroupBox1, "As (cm²)"};
  Edit edtASDUPLA{*this, "edtASDUPLA", &GroupBox1};

  // The empty field in the place of GroupBox1.
  Memo Memo1{*this, "Memo1"};

  // Opens the T detailing with the section and the steel; hidden until a
  // calculation writes results.
  Button btndet{*this, "btndet", nullptr, "Detalhamento"};

  // Saves the calculation memorial; usable once "Calcular" has run.
  Button btnMemorial{*this, "btnMemorial", nullptr, "Memorial"};

  void ComboBox1Change();
  void ComboBox2Change();
  void Button1Click();
  void Button2Click();
  void btndetClick();
  void BitBtn1Click();

  // Whether the steel that goes on to detailing is the double design's: the
  // last "Calcular" found the section too small (the double-reinforcement
  // group is shown). Then As comes from edtASDUPLA with As' from
  // edtASLINHA, else As from edtASSIMPLES and no As'.
  bool DoubleDesignGoesOn() const { return GroupBox1.shown(); }
  const Control& RequiredSteelField() const;

  // What the last "Calcular" of this window reached: domain 2 or 3 as its
  // note decides (x/d below tee::kDomain23 or not), 4 for a section too small for
  // tension steel alone; none before one, while one runs, after one that
  // stopped with an error or with no sign chosen. With values() it gives the
  // strain diagram (strain_geometry.h).
  const std::optional<strain::Domain>& reached() const { return reached_; }
  // Whether the moment of that "Calcular" was negative (the sign may have
  // been changed in its list since).
  bool reachedNegative() const { return reachedNegative_; }
  const Unit2Values& values() const { return u_; }

  // The section drawing and, after a "Calcular" that reached a domain, its
  // strain diagram (unit2_memorial.cpp).
  std::vector<MemorialDrawing> MemorialDrawings() const override;

  // The texts the window writes into its notes.
  static constexpr const char* kPositive = "Calculado para Md positivo";
  // Hints beside the fields (common/hints.h).
  void ListHints(std::vector<Hint>& hints) const override;
  std::vector<FieldTexts> TextsWritten() const override;

  static constexpr const char* kNegative = "Calculado para Md negativo";
  static constexpr const char* kRectangleFlange = "Seção Retangular, y < Hf, y = 0.8x";
  static constexpr const char* kTee = "Seção Tê, y > Hf, y = 0.8x";
  static constexpr const char* kRectangle = "Seção Retangular";
  static constexpr const char* kTooSmall = "Aumente o \"d\" ou dimensione para armadura dupla";
  static constexpr const char* kDomain2 = "Domínio 2";
  static constexpr const char* kDomain3 = "Domínio 3";

 private:
  // The steps whose values result fields show (CalcTrace::StepName).
  static constexpr CalcTrace::StepName kStepAs{"As"};
  static constexpr CalcTrace::StepName kStepKX{"KX"};
  static constexpr CalcTrace::StepName kStepKZ{"KZ"};
  static constexpr CalcTrace::StepName kStepAsLinha{"As'"};

  // Reads the eight section and material fields into the unit values, in
  // order, and sets fyk.
  void ReadSection();
  // KMD of moment M over width b, the discriminant and KX, each stored.
  void NeutralAxis(const Term& M, const Term& b, const Term& fcd);
  void PositiveMoment();
  void NegativeMoment();
  void RectangleSteps();
  void TeeSteps(const Term& fcd);
  // Shows the results place and hides the double-reinforcement group.
  void ShowResultsPlace();
  // The too-small message: shows the double-reinforcement group instead.
  void SectionTooSmall();
  // Domain note for the KX in the unit values (boundary tee::kDomain23).
  void DomainNote();
  // Rounds KX, KZ and As, stores them, and writes As, KX, KZ.
  void WriteResults();

  Session& session_;
  // The memorial's side of the window (unit2_memorial.cpp): the results it
  // lists, the inputs of each button, and the steps several paths share.
  void SetUpMemorial();
  std::vector<CalcTrace::Input> CalculationInputs() const;
  std::vector<CalcTrace::Input> DoubleInputs() const;
  // fcd and fyd, held in extended precision; Mlim and KZ, stored.
  Term TraceFcd();
  Term TraceFyd();
  Term TraceMlim(const Term& fcd);
  Term TraceKZ();
  // The domain the note states for KX (2 below tee::kDomain23, 3 above),
  // recorded with why; none, at the boundary exactly.
  std::optional<strain::Domain> TraceDomain();

  Unit2Values& u_;
  std::optional<strain::Domain> reached_;
  std::optional<strain::Domain> reaching_;
  // The section the memorial draws: read whole by the part that ran last,
  // with the d' of a double reinforcement it computed.
  bool sectionRead_ = false;
  std::optional<Real> dLinha_;  // while "Calcular" runs
  bool reachedNegative_ = false;  // the sign of the "Calcular" that reached it
};

}  // namespace dorva
