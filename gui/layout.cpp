#include "gui/layout.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace dorva::gui {

QLabel* Caption(const QString& richText) {
  auto* label = new QLabel(richText);
  label->setTextFormat(Qt::RichText);
  return label;
}

QLabel* Heading(QLabel* label, double scale) {
  QFont font = label->font();
  font.setBold(true);
  if (scale != 1.0) font.setPointSizeF(font.pointSizeF() * scale);
  label->setFont(font);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

void Line(QGridLayout& grid, int row, int col, QWidget* label, QWidget* field,
          QWidget* unit) {
  if (auto* caption = qobject_cast<QLabel*>(label)) caption->setBuddy(field);
  grid.addWidget(label, row, col, Qt::AlignRight | Qt::AlignVCenter);
  grid.addWidget(field, row, col + 1);
  if (unit) grid.addWidget(unit, row, col + 2);
}

QComboBox* Wide(QComboBox* combo, int chars) {
  combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  combo->setMinimumContentsLength(chars);
  return combo;
}

QLineEdit* WideFor(QLineEdit* edit, const QString& sample) {
  edit->setMinimumWidth(QFontMetrics(edit->font()).horizontalAdvance(sample) + 16);
  return edit;
}

QWidget* SideBySide(QWidget* first, QWidget* second) {
  auto* box = new QWidget;
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  row->addWidget(first);
  row->addWidget(second);
  row->addStretch();
  return box;
}

QFrame* Bevel(QFrame* frame) {
  frame->setFrameShape(QFrame::Box);
  frame->setFrameShadow(QFrame::Sunken);
  return frame;
}

QPushButton* CloseButton(QPushButton* button) {
  button->setIcon(button->style()->standardIcon(QStyle::SP_DialogCloseButton));
  return button;
}

}  // namespace dorva::gui
