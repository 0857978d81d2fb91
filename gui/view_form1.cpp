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

#include "gui/views.h"

namespace dorva::gui {

namespace {

// A static caption that the window never changes (symbols as rich text).
QLabel* Caption(const QString& richText) {
  auto* label = new QLabel(richText);
  label->setTextFormat(Qt::RichText);
  return label;
}

// A heading across the top of a panel.
QLabel* Heading(Binding& b, const char* name) {
  QLabel* label = b.Label(name);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

// A symbol drawn by two labels side by side (the letter and its subscript),
// each bound so that the window can hide it.
QWidget* TwoPartSymbol(Binding& b, const char* first, const QString& firstText,
                       const char* second, const QString& secondText) {
  auto* box = new QWidget;
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  row->addWidget(b.Label(first, firstText));
  row->addWidget(b.Label(second, secondText));
  row->addStretch();
  return box;
}

// Combos wide enough for their initial texts ("Selecionar", "Tipo de Aço").
QComboBox* WideCombo(Binding& b, const char* name) {
  QComboBox* combo = b.Combo(name);
  combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  combo->setMinimumContentsLength(10);
  return combo;
}

// A field of the notes, wide enough for its longest number.
QLineEdit* NoteField(Binding& b, const char* name) {
  QLineEdit* edit = b.Edit(name);
  edit->setMinimumWidth(120);
  return edit;
}

// label | field | unit, at `row` from column `col` of `grid`.
void Line(QGridLayout& grid, int row, int col, QWidget* label, QWidget* field,
          QWidget* unit = nullptr) {
  grid.addWidget(label, row, col, Qt::AlignRight | Qt::AlignVCenter);
  grid.addWidget(field, row, col + 1);
  if (unit) grid.addWidget(unit, row, col + 2);
}

QWidget* Inputs(Binding& b) {
  QFrame* panel = b.Panel("Panel1");
  auto* grid = new QGridLayout(panel);
  grid->addWidget(Heading(b, "StaticText1"), 0, 0, 1, 6);
  grid->setColumnMinimumWidth(3, 60);

  Line(*grid, 1, 0, Caption("Mg<sub>1</sub>"), b.Edit("edtmg1"), Caption("kN.m"));
  Line(*grid, 1, 3, Caption("γ<sub>f,g1</sub>"), WideCombo(b, "ComboBox4"));
  Line(*grid, 2, 0, Caption("Mg<sub>2</sub>"), b.Edit("edtmg2"), Caption("kN.m"));
  Line(*grid, 2, 3, Caption("γ<sub>f,g2</sub>"), WideCombo(b, "ComboBox5"));
  Line(*grid, 3, 0, Caption("Mq"), b.Edit("edtmq"), Caption("kN.m"));
  Line(*grid, 3, 3, Caption("γ<sub>f,q</sub>"), WideCombo(b, "ComboBox6"));
  grid->addWidget(WideCombo(b, "ComboBox2"), 4, 1);
  Line(*grid, 4, 3, Caption("γ<sub>s</sub> ="), b.Edit("edtGAMAS"));
  Line(*grid, 5, 0, Caption("bw ="), b.Edit("edtBw"), Caption("m"));
  Line(*grid, 5, 3, Caption("fck ="), b.Edit("edtFCK"), Caption("MPa"));
  Line(*grid, 6, 0, Caption("h ="), b.Edit("edtH"), Caption("m"));
  Line(*grid, 6, 3, Caption("γ<sub>c</sub> ="), b.Edit("edtGAMAC"));
  Line(*grid, 7, 0, Caption("dt ="), b.Edit("edtD"), Caption("m"));
  Line(*grid, 7, 3, Caption("x/d lim ="), WideCombo(b, "ComboBox1"));

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(b.Button("Button1"));
  buttons->addWidget(b.Button("BitBtn1"));
  grid->addLayout(buttons, 8, 0, 1, 6);
  grid->setRowStretch(9, 1);
  return panel;
}

QWidget* Drawing(Binding& b) {
  QFrame* panel = b.Panel("Panel2");
  auto* box = new QVBoxLayout(panel);
  box->addWidget(b.Picture("Image1", PictureKind::RectSectionNamed));
  return panel;
}

QWidget* Results(Binding& b) {
  QFrame* panel = b.Panel("Panel3");
  auto* grid = new QGridLayout(panel);
  grid->addWidget(Heading(b, "StaticText2"), 0, 0, 1, 6);

  // The frame around the two main results, As and Md.
  QFrame* bevel = b.Panel("Bevel1");
  bevel->setFrameShape(QFrame::Box);
  bevel->setFrameShadow(QFrame::Sunken);
  auto* framed = new QGridLayout(bevel);
  Line(*framed, 0, 0, Caption("As ="), b.Edit("edtASSIMPLES"), Caption("cm²"));
  Line(*framed, 1, 0, Caption("M<sub>d</sub> ="), b.Edit("edtMD"), Caption("kN.m"));
  grid->addWidget(bevel, 1, 0, 1, 6);

  Line(*grid, 2, 0, Caption("KX (x/d)"), b.Edit("edtKX"));
  Line(*grid, 2, 3, Caption("x ="), b.Edit("edtx"), Caption("m"));
  Line(*grid, 3, 0, Caption("KZ (z/d)"), b.Edit("edtKZ"));
  Line(*grid, 3, 3, Caption("z ="), b.Edit("edtz"), Caption("m"));
  grid->setRowStretch(4, 1);
  return panel;
}

QWidget* Notes(Binding& b) {
  QFrame* panel = b.Panel("Panel4");
  auto* grid = new QGridLayout(panel);
  QLineEdit* note = b.Edit("edtNOTA");
  note->setMinimumWidth(QFontMetrics(note->font()).horizontalAdvance(
                            "Domínio 4: aumente d e h, ou dimensione para armadura dupla") +
                        16);
  grid->addWidget(note, 0, 0, 1, 3);
  Line(*grid, 1, 0, TwoPartSymbol(b, "Label12", "ε", "Label13", "<sub>c</sub> ="),
       NoteField(b, "edtEPSONC"), b.Label("Label48"));
  Line(*grid, 2, 0, TwoPartSymbol(b, "Label3", "ε", "Label4", "<sub>s</sub> ="),
       NoteField(b, "edtEPSONS"), b.Label("Label49"));
  Line(*grid, 3, 0, Caption("Mdmax (kN.m)"), NoteField(b, "edtMDMAX"));
  Line(*grid, 4, 0, Caption("DMIN (m)"), NoteField(b, "edtDMIN"));
  Line(*grid, 5, 0, TwoPartSymbol(b, "Label45", "M", "Label47", "<sub>d</sub> ="),
       NoteField(b, "edtMD2"), b.Label("Label46"));
  grid->setColumnStretch(3, 1);
  grid->setRowStretch(6, 1);
  return panel;
}

QWidget* DoubleReinforcement(Binding& b) {
  QGroupBox* group = b.Group("GroupBox1");
  auto* grid = new QGridLayout(group);
  Line(*grid, 0, 0, Caption("d' (m)"), b.Edit("edtDLINHA"));
  grid->addWidget(b.Button("Button2"), 0, 2);
  Line(*grid, 1, 0, b.Label("Label17"), b.Edit("edtASLINHA"));
  Line(*grid, 2, 0, b.Label("Label18"), b.Edit("edtASDUPLA"));
  return group;
}

}  // namespace

void BuildForm1(Binding& binding, QDialog& dialog) {
  auto* grid = new QGridLayout(&dialog);
  grid->addWidget(Inputs(binding), 0, 0);
  grid->addWidget(Drawing(binding), 0, 1);
  // The results and the double reinforcement are never shown together: the
  // one shown takes the place beneath the inputs.
  auto* left = new QVBoxLayout;
  left->addWidget(Results(binding));
  left->addWidget(DoubleReinforcement(binding));
  left->addStretch();
  grid->addLayout(left, 1, 0);
  grid->addWidget(Notes(binding), 1, 1);
  auto* detail = new QHBoxLayout;
  detail->addStretch();
  detail->addWidget(binding.Button("btndet"));
  grid->addLayout(detail, 2, 1, Qt::AlignBottom);
  grid->setColumnStretch(0, 3);
  grid->setColumnStretch(1, 2);

  // Row by row through the inputs, then the double reinforcement.
  const char* order[] = {"edtmg1", "ComboBox4", "edtmg2",    "ComboBox5",  "edtmq",
                         "ComboBox6", "ComboBox2", "edtGAMAS", "edtBw",      "edtFCK",
                         "edtH",   "edtGAMAC",  "edtD",      "ComboBox1",  "Button1",
                         "BitBtn1", "edtDLINHA", "Button2",  "edtASLINHA", "edtASDUPLA",
                         "btndet"};
  QWidget* previous = nullptr;
  for (const char* name : order) {
    QWidget* w = binding.WidgetOf(name);
    if (previous && w) QWidget::setTabOrder(previous, w);
    if (w) previous = w;
  }
}

}  // namespace dorva::gui
