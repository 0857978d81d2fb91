// The bars as detailed (gui/diagrams.h): the section's parts come laid out
// from common/detailed_section.h; here the texts are placed over them and
// the whole is painted.
#include "gui/diagrams.h"

#include <algorithm>
#include <exception>
#include <utility>

#include <QPainter>
#include <QPolygonF>
#include <QRadialGradient>

#include "gui/drawing_kit.h"
#include "gui/qt_text.h"
#include "gui/text_placement.h"

namespace dorva::gui {

using namespace kit;

namespace {

// The Q overloads turn the toolkit-free types of the layout into Qt's, with the coordinates
// unchanged: no scaling happens here, only later in FitInto.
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
  // The width bw is always there; h, ah and av are optional and left out when unset. The pointers
  // lead into `s`, which must outlive the returned list.
  std::vector<const drawing::DimensionLine*> lines{&s.bw};
  for (const auto* d : {&s.h, &s.ah, &s.av}) {
    if (*d) lines.push_back(&**d);
  }
  return lines;
}

// Every line of the section's drawing, for the texts to keep clear of.
void RecordLines(const detailing::DetailedSectionLayout& s, TextPlacement& lay) {
  for (const detailing::SectionBand& band : s.bands) {
    for (const drawing::Segment& e : band.edges) lay.Line(Q(e.a), Q(e.b), 1.4);
    // The visible part of the stirrup is recorded as a closed outline with square corners, though
    // PaintBand rounds them. A band that shows no stirrup has an empty box here and records
    // nothing.
    if (!band.stirrupSeen.empty()) {
      const QRectF seen = Q(band.stirrupSeen);
      lay.Polyline({seen.topLeft(), seen.topRight(), seen.bottomRight(), seen.bottomLeft(),
                    seen.topLeft()},
                   s.stirrupWidth);
    }
    for (const drawing::Circle& bar : band.bars) lay.Circle(Q(bar.centre), bar.radius, 0.8);
    for (const auto& zigzag : band.breaks) {
      // Written as i + 1 < size so that an empty zigzag gives no step; size() - 1 would wrap
      // around, being unsigned.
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
bool PlaceLayerLabel(const detailing::LayerLabel& layer, qreal left, TextPlacement& lay,
                     BarLayoutDrawing& out) {
  const QFont label = DrawingFont(12.5);
  const qreal labelRow = TextSize(label, QStringLiteral("1ª")).height();
  const QString text = ToQt(layer.text);
  // Place takes the centre of a text, so half the width is added to line up the left edges of all
  // labels at `left`.
  const qreal cx = left + TextSize(label, text).width() / 2;
  // Tries the layer's own height first, then 1 below, 1 above, 2 below, 2 above and so on. With a
  // row 15 high the search ends 45 away from the layer.
  for (qreal dy = 0; dy <= 3 * labelRow; dy += 1) {
    for (qreal sign : {1.0, -1.0}) {
      if (lay.Place(text, label, kInk, {QPointF(cx, layer.row + sign * dy)})) {
        // A successful Place has just appended the text to out.texts, so back() is this label. The
        // leader runs from the layer's own height to the height the label really got, and stops 3
        // short of it.
        const QLineF leader(layer.leaderFrom, layer.row, left - 3,
                            out.texts.back().rect.center().y());
        // Recorded as a line too, so that the labels and texts placed later keep clear of this
        // leader.
        lay.Line(leader.p1(), leader.p2(), 0.6);
        out.leaders.push_back(leader);
        return true;
      }
      // At distance 0 both signs give the same spot, so the second try is skipped.
      if (dy == 0) break;
    }
  }
  return false;
}

// The texts, each where it meets no line and no other text; what finds no
// room goes to the legend beneath, before the memo's lines.
void PlaceTexts(const detailing::DetailedSectionLayout& s, TextPlacement& lay,
                BarLayoutDrawing& out) {
  const QFont label = DrawingFont(12.5);
  QStringList legend;
  // The layers' labels go first and so have the first choice of room; the texts after them must
  // avoid both the labels and their leaders.
  for (const detailing::LayerLabel& layer : s.layers) {
    if (!PlaceLayerLabel(layer, s.labelLeft, lay, out)) legend << ToQt(layer.text);
  }
  const QFont small = DrawingFont(11);
  if (s.ahAt) {
    // The positions are tried in order: the point the layout gives, then one 4 higher.
    lay.Place(QStringLiteral("aₕ"), small, kInk, {Q(*s.ahAt), Q(*s.ahAt) - QPointF(0, 4)});
  }
  if (s.avAt) {
    lay.Place(QStringLiteral("aᵥ"), small, kInk, {Q(*s.avAt), Q(*s.avAt) - QPointF(6, 0)});
  }
  const QString bw = ToQt(s.bwText);
  const qreal bwWidth = TextSize(label, bw).width();
  // Keeps the whole text within the drawing's width: a text 60 wide in a box 240 wide has its
  // centre held between 30 and 210.
  const qreal bwX = std::clamp(s.bwAt.x, bwWidth / 2, s.box.width() - bwWidth / 2);
  if (!lay.Place(bw, label, kInk, {QPointF(bwX, s.bwAt.y), QPointF(bwX, s.bwBelow)})) legend << bw;
  const QString h = ToQt(s.hText);
  if (s.hUpright) {
    // Measured as turned upright, so the width here is the height of the letters. Moving the
    // centre left by half of it puts the text's right edge at hAt.
    const qreal half = TextSize(label, h, true).width() / 2;
    if (!lay.Place(h, label, kInk, {Q(s.hAt) - QPointF(half, 0)}, true)) legend << h;
  } else if (!lay.Place(h, label, kInk, {Q(s.hAt)})) {
    legend << h;
  }
  for (const std::string& line : s.legend) legend << ToQt(line);
  qreal y = s.legendTop;
  // Column returns where the next text starts, so the lines stack downwards from legendTop without
  // overlapping.
  for (const QString& text : legend) y = lay.Column(text, label, kInk, y);
  // The height grows when the legend reaches below the section, with a margin of 4; the width
  // stays. PaintBarLayout fits this box into its area, so a long legend makes the whole drawing
  // smaller.
  out.box = QRectF(0, 0, s.box.width(), std::max(s.box.height(), y + 4));
}

void Bar(QPainter& p, QPointF centre, qreal radius) {
  // The light spot sits up and to the left of the centre by 0.3 of the radius each way. The far
  // rim is then about 1.42 radii from it, so a gradient of 1.4 radii reaches the full bar colour
  // just there.
  QRadialGradient shade(centre - QPointF(radius, radius) * 0.3, radius * 1.4);
  shade.setColorAt(0, kBar.lighter(150));
  shade.setColorAt(1, kBar);
  // The edge thins with small bars so that it does not cover them: a radius of 1.5 gets a pen of
  // 0.5, and from 2.4 up it stays at 0.8.
  p.setPen(QPen(kBarEdge, std::min<qreal>(0.8, radius / 3)));
  p.setBrush(shade);
  p.drawEllipse(centre, radius, radius);
}

// One band: its concrete, edges, stirrup and bars cut at the band's edges,
// then its break lines.
void PaintBand(QPainter& p, const detailing::DetailedSectionLayout& s,
               const detailing::SectionBand& band) {
  p.save();
  // The stirrup's rectangle is drawn with all four sides; this clip is what cuts it where the band
  // ends. Later shapes cover earlier ones, so the concrete comes first and the bars last.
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
  // Drawn after restore() has lifted the clip, since the break lines run along the band's edges
  // and would be cut by it.
  p.setPen(QPen(kConcreteEdge, 1.0));
  for (const auto& zigzag : band.breaks) p.drawPolyline(Q(zigzag));
}

}  // namespace

BarLayoutDrawing LayOutBarLayout(const detailing::BarLayoutGeometry& g) {
  BarLayoutDrawing out;
  out.section = detailing::LayOutDetailedSection(g);
  // Without bands there is nothing to draw: the result has no texts and no box, and PaintBarLayout
  // stops on the same test.
  if (out.section.bands.empty()) return out;
  TextPlacement lay(Q(out.section.textRoom), out);
  // The lines must be recorded before any text is placed, because a text only avoids what `lay`
  // already knows.
  RecordLines(out.section, lay);
  PlaceTexts(out.section, lay, out);
  return out;
}

void PaintBarLayout(QPainter& p, const QRectF& area, const detailing::BarLayoutGeometry& g) {
  // Laid out afresh at each painting, so nothing is kept that could go stale when the geometry
  // changes.
  const BarLayoutDrawing d = LayOutBarLayout(g);
  if (d.section.bands.empty()) return;
  p.save();
  FitInto(p, area, d.box);
  for (const detailing::SectionBand& band : d.section.bands) PaintBand(p, d.section, band);
  for (const drawing::Segment& e : d.section.extensions) DrawFaintExtension(p, Q(e.a), Q(e.b));
  for (const drawing::DimensionLine* dim : Dimensions(d.section)) {
    // Set again for each dimension, as the pen left by the faint extensions is a different one.
    // The texts are painted last, over all the lines.
    p.setPen(QPen(kInk, 0.8, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(Q(dim->line));
    for (const drawing::Segment& tick : dim->ticks) p.drawLine(Q(tick));
  }
  for (const QLineF& leader : d.leaders) DrawFaintExtension(p, leader.p1(), leader.p2());
  PaintTexts(p, d);
  p.restore();
}

QSize BarLayoutSizeHint() { return {240, 240}; }

PictureFn BarLayoutPicture(
    std::function<std::optional<detailing::BarLayoutGeometry>()> geometry) {
  // The geometry is asked for at each painting, so the picture follows the current values. No
  // value, or an exception while computing it, leaves the area unpainted instead of letting the
  // exception pass through Qt's paint event.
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

}  // namespace dorva::gui
