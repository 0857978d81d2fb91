#include "rect_design/unit1.h"

#include <utility>

#include "app/program.h"
#include "common/reinforcement.h"
#include "rect_detailing/unit3.h"

namespace dorva {

namespace {

// The partial-factor items and the value each one stands for.
constexpr TForm1::FixedFactor k13{"1,3", 1.3};
constexpr TForm1::FixedFactor k14{"1,4", 1.4};
constexpr TForm1::FixedFactor k15{"1,5", 1.5};

}  // namespace

TForm1::TForm1(Program& program)
    : Form(program.host(), program.format(), "TForm1",
           "DORVA - Dimensionamento da Seção Retangular"),
      program_(program), u_(program.Values<Unit1Values>()) {
  Panel3.setEnabled(false);
  Panel4.setEnabled(false);
  Label45.Hide();
  Label46.Hide();
  Label47.Hide();
  edtMD2.Hide();
  GroupBox1.Hide();
  btndet.Hide();

  ComboBox1.handler = [this] { ComboBox1Change(); };
  ComboBox4.handler = [this] { ComboBox4Change(); };
  ComboBox5.handler = [this] { ComboBox5Change(); };
  ComboBox6.handler = [this] { ComboBox6Change(); };
  Button1.handler = [this] { Button1Click(); };
  Button2.handler = [this] { Button2Click(); };
  btndet.handler = [this] { btndetClick(); };
  BitBtn1.handler = [this] { BitBtn1Click(); };
  SetUpMemorial();
}

void TForm1::ComboBox1Change() {
  reinforcement::XiLimOfItem(ComboBox1.text(), u_.xilim);
}

void TForm1::ReadFactor(const Control& combo, Real& factor,
                        std::initializer_list<FixedFactor> order) {
  for (const FixedFactor& item : order) {
    if (combo.text() == item.text) {
      factor = item.value;
      return;
    }
  }
  factor = Num(combo);
}

void TForm1::ComboBox4Change() { ReadFactor(ComboBox4, u_.gfg1, {k13, k14}); }
void TForm1::ComboBox5Change() { ReadFactor(ComboBox5, u_.gfg2, {k15, k13, k14}); }
void TForm1::ComboBox6Change() { ReadFactor(ComboBox6, u_.gfq, {k15, k13, k14}); }

void TForm1::ResetDisplay() {
  GroupBox1.Hide();
  Panel3.Show();
  edtASDUPLA.Hide();
  edtASLINHA.Hide();
  Label17.Hide();
  Label18.Hide();
  edtEPSONC.Show();
  edtEPSONS.Show();
  Label12.Show();
  Label13.Show();
  Label3.Show();
  Label4.Show();
  Label48.Show();
  Label49.Show();
  Label45.Hide();
  Label46.Hide();
  Label47.Hide();
  edtMD2.Hide();
}

void TForm1::ShowDomain4() {
  edtNOTA.setText("Domínio 4: aumente d e h, ou dimensione para armadura dupla");
  GroupBox1.Show();
  Panel3.Hide();
  edtEPSONC.Hide();
  edtEPSONS.Hide();
  Label3.Hide();
  Label4.Hide();
  Label48.Hide();
  Label49.Hide();
  Label12.Hide();
  Label13.Hide();
  Label45.Show();
  Label46.Show();
  Label47.Show();
  edtMD2.Show();
  Put(edtMD2, u_.Md);
}

void TForm1::Button1Click() {
  // The diagram of an earlier run goes at once: it returns only if this one
  // completes.
  reached_.reset();
  std::optional<strain::Domain> reached;
  BeginTrace("Dimensionamento (Calcular)", CalculationInputs());
  CalcTrace& t = Trace();
  // Inputs, each stored as soon as it is read.
  u_.bw = Num(edtBw);
  u_.d = Num(edtD);
  u_.h = Num(edtH);
  u_.Mg1 = Num(edtmg1);
  u_.Mg2 = Num(edtmg2);
  u_.Mq = Num(edtmq);
  u_.fck = Num(edtFCK);
  u_.gc = Num(edtGAMAC);
  u_.gs = Num(edtGAMAS);
  u_.fyk = reinforcement::kFyk;
  t.Constant("fyk", "Resistência característica do aço CA-50", u_.fyk, "kN/cm²");
  u_.Md = rect::DesignMoment(u_.Mg1, u_.gfg1, u_.Mg2, u_.gfg2, u_.Mq, u_.gfq);
  t.Step("Md", "Momento de cálculo", "{Mg1}·{γf,g1} + {Mg2}·{γf,g2} + {Mq}·{γf,q}",
         {u_.Mg1, u_.gfg1, u_.Mg2, u_.gfg2, u_.Mq, u_.gfq}, u_.Md, "kN.m");

  ResetDisplay();

  // Limit of simple reinforcement.
  const Real KMDlim = rect::KMDlim(u_.xilim);
  t.Step("KMDlim", "Momento adimensional no limite x/d = ξlim",
         "(17/21)·{ξlim}·(1 − (99/238)·{ξlim})", {u_.xilim, u_.xilim}, KMDlim);
  u_.Mdmax = rect::Mdmax(u_.d, KMDlim, u_.fck, u_.gc, u_.bw);
  t.Step("Mdmax", "Maior momento com armadura simples",
         "{d}²·(0.85·{KMDlim}·{fck}·1000/{γc}·{bw})", {u_.d, KMDlim, u_.fck, u_.gc, u_.bw},
         u_.Mdmax, "kN.m");
  u_.dmin = rect::dmin(u_.Md, u_.bw, KMDlim, u_.fck, u_.gc);
  t.Step("dmin", "Menor altura útil com armadura simples",
         "√({Md}/({bw}·{KMDlim}·0.85·{fck}·1000/{γc}))", {u_.Md, u_.bw, KMDlim, u_.fck, u_.gc},
         u_.dmin, "m");
  u_.dmin = RoundTo2(u_.dmin);
  u_.Mdmax = RoundTo2(u_.Mdmax);
  t.Shown("dmin", u_.dmin, CalcTrace::kRounded2);
  t.Shown("Mdmax", u_.Mdmax, CalcTrace::kRounded2);
  Put(edtMDMAX, u_.Mdmax);
  Put(edtDMIN, u_.dmin);

  if (Ext(u_.Md) > Ext(u_.Mdmax)) {
    t.Case("{Md} > {Mdmax}", {u_.Md, u_.Mdmax},
           "Domínio 4: Md passa do maior momento com armadura simples (x/d passaria de "
           "ξlim); aumente d e h, ou dimensione para armadura dupla");
    ShowDomain4();
    reached = strain::Domain::D4;
  } else {
    btndet.Show();
    const Real KMD = rect::KMD(u_.Md, u_.d, u_.fck, u_.gc, u_.bw);
    t.Step("KMD", "Momento adimensional de cálculo", "{Md}/({d}²·(0.85·{fck}·1000/{γc}·{bw}))",
           {u_.Md, u_.d, u_.fck, u_.gc, u_.bw}, KMD);
    const rect::Domain domain = rect::Classify(KMD, KMDlim);
    TraceDomain(domain, KMD, KMDlim);
    if (domain != rect::Domain::None) {
      DesignInDomain(domain, KMD, false);
      reached = domain == rect::Domain::D2a   ? strain::Domain::D2a
                : domain == rect::Domain::D2b ? strain::Domain::D2b
                                              : strain::Domain::D3;
    } else if (Ext(u_.Md) > Ext(0)) {
      // Md lies above the exact limit moment yet within Mdmax rounded to two
      // decimals: no bracket holds the solution, so the section is designed
      // at the limit ratio rather than left showing an earlier run's results.
      DesignInDomain(rect::Domain::D3, KMD, true);
      reached = strain::Domain::D3;
    }
  }

  u_.Md = RoundTo2(u_.Md);
  t.Shown("Md", u_.Md, CalcTrace::kRounded2);
  Put(edtMD, u_.Md);
  reached_ = reached;
}

void TForm1::DesignInDomain(rect::Domain domain, Real KMD, bool atLimit) {
  CalcTrace& t = Trace();
  edtNOTA.setText(rect::DomainNote(domain));
  const Real xi = atLimit ? u_.xilim : rect::Bisect(domain, KMD, u_.xilim);
  TraceXi(domain, KMD, xi, atLimit);
  u_.KZ = rect::KZOf(domain, xi);
  TraceKZ(domain, xi);
  u_.As = rect::AsSimple(u_.Md, u_.KZ, u_.d, u_.fyk, u_.gs);
  t.Step("As", "Área da armadura de tração", "{Md}/({KZ}·{d}·{fyk}/{γs})",
         {u_.Md, u_.KZ, u_.d, u_.fyk, u_.gs}, u_.As, "cm²");
  u_.KX = xi;
  t.Step("KX", "Profundidade relativa da linha neutra, x/d", "{ξ}", {xi}, u_.KX);
  if (domain == rect::Domain::D3) {
    u_.epsc = Ext(0.0035L);
    t.Constant("εc", "Encurtamento do concreto no topo (pivô a 3,5‰)", u_.epsc);
    u_.epss = rect::EpsS3(u_.KX, u_.epsc);
    t.Step("εs", "Alongamento do aço", "(1 − {KX})·{εc}/{KX}", {u_.KX, u_.epsc, u_.KX}, u_.epss);
  } else {
    u_.epss = Ext(0.01L);
    t.Constant("εs", "Alongamento do aço (pivô a 10‰)", u_.epss);
    u_.epsc = rect::EpsC2(u_.KX);
    t.Step("εc", "Encurtamento do concreto no topo", "0.01·{KX}/(1 − {KX})", {u_.KX, u_.KX},
           u_.epsc);
  }
  u_.epss = u_.epss * 1000;
  u_.epsc = u_.epsc * 1000;
  u_.epss = RoundTo2(u_.epss);
  u_.epsc = RoundTo2(u_.epsc);
  t.Shown("εs", u_.epss, CalcTrace::kPerMille2, "‰");
  t.Shown("εc", u_.epsc, CalcTrace::kPerMille2, "‰");
  Put(edtEPSONC, u_.epsc);
  Put(edtEPSONS, u_.epss);
  u_.KX = RoundTo3(u_.KX);
  u_.KZ = RoundTo3(u_.KZ);
  u_.As = RoundTo2(u_.As);
  t.Shown("KX", u_.KX, CalcTrace::kRounded3);
  t.Shown("KZ", u_.KZ, CalcTrace::kRounded3);
  t.Shown("As", u_.As, CalcTrace::kRounded2);
  Put(edtKX, u_.KX);
  Put(edtKZ, u_.KZ);
  Put(edtASSIMPLES, u_.As);
  u_.x = u_.KX * u_.d;
  t.Step("x", "Profundidade da linha neutra", "{KX}·{d}", {u_.KX, u_.d}, u_.x, "m");
  u_.z = u_.KZ * u_.d;
  t.Step("z", "Braço de alavanca", "{KZ}·{d}", {u_.KZ, u_.d}, u_.z, "m");
  u_.x = RoundTo3(u_.x);
  u_.z = RoundTo3(u_.z);
  t.Shown("x", u_.x, CalcTrace::kRounded3);
  t.Shown("z", u_.z, CalcTrace::kRounded3);
  Put(edtx, u_.x);
  Put(edtz, u_.z);
}

void TForm1::Button2Click() {
  ContinueTrace("Armadura dupla", {{&edtDLINHA, "d'", "m"},
                                   {&ComboBox1, "x/d lim (ξlim)", "", Text(u_.xilim)}});
  CalcTrace& t = Trace();
  const Real dl = Num(edtDLINHA);
  const Real dM = u_.Md - u_.Mdmax;
  t.Step("ΔM", "Momento além do limite da armadura simples", "{Md} − {Mdmax}",
         {u_.Md, u_.Mdmax}, dM, "kN.m");
  const Real KZlim = rect::KZlim(u_.xilim);
  t.Step("KZlim", "Braço de alavanca relativo no limite", "1 − (99/238)·{ξlim}", {u_.xilim},
         KZlim);
  u_.As = rect::AsDouble(u_.Mdmax, KZlim, u_.d, u_.fyk, u_.gs, dM, dl);
  t.Step("As", "Armadura de tração",
         "{Mdmax}/({KZlim}·{d}·{fyk}/{γs}) + {ΔM}/(({d} − {d'})·{fyk}/{γs})",
         {u_.Mdmax, KZlim, u_.d, u_.fyk, u_.gs, dM, u_.d, dl, u_.fyk, u_.gs}, u_.As, "cm²");
  const Real epsl = reinforcement::EpsCompression(u_.xilim, u_.d, dl);
  t.Step("ε's", "Encurtamento da armadura de compressão",
         "0.0035·({ξlim}·{d} − {d'})/({ξlim}·{d})", {u_.xilim, u_.d, dl, u_.xilim, u_.d}, epsl);
  edtASDUPLA.Show();
  edtASLINHA.Show();
  Label17.Show();
  Label18.Show();
  btndet.Show();
  const Real sigma = reinforcement::SigmaCompression(epsl, u_.fyk);
  reinforcement::TraceSigmaCompression(t, epsl, u_.fyk, sigma);
  const Real AsLinha = reinforcement::AsCompression(dM, u_.d, dl, sigma, u_.gs);
  t.Step("As'", "Armadura de compressão", "{ΔM}/(({d} − {d'})·{σ's}/{γs})",
         {dM, u_.d, dl, sigma, u_.gs}, AsLinha, "cm²");
  Put(edtASLINHA, AsLinha);
  Put(edtASDUPLA, u_.As);
}

const Control& TForm1::RequiredSteelField() const {
  if (Ext(u_.Md) > Ext(u_.Mdmax)) return edtASDUPLA;
  return edtASSIMPLES;
}

// Opens the detailing window with this window's texts as they stand now:
// nothing is converted or checked on the way.
void TForm1::btndetClick() {
  program_.Open<TForm3>([this](TForm3& detail) {
    detail.edtBw.setText(edtBw.text());
    detail.edtH.setText(edtH.text());
    detail.edtD.setText(edtD.text());
    detail.edtFCK.setText(edtFCK.text());
    detail.edtGAMAC.setText(edtGAMAC.text());
    detail.edtGAMAS.setText(edtGAMAS.text());
    detail.edtASTLINHA.setText(edtASLINHA.text());
    detail.edtAST.setText(RequiredSteelField().text());
  });
}

void TForm1::BitBtn1Click() { Close(); }

}  // namespace dorva
