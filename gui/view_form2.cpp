// The window of the T-section design: the inputs on the left, the drawing of
// the section in the middle, the results, notes and the double-reinforcement
// group on the right. The empty memo and the double-reinforcement group share
// one grid cell: the model shows one of them at a time.
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "gui/diagrams.h"
#include "gui/layout.h"
#include "gui/views.h"
#include "tee_design/strain_geometry.h"
#include "tee_design/unit2.h"

namespace dorva::gui {

namespace {

// A label and its field on one row of `grid`, at column pair `pair`.
QLineEdit* AddField(Binding& b, QGridLayout& grid, int row, int pair, dorva::Label& label,
                    dorva::Edit& field, const QString& richText = {}) {
  QLineEdit* edit = b.Edit(field);
  Line(grid, row, pair * 2, b.Label(label, richText), edit);
  return edit;
}

QWidget* BuildInputs(TForm2& f, Binding& b) {
  QFrame* panel = b.Panel(f.Panel1);
  auto* grid = new QGridLayout(panel);
  QLabel* heading = Heading(b.Label(f.StaticText1), 1.15);
  grid->addWidget(heading, 0, 0, 1, 4);

  AddField(b, *grid, 1, 0, f.Label1, f.edtBw, "b<sub>w</sub> (m)");
  AddField(b, *grid, 1, 1, f.Label2, f.edtD);
  AddField(b, *grid, 2, 0, f.Label3, f.edtBf, "b<sub>f</sub> (m)");
  AddField(b, *grid, 2, 1, f.Label4, f.edtHf, "h<sub>f</sub> (m)");
  AddField(b, *grid, 3, 0, f.Label5, f.edtGAMAC, "γ<sub>c</sub>");
  AddField(b, *grid, 3, 1, f.Label6, f.edtGAMAS, "γ<sub>s</sub>");

  // The frame around the moment and its sign.
  QFrame* bevel = b.Panel(f.Bevel1);
  Bevel(bevel);
  auto* moment = new QHBoxLayout(bevel);
  QLabel* mdLabel = b.Label(f.Label7);
  QLineEdit* md = b.Edit(f.edtMD);
  mdLabel->setBuddy(md);
  moment->addWidget(mdLabel);
  moment->addWidget(md, 1);
  QComboBox* sign = Wide(b.Combo(f.ComboBox1));
  moment->addWidget(sign, 1);
  grid->addWidget(bevel, 4, 0, 1, 4);

  AddField(b, *grid, 5, 0, f.Label8, f.edtFCK, "f<sub>ck</sub> (MPa)");
  Line(*grid, 5, 2, b.Label(f.Label9), Wide(b.Combo(f.ComboBox2)));

  auto* buttons = new QHBoxLayout;
  QPushButton* close = CloseButton(b.Button(f.BitBtn1));
  buttons->addWidget(b.Button(f.Button1));
  buttons->addStretch();
  buttons->addWidget(close);
  grid->setRowStretch(6, 1);
  grid->addLayout(buttons, 7, 0, 1, 4);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
  grid->setColumnMinimumWidth(1, 120);
  grid->setColumnMinimumWidth(3, 120);
  return panel;
}

QWidget* BuildDrawing(TForm2& f, Binding& b) {
  QFrame* panel = b.Panel(f.Panel2);
  auto* layout = new QVBoxLayout(panel);
  // The section beside the strain diagram of the last "Calcular".
  QWidget* picture = b.Picture(f.Image1,
                               Beside(PainterFor(PictureKind::TeeSectionNamed),
                                      StrainPicture([&f] { return StrainOf(f); }), 0.48),
                               QSize(470, 220));
  picture->setMinimumSize(470, 250);
  layout->addWidget(picture);
  return panel;
}

QWidget* BuildResults(TForm2& f, Binding& b) {
  QFrame* panel = b.Panel(f.Panel3);
  auto* grid = new QGridLayout(panel);
  QLabel* heading = Heading(b.Label(f.StaticText2), 1.15);
  grid->addWidget(heading, 0, 0, 1, 3);

  // The frame around As.
  QFrame* bevel = b.Panel(f.Bevel3);
  Bevel(bevel);
  auto* as = new QHBoxLayout(bevel);
  QLabel* asLabel = b.Label(f.Label10, "A<sub>s</sub> =");
  QLineEdit* asField = b.Edit(f.edtASSIMPLES);
  asLabel->setBuddy(asField);
  as->addWidget(asLabel);
  as->addWidget(asField, 1);
  as->addWidget(b.Label(f.Label11));
  grid->addWidget(bevel, 1, 0, 1, 3);

  AddField(b, *grid, 2, 0, f.Label12, f.edtKX);
  AddField(b, *grid, 3, 0, f.Label13, f.edtKZ);
  grid->setColumnStretch(1, 1);
  return panel;
}

QWidget* BuildNotes(TForm2& f, Binding& b) {
  QFrame* panel = b.Panel(f.Panel4);
  auto* layout = new QVBoxLayout(panel);
  for (dorva::Edit* edit : {&f.edtNOTA1, &f.edtNOTA2, &f.edtNOTA3}) {
    QLineEdit* note = b.Edit(*edit);
    note->setMinimumWidth(340);
    layout->addWidget(note);
  }
  // The domain note keeps its place while hidden, so the notes do not move.
  QWidget* domain = b.WidgetOf(f.edtNOTA3);
  QSizePolicy policy = domain->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  domain->setSizePolicy(policy);
  return panel;
}

QWidget* BuildDouble(TForm2& f, Binding& b) {
  QGroupBox* group = b.Group(f.GroupBox1);
  auto* grid = new QGridLayout(group);
  AddField(b, *grid, 0, 0, f.Label14, f.edtDLINHA);
  grid->addWidget(b.Button(f.Button2), 0, 2);
  AddField(b, *grid, 1, 0, f.Label15, f.edtASLINHA, "A<sub>s</sub>' (cm²)");
  AddField(b, *grid, 2, 0, f.Label16, f.edtASDUPLA, "A<sub>s</sub> (cm²)");
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(3, 1);
  return group;
}

void BuildForm2(TForm2& f, Binding& binding, QDialog& dialog) {
  auto* outer = new QVBoxLayout(&dialog);
  auto* top = new QHBoxLayout;
  outer->addLayout(top, 1);
  top->addWidget(BuildInputs(f, binding), 4);
  top->addWidget(BuildDrawing(f, binding), 3);

  auto* right = new QGridLayout;
  // The results keep their place while hidden by a too-small section.
  QWidget* results = BuildResults(f, binding);
  QSizePolicy policy = results->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  results->setSizePolicy(policy);
  right->addWidget(results, 0, 0);
  right->addWidget(BuildNotes(f, binding), 1, 0);
  // One place for the empty memo or the double-reinforcement group.
  QPlainTextEdit* memo = binding.Memo(f.Memo1);
  memo->setMinimumHeight(90);
  right->addWidget(memo, 2, 0);
  right->addWidget(BuildDouble(f, binding), 2, 0);
  right->setRowStretch(2, 1);
  top->addLayout(right, 5);
  // The memorial and the road to detailing at the foot of the window.
  auto* foot = new QHBoxLayout;
  foot->addStretch();
  foot->addWidget(binding.Button(f.btnMemorial));
  foot->addWidget(binding.Button(f.btndet));
  outer->addLayout(foot);

  binding.TabOrder({&f.edtBw, &f.edtD, &f.edtBf, &f.edtHf, &f.edtGAMAC, &f.edtGAMAS, &f.edtMD,
                    &f.ComboBox1, &f.edtFCK, &f.ComboBox2, &f.Button1, &f.edtDLINHA, &f.Button2,
                    &f.edtASLINHA, &f.edtASDUPLA, &f.edtASSIMPLES, &f.edtKX, &f.edtKZ,
                    &f.edtNOTA1, &f.edtNOTA2, &f.edtNOTA3, &f.Memo1, &f.BitBtn1,
                    &f.btnMemorial, &f.btndet});
  // Enter calculates; in d' it calculates the double reinforcement.
  binding.SetEnterButton(f.Button1);
  binding.SetEnterButton(f.edtDLINHA, f.Button2);
  dialog.setMinimumHeight(420);
}

}  // namespace

template <>
View ViewOf<TForm2>() {
  return Registered<TForm2, BuildForm2>("secao-t.html");
}

}  // namespace dorva::gui
