/*
 * Draws each picture in fixed coordinates of its own, y growing downwards, and has FitInto map
 * that frame onto the rectangle asked for; the blank one draws straight into the rectangle.
 * PainterFor turns a PictureKind into a function of painter and area, PictureSizeHint gives the
 * size to go with it, and PictureWidget calls the function at every repaint. The painters that use
 * FitInto save the painter first and restore it last, so neither the mapping nor their pens and
 * fonts reach the caller. Positions of bars are derived from the stirrup, and those of dimensions
 * from the bars.
 */
#include "gui/pictures.h"

#include "gui/drawing_kit.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace dorva::gui {

using namespace kit;

// The pen is centred on the line it draws, so half a unit of inset keeps the whole frame inside:
// an area 120 wide has its line from 0.5 to 119.5. Pen and brush stay changed on the painter
// afterwards.
void PaintBlank(QPainter& p, const QRectF& area) {
  p.setPen(QPen(QColor(0xa0, 0xa0, 0xa0), 1.0));
  p.setBrush(QColor(0xf4, 0xf4, 0xf4));
  p.drawRect(area.adjusted(0.5, 0.5, -0.5, -0.5));
}

void PaintRectSection(QPainter& p, const QRectF& area, const char* depthName) {
  const bool named = depthName != nullptr;
  const QRectF section(50, 15, 100, 160);
  p.save();
  // Dimensions need the larger frame around the section. Without them the frame is the section
  // with 8 on each side, 116 by 176, so the concrete fills more of the area.
  FitInto(p, area, named ? QRectF(0, 0, 205, 225) : section.adjusted(-8, -8, 8, 8));

  DrawConcrete(p, QPolygonF(section));
  const QRectF stirrup = section.adjusted(9, 9, -9, -9);
  DrawStirrup(p, stirrup);
  // From the stirrup's centre line to a bar's centre: half the stirrup's thickness and one bar
  // radius, so that the bars touch the stirrup from within.
  const qreal inset = kStirrupWidth / 2 + kBarRadius;
  const qreal topY = stirrup.top() + inset;
  const qreal bottomY = stirrup.bottom() - inset;
  const qreal x0 = stirrup.left() + inset;
  // Four bars leave three gaps; the last bar, at x0 + 3 * step, comes out one inset from the
  // stirrup's right side.
  const qreal step = (stirrup.width() - 2 * inset) / 3;
  for (int i = 0; i < 4; ++i) {
    DrawBar(p, {x0 + i * step, topY});
    DrawBar(p, {x0 + i * step, bottomY});
  }

  if (named) {
    // Extension lines run a little past the dimension they serve: from the bottom at 175 they
    // reach 203, and the dimension lies at 198. The same holds at the sides, where 183 passes 178
    // and 17 passes 25.
    DrawExtension(p, section.bottomLeft(), section.bottomLeft() + QPointF(0, 28));
    DrawExtension(p, section.bottomRight(), section.bottomRight() + QPointF(0, 28));
    DrawDimension(p, {section.left(), 198}, {section.right(), 198}, QStringLiteral("bw"),
                  {0, 14});
    DrawExtension(p, section.topRight(), section.topRight() + QPointF(33, 0));
    DrawExtension(p, {x0 + 3 * step, bottomY}, {section.right() + 33, bottomY});
    // The depth runs from the top face to the centre of the bottom bars, not to the bottom face;
    // d' below likewise ends at the centre of the top bars.
    DrawDimension(p, {178, section.top()}, {178, bottomY}, QString::fromUtf8(depthName),
                  {15, 0});
    DrawExtension(p, section.topLeft(), section.topLeft() - QPointF(33, 0));
    DrawExtension(p, {x0, topY}, {section.left() - 33, topY});
    DrawDimension(p, {25, section.top()}, {25, topY}, QStringLiteral("d'"), {-14, 0});
  }
  p.restore();
}

void PaintBarLayers(QPainter& p, const QRectF& area, bool underTopFace) {
  // The bottom of a web, cut off above the second layer; turned over, the
  // top of a web cut off below it. Y gives a height as drawn.
  const qreal left = 30, right = 210, top = 20, bottom = 180;
  // Mirrors a height about the middle of the drawing: 20 becomes 180 and 180 becomes 20. Heights
  // are turned one by one, not the painter, because a flipped painter would turn the texts over
  // too.
  const auto Y = [&](qreal y) { return underTopFace ? top + bottom - y : y; };
  p.save();
  FitInto(p, area, QRectF(0, 0, 250, 215));
  p.setPen(QPen(kConcreteEdge, 1.6));
  p.setBrush(kConcrete);
  QPainterPath outline;
  // The path is left open at the cut, so no solid edge is stroked there; the fill closes by
  // itself, and the dashed line takes the edge's place.
  outline.moveTo(left, Y(top));
  outline.lineTo(left, Y(bottom));
  outline.lineTo(right, Y(bottom));
  outline.lineTo(right, Y(top));
  p.drawPath(outline);
  // A dashed line where the drawing stops.
  p.setPen(QPen(kConcreteEdge, 1.0, Qt::DashLine));
  p.drawLine(QPointF(left, Y(top)), QPointF(right, Y(top)));

  // The stirrup's bottom and sides.
  const qreal sl = left + 12, sr = right - 12, sb = bottom - 12;
  p.setPen(QPen(kStirrup, kStirrupWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  QPainterPath stirrup;
  stirrup.moveTo(sl, Y(top + 2));
  stirrup.lineTo(sl, Y(sb - 6));
  // The corner of the stirrup is the curve's control point, which rounds the bend over 6 units
  // each way.
  stirrup.quadTo(sl, Y(sb), sl + 6, Y(sb));
  stirrup.lineTo(sr - 6, Y(sb));
  stirrup.quadTo(sr, Y(sb), sr, Y(sb - 6));
  stirrup.lineTo(sr, Y(top + 2));
  p.drawPath(stirrup);

  // First layer: four bars; second layer: two at the corners.
  const qreal r = kBarRadius * 1.6;
  // Heights from here on are those of the upright drawing; each goes through Y only where it is
  // drawn.
  const qreal y1 = sb - kStirrupWidth / 2 - r;
  const qreal av = 2 * r;  // clear vertical spacing, as drawn
  // Centres of the two layers lie 4r apart, one diameter for the two half bars and one for the
  // clear gap.
  const qreal y2 = y1 - 2 * r - av;
  const qreal x0 = sl + kStirrupWidth / 2 + r, x3 = sr - kStirrupWidth / 2 - r;
  const qreal step = (x3 - x0) / 3;
  auto bar = [&](QPointF c) {
    // The bar turns its own height, so callers pass y1 or y2 unturned. The highlight is set after
    // that, and so stays at the upper left in both positions.
    c.setY(Y(c.y()));
    QRadialGradient shade(c - QPointF(3, 3), r * 1.4);
    shade.setColorAt(0, kBar.lighter(150));
    shade.setColorAt(1, kBar);
    p.setPen(QPen(kBarEdge, 1.0));
    p.setBrush(shade);
    p.drawEllipse(c, r, r);
  };
  for (int i = 0; i < 4; ++i) bar({x0 + i * step, y1});
  bar({x0, y2});
  bar({x3, y2});

  // a_h between the first two bars of the first layer, a_v between the
  // layers, φ across one bar.
  const qreal away = underTopFace ? -1 : 1;  // towards the inside of the web
  // Spacings are clear ones, from edge to edge: the right edge of the first bar to the left edge
  // of the second.
  const QPointF ah1(x0 + r, Y(y1)), ah2(x0 + step - r, Y(y1));
  DrawDimension(p, ah1, ah2, QStringLiteral("aₕ"), {0, -13 * away});
  // One and a half steps lies midway between the second and third bars of the first layer, where
  // the second layer has no bar in the way.
  const qreal vx = x0 + step * 1.5;
  DrawExtension(p, {x0 + r, Y(y2 + r)}, {vx + 8, Y(y2 + r)});
  DrawDimension(p, {vx, Y(y2 + r)}, {vx, Y(y1 - r)}, QStringLiteral("aᵥ"), {16, 0});
  // The line for φ sits 6 units beyond the second layer's bar, on the side away from the first
  // layer.
  DrawDimension(p, {x0 - r, Y(y2 - r - 6)}, {x0 + r, Y(y2 - r - 6)}, QStringLiteral("φ"),
                {0, -12 * away});
  p.setPen(QPen(kInk, 1.0));
  p.setFont(DimensionFont());
  // Only the centre goes through Y, and the box of 20 is laid around the result. Y(y1 - 10) would
  // start the box 10 below the centre when turned over.
  p.drawText(QRectF(right + 4, Y(y1) - 10, 40, 20), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("1ª"));
  p.drawText(QRectF(right + 4, Y(y2) - 10, 40, 20), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("2ª"));
  p.restore();
}

void PaintTeeSection(QPainter& p, const QRectF& area, const char* depthName) {
  const bool named = depthName != nullptr;
  // h is the whole height, flange included, so the web is 160 high and ends at 235.
  const qreal top = 35, hf = 40, h = 200;
  const QRectF flange(40, top, 200, hf);
  const QRectF web(105, top + hf, 70, h - hf);
  p.save();
  FitInto(p, area,
          named ? QRectF(0, 0, 300, 285) : QRectF(30, top - 10, 220, h + 20));

  // One outline of eight corners, not two rectangles, so that no edge is drawn where the web meets
  // the flange.
  DrawConcrete(p, QPolygonF({flange.topLeft(), flange.topRight(), flange.bottomRight(),
                             web.topRight(), web.bottomRight(), web.bottomLeft(),
                             web.topLeft(), flange.bottomLeft()}));
  // The stirrup has the width of the web but runs the full height, up into the flange.
  const QRectF stirrup(web.left() + 9, top + 9, web.width() - 18, h - 18);
  DrawStirrup(p, stirrup);
  const qreal inset = kStirrupWidth / 2 + kBarRadius;
  const qreal topY = stirrup.top() + inset;
  const qreal bottomY = stirrup.bottom() - inset;
  const qreal left = stirrup.left() + inset, right = stirrup.right() - inset;
  const qreal centre = (left + right) / 2;
  // Five in the flange: three in the stirrup, one in each overhang.
  for (qreal x : {flange.left() + 25, left, centre, right, flange.right() - 25}) {
    DrawBar(p, {x, topY});
  }
  for (qreal x : {left, centre, right}) DrawBar(p, {x, bottomY});

  if (named) {
    DrawExtension(p, flange.topLeft(), flange.topLeft() - QPointF(0, 20));
    DrawExtension(p, flange.topRight(), flange.topRight() - QPointF(0, 20));
    DrawDimension(p, {flange.left(), 20}, {flange.right(), 20}, QStringLiteral("bf"),
                  {0, -11});
    DrawExtension(p, flange.bottomLeft(), flange.bottomLeft() - QPointF(18, 0));
    DrawDimension(p, {28, flange.top()}, {28, flange.bottom()}, QStringLiteral("hf"),
                  {-15, 0});
    DrawExtension(p, web.bottomLeft(), web.bottomLeft() + QPointF(0, 28));
    DrawExtension(p, web.bottomRight(), web.bottomRight() + QPointF(0, 28));
    DrawDimension(p, {web.left(), top + h + 20}, {web.right(), top + h + 20},
                  QStringLiteral("bw"), {0, 14});
    DrawExtension(p, flange.topRight(), {282, top});
    // Two dimensions share the right side: d' at 255 and the depth at 275. Each extension line
    // ends 7 beyond its own, at 262 and 282.
    DrawExtension(p, {right, bottomY}, {282, bottomY});
    DrawExtension(p, {flange.right() - 25, topY}, {262, topY});
    DrawDimension(p, {275, top}, {275, bottomY}, QString::fromUtf8(depthName), {16, 0});
    DrawDimension(p, {255, top}, {255, topY}, QStringLiteral("d'"), {2, -22});
  }
  p.restore();
}

void PaintBeamElevation(QPainter& p, const QRectF& area) {
  p.save();
  QLinearGradient sky(area.topLeft(), area.bottomLeft());
  sky.setColorAt(0, QColor(0xf7, 0xf9, 0xfc));
  sky.setColorAt(1, QColor(0xe3, 0xea, 0xf3));
  // Filled before FitInto, in the widget's coordinates, so the sky covers the whole area, also the
  // margins left beside a drawing of another shape.
  p.fillRect(area, sky);
  FitInto(p, area, QRectF(0, 0, 400, 320));

  // Title.
  QFont title(QStringLiteral("Serif"));
  title.setPointSizeF(40);
  title.setBold(true);
  title.setLetterSpacing(QFont::PercentageSpacing, 115);
  p.setFont(title);
  p.setPen(kStirrup);
  p.drawText(QRectF(0, 8, 400, 60), Qt::AlignCenter, QStringLiteral("DORVA"));
  QFont sub(QStringLiteral("Sans Serif"));
  sub.setPointSizeF(11);
  p.setFont(sub);
  p.setPen(kInk);
  p.drawText(QRectF(0, 64, 400, 20), Qt::AlignCenter,
             QString::fromUtf8("Vigas de concreto armado à flexão normal"));

  // Distributed load.
  const qreal left = 40, right = 360, beamTop = 160, beamBottom = 200;
  p.setPen(QPen(kBar, 1.6));
  p.drawLine(QPointF(left, 112), QPointF(right, 112));
  // Arrows every 20 from 40 to 360, 17 in all. The 0.1 keeps the last one at the right end should
  // the sum of the steps be rounded.
  for (qreal x = left; x <= right + 0.1; x += 20) {
    p.drawLine(QPointF(x, 112), QPointF(x, beamTop - 3));
    p.setBrush(kBar);
    p.drawPolygon(QPolygonF({QPointF(x, beamTop - 2), QPointF(x - 3.5, beamTop - 10),
                             QPointF(x + 3.5, beamTop - 10)}));
  }
  QFont load(QStringLiteral("Sans Serif"));
  load.setPointSizeF(13);
  load.setItalic(true);
  p.setFont(load);
  p.drawText(QRectF(right + 6, 100, 30, 24), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("q"));

  // The beam with its bars and stirrups.
  DrawConcrete(p, QPolygonF(QRectF(left - 10, beamTop, right - left + 20, beamBottom - beamTop)));
  p.setPen(QPen(kStirrup, 1.4));
  for (qreal x = left; x <= right + 0.1; x += 16) {
    p.drawLine(QPointF(x, beamTop + 5), QPointF(x, beamBottom - 5));
  }
  p.setPen(QPen(kBar, 2.6, Qt::SolidLine, Qt::RoundCap));
  // Drawn after the stirrups so that the bars pass over them.
  p.drawLine(QPointF(left - 5, beamBottom - 7), QPointF(right + 5, beamBottom - 7));
  p.drawLine(QPointF(left - 5, beamTop + 7), QPointF(right + 5, beamTop + 7));

  // Supports: a pin on the left, a roller on the right.
  p.setPen(QPen(kConcreteEdge, 1.4));
  p.setBrush(QColor(0xa8, 0xa8, 0xa8));
  p.drawPolygon(QPolygonF({QPointF(left, beamBottom), QPointF(left - 12, beamBottom + 20),
                           QPointF(left + 12, beamBottom + 20)}));
  p.drawPolygon(QPolygonF({QPointF(right, beamBottom), QPointF(right - 12, beamBottom + 16),
                           QPointF(right + 12, beamBottom + 16)}));
  // The roller's triangle is 4 shorter than the pin's. Its wheels, 3 in radius and centred 19
  // below the beam, fill the space from 16 to the ground line at 22.
  p.drawEllipse(QPointF(right - 6, beamBottom + 19), 3, 3);
  p.drawEllipse(QPointF(right + 6, beamBottom + 19), 3, 3);
  p.drawLine(QPointF(left - 18, beamBottom + 20), QPointF(left + 18, beamBottom + 20));
  p.drawLine(QPointF(right - 18, beamBottom + 22), QPointF(right + 18, beamBottom + 22));

  // Bending moment diagram (a parabola below the beam).
  const qreal base = 236, depth = 58;
  QPainterPath moment;
  moment.moveTo(left, base);
  for (int i = 0; i <= 40; ++i) {
    const qreal t = i / 40.0;
    // The moment of a simply supported beam under a uniform load: 0 at both ends and, at t = 0.5,
    // 4 * 58 * 0.25 = 58 below the base line.
    moment.lineTo(left + t * (right - left), base + 4 * depth * t * (1 - t));
  }
  // The last point is back on the base line, so closing the path draws that line from right to
  // left.
  moment.closeSubpath();
  p.setPen(QPen(kStirrup, 1.2));
  p.setBrush(QColor(0x9d, 0xb9, 0xe0, 150));
  p.drawPath(moment);
  p.setFont(load);
  p.setPen(kStirrup);
  p.drawText(QRectF(170, base + 8, 60, 24), Qt::AlignCenter, QStringLiteral("M"));
  p.restore();
}

void PaintCreditsIcon(QPainter& p, const QRectF& area) {
  p.save();
  FitInto(p, area, QRectF(0, 0, 64, 64));
  QLinearGradient g(0, 0, 64, 64);
  g.setColorAt(0, QColor(0x2d, 0x5c, 0xa6));
  g.setColorAt(1, kStirrup);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
  p.setBrush(kConcrete);
  p.setPen(QPen(Qt::white, 1.5));
  p.drawRect(QRectF(18, 12, 28, 40));
  p.setBrush(kBar);
  p.setPen(Qt::NoPen);
  // Columns 8 apart about 32, the middle of both the emblem and the section in it.
  for (qreal x : {24.0, 32.0, 40.0}) {
    p.drawEllipse(QPointF(x, 18), 2.6, 2.6);
    p.drawEllipse(QPointF(x, 46), 2.6, 2.6);
  }
  p.restore();
}

// Painters with a further argument are wrapped in a lambda that fixes it. PaintBarLayers needs one
// as well, since a default argument is no part of a function's type; through a kind it is always
// drawn upright.
PictureFn PainterFor(PictureKind kind) {
  switch (kind) {
    case PictureKind::Blank: return PaintBlank;
    case PictureKind::RectSection:
      return [](QPainter& p, const QRectF& a) { PaintRectSection(p, a, nullptr); };
    case PictureKind::RectSectionNamed:
      return [](QPainter& p, const QRectF& a) { PaintRectSection(p, a, "dt"); };
    case PictureKind::TeeSection:
      return [](QPainter& p, const QRectF& a) { PaintTeeSection(p, a, nullptr); };
    case PictureKind::TeeSectionNamed:
      return [](QPainter& p, const QRectF& a) { PaintTeeSection(p, a, "dt"); };
    case PictureKind::RectSectionNamedD:
      return [](QPainter& p, const QRectF& a) { PaintRectSection(p, a, "d"); };
    case PictureKind::TeeSectionNamedD:
      return [](QPainter& p, const QRectF& a) { PaintTeeSection(p, a, "d"); };
    case PictureKind::BeamElevation: return PaintBeamElevation;
    case PictureKind::CreditsIcon: return PaintCreditsIcon;
    case PictureKind::BarLayers:
      return [](QPainter& p, const QRectF& area) { PaintBarLayers(p, area); };
  }
  // Reached only by a value that is none of the kinds. With no default in the switch, a compiler
  // can warn about a kind left out.
  return PaintBlank;
}

// A hint should have about the shape of the frame its painter gives to FitInto, or the widget
// opens with empty margins: BarLayers has 250 by 215 in both places.
QSize PictureSizeHint(PictureKind kind) {
  switch (kind) {
    case PictureKind::Blank: return {120, 120};
    case PictureKind::RectSection: return {110, 160};
    case PictureKind::RectSectionNamed:
    case PictureKind::RectSectionNamedD: return {170, 190};
    case PictureKind::TeeSection: return {180, 170};
    case PictureKind::TeeSectionNamed:
    case PictureKind::TeeSectionNamedD: return {230, 220};
    case PictureKind::BeamElevation: return {360, 290};
    case PictureKind::CreditsIcon: return {40, 40};
    case PictureKind::BarLayers: return {250, 215};
  }
  return {120, 120};
}

PictureWidget::PictureWidget(PictureFn paint, QSize hint, QWidget* parent)
    : QWidget(parent), paint_(std::move(paint)), hint_(hint) {
  // Lets a layout enlarge the widget beyond its hint; it may also shrink it, down to the half
  // given by minimumSizeHint.
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void PictureWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // Calling an empty std::function throws, so a widget without a drawing paints nothing.
  if (paint_) paint_(p, QRectF(rect()));
}

}  // namespace dorva::gui
