#include "batch/beam.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <functional>
#include <new>

#include "app/program.h"
#include "app/windows.h"
#include "common/host.h"
#include "common/number.h"
#include "common/person.h"
#include "common/term.h"
#include "rect_design/unit1.h"
#include "rect_detailing/detail_calc.h"
#include "tee_design/unit2.h"

namespace dorva::batch {

const std::array<const char*, kInputCount> kInputNames = {
    "nome",  "secao",  "bw",     "h",      "d",      "bf",         "hf",
    "mg1",   "mg2",    "mq",     "gf_g1",  "gf_g2",  "gf_q",       "md",
    "sinal", "fck",    "gama_c", "gama_s", "xd_lim", "d_linha",    "classe",
    "tolerancia", "brita", "phi_estribo", "compressao", "es", "psi1"};

namespace {

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// Blank: what a window writes to clear a field.
bool Blank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

// --- the cells that name an item of a list ---------------------------------

struct Spelling {
  const char* written;  // as a table writes it (lower case)
  const char* item;     // the item of the window's list
};

// The item `cell` names among `spellings` (its own text counts too); none
// for an empty cell, and `bad` set for a cell that names none.
std::optional<std::string> ItemOf(const std::string& cell,
                                  std::initializer_list<Spelling> spellings, bool& bad) {
  const std::string key = Lower(Trimmed(cell));
  if (key.empty()) return std::nullopt;
  for (const Spelling& s : spellings) {
    if (key == s.written || key == Lower(s.item)) return std::string(s.item);
  }
  bad = true;
  return std::nullopt;
}

constexpr std::initializer_list<Spelling> kSections = {
    {"retangular", "retangular"}, {"r", "retangular"}, {"t", "T"}, {"tê", "T"}, {"te", "T"}};
constexpr std::initializer_list<Spelling> kClasses = {
    {"i", "I -  Fraca"}, {"ii", "II-  Moderada"}, {"iii", "III- Forte"},
    {"iv", "IV- Muito Forte"}};
constexpr std::initializer_list<Spelling> kTolerances = {
    {"5", "5 mm"}, {"10", "10 mm"}, {"5mm", "5 mm"}, {"10mm", "10 mm"}};
constexpr std::initializer_list<Spelling> kAggregates = {
    {"0", "Brita 0  (9,5mm)"}, {"1", "Brita 1  (19mm)"}, {"2", "Brita 2  (25mm)"},
    {"3", "Brita 3  (38mm)"}, {"brita 0", "Brita 0  (9,5mm)"}, {"brita 1", "Brita 1  (19mm)"},
    {"brita 2", "Brita 2  (25mm)"}, {"brita 3", "Brita 3  (38mm)"}};
constexpr std::initializer_list<Spelling> kCompression = {
    {"dupla", "Armadura dupla"}, {"porta estribos", "Apenas porta estribos"},
    {"porta-estribos", "Apenas porta estribos"}};
constexpr std::initializer_list<Spelling> kSigns = {{"positivo", "positivo"},
                                                    {"negativo", "negativo"}};

// --- the output columns ----------------------------------------------------

std::string Lines(const Control& memo) {
  std::string text;
  for (const std::string& line : memo.lines()) {
    if (Blank(line) || line == detailing::kSeparator) continue;
    if (!text.empty()) text += " | ";
    text += line;
  }
  return text;
}
// What a window shows in `field`: its text while it and every group
// around it are shown, else nothing (blanks included).
std::string Showing(const Control& field) {
  for (const Control* c = &field; c; c = c->parent()) {
    if (!c->shown()) return {};
  }
  if (field.kind() == ControlKind::Memo) return Lines(field);
  return Blank(field.text()) ? std::string() : field.text();
}
std::string Joined(std::initializer_list<std::string> texts) {
  std::string text;
  for (const std::string& each : texts) {
    if (Blank(each)) continue;
    if (!text.empty()) text += " / ";
    text += each;
  }
  return text;
}


// The class whose member `field` is.
template <class F, class C>
F ClassOf(C F::*);

// What the window shows in its member `field`.
template <auto field>
std::string Shows(const decltype(ClassOf(field))& f) {
  return Showing(f.*field);
}

// An output column: its name in the header, and what each window a beam
// goes through puts in it (none where that window has no such value).
struct OutputColumn {
  Output column;
  const char* name;
  std::string (*design)(const TForm1&) = nullptr;
  std::string (*teeDesign)(const TForm2&) = nullptr;
  std::string (*detailing)(const DetailingWindow&) = nullptr;
  std::string (*check)(const TForm6&) = nullptr;
};

// The columns in their order (Output's; the build checks it). The road
// writes linha, nome, secao, estado, etapa, mensagem and avisos itself.
constexpr OutputColumn kOutputColumns[] = {
    {kOutLinha, "linha"},
    {kOutNome, "nome"},
    {kOutSecao, "secao"},
    {kOutEstado, "estado"},
    {kOutEtapa, "etapa"},
    {kOutMensagem, "mensagem"},
    // In domain 4 the notes show Md in place of the results; the T design
    // takes Md as typed.
    {kOutMd, "Md (kN.m)",
     [](const TForm1& f) { return f.edtMD2.shown() ? Showing(f.edtMD2) : Showing(f.edtMD); },
     [](const TForm2& f) { return f.edtMD.text(); }},
    {kOutMdmax, "Mdmax (kN.m)", Shows<&TForm1::edtMDMAX>},
    {kOutDmin, "dmin (m)", Shows<&TForm1::edtDMIN>},
    {kOutAs, "As (cm²)", Shows<&TForm1::edtASSIMPLES>, Shows<&TForm2::edtASSIMPLES>},
    {kOutKx, "KX", Shows<&TForm1::edtKX>, Shows<&TForm2::edtKX>},
    {kOutX, "x (m)", Shows<&TForm1::edtx>},
    {kOutKz, "KZ", Shows<&TForm1::edtKZ>, Shows<&TForm2::edtKZ>},
    {kOutZ, "z (m)", Shows<&TForm1::edtz>},
    {kOutEpsC, "εc (‰)", Shows<&TForm1::edtEPSONC>},
    {kOutEpsS, "εs (‰)", Shows<&TForm1::edtEPSONS>},
    {kOutNotaDim, "nota do dimensionamento", Shows<&TForm1::edtNOTA>,
     [](const TForm2& f) {
       return Joined({Showing(f.edtNOTA1), Showing(f.edtNOTA2), Showing(f.edtNOTA3)});
     }},
    {kOutAsLinha, "As' (cm²)", Shows<&TForm1::edtASLINHA>, Shows<&TForm2::edtASLINHA>},
    {kOutAsDupla, "As dupla (cm²)", Shows<&TForm1::edtASDUPLA>, Shows<&TForm2::edtASDUPLA>},
    {kOutOpcaoAs, "opção As", nullptr, nullptr, Shows<&DetailingWindow::edtASTTAB>},
    {kOutOpcaoAsLinha, "opção As'", nullptr, nullptr, Shows<&DetailingWindow::edtASTLTAB>},
    {kOutNotaDet, "nota do detalhamento", nullptr, nullptr,
     [](const DetailingWindow& f) { return Joined({Showing(f.edtNOTA1), Showing(f.edtNOTA2)}); }},
    {kOutCamadas, "camadas", nullptr, nullptr, Shows<&DetailingWindow::Memo1>},
    {kOutCamadasCompressao, "camadas de compressão", nullptr, nullptr,
     Shows<&DetailingWindow::Memo2>},
    {kOutDReal, "d real (m)", nullptr, nullptr, Shows<&DetailingWindow::edtdrap>},
    {kOutVereditoD, "veredito de d", nullptr, nullptr, Shows<&DetailingWindow::edtNOTA3>},
    {kOutMr, "Mr (kN.m)", nullptr, nullptr, nullptr, Shows<&TForm6::edtmr>},
    {kOutNotaFiss, "nota da fissuração", nullptr, nullptr, nullptr, Shows<&TForm6::edtNOTA1>},
    {kOutWk, "wk (mm)", nullptr, nullptr, nullptr, Shows<&TForm6::edtwk>},
    {kOutWkLim, "wk,máx (mm)", nullptr, nullptr, nullptr, Shows<&TForm6::edtwklim>},
    {kOutVereditoWk, "veredito de wk", nullptr, nullptr, nullptr, Shows<&TForm6::edtNOTA2>},
    {kOutAvisos, "avisos"},
};

constexpr bool InOutputOrder() {
  if (std::size(kOutputColumns) != kOutputCount) return false;
  for (std::size_t i = 0; i < kOutputCount; ++i) {
    if (kOutputColumns[i].column != i) return false;
  }
  return true;
}
static_assert(InOutputOrder(), "kOutputColumns lists every output column once, in order");

constexpr std::array<const char*, kOutputCount> OutputNames() {
  std::array<const char*, kOutputCount> names{};
  for (std::size_t i = 0; i < kOutputCount; ++i) names[i] = kOutputColumns[i].name;
  return names;
}


// What stops a beam: the step of the road and the message, as the window
// showed it.
struct Stop {
  std::string step;
  std::string message;
};

// The host of one beam's program: no screen; a window shown is run by the
// road at once, and the first message box is the beam's failure.
class BeamHost final : public WindowHost {
 public:
  std::function<void(Form&)> onShow;
  std::optional<std::string> message;

  void ShowModal(Form& form) override {
    if (onShow) onShow(form);
    form.Close();
  }
  void ShowError(const std::string& text) override {
    if (!message) message = text;
  }
};

class Road {
 public:
  Road(const Beam& beam, char32_t separator, bool memorials)
      : beam_(beam), memorials_(memorials), program_(host_) {
    program_.SetSeparator(separator);
    host_.onShow = [this](Form& form) { Shown(form); };
  }

  BeamResult Run() {
    result_.cells[kOutLinha] = std::to_string(beam_.line);
    result_.cells[kOutNome] = beam_.cells[kNome];
    result_.cells[kOutSecao] = beam_.cells[kSecao];
    if (CheckCells()) {
      if (tee_) {
        program_.Open<TForm2>();
      } else {
        program_.Open<TForm1>();
      }
    }
    if (!stop_ && !reachedCheck_) stop_ = Stop{"fissuração", "a verificação não foi aberta"};
    Finish();
    return std::move(result_);
  }

 private:
  const std::string& Cell(Input input) const { return beam_.cells[input]; }

  // The cells that name list items and those the section does not use.
  bool CheckCells() {
    bool bad = false;
    const auto section = ItemOf(Cell(kSecao), kSections, bad);
    if (!section) {
      stop_ = Stop{"leitura", Cell(kSecao).empty()
                                  ? "falta o tipo de seção (retangular ou T)"
                                  : "tipo de seção desconhecido: \"" + Cell(kSecao) +
                                        "\" (retangular ou T)"};
      return false;
    }
    tee_ = *section == "T";
    const auto check = [&](Input input, std::initializer_list<Spelling> spellings,
                           std::optional<std::string>& item, const char* expected) {
      bool wrong = false;
      item = ItemOf(Cell(input), spellings, wrong);
      if (wrong && !stop_) {
        stop_ = Stop{"leitura", std::string("valor desconhecido na coluna ") +
                                    kInputNames[input] + ": \"" + Cell(input) + "\" (" +
                                    expected + ")"};
      }
    };
    check(kClasse, kClasses, classe_, "I, II, III ou IV");
    check(kTolerancia, kTolerances, tolerancia_, "5 ou 10");
    check(kBrita, kAggregates, brita_, "0, 1, 2 ou 3");
    check(kCompressao, kCompression, compressao_, "dupla ou porta estribos");
    check(kSinal, kSigns, sinal_, "positivo ou negativo");
    if (stop_) return false;
    // A value the road of this section never reads is not left unsaid.
    const std::vector<Input> unused =
        tee_ ? std::vector<Input>{kGfG1, kGfG2, kGfQ} : std::vector<Input>{kBf, kHf, kMd, kSinal};
    for (Input input : unused) {
      if (!Trimmed(Cell(input)).empty()) {
        stop_ = Stop{"leitura", std::string("a coluna ") + kInputNames[input] +
                                    " não se aplica à seção " +
                                    (tee_ ? "T" : "retangular") + ": deixe-a vazia"};
        return false;
      }
    }
    return true;
  }

  // --- a person at the windows ----------------------------------------------
  // A cell goes only where a person could put it: into a field shown and
  // enabled; else the beam stops there.
  void Type(Form& form, Control& field, Input input) {
    if (Cell(input).empty() || !Reaches(field, PersonAction::Type, input)) return;
    form.EditText(field, Cell(input));
  }
  bool Reaches(const Control& control, PersonAction action, Input input,
               const std::string& item = {}) {
    if (CanDo(control, action, item)) return true;
    if (!stop_) {
      stop_ = Stop{"leitura", std::string("o campo da coluna ") + kInputNames[input] +
                                  " não está disponível"};
    }
    return false;
  }
  // A list: its item when the cell is one (a number with either decimal
  // separator), else the cell typed in.
  void Choose(Form& form, Control& combo, Input input) {
    const std::string& cell = Cell(input);
    if (cell.empty()) return;
    std::string comma = cell;
    std::replace(comma.begin(), comma.end(), '.', ',');
    for (const std::string& item : combo.items()) {
      if (item == cell || item == comma) {
        if (Reaches(combo, PersonAction::Pick, input, item)) form.Pick(combo, item);
        return;
      }
    }
    if (Reaches(combo, PersonAction::Type, input)) form.EditText(combo, cell);
  }
  void Choose(Form& form, Control& combo, Input input, const std::optional<std::string>& item) {
    if (item && Reaches(combo, PersonAction::Pick, input, *item)) form.Pick(combo, *item);
  }
  // Presses `button`; false, with the beam stopped at `step`, when a message
  // box came up.
  bool Press(Form& form, Control& button, const char* step) {
    if (!CanDo(button, PersonAction::Click)) {
      if (!stop_) stop_ = Stop{step, "o botão \"" + button.text() + "\" não está disponível"};
      return false;
    }
    form.Click(button);
    if (host_.message && !stop_) stop_ = Stop{step, *host_.message};
    return !stop_;
  }

  // A window has opened: the beam goes through it (the T windows through
  // their rectangular counterparts' steps where they are one of them).
  void Shown(Form& form) {
    WithWindow(form, [this](auto& f) {
      if constexpr (requires { Through(f); }) Through(f);
    });
  }
  void Through(TForm1& f) { Design(f); }
  void Through(TForm2& f) { TeeDesign(f); }
  void Through(DetailingWindow& f) { Detailing(f); }
  void Through(TForm6& f) { Check(f); }

  // The cells `reader` fills from window `f`.
  template <class F>
  void Fill(std::string (*OutputColumn::*reader)(const F&), const F& f) {
    for (const OutputColumn& c : kOutputColumns) {
      if (c.*reader) result_.cells[c.column] = (c.*reader)(f);
    }
  }

  // A window's run ends: its hints and, when asked, its memorial are kept.
  void Leave(const Form& form) {
    for (const Hint& hint : form.Hints()) {
      if (std::find(hints_.begin(), hints_.end(), hint.text) == hints_.end()) {
        hints_.push_back(hint.text);
      }
    }
    if (memorials_ && form.calculated()) result_.memorials.push_back(form.MemorialOf());
  }

  void Design(TForm1& f) {
    Type(f, f.edtBw, kBw);
    Type(f, f.edtD, kD);
    Type(f, f.edtH, kH);
    Type(f, f.edtmg1, kMg1);
    Type(f, f.edtmg2, kMg2);
    Type(f, f.edtmq, kMq);
    Type(f, f.edtFCK, kFck);
    Type(f, f.edtGAMAC, kGamaC);
    Type(f, f.edtGAMAS, kGamaS);
    Choose(f, f.ComboBox4, kGfG1);
    Choose(f, f.ComboBox5, kGfG2);
    Choose(f, f.ComboBox6, kGfQ);
    Choose(f, f.ComboBox1, kXdLim);
    bool on = Press(f, f.Button1, "dimensionamento");
    if (on && f.GroupBox1.shown()) on = DoubleDesign(f, f.edtDLINHA, f.Button2, f.edtNOTA.text());
    Fill(&OutputColumn::design, f);
    Leave(f);
    if (on) GoToDetailing(f, f.btndet, {f.edtNOTA.text()});
  }

  void TeeDesign(TForm2& f) {
    Type(f, f.edtBw, kBw);
    Type(f, f.edtD, kD);
    Type(f, f.edtBf, kBf);
    Type(f, f.edtHf, kHf);
    Type(f, f.edtGAMAC, kGamaC);
    Type(f, f.edtGAMAS, kGamaS);
    Type(f, f.edtMD, kMd);
    Choose(f, f.ComboBox1, kSinal, sinal_);
    Type(f, f.edtFCK, kFck);
    Choose(f, f.ComboBox2, kXdLim);
    bool on = Press(f, f.Button1, "dimensionamento");
    if (on && f.GroupBox1.shown()) {
      on = DoubleDesign(f, f.edtDLINHA, f.Button2,
                        Joined({f.edtNOTA1.text(), f.edtNOTA2.text()}));
    }
    Fill(&OutputColumn::teeDesign, f);
    Leave(f);
    if (on) GoToDetailing(f, f.btndet, {f.edtNOTA1.text(), f.edtNOTA2.text(), f.edtNOTA3.text()});
  }

  // "Detalhamento", shown once the design gave steel to detail; while it is
  // hidden the beam stops with what the window says.
  void GoToDetailing(Form& f, Control& button, std::initializer_list<std::string> notes) {
    if (!CanDo(button, PersonAction::Click)) {
      std::string why = Joined(notes);
      for (const std::string& hint : hints_) why = Joined({why, hint});
      stop_ = Stop{"dimensionamento",
                   why.empty() ? "o dimensionamento não deu armadura a detalhar" : why};
      return;
    }
    Press(f, button, "dimensionamento");
  }

  // A section too small for tension steel alone: the double reinforcement
  // with d', or the beam stops with the window's note.
  bool DoubleDesign(Form& f, Control& dLinha, Control& button, const std::string& note) {
    if (Trimmed(Cell(kDLinha)).empty()) {
      stop_ = Stop{"dimensionamento", note + " (sem d' na planilha)"};
      return false;
    }
    Type(f, dLinha, kDLinha);
    return Press(f, button, "armadura dupla");
  }

  void Detailing(DetailingWindow& f) {
    if (tee_) Type(f, f.edtH, kH);  // the T design reads no h
    Type(f, f.edtFIE, kPhiEstribo);
    Choose(f, f.ComboBox1, kClasse, classe_);
    Choose(f, f.ComboBox2, kTolerancia, tolerancia_);
    Choose(f, f.ComboBox4, kBrita, brita_);
    Choose(f, f.ComboBox3, kCompressao, compressao_);
    bool on = Press(f, f.Button2, "detalhamento");
    if (on && !f.Button1.enabled()) {
      stop_ = Stop{"detalhamento", Joined({Showing(f.edtASTTAB), Showing(f.edtASTLTAB)})};
      on = false;
    }
    if (on) on = Press(f, f.Button1, "detalhamento");
    Fill(&OutputColumn::detailing, static_cast<const DetailingWindow&>(f));
    Leave(f);
    if (!on) return;
    // No real d: the bars were not laid out, and the window says why.
    if (Blank(f.edtdrap.text())) {
      std::string why = result_.cells[kOutNotaDet];
      for (const std::string& line : f.Memo1.lines()) {
        if (line == detailing::kTooNarrow) why = Joined({why, line});
      }
      stop_ = Stop{"detalhamento", why.empty() ? "as barras não foram dispostas" : why};
      return;
    }
    diameter_ = f.TensionBarDiameter();
    Press(f, f.Button3, "detalhamento");
  }

  void Check(TForm6& f) {
    reachedCheck_ = true;
    if (tee_) {
      // The T design has no moments of its own: they are typed here.
      Type(f, f.edtmg1, kMg1);
      Type(f, f.edtmg2, kMg2);
      Type(f, f.edtmq, kMq);
    }
    Type(f, f.edtes, kEs);
    Type(f, f.edtps1, kPsi1);
    if (diameter_) f.EditText(f.edtFIB, ShowNumber(*diameter_, f.separator()));
    Press(f, f.Button2, "fissuração");
    Fill(&OutputColumn::check, static_cast<const TForm6&>(f));
    Leave(f);
  }

  void Finish() {
    auto& out = result_.cells;
    result_.failed = stop_.has_value();
    out[kOutEstado] = stop_ ? kFailed : kComputed;
    if (stop_) {
      out[kOutEtapa] = stop_->step;
      out[kOutMensagem] = stop_->message;
    }
    std::string hints;
    for (const std::string& hint : hints_) {
      if (!hints.empty()) hints += "; ";
      hints += hint;
    }
    out[kOutAvisos] = std::move(hints);
  }

  const Beam& beam_;
  bool memorials_;
  BeamHost host_;
  Program program_;
  BeamResult result_;
  bool tee_ = false;
  std::optional<std::string> classe_, tolerancia_, brita_, compressao_, sinal_;
  std::optional<Stop> stop_;
  std::optional<Real> diameter_;
  bool reachedCheck_ = false;
  std::vector<std::string> hints_;
};

}  // namespace

const std::array<const char*, kOutputCount> kOutputNames = OutputNames();

std::optional<std::string> ReadColumns(const std::vector<std::string>& header,
                                       Columns& columns) {
  columns = Columns{};
  columns.count = header.size();
  for (std::size_t i = 0; i < header.size(); ++i) {
    const std::string name = Lower(Trimmed(header[i]));
    const auto known = std::find_if(kInputNames.begin(), kInputNames.end(),
                                    [&](const char* n) { return name == n; });
    if (known == kInputNames.end()) {
      std::string list;
      for (const char* n : kInputNames) list += (list.empty() ? "" : ", ") + std::string(n);
      return "linha 1, coluna " + std::to_string(i + 1) + ": nome de coluna desconhecido \"" +
             header[i] + "\" (as colunas são: " + list + ")";
    }
    auto& at = columns.at[static_cast<std::size_t>(known - kInputNames.begin())];
    if (at) {
      return "linha 1, coluna " + std::to_string(i + 1) + ": a coluna \"" + name +
             "\" aparece duas vezes";
    }
    at = i;
  }
  if (!columns.at[kSecao]) return "linha 1: falta a coluna secao (retangular ou T)";
  return std::nullopt;
}

std::optional<std::string> BeamOfRecord(const Columns& columns, std::vector<std::string>& record,
                                        long line, Beam& beam) {
  beam.line = line;
  for (std::string& cell : beam.cells) cell.clear();
  if (record.size() != columns.count) {
    // Still named, so the row can be told in the results.
    if (columns.at[kNome] && *columns.at[kNome] < record.size()) {
      beam.cells[kNome] = record[*columns.at[kNome]];
    }
    return "linha " + std::to_string(line) + ": " + std::to_string(record.size()) +
           (record.size() == 1 ? " célula" : " células") + " em vez de " +
           std::to_string(columns.count) + " (uma por coluna do cabeçalho)";
  }
  for (std::size_t i = 0; i < kInputCount; ++i) {
    if (columns.at[i]) beam.cells[i] = std::move(record[*columns.at[i]]);
  }
  return std::nullopt;
}

BeamResult RunBeam(const Beam& beam, char32_t separator, bool memorials) {
  try {
    std::optional<WritingOff> off;
    if (!memorials) off.emplace();
    return Road(beam, separator, memorials).Run();
  } catch (const std::bad_alloc&) {
    BeamResult failed;
    failed.failed = true;
    failed.cells[kOutLinha] = std::to_string(beam.line);
    failed.cells[kOutNome] = beam.cells[kNome];
    failed.cells[kOutEstado] = kFailed;
    failed.cells[kOutMensagem] = "memória insuficiente";
    return failed;
  } catch (const std::exception& e) {
    BeamResult failed;
    failed.failed = true;
    failed.cells[kOutLinha] = std::to_string(beam.line);
    failed.cells[kOutNome] = beam.cells[kNome];
    failed.cells[kOutEstado] = kFailed;
    failed.cells[kOutMensagem] = std::string("erro interno do programa: ") + e.what();
    return failed;
  }
}

}  // namespace dorva::batch
