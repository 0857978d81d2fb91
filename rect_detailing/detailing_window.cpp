// A detailing window: its controls at the start, the four settings and the
// choice of the bar options. The layout ("Detalhar") is in
// detailing_layout.cpp.
#include "rect_detailing/detailing_window.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/errors.h"
#include "common/hints.h"
#include "common/number.h"
#include "common/session.h"

namespace dorva {

namespace {

using FixedValue = DetailingWindow::FixedValue;

// The settings' lists: each item and the value it stands for, and the name
// of that value in the hints (as the memorial names it among the inputs).
constexpr std::initializer_list<FixedValue> kClassItems = {
    {"I -  Fraca", 0.015}, {"II-  Moderada", 0.02}, {"III- Forte", 0.03},
    {"IV- Muito Forte", 0.04}};
// Values are in metres, so "10 mm" stands for 0.01. The texts have to equal the combo's items to
// the letter, because Match compares whole strings.
constexpr std::initializer_list<FixedValue> kToleranceItems = {{"5 mm", 0.005},
                                                               {"10 mm", 0.01}};
// These values are in millimetres, unlike the two lists above.
constexpr std::initializer_list<FixedValue> kAggregateItems = {
    {"Brita 0  (9,5mm)", 9.5}, {"Brita 1  (19mm)", 19.0}, {"Brita 2  (25mm)", 25.0},
    {"Brita 3  (38mm)", 38.0}};
// LayoutInputs spells the same names as literals of its own, so a change here has to be repeated
// there.
constexpr const char* kClassSymbol = "cmín (classe de agressividade)";
constexpr const char* kToleranceSymbol = "Δc (tolerância de execução)";
constexpr const char* kAggregateSymbol = "dmáx (brita)";

}  // namespace

// u_ refers to values held outside the window, which must outlive it. The constructor prepares the
// controls only and leaves settings from an earlier opening in force.
DetailingWindow::DetailingWindow(Session& session, std::string className, std::string caption,
                                 DetailingValues& values)
    : Form(session.host(), session.format(), std::move(className), std::move(caption)),
      session_(session), u_(values) {
  Label1.Hide();
  edtASTLINHA.Hide();
  Label7.Hide();
  edtASTLTAB.Hide();
  edtNOTA1.Hide();
  edtNOTA2.Hide();
  Label15.Hide();
  Memo2.Hide();
  GroupBox3.Hide();
  edtdran.Hide();
  edtNOTA4.Hide();
  // Stays disabled until Button2Click has found its options, so a layout cannot start from a
  // window that has chosen none.
  Button1.setEnabled(false);
  // A single empty line does not count as a layout: SetTensionAtTop looks for a line with text.
  Memo1.addLine("");

  // The handlers hold this, so the window must stay at its address for as long as its controls can
  // call them.
  ComboBox1.handler = [this] { ComboBox1Change(); };
  ComboBox2.handler = [this] { ComboBox2Change(); };
  ComboBox3.handler = [this] { ComboBox3Change(); };
  ComboBox4.handler = [this] { ComboBox4Change(); };
  Button2.handler = [this] { Button2Click(); };
  Button1.handler = [this] { Button1Click(); };
  Button3.handler = [this] { Button3Click(); };
  BitBtn1.handler = [this] { BitBtn1Click(); };
  SetUpMemorial();
}

// A text that matches no item leaves the value as it was, so the last valid choice stays in force.
void DetailingWindow::Match(const Control& combo, Real& value,
                            std::initializer_list<FixedValue> items) {
  for (const FixedValue& item : items) {
    if (combo.text() == item.text) {
      value = item.value;
      return;
    }
  }
}

void DetailingWindow::ComboBox1Change() { Match(ComboBox1, u_.cmin, kClassItems); }

void DetailingWindow::ComboBox2Change() { Match(ComboBox2, u_.dc, kToleranceItems); }

// Any other text matches neither test and changes neither the setting nor the visible fields.
void DetailingWindow::ComboBox3Change() {
  const std::string& t = ComboBox3.text();
  if (t == "Armadura dupla") {
    u_.compression = 1;
    edtASTLINHA.Show();
    edtASTLTAB.Show();
    Label1.Show();
    Label7.Show();
  }
  if (t == "Apenas porta estribos") {
    u_.compression = 0;
    Label1.Hide();
    Label7.Hide();
    edtASTLINHA.Hide();
    edtASTLTAB.Hide();
  }
}

void DetailingWindow::ComboBox4Change() { Match(ComboBox4, u_.dmax, kAggregateItems); }

// The text goes into the field whatever it says, but only a finite area above zero switches the
// window to double reinforcement: "0" is shown and changes nothing else.
void DetailingWindow::ReceiveCompressionSteel(const std::string& text) {
  edtASTLINHA.setText(text);
  // Not an area (nor one a calculation value can hold): "Calcular " says so
  // when it reads it.
  const std::optional<Ext> read = TryReadNumber(text, separator());
  // A number readable in extended range may exceed what a double holds; the cast then gives
  // infinity, which is refused here.
  if (!read || std::isinf(static_cast<double>(read->value()))) return;
  const Real AsL = *read;
  // Written as a negated "greater than" so that a NaN is refused as well as zero and negative
  // areas.
  if (!(Ext(AsL) > Ext(0))) return;
  // Kept apart from u_.AsL so that SettingHints can still warn if the user goes back to the choice
  // without compression steel.
  requiredAsL_ = AsL;
  // The handler is called explicitly after the text is set, so that u_.compression and the hidden
  // fields follow it.
  ComboBox3.setText("Armadura dupla");
  ComboBox3Change();
}

// Serves both steels: row, AsOpt and field are the outputs, and the field's address decides
// whether the trace says As or As'. When no option covers the area, row and AsOpt are both left at
// 0 and the result is false.
bool DetailingWindow::ShowOption(Real As, int& row, Real& AsOpt, Control& field) {
  CalcTrace& t = Trace();
  row = detailing::ChooseOption(u_.table, As);
  const std::string name = &field == &edtASTTAB ? "As" : "As'";
  // The option chosen, or the largest when none covers As.
  const detailing::BarOption& option = row == 0 ? u_.table.back() : u_.table[row - 1];
  const std::string text = detailing::OptionText(option, separator());
  if (!t.Branch(detailing::Covers<Term>(
                    t.In(name, As),
                    t.In(row == 0 ? "maior área da tabela" : "área da opção", option.area)),
                "a primeira opção da tabela que cobre " + name + ": " + text,
                "nenhuma opção da tabela cobre " + name + ": detalhe manualmente")) {
    // No option covers it: nothing is left for "Detalhar" to lay out, and
    // the caller disables it.
    AsOpt = 0.0;
    field.setText(detailing::kAboveTable);
    return false;
  }
  AsOpt = option.area;
  field.setText(text);
  return true;
}

// Starts the trace that Button1Click later continues, and clears the results of the earlier run
// before searching. The tension option comes first; compression is searched only if tension
// succeeded and the choice is 1.
void DetailingWindow::Button2Click() {
  // New options: the bars drawn go with the layout lines.
  layoutShown_.reset();
  BeginTrace("Escolha das opções de barras da tabela", OptionInputs());
  // Remembers the warnings present at this point, so that NoteNewHints adds only those that arise
  // later.
  hintsNoted_ = HintTexts();
  // Restores the counts that ArrangeRow may have raised; without this the search would start from
  // an altered table.
  u_.table = detailing::StandardOptions();
  Memo1.clearLines();
  Memo2.clearLines();
  edtNOTA1.Hide();
  edtNOTA2.Hide();
  edtdrap.setText("  ");
  edtdran.setText("  ");
  edtNOTA3.setText("  ");
  edtNOTA4.setText("   ");
  u_.As = Num(edtAST);
  if (u_.compression == 1) u_.AsL = Num(edtASTLINHA);
  // Above the table the press ends with the tension steel: As' is not
  // searched and edtASTLTAB keeps its text.
  if (!ShowOption(u_.As, u_.row, u_.AsOpt, edtASTTAB)) {
    // rowL and AsLOpt keep their earlier values on this path; the disabled button keeps a layout
    // from using them.
    Button1.setEnabled(false);
    return;
  }
  if (u_.compression == 1) {
    // The tension option is already found here, so the compression search alone decides: if it
    // fails, nothing can be laid out, not even the tension bars.
    Button1.setEnabled(ShowOption(u_.AsL, u_.rowL, u_.AsLOpt, edtASTLTAB));
  } else {
    // Clears the area of an earlier double choice, which would otherwise count towards the maximum
    // in Button1Click.
    u_.AsLOpt = 0.0;
    Button1.setEnabled(true);
  }
}

std::optional<Real> DetailingWindow::TensionBarDiameter() const {
  // Row 0, meaning no option, gives no diameter, and the upper bound keeps the index inside the
  // table.
  if (u_.row < 1 || u_.row > detailing::kRows) return std::nullopt;
  return u_.table[static_cast<std::size_t>(u_.row - 1)].phi;
}

std::vector<std::string> DetailingWindow::HintTexts() const {
  std::vector<std::string> texts;
  if (!Writing()) return texts;
  std::vector<Hint> hints;
  ListHints(hints);
  for (const Hint& hint : hints) texts.push_back(hint.text);
  return texts;
}

// With A already noted and A and B now present, only B is added. Each text is remembered once
// noted, so repeated layouts do not repeat it.
void DetailingWindow::NoteNewHints() {
  for (std::string& text : HintTexts()) {
    if (std::find(hintsNoted_.begin(), hintsNoted_.end(), text) != hintsNoted_.end()) continue;
    Trace().Note("Aviso: " + text);
    // The move comes after the note, which still needs the text.
    hintsNoted_.push_back(std::move(text));
  }
}

// Only the addresses are kept, so both controls must outlive their use here. They are set as a
// pair, and other methods test bfField_ for both.
void DetailingWindow::UseFlange(const Control& bf, const Control& hf) {
  bfField_ = &bf;
  hfField_ = &hf;
}

// Results are cleared only if the face really changes and Memo1 has some text, which includes the
// message that the web is too narrow. The labels are renewed in every case.
void DetailingWindow::SetTensionAtTop(bool top) {
  const bool laidOut = std::any_of(Memo1.lines().begin(), Memo1.lines().end(),
                                   [](const std::string& line) { return !line.empty(); });
  if (top != tensionAtTop_ && laidOut) {
    // Bars laid out under the other face no longer stand.
    layoutShown_.reset();
    Memo1.clearLines();
    Memo2.clearLines();
    edtdrap.setText("  ");
    edtNOTA3.setText("  ");
  }
  tensionAtTop_ = top;
  const char* tension = top ? detailing::kNegativeSteel : detailing::kPositiveSteel;
  const char* compression = top ? detailing::kPositiveSteel : detailing::kNegativeSteel;
  Label14.setText(tension);
  Label15.setText(compression);
  ded.setText(top ? "Altura Útil Real - Armadura Negativa" : "Altura Útil Real - Armadura Positiva");
  // Has to follow the label changes, because the memos are listed under those texts.
  NameOutputs();
}

void DetailingWindow::BitBtn1Click() { Close(); }

void DetailingWindow::ListHints(std::vector<Hint>& hints) const {
  std::vector<const Control*> fields{&edtBw, &edtH, &edtD};
  if (bfField_) fields.insert(fields.end(), {bfField_, hfField_});
  fields.insert(fields.end(), {&edtFIE, &edtGAMAC, &edtGAMAS});
  for (const Control* field : fields) NegativeHint(hints, *field, separator());
  ImpossibleSectionHints(
      hints, {.bw = &edtBw, .h = &edtH, .d = &edtD, .bf = bfField_, .hf = hfField_},
      separator());
  // The depth warning needs a finished layout and uses the h, φt and c stored with it, so it
  // describes the bars laid out even if the fields were edited since.
  if (const auto& laid = laidOut()) {
    DepthBeyondHeightHint(hints, edtFIE, laid->dreal, laid->h, laid->phit, laid->c, separator());
  }
  SettingHints(hints);
}

void DetailingWindow::SettingHints(std::vector<Hint>& hints) const {
  const char32_t sep = separator();
  // A list shows the value in force when its text is the item of that value.
  const auto setting = [&](const Control& combo, const char* symbol, Real value,
                           std::initializer_list<FixedValue> items) {
    bool shows = false;
    for (const FixedValue& item : items) {
      // The item's value passes through Real just as the stored setting did, so exact equality
      // holds even for a decimal such as 0.015.
      if (combo.text() == item.text) shows = Ext(value) == Ext(Real(item.value));
    }
    // The settings start at zero and no item stands for zero, so a value other than 0 means that a
    // choice was made.
    ChoiceHint(hints, combo, symbol, shows, value.value() != 0.0, ShowNumber(value, sep));
  };
  setting(ComboBox1, kClassSymbol, u_.cmin, kClassItems);
  setting(ComboBox2, kToleranceSymbol, u_.dc, kToleranceItems);
  setting(ComboBox4, kAggregateSymbol, u_.dmax, kAggregateItems);
  if (requiredAsL_ && u_.compression == 0) {
    hints.push_back({&ComboBox3, "As' = " + ShowNumber(*requiredAsL_, sep) +
                                     " cm² exigido pelo dimensionamento não é atendido por "
                                     "porta estribos"});
  }
}

// Takes the options from a fresh standard table and not from u_.table, so counts raised by a
// layout do not enter the list.
std::vector<Form::FieldTexts> DetailingWindow::TextsWritten() const {
  std::vector<std::string> options{detailing::kAboveTable};
  for (const detailing::BarOption& option : detailing::StandardOptions()) {
    options.push_back(detailing::OptionText(option, separator()));
  }
  // The notes' areas: four digits before the separator stand for any beam.
  const Real area = 9999.99;
  return {{&edtASTTAB, options},
          {&edtASTLTAB, options},
          {&edtNOTA1, {detailing::kBelowMinimum, detailing::kAboveMaximum}},
          {&edtNOTA2,
           {detailing::MinimumNote(area, separator()), detailing::MaximumNote(area, separator())}},
          {&edtNOTA3, {detailing::kSafe, detailing::kRedesign}},
          {&edtNOTA4, {detailing::kSafe, detailing::kRedesign}}};
}

}  // namespace dorva
