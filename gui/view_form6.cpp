// The windows of the crack-width check: the moments, the section, the
// materials, the class and the bar on the left; the cracking moment, the
// crack width against its limit and the verdict on the right. The T's
// window (TForm8) is the rectangle's with the flange's two fields after h
// and, under the results, the drawing of the section it read.
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>
#include <initializer_list>
#include <optional>

#include "crack_check/unit6.h"
#include "crack_check/unit8.h"
#include "gui/layout.h"
#include "gui/pictures.h"
#include "gui/section_sketch.h"
#include "gui/views.h"

namespace dorva::gui {

namespace {

// Lays out a label, its field and its unit on the next row.
using AddLine = std::function<void(QWidget* label, dorva::Edit& field, QWidget* unit)>;

// `afterH` lays out the rows a section adds after h (none for the rectangle);
// `sign`, the T's list of the sign, goes after Md.
QWidget* Inputs(TForm6& f, Binding& b, const std::function<void(const AddLine&)>& afterH = {},
                dorva::ComboBox* sign = nullptr) {
  QFrame* panel = b.Panel(f.Panel1);
  auto* grid = new QGridLayout(panel);
  grid->addWidget(Heading(b.Label(f.Label8), 1.15), 0, 0, 1, 3);
  int row = 1;
  const AddLine add = [&](QWidget* label, dorva::Edit& field, QWidget* unit) {
    Line(*grid, row++, 0, label, b.Edit(field), unit);
  };
  auto line = [&](QWidget* label, dorva::Edit& field, QWidget* unit = nullptr) {
    add(label, field, unit);
  };
  line(SideBySide(b.Label(f.Label6, "Mg"), b.Label(f.Label76, "<sub>1</sub>")),
       f.edtmg1, b.Label(f.Label33));
  line(SideBySide(b.Label(f.Label78, "Mg"), b.Label(f.Label79, "<sub>2</sub>")),
       f.edtmg2, b.Label(f.Label34));
  line(b.Label(f.Label35, "Mq"), f.edtmq, b.Label(f.Label36));
  line(SideBySide(b.Label(f.Label45, "M"), b.Label(f.Label47, "<sub>d</sub>")), f.edtMD,
       b.Label(f.Label46));
  if (sign) grid->addWidget(Wide(b.Combo(*sign), 18), row++, 1, 1, 2);
  line(b.Label(f.Label1, "b<sub>w</sub> ="), f.edtBw, b.Label(f.Label25));
  line(b.Label(f.Label19), f.edtH, b.Label(f.Label28));
  if (afterH) afterH(add);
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

// The inputs and, beside them, `right` (the results, and for the T its
// drawing under them); the memorial at the foot; Tab in `tabOrder`; Enter
// verifies.
void LayOut(TForm6& f, Binding& binding, QDialog& dialog, QWidget* inputs, QWidget* right,
            std::initializer_list<const Control*> tabOrder) {
  auto* outer = new QVBoxLayout(&dialog);
  auto* top = new QHBoxLayout;
  outer->addLayout(top, 1);
  top->addWidget(inputs, 1);
  top->addWidget(right, 1);
  // The memorial at the foot of the window.
  auto* foot = new QHBoxLayout;
  foot->addStretch();
  foot->addWidget(binding.Button(f.btnMemorial));
  outer->addLayout(foot);
  binding.TabOrder(tabOrder);
  binding.SetEnterButton(f.Button2);
  dialog.setMinimumWidth(700);
}

// The T as the last check read it, with its neutral axis; before a check
// (or when what was read cannot be drawn) the T with the names of its sizes.
QWidget* Drawing(TForm8& f, Binding& b) {
  QFrame* panel = b.Panel(f.Panel3);
  auto* layout = new QVBoxLayout(panel);
  const PictureFn named = PainterFor(PictureKind::TeeSectionNamedD);
  QWidget* picture = b.Picture(
      f.Image1,
      [&f, named](QPainter& p, const QRectF& area) {
        if (const std::optional<SectionSketch> s = f.Drawn()) {
          PaintSection(p, area, *s);
        } else {
          named(p, area);
        }
      },
      QSize(300, 240));
  picture->setMinimumSize(240, 200);
  layout->addWidget(picture, 1);
  QLabel* assumed = b.Label(f.Label84);
  assumed->setAlignment(Qt::AlignCenter);
  layout->addWidget(assumed);
  return panel;
}

void BuildForm6(TForm6& f, Binding& binding, QDialog& dialog) {
  LayOut(f, binding, dialog, Inputs(f, binding), Results(f, binding),
         {&f.edtmg1, &f.edtmg2, &f.edtmq, &f.edtMD, &f.edtBw, &f.edtH, &f.edtD, &f.edtFCK,
          &f.edtGAMAC, &f.edtes, &f.ComboBox7, &f.edtps1, &f.edtFIB, &f.edtAS, &f.Button2,
          &f.BitBtn1, &f.edtmr, &f.edtNOTA1, &f.edtwk, &f.edtwklim, &f.edtNOTA2,
          &f.btnMemorial});
}

void BuildForm8(TForm8& f, Binding& binding, QDialog& dialog) {
  QWidget* inputs = Inputs(f, binding, [&](const AddLine& line) {
    line(binding.Label(f.Label80, "b<sub>f</sub> ="), f.edtBf, binding.Label(f.Label81));
    line(binding.Label(f.Label82, "h<sub>f</sub> ="), f.edtHf, binding.Label(f.Label83));
  }, &f.ComboBox8);
  auto* right = new QWidget;
  auto* column = new QVBoxLayout(right);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(Results(f, binding));
  column->addWidget(Drawing(f, binding), 1);
  LayOut(f, binding, dialog, inputs, right,
         {&f.edtmg1, &f.edtmg2, &f.edtmq, &f.edtMD, &f.ComboBox8, &f.edtBw, &f.edtH, &f.edtBf,
          &f.edtHf,
          &f.edtD, &f.edtFCK, &f.edtGAMAC, &f.edtes, &f.ComboBox7, &f.edtps1, &f.edtFIB,
          &f.edtAS, &f.Button2, &f.BitBtn1, &f.edtmr, &f.edtNOTA1, &f.edtwk, &f.edtwklim,
          &f.edtNOTA2, &f.btnMemorial});
}

}  // namespace

template <>
View ViewOf<TForm6>() {
  return Registered<TForm6, BuildForm6>("fissuracao.html");
}

template <>
View ViewOf<TForm8>() {
  return Registered<TForm8, BuildForm8>("fissuracao-t.html");
}

}  // namespace dorva::gui
