// The window of the crack-width check: the moments, the section, the
// materials, the class and the bar on the left; the cracking moment, the
// crack width against its limit and the verdict on the right.
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "crack_check/unit6.h"
#include "gui/layout.h"
#include "gui/views.h"

namespace dorva::gui {

namespace {

QWidget* Inputs(TForm6& f, Binding& b) {
  QFrame* panel = b.Panel(f.Panel1);
  auto* grid = new QGridLayout(panel);
  grid->addWidget(Heading(b.Label(f.Label8), 1.15), 0, 0, 1, 3);
  int row = 1;
  auto line = [&](QWidget* label, dorva::Edit& field, QWidget* unit = nullptr) {
    Line(*grid, row++, 0, label, b.Edit(field), unit);
  };
  line(SideBySide(b.Label(f.Label6, "Mg"), b.Label(f.Label76, "<sub>1</sub>")),
       f.edtmg1, b.Label(f.Label33));
  line(SideBySide(b.Label(f.Label78, "Mg"), b.Label(f.Label79, "<sub>2</sub>")),
       f.edtmg2, b.Label(f.Label34));
  line(b.Label(f.Label35, "Mq"), f.edtmq, b.Label(f.Label36));
  line(SideBySide(b.Label(f.Label45, "M"), b.Label(f.Label47, "<sub>d</sub>")), f.edtMD,
       b.Label(f.Label46));
  line(b.Label(f.Label1, "b<sub>w</sub> ="), f.edtBw, b.Label(f.Label25));
  line(b.Label(f.Label19), f.edtH, b.Label(f.Label28));
  line(b.Label(f.Label2), f.edtD, b.Label(f.Label29));
  line(b.Label(f.Label5, "f<sub>ck</sub> ="), f.edtFCK, b.Label(f.Label27));
  auto* gamma = new QWidget;
  auto* gammaRow = new QHBoxLayout(gamma);
  gammaRow->setContentsMargins(0, 0, 0, 0);
  gammaRow->setSpacing(0);
  gammaRow->addWidget(b.Label(f.Label20, "γ"));
  gammaRow->addWidget(b.Label(f.Label21, "<sub>c</sub>"));
  gammaRow->addWidget(b.Label(f.Label26, "&nbsp;="));
  line(gamma, f.edtGAMAC);
  line(b.Label(f.Label3, "E<sub>s</sub> ="), f.edtes, b.Label(f.Label4));
  grid->addWidget(Wide(b.Combo(f.ComboBox7), 18), row++, 1, 1, 2);
  auto* psi = new QWidget;
  auto* psiRow = new QHBoxLayout(psi);
  psiRow->setContentsMargins(0, 0, 0, 0);
  psiRow->setSpacing(0);
  psiRow->addWidget(b.Label(f.Label13, "<i>ψ</i>"));
  psiRow->addWidget(b.Label(f.Label17, "<sub>1</sub>"));
  psiRow->addWidget(b.Label(f.Label7, "&nbsp;="));
  line(psi, f.edtps1);
  auto* phi = new QWidget;
  auto* phiRow = new QHBoxLayout(phi);
  phiRow->setContentsMargins(0, 0, 0, 0);
  phiRow->setSpacing(0);
  phiRow->addWidget(b.Label(f.Label16, "<i>φ</i>"));
  phiRow->addWidget(b.Label(f.Label9, "<sub>barra</sub>"));
  phiRow->addWidget(b.Label(f.Label11, "&nbsp;="));
  line(phi, f.edtFIB, b.Label(f.Label10));
  line(b.Label(f.Label12, "A<sub>s</sub> (cm²)"), f.edtAS);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(b.Button(f.Button2));
  buttons->addStretch();
  buttons->addWidget(CloseButton(b.Button(f.BitBtn1)));
  grid->addLayout(buttons, row++, 0, 1, 3);
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(row, 1);
  return panel;
}

QWidget* Results(TForm6& f, Binding& b) {
  QFrame* panel = b.Panel(f.Panel2);
  auto* grid = new QGridLayout(panel);
  grid->addWidget(Heading(b.Label(f.Label14), 1.15), 0, 0, 1, 3);
  Line(*grid, 1, 0, b.Label(f.Label30, "M<sub>r</sub> ="), b.Edit(f.edtmr), b.Label(f.Label31));
  grid->addWidget(WideFor(b.Edit(f.edtNOTA1), " MD < Mr, logo não há fissuração"), 2, 0, 1, 3);
  Line(*grid, 3, 0, SideBySide(b.Label(f.Label18, "w"), b.Label(f.Label22, "<sub>k</sub> =")),
       b.Edit(f.edtwk), b.Label(f.Label23));
  Line(*grid, 4, 0,
       SideBySide(b.Label(f.Label32, "w"), b.Label(f.Label37, "<sub>k,máx.</sub> =")),
       b.Edit(f.edtwklim), b.Label(f.Label24));
  QLineEdit* verdict = b.Edit(f.edtNOTA2);
  QFont bold = verdict->font();
  bold.setBold(true);
  verdict->setFont(bold);
  grid->addWidget(WideFor(verdict, "ELS-W não está verificado"), 5, 0, 1, 3);
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(6, 1);
  return panel;
}

}  // namespace

void BuildForm6(TForm6& f, Binding& binding, QDialog& dialog) {
  auto* outer = new QVBoxLayout(&dialog);
  auto* top = new QHBoxLayout;
  outer->addLayout(top, 1);
  top->addWidget(Inputs(f, binding), 1);
  top->addWidget(Results(f, binding), 1);
  // The memorial at the foot of the window.
  auto* foot = new QHBoxLayout;
  foot->addStretch();
  foot->addWidget(binding.Button(f.btnMemorial));
  outer->addLayout(foot);
  binding.TabOrder({&f.edtmg1, &f.edtmg2, &f.edtmq, &f.edtMD, &f.edtBw, &f.edtH, &f.edtD,
                    &f.edtFCK, &f.edtGAMAC, &f.edtes, &f.ComboBox7, &f.edtps1, &f.edtFIB,
                    &f.edtAS, &f.Button2, &f.BitBtn1, &f.edtmr, &f.edtNOTA1, &f.edtwk,
                    &f.edtwklim, &f.edtNOTA2, &f.btnMemorial});
  binding.SetEnterButton(f.Button2);
  dialog.setMinimumWidth(700);
}

}  // namespace dorva::gui
