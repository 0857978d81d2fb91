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
  u_.Md = rect::DesignMoment(u_.Mg1, u_.gfg1, u_.Mg2, u_.gfg2, u_.Mq, u_.gfq);

  ResetDisplay();

  // Limit of simple reinforcement.
  const Real KMDlim = rect::KMDlim(u_.xilim);
  u_.Mdmax = rect::Mdmax(u_.d, KMDlim, u_.fck, u_.gc, u_.bw);
  u_.dmin = rect::dmin(u_.Md, u_.bw, KMDlim, u_.fck, u_.gc);
  u_.dmin = RoundTo2(u_.dmin);
  u_.Mdmax = RoundTo2(u_.Mdmax);
  Put(edtMDMAX, u_.Mdmax);
  Put(edtDMIN, u_.dmin);

  if (Ext(u_.Md) > Ext(u_.Mdmax)) {
    ShowDomain4();
    reached = strain::Domain::D4;
  } else {
    btndet.Show();
    const Real KMD = rect::KMD(u_.Md, u_.d, u_.fck, u_.gc, u_.bw);
    const rect::Domain domain = rect::Classify(KMD, KMDlim);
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
  Put(edtMD, u_.Md);
  reached_ = reached;
}

void TForm1::DesignInDomain(rect::Domain domain, Real KMD, bool atLimit) {
  edtNOTA.setText(rect::DomainNote(domain));
  const Real xi = atLimit ? u_.xilim : rect::Bisect(domain, KMD, u_.xilim);
  u_.KZ = rect::KZOf(domain, xi);
  u_.As = rect::AsSimple(u_.Md, u_.KZ, u_.d, u_.fyk, u_.gs);
  u_.KX = xi;
  if (domain == rect::Domain::D3) {
    u_.epsc = Ext(0.0035L);
    u_.epss = rect::EpsS3(u_.KX, u_.epsc);
  } else {
    u_.epss = Ext(0.01L);
    u_.epsc = rect::EpsC2(u_.KX);
  }
  u_.epss = u_.epss * 1000;
  u_.epsc = u_.epsc * 1000;
  u_.epss = RoundTo2(u_.epss);
  u_.epsc = RoundTo2(u_.epsc);
  Put(edtEPSONC, u_.epsc);
  Put(edtEPSONS, u_.epss);
  u_.KX = RoundTo3(u_.KX);
  u_.KZ = RoundTo3(u_.KZ);
  u_.As = RoundTo2(u_.As);
  Put(edtKX, u_.KX);
  Put(edtKZ, u_.KZ);
  Put(edtASSIMPLES, u_.As);
  u_.x = u_.KX * u_.d;
  u_.z = u_.KZ * u_.d;
  u_.x = RoundTo3(u_.x);
  u_.z = RoundTo3(u_.z);
  Put(edtx, u_.x);
  Put(edtz, u_.z);
}

void TForm1::Button2Click() {
  const Real dl = Num(edtDLINHA);
  const Real dM = u_.Md - u_.Mdmax;
  const Real KZlim = rect::KZlim(u_.xilim);
  u_.As = rect::AsDouble(u_.Mdmax, KZlim, u_.d, u_.fyk, u_.gs, dM, dl);
  const Real epsl = reinforcement::EpsCompression(u_.xilim, u_.d, dl);
  edtASDUPLA.Show();
  edtASLINHA.Show();
  Label17.Show();
  Label18.Show();
  btndet.Show();
  const Real sigma = reinforcement::SigmaCompression(epsl, u_.fyk);
  const Real AsLinha = reinforcement::AsCompression(dM, u_.d, dl, sigma, u_.gs);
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
