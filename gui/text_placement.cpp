#include "gui/text_placement.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QStringList>

namespace dorva::gui {

// A font sized in the drawing's own units, so it scales with the drawing on
// any device.
QFont DrawingFont(qreal size, bool bold, bool italic) {
  QFont f(QStringLiteral("Sans Serif"));
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
  f.setBold(bold);
  f.setItalic(italic);
  // Unhinted, so that a text measured in the drawing's units takes the same
  // room drawn at any scale.
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

QSizeF TextSize(const QFont& font, const QString& text, bool upward) {
  const QFontMetricsF m(font);
  const QSizeF s(m.horizontalAdvance(text) + 2 * kTextPad, m.height() + 2 * kTextPad);
  return upward ? s.transposed() : s;
}

namespace {

QRectF CentredAt(QPointF centre, QSizeF size) {
  return QRectF(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(),
                size.height());
}

// Whether the segment `s`, drawn `width` wide, passes through `r`
// (Liang–Barsky clipping against the rectangle grown by half the width).
bool Crosses(const Stroke& s, const QRectF& rect) {
  const QRectF r = rect.adjusted(-s.width / 2, -s.width / 2, s.width / 2, s.width / 2);
  const QPointF a = s.line.p1(), b = s.line.p2();
  const qreal dx = b.x() - a.x(), dy = b.y() - a.y();
  qreal t0 = 0, t1 = 1;
  const qreal p[] = {-dx, dx, -dy, dy};
  const qreal q[] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const qreal t = q[i] / p[i];
    if (p[i] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
  }
  return true;
}

// Whether the circle `c`, or the disc within it, reaches into `rect`.
bool Meets(const CircleStroke& c, const QRectF& rect) {
  const qreal x = std::clamp(c.centre.x(), rect.left(), rect.right());
  const qreal y = std::clamp(c.centre.y(), rect.top(), rect.bottom());
  return std::hypot(x - c.centre.x(), y - c.centre.y()) <= c.radius + c.width / 2;
}

}  // namespace

void TextPlacement::Line(QPointF a, QPointF b, qreal width) {
  out.strokes.push_back({QLineF(a, b), width});
}

void TextPlacement::Polyline(std::initializer_list<QPointF> points, qreal width) {
  for (auto it = points.begin(); it + 1 != points.end(); ++it) Line(*it, *(it + 1), width);
}

void TextPlacement::Circle(QPointF c, qreal r, qreal width) {
  out.circles.push_back({c, r, width});
}

bool TextPlacement::Free(const QRectF& r) const {
  if (!room_.contains(r)) return false;
  for (const Stroke& s : out.strokes) {
    if (Crosses(s, r)) return false;
  }
  for (const CircleStroke& c : out.circles) {
    if (Meets(c, r)) return false;
  }
  for (const PlacedText& t : out.texts) {
    if (t.rect.intersects(r)) return false;
  }
  return true;
}

bool TextPlacement::Place(const QString& text, const QFont& font, QColor colour,
                          std::initializer_list<QPointF> centres, bool upward) {
  const QSizeF size = TextSize(font, text, upward);
  for (QPointF c : centres) {
    const QRectF r = CentredAt(c, size);
    if (Free(r)) {
      out.texts.push_back({text, r, font, colour, upward});
      return true;
    }
  }
  return false;
}

qreal TextPlacement::Column(const QString& text, const QFont& font, QColor colour, qreal y) {
  const QFontMetricsF m(font);
  const qreal width = room_.width() - 2 * kTextPad;
  QStringList lines;
  QString line;
  // A text that fits stays as it is written, its spaces and all.
  const QStringList words = m.horizontalAdvance(text) <= width
                                ? QStringList{text}
                                : text.split(' ', Qt::SkipEmptyParts);
  for (const QString& word : words) {
    const QString longer = line.isEmpty() ? word : line + ' ' + word;
    if (!line.isEmpty() && m.horizontalAdvance(longer) > width) {
      lines << line;
      line = word;
    } else {
      line = longer;
    }
  }
  if (!line.isEmpty()) lines << line;
  for (const QString& l : lines) {
    QSizeF size = TextSize(font, l);
    // A single word wider than the room is squeezed into it when drawn.
    size.setWidth(std::min(size.width(), room_.width()));
    const QRectF r(room_.center().x() - size.width() / 2, y, size.width(), size.height());
    out.texts.push_back({l, r, font, colour, false});
    y = r.bottom();
  }
  return y;
}

void PaintTexts(QPainter& p, const DrawingLayout& layout) {
  for (const PlacedText& t : layout.texts) {
    p.setFont(t.font);
    p.setPen(t.colour);
    const QRectF inner = t.rect.adjusted(kTextPad, kTextPad, -kTextPad, -kTextPad);
    if (t.upward) {
      p.save();
      p.translate(inner.center());
      p.rotate(-90);
      p.drawText(QRectF(-inner.height() / 2, -inner.width() / 2, inner.height(), inner.width()),
                 Qt::AlignCenter | Qt::TextDontClip, t.text);
      p.restore();
    } else {
      const qreal natural = QFontMetricsF(t.font).horizontalAdvance(t.text);
      if (natural > inner.width() && natural > 0) {
        // Squeezed into the room's width.
        p.save();
        p.translate(inner.left(), inner.top());
        p.scale(inner.width() / natural, 1);
        p.drawText(QRectF(0, 0, natural, inner.height()), Qt::AlignCenter, t.text);
        p.restore();
      } else {
        p.drawText(inner, Qt::AlignCenter | Qt::TextDontClip, t.text);
      }
    }
  }
}

}  // namespace dorva::gui
