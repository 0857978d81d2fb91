#include "tee_design/unit2.h"

#include "app/program.h"
#include "common/reinforcement.h"
#include "tee_design/tee_calc.h"

namespace dorva {

using namespace tee;

TForm2::TForm2(Program& program)
    : Form(program.host(), program.format(), "TForm2", "DORVA - Dimensionamento da Seção T"),
      program_(program),
      u_(program.Values<Unit2Values>()) {
  GroupBox1.Hide();
  ComboBox1.handler = [this] { ComboBox1Change(); };
  ComboBox2.handler = [this] { ComboBox2Change(); };
  Button1.handler = [this] { Button1Click(); };
  Button2.handler = [this] { Button2Click(); };
  BitBtn1.handler = [this] { BitBtn1Click(); };
}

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

void TForm2::ReadSection() {
  u_.bw = Num(edtBw);
  u_.bf = Num(edtBf);
  u_.hf = Num(edtHf);
  u_.d = Num(edtD);
  u_.Md = Num(edtMD);
  u_.fck = Num(edtFCK);
  u_.gc = Num(edtGAMAC);
  u_.gs = Num(edtGAMAS);
  u_.fyk = reinforcement::kFyk;
}

void TForm2::Button1Click() {
  // The diagram of an earlier run goes at once: it returns only if this one
  // completes.
  reached_.reset();
  reaching_.reset();
  ReadSection();
  Memo1.Show();
  if (u_.sign == 1) {
    PositiveMoment();
  } else if (u_.sign == 2) {
    NegativeMoment();
  }
  reached_ = reaching_;
}

void TForm2::ShowResultsPlace() {
  edtNOTA3.Show();
  Panel3.Show();
  GroupBox1.Hide();
}

void TForm2::SectionTooSmall() {
  reaching_ = strain::Domain::D4;
  edtNOTA2.setText(kTooSmall);
  GroupBox1.Show();
  edtNOTA3.Hide();
  Memo1.Hide();
  Panel3.Hide();
}

void TForm2::DomainNote() {
  // At exactly 0.259 no note is written; the diagram takes the top face as
  // the pivot there, as in domain 3.
  reaching_ = u_.KX < 0.259L ? strain::Domain::D2 : strain::Domain::D3;
  if (u_.KX < 0.259L) {
    edtNOTA3.setText(kDomain2);
  } else if (u_.KX > 0.259L) {
    edtNOTA3.setText(kDomain3);
  }
}

void TForm2::WriteResults() {
  u_.KX = RoundTo3(u_.KX);
  u_.KZ = RoundTo3(u_.KZ);
  u_.As = RoundTo2(u_.As);
  Put(edtASSIMPLES, u_.As);
  Put(edtKX, u_.KX);
  Put(edtKZ, u_.KZ);
}

void TForm2::NeutralAxis(Real M, Real b, Ext fcd) {
  u_.KMD = KMD(M, u_.d, b, fcd);
  u_.D = Discriminant(u_.KMD);
  u_.KX = KXSmallerRoot(u_.D);
}

void TForm2::PositiveMoment() {
  ShowResultsPlace();
  edtNOTA1.setText(kPositive);
  NeutralAxis(u_.Md, u_.bf, Fcd(u_.fck, u_.gc));
  u_.x = u_.KX * u_.d;
  // A block that exactly fills the flange is still a rectangle of width bf.
  if (BlockWithinFlange(u_.hf, u_.x)) {
    RectangleSteps();
  } else {
    TeeSteps();
  }
}

void TForm2::RectangleSteps() {
  edtNOTA2.setText(kRectangleFlange);
  DomainNote();
  u_.KZ = KZ(u_.KX);
  u_.As = AsRectangle(u_.Md, u_.KZ, u_.d, Fyd(u_.fyk, u_.gs));
  WriteResults();
}

void TForm2::TeeSteps() {
  edtNOTA2.setText(kTee);
  const Ext fcd = Fcd(u_.fck, u_.gc);
  u_.Mlim = Mlim(u_.d, u_.bw, fcd, u_.KXLIM);
  u_.Mf = Mf(fcd, u_.hf, u_.bf, u_.bw, u_.d);
  u_.Mw = u_.Md - u_.Mf;
  if (u_.Mw > u_.Mlim) {
    SectionTooSmall();
    return;
  }
  NeutralAxis(u_.Mw, u_.bw, fcd);
  DomainNote();
  u_.KZ = KZ(u_.KX);
  u_.As = AsTee(u_.Mw, u_.KZ, u_.d, u_.Mf, u_.hf, Fyd(u_.fyk, u_.gs));
  WriteResults();
}

void TForm2::NegativeMoment() {
  ShowResultsPlace();
  edtNOTA1.setText(kNegative);
  edtNOTA2.setText(kRectangle);
  const Ext fcd = Fcd(u_.fck, u_.gc);
  u_.dmin = Dmin(u_.Md, u_.KXLIM, u_.bw, fcd);
  if (u_.d < u_.dmin) {
    SectionTooSmall();
    return;
  }
  NeutralAxis(u_.Md, u_.bw, fcd);
  DomainNote();
  u_.KZ = KZ(u_.KX);
  u_.As = AsRectangle(u_.Md, u_.KZ, u_.d, Fyd(u_.fyk, u_.gs));
  WriteResults();
}

void TForm2::Button2Click() {
  ReadSection();
  const Real dLinha = Num(edtDLINHA);
  u_.Mlim = Mlim(u_.d, u_.bw, Fcd(u_.fck, u_.gc), u_.KXLIM);
  const Ext fyd = Fyd(u_.fyk, u_.gs);
  u_.As = AsDouble(u_.Mlim, u_.KXLIM, u_.d, fyd, u_.Md, dLinha);
  const Real epsLinha = reinforcement::EpsCompression(u_.KXLIM, u_.d, dLinha);
  const Real sigmaLinha = reinforcement::SigmaCompression(epsLinha, u_.fyk);
  Real asLinha =
      reinforcement::AsCompression(u_.Md - u_.Mlim, u_.d, dLinha, sigmaLinha, u_.gs);
  asLinha = RoundTo3(asLinha);
  Put(edtASLINHA, asLinha);
  Put(edtASDUPLA, u_.As);
}

}  // namespace dorva
