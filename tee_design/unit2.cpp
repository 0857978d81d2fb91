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
  SetUpMemorial();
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
  Trace().Constant("fyk", "Resistência característica do aço CA-50", u_.fyk, "kN/cm²");
}

void TForm2::Button1Click() {
  // The diagram of an earlier run goes at once: it returns only if this one
  // completes.
  reached_.reset();
  reaching_.reset();
  BeginTrace("Dimensionamento (Calcular)", CalculationInputs());
  ReadSection();
  Memo1.Show();
  if (u_.sign == 1) {
    PositiveMoment();
  } else if (u_.sign == 2) {
    NegativeMoment();
  } else {
    Trace().Note("Sem o sinal de Md escolhido, nada é dimensionado.");
  }
  reached_ = reaching_;
  reachedNegative_ = u_.sign == 2;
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
  TraceDomain();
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
  Trace().Shown("KX", u_.KX, CalcTrace::kRounded3);
  Trace().Shown("KZ", u_.KZ, CalcTrace::kRounded3);
  Trace().Shown("As", u_.As, CalcTrace::kRounded2);
  Put(edtASSIMPLES, u_.As);
  Put(edtKX, u_.KX);
  Put(edtKZ, u_.KZ);
}

void TForm2::NeutralAxis(Real M, Real b, Ext fcd, const char* m, const char* width) {
  CalcTrace& t = Trace();
  u_.KMD = KMD(M, u_.d, b, fcd);
  t.Step("KMD", "Momento adimensional",
         std::string("{") + m + "}/({d}²·{" + width + "}·{fcd})", {M, u_.d, b, fcd}, u_.KMD);
  u_.D = Discriminant(u_.KMD);
  t.Step("D", "Discriminante de 0,272·KX² − 0,68·KX + KMD = 0", "0.68² − 1.088·{KMD}",
         {u_.KMD}, u_.D);
  u_.KX = KXSmallerRoot(u_.D);
  t.Step("KX", "Profundidade relativa da linha neutra, x/d (a menor raiz)",
         "(0.68 − √{D})/0.544", {u_.D}, u_.KX);
}

void TForm2::PositiveMoment() {
  ShowResultsPlace();
  edtNOTA1.setText(kPositive);
  Trace().Note("Md positivo: a mesa está comprimida.");
  const Ext fcd = Fcd(u_.fck, u_.gc);
  TraceFcd(fcd);
  NeutralAxis(u_.Md, u_.bf, fcd, "Md", "bf");
  u_.x = u_.KX * u_.d;
  Trace().Step("x", "Profundidade da linha neutra", "{KX}·{d}", {u_.KX, u_.d}, u_.x, "m");
  // A block that exactly fills the flange is still a rectangle of width bf.
  if (BlockWithinFlange(u_.hf, u_.x)) {
    Trace().Case("{hf}/0.8 ≥ {x}", {u_.hf, u_.x},
                 "o bloco de tensões (y = 0,8x) fica na mesa: seção retangular de largura bf");
    RectangleSteps();
  } else {
    Trace().Case("{hf}/0.8 < {x}", {u_.hf, u_.x},
                 "o bloco de tensões (y = 0,8x) passa da mesa: seção T");
    TeeSteps();
  }
}

void TForm2::RectangleSteps() {
  edtNOTA2.setText(kRectangleFlange);
  // The rectangle of width bf is held to the same x/d limit as the web: past
  // it the steel would not yield and As worked out with fyd would be unsafe.
  const Real limit = FlangeLimit(u_.KXLIM);
  if (Ext(u_.KX) > Ext(limit)) {
    Trace().Case("{KX} > {KXLIM}", {u_.KX, limit},
                 u_.KXLIM.value() == 0.0
                     ? "x/d passa de 0,6283, o limite entre os domínios 3 e 4 (x/d lim não "
                       "escolhido): aumente d ou dimensione para armadura dupla"
                     : "x/d passa do limite escolhido: aumente d ou dimensione para armadura "
                       "dupla");
    SectionTooSmall();
    return;
  }
  DomainNote();
  u_.KZ = KZ(u_.KX);
  Trace().Step("KZ", "Braço de alavanca relativo, z/d", "1 − 0.4·{KX}", {u_.KX}, u_.KZ);
  const Ext fyd = Fyd(u_.fyk, u_.gs);
  TraceFyd(fyd);
  u_.As = AsRectangle(u_.Md, u_.KZ, u_.d, fyd);
  Trace().Step("As", "Área da armadura de tração", "{Md}/({KZ}·{d}·{fyd})",
               {u_.Md, u_.KZ, u_.d, fyd}, u_.As, "cm²");
  WriteResults();
}

void TForm2::TeeSteps() {
  CalcTrace& t = Trace();
  edtNOTA2.setText(kTee);
  const Ext fcd = Fcd(u_.fck, u_.gc);
  u_.Mlim = Mlim(u_.d, u_.bw, fcd, u_.KXLIM);
  t.Step("Mlim", "Maior momento da alma com x/d = KXLIM",
         "{d}²·{bw}·{fcd}·0.68·{KXLIM}·(1 − 0.4·{KXLIM})",
         {u_.d, u_.bw, fcd, u_.KXLIM, u_.KXLIM}, u_.Mlim, "kN.m");
  u_.Mf = Mf(fcd, u_.hf, u_.bf, u_.bw, u_.d);
  t.Step("Mf", "Momento resistido pelas abas da mesa",
         "{fcd}·0.85·{hf}·({bf} − {bw})·({d} − {hf}/2)",
         {fcd, u_.hf, u_.bf, u_.bw, u_.d, u_.hf}, u_.Mf, "kN.m");
  u_.Mw = u_.Md - u_.Mf;
  t.Step("Mw", "Momento que cabe à alma", "{Md} − {Mf}", {u_.Md, u_.Mf}, u_.Mw, "kN.m");
  if (u_.Mw > u_.Mlim) {
    t.Case("{Mw} > {Mlim}", {u_.Mw, u_.Mlim},
           "a alma não resiste só com armadura de tração: aumente d ou dimensione para "
           "armadura dupla");
    SectionTooSmall();
    return;
  }
  t.Case("{Mw} ≤ {Mlim}", {u_.Mw, u_.Mlim}, "a alma resiste com armadura de tração");
  NeutralAxis(u_.Mw, u_.bw, fcd, "Mw", "bw");
  DomainNote();
  u_.KZ = KZ(u_.KX);
  t.Step("KZ", "Braço de alavanca relativo, z/d", "1 − 0.4·{KX}", {u_.KX}, u_.KZ);
  const Ext fyd = Fyd(u_.fyk, u_.gs);
  TraceFyd(fyd);
  u_.As = AsTee(u_.Mw, u_.KZ, u_.d, u_.Mf, u_.hf, fyd);
  t.Step("As", "Área da armadura de tração (alma e abas)",
         "{Mw}/({KZ}·{d}·{fyd}) + {Mf}/(({d} − {hf}/2)·{fyd})",
         {u_.Mw, u_.KZ, u_.d, fyd, u_.Mf, u_.d, u_.hf, fyd}, u_.As, "cm²");
  WriteResults();
}

void TForm2::NegativeMoment() {
  CalcTrace& t = Trace();
  ShowResultsPlace();
  edtNOTA1.setText(kNegative);
  edtNOTA2.setText(kRectangle);
  t.Note("Md negativo: a alma está comprimida; seção retangular de largura bw.");
  const Ext fcd = Fcd(u_.fck, u_.gc);
  TraceFcd(fcd);
  u_.dmin = Dmin(u_.Md, u_.KXLIM, u_.bw, fcd);
  t.Step("dmin", "Menor altura útil com x/d = KXLIM",
         "√({Md}/((0.68·{KXLIM} − 0.272·{KXLIM}²)·{bw}·{fcd}))",
         {u_.Md, u_.KXLIM, u_.KXLIM, u_.bw, fcd}, u_.dmin, "m");
  if (u_.d < u_.dmin) {
    t.Case("{d} < {dmin}", {u_.d, u_.dmin},
           "a seção não resiste só com armadura de tração: aumente d ou dimensione para "
           "armadura dupla");
    SectionTooSmall();
    return;
  }
  t.Case("{d} ≥ {dmin}", {u_.d, u_.dmin}, "a seção resiste com armadura de tração");
  NeutralAxis(u_.Md, u_.bw, fcd, "Md", "bw");
  DomainNote();
  u_.KZ = KZ(u_.KX);
  t.Step("KZ", "Braço de alavanca relativo, z/d", "1 − 0.4·{KX}", {u_.KX}, u_.KZ);
  const Ext fyd = Fyd(u_.fyk, u_.gs);
  TraceFyd(fyd);
  u_.As = AsRectangle(u_.Md, u_.KZ, u_.d, fyd);
  t.Step("As", "Área da armadura de tração", "{Md}/({KZ}·{d}·{fyd})", {u_.Md, u_.KZ, u_.d, fyd},
         u_.As, "cm²");
  WriteResults();
}

void TForm2::Button2Click() {
  ContinueTrace("Armadura dupla", DoubleInputs());
  CalcTrace& t = Trace();
  ReadSection();
  const Real dLinha = Num(edtDLINHA);
  const Ext fcd = Fcd(u_.fck, u_.gc);
  TraceFcd(fcd);
  u_.Mlim = Mlim(u_.d, u_.bw, fcd, u_.KXLIM);
  t.Step("Mlim", "Maior momento da alma com x/d = KXLIM",
         "{d}²·{bw}·{fcd}·0.68·{KXLIM}·(1 − 0.4·{KXLIM})",
         {u_.d, u_.bw, fcd, u_.KXLIM, u_.KXLIM}, u_.Mlim, "kN.m");
  const Ext fyd = Fyd(u_.fyk, u_.gs);
  TraceFyd(fyd);
  u_.As = AsDouble(u_.Mlim, u_.KXLIM, u_.d, fyd, u_.Md, dLinha);
  t.Step("As", "Armadura de tração",
         "{Mlim}/((1 − 0.4·{KXLIM})·{d}·{fyd}) + ({Md} − {Mlim})/(({d} − {d'})·{fyd})",
         {u_.Mlim, u_.KXLIM, u_.d, fyd, u_.Md, u_.Mlim, u_.d, dLinha, fyd}, u_.As, "cm²");
  const Real epsLinha = reinforcement::EpsCompression(u_.KXLIM, u_.d, dLinha);
  t.Step("ε's", "Encurtamento da armadura de compressão",
         "0.0035·({KXLIM}·{d} − {d'})/({KXLIM}·{d})",
         {u_.KXLIM, u_.d, dLinha, u_.KXLIM, u_.d}, epsLinha);
  const Real sigmaLinha =
      reinforcement::TraceSigmaCompression(t, t.In("ε's", epsLinha), t.In("fyk", u_.fyk))
          .value();
  Real asLinha =
      reinforcement::AsCompression(u_.Md - u_.Mlim, u_.d, dLinha, sigmaLinha, u_.gs);
  t.Step("As'", "Armadura de compressão", "({Md} − {Mlim})/(({d} − {d'})·{σ's}/{γs})",
         {u_.Md, u_.Mlim, u_.d, dLinha, sigmaLinha, u_.gs}, asLinha, "cm²");
  asLinha = RoundTo3(asLinha);
  t.Shown("As'", asLinha, CalcTrace::kRounded3);
  Put(edtASLINHA, asLinha);
  Put(edtASDUPLA, u_.As);
}

}  // namespace dorva
