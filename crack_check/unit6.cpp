#include "crack_check/unit6.h"

#include "app/program.h"
#include "crack_check/crack_calc.h"
#include "section_props/section_calc.h"
#include "section_props/section_steps.h"

namespace dorva {

TForm6::TForm6(Program& program)
    : Form(program.host(), program.format(), "TForm6",
           "Dorva - ELS Verificação Abertura de Fissura"),
      u_(program.Values<Unit6Values>()) {
  ComboBox7.handler = [this] { ComboBox7Change(); };
  Button2.handler = [this] { Button2Click(); };
  BitBtn1.handler = [this] { BitBtn1Click(); };
  SetUpMemorial();
}

void TForm6::ComboBox7Change() { crack::WkLimOfItem(ComboBox7.text(), u_.wkLim); }

void TForm6::Button2Click() {
  BeginTrace("Verificação da abertura de fissuras (Verificar)", CheckInputs());
  CalcTrace& t = Trace();
  ReadSectionAndShowMr();

  // The bar, then the moments.
  u_.n = crack::kSteelStressRatio;
  t.Constant("n", "Razão entre os módulos tomada para a tensão no aço", u_.n);
  u_.phi = Num(edtFIB);
  u_.Aphi = crack::BarArea(u_.phi);
  t.Step("Aφ", "Área de uma barra", "{φ}·{φ}·3.1415/4", {u_.phi, u_.phi}, u_.Aphi, "mm²");
  u_.Md = Num(edtMD);
  u_.Mg1 = Num(edtmg1);
  u_.Mg2 = Num(edtmg2);
  u_.Mq = Num(edtmq);
  u_.psi1 = Num(edtps1);

  if (!crack::Cracks(u_.Md, u_.Mr)) {
    t.Case("{Md} < {Mr}", {u_.Md, u_.Mr}, "a seção não fissura: não há abertura a verificar");
    edtNOTA1.setText(crack::kUncracked);
    // No crack width, limit or verdict of an earlier check may stay beside
    // this note.
    edtwk.setText("");
    edtwklim.setText("");
    edtNOTA2.setText("");
    return;
  }
  t.Case("{Md} ≥ {Mr}", {u_.Md, u_.Mr}, "a seção fissura: verifica-se a abertura das fissuras");
  edtNOTA1.setText(crack::kCracked);
  CheckCrackWidth();
}

void TForm6::ReadSectionAndShowMr() {
  // The rectangle, each value stored as it is read (lengths in m for now).
  u_.bw = Num(edtBw);
  u_.h = Num(edtH);
  u_.bf = u_.bw;
  u_.hf = 0.0;
  u_.gc = Num(edtGAMAC);
  u_.Es = Num(edtes);
  u_.fck = Num(edtFCK);
  u_.d = Num(edtD);

  CalcTrace& t = Trace();
  u_.Ecs = section::StepEcs(t, u_.fck).value();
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
  if (Ext(u_.hf) == Ext(0)) u_.bf = u_.bw;
  t.Note("Comprimentos em cm: bw = " + t.Show(u_.bw) + "; h = " + t.Show(u_.h) +
         "; d = " + t.Show(u_.d) + ". Seção retangular sem armadura de compressão: bf = bw, "
         "hf = 0, As' = 0 e d' = 0.");

  // Cracked section, then the gross section and the cracking moment, kept
  // and shown rounded.
  const Real mr = section::ReadingSteps(
                      t, Shape(), u_.alpha, u_.fck,
                      {u_.x_II, u_.I_II, u_.fctm, u_.A_I, u_.yi_I, u_.ys_I, u_.I_I}, [&] {
                        u_.alpha = crack::kRectangleAlpha;
                        t.Constant("α",
                                   "Fator de forma do momento de fissuração (seção retangular)",
                                   u_.alpha);
                      })
                      .value();
  u_.Mr = RoundTo2(mr);
  t.Shown("Mr", u_.Mr, CalcTrace::kRounded2);
  Put(edtmr, u_.Mr);

  // Homogenised section with the tension steel only, unrounded.
  const section::Named s(t, Shape());
  u_.A_Ih = section::StepA_Ih(t, s).value();
  u_.ys_Ih = section::StepYs_Ih(t, s, t.In("A_Ih", u_.A_Ih)).value();
}

void TForm6::CheckCrackWidth() {
  CalcTrace& t = Trace();
  Put(edtwklim, u_.wkLim);
  u_.rhoR = crack::RhoR(u_.Aphi, u_.phi);
  t.Step("ρr", "Taxa de armadura na área de concreto de lado 15·φ em torno da barra",
         "{Aφ}/({φ}·{φ}·225)", {u_.Aphi, u_.phi, u_.phi}, u_.rhoR);
  u_.sigmaS = crack::SigmaS(u_.Mg1, u_.Mg2, u_.psi1, u_.Mq, u_.I_II, u_.d, u_.ys_Ih, u_.n);
  t.Step("σs", "Tensão no aço sob Mg1 + Mg2 + ψ1·Mq",
         "({Mg1} + {Mg2} + {ψ1}·{Mq})/{I_II}·({d} − {ys_Ih})·{n}·1000",
         {u_.Mg1, u_.Mg2, u_.psi1, u_.Mq, u_.I_II, u_.d, u_.ys_Ih, u_.n}, u_.sigmaS, "MPa");
  u_.w1 = crack::W1(u_.sigmaS, u_.phi, u_.Es, u_.fctm);
  t.Step("w1", "Primeira estimativa da abertura", "{σs}²·({φ}/(12.5·2.25)·3)/({Es}·{fct,m})",
         {u_.sigmaS, u_.phi, u_.Es, u_.fctm}, u_.w1, "mm");
  u_.w2 = crack::W2(u_.phi, u_.sigmaS, u_.Es, u_.rhoR);
  t.Step("w2", "Segunda estimativa da abertura", "{φ}/(12.5·2.25)·{σs}/{Es}·(4/{ρr} + 45)",
         {u_.phi, u_.sigmaS, u_.Es, u_.rhoR}, u_.w2, "mm");
  u_.wk = crack::Wk(u_.w1, u_.w2);
  if (Ext(u_.w2) > Ext(u_.w1)) {
    t.Case("{w1} < {w2}", {u_.w1, u_.w2}, "vale a menor: wk = w1 = " + t.Show(u_.wk) + " mm");
  } else {
    t.Case("{w2} ≤ {w1}", {u_.w2, u_.w1}, "vale a menor: wk = w2 = " + t.Show(u_.wk) + " mm");
  }
  Put(edtwk, u_.wk);
  edtNOTA2.setText(crack::Verified(u_.wk, u_.wkLim) ? crack::kVerified : crack::kNotVerified);
  if (crack::Verified(u_.wk, u_.wkLim)) {
    t.Case("{wk} < {wk,máx}", {u_.wk, u_.wkLim}, edtNOTA2.text());
  } else {
    t.Case("{wk} ≥ {wk,máx}", {u_.wk, u_.wkLim}, edtNOTA2.text());
  }
}

void TForm6::BitBtn1Click() { Close(); }

}  // namespace dorva
