// The rectangular section design window: reads the section, the moments and
// the materials, forms the design moment, finds the limit moment, the strain
// domain and the tension steel, and in domain 4 sizes the double
// reinforcement. The formulas live in rect_calc.h; this class moves texts in
// and out, stores each value as it is computed and shows or hides controls.
#pragma once

#include <initializer_list>
#include <optional>

#include "common/form.h"
#include "common/strain.h"
#include "rect_design/rect_calc.h"
#include "rect_design/unit1_values.h"

namespace dorva {

class Session;

class TForm1 : public Form {
 public:
  // The class's name, as data files and the manual name it.
  static constexpr const char* kClassName = "TForm1";

  explicit TForm1(Session& session);

  // Inputs.
  Group Panel1{*this, "Panel1"};
  Label StaticText1{*this, "StaticText1", &Panel1, "Dados de Entrada - ELU"};
  Edit edtmg1{*this, "edtmg1", &Panel1};
  ComboBox ComboBox4{*this, "ComboBox4", &Panel1, "", {"1,3", "1,4"}};
  Edit edtmg2{*this, "edtmg2", &Panel1};
  ComboBox ComboBox5{*this, "ComboBox5", &Panel1, "", {"1,3", "1,4", "1,5"}};
  Edit edtmq{*this, "edtmq", &Panel1};
  ComboBox ComboBox6{*this, "ComboBox6", &Panel1, "", {"1,3", "1,4", "1,5"}};
  ComboBox ComboBox2{*this, "ComboBox2", &Panel1, "Tipo de Aço", {"CA 50"}};
  Edit edtGAMAS{*this, "edtGAMAS", &Panel1};
  Edit edtBw{*this, "edtBw", &Panel1};
  Edit edtFCK{*this, "edtFCK", &Panel1};
  Edit edtH{*this, "edtH", &Panel1};
  Edit edtGAMAC{*this, "edtGAMAC", &Panel1};
  Edit edtD{*this, "edtD", &Panel1};
  ComboBox ComboBox1{*this, "ComboBox1", &Panel1, "Selecionar", {"0,628", "0,5", "0,4"}};
  Button Button1{*this, "Button1", &Panel1, "Calcular"};
  Button BitBtn1{*this, "BitBtn1", &Panel1, "&Fechar"};

  // The drawing of the section.
  Group Panel2{*this, "Panel2"};
  Picture Image1{*this, "Image1", &Panel2};

  // Results (disabled as a whole).
  Group Panel3{*this, "Panel3"};
  Label StaticText2{*this, "StaticText2", &Panel3, "Resultados"};
  Group Bevel1{*this, "Bevel1", &Panel3};  // the frame around As and Md
  Edit edtASSIMPLES{*this, "edtASSIMPLES", &Panel3};
  Edit edtMD{*this, "edtMD", &Panel3};
  Edit edtKX{*this, "edtKX", &Panel3};
  Edit edtx{*this, "edtx", &Panel3};
  Edit edtKZ{*this, "edtKZ", &Panel3};
  Edit edtz{*this, "edtz", &Panel3};

  // Notes (disabled as a whole).
  Group Panel4{*this, "Panel4"};
  Edit edtNOTA{*this, "edtNOTA", &Panel4};
  Label Label12{*this, "Label12", &Panel4, "ε"};
  Label Label13{*this, "Label13", &Panel4, "c"};
  Edit edtEPSONC{*this, "edtEPSONC", &Panel4};
  Label Label48{*this, "Label48", &Panel4, "‰"};
  Label Label3{*this, "Label3", &Panel4, "ε"};
  Label Label4{*this, "Label4", &Panel4, "s"};
  Edit edtEPSONS{*this, "edtEPSONS", &Panel4};
  Label Label49{*this, "Label49", &Panel4, "‰"};
  Edit edtMDMAX{*this, "edtMDMAX", &Panel4};
  Edit edtDMIN{*this, "edtDMIN", &Panel4};
  Label Label45{*this, "Label45", &Panel4, "M  ="};
  Label Label47{*this, "Label47", &Panel4, "d"};
  Edit edtMD2{*this, "edtMD2", &Panel4};
  Label Label46{*this, "Label46", &Panel4, "kN.m"};

  // Double reinforcement (hidden until a domain-4 result).
  Group GroupBox1{*this, "GroupBox1", nullptr, "Armadura Dupla"};
  Edit edtDLINHA{*this, "edtDLINHA", &GroupBox1};
  Button Button2{*this, "Button2", &GroupBox1, "Calcular"};
  Label Label17{*this, "Label17", &GroupBox1, "As' (cm²)"};
  Edit edtASLINHA{*this, "edtASLINHA", &GroupBox1};
  Label Label18{*this, "Label18", &GroupBox1, "As (cm²)"};
  Edit edtASDUPLA{*this, "edtASDUPLA", &GroupBox1};

  Button btndet{*this, "btndet", nullptr, "Detalhamento"};
  // Saves the calculation memorial; usable once "Calcular" has run.
  Button btnMemorial{*this, "btnMemorial", nullptr, "Memorial"};

  void ComboBox1Change();
  void ComboBox4Change();
  void ComboBox5Change();
  void ComboBox6Change();
  void Button1Click();
  void Button2Click();
  void btndetClick();
  void BitBtn1Click();

  // Domain 4 as "Calcular" decides it: Md as formed, before its rounding,
  // above the rounded Mdmax. The hand-off and ΔM follow the same decision.
  bool Domain4() const;
  // The field holding the As that goes on to detailing: the double design's
  // in domain 4 (Domain4), else the simple design's.
  const Control& RequiredSteelField() const;

  // The domain the last "Calcular" of this window reached (4 when Md exceeds
  // Mdmax): none before one, while one runs and after one that stopped with
  // an error. With values() it gives the strain diagram (strain_geometry.h).
  const std::optional<strain::Domain>& reached() const { return reached_; }
  const Unit1Values& values() const { return u_; }

  // The section drawing and, after a "Calcular" that completed, its strain
  // diagram (unit1_memorial.cpp).
  std::vector<MemorialDrawing> MemorialDrawings() const override;

  // Hints beside the fields (common/hints.h).
  void ListHints(std::vector<Hint>& hints) const override;
  std::vector<FieldTexts> TextsWritten() const override;

  static constexpr const char* kDomain4 =
      "Domínio 4: aumente d e h, ou dimensione para armadura dupla";

  // A combo item and the fixed value it stands for.
  struct FixedFactor {
    const char* text;
    double value;
  };

 private:
  // The steps whose values result fields show (CalcTrace::StepName).
  static constexpr CalcTrace::StepName kStepMd{"Md"};
  static constexpr CalcTrace::StepName kStepMdmax{"Mdmax"};
  static constexpr CalcTrace::StepName kStepDmin{"dmin"};
  static constexpr CalcTrace::StepName kStepAs{"As"};
  static constexpr CalcTrace::StepName kStepKX{"KX"};
  static constexpr CalcTrace::StepName kStepKZ{"KZ"};
  static constexpr CalcTrace::StepName kStepX{"x"};
  static constexpr CalcTrace::StepName kStepZ{"z"};
  static constexpr CalcTrace::StepName kStepEpsC{"εc"};
  static constexpr CalcTrace::StepName kStepEpsS{"εs"};
  static constexpr CalcTrace::StepName kStepAsLinha{"As'"};

  // Reads a partial-factor combo: its fixed texts in `order`, else a number.
  void ReadFactor(const Control& combo, Real& factor,
                  std::initializer_list<FixedFactor> order);
  void ResetDisplay();
  void ShowDomain4();
  // Writes the domain's note, solves ξ for KMD (or takes ξlim when `atLimit`)
  // and stores and shows KZ, As, KX, the strains, x and z of the domain's row.
  void DesignInDomain(rect::Domain domain, const Term& KMD, bool atLimit);

  // The memorial's side of the window (unit1_memorial.cpp): the results it
  // lists, the inputs of "Calcular", and the steps whose formula depends on
  // the domain.
  void SetUpMemorial();
  std::vector<CalcTrace::Input> CalculationInputs() const;
  // The domain whose range holds KMD (rect::InDomain, as rect::Classify
  // tries them), recorded with why; None, recording nothing, when none does.
  rect::Domain TraceDomain(const Term& KMD, const Term& KMDlim);
  // In no domain: whether the section is designed at the limit ratio
  // (rect::AtLimitRatio), recorded either way.
  bool TraceAtLimitRatio(const Term& KMD, const Term& KMDlim);
  // ξ (found by bisection, or the limit itself) and KZ(ξ), as steps.
  Term TraceXi(rect::Domain domain, const Term& KMD, bool atLimit);
  Term TraceKZ(rect::Domain domain, const Term& xi);

  Session& session_;
  Unit1Values& u_;
  std::optional<strain::Domain> reached_;
  // The section the memorial draws: read whole by "Calcular", with the d'
  // of a double reinforcement computed since.
  bool sectionRead_ = false;
  std::optional<Real> dLinha_;
};

}  // namespace dorva
