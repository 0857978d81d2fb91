// A detailing window: takes the required tension steel (and compression
// steel with "Armadura dupla"), chooses a standard option of bars for each
// ("Calcular "), checks the option against the minimum and maximum
// reinforcement, arranges the bars in layers across the web and computes
// the real effective depth with its verdict ("Detalhar"). The cover, the
// execution tolerance, the aggregate and the compression-steel choice come
// from four combos.
//
// The rectangular detailing (TForm3, unit3.h) and the T detailing
// (tee_detailing/) are this window: the T adds its flange fields bf and hf,
// whose overhangs count in the concrete area of the limits of
// reinforcement, and lays its bars out across the web like the rectangle.
// Each has its own caption, unit values and "ELS-W" road. The T lays out
// a negative moment's bars under the top face (SetTensionAtTop): cover,
// stirrup and layers measured from the top, d real from the top face of
// the bars' centroid to the bottom face, the captions and the memorial
// saying "armadura negativa".
//
// The formulas live in detail_calc.h; this class moves texts in and out,
// stores each value as it is computed and shows or hides controls. The
// values live in the program's unit values of the window, so the settings,
// the options and a raised bar count survive closing and reopening it.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "common/form.h"
#include "rect_detailing/bar_layout.h"
#include "rect_detailing/detail_calc.h"
#include "rect_detailing/detailing_values.h"

namespace dorva {

class Session;

class DetailingWindow : public Form {
 public:
  // Inputs.
  Group Panel1{*this, "Panel1"};
  Label StaticText1{*this, "StaticText1", &Panel1, "Dados de Entrada"};
  Label Label2{*this, "Label2", &Panel1, "bw (m)"};
  Edit edtBw{*this, "edtBw", &Panel1};
  Label Label3{*this, "Label3", &Panel1, "h (m)"};
  Edit edtH{*this, "edtH", &Panel1};
  Label Label4{*this, "Label4", &Panel1, "dt (m)"};
  Edit edtD{*this, "edtD", &Panel1};
  Label Label5{*this, "Label5", &Panel1, "φ"};
  Label Label6{*this, "Label6", &Panel1, "est."};
  Edit edtFIE{*this, "edtFIE", &Panel1};
  Label Label8{*this, "Label8", &Panel1, "(mm)"};
  Label Label9{*this, "Label9", &Panel1, "γ"};
  Label Label10{*this, "Label10", &Panel1, "c"};
  Edit edtGAMAC{*this, "edtGAMAC", &Panel1};
  Label Label11{*this, "Label11", &Panel1, "γ"};
  Label Label12{*this, "Label12", &Panel1, "s"};
  Edit edtGAMAS{*this, "edtGAMAS", &Panel1};
  ComboBox ComboBox4{*this, "ComboBox4", &Panel1, "Tipo de brita",
                     {"Brita 0  (9,5mm)", "Brita 1  (19mm)", "Brita 2  (25mm)",
                      "Brita 3  (38mm)"}};
  Label Label16{*this, "Label16", &Panel1, "fck(MPa)"};
  Edit edtFCK{*this, "edtFCK", &Panel1};
  ComboBox ComboBox3{*this, "ComboBox3", &Panel1, "Arm. de compressão",
                     {"Armadura dupla", "Apenas porta estribos"}};
  Label Label17{*this, "Label17", &Panel1, "As (cm²)"};
  Edit edtAST{*this, "edtAST", &Panel1};
  Label Label1{*this, "Label1", &Panel1, "As' (cm²)"};
  Edit edtASTLINHA{*this, "edtASTLINHA", &Panel1};
  Group GroupBox1{*this, "GroupBox1", &Panel1, "Proteção e Cobrimento"};
  ComboBox ComboBox1{*this, "ComboBox1", &GroupBox1, "Classe de Agressividade",
                     {"I -  Fraca", "II-  Moderada", "III- Forte", "IV- Muito Forte"}};
  ComboBox ComboBox2{*this, "ComboBox2", &GroupBox1, "Tolerância de Execução",
                     {"5 mm", "10 mm", ""}};
  Button Button2{*this, "Button2", &Panel1, "Calcular "};
  Button Button1{*this, "Button1", &Panel1, "Detalhar"};
  Button BitBtn1{*this, "BitBtn1", &Panel1, "&Fechar"};

  // Results.
  Group Panel2{*this, "Panel2"};
  Label StaticText2{*this, "StaticText2", &Panel2, "Resultados"};
  Picture Image1{*this, "Image1", &Panel2};  // bottom of a section, two layers
  Label Label13{*this, "Label13", &Panel2, "As :"};
  Edit edtASTTAB{*this, "edtASTTAB", &Panel2};
  Label Label7{*this, "Label7", &Panel2, "As' :"};
  Edit edtASTLTAB{*this, "edtASTLTAB", &Panel2};
  Edit edtNOTA1{*this, "edtNOTA1", &Panel2};
  Edit edtNOTA2{*this, "edtNOTA2", &Panel2};
  Label Label14{*this, "Label14", &Panel2, "Detalhamento da armadura positiva"};
  Memo Memo1{*this, "Memo1", &Panel2};
  Label Label15{*this, "Label15", &Panel2, "Detalhamento da armadura negativa"};
  Memo Memo2{*this, "Memo2", &Panel2};
  Group ded{*this, "ded", &Panel2, "Altura Útil Real - Armadura Positiva"};
  Label Label19{*this, "Label19", &ded, "d ="};
  Edit edtdrap{*this, "edtdrap", &ded};
  Label Label21{*this, "Label21", &ded, "m"};
  Edit edtNOTA3{*this, "edtNOTA3", &ded};
  // Never shown: the effective depth of the compression steel.
  Group GroupBox3{*this, "GroupBox3", &Panel2, "Altura Útil Real - Armadura Negativa"};
  Label Label20{*this, "Label20", &GroupBox3, "d ="};
  Edit edtdran{*this, "edtdran", &GroupBox3};
  Label Label22{*this, "Label22", &GroupBox3, "m"};
  Edit edtNOTA4{*this, "edtNOTA4", &GroupBox3};

  Button Button3{*this, "Button3", nullptr, "ELS-W"};
  // Saves the calculation memorial; usable once "Calcular " has run.
  Button btnMemorial{*this, "btnMemorial", nullptr, "Memorial"};

  void ComboBox1Change();
  void ComboBox2Change();
  void ComboBox3Change();
  void ComboBox4Change();
  void Button2Click();
  void Button1Click();
  // "ELS-W": opens the crack-width check with this window's texts.
  virtual void Button3Click() = 0;
  void BitBtn1Click();

  // Filled by the road from a double design: `text` is the As' the design
  // requires, written into edtASTLINHA. When it reads as an area above zero
  // the compression choice starts at "Armadura dupla", as if picked, and a
  // later "Apenas porta estribos" is hinted as leaving that area out.
  void ReceiveCompressionSteel(const std::string& text);

  // What the last "Detalhar" of this window laid out, for the drawing of the
  // bars (bar_layout.h): none before one, after one that stopped with an
  // error, a note on the limits or tension bars that do not fit, and after a
  // "Calcular " since.
  const std::optional<detailing::LayoutRecord>& laidOut() const { return layoutShown_; }

  // Whether the tension bars go under the top face (a T's negative moment).
  bool tensionAtTop() const { return tensionAtTop_; }

  // The diameter of the tension bars of the option "Calcular " chose (mm);
  // none while no option is chosen.
  std::optional<Real> TensionBarDiameter() const;

  // The picture of the layers and, after a "Detalhar" that laid the bars
  // out, the bars drawn as laid out (detailing_memorial.cpp).
  std::vector<MemorialDrawing> MemorialDrawings() const override;

  // Hints beside the fields (common/hints.h): a dimension, diameter or
  // factor typed negative, a T's flange included; a class, tolerance or
  // aggregate not chosen in this window (none chosen in the run: taken as 0);
  // porta estribos in place of the As' a double design requires.
  void ListHints(std::vector<Hint>& hints) const override;
  std::vector<FieldTexts> TextsWritten() const override;

  // A combo item and the fixed value it stands for.
  struct FixedValue {
    const char* text;
    double value;
  };

 protected:
  // The steps whose values result fields show (CalcTrace::StepName).
  static constexpr CalcTrace::StepName kStepDReal{"d real"};

  DetailingWindow(Session& session, std::string className, std::string caption,
                  DetailingValues& values);
  // A T's flange fields: read after d, their overhangs counted in the
  // concrete area of the limits of reinforcement. A rectangle has none.
  void UseFlange(const Control& bf, const Control& hf);
  // Where the tension bars go: under the top face (a negative moment) or,
  // as always for the rectangle, over the bottom face. Sets the captions of
  // the memos and of d real and the memorial's names of the results; a
  // change of face drops the bars laid out for the other one.
  void SetTensionAtTop(bool top);
  // The list of the sign that sets the face, for the memorial's inputs.
  void UseSign(const Control& list) { signField_ = &list; }

  Session& session_;

 private:
  // Stores the value of the item equal to the combo's text; any other text
  // changes nothing.
  static void Match(const Control& combo, Real& value, std::initializer_list<FixedValue> items);
  // Chooses the option of `As` into `row` and `AsOpt` and writes its text
  // into `field`; false, with no option, when As lies above the table.
  bool ShowOption(Real As, int& row, Real& AsOpt, Control& field);
  // The arrangement of the row's bars across W; stores the trial count and
  // the bars per layer, and raises an odd count in layers of two.
  detailing::Arrangement ArrangeRow(int row, Ext W, Real ah);
  // Tension steel: arrangement, memo lines, centroid, d_real and verdict.
  void LayOutTension(const Term& W, Real ah, Real av, Real c, Real phit, Real h, Real d);
  // Compression steel: arrangement and memo lines only.
  void LayOutCompression(const Term& W, Real ah, Real av);

  // The hints of the four settings' lists.
  void SettingHints(std::vector<Hint>& hints) const;
  // The texts of this window's own hints in force (ListHints: not the
  // stale results, which the memorial states itself), while the
  // calculation is written out.
  std::vector<std::string> HintTexts() const;
  // "Detalhar" states the window's hints that came into force since
  // "Calcular " stated its own (a setting changed in between).
  void NoteNewHints();

  // The memorial's side of the window (detailing_memorial.cpp): the results it
  // lists, the inputs of each button, how the bars of a row were arranged
  // (`which`: "tração" or "compressão"), its spacing s taken from the step,
  // and the layers and their centroid, the window's values as the steps
  // worked them out.
  void SetUpMemorial();
  // The results listed, the memos named by their captions.
  void NameOutputs();
  std::vector<CalcTrace::Input> OptionInputs() const;
  std::vector<CalcTrace::Input> LayoutInputs() const;
  void TraceArrangement(const detailing::Arrangement& a, int row, const Term& W, Real ah,
                        const std::string& which);
  detailing::Centroid TraceCentroid(Real c, Real phit, Real av, const detailing::Arrangement& a);

  DetailingValues& u_;
  bool tensionAtTop_ = false;
  const Control* signField_ = nullptr;
  // The As' handed by a double design, when above zero (cm²).
  std::optional<Real> requiredAsL_;
  std::vector<std::string> hintsNoted_;  // stated in the memorial since "Calcular "
  const Control* bfField_ = nullptr;
  const Control* hfField_ = nullptr;
  std::optional<detailing::LayoutRecord> layoutShown_;
  std::optional<detailing::LayoutRecord> layoutRunning_;  // built while "Detalhar" runs
};

}  // namespace dorva
