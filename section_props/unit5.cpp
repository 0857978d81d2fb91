#include "section_props/unit5.h"

#include <initializer_list>

#include "common/session.h"
#include "section_props/section_calc.h"
#include "section_props/section_steps.h"

namespace dorva {

namespace {

void ShowAll(std::initializer_list<Control*> controls, bool shown) {
  for (Control* c : controls) c->setShown(shown);
}

}  // namespace

TForm5::TForm5(Session& session)
    : Form(session.host(), session.format(), kClassName, "DORVA - Características da Seção"),
      u_(session.Values<Unit5Values>()) {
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
  BeginTrace("Módulo do concreto, seções fissurada e bruta e momento de fissuração",
             ReadingInputs());
  CalcTrace& t = Trace();
  sketch_.reset();
  Panel4.Show();
  Panel5.Show();
  BlankTable();
  // A reading that stops leaves values half read, some still in metres: no
  // row may be filled from them. The row buttons wait for the reading to
  // complete; then btnA is enabled and the others get their state back.
  const bool rowsOn[] = {btnYS.enabled(), btnYI.enabled(), btnI.enabled()};
  DisableRows();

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
  SketchSection();

  u_.Ecs = section::StepEcs(t, u_.fck).value();
  u_.alphaE = section::StepAlphaE(t, u_.Es, u_.Ecs).value();

  // Metres to centimetres.
  u_.bw = u_.bw * 100;
  u_.h = u_.h * 100;
  u_.hf = u_.hf * 100;
  u_.bf = u_.bf * 100;
  u_.d = u_.d * 100;
  u_.dLinha = u_.dLinha * 100;
  if (Ext(u_.hf) == Ext(0)) u_.bf = u_.bw;
  TraceCentimetres();

  // Cracked section, unrounded; then the gross section and the cracking
  // moment.
  u_.Mr = section::ReadingSteps(t, Shape(), u_.alpha, u_.fck,
                                {u_.x_II, u_.I_II, u_.fctm, u_.A_I, u_.yi_I, u_.ys_I, u_.I_I})
              .value();
  ShowRounded(u_.Mr, edtmr, "Mr");
  btnA.setEnabled(true);
  btnYS.setEnabled(rowsOn[0]);
  btnYI.setEnabled(rowsOn[1]);
  btnI.setEnabled(rowsOn[2]);
}

void TForm5::BitBtn1Click() { Close(); }

void TForm5::ListHints(std::vector<Hint>& hints) const {
  for (const Control* field : {&edtbw, &edth, &edtd, &edtdlinha, &edtbf, &edthf, &edtgamac}) {
    if (field->reachable()) NegativeHint(hints, *field, separator());
  }
  const auto shown = [](const Control& field) { return field.reachable() ? &field : nullptr; };
  ImpossibleSectionHints(hints,
                         {shown(edtbw), shown(edth), shown(edtd), shown(edtdlinha), shown(edtbf),
                          shown(edthf)},
                         separator());
}

}  // namespace dorva
