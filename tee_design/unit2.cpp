/*
 * Runs the T-section design from button clicks: reads the fields into the shared unit values,
 * picks a path by the moment sign, and records each step in the calculation trace while storing
 * its result. A positive moment is first tried as a rectangle of width bf and becomes a T if the
 * block leaves the flange; a negative one is a rectangle of width bw. Each path either ends in
 * WriteResults or in SectionTooSmall, which opens the group whose button runs the double design.
 * That button reads the section again but keeps the KXLIM chosen in the combo.
 */
#include "tee_design/unit2.h"

#include "common/session.h"
#include "common/reinforcement.h"
#include "tee_design/tee_calc.h"

namespace dorva {

using namespace tee;

// u_ refers to values obtained from the session, not to a copy owned by the window, so each
// calculation writes straight into them.
TForm2::TForm2(Session& session)
    : Form(session.host(), session.format(), kClassName, "DORVA - Dimensionamento da Seção T"),
      session_(session),
      u_(session.Values<Unit2Values>()) {
  GroupBox1.Hide();
  btndet.Hide();
  ComboBox1.handler = [this] { ComboBox1Change(); };
  ComboBox2.handler = [this] { ComboBox2Change(); };
  Button1.handler = [this] { Button1Click(); };
  Button2.handler = [this] { Button2Click(); };
  btndet.handler = [this] { btndetClick(); };
  BitBtn1.handler = [this] { BitBtn1Click(); };
  SetUpMemorial();
}

// A text other than the two signs leaves the stored sign as it was.
void TForm2::ComboBox1Change() {
  const std::string text = ComboBox1.text();
  if (text == "positivo") {
    u_.sign = 1;
  } else if (text == "negativo") {
    u_.sign = 2;
  }
}

void TForm2::ComboBox2Change() {
  reinforcement::XiLimOfItem(ComboBox2.text(), u_.KXLIM);
}

void TForm2::BitBtn1Click() { Close(); }

// Both markers are cleared first, so a read that stops with an error leaves the section marked as
// unread and without an old d'. The fields are stored one by one, so such a stop also leaves the
// earlier ones new and the later ones old.
void TForm2::ReadSection() {
  sectionRead_ = false;
  dLinha_.reset();
  u_.bw = Num(edtBw);
  u_.bf = Num(edtBf);
  u_.hf = Num(edtHf);
  u_.d = Num(edtD);
  u_.Md = Num(edtMD);
  u_.fck = Num(edtFCK);
  u_.gc = Num(edtGAMAC);
  u_.gs = Num(edtGAMAS);
  sectionRead_ = true;
  u_.fyk = reinforcement::kFyk;
  Trace().Constant("fyk", reinforcement::kFykWhat, u_.fyk, "kN/cm²");
}

void TForm2::Button1Click() {
  // The diagram of an earlier run goes at once: it returns only if this one
  // completes.
  reached_.reset();
  reaching_.reset();
  // Taken at the start of the run, so changing the combo afterwards does not alter what the
  // diagram is drawn for.
  reachedNegative_ = u_.sign == 2;
  BeginTrace("Dimensionamento da armadura de tração", CalculationInputs());
  ReadSection();
  Memo1.Show();
  if (u_.sign == 1) {
    PositiveMoment();
  } else if (u_.sign == 2) {
    NegativeMoment();
  } else {
    Trace().Note("Sem o sinal de Md escolhido, nada é dimensionado.");
  }
  // Reached only when no step raised an error. With no sign chosen reaching_ is still empty, so
  // reached_ stays empty as well.
  reached_ = reaching_;
}

// Hiding the group also makes DoubleDesignGoesOn false, so the steel for detailing comes from
// edtASSIMPLES again.
void TForm2::ShowResultsPlace() {
  edtNOTA3.Show();
  Panel3.Show();
  GroupBox1.Hide();
}

// Showing the group makes DoubleDesignGoesOn true. Callers must return right after this, since KZ
// and As of a single design do not apply.
void TForm2::SectionTooSmall() {
  reaching_ = strain::Domain::D4;
  edtNOTA2.setText(kTooSmall);
  GroupBox1.Show();
  edtNOTA3.Hide();
  Memo1.Hide();
  Panel3.Hide();
}

void TForm2::DomainNote() {
  // At exactly the boundary no note is written; the diagram takes the top
  // face as the pivot there, as in domain 3.
  const std::optional<strain::Domain> noted = TraceDomain();
  reaching_ = noted.value_or(strain::Domain::D3);
  if (noted) edtNOTA3.setText(*noted == strain::Domain::D2 ? kDomain2 : kDomain3);
}

void TForm2::WriteResults() {
  // Results to detail: the road on is open from now on.
  btndet.Show();
  Show(edtKX, u_.KX);
  Show(edtKZ, u_.KZ);
  Show(edtASSIMPLES, u_.As);
}

// The stored KX is what the domain note works from, so this must run before DomainNote. For M =
// 300, b = 0.8, d = 0.5 and fcd = 17857.14, KMD is 0.084, D is 0.371008 and KX about 0.1303.
void TForm2::NeutralAxis(const Term& M, const Term& b, const Term& fcd) {
  CalcTrace& t = Trace();
  const Term kmd = t.Step("KMD", "Momento adimensional", "",
                          [&] { return KMD<Term>(M, t.In("d", u_.d), b, fcd); });
  u_.KMD = kmd.value();
  const Term D = t.Step("D", "Discriminante de 0,272·KX² − 0,68·KX + KMD = 0", "",
                        [&] { return Discriminant<Term>(kmd); });
  u_.D = D.value();
  u_.KX = t.Step(kStepKX, "Profundidade relativa da linha neutra, x/d (a menor raiz)", "",
                 [&] { return KXSmallerRoot<Term>(D); })
              .value();
}

void TForm2::PositiveMoment() {
  CalcTrace& t = Trace();
  ShowResultsPlace();
  edtNOTA1.setText(kPositive);
  t.Note("Md positivo: a mesa está comprimida.");
  const Term fcd = TraceFcd();
  // The trial width is bf, because the block is not yet known to leave the flange. With KX =
  // 0.1303 and d = 0.5, x is 0.0652: hf = 0.08 gives 0.1 and a rectangle, hf = 0.05 gives 0.0625
  // and a T.
  NeutralAxis(t.In("Md", u_.Md), t.In("bf", u_.bf), fcd);
  const Term x = t.Step("x", "Profundidade da linha neutra", "m",
                        [&] { return t.In("KX", u_.KX) * t.In("d", u_.d); });
  u_.x = x.value();
  // A block that exactly fills the flange is still a rectangle of width bf.
  if (t.Branch(BlockWithinFlange<Term>(t.In("hf", u_.hf), x),
               "o bloco de tensões (y = 0,8x) fica na mesa: seção retangular de largura bf",
               "o bloco de tensões (y = 0,8x) passa da mesa: seção T")) {
    RectangleSteps();
  } else {
    TeeSteps(fcd);
  }
}

void TForm2::RectangleSteps() {
  CalcTrace& t = Trace();
  edtNOTA2.setText(kRectangleFlange);
  // The rectangle of width bf is held to the same x/d limit as the web: past
  // it the steel would not yield and As worked out with fyd would be unsafe.
  const Real limit = FlangeLimit(u_.KXLIM);
  // Decides how the limit is traced: as the input KXLIM when one was chosen, else as the plain
  // number 0.6283. A KX equal to the limit is accepted.
  const bool chosen = u_.KXLIM.value() != 0.0;
  t.Choose(Choice::XdLimits);
  if (t.When(Greater(t.In("KX", u_.KX), chosen ? t.In("KXLIM", limit) : Term(limit)),
             chosen ? "x/d passa do limite escolhido: aumente d ou dimensione para armadura "
                      "dupla"
                    : "x/d passa de 0,6283, o limite entre os domínios 3 e 4 (x/d lim não "
                      "escolhido): aumente d ou dimensione para armadura dupla")) {
    SectionTooSmall();
    return;
  }
  DomainNote();
  const Term kz = TraceKZ();
  const Term fyd = TraceFyd();
  u_.As = t.Step(kStepAs, "Área da armadura de tração", "cm²", [&] {
             return AsRectangle<Term>(t.In("Md", u_.Md), kz, t.In("d", u_.d), fyd);
           }).value();
  WriteResults();
}

// The overhangs take Mf and the web the rest. For Md = 500, fcd = 17857.14, bw = 0.2, bf = 0.8, d
// = 0.5, hf = 0.08 and KXLIM = 0.5, Mf is 335.14, so Mw = 164.86 stays under Mlim = 242.86 and the
// web is designed for it.
void TForm2::TeeSteps(const Term& fcd) {
  CalcTrace& t = Trace();
  edtNOTA2.setText(kTee);
  const Term d = t.In("d", u_.d);
  const Term bw = t.In("bw", u_.bw);
  const Term hf = t.In("hf", u_.hf);
  const Term mlim = TraceMlim(fcd);
  const Term mf = t.Step("Mf", "Momento resistido pelas abas da mesa", "kN.m", [&] {
    return Mf<Term>(fcd, hf, t.In("bf", u_.bf), bw, d);
  });
  u_.Mf = mf.value();
  const Term mw = t.Step("Mw", "Momento que cabe à alma", "kN.m",
                         [&] { return t.In("Md", u_.Md) - mf; });
  u_.Mw = mw.value();
  if (t.Branch(Greater(mw, mlim),
               "a alma não resiste só com armadura de tração: aumente d ou dimensione para "
               "armadura dupla",
               "a alma resiste com armadura de tração")) {
    SectionTooSmall();
    return;
  }
  // Replaces the KMD, D and KX of the bf trial with those of the web under Mw; the domain and KZ
  // must follow from these. The Mlim check comes first so that KX stays within KXLIM.
  NeutralAxis(mw, bw, fcd);
  DomainNote();
  const Term kz = TraceKZ();
  const Term fyd = TraceFyd();
  u_.As = t.Step(kStepAs, "Área da armadura de tração (alma e abas)", "cm²", [&] {
             return AsTee<Term>(mw, kz, d, mf, hf, fyd);
           }).value();
  WriteResults();
}

void TForm2::NegativeMoment() {
  CalcTrace& t = Trace();
  ShowResultsPlace();
  edtNOTA1.setText(kNegative);
  edtNOTA2.setText(kRectangle);
  t.Note("Md negativo: a alma está comprimida; seção retangular de largura bw.");
  const Term fcd = TraceFcd();
  const Term Md = t.In("Md", u_.Md);
  const Term bw = t.In("bw", u_.bw);
  const Term d = t.In("d", u_.d);
  // The limit is checked through the depth instead of the moment. With bw = 0.2, fcd = 17857.14
  // and KXLIM = 0.5, Md = 150 needs 0.393 m and Md = 300 needs 0.556 m, so d = 0.5 passes only the
  // first. A KXLIM of zero makes the divisor zero and stops the run with an error.
  const Term dmin = t.Step("dmin", "Menor altura útil com x/d = KXLIM", "m", [&] {
    return Dmin<Term>(Md, t.In("KXLIM", u_.KXLIM), bw, fcd);
  });
  u_.dmin = dmin.value();
  if (t.Branch(Less(d, dmin),
               "a seção não resiste só com armadura de tração: aumente d ou dimensione para "
               "armadura dupla",
               "a seção resiste com armadura de tração")) {
    SectionTooSmall();
    return;
  }
  NeutralAxis(Md, bw, fcd);
  DomainNote();
  const Term kz = TraceKZ();
  const Term fyd = TraceFyd();
  u_.As = t.Step(kStepAs, "Área da armadura de tração", "cm²", [&] {
             return AsRectangle<Term>(Md, kz, d, fyd);
           }).value();
  WriteResults();
}

// Designs a rectangle of width bw at x/d = KXLIM whatever the moment sign. The concrete and part
// of the tension steel carry Mlim; the excess Md - Mlim goes to the steel pair with lever arm d -
// d'.
void TForm2::Button2Click() {
  ContinueTrace("Armadura dupla (compressão e tração)", DoubleInputs());
  CalcTrace& t = Trace();
  ReadSection();
  const Real dLinha = Num(edtDLINHA);
  const Term fcd = TraceFcd();
  const Term mlim = TraceMlim(fcd);
  const Term fyd = TraceFyd();
  const Term Md = t.In("Md", u_.Md);
  const Term d = t.In("d", u_.d);
  const Term dl = t.In("d'", dLinha);
  const Term kxlim = t.In("KXLIM", u_.KXLIM);
  u_.As = t.Step(kStepAs, "Armadura de tração", "cm²", [&] {
             return AsDouble<Term>(mlim, kxlim, d, fyd, Md, dl);
           }).value();
  t.Choose(Choice::TeeDoubleWithoutFlange);
  // The strain follows from KXLIM, not from the stored KX, because the double design places the
  // neutral axis at the limit. KXLIM = 0.5, d = 0.5 and d' = 0.04 give 0.00294.
  const Term epsLinha = t.Step("ε's", "Encurtamento da armadura de compressão", "", [&] {
    return reinforcement::EpsCompression<Term>(kxlim, d, dl);
  });
  // As the rectangular design shows its "Detalhamento" once the double
  // design's As and ε's are known.
  btndet.Show();
  const Term sigmaLinha =
      reinforcement::TraceSigmaCompression(t, epsLinha, t.In("fyk", u_.fyk));
  // Only the excess moment counts here: Md = 700 less Mlim = 242.86 leaves 457.14 kN.m, and over
  // 0.46 · 50 / 1.15 that is 22.86 cm².
  Real asLinha = t.Step(kStepAsLinha, "Armadura de compressão", "cm²", [&] {
                    return reinforcement::AsCompression<Term>(Md - mlim, d, dl, sigmaLinha,
                                                              t.In("γs", u_.gs));
                  }).value();
  Show(edtASLINHA, asLinha);
  Show(edtASDUPLA, u_.As);
  // Stored last, so the memorial has a d' to draw only after the double design has completed.
  dLinha_ = dLinha;
}

const Control& TForm2::RequiredSteelField() const {
  return DoubleDesignGoesOn() ? edtASDUPLA : edtASSIMPLES;
}

// Opens the T detailing window with this window's texts (app/road.cpp).
void TForm2::btndetClick() { session_.HandOff(*this); }
void TForm2::ListHints(std::vector<Hint>& hints) const {
  const char32_t sep = separator();
  for (const Control* field : {&edtBw, &edtD, &edtBf, &edtHf, &edtGAMAC, &edtGAMAS}) {
    NegativeHint(hints, *field, sep);
  }
  const std::string sign = ComboBox1.text();
  // No sign is stored and none is shown, so the hint says nothing will be calculated. Otherwise
  // ChoiceHint gets the stored sign, which may differ from the combo's text.
  if (u_.sign == 0 && sign != "positivo" && sign != "negativo") {
    hints.push_back({&ComboBox1, "sinal do momento não escolhido: nada é calculado"});
  } else {
    ChoiceHint(hints, ComboBox1, "sinal do momento", sign == "positivo" || sign == "negativo",
               true, u_.sign == 1 ? "positivo" : "negativo");
  }
  // A throwaway target: the lookup is needed only for whether the text matches, and must not
  // change the stored KXLIM.
  Real item = 0.0;
  ChoiceHint(hints, ComboBox2, "x/d lim", reinforcement::XiLimOfItem(ComboBox2.text(), item),
             u_.KXLIM.value() != 0.0, ShowNumber(u_.KXLIM, sep));
  if (edtDLINHA.reachable()) NegativeHint(hints, edtDLINHA, sep);
  ImpossibleSectionHints(hints,
                         {.bw = &edtBw,
                          .d = &edtD,
                          .dLinha = edtDLINHA.reachable() ? &edtDLINHA : nullptr,
                          .bf = &edtBf,
                          .hf = &edtHf},
                         sep);
}

// Pairs each note field with the texts this window puts in it, so a new note text has to be added
// here too.
std::vector<Form::FieldTexts> TForm2::TextsWritten() const {
  return {{&edtNOTA1, {kPositive, kNegative}},
          {&edtNOTA2, {kTooSmall, kRectangleFlange, kTee, kRectangle}},
          {&edtNOTA3, {kDomain2, kDomain3}}};
}

}  // namespace dorva
