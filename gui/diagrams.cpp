#include "gui/diagrams.h"

#include "gui/drawing_kit.h"
#include "gui/qt_text.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

namespace dorva::gui {

using namespace kit;

namespace {

// A font sized in the drawing's own units, so it scales with the drawing on
// any device.
QFont Font(qreal size, bool bold = false, bool italic = false) {
  QFont f(QStringLiteral("Sans Serif"));
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
  f.setBold(bold);
  f.setItalic(italic);
  // Unhinted, so that a text measured in the drawing's units takes the same
  // room drawn at any scale.
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

// A dimension line from a to b with slash ticks at its ends.
void Dimension(QPainter& p, QPointF a, QPointF b, qreal tick = 3) {
  p.setPen(QPen(kInk, 0.8, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(a, b);
  for (QPointF end : {a, b}) p.drawLine(end + QPointF(-tick, tick), end + QPointF(tick, -tick));
}

void Extension(QPainter& p, QPointF a, QPointF b) {
  p.setPen(QPen(kFaint, 0.6, Qt::DashLine));
  p.drawLine(a, b);
}

// --- laying out texts ----------------------------------------------------

// Room kept around a text's measured box, in drawing units: the glyphs of
// some fonts reach a little beyond their advance.
constexpr qreal kTextPad = 1.5;

// The room `text` takes in `font`, padded, centred on the origin; turned a
// quarter when `upward`.
QSizeF TextSize(const QFont& font, const QString& text, bool upward = false) {
  const QFontMetricsF m(font);
  const QSizeF s(m.horizontalAdvance(text) + 2 * kTextPad, m.height() + 2 * kTextPad);
  return upward ? s.transposed() : s;
}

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

// Strokes and texts as they are laid out, the texts placed one by one where
// they meet nothing already there.
class Layout {
 public:
  Layout(QRectF room, DrawingLayout& into) : out(into), room_(room) {}

  void Line(QPointF a, QPointF b, qreal width) { out.strokes.push_back({QLineF(a, b), width}); }
  void Polyline(std::initializer_list<QPointF> points, qreal width) {
    for (auto it = points.begin(); it + 1 != points.end(); ++it) Line(*it, *(it + 1), width);
  }
  void Circle(QPointF c, qreal r, qreal width) { out.circles.push_back({c, r, width}); }

  bool Free(const QRectF& r) const {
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

  // Places `text` at the first of `centres` where it meets nothing; false
  // when none is free.
  bool Place(const QString& text, const QFont& font, QColor colour,
             std::initializer_list<QPointF> centres, bool upward = false) {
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

  // Lines of text one under another from row `y`, each centred across the
  // room's width and broken between words to fit it; returns the row below.
  qreal Column(const QString& text, const QFont& font, QColor colour, qreal y) {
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

  DrawingLayout& out;

 private:
  QRectF room_;
};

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

// --- strain diagram ------------------------------------------------------

// The drawing's own width and its parts across.
constexpr qreal kStrainWidth = 300;
constexpr qreal kSectionDepth = 148;  // the section's height (or d) drawn
constexpr qreal kStripLeft = 58, kStripRight = 70;
constexpr qreal kAxisLeft = 96, kAxisRight = 286;  // room for the strains
constexpr qreal kHeightDimension = 22, kDepthDimension = 46;  // their lines

}  // namespace

StrainLayout LayOutStrainDiagram(const strain::StrainGeometry& g) {
  const QString permille = QStringLiteral("‰");
  const bool below = g.compressedBelow;
  StrainLayout out;

  // The header: the name, the pivot and, for a negative moment, the face.
  Layout header(QRectF(0, 0, kStrainWidth, 1e6), out);
  qreal y = header.Column(ToQt(g.domainName), Font(16, true), kInk, 2);
  const QString face = below ? QStringLiteral("na face inferior") : QStringLiteral("no topo");
  const QString pivot = g.pivot == strain::Pivot::Steel
                            ? QStringLiteral("pivô: εs = %1‰ no aço").arg(ToQt(g.pivotText))
                            : QStringLiteral("pivô: εc = %1‰ %2").arg(ToQt(g.pivotText), face);
  y = header.Column(pivot, Font(12.5), kInk, y);
  if (below) {
    y = header.Column(QStringLiteral("Md negativo: comprimida a face inferior (alma), aço "
                                     "tracionado em cima"),
                      Font(12, false, true), kInk, y);
  }

  // The drawing between the header and the footer: room for a row of text
  // beyond each face.
  const qreal top = y + 30, bottom = top + kSectionDepth;
  const QRectF room(0, y + 2, kStrainWidth, kSectionDepth + 56);
  Layout lay(room, out);

  // Depths to the drawing, from the compressed face: the section's height,
  // or d without one (a height below d, which no section has, is drawn as
  // d). The compressed face is the top one, or the bottom one for `below`.
  const double depth = std::max({g.h.value_or(g.d), g.d, g.x});
  const qreal inward = below ? -1 : 1;  // from the compressed face into the section
  const qreal yFace = below ? bottom : top;
  auto yAt = [&](double z) { return yFace + inward * kSectionDepth * z / depth; };
  const qreal ySteel = yAt(g.d), yAxis = yAt(g.x), yEnd = yAt(depth);

  // Strains to the drawing: the limits 3.5‰ and 10‰ always fit, larger
  // strains widen the scale.
  const double shortest = std::max(g.epsc, strain::kConcreteLimit);
  const double longest = std::max({g.epss, strain::kSteelLimit, 0.0});
  const double perMille = (kAxisRight - kAxisLeft) / (shortest + longest);
  const qreal x0 = kAxisLeft + shortest * perMille;
  const qreal xc = x0 - g.epsc * perMille, xs = x0 + g.epss * perMille;
  const qreal xLimitC = x0 - strain::kConcreteLimit * perMille;
  const qreal xLimitS = x0 + strain::kSteelLimit * perMille;

  // The section seen from its side, with the steel. Without h the end away
  // from the compressed face is unknown: the side goes on a little past the
  // steel, open.
  const qreal openEnd = g.h ? yEnd : yEnd + inward * 10;
  out.sectionSide = QRectF(QPointF(kStripLeft, std::min(yFace, openEnd)),
                           QPointF(kStripRight, std::max(yFace, openEnd)));
  out.sectionClosed = g.h.has_value();
  out.sectionFace = yFace;
  if (g.h) {
    lay.Polyline({{kStripLeft, yFace}, {kStripRight, yFace}, {kStripRight, openEnd},
                  {kStripLeft, openEnd}, {kStripLeft, yFace}},
                 1.2);
  } else {
    lay.Polyline({{kStripLeft, openEnd}, {kStripLeft, yFace}, {kStripRight, yFace},
                  {kStripRight, openEnd}},
                 1.2);
  }
  out.steel = QPointF((kStripLeft + kStripRight) / 2, ySteel);
  lay.Circle(out.steel, 4, 0.8);

  // Heights: h (or d) on the far left, d beside the section.
  const bool hasH = g.h.has_value();
  auto dimension = [&](qreal x, qreal a, qreal b) {
    lay.Line({x, a}, {x, b}, 0.8);
    for (qreal end : {a, b}) lay.Line({x - 3, end + 3}, {x + 3, end - 3}, 0.8);
    out.dimensions.push_back(QLineF(x, a, x, b));
  };
  auto extension = [&](qreal x, qreal yy) {
    lay.Line({x - 4, yy}, {kStripLeft, yy}, 0.6);
    out.extensions.push_back(QLineF(x - 4, yy, kStripLeft, yy));
  };
  dimension(kHeightDimension, yFace, yEnd);
  extension(kHeightDimension, yFace);
  extension(kHeightDimension, yEnd);
  if (hasH) {
    dimension(kDepthDimension, yFace, ySteel);
    extension(kDepthDimension, ySteel);
  }

  // The limits of the strains, faint: 3.5‰ at the compressed face, 10‰ at
  // the steel.
  out.limits = {QLineF(xLimitC, yFace - inward * 4, xLimitC, ySteel),
                QLineF(xLimitS, yFace, xLimitS, ySteel + inward * 4)};
  for (const QLineF& l : out.limits) lay.Line(l.p1(), l.p2(), 0.7);

  // The strains: shortening between the compressed face and the axis,
  // lengthening between the axis and the steel.
  out.shortening = QPolygonF({QPointF(x0, yFace), QPointF(xc, yFace), QPointF(x0, yAxis)});
  out.lengthening = QPolygonF({QPointF(x0, yAxis), QPointF(xs, ySteel), QPointF(x0, ySteel)});
  out.zeroLine = QLineF(x0, yFace - inward * 6, x0, ySteel + inward * 6);
  out.strainLine = QLineF(xc, yFace, xs, ySteel);
  out.faceLine = QLineF(xc, yFace, x0, yFace);
  out.steelLine = QLineF(x0, ySteel, xs, ySteel);
  lay.Line(out.zeroLine.p1(), out.zeroLine.p2(), 1.0);
  lay.Line(out.strainLine.p1(), out.strainLine.p2(), 1.8);
  lay.Line(out.faceLine.p1(), out.faceLine.p2(), 1.0);
  lay.Line(out.steelLine.p1(), out.steelLine.p2(), 1.0);
  out.extensions.push_back(QLineF(kStripRight, yFace, x0, yFace));
  out.extensions.push_back(QLineF(kStripRight, ySteel, x0, ySteel));
  lay.Line({kStripRight, yFace}, {x0, yFace}, 0.6);
  lay.Line({kStripRight, ySteel}, {x0, ySteel}, 0.6);

  // The pivot.
  out.pivot = g.pivot == strain::Pivot::Steel ? QPointF(xLimitS, ySteel) : QPointF(xLimitC, yFace);
  lay.Circle(out.pivot, 4.5, 1.0);

  // The neutral axis across the section and the diagram.
  out.axis = QLineF(kStripLeft - 4, yAxis, kAxisRight + 8, yAxis);
  lay.Line(out.axis.p1(), out.axis.p2(), 1.2);

  // The texts, each where it meets no line and no other text; one that
  // finds no room goes to the legend beneath.
  QStringList legend;
  const QFont upright = Font(12);
  // Beside its dimension line, on the left.
  auto upwardLabel = [&](const QString& text, qreal x, qreal a, qreal b) {
    const qreal half = TextSize(upright, text, true).width() / 2;
    if (!lay.Place(text, upright, kInk, {QPointF(x - 2 - half, (a + b) / 2)}, true)) {
      legend << text;
    }
  };
  upwardLabel(hasH ? QStringLiteral("h = %1 m").arg(ToQt(g.hText))
                   : QStringLiteral("d = %1 m").arg(ToQt(g.dText)),
              kHeightDimension - 3, yFace, yEnd);
  if (hasH) {
    upwardLabel(QStringLiteral("d = %1 m").arg(ToQt(g.dText)), kDepthDimension - 3, yFace, ySteel);
  }

  const QFont value = Font(13);
  const qreal row = TextSize(value, QStringLiteral("ε")).height();
  // Each on the first of `rows` where it finds room, as near to `x` across
  // as it can.
  auto place = [&](const QString& text, const QFont& font, QColor colour, qreal x,
                   std::initializer_list<qreal> rows) {
    const qreal w = TextSize(font, text).width();
    std::vector<qreal> across;
    for (qreal at = w / 2; at <= kStrainWidth - w / 2; at += 2) across.push_back(at);
    std::stable_sort(across.begin(), across.end(), [x](qreal a, qreal b) {
      return std::abs(a - x) < std::abs(b - x);
    });
    for (qreal yy : rows) {
      for (qreal at : across) {
        if (lay.Place(text, font, colour, {QPointF(at, yy)})) return;
      }
    }
    legend << text;
  };
  const QString epsc = QStringLiteral("εc = %1").arg(ToQt(g.epscText)) + permille;
  const QString epss = QStringLiteral("εs = %1").arg(ToQt(g.epssText)) + permille;
  // Beyond the compressed face, and beyond the steel, first.
  const qreal beyondFace = yFace - inward * (row / 2 + 3);
  place(epsc, value, kInk, xc, {beyondFace, beyondFace - inward * (row + 2)});
  const qreal beyondSteel = ySteel + inward * (row / 2 + 3);
  place(epss, value, kInk, xs,
        {beyondSteel, ySteel - inward * (row / 2 + 3), beyondSteel + inward * (row + 2)});
  // Along the neutral axis, right of the zero line first.
  const QFont italic = Font(13, false, true);
  const QString axis = QStringLiteral("LN  x = %1 m").arg(ToQt(g.xText));
  const qreal wAxis = TextSize(italic, axis).width();
  place(axis, italic, kStirrup, x0 + 6 + wAxis / 2,
        {yAxis - (row / 2 + 1), yAxis + (row / 2 + 1), yAxis - (row + 4), yAxis + (row + 4)});

  // The footer: what found no room, then the note.
  qreal footer = room.bottom() + 2;
  for (const QString& text : legend) footer = lay.Column(text, Font(12), kInk, footer);
  if (!g.note.empty()) footer = lay.Column(ToQt(g.note), Font(12, false, true), kInk, footer + 2);
  out.box = QRectF(0, 0, kStrainWidth, footer + 4);
  return out;
}

void PaintLaidOutTexts(QPainter& p, const QRectF& area, const DrawingLayout& layout) {
  p.save();
  FitInto(p, area, layout.box);
  PaintTexts(p, layout);
  p.restore();
}

void PaintStrainDiagram(QPainter& p, const QRectF& area, const strain::StrainGeometry& g) {
  const StrainLayout d = LayOutStrainDiagram(g);
  p.save();
  FitInto(p, area, d.box);

  // The section's side and its steel.
  p.setPen(QPen(kConcreteEdge, 1.2));
  p.fillRect(d.sectionSide, kConcrete);
  p.setBrush(Qt::NoBrush);
  if (d.sectionClosed) {
    p.drawRect(d.sectionSide);
  } else {
    const QRectF& r = d.sectionSide;
    const bool faceTop = std::abs(d.sectionFace - r.top()) < 1e-6;
    const qreal far = faceTop ? r.bottom() : r.top();
    p.drawPolyline(QPolygonF({QPointF(r.left(), far), QPointF(r.left(), d.sectionFace),
                              QPointF(r.right(), d.sectionFace), QPointF(r.right(), far)}));
  }
  p.setPen(QPen(kBarEdge, 0.8));
  p.setBrush(kBar);
  p.drawEllipse(d.steel, 4, 4);

  // Dimensions and extension lines.
  for (const QLineF& l : d.dimensions) Dimension(p, l.p1(), l.p2());
  for (const QLineF& l : d.extensions) Extension(p, l.p1(), l.p2());

  // The limits of the strains, the strains, the pivot, the neutral axis.
  p.setPen(QPen(kFaint, 0.7, Qt::DotLine));
  for (const QLineF& l : d.limits) p.drawLine(l);
  p.setPen(Qt::NoPen);
  p.setBrush(kShortening);
  p.drawPolygon(d.shortening);
  p.setBrush(kLengthening);
  p.drawPolygon(d.lengthening);
  p.setPen(QPen(kInk, 1.0));
  p.drawLine(d.zeroLine);
  p.setPen(QPen(kInk, 1.8, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(d.strainLine);
  p.setPen(QPen(kInk, 1.0));
  p.drawLine(d.faceLine);
  p.drawLine(d.steelLine);
  p.setBrush(Qt::white);
  p.drawEllipse(d.pivot, 4.5, 4.5);
  p.setBrush(kInk);
  p.drawEllipse(d.pivot, 2, 2);
  p.setPen(QPen(kStirrup, 1.2, Qt::DashLine));
  p.drawLine(d.axis);

  PaintTexts(p, d);
  p.restore();
}

QSize StrainDiagramSizeHint() { return {240, 202}; }

namespace {

// --- bar layout ----------------------------------------------------------

QPointF Q(drawing::Point p) { return {p.x, p.y}; }
QLineF Q(const drawing::Segment& s) { return {Q(s.a), Q(s.b)}; }
QRectF Q(const drawing::Box& b) {
  return QRectF(QPointF(b.left, b.top), QPointF(b.right, b.bottom));
}
QPolygonF Q(const std::vector<drawing::Point>& points) {
  QPolygonF polygon;
  for (drawing::Point p : points) polygon << Q(p);
  return polygon;
}

// The dimension lines drawn, in the order they are painted.
std::vector<const drawing::DimensionLine*> Dimensions(const detailing::DetailedSectionLayout& s) {
  std::vector<const drawing::DimensionLine*> lines{&s.bw};
  for (const auto* d : {&s.h, &s.ah, &s.av}) {
    if (*d) lines.push_back(&**d);
  }
  return lines;
}

// Every line of the section's drawing, for the texts to keep clear of.
void RecordLines(const detailing::DetailedSectionLayout& s, Layout& lay) {
  for (const detailing::SectionBand& band : s.bands) {
    for (const drawing::Segment& e : band.edges) lay.Line(Q(e.a), Q(e.b), 1.4);
    if (!band.stirrupSeen.empty()) {
      const QRectF seen = Q(band.stirrupSeen);
      lay.Polyline({seen.topLeft(), seen.topRight(), seen.bottomRight(), seen.bottomLeft(),
                    seen.topLeft()},
                   s.stirrupWidth);
    }
    for (const drawing::Circle& bar : band.bars) lay.Circle(Q(bar.centre), bar.radius, 0.8);
    for (const auto& zigzag : band.breaks) {
      for (std::size_t i = 0; i + 1 < zigzag.size(); ++i) {
        lay.Line(Q(zigzag[i]), Q(zigzag[i + 1]), 1.0);
      }
    }
  }
  for (const drawing::Segment& e : s.extensions) lay.Line(Q(e.a), Q(e.b), 0.6);
  for (const drawing::DimensionLine* d : Dimensions(s)) {
    lay.Line(Q(d->line.a), Q(d->line.b), 0.8);
    for (const drawing::Segment& tick : d->ticks) lay.Line(Q(tick.a), Q(tick.b), 0.8);
  }
}

// Each layer's label to the right of the section, level with its layer or
// as near as it finds room, with a leader to it; false when none is free.
bool PlaceLayerLabel(const detailing::LayerLabel& layer, qreal left, Layout& lay,
                     BarLayoutDrawing& out) {
  const QFont label = Font(12.5);
  const qreal labelRow = TextSize(label, QStringLiteral("1ª")).height();
  const QString text = ToQt(layer.text);
  const qreal cx = left + TextSize(label, text).width() / 2;
  for (qreal dy = 0; dy <= 3 * labelRow; dy += 1) {
    for (qreal sign : {1.0, -1.0}) {
      if (lay.Place(text, label, kInk, {QPointF(cx, layer.row + sign * dy)})) {
        const QLineF leader(layer.leaderFrom, layer.row, left - 3,
                            out.texts.back().rect.center().y());
        lay.Line(leader.p1(), leader.p2(), 0.6);
        out.leaders.push_back(leader);
        return true;
      }
      if (dy == 0) break;
    }
  }
  return false;
}

// The texts, each where it meets no line and no other text; what finds no
// room goes to the legend beneath, before the memo's lines.
void PlaceTexts(const detailing::DetailedSectionLayout& s, Layout& lay, BarLayoutDrawing& out) {
  const QFont label = Font(12.5);
  QStringList legend;
  for (const detailing::LayerLabel& layer : s.layers) {
    if (!PlaceLayerLabel(layer, s.labelLeft, lay, out)) legend << ToQt(layer.text);
  }
  const QFont small = Font(11);
  if (s.ahAt) {
    lay.Place(QStringLiteral("aₕ"), small, kInk, {Q(*s.ahAt), Q(*s.ahAt) - QPointF(0, 4)});
  }
  if (s.avAt) {
    lay.Place(QStringLiteral("aᵥ"), small, kInk, {Q(*s.avAt), Q(*s.avAt) - QPointF(6, 0)});
  }
  const QString bw = ToQt(s.bwText);
  const qreal bwWidth = TextSize(label, bw).width();
  const qreal bwX = std::clamp(s.bwAt.x, bwWidth / 2, s.box.width() - bwWidth / 2);
  if (!lay.Place(bw, label, kInk, {QPointF(bwX, s.bwAt.y), QPointF(bwX, s.bwBelow)})) legend << bw;
  const QString h = ToQt(s.hText);
  if (s.hUpright) {
    const qreal half = TextSize(label, h, true).width() / 2;
    if (!lay.Place(h, label, kInk, {Q(s.hAt) - QPointF(half, 0)}, true)) legend << h;
  } else if (!lay.Place(h, label, kInk, {Q(s.hAt)})) {
    legend << h;
  }
  for (const std::string& line : s.legend) legend << ToQt(line);
  qreal y = s.legendTop;
  for (const QString& text : legend) y = lay.Column(text, label, kInk, y);
  out.box = QRectF(0, 0, s.box.width(), std::max(s.box.height(), y + 4));
}

void Bar(QPainter& p, QPointF centre, qreal radius) {
  QRadialGradient shade(centre - QPointF(radius, radius) * 0.3, radius * 1.4);
  shade.setColorAt(0, kBar.lighter(150));
  shade.setColorAt(1, kBar);
  p.setPen(QPen(kBarEdge, std::min<qreal>(0.8, radius / 3)));
  p.setBrush(shade);
  p.drawEllipse(centre, radius, radius);
}

// One band: its concrete, edges, stirrup and bars cut at the band's edges,
// then its break lines.
void PaintBand(QPainter& p, const detailing::DetailedSectionLayout& s,
               const detailing::SectionBand& band) {
  p.save();
  p.setClipRect(Q(band.clip));
  p.setPen(Qt::NoPen);
  p.setBrush(kConcrete);
  for (const drawing::Box& b : band.concrete) p.drawRect(Q(b));
  p.setPen(QPen(kConcreteEdge, 1.4));
  for (const drawing::Segment& e : band.edges) p.drawLine(Q(e));
  p.setPen(QPen(kStirrup, s.stirrupWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(Q(band.stirrup), s.stirrupBend, s.stirrupBend);
  for (const drawing::Circle& bar : band.bars) Bar(p, Q(bar.centre), bar.radius);
  p.restore();
  p.setPen(QPen(kConcreteEdge, 1.0));
  for (const auto& zigzag : band.breaks) p.drawPolyline(Q(zigzag));
}

}  // namespace

BarLayoutDrawing LayOutBarLayout(const detailing::BarLayoutGeometry& g) {
  BarLayoutDrawing out;
  out.section = detailing::LayOutDetailedSection(g);
  if (out.section.bands.empty()) return out;
  Layout lay(Q(out.section.textRoom), out);
  RecordLines(out.section, lay);
  PlaceTexts(out.section, lay, out);
  return out;
}

void PaintBarLayout(QPainter& p, const QRectF& area, const detailing::BarLayoutGeometry& g) {
  const BarLayoutDrawing d = LayOutBarLayout(g);
  if (d.section.bands.empty()) return;
  p.save();
  FitInto(p, area, d.box);
  for (const detailing::SectionBand& band : d.section.bands) PaintBand(p, d.section, band);
  for (const drawing::Segment& e : d.section.extensions) Extension(p, Q(e.a), Q(e.b));
  for (const drawing::DimensionLine* dim : Dimensions(d.section)) {
    p.setPen(QPen(kInk, 0.8, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(Q(dim->line));
    for (const drawing::Segment& tick : dim->ticks) p.drawLine(Q(tick));
  }
  for (const QLineF& leader : d.leaders) Extension(p, leader.p1(), leader.p2());
  PaintTexts(p, d);
  p.restore();
}

QSize BarLayoutSizeHint() { return {240, 240}; }

PictureFn StrainPicture(std::function<std::optional<strain::StrainGeometry>()> geometry) {
  return [geometry = std::move(geometry)](QPainter& p, const QRectF& area) {
    std::optional<strain::StrainGeometry> g;
    try {
      g = geometry();
    } catch (const std::exception&) {
      return;
    }
    if (g) PaintStrainDiagram(p, area, *g);
  };
}

PictureFn BarLayoutPicture(
    std::function<std::optional<detailing::BarLayoutGeometry>()> geometry) {
  return [geometry = std::move(geometry)](QPainter& p, const QRectF& area) {
    std::optional<detailing::BarLayoutGeometry> g;
    try {
      g = geometry();
    } catch (const std::exception&) {
      return;
    }
    if (g) PaintBarLayout(p, area, *g);
  };
}

PictureFn Beside(PictureFn left, PictureFn right, qreal leftShare) {
  return [left = std::move(left), right = std::move(right), leftShare](QPainter& p,
                                                                      const QRectF& area) {
    const qreal split = area.width() * leftShare;
    if (left) left(p, QRectF(area.topLeft(), QSizeF(split, area.height())));
    if (right) {
      right(p, QRectF(area.left() + split, area.top(), area.width() - split, area.height()));
    }
  };
}

}  // namespace dorva::gui
