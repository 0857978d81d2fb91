// The window of the rectangular section design: the inputs beside the
// drawing of the section, the results (or, in domain 4, the double
// reinforcement group) beside the notes, and the button that opens the
// detailing.
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/diagrams.h"
#include "gui/layout.h"
#include "gui/views.h"
#include "rect_design/strain_geometry.h"
#include "rect_design/unit1.h"

namespace dorva::gui {

namespace {

// A symbol drawn by two labels side by side (the letter and its subscript),
// each bound so that the window can hide it.
QWidget* TwoPartSymbol(Binding& b, dorva::Label& first, const QString& firstText,
                       dorva::Label& second, const QString& secondText) {
  return SideBySide(b.Label(first, firstText), b.Label(second, secondText));
}

// A field of the notes, wide enough for its longest number.
QLineEdit* NoteField(Binding& b, dorva::Edit& edit) {
  QLineEdit* field = b.Edit(edit);
  field->setMinimumWidth(120);
  return field;
}

QWidget* Inputs(TForm1& f, Binding& b) {
  QFrame* panel = b.Panel(f.Panel1);
  auto* grid = new QGridLayout(panel);
  grid->addWidget(Heading(b.Label(f.StaticText1)), 0, 0, 1, 6);
  grid->setColumnMinimumWidth(3, 60);

  Line(*grid, 1, 0, Caption("Mg<sub>1</sub>"), b.Edit(f.edtmg1), Caption("kN.m"));
  Line(*grid, 1, 3, Caption("γ<sub>f,g1</sub>"), Wide(b.Combo(f.ComboBox4)));
  Line(*grid, 2, 0, Caption("Mg<sub>2</sub>"), b.Edit(f.edtmg2), Caption("kN.m"));
  Line(*grid, 2, 3, Caption("γ<sub>f,g2</sub>"), Wide(b.Combo(f.ComboBox5)));
  Line(*grid, 3, 0, Caption("Mq"), b.Edit(f.edtmq), Caption("kN.m"));
  Line(*grid, 3, 3, Caption("γ<sub>f,q</sub>"), Wide(b.Combo(f.ComboBox6)));
  grid->addWidget(Wide(b.Combo(f.ComboBox2)), 4, 1);
  Line(*grid, 4, 3, Caption("γ<sub>s</sub> ="), b.Edit(f.edtGAMAS));
  Line(*grid, 5, 0, Caption("bw ="), b.Edit(f.edtBw), Caption("m"));
  Line(*grid, 5, 3, Caption("fck ="), b.Edit(f.edtFCK), Caption("MPa"));
  Line(*grid, 6, 0, Caption("h ="), b.Edit(f.edtH), Caption("m"));
  Line(*grid, 6, 3, Caption("γ<sub>c</sub> ="), b.Edit(f.edtGAMAC));
  Line(*grid, 7, 0, Caption("dt ="), b.Edit(f.edtD), Caption("m"));
  Line(*grid, 7, 3, Caption("x/d lim ="), Wide(b.Combo(f.ComboBox1)));

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(b.Button(f.Button1));
  buttons->addWidget(CloseButton(b.Button(f.BitBtn1)));
  grid->addLayout(buttons, 8, 0, 1, 6);
  grid->setRowStretch(9, 1);
  return panel;
}

QWidget* Drawing(TForm1& f, Binding& b) {
  QFrame* panel = b.Panel(f.Panel2);
  auto* box = new QVBoxLayout(panel);
  // The section beside the strain diagram of the last "Calcular".
  box->addWidget(b.Picture(f.Image1,
                           Beside(PainterFor(PictureKind::RectSectionNamed),
                                  StrainPicture([&f] { return StrainOf(f); }), 0.4),
                           QSize(410, 200)));
  return panel;
}

QWidget* Results(TForm1& f, Binding& b) {
  QFrame* panel = b.Panel(f.Panel3);
  auto* grid = new QGridLayout(panel);
  grid->addWidget(Heading(b.Label(f.StaticText2)), 0, 0, 1, 6);

  // The frame around the two main results, As and Md.
  QFrame* bevel = b.Panel(f.Bevel1);
  Bevel(bevel);
  auto* framed = new QGridLayout(bevel);
  Line(*framed, 0, 0, Caption("As ="), b.Edit(f.edtASSIMPLES), Caption("cm²"));
  Line(*framed, 1, 0, Caption("M<sub>d</sub> ="), b.Edit(f.edtMD), Caption("kN.m"));
  grid->addWidget(bevel, 1, 0, 1, 6);

  Line(*grid, 2, 0, Caption("KX (x/d)"), b.Edit(f.edtKX));
  Line(*grid, 2, 3, Caption("x ="), b.Edit(f.edtx), Caption("m"));
  Line(*grid, 3, 0, Caption("KZ (z/d)"), b.Edit(f.edtKZ));
  Line(*grid, 3, 3, Caption("z ="), b.Edit(f.edtz), Caption("m"));
  grid->setRowStretch(4, 1);
  return panel;
}

QWidget* Notes(TForm1& f, Binding& b) {
  QFrame* panel = b.Panel(f.Panel4);
  auto* grid = new QGridLayout(panel);
  QLineEdit* note =
      WideFor(b.Edit(f.edtNOTA), "Domínio 4: aumente d e h, ou dimensione para armadura dupla");
  grid->addWidget(note, 0, 0, 1, 3);
  Line(*grid, 1, 0, TwoPartSymbol(b, f.Label12, "ε", f.Label13, "<sub>c</sub> ="),
       NoteField(b, f.edtEPSONC), b.Label(f.Label48));
  Line(*grid, 2, 0, TwoPartSymbol(b, f.Label3, "ε", f.Label4, "<sub>s</sub> ="),
       NoteField(b, f.edtEPSONS), b.Label(f.Label49));
  Line(*grid, 3, 0, Caption("Mdmax (kN.m)"), NoteField(b, f.edtMDMAX));
  Line(*grid, 4, 0, Caption("DMIN (m)"), NoteField(b, f.edtDMIN));
  Line(*grid, 5, 0, TwoPartSymbol(b, f.Label45, "M", f.Label47, "<sub>d</sub> ="),
       NoteField(b, f.edtMD2), b.Label(f.Label46));
  grid->setColumnStretch(3, 1);
  grid->setRowStretch(6, 1);
  return panel;
}

QWidget* DoubleReinforcement(TForm1& f, Binding& b) {
  QGroupBox* group = b.Group(f.GroupBox1);
  auto* grid = new QGridLayout(group);
  Line(*grid, 0, 0, Caption("d' (m)"), b.Edit(f.edtDLINHA));
  grid->addWidget(b.Button(f.Button2), 0, 2);
  Line(*grid, 1, 0, b.Label(f.Label17), b.Edit(f.edtASLINHA));
  Line(*grid, 2, 0, b.Label(f.Label18), b.Edit(f.edtASDUPLA));
  return group;
}

void BuildForm1(TForm1& f, Binding& binding, QDialog& dialog) {
  auto* grid = new QGridLayout(&dialog);
  grid->addWidget(Inputs(f, binding), 0, 0);
  grid->addWidget(Drawing(f, binding), 0, 1);
  // The results and the double reinforcement are never shown together: the
  // one shown takes the place beneath the inputs.
  auto* left = new QVBoxLayout;
  left->addWidget(Results(f, binding));
  left->addWidget(DoubleReinforcement(f, binding));
  left->addStretch();
  grid->addLayout(left, 1, 0);
  grid->addWidget(Notes(f, binding), 1, 1);
  auto* detail = new QHBoxLayout;
  detail->addStretch();
  detail->addWidget(binding.Button(f.btnMemorial));
  detail->addWidget(binding.Button(f.btndet));
  grid->addLayout(detail, 2, 1, Qt::AlignBottom);
  grid->setColumnStretch(0, 3);
  grid->setColumnStretch(1, 2);

  // Row by row through the inputs, then the double reinforcement.
  binding.TabOrder({&f.edtmg1, &f.ComboBox4, &f.edtmg2, &f.ComboBox5, &f.edtmq, &f.ComboBox6,
                    &f.ComboBox2, &f.edtGAMAS, &f.edtBw, &f.edtFCK, &f.edtH, &f.edtGAMAC,
                    &f.edtD, &f.ComboBox1, &f.Button1, &f.BitBtn1, &f.edtDLINHA, &f.Button2,
                    &f.edtASLINHA, &f.edtASDUPLA, &f.btnMemorial, &f.btndet});
  // Enter calculates; in d' it calculates the double reinforcement.
  binding.SetEnterButton(f.Button1);
  binding.SetEnterButton(f.edtDLINHA, f.Button2);
}

}  // namespace

template <>
View ViewOf<TForm1>() {
  return Registered<TForm1, BuildForm1>("retangular.html");
}

}  // namespace dorva::gui
