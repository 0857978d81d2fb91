// Texts placed in a drawing where they meet no line, no circle and no
// other text: the strain diagram and the bars as detailed lay out their
// lines first, then place each text at the first free spot of a few, or
// write it beneath in a column (gui/diagrams.h: DrawingLayout).
//
// Sizes are the drawing's own units; fonts are unhinted, so that a text
// measured here takes the same room drawn at any scale.
#pragma once

#include <initializer_list>

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include "gui/diagrams.h"

class QPainter;

namespace dorva::gui {

// Room kept around a text's measured box, in drawing units: the glyphs of
// some fonts reach a little beyond their advance.
constexpr qreal kTextPad = 1.5;

// A font of `size` drawing units.
QFont DrawingFont(qreal size, bool bold = false, bool italic = false);

// The room `text` takes in `font`, padded; turned a quarter when `upward`.
QSizeF TextSize(const QFont& font, const QString& text, bool upward = false);

// Strokes and texts as they are laid out into `into`, the texts placed one
// by one where they meet nothing already there and within `room`.
class TextPlacement {
 public:
  TextPlacement(QRectF room, DrawingLayout& into) : out(into), room_(room) {}

  void Line(QPointF a, QPointF b, qreal width);
  void Polyline(std::initializer_list<QPointF> points, qreal width);
  void Circle(QPointF c, qreal r, qreal width);

  // Whether `r` lies in the room and meets no stroke, circle or text.
  bool Free(const QRectF& r) const;
  // Places `text` at the first of `centres` where it meets nothing; false
  // when none is free.
  bool Place(const QString& text, const QFont& font, QColor colour,
             std::initializer_list<QPointF> centres, bool upward = false);
  // Lines of text one under another from row `y`, each centred across the
  // room's width and broken between words to fit it; returns the row below.
  qreal Column(const QString& text, const QFont& font, QColor colour, qreal y);

  DrawingLayout& out;

 private:
  QRectF room_;
};

// The texts of `layout`, in the drawing's own units.
void PaintTexts(QPainter& p, const DrawingLayout& layout);

}  // namespace dorva::gui
