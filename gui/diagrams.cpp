#include "gui/diagrams.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include <QFont>
#include <QPainter>
#include <QPolygonF>

#include "gui/drawing_kit.h"
#include "gui/qt_text.h"
#include "gui/text_placement.h"

namespace dorva::gui {

using namespace kit;

namespace {

// A dimension line from a to b with slash ticks at its ends.
void Dimension(QPainter& p, QPointF a, QPointF b, qreal tick = 3) {
  p.setPen(QPen(kInk, 0.8, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(a, b);
  for (QPointF end : {a, b}) p.drawLine(end + QPointF(-tick, tick), end + QPointF(tick, -tick));
}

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
  TextPlacement header(QRectF(0, 0, kStrainWidth, 1e6), out);
  qreal y = header.Column(ToQt(g.domainName), DrawingFont(16, true), kInk, 2);
  const QString face = below ? QStringLiteral("na face inferior") : QStringLiteral("no topo");
  const QString pivot = g.pivot == strain::Pivot::Steel
                            ? QStringLiteral("pivô: εs = %1‰ no aço").arg(ToQt(g.pivotText))
                            : QStringLiteral("pivô: εc = %1‰ %2").arg(ToQt(g.pivotText), face);
  y = header.Column(pivot, DrawingFont(12.5), kInk, y);
  if (below) {
    y = header.Column(QStringLiteral("Md negativo: comprimida a face inferior (alma), aço "
                                     "tracionado em cima"),
                      DrawingFont(12, false, true), kInk, y);
  }

  // The drawing between the header and the footer: room for a row of text
  // beyond each face.
  const qreal top = y + 30, bottom = top + kSectionDepth;
  const QRectF room(0, y + 2, kStrainWidth, kSectionDepth + 56);
  TextPlacement lay(room, out);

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
  const QFont upright = DrawingFont(12);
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

  const QFont value = DrawingFont(13);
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
  const QFont italic = DrawingFont(13, false, true);
  const QString axis = QStringLiteral("LN  x = %1 m").arg(ToQt(g.xText));
  const qreal wAxis = TextSize(italic, axis).width();
  place(axis, italic, kStirrup, x0 + 6 + wAxis / 2,
        {yAxis - (row / 2 + 1), yAxis + (row / 2 + 1), yAxis - (row + 4), yAxis + (row + 4)});

  // The footer: what found no room, then the note.
  qreal footer = room.bottom() + 2;
  for (const QString& text : legend) footer = lay.Column(text, DrawingFont(12), kInk, footer);
  if (!g.note.empty()) {
    footer = lay.Column(ToQt(g.note), DrawingFont(12, false, true), kInk, footer + 2);
  }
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
  for (const QLineF& l : d.extensions) DrawFaintExtension(p, l.p1(), l.p2());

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
