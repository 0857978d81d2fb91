// The window of the detailing of a section, rectangular or T: the section
// (a T's flange after d), the materials, the required steel and the settings
// on the left; on the right the diagram of the layers, the bar options
// chosen, the notes, the layouts of the bars and the real effective depth.
// "ELS-W" at the foot.
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/diagrams.h"
#include "gui/layout.h"
#include "gui/view_detailing.h"
#include "gui/views.h"
#include "rect_detailing/bar_layout.h"
#include "rect_detailing/unit3.h"

namespace dorva::gui {

namespace {

// Lays out the left panel for both detailing windows. `flange` is null for the rectangle;
// otherwise its three rows go in right after d, and the rows that follow move down through the
// running `row` counter.
QWidget* Inputs(DetailingWindow& f, Binding& b, const FlangeRows* flange) {
  QFrame* panel = b.Panel(f.Panel1);
  auto* grid = new QGridLayout(panel);
  grid->addWidget(Heading(b.Label(f.StaticText1), 1.15), 0, 0, 1, 3);
  Line(*grid, 1, 0, b.Label(f.Label2, "b<sub>w</sub> (m)"), b.Edit(f.edtBw));
  Line(*grid, 2, 0, b.Label(f.Label3, "h (m)"), b.Edit(f.edtH));
  Line(*grid, 3, 0, b.Label(f.Label4, "d<sub>t</sub> (m)"), b.Edit(f.edtD));
  // Rows 0 to 3 are fixed, the rest are counted. With a flange, bf, hf and the sign take rows 4, 5
  // and 6 and the bar diameter lands in row 7; without one it lands in row 4.
  int row = 4;
  if (flange) {
    Line(*grid, row++, 0, b.Label(flange->bfLabel, "b<sub>f</sub> (m)"), b.Edit(flange->bf));
    Line(*grid, row++, 0, b.Label(flange->hfLabel, "h<sub>f</sub> (m)"), b.Edit(flange->hf));
    grid->addWidget(Wide(b.Combo(flange->sign), 16), row++, 1);
  }
  // Symbol and subscript are two labels of the form, joined into one widget so that the pair fills
  // the label column alone.
  Line(*grid, row++, 0,
       SideBySide(b.Label(f.Label5, "φ"), b.Label(f.Label6, "<sub>est.</sub>")),
       b.Edit(f.edtFIE), b.Label(f.Label8));
  Line(*grid, row++, 0, SideBySide(b.Label(f.Label9, "γ"), b.Label(f.Label10, "<sub>c</sub>")),
       b.Edit(f.edtGAMAC));
  Line(*grid, row++, 0,
       SideBySide(b.Label(f.Label11, "γ"), b.Label(f.Label12, "<sub>s</sub>")),
       b.Edit(f.edtGAMAS));
  Line(*grid, row++, 0, b.Label(f.Label16, "f<sub>ck</sub> (MPa)"), b.Edit(f.edtFCK));
  grid->addWidget(Wide(b.Combo(f.ComboBox4), 16), row++, 1);
  grid->addWidget(Wide(b.Combo(f.ComboBox3), 16), row++, 1);
  Line(*grid, row++, 0, b.Label(f.Label17, "A<sub>s</sub> (cm²)"), b.Edit(f.edtAST));
  Line(*grid, row++, 0, b.Label(f.Label1, "A<sub>s</sub>' (cm²)"), b.Edit(f.edtASTLINHA));

  QGroupBox* cover = b.Group(f.GroupBox1);
  auto* coverBox = new QVBoxLayout(cover);
  coverBox->addWidget(Wide(b.Combo(f.ComboBox1), 18));
  coverBox->addWidget(Wide(b.Combo(f.ComboBox2), 18));
  grid->addWidget(cover, row++, 0, 1, 3);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(b.Button(f.Button2));
  buttons->addWidget(b.Button(f.Button1));
  buttons->addStretch();
  buttons->addWidget(CloseButton(b.Button(f.BitBtn1)));
  grid->addLayout(buttons, row++, 0, 1, 3);
  grid->setColumnStretch(1, 1);
  // `row` has already moved past the buttons, so the stretch goes to an empty row and the filled
  // ones stay packed at the top: row 14 for the rectangle, 17 with the flange.
  grid->setRowStretch(row, 1);
  return panel;
}

// A memo that keeps its selection drawn while another control has the focus.
QPlainTextEdit* LayoutMemo(Binding& b, dorva::Memo& memo, bool selectionStaysVisible) {
  QPlainTextEdit* edit = b.Memo(memo);
  edit->setMinimumHeight(110);
  if (selectionStaysVisible) {
    QPalette palette = edit->palette();
    // A text edit without the focus paints its selection in the Inactive colours, which a theme
    // may make pale. Copying the Active pair over them keeps the selected line as readable as
    // before.
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText}) {
      palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    }
    // `palette` is a copy; the new colours reach the memo only through this call.
    edit->setPalette(palette);
  }
  return edit;
}

// One box for an effective depth with its unit and, below, the field of the verdict on it. Results
// calls it twice, so a change here shows in both boxes. The sample text sets the width of the
// verdict field.
QWidget* Depth(Binding& b, dorva::Group& group, dorva::Label& name, dorva::Edit& depth,
               dorva::Label& unit, dorva::Edit& verdict) {
  QGroupBox* box = b.Group(group);
  auto* grid = new QGridLayout(box);
  Line(*grid, 0, 0, b.Label(name), b.Edit(depth), b.Label(unit));
  grid->addWidget(WideFor(b.Edit(verdict), "Redimensionar com d real"), 1, 0, 1, 3);
  grid->setColumnStretch(1, 1);
  return box;
}

QWidget* Results(DetailingWindow& f, Binding& b) {
  QFrame* panel = b.Panel(f.Panel2);
  auto* grid = new QGridLayout(panel);
  grid->addWidget(Heading(b.Label(f.StaticText2), 1.15), 0, 0, 1, 3);
  // The fixed picture of the layers beside the bars of the last "Detalhar".
  QWidget* diagram = b.Picture(f.Image1,
                               Beside([&f](QPainter& p, const QRectF& area) {
                                        // The form is asked for the tension side while painting,
                                        // so each repaint follows its present state. The lambda
                                        // holds `f` by reference: the form must outlive the
                                        // picture.
                                        PaintBarLayers(p, area, f.tensionAtTop());
                                      },
                                      BarLayoutPicture([&f] { return BarLayoutOf(f); }), 0.5),
                               QSize(490, 240));
  diagram->setMinimumSize(500, 250);
  // The diagram spans rows 1 to 4 of column 0, beside the two steel areas and the two notes that
  // fill the same rows in columns 1 and 2.
  grid->addWidget(diagram, 1, 0, 4, 1);
  Line(*grid, 1, 1, b.Label(f.Label13, "A<sub>s</sub> :"), b.Edit(f.edtASTTAB));
  Line(*grid, 2, 1, b.Label(f.Label7, "A<sub>s</sub>' :"), b.Edit(f.edtASTLTAB));
  grid->addWidget(b.Edit(f.edtNOTA1), 3, 1, 1, 2);
  grid->addWidget(b.Edit(f.edtNOTA2), 4, 1, 1, 2);

  grid->addWidget(b.Label(f.Label14), 5, 0, 1, 3);
  grid->addWidget(LayoutMemo(b, f.Memo1, true), 6, 0, 1, 3);
  grid->addWidget(b.Label(f.Label15), 7, 0, 1, 3);
  grid->addWidget(LayoutMemo(b, f.Memo2, false), 8, 0, 1, 3);

  auto* depths = new QHBoxLayout;
  depths->addWidget(Depth(b, f.ded, f.Label19, f.edtdrap, f.Label21, f.edtNOTA3));
  depths->addWidget(Depth(b, f.GroupBox3, f.Label20, f.edtdran, f.Label22, f.edtNOTA4));
  grid->addLayout(depths, 9, 0, 1, 3);
  grid->setColumnStretch(2, 1);
  // Row 6 holds the first memo. It alone has a stretch factor, so spare height goes there and not
  // to the second memo.
  grid->setRowStretch(6, 1);
  return panel;
}

}  // namespace

// Nothing here keeps `flange` itself: its members refer to the form's own controls, so a caller
// may pass the address of a local.
void BuildDetailing(DetailingWindow& f, Binding& binding, QDialog& dialog,
                    const FlangeRows* flange) {
  auto* grid = new QGridLayout(&dialog);
  grid->addWidget(Inputs(f, binding, flange), 0, 0);
  grid->addWidget(Results(f, binding), 0, 1);
  auto* foot = new QHBoxLayout;
  foot->addStretch();
  foot->addWidget(binding.Button(f.btnMemorial));
  foot->addWidget(binding.Button(f.Button3));
  grid->addLayout(foot, 1, 0, 1, 2);
  // The results take the room the drawing of the bars needs.
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 2);

  // Tab follows the rows of Inputs, not the order of creation. The flange's controls are inserted
  // between d and the bar diameter, at places 3 to 5 counted from 0; a row moved in Inputs has to
  // move here too.
  std::vector<const Control*> order{&f.edtBw, &f.edtH, &f.edtD};
  if (flange) order.insert(order.end(), {&flange->bf, &flange->hf, &flange->sign});
  order.insert(order.end(),
               {&f.edtFIE, &f.edtGAMAC, &f.edtGAMAS, &f.edtFCK, &f.ComboBox4, &f.ComboBox3,
                &f.edtAST, &f.edtASTLINHA, &f.ComboBox1, &f.ComboBox2, &f.Button2, &f.Button1,
                &f.BitBtn1, &f.edtASTTAB, &f.edtASTLTAB, &f.edtNOTA1, &f.edtNOTA2, &f.Memo1,
                &f.Memo2, &f.edtdrap, &f.edtNOTA3, &f.btnMemorial, &f.Button3});
  binding.TabOrder(order);
  binding.SetEnterButton(f.Button2);
  // The flange's three rows account for the 60 pixels more. FitToScreen later takes this minimum
  // off the dialog and hands it to ScreenFit.
  dialog.setMinimumSize(1140, flange ? 700 : 640);
}

namespace {

// Registered takes a builder with exactly these three parameters, so this wrapper supplies the
// fourth: null, for no flange.
void BuildForm3(TForm3& f, Binding& binding, QDialog& dialog) {
  BuildDetailing(f, binding, dialog, nullptr);
}

}  // namespace

// BuildOf in gui/views.cpp takes the builder from here when the form's exact class is TForm3.
template <>
View ViewOf<TForm3>() {
  return Registered<TForm3, BuildForm3>("detalhamento.html");
}

}  // namespace dorva::gui
