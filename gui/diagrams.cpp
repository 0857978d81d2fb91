#include "gui/diagrams.h"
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

namespace {

// The colours of the section pictures.
const QColor kConcrete(0xd9, 0xd5, 0xcc);
const QColor kConcreteEdge(0x4a, 0x4a, 0x4a);
const QColor kStirrup(0x1f, 0x3f, 0x7a);
const QColor kBar(0xb5, 0x23, 0x1d);
const QColor kBarEdge(0x6e, 0x10, 0x0c);
const QColor kInk(0x30, 0x30, 0x30);
const QColor kFaint(0x90, 0x90, 0x90);
const QColor kShortening(0x9d, 0xb9, 0xe0);  // compressed concrete
const QColor kLengthening(0xe8, 0xa8, 0xa0);  // stretched steel side

// Maps the drawing's own box into `area`, keeping its aspect, centred.
void FitInto(QPainter& p, const QRectF& area, const QRectF& box) {
  const qreal scale = std::min(area.width() / box.width(), area.height() / box.height());
  p.translate(area.center());
  p.scale(scale, scale);
  p.translate(-box.center());
}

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

// Strokes and texts as they are laid out, the texts placed one by one where
// they meet nothing already there.
class Layout {
 public:
  Layout(QRectF room, DrawingLayout& into) : out(into), room_(room) {}

  void Line(QPointF a, QPointF b, qreal width) { out.strokes.push_back({QLineF(a, b), width}); }
  void Polyline(std::initializer_list<QPointF> points, qreal width) {
    for (auto it = points.begin(); it + 1 != points.end(); ++it) Line(*it, *(it + 1), width);
  }
  // A circle, as the square around it.
  void Circle(QPointF c, qreal r, qreal width) {
    Polyline({c + QPointF(-r, -r), c + QPointF(r, -r), c + QPointF(r, r), c + QPointF(-r, r),
              c + QPointF(-r, -r)},
             width);
  }

  bool Free(const QRectF& r) const {
    if (!room_.contains(r)) return false;
    for (const Stroke& s : out.strokes) {
      if (Crosses(s, r)) return false;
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

constexpr QRectF kLayoutBox(0, 0, 320, 300);
constexpr QRectF kSectionRoom(50, 14, 150, 200);  // where the section goes
constexpr qreal kBreakGap = 18;                   // between the two bands
constexpr qreal kLabelLeft = 208;                 // the layers' labels
constexpr double kFlangeCut = 2.5;                // widest flange drawn, in webs

// One band of the section drawn: heights [from, to] (mm above the bottom
// face) shown between screen rows `top` and `bottom`.
struct Band {
  double from, to;
  qreal top, bottom;
  bool brokenTop, brokenBottom;  // a break line at that edge
};

// A zigzag break line across [left, right] at row y.
void BreakLine(QPainter& p, qreal left, qreal right, qreal y) {
  p.setPen(QPen(kConcreteEdge, 1.0));
  const qreal mid = (left + right) / 2, a = 4;
  QPolygonF line({QPointF(left - 6, y), QPointF(mid - a, y), QPointF(mid - a / 2, y - a * 1.5),
                  QPointF(mid + a / 2, y + a * 1.5), QPointF(mid + a, y), QPointF(right + 6, y)});
  p.drawPolyline(line);
}

void Bar(QPainter& p, QPointF centre, qreal radius) {
  QRadialGradient shade(centre - QPointF(radius, radius) * 0.3, radius * 1.4);
  shade.setColorAt(0, kBar.lighter(150));
  shade.setColorAt(1, kBar);
  p.setPen(QPen(kBarEdge, std::min<qreal>(0.8, radius / 3)));
  p.setBrush(shade);
  p.drawEllipse(centre, radius, radius);
}

}  // namespace

namespace {

// Lays out the bar layout and, with a painter, draws it: every line drawn
// is recorded among the strokes, and the texts are placed where they meet
// none of them and no other text.
DrawingLayout BarLayoutDrawn(QPainter* p, const detailing::BarLayoutGeometry& g) {
  DrawingLayout out;
  const QRectF& box = kLayoutBox;
  Layout lay(QRectF(0, 0, box.width(), kSectionRoom.bottom() + 40), out);
  auto pen = [&](const QPen& chosen) {
    if (p) p->setPen(chosen);
  };
  auto line = [&](QPointF a, QPointF b, qreal width) {
    lay.Line(a, b, width);
    if (p) p->drawLine(a, b);
  };
  auto dimension = [&](QPointF a, QPointF b, qreal tick) {
    pen(QPen(kInk, 0.8, Qt::SolidLine, Qt::FlatCap));
    line(a, b, 0.8);
    for (QPointF end : {a, b}) line(end + QPointF(-tick, tick), end + QPointF(tick, -tick), 0.8);
  };
  auto extension = [&](QPointF a, QPointF b) {
    pen(QPen(kFaint, 0.6, Qt::DashLine));
    line(a, b, 0.6);
  };

  // A T's flange much wider than its web is drawn cut short, with break
  // lines at its ends, so that the web and its bars keep a size to read.
  const bool tee = g.tee();
  const double flangeDrawn = tee ? std::min(g.bf, kFlangeCut * g.bw) : g.bw;
  const bool flangeCut = tee && g.bf > flangeDrawn;
  // Scale: the section's width (a T's flange's, if wider) and the heights
  // shown fill the room.
  const double shown = g.whole ? g.h : g.bottomShown + g.topShown;
  const qreal gaps = g.whole ? 0 : (g.topShown > 0 ? kBreakGap : 6);
  const qreal scale = std::min(kSectionRoom.width() / std::max(g.bw, flangeDrawn),
                               (kSectionRoom.height() - gaps) / shown);
  const qreal width = g.bw * scale;
  const qreal left = kSectionRoom.center().x() - width / 2, right = left + width;
  const qreal height = shown * scale + gaps;
  const qreal top = kSectionRoom.bottom() - height;
  const qreal bottomFace = kSectionRoom.bottom();
  // A T's flange: across bf about the web's axis, from its underside (mm
  // above the bottom face) to the top face.
  const qreal flangeLeft = tee ? kSectionRoom.center().x() - flangeDrawn * scale / 2 : left;
  const qreal flangeRight = tee ? kSectionRoom.center().x() + flangeDrawn * scale / 2 : right;
  const double underside = tee ? g.h - std::min(g.hf, g.h) : g.h;
  const qreal outlineLeft = std::min(left, flangeLeft);

  std::vector<Band> bands;
  if (g.whole) {
    bands.push_back({0, g.h, top, bottomFace, false, false});
  } else {
    const qreal bottomBandTop = bottomFace - g.bottomShown * scale;
    bands.push_back({0, g.bottomShown, bottomBandTop, bottomFace, true, false});
    if (g.topShown > 0) {
      bands.push_back({g.h - g.topShown, g.h, top, top + g.topShown * scale, false, true});
    }
  }

  for (const Band& band : bands) {
    auto yOf = [&](double y) { return band.bottom - (y - band.from) * scale; };
    const QRectF clip(QPointF(std::min(left, flangeLeft) - 4, band.top),
                      QPointF(std::max(right, flangeRight) + 4, band.bottom));
    if (!tee) {
      if (p) {
        p->save();
        p->setClipRect(clip);
        p->setPen(Qt::NoPen);
        p->setBrush(kConcrete);
        p->drawRect(QRectF(QPointF(left, band.top), QPointF(right, band.bottom)));
      }
      pen(QPen(kConcreteEdge, 1.4));
      line({left, band.top}, {left, band.bottom}, 1.4);
      line({right, band.top}, {right, band.bottom}, 1.4);
      if (!band.brokenBottom) line({left, band.bottom}, {right, band.bottom}, 1.4);
      if (!band.brokenTop) line({left, band.top}, {right, band.top}, 1.4);
    } else {
      // The web below the flange's underside, the flange above it, each the
      // part within the band; the underside's steps where bf and bw differ.
      const double webTo = std::min(band.to, underside);
      const double flangeFrom = std::max(band.from, underside);
      if (p) {
        p->save();
        p->setClipRect(clip);
        p->setPen(Qt::NoPen);
        p->setBrush(kConcrete);
        if (webTo > band.from) {
          p->drawRect(QRectF(QPointF(left, yOf(webTo)), QPointF(right, band.bottom)));
        }
        if (band.to > flangeFrom) {
          p->drawRect(
              QRectF(QPointF(flangeLeft, band.top), QPointF(flangeRight, yOf(flangeFrom))));
        }
      }
      pen(QPen(kConcreteEdge, 1.4));
      if (webTo > band.from) {
        line({left, yOf(webTo)}, {left, band.bottom}, 1.4);
        line({right, yOf(webTo)}, {right, band.bottom}, 1.4);
      }
      if (band.to > flangeFrom && !flangeCut) {
        line({flangeLeft, band.top}, {flangeLeft, yOf(flangeFrom)}, 1.4);
        line({flangeRight, band.top}, {flangeRight, yOf(flangeFrom)}, 1.4);
      }
      if (underside > band.from && underside < band.to && flangeLeft != left) {
        line({flangeLeft, yOf(underside)}, {left, yOf(underside)}, 1.4);
        line({right, yOf(underside)}, {flangeRight, yOf(underside)}, 1.4);
      }
      if (!band.brokenBottom) {
        const bool web = band.from < underside;
        line({web ? left : flangeLeft, band.bottom}, {web ? right : flangeRight, band.bottom},
             1.4);
      }
      if (!band.brokenTop) line({flangeLeft, band.top}, {flangeRight, band.top}, 1.4);
    }
    // The stirrup: its axis φt/2 inside the cover, drawn φt thick; as lines,
    // the part of it within the band.
    const qreal inset = (g.cover + g.phit / 2) * scale;
    const QRectF stirrup(QPointF(left + inset, yOf(g.h) + inset),
                         QPointF(right - inset, yOf(0) - inset));
    const qreal thick = std::max<qreal>(g.phit * scale, 0.8);
    const QRectF seen = stirrup.intersected(clip.adjusted(0, -thick, 0, thick));
    if (!seen.isEmpty()) {
      lay.Polyline({seen.topLeft(), seen.topRight(), seen.bottomRight(), seen.bottomLeft(),
                    seen.topLeft()},
                   thick);
    }
    if (p) {
      const qreal bend = std::max<qreal>(2 * g.phit * scale, 2);
      p->setPen(QPen(kStirrup, thick, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p->setBrush(Qt::NoBrush);
      p->drawRoundedRect(stirrup, bend, bend);
    }
    // Bars.
    for (const auto* layers : {&g.tension, &g.compression}) {
      for (const detailing::BarLayer& layer : *layers) {
        if (layer.y < band.from || layer.y > band.to) continue;
        for (double x : layer.x) {
          const QPointF centre(left + x * scale, yOf(layer.y));
          const qreal r = layer.phi / 2 * scale;
          lay.Circle(centre, r, 0.8);
          if (p) Bar(*p, centre, r);
        }
      }
    }
    if (p) p->restore();
    // The ends of a flange cut short: upright break lines.
    if (flangeCut && band.to > std::max(band.from, underside)) {
      const qreal upper = band.top, lower = yOf(std::max(band.from, underside));
      const qreal mid = (upper + lower) / 2, a = std::min<qreal>(4, (lower - upper) / 4);
      for (qreal x : {flangeLeft, flangeRight}) {
        const std::initializer_list<QPointF> zigzag{
            QPointF(x, upper - 3), QPointF(x, mid - a), QPointF(x - a * 1.5, mid - a / 2),
            QPointF(x + a * 1.5, mid + a / 2), QPointF(x, mid + a), QPointF(x, lower + 3)};
        lay.Polyline(zigzag, 1.0);
        if (p) {
          p->setPen(QPen(kConcreteEdge, 1.0));
          p->drawPolyline(QPolygonF(QList<QPointF>(zigzag)));
        }
      }
    }
    for (const auto& [broken, y] : {std::pair{band.brokenTop, band.top},
                                    std::pair{band.brokenBottom, band.bottom}}) {
      if (!broken) continue;
      const qreal mid = (left + right) / 2, a = 4;
      lay.Polyline({QPointF(left - 6, y), QPointF(mid - a, y), QPointF(mid - a / 2, y - a * 1.5),
                    QPointF(mid + a / 2, y + a * 1.5), QPointF(mid + a, y),
                    QPointF(right + 6, y)},
                   1.0);
      if (p) BreakLine(*p, left, right, y);
    }
  }

  // Where a height is drawn (null when it falls in the part left out).
  auto rowOf = [&](double y) -> std::optional<qreal> {
    for (const Band& band : bands) {
      if (y >= band.from - 1e-9 && y <= band.to + 1e-9) return band.bottom - (y - band.from) * scale;
    }
    return std::nullopt;
  };

  // bw beneath, h on the left (when the top face is drawn, else written).
  const qreal dimY = bottomFace + 14;
  extension({left, bottomFace + 2}, {left, dimY + 4});
  extension({right, bottomFace + 2}, {right, dimY + 4});
  dimension({left, dimY}, {right, dimY}, 3);
  const bool hDrawn = g.whole || g.topShown > 0;
  const qreal dimX = outlineLeft - 16;
  if (hDrawn) {
    extension({flangeLeft - 2, top}, {dimX - 4, top});
    extension({left - 2, bottomFace}, {dimX - 4, bottomFace});
    dimension({dimX, top}, {dimX, bottomFace}, 3);
  }

  // a_h between the first two bars of the first layer (above them), a_v
  // between the first two layers (beside the last bar), each where its
  // name has room; the legend beneath gives both in any case.
  const std::optional<qreal> y1 = g.tension.empty() ? std::nullopt : rowOf(g.tension[0].y);
  const std::optional<qreal> y2 = g.tension.size() < 2 ? std::nullopt : rowOf(g.tension[1].y);
  std::optional<QPointF> ahAt, avAt;
  if (y1 && g.tension[0].x.size() >= 2) {
    const detailing::BarLayer& first = g.tension[0];
    const qreal r = first.phi / 2 * scale;
    // Towards the inside of the web: up from bars over the bottom face,
    // down from bars under the top face.
    const bool down = g.tensionAtTop;
    const qreal inner = y2 ? (down ? *y2 - *y1 : *y1 - *y2) : 0;
    const qreal above = y2 ? inner - r - g.tension[1].phi / 2 * scale : 3 * r + 20;
    const qreal y = down ? *y1 + r + 4 : *y1 - r - 4;
    const QPointF a(left + first.x[0] * scale + r, y), b(left + first.x[1] * scale - r, y);
    if (above >= 22 && b.x() - a.x() > 12) {
      dimension(a, b, 2);
      ahAt = QPointF((a.x() + b.x()) / 2, down ? y + 8 : y - 8);
    }
  }
  if (y1 && y2) {
    const detailing::BarLayer& l1 = g.tension[0];
    const detailing::BarLayer& l2 = g.tension[1];
    const qreal x = left + l1.x.back() * scale;
    const bool down = g.tensionAtTop;
    const QPointF a(x, down ? *y1 + l1.phi / 2 * scale : *y1 - l1.phi / 2 * scale),
        b(x, down ? *y2 - l2.phi / 2 * scale : *y2 + l2.phi / 2 * scale);
    const qreal beside = l1.x.size() >= 2
                             ? (l1.x.back() - l1.x[l1.x.size() - 2] - l1.phi) * scale
                             : 0;
    if ((down ? b.y() - a.y() : a.y() - b.y()) > 6 && beside > 20) {
      dimension(a, b, 2);
      avAt = QPointF(x - 12, (a.y() + b.y()) / 2);
    }
  }

  // The texts. Each layer's label to the right of the section, level with
  // its layer or as near as it finds room, with a leader to it.
  const QFont label = Font(12.5);
  const qreal labelRow = TextSize(label, QStringLiteral("1ª")).height();
  std::vector<std::pair<qreal, const detailing::BarLayer*>> rows;
  for (const auto* layers : {&g.compression, &g.tension}) {
    for (const detailing::BarLayer& layer : *layers) {
      if (std::optional<qreal> row = rowOf(layer.y)) rows.push_back({*row, &layer});
    }
  }
  std::sort(rows.begin(), rows.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  QStringList legend;
  for (const auto& [row, layer] : rows) {
    const QString text = ToQt(layer->label);
    const QSizeF size = TextSize(label, text);
    const qreal cx = kLabelLeft + size.width() / 2;
    bool placed = false;
    for (qreal dy = 0; dy <= 3 * labelRow && !placed; dy += 1) {
      for (qreal sign : {1.0, -1.0}) {
        if (lay.Place(text, label, kInk, {QPointF(cx, row + sign * dy)})) {
          placed = true;
          const qreal at = out.texts.back().rect.center().y();
          // From the section's side at the layer: a T's flange's within it.
          const bool inFlange = tee && layer->y > underside;
          extension({(inFlange ? std::max(right, flangeRight) : right) + 2, row},
                    {kLabelLeft - 3, at});
          break;
        }
        if (dy == 0) break;
      }
    }
    if (!placed) legend << text;
  }
  const QFont small = Font(11);
  if (ahAt) lay.Place(QStringLiteral("aₕ"), small, kInk, {*ahAt, *ahAt - QPointF(0, 4)});
  if (avAt) lay.Place(QStringLiteral("aᵥ"), small, kInk, {*avAt, *avAt - QPointF(6, 0)});
  const QString bwText = QStringLiteral("bw = %1 m").arg(ToQt(g.bwText));
  const qreal bwWidth = TextSize(label, bwText).width();
  const qreal bwX = std::clamp((left + right) / 2, bwWidth / 2, box.width() - bwWidth / 2);
  if (!lay.Place(bwText, label, kInk, {QPointF(bwX, dimY + 10), QPointF(bwX, dimY + 13)})) {
    legend << bwText;
  }
  const QString hText = QStringLiteral("h = %1 m").arg(ToQt(g.hText));
  if (hDrawn) {
    const qreal half = TextSize(label, hText, true).width() / 2;
    if (!lay.Place(hText, label, kInk, {QPointF(dimX - 3 - half, (top + bottomFace) / 2)},
                   true)) {
      legend << hText;
    }
  } else if (!lay.Place(hText, label, kInk, {QPointF((left + right) / 2, top - 9)})) {
    legend << hText;
  }
  // A T's flange, written beneath with the bars' figures.
  if (tee) {
    legend << QStringLiteral("bf = %1 m    hf = %2 m").arg(ToQt(g.bfText), ToQt(g.hfText));
  }

  // What the memo says, beneath.
  const QString permm = QStringLiteral(" mm");
  QString spacings = QStringLiteral("aₕ = %1").arg(ToQt(g.spacingText)) + permm;
  if (!g.compressionSpacingText.empty()) {
    spacings += QStringLiteral("  (As': %1").arg(ToQt(g.compressionSpacingText)) + permm + ")";
  }
  qreal y = kSectionRoom.bottom() + 40;
  for (const QString& text : legend) y = lay.Column(text, label, kInk, y);
  for (const QString& text :
       {QStringLiteral("c = %1 mm    φt = %2 mm").arg(ToQt(g.coverText), ToQt(g.phitText)),
        spacings + QStringLiteral("    aᵥ = %1 mm").arg(ToQt(g.avText)),
        QStringLiteral("d real = %1 m").arg(ToQt(g.drealText))}) {
    y = lay.Column(text, label, kInk, y);
  }
  out.box = QRectF(0, 0, box.width(), std::max(box.height(), y + 4));
  if (p) PaintTexts(*p, out);
  return out;
}

}  // namespace

DrawingLayout LayOutBarLayout(const detailing::BarLayoutGeometry& g) {
  if (!(g.bw > 0) || !(g.h > 0)) return {};
  return BarLayoutDrawn(nullptr, g);
}

void PaintBarLayout(QPainter& p, const QRectF& area, const detailing::BarLayoutGeometry& g) {
  if (!(g.bw > 0) || !(g.h > 0)) return;
  // The box follows the legend's lines: laid out once to know it.
  const DrawingLayout d = BarLayoutDrawn(nullptr, g);
  p.save();
  FitInto(p, area, d.box);
  BarLayoutDrawn(&p, g);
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
