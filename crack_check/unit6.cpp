#include "crack_check/unit6.h"

#include "app/program.h"
#include "crack_check/crack_calc.h"
#include "section_props/section_calc.h"

namespace dorva {

TForm6::TForm6(Program& program)
    : Form(program.host(), program.format(), "TForm6",
           "Dorva - ELS Verificação Abertura de Fissura"),
      u_(program.Values<Unit6Values>()) {
  ComboBox7.handler = [this] { ComboBox7Change(); };
  Button2.handler = [this] { Button2Click(); };
  BitBtn1.handler = [this] { BitBtn1Click(); };
}

void TForm6::ComboBox7Change() { crack::WkLimOfItem(ComboBox7.text(), u_.wkLim); }

void TForm6::Button2Click() {
  ReadSectionAndShowMr();

  // The bar, then the moments.
  u_.n = crack::kSteelStressRatio;
  u_.phi = Num(edtFIB);
  u_.Aphi = crack::BarArea(u_.phi);
  u_.Md = Num(edtMD);
  u_.Mg1 = Num(edtmg1);
  u_.Mg2 = Num(edtmg2);
  u_.Mq = Num(edtmq);
  u_.psi1 = Num(edtps1);

  if (!crack::Cracks(u_.Md, u_.Mr)) {
    edtNOTA1.setText(crack::kUncracked);
    // No crack width, limit or verdict of an earlier check may stay beside
    // this note.
    edtwk.setText("");
    edtwklim.setText("");
    edtNOTA2.setText("");
    return;
  }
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

  u_.Ecs = section::Ecs(u_.fck);
  u_.alphaE = section::AlphaE(u_.Es, u_.Ecs);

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

  // Cracked section.
  u_.x_II = section::x_II(u_.bw, u_.bf, u_.hf, u_.d, u_.dLinha, u_.alphaE, u_.As, u_.AsLinha);
  u_.I_II = section::I_II(u_.x_II, u_.bw, u_.bf, u_.hf, u_.d, u_.dLinha, u_.alphaE, u_.As,
                          u_.AsLinha);

  // Gross section and cracking moment, kept and shown rounded.
  u_.alpha = crack::kRectangleAlpha;
  u_.fctm = section::Fctm(u_.fck);
  u_.A_I = section::A_I(u_.bw, u_.h, u_.bf, u_.hf);
  u_.yi_I = section::yi_I(u_.bw, u_.h, u_.bf, u_.hf, u_.A_I);
  u_.ys_I = section::ys_I(u_.bw, u_.h, u_.bf, u_.hf, u_.A_I);
  u_.I_I = section::I_I(u_.bw, u_.h, u_.bf, u_.hf, u_.ys_I, u_.yi_I);
  u_.Mr = RoundTo2(Real(section::Mr(u_.alpha, u_.fctm, u_.I_I, u_.yi_I)));
  Put(edtmr, u_.Mr);

  // Homogenised section with the tension steel only, unrounded.
  u_.A_Ih = section::A_Ih(u_.bw, u_.h, u_.bf, u_.hf, u_.alphaE, u_.As, u_.AsLinha, false);
  u_.ys_Ih = section::ys_Ih(u_.bw, u_.h, u_.bf, u_.hf, u_.d, u_.dLinha, u_.alphaE, u_.As,
                            u_.AsLinha, false, u_.A_Ih);
}

void TForm6::CheckCrackWidth() {
  Put(edtwklim, u_.wkLim);
  u_.rhoR = crack::RhoR(u_.Aphi, u_.phi);
  u_.sigmaS = crack::SigmaS(u_.Mg1, u_.Mg2, u_.psi1, u_.Mq, u_.I_II, u_.d, u_.ys_Ih, u_.n);
  u_.w1 = crack::W1(u_.sigmaS, u_.phi, u_.Es, u_.fctm);
  u_.w2 = crack::W2(u_.phi, u_.sigmaS, u_.Es, u_.rhoR);
  u_.wk = crack::Wk(u_.w1, u_.w2);
  Put(edtwk, u_.wk);
  edtNOTA2.setText(crack::Verified(u_.wk, u_.wkLim) ? crack::kVerified : crack::kNotVerified);
}

void TForm6::BitBtn1Click() { Close(); }

}  // namespace dorva
