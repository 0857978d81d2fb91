// The window of the section characteristics: the section and its materials
// on the left; on the right the drawing of the section type chosen, the
// cracking moment and the table of characteristics, one row button and
// three columns (Stage I, homogenised Stage I, Stage II) per row.
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/layout.h"
#include "gui/views.h"
#include "section_props/unit5.h"

namespace dorva::gui {

namespace {

// The flange's bf and hf get their rows whatever section type the list shows; the choice of type
// is not looked at here.
QWidget* Section(TForm5& f, Binding& b) {
  QFrame* panel = b.Panel(f.Panel1);
  auto* grid = new QGridLayout(panel);
  grid->addWidget(Heading(b.Label(f.StaticText1), 1.15), 0, 0, 1, 2);
  grid->addWidget(Wide(b.Combo(f.ComboBox2), 16), 1, 0, 1, 2);
  Line(*grid, 2, 0, b.Label(f.Label1, "b<sub>w</sub> (m)"), b.Edit(f.edtbw));
  Line(*grid, 3, 0, b.Label(f.Label2, "h (m)"), b.Edit(f.edth));
  Line(*grid, 4, 0, b.Label(f.Label3, "d (m)"), b.Edit(f.edtd));
  Line(*grid, 5, 0, b.Label(f.Label8, "d' (m)"), b.Edit(f.edtdlinha));
  Line(*grid, 6, 0, b.Label(f.Label18, "b<sub>f</sub> (m)"), b.Edit(f.edtbf));
  Line(*grid, 7, 0, b.Label(f.Label19, "h<sub>f</sub> (m)"), b.Edit(f.edthf));
  grid->setColumnStretch(1, 1);
  return panel;
}

QWidget* Materials(TForm5& f, Binding& b) {
  QFrame* panel = b.Panel(f.Panel3);
  auto* grid = new QGridLayout(panel);
  Line(*grid, 0, 0, b.Label(f.Label4, "f<sub>ck</sub> (MPa)"), b.Edit(f.edtfck));
  Line(*grid, 1, 0, b.Label(f.Label6, "E<sub>s</sub> (MPa)"), b.Edit(f.edtes));
  // The two labels form one symbol, so they go into the label column as a single widget.
  Line(*grid, 2, 0, SideBySide(b.Label(f.Label13, "γ"), b.Label(f.Label14, "<sub>c</sub>")),
       b.Edit(f.edtgamac));
  grid->addWidget(Wide(b.Combo(f.ComboBox1), 12), 3, 0, 1, 2);
  Line(*grid, 4, 0, b.Label(f.Label7, "A<sub>s</sub> (cm²)"), b.Edit(f.edtAS));
  Line(*grid, 5, 0, b.Label(f.Label5, "A<sub>s</sub>' (cm²)"), b.Edit(f.edtASLINHA));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(b.Button(f.Button1));
  buttons->addStretch();
  buttons->addWidget(CloseButton(b.Button(f.BitBtn1)));
  grid->addLayout(buttons, 6, 0, 1, 2);
  grid->setColumnStretch(1, 1);
  return panel;
}

// A panel of its own, which Results sets between the drawings and the table.
QWidget* CrackingMoment(TForm5& f, Binding& b) {
  QFrame* panel = b.Panel(f.Panel4);
  auto* grid = new QGridLayout(panel);
  grid->addWidget(Heading(b.Label(f.StaticText2)), 0, 0, 1, 2);
  Line(*grid, 1, 0, b.Label(f.Label17, "M<sub>r</sub> (kN.m)"), b.Edit(f.edtmr));
  grid->setColumnStretch(1, 1);
  return panel;
}

// The table: the heads over the columns, a row button and three fields a row.
QWidget* Table(TForm5& f, Binding& b) {
  QFrame* panel = b.Panel(f.Panel5);
  auto* grid = new QGridLayout(panel);
  grid->addWidget(Heading(b.Label(f.StaticText3)), 0, 0, 1, 4);
  // Returns the label it has centred, so that it can wrap the argument of addWidget.
  auto head = [](QLabel* label) {
    label->setAlignment(Qt::AlignCenter);
    return label;
  };
  grid->addWidget(head(b.Label(f.Label12)), 1, 0);
  grid->addWidget(head(b.Label(f.Label9)), 1, 1);
  // This head is two labels of the form. Stacked without spacing in one cell they read as a single
  // head of two lines over column 2.
  auto* homogenised = new QVBoxLayout;
  homogenised->setSpacing(0);
  homogenised->addWidget(head(b.Label(f.Label10)));
  homogenised->addWidget(head(b.Label(f.Label16)));
  grid->addLayout(homogenised, 1, 2);
  grid->addWidget(head(b.Label(f.Label11)), 1, 3);

  // The members are references: a row only names controls of the form and copies none, and even a
  // const Row gives the Binding the real, changeable control.
  struct Row {
    dorva::Button& button;
    dorva::Edit &stageI, &homogenisedI, &stageII;
  };
  const Row rows[] = {
      {f.btnA, f.edtA1, f.edtA2, f.edtA3},
      {f.btnYS, f.edtYS1, f.edtYS2, f.edtYS3},
      {f.btnYI, f.edtYI1, f.edtYI2, f.edtYI3},
      {f.btnI, f.edtI1, f.edtI2, f.edtI3},
  };
  // Row 0 has the heading and row 1 the column heads, so the four rows of the table fill grid rows
  // 2 to 5.
  int r = 2;
  for (const Row& row : rows) {
    grid->addWidget(b.Button(row.button), r, 0);
    int c = 1;
    // The fields go to columns 1, 2 and 3 in the order of the heads. For the second entry, r is 3
    // and edtYS2, its homogenised value, lands in column 2. Swapping members of Row would put
    // values under the wrong head without any error.
    for (dorva::Edit* field : {&row.stageI, &row.homogenisedI, &row.stageII}) {
      // One sample for the twelve fields gives the columns the same basis for their width; right
      // alignment then sets the digits of a column under each other.
      QLineEdit* edit = WideFor(b.Edit(*field), "1234567,89");
      edit->setAlignment(Qt::AlignRight);
      grid->addWidget(edit, r, c++);
    }
    ++r;
  }
  // Equal factors share spare width among the three value columns; the column of buttons gets
  // none.
  for (int c = 1; c <= 3; ++c) grid->setColumnStretch(c, 1);
  return panel;
}

// Stacks the right side from top to bottom: drawings, cracking moment, table, memo.
QWidget* Results(TForm5& f, Binding& b) {
  QFrame* panel = b.Panel(f.Panel2);
  auto* column = new QVBoxLayout(panel);
  // The two drawings share one place: the model shows one of them.
  auto* pictures = new QGridLayout;
  QWidget* rect = b.Picture(f.Image1, PictureKind::RectSectionNamedD);
  QWidget* tee = b.Picture(f.Image2, PictureKind::TeeSectionNamedD);
  // Both drawings have the same minimum size, so the least size of their shared cell stays the
  // same whichever one is shown.
  rect->setMinimumSize(200, 180);
  tee->setMinimumSize(200, 180);
  pictures->addWidget(rect, 0, 0);
  pictures->addWidget(tee, 0, 0);
  // The drawings take the spare height; the memo below is capped at 80 pixels so that it does not
  // compete for it.
  column->addLayout(pictures, 1);
  column->addWidget(CrackingMoment(f, b));
  column->addWidget(Table(f, b));
  QPlainTextEdit* memo = b.Memo(f.Memo1);
  memo->setMaximumHeight(80);
  column->addWidget(memo);
  return panel;
}

void BuildForm5(TForm5& f, Binding& binding, QDialog& dialog) {
  auto* outer = new QVBoxLayout(&dialog);
  auto* top = new QHBoxLayout;
  outer->addLayout(top, 1);
  auto* left = new QVBoxLayout;
  left->addWidget(Section(f, binding));
  left->addWidget(Materials(f, binding));
  // Keeps the two panels together at the top when the right side is taller.
  left->addStretch();
  top->addLayout(left, 2);
  top->addWidget(Results(f, binding), 3);
  // The memorial at the foot of the window.
  auto* foot = new QHBoxLayout;
  foot->addStretch();
  foot->addWidget(binding.Button(f.btnMemorial));
  outer->addLayout(foot);

  // Inputs come first, then the calculation and the row buttons, then the results, the table read
  // row by row. A control added to a panel needs its place here as well.
  binding.TabOrder({&f.ComboBox2, &f.edtbw, &f.edth, &f.edtd, &f.edtdlinha, &f.edtbf, &f.edthf,
                    &f.edtfck, &f.edtes, &f.edtgamac, &f.ComboBox1, &f.edtAS, &f.edtASLINHA,
                    &f.Button1, &f.btnA, &f.btnYS, &f.btnYI, &f.btnI, &f.edtmr, &f.edtA1,
                    &f.edtA2, &f.edtA3, &f.edtYS1, &f.edtYS2, &f.edtYS3, &f.edtYI1, &f.edtYI2,
                    &f.edtYI3, &f.edtI1, &f.edtI2, &f.edtI3, &f.Memo1, &f.BitBtn1,
                    &f.btnMemorial});
  binding.SetEnterButton(f.Button1);
  dialog.setMinimumSize(760, 560);
}

}  // namespace

// Found by BuildOf in gui/views.cpp through the exact class TForm5.
template <>
View ViewOf<TForm5>() {
  return Registered<TForm5, BuildForm5>("caracteristicas.html");
}

}  // namespace dorva::gui
