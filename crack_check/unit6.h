// The crack-width window: checks the crack opening (ELS-W) of a rectangular
// section with tension steel against the limit of the chosen aggressiveness
// class. "Verificar" reads the section, shows the cracking moment Mr and, when
// Md reaches it, the characteristic crack width wk from the steel stress
// under Mg1 + Mg2 + ψ1·Mq, the class limit and the verdict.
//
// The section formulas live in section_props/section_calc.h, those of the
// check in crack_calc.h; the values live in the program's Unit6Values and
// outlive the window, the class limit among them.
//
// The check of a T section (TForm8, unit8.h) is this window with a flange:
// it reads bf and hf, and its section settles and its shape factor follow
// the T. What differs is behind the protected hooks below; everything else
// is this window's own code.
#pragma once

#include <string>
#include <vector>

#include "common/form.h"
#include "crack_check/crack_calc.h"
#include "crack_check/unit6_values.h"
#include "section_props/section_steps.h"

namespace dorva {

class Session;

class TForm6 : public Form {
 public:
  // The class's name, as data files and the manual name it.
  static constexpr const char* kClassName = "TForm6";

  explicit TForm6(Session& session);

  // Input data.
  Group Panel1{*this, "Panel1"};
  Label Label8{*this, "Label8", &Panel1, "Dados de Entrada"};
  Label Label6{*this, "Label6", &Panel1, "Mg"};
  Label Label76{*this, "Label76", &Panel1, "1"};
  Edit edtmg1{*this, "edtmg1", &Panel1};
  Label Label33{*this, "Label33", &Panel1, "kN.m"};
  Label Label78{*this, "Label78", &Panel1, "Mg"};
  Label Label79{*this, "Label79", &Panel1, "2"};
  Edit edtmg2{*this, "edtmg2", &Panel1};
  Label Label34{*this, "Label34", &Panel1, "kN.m"};
  Label Label35{*this, "Label35", &Panel1, "Mq"};
  Edit edtmq{*this, "edtmq", &Panel1};
  Label Label36{*this, "Label36", &Panel1, "kN.m"};
  Label Label45{*this, "Label45", &Panel1, "M"};
  Label Label47{*this, "Label47", &Panel1, "d"};
  Edit edtMD{*this, "edtMD", &Panel1};
  Label Label46{*this, "Label46", &Panel1, "kN.m"};
  Label Label1{*this, "Label1", &Panel1, "bw ="};
  Edit edtBw{*this, "edtBw", &Panel1};
  Label Label25{*this, "Label25", &Panel1, "m"};
  Label Label19{*this, "Label19", &Panel1, "h ="};
  Edit edtH{*this, "edtH", &Panel1};
  Label Label28{*this, "Label28", &Panel1, "m"};
  Label Label2{*this, "Label2", &Panel1, "d ="};
  Edit edtD{*this, "edtD", &Panel1};
  Label Label29{*this, "Label29", &Panel1, "m"};
  Label Label5{*this, "Label5", &Panel1, "fck ="};
  Edit edtFCK{*this, "edtFCK", &Panel1};
  Label Label27{*this, "Label27", &Panel1, "MPa"};
  Label Label20{*this, "Label20", &Panel1, "γ"};
  Label Label21{*this, "Label21", &Panel1, "c"};
  Label Label26{*this, "Label26", &Panel1, "="};
  Edit edtGAMAC{*this, "edtGAMAC", &Panel1};  // read; takes part in no result
  Label Label3{*this, "Label3", &Panel1, "Es ="};
  Edit edtes{*this, "edtes", &Panel1};
  Label Label4{*this, "Label4", &Panel1, "MPa"};
  ComboBox ComboBox7{*this, "ComboBox7", &Panel1, "Classe de Agressividade",
                     crack::ClassItems()};
  Label Label13{*this, "Label13", &Panel1, "ψ"};  // italic
  Label Label17{*this, "Label17", &Panel1, "1 "};
  Label Label7{*this, "Label7", &Panel1, "="};
  Edit edtps1{*this, "edtps1", &Panel1};
  Label Label16{*this, "Label16", &Panel1, "φ"};  // italic
  Label Label9{*this, "Label9", &Panel1, "barra"};
  Label Label11{*this, "Label11", &Panel1, "="};
  Edit edtFIB{*this, "edtFIB", &Panel1};
  Label Label10{*this, "Label10", &Panel1, "mm"};
  Label Label12{*this, "Label12", &Panel1, "As (cm²)"};
  Edit edtAS{*this, "edtAS", &Panel1};
  Button Button2{*this, "Button2", &Panel1, "Verificar"};
  Button BitBtn1{*this, "BitBtn1", &Panel1, "&Fechar"};

  // Results.
  Group Panel2{*this, "Panel2"};
  Label Label14{*this, "Label14", &Panel2, "Resultados"};
  Label Label30{*this, "Label30", &Panel2, "Mr ="};
  Edit edtmr{*this, "edtmr", &Panel2};
  Label Label31{*this, "Label31", &Panel2, "kN.m"};
  Edit edtNOTA1{*this, "edtNOTA1", &Panel2};  // whether the section cracks
  Label Label18{*this, "Label18", &Panel2, "w  ="};
  Label Label22{*this, "Label22", &Panel2, "k"};
  Edit edtwk{*this, "edtwk", &Panel2};
  Label Label23{*this, "Label23", &Panel2, "mm"};
  Label Label32{*this, "Label32", &Panel2, "w         ="};
  Label Label37{*this, "Label37", &Panel2, "k,máx."};
  Edit edtwklim{*this, "edtwklim", &Panel2};
  Label Label24{*this, "Label24", &Panel2, "mm"};
  Edit edtNOTA2{*this, "edtNOTA2", &Panel2};  // the verdict

  // Saves the calculation memorial; usable once "Verificar" has run.
  Button btnMemorial{*this, "btnMemorial", nullptr, "Memorial"};

  // Hints beside the fields (common/hints.h).
  void ListHints(std::vector<Hint>& hints) const override;
  std::vector<FieldTexts> TextsWritten() const override;

  void ComboBox7Change();
  void Button2Click();
  void BitBtn1Click();

 protected:
  // The steps whose values result fields show (CalcTrace::StepName).
  static constexpr CalcTrace::StepName kStepWk{"wk"};

  // A crack-width window of another section, with its own class name,
  // caption and unit values.
  TForm6(Session& session, Unit6Values& values, std::string className, std::string caption);

  // What the reading of "Verificar" does that depends on the section, in
  // the order it runs:
  // the flange, right after h has been read (lengths in m): a rectangle has
  // none, bf = bw and hf = 0;
  virtual void ReadFlange();
  // the section the formulas read, once the lengths are in cm, As is read
  // and As' = d' = 0: a rectangle has bf = bw when hf = 0; stated in the
  // memorial;
  virtual void SettleSection(CalcTrace& t);
  // the cracking-moment shape factor α, once x_II and I_II are kept: 1.5
  // for the rectangle.
  virtual void TakeShapeFactor(CalcTrace& t);
  // The inputs of "Verificar" the memorial lists (unit6_memorial.cpp).
  virtual std::vector<CalcTrace::Input> CheckInputs() const;

  Unit6Values& u_;

 private:
  // Reads the section and shows its cracking moment Mr; on return every
  // section value of the check is stored.
  void ReadSectionAndShowMr();
  // The crack width of a cracked section, the limit and the verdict.
  void CheckCrackWidth();

  // The memorial's side of the window (unit6_memorial.cpp): the results it
  // lists and the section the formulas read.
  void SetUpMemorial();
  section::Shape Shape() const;
};

}  // namespace dorva
