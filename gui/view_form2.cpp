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

#include "gui/views.h"

namespace dorva::gui {

namespace {

void MakeHeading(QLabel* label) {
  QFont font = label->font();
  font.setBold(true);
  font.setPointSizeF(font.pointSizeF() * 1.15);
  label->setFont(font);
  label->setAlignment(Qt::AlignCenter);
}

// A label and its field on one row of `grid`, at column pair `pair`.
QLineEdit* AddField(Binding& b, QGridLayout& grid, int row, int pair, const char* label,
                    const char* field, const QString& richText = {}) {
  QLabel* caption = b.Label(label, richText);
  QLineEdit* edit = b.Edit(field);
  caption->setBuddy(edit);
  caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  grid.addWidget(caption, row, pair * 2);
  grid.addWidget(edit, row, pair * 2 + 1);
  return edit;
}

QWidget* BuildInputs(Binding& b) {
  QFrame* panel = b.Panel("Panel1");
  auto* grid = new QGridLayout(panel);
  QLabel* heading = b.Label("StaticText1");
  MakeHeading(heading);
  grid->addWidget(heading, 0, 0, 1, 4);

  AddField(b, *grid, 1, 0, "Label1", "edtBw", "b<sub>w</sub> (m)");
  AddField(b, *grid, 1, 1, "Label2", "edtD");
  AddField(b, *grid, 2, 0, "Label3", "edtBf", "b<sub>f</sub> (m)");
  AddField(b, *grid, 2, 1, "Label4", "edtHf", "h<sub>f</sub> (m)");
  AddField(b, *grid, 3, 0, "Label5", "edtGAMAC", "γ<sub>c</sub>");
  AddField(b, *grid, 3, 1, "Label6", "edtGAMAS", "γ<sub>s</sub>");

  // The frame around the moment and its sign.
  QFrame* bevel = b.Panel("Bevel1");
  bevel->setFrameShape(QFrame::Box);
  bevel->setFrameShadow(QFrame::Sunken);
  auto* moment = new QHBoxLayout(bevel);
  QLabel* mdLabel = b.Label("Label7");
  QLineEdit* md = b.Edit("edtMD");
  mdLabel->setBuddy(md);
  moment->addWidget(mdLabel);
  moment->addWidget(md, 1);
  QComboBox* sign = b.Combo("ComboBox1");
  sign->setMinimumContentsLength(10);
  sign->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  moment->addWidget(sign, 1);
  grid->addWidget(bevel, 4, 0, 1, 4);

  AddField(b, *grid, 5, 0, "Label8", "edtFCK", "f<sub>ck</sub> (MPa)");
  QLabel* kxlimLabel = b.Label("Label9");
  QComboBox* kxlim = b.Combo("ComboBox2");
  kxlim->setMinimumContentsLength(10);
  kxlim->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  kxlimLabel->setBuddy(kxlim);
  kxlimLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  grid->addWidget(kxlimLabel, 5, 2);
  grid->addWidget(kxlim, 5, 3);

  auto* buttons = new QHBoxLayout;
  QPushButton* calc = b.Button("Button1");
  calc->setDefault(true);
  QPushButton* close = b.Button("BitBtn1");
  close->setIcon(panel->style()->standardIcon(QStyle::SP_DialogCloseButton));
  buttons->addWidget(calc);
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

QWidget* BuildDrawing(Binding& b) {
  QFrame* panel = b.Panel("Panel2");
  auto* layout = new QVBoxLayout(panel);
  QWidget* picture = b.Picture("Image1", PictureKind::TeeSectionNamed);
  picture->setMinimumSize(240, 260);
  layout->addWidget(picture);
  return panel;
}

QWidget* BuildResults(Binding& b) {
  QFrame* panel = b.Panel("Panel3");
  auto* grid = new QGridLayout(panel);
  QLabel* heading = b.Label("StaticText2");
  MakeHeading(heading);
  grid->addWidget(heading, 0, 0, 1, 3);

  // The frame around As.
  QFrame* bevel = b.Panel("Bevel3");
  bevel->setFrameShape(QFrame::Box);
  bevel->setFrameShadow(QFrame::Sunken);
  auto* as = new QHBoxLayout(bevel);
  QLabel* asLabel = b.Label("Label10", "A<sub>s</sub> =");
  QLineEdit* asField = b.Edit("edtASSIMPLES");
  asLabel->setBuddy(asField);
  as->addWidget(asLabel);
  as->addWidget(asField, 1);
  as->addWidget(b.Label("Label11"));
  grid->addWidget(bevel, 1, 0, 1, 3);

  AddField(b, *grid, 2, 0, "Label12", "edtKX");
  AddField(b, *grid, 3, 0, "Label13", "edtKZ");
  grid->setColumnStretch(1, 1);
  return panel;
}

QWidget* BuildNotes(Binding& b) {
  QFrame* panel = b.Panel("Panel4");
  auto* layout = new QVBoxLayout(panel);
  for (const char* name : {"edtNOTA1", "edtNOTA2", "edtNOTA3"}) {
    QLineEdit* note = b.Edit(name);
    note->setMinimumWidth(340);
    layout->addWidget(note);
  }
  // The domain note keeps its place while hidden, so the notes do not move.
  QWidget* domain = b.WidgetOf("edtNOTA3");
  QSizePolicy policy = domain->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  domain->setSizePolicy(policy);
  return panel;
}

QWidget* BuildDouble(Binding& b) {
  QGroupBox* group = b.Group("GroupBox1");
  auto* grid = new QGridLayout(group);
  AddField(b, *grid, 0, 0, "Label14", "edtDLINHA");
  grid->addWidget(b.Button("Button2"), 0, 2);
  AddField(b, *grid, 1, 0, "Label15", "edtASLINHA", "A<sub>s</sub>' (cm²)");
  AddField(b, *grid, 2, 0, "Label16", "edtASDUPLA", "A<sub>s</sub> (cm²)");
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(3, 1);
  return group;
}

}  // namespace

void BuildForm2(Binding& binding, QDialog& dialog) {
  auto* top = new QHBoxLayout(&dialog);
  top->addWidget(BuildInputs(binding), 4);
  top->addWidget(BuildDrawing(binding), 3);

  auto* right = new QGridLayout;
  // The results keep their place while hidden by a too-small section.
  QWidget* results = BuildResults(binding);
  QSizePolicy policy = results->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  results->setSizePolicy(policy);
  right->addWidget(results, 0, 0);
  right->addWidget(BuildNotes(binding), 1, 0);
  // One place for the empty memo or the double-reinforcement group.
  QPlainTextEdit* memo = binding.Memo("Memo1");
  memo->setMinimumHeight(90);
  right->addWidget(memo, 2, 0);
  right->addWidget(BuildDouble(binding), 2, 0);
  right->setRowStretch(2, 1);
  top->addLayout(right, 5);

  const char* order[] = {"edtBw",     "edtD",       "edtBf",      "edtHf",   "edtGAMAC",
                         "edtGAMAS",  "edtMD",      "ComboBox1",  "edtFCK",  "ComboBox2",
                         "Button1",   "edtDLINHA",  "Button2",    "edtASLINHA", "edtASDUPLA",
                         "edtASSIMPLES", "edtKX",   "edtKZ",      "edtNOTA1", "edtNOTA2",
                         "edtNOTA3",  "Memo1",      "BitBtn1"};
  QWidget* previous = nullptr;
  for (const char* name : order) {
    QWidget* w = binding.WidgetOf(name);
    if (previous && w) QWidget::setTabOrder(previous, w);
    if (w) previous = w;
  }
  dialog.setMinimumHeight(420);
  binding.WidgetOf("edtBw")->setFocus();
}

}  // namespace dorva::gui
