#include "section_props/unit5.h"

#include <initializer_list>

#include "app/program.h"
#include "section_props/section_calc.h"
#include "section_props/section_trace.h"

namespace dorva {

namespace {

void ShowAll(std::initializer_list<Control*> controls, bool shown) {
  for (Control* c : controls) c->setShown(shown);
}

}  // namespace

TForm5::TForm5(Program& program)
    : Form(program.host(), program.format(), "TForm5", "DORVA - Características da Seção"),
      u_(program.Values<Unit5Values>()) {
  ShowAll({&Label1, &edtbw, &Label2, &edth, &Label3, &edtd, &Label8, &edtdlinha, &Label18,
           &edtbf, &Label19, &edthf, &Label7, &edtAS, &Label5, &edtASLINHA, &Image1, &Image2,
           &Panel4, &Panel5},
          false);

  ComboBox2.handler = [this] { ComboBox2Change(); };
  ComboBox1.handler = [this] { ComboBox1Change(); };
  Button1.handler = [this] { Button1Click(); };
  btnA.handler = [this] { btnAClick(); };
  btnYS.handler = [this] { btnYSClick(); };
  btnYI.handler = [this] { btnYIClick(); };
  btnI.handler = [this] { btnIClick(); };
  BitBtn1.handler = [this] { BitBtn1Click(); };
  SetUpMemorial();
}

std::array<Edit*, 12> TForm5::TableFields() {
  return {&edtA1, &edtA2, &edtA3, &edtYS1, &edtYS2, &edtYS3,
          &edtYI1, &edtYI2, &edtYI3, &edtI1, &edtI2, &edtI3};
}

void TForm5::BlankTable() {
  for (Edit* field : TableFields()) field->setText(" ");
}

void TForm5::DisableRows() {
  btnA.setEnabled(false);
  btnYS.setEnabled(false);
  btnYI.setEnabled(false);
  btnI.setEnabled(false);
}

void TForm5::ComboBox2Change() {
  // The characteristics shown go: so does their memorial.
  ClearTrace();
  ShowAll({&Label1, &Label2, &Label3, &Label8, &edtbw, &edth, &edtd, &edtdlinha}, true);
  BlankTable();
  // Two independent tests: a text matches at most one of them.
  if (ComboBox2.text() == kRectangular) {
    Image1.Show();
    Image2.Hide();
    u_.sectionKind = 1;
    u_.alpha = 1.5;
    u_.hf = 0.0;
    u_.bf = 0.0;
    Panel4.Hide();
    Label18.Hide();
    Label19.Hide();
    edtbf.Hide();
    edthf.Hide();
  }
  if (ComboBox2.text() == kTee) {
    Panel4.Hide();
    Image2.Show();
    Image1.Hide();
    Label18.Show();
    Label19.Show();
    edtbf.Show();
    edthf.Show();
    u_.sectionKind = 2;
    u_.alpha = 1.2;
  }
  DisableRows();
}

void TForm5::ComboBox1Change() {
  // The characteristics shown go: so does their memorial.
  ClearTrace();
  if (ComboBox1.text() == kSimple) {
    u_.reinforcementKind = 1;
    edtAS.Show();
    Label7.Show();
    Panel4.Hide();
    Panel5.Hide();
    edtASLINHA.Hide();
    Label5.Hide();
  }
  if (ComboBox1.text() == kDouble) {
    u_.reinforcementKind = 2;
    edtASLINHA.Show();
    Label5.Show();
    edtAS.Show();
    Label7.Show();
    Panel4.Hide();
    Panel5.Hide();
  }
  DisableRows();
}

void TForm5::Button1Click() {
  BeginTrace("Leitura dos dados", ReadingInputs());
  CalcTrace& t = Trace();
  Panel4.Show();
  Panel5.Show();
  BlankTable();

  // The data, each value stored as it is read (lengths in m for now).
  u_.bw = Num(edtbw);
  u_.h = Num(edth);
  if (u_.sectionKind == 1) {
    u_.bf = u_.bw;
    u_.hf = 0.0;
  }
  if (u_.sectionKind == 2) {
    u_.bf = Num(edtbf);
    u_.hf = Num(edthf);
  }
  if (u_.reinforcementKind == 1) {
    u_.As = Num(edtAS);
    u_.AsLinha = 0.0;
  }
  if (u_.reinforcementKind == 2) {
    u_.As = Num(edtAS);
    u_.AsLinha = Num(edtASLINHA);
  }
  u_.Es = Num(edtes);
  u_.fck = Num(edtfck);
  u_.d = Num(edtd);
  u_.dLinha = Num(edtdlinha);

  u_.Ecs = section::Ecs(u_.fck);
  section::TraceEcs(t, u_.fck, u_.Ecs);
  u_.alphaE = section::AlphaE(u_.Es, u_.Ecs);
  section::TraceAlphaE(t, u_.Es, u_.Ecs, u_.alphaE);

  // Metres to centimetres.
  u_.bw = u_.bw * 100;
  u_.h = u_.h * 100;
  u_.hf = u_.hf * 100;
  u_.bf = u_.bf * 100;
  u_.d = u_.d * 100;
  u_.dLinha = u_.dLinha * 100;
  if (Ext(u_.hf) == Ext(0)) u_.bf = u_.bw;
  TraceCentimetres();

  // Cracked section, unrounded.
  u_.x_II = section::x_II(u_.bw, u_.bf, u_.hf, u_.d, u_.dLinha, u_.alphaE, u_.As, u_.AsLinha);
  section::TraceX_II(t, Shape(), u_.x_II);
  u_.I_II = section::I_II(u_.x_II, u_.bw, u_.bf, u_.hf, u_.d, u_.dLinha, u_.alphaE, u_.As,
                          u_.AsLinha);
  section::TraceI_II(t, Shape(), u_.x_II, u_.I_II);
  btnA.setEnabled(true);

  // Gross section and cracking moment.
  u_.fctm = section::Fctm(u_.fck);
  section::TraceFctm(t, u_.fck, u_.fctm);
  u_.A_I = section::A_I(u_.bw, u_.h, u_.bf, u_.hf);
  section::TraceA_I(t, Shape(), u_.A_I);
  u_.yi_I = section::yi_I(u_.bw, u_.h, u_.bf, u_.hf, u_.A_I);
  section::TraceYi_I(t, Shape(), u_.A_I, u_.yi_I);
  u_.ys_I = section::ys_I(u_.bw, u_.h, u_.bf, u_.hf, u_.A_I);
  section::TraceYs_I(t, Shape(), u_.A_I, u_.ys_I);
  u_.I_I = section::I_I(u_.bw, u_.h, u_.bf, u_.hf, u_.ys_I, u_.yi_I);
  section::TraceI_I(t, Shape(), u_.ys_I, u_.yi_I, u_.I_I);
  u_.Mr = section::Mr(u_.alpha, u_.fctm, u_.I_I, u_.yi_I);
  section::TraceMr(t, u_.alpha, u_.fctm, u_.I_I, u_.yi_I, u_.Mr);
  ShowRounded(u_.Mr, edtmr, "Mr");
}

void TForm5::BitBtn1Click() { Close(); }

}  // namespace dorva
