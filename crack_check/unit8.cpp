#include "crack_check/unit8.h"


#include "common/number.h"
#include "common/session.h"
#include "crack_check/crack_calc.h"
#include "section_props/section_calc.h"

namespace dorva {

TForm8::TForm8(Session& session)
    : TForm6(session, session.Values<Unit8Values>(), kClassName,
             "Dorva - ELS Verificação Abertura de Fissura da Seção T") {
  // Each check starts with nothing of the section read.
  Button2.handler = [this] {
    sectionRead_ = false;
    axisKept_ = false;
    Button2Click();
  };
  ComboBox8.handler = [this] { ComboBox8Change(); };
}

void TForm8::ComboBox8Change() {
  Label84.setText(NegativeChosen() ? kFlangeInTension : kFlangeCompressed);
}

void TForm8::ReadFlange() {
  u_.bf = Num(edtBf);
  u_.hf = Num(edtHf);
  // The sign as the list stands, read with the flange.
  negativeRead_ = NegativeChosen();
  u_.flangeInTension = false;
}

void TForm8::SettleSection(CalcTrace& t) {
  std::string note = "Comprimentos em cm: bw = " + t.Show(u_.bw) + "; h = " + t.Show(u_.h) +
                     "; bf = " + t.Show(u_.bf) + "; hf = " + t.Show(u_.hf) +
                     "; d = " + t.Show(u_.d) +
                     (negativeRead_
                          ? ". Seção T com a mesa tracionada (momento negativo), d medido a "
                            "partir da face inferior"
                          : ". Seção T com a mesa comprimida (momento positivo)") +
                     ", sem armadura de compressão: As' = 0 e d' = 0.";
  // A section without a flange is the rectangle of width bw, read as the
  // rectangular window reads it: the overhang terms are then absent, not
  // merely zero, and every result is the rectangle's to the last digit.
  if (Ext(u_.hf) == Ext(0)) {
    u_.bf = u_.bw;
    u_.hf = 0.0;  // -0 typed, too
    note += " Com hf = 0 não há mesa: a seção é o retângulo de largura bw (bf = bw).";
  } else if (Ext(u_.bf) == Ext(u_.bw)) {
    u_.hf = 0.0;
    note += " Com bf = bw não há mesa: a seção é o retângulo de largura bw (hf = 0).";
  }
  // Without a flange both signs check the same rectangle.
  u_.flangeInTension = negativeRead_ && Ext(u_.hf) != Ext(0);
  t.Note(note);
  sectionRead_ = true;
}

void TForm8::TakeShapeFactor(CalcTrace& t) {
  axisKept_ = true;
  if (Ext(u_.hf) == Ext(0)) {
    TForm6::TakeShapeFactor(t);
    return;
  }
  u_.alpha = crack::kTeeAlpha;
  t.Constant("α", "Fator de forma do momento de fissuração (seção T)", u_.alpha);
}

std::vector<CalcTrace::Input> TForm8::CheckInputs() const {
  std::vector<CalcTrace::Input> inputs = TForm6::CheckInputs();
  // The flange after the web width, as the fields stand.
  for (auto it = inputs.begin(); it != inputs.end(); ++it) {
    if (it->field == &edtBw) {
      inputs.insert(it + 1, {{&edtBf, "bf", "m"}, {&edtHf, "hf", "m"}});
      break;
    }
  }
  // The sign last, as the list stands.
  inputs.emplace_back(&ComboBox8, "sinal do momento", "",
                      NegativeChosen() ? "negativo" : "positivo");
  return inputs;
}

std::optional<SectionSketch> TForm8::Drawn() const {
  if (!sectionRead_) return std::nullopt;
  const auto metres = [](const Real& cm) { return cm.value() / 100; };
  const bool tee = Ext(u_.hf) != Ext(0);
  SectionSketch s = SectionSketch::Of(metres(u_.bw), metres(u_.h), metres(u_.d),
                                      tee ? metres(u_.bf) : 0.0, tee ? metres(u_.hf) : 0.0,
                                      std::nullopt, separator());
  s.compressedBelow = tee && negativeRead_;
  if (!s.drawable()) return std::nullopt;
  // Within the height of a section that can be drawn (under 1000 m), so that
  // its depth rounds to 2 decimals without fault.
  if (axisKept_ && Ext(u_.x_II) > Ext(0) && Ext(u_.x_II) < Ext(u_.h)) {
    s.neutralAxis = metres(u_.x_II);
    s.neutralAxisText = ShowNumber(RoundTo2(u_.x_II), separator()) + " cm";
    if (!s.drawable()) {
      s.neutralAxis.reset();
      s.neutralAxisText.clear();
    }
  }
  return s;
}

std::vector<MemorialDrawing> TForm8::MemorialDrawings() const {
  const std::optional<SectionSketch> s = Drawn();
  if (!s) return {};
  std::string caption;
  if (!s->tee()) {
    caption = "Seção verificada: retângulo de largura bw, sem mesa";
  } else if (!s->neutralAxis) {
    caption = "Seção T verificada";
  } else if (u_.flangeInTension) {
    caption = "Seção T verificada com a mesa tracionada (momento negativo): a zona comprimida "
              "é a parte de baixo da alma";
  } else if (section::TeeBelowFlange(u_.x_II, u_.hf)) {
    caption = "Seção T verificada: a linha neutra do Estádio II passa da mesa (x > hf)";
  } else {
    caption = "Seção T verificada: a linha neutra do Estádio II fica na mesa (x ≤ hf)";
  }
  return {{*s, caption}};
}

void TForm8::ListHints(std::vector<Hint>& hints) const {
  TForm6::ListHints(hints);
  for (const Control* field : {&edtBf, &edtHf}) NegativeHint(hints, *field, separator());
  ImpossibleSectionHints(hints, {.bw = &edtBw, .h = &edtH, .bf = &edtBf, .hf = &edtHf},
                         separator());
  if (ComboBox8.text() != kPositive && ComboBox8.text() != kNegative) {
    hints.push_back({&ComboBox8, kSignNotAnItem});
  }
}

}  // namespace dorva
