// The pen and brush of the section drawings, shared by every drawing (the
// windows' pictures, the section sketch, the strain diagram and the bars as
// detailed): the one palette, concrete, stirrup, bars, dimension lines and
// their names.
// Coordinates are the drawing's own units (a section about 200 units tall);
// FitInto maps them into the area painted.
#pragma once

#include <algorithm>

#include <QFont>
#include <QPainter>
#include <QPolygonF>
#include <QRadialGradient>

namespace dorva::gui {

namespace kit {

inline const QColor kConcrete(0xd9, 0xd5, 0xcc);
inline const QColor kConcreteEdge(0x4a, 0x4a, 0x4a);
inline const QColor kStirrup(0x1f, 0x3f, 0x7a);
inline const QColor kBar(0xb5, 0x23, 0x1d);
inline const QColor kBarEdge(0x6e, 0x10, 0x0c);
inline const QColor kInk(0x30, 0x30, 0x30);          // dimension lines and their names
inline const QColor kExtension(0x80, 0x80, 0x80);    // dashed lines out to a dimension
inline const QColor kFaint(0x90, 0x90, 0x90);        // the same, fainter: the outcome's drawings
inline const QColor kShortening(0x9d, 0xb9, 0xe0);  // compressed concrete
inline const QColor kLengthening(0xe8, 0xa8, 0xa0);  // stretched steel side

constexpr qreal kBarRadius = 6.5;
constexpr qreal kStirrupWidth = 3.0;

// Maps the drawing's own coordinates (`box`) into `area`, keeping its aspect
// and centring it.
inline void FitInto(QPainter& p, const QRectF& area, const QRectF& box) {
  const qreal scale = std::min(area.width() / box.width(), area.height() / box.height());
  p.translate(area.center());
  p.scale(scale, scale);
  p.translate(-box.center());
}

inline void DrawBar(QPainter& p, QPointF centre) {
  QRadialGradient shade(centre - QPointF(2, 2), kBarRadius * 1.4);
  shade.setColorAt(0, kBar.lighter(150));
  shade.setColorAt(1, kBar);
  p.setPen(QPen(kBarEdge, 1.0));
  p.setBrush(shade);
  p.drawEllipse(centre, kBarRadius, kBarRadius);
}

// A stirrup around `r`, with its two hooks at the top left corner.
inline void DrawStirrup(QPainter& p, const QRectF& r) {
  p.setPen(QPen(kStirrup, kStirrupWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(r, 6, 6);
  const QPointF corner = r.topLeft() + QPointF(5, 5);
  p.drawLine(corner, corner + QPointF(9, 9));
  p.drawLine(corner + QPointF(3, -2), corner + QPointF(12, 7));
}

inline void DrawConcrete(QPainter& p, const QPolygonF& outline) {
  p.setPen(QPen(kConcreteEdge, 1.6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(kConcrete);
  p.drawPolygon(outline);
}

// Sized in the drawing's own units (12 points on a screen of 96 dots per
// inch), so a page of any resolution draws it in proportion.
inline QFont DimensionFont() {
  QFont f(QStringLiteral("Sans Serif"));
  f.setPixelSize(16);
  f.setItalic(true);
  return f;
}

// A dimension line from a to b (horizontal or vertical) with slash ticks at
// its ends and `name` written beside it; `textOffset` moves the name off the
// line.
inline void DrawDimension(QPainter& p, QPointF a, QPointF b, const QString& name,
                   QPointF textOffset) {
  p.setPen(QPen(kInk, 1.0, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(a, b);
  for (QPointF end : {a, b}) p.drawLine(end + QPointF(-3.5, 3.5), end + QPointF(3.5, -3.5));
  p.setFont(DimensionFont());
  const QPointF mid = (a + b) / 2 + textOffset;
  const QRectF box(mid - QPointF(20, 10), QSizeF(40, 20));
  p.drawText(box, Qt::AlignCenter, name);
}

inline void DrawExtension(QPainter& p, QPointF a, QPointF b) {
  p.setPen(QPen(kExtension, 0.7, Qt::DashLine));
  p.drawLine(a, b);
}

// The same, fainter and finer, in the drawings of a calculation's outcome.
inline void DrawFaintExtension(QPainter& p, QPointF a, QPointF b) {
  p.setPen(QPen(kFaint, 0.6, Qt::DashLine));
  p.drawLine(a, b);
}

}  // namespace kit

}  // namespace dorva::gui
