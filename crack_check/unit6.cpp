/*
 * A press of "Verificar" runs one pass from typed fields to verdict: Button2Click reads the
 * section and gets Mr, reads the bar and the moments, and goes on to CheckCrackWidth only when Md
 * reaches Mr. Each value goes into the shared u_ as soon as it is read or computed, so a failing
 * step leaves earlier values new and later ones from the previous check. The class limit arrives
 * separately, through the combo's handler.
 */
#include "crack_check/unit6.h"

#include <utility>

#include "common/hints.h"
#include "common/number.h"
#include "common/session.h"
#include "crack_check/crack_calc.h"
#include "section_props/section_calc.h"
#include "section_props/section_steps.h"

namespace dorva {

TForm6::TForm6(Session& session)
    : TForm6(session, session.Values<Unit6Values>(), kClassName,
             "Dorva - ELS Verificação Abertura de Fissura") {}

TForm6::TForm6(Session& session, Unit6Values& values, std::string className,
               std::string caption)
    : Form(session.host(), session.format(), std::move(className), std::move(caption)),
      u_(values) {
  ComboBox7.handler = [this] { ComboBox7Change(); };
  Button2.handler = [this] { Button2Click(); };
  BitBtn1.handler = [this] { BitBtn1Click(); };
  SetUpMemorial();
}

// A text that is no class item leaves the stored limit alone, so a half-typed class does no harm.
void TForm6::ComboBox7Change() { crack::WkLimOfItem(ComboBox7.text(), u_.wkLim); }

void TForm6::Button2Click() {
  BeginTrace("Momento de fissuração e abertura das fissuras (ELS-W)", CheckInputs());
  CalcTrace& t = Trace();
  ReadSectionAndShowMr();

  // The bar, then the moments.
  u_.n = crack::kSteelStressRatio;
  t.Constant("n", "Razão entre os módulos tomada para a tensão no aço", u_.n);
  u_.phi = Num(edtFIB);
  // φ 16 gives 16²/4 · 3.1415 = 201.056 mm².
  u_.Aphi = t.Step("Aφ", "Área de uma barra", "mm²", [&] {
               return crack::BarArea<Term>(t.In("φ", u_.phi));
             }).value();
  t.Choose(Choice::Pi);
  u_.Md = Num(edtMD);
  u_.Mg1 = Num(edtmg1);
  u_.Mg2 = Num(edtmg2);
  u_.Mq = Num(edtmq);
  u_.psi1 = Num(edtps1);

  // Mr is the stored, rounded value and equality counts as cracking: with Mr 32.06, an Md of 32.06
  // cracks and 32.0599999999999 does not.
  if (!t.Branch(crack::Cracks<Term>(t.In("Md", u_.Md), t.In("Mr", u_.Mr)),
                "a seção fissura: verifica-se a abertura das fissuras",
                "a seção não fissura: não há abertura a verificar")) {
    t.Choose(Choice::CrackingDecision);
    edtNOTA1.setText(crack::kUncracked);
    // No crack width, limit or verdict of an earlier check may stay beside
    // this note.
    edtwk.setText("");
    edtwklim.setText("");
    edtNOTA2.setText("");
    // Only the fields are emptied; σs, w1, w2 and wk in u_ still hold the last cracked check.
    return;
  }
  t.Choose(Choice::CrackingDecision);
  edtNOTA1.setText(crack::kCracked);
  CheckCrackWidth();
}

void TForm6::ReadSectionAndShowMr() {
  // The rectangle, each value stored as it is read (lengths in m for now).
  u_.bw = Num(edtBw);
  u_.h = Num(edtH);
  // Must come after bw is read and before the scaling below, because the flange is set in metres
  // too.
  ReadFlange();
  // γc enters no formula here, yet an unreadable text in its field still stops the check.
  u_.gc = Num(edtGAMAC);
  u_.Es = Num(edtes);
  u_.fck = Num(edtFCK);
  u_.d = Num(edtD);

  CalcTrace& t = Trace();
  u_.Ecs = section::StepEcs(t, u_.fck).value();
  // An fck of 0 makes Ecs 0, and the check stops here on the division.
  u_.alphaE = section::StepAlphaE(t, u_.Es, u_.Ecs).value();

  // Metres to centimetres.
  u_.bw = u_.bw * 100;
  u_.h = u_.h * 100;
  u_.hf = u_.hf * 100;
  u_.bf = u_.bf * 100;
  u_.d = u_.d * 100;

  u_.As = Num(edtAS);
  u_.AsLinha = 0.0;
  u_.dLinha = 0.0;
  SettleSection(t);

  // Cracked section, then the gross section and the cracking moment, kept
  // and shown rounded.
  const Real mr = section::ReadingSteps(
                      t, Shape(), u_.alpha, u_.fck,
                      {u_.x_II, u_.I_II, u_.fctm, u_.A_I, u_.yi_I, u_.ys_I, u_.I_I},
                      [&] { TakeShapeFactor(t); })
                      .value();
  u_.Mr = mr;
  Show(edtmr, u_.Mr);

  // Homogenised section with the tension steel only, unrounded.
  const section::Named s(t, Shape());
  // The 20 × 50 section with As 10 gives 1000 + (8.8235 − 1) · 10 = 1078.24 cm².
  u_.A_Ih = section::StepA_Ih(t, s).value();
  const Term area = t.In("A_Ih", u_.A_Ih);
  // One field holds either distance, yi_Ih or ys_Ih; flangeInTension tells which, and
  // CheckCrackWidth picks the label by the same flag.
  u_.ys_Ih = (u_.flangeInTension ? section::StepYi_IhFlangeInTension(t, s, area)
                                 : section::StepYs_Ih(t, s, area))
                 .value();
}

void TForm6::ReadFlange() {
  u_.bf = u_.bw;
  u_.hf = 0.0;
  u_.flangeInTension = false;
}

void TForm6::SettleSection(CalcTrace& t) {
  if (Ext(u_.hf) == Ext(0)) u_.bf = u_.bw;
  t.Note("Comprimentos em cm: bw = " + t.Show(u_.bw) + "; h = " + t.Show(u_.h) +
         "; d = " + t.Show(u_.d) + ". Seção retangular sem armadura de compressão: bf = bw, "
         "hf = 0, As' = 0 e d' = 0.");
}

void TForm6::TakeShapeFactor(CalcTrace& t) {
  u_.alpha = crack::kRectangleAlpha;
  t.Constant("α", "Fator de forma do momento de fissuração (seção retangular)", u_.alpha);
}

void TForm6::CheckCrackWidth() {
  CalcTrace& t = Trace();
  // Shown before the formulas run, so if one fails (φ = 0 makes ρr 0/0) the new limit is already
  // in its field while wk and the verdict are not renewed.
  Put(edtwklim, u_.wkLim);
  const Term phi = t.In("φ", u_.phi);
  const Term Es = t.In("Es", u_.Es);
  // For φ 16 this is 201.056 / (15 · 16)² = 0.00349.
  u_.rhoR = t.Step("ρr", "Taxa de armadura na área de concreto de lado 15·φ em torno da barra",
                   "", [&] { return crack::RhoR<Term>(t.In("Aφ", u_.Aphi), phi); })
                .value();
  t.Choose(Choice::CrackArea);
  // With 30 + 10 + 0.4 · 20 = 48 kN.m, 15 · 4800 · (45 − 26.451) / 101512.5 = 13.156 kN/cm², or
  // 131.56 MPa. A d smaller than the centroid distance turns the stress, and then wk, negative.
  u_.sigmaS = t.Step("σs", "Tensão no aço sob Mg1 + Mg2 + ψ1·Mq", "MPa", [&] {
                 return crack::SigmaS<Term>(t.In("Mg1", u_.Mg1), t.In("Mg2", u_.Mg2),
                                            t.In("ψ1", u_.psi1), t.In("Mq", u_.Mq),
                                            t.In("I_II", u_.I_II), t.In("d", u_.d),
                                            t.In(u_.flangeInTension ? "yi_Ih" : "ys_Ih",
                                                 u_.ys_Ih),
                                            t.In("n", u_.n));
               }).value();
  t.Choose(Choice::CrackSteelStress);
  const Term sigmaS = t.In("σs", u_.sigmaS);
  // w1 grows with the square of σs and w2 only linearly, so w2 becomes the smaller one at high
  // stress.
  u_.w1 = t.Step("w1", "Primeira estimativa da abertura (28,125 = 12,5·2,25)", "mm", [&] {
             return crack::W1<Term>(sigmaS, phi, Es, t.In("fct,m", u_.fctm));
           }).value();
  u_.w2 = t.Step("w2", "Segunda estimativa da abertura (28,125 = 12,5·2,25)", "mm", [&] {
             return crack::W2<Term>(phi, sigmaS, Es, t.In("ρr", u_.rhoR));
           }).value();
  const Term w1 = t.In("w1", u_.w1);
  const Term w2 = t.In("w2", u_.w2);
  // The case stated is the one Wk decides: w1 only when w2 exceeds it.
  if (!t.When(crack::KeepsW1<Term>(w1, w2), "vale a menor: wk = w1") &&
      !t.When(Less(w2, w1), "vale a menor: wk = w2")) {
    t.When(Equal(w1, w2), "as duas estimativas são iguais; vale w2: wk = w2");
  }
  u_.wk = t.Step(kStepWk, "Abertura característica das fissuras", "mm",
                 [&] { return crack::Wk<Term>(w1, w2); })
              .value();
  Show(edtwk, u_.wk);
  // The verdict uses the unrounded wk and needs it strictly below the limit: 0.3 against 0.3
  // fails, and so does 0 against the limit 0 of a run with no class picked.
  edtNOTA2.setText(crack::Verdict(u_.wk, u_.wkLim));
  const Term wk = t.In("wk", u_.wk);
  const Term wkLim = t.In("wk,máx", u_.wkLim);
  // Why the verdict shown (crack::Verdict) is what it is.
  if (!t.When(crack::NegativeWidth<Term>(wk), edtNOTA2.text())) {
    // Both outcomes pass the same text because edtNOTA2 already holds the verdict; the branch adds
    // the comparison behind it.
    t.Branch(crack::WithinLimit<Term>(wk, wkLim), edtNOTA2.text(), edtNOTA2.text());
  }
}

void TForm6::BitBtn1Click() { Close(); }

void TForm6::ListHints(std::vector<Hint>& hints) const {
  for (const Control* field : {&edtBw, &edtH, &edtD, &edtGAMAC, &edtFIB}) {
    NegativeHint(hints, *field, separator());
  }
  ImpossibleSectionHints(hints, {.bw = &edtBw, .h = &edtH, .d = &edtD}, separator());
  // The class's list shows the limit in force when its text is that class,
  // picked here or handed by the detailing.
  Real listed = 0.0;
  // The limit is looked up into a local, so listing hints leaves u_.wkLim untouched.
  const bool shows =
      crack::WkLimOfHandedClass(ComboBox7.text(), listed) && Ext(listed) == Ext(u_.wkLim);
  ChoiceHint(hints, ComboBox7, "wk,máx (classe de agressividade)", shows,
             u_.wkLim.value() != 0.0, ShowNumber(u_.wkLim, separator()));
}

// Must stay in step with the notes Button2Click and CheckCrackWidth write.
std::vector<Form::FieldTexts> TForm6::TextsWritten() const {
  return {{&edtNOTA1, {crack::kCracked, crack::kUncracked}},
          {&edtNOTA2, {crack::kVerified, crack::kNotVerified, crack::kNegativeWk}}};
}

}  // namespace dorva
