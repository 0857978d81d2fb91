#include "gui/layout.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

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

int WidthFor(const QLineEdit& edit, const QString& sample) {
  // The style's frame on each side, the line edit's own 2 px margins, and
  // a few pixels so that the last letter never touches the frame.
  const int frame = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &edit);
  const QMargins text = edit.textMargins();
  return QFontMetrics(edit.font()).horizontalAdvance(sample) + 2 * frame + 4 + text.left() +
         text.right() + 8;
}

QLineEdit* WideFor(QLineEdit* edit, const QString& sample) {
  edit->setMinimumWidth(std::max(edit->minimumWidth(), WidthFor(*edit, sample)));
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

namespace {

// The close glyph, a dark red cross drawn at each size an icon is asked for
// (16 px at normal scale, more on dense screens), so it stays sharp at any
// scale and needs no lookup in the desktop's icon theme, whose index takes
// milliseconds to read at start-up. Built once: every window shares the
// same pixmaps, so that opening windows all day does not fill the pixmap
// cache with copies.
QIcon DrawCloseIcon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal margin = size * 0.2;
    p.setPen(QPen(QColor(0xb5, 0x23, 0x1d), size * 0.15, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(margin, margin), QPointF(size - margin, size - margin));
    p.drawLine(QPointF(size - margin, margin), QPointF(margin, size - margin));
    p.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

// Kept for the whole run (never destroyed, so never after the application).
const QIcon& CloseIcon() {
  static const QIcon* const icon = new QIcon(DrawCloseIcon());
  return *icon;
}

}  // namespace

QPushButton* CloseButton(QPushButton* button) {
  button->setIcon(CloseIcon());
  return button;
}

}  // namespace dorva::gui
