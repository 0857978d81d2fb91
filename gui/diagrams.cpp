#include "gui/diagrams.h"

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

QString Q(const std::string& text) { return QString::fromStdString(text); }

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
  return f;
}

// `text` in `box`, moved inside `bounds` when it would stick out.
void Text(QPainter& p, QRectF box, int flags, const QString& text, const QRectF& bounds) {
  const QRectF used = QFontMetricsF(p.font()).boundingRect(box, flags, text);
  if (used.left() < bounds.left()) box.translate(bounds.left() - used.left(), 0);
  if (used.right() > bounds.right()) box.translate(bounds.right() - used.right(), 0);
  p.drawText(box, flags, text);
}

// Text turned a quarter left (read from the bottom up), centred on `centre`.
void UpwardText(QPainter& p, QPointF centre, const QString& text) {
  p.save();
  p.translate(centre);
  p.rotate(-90);
  p.drawText(QRectF(-80, -8, 160, 16), Qt::AlignCenter, text);
  p.restore();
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

// --- strain diagram ------------------------------------------------------

// The drawing's own box and its parts.
constexpr QRectF kStrainBox(0, 0, 300, 260);
constexpr qreal kTop = 64;      // the top face
constexpr qreal kBottom = 212;  // the bottom face (or the steel without h)
constexpr qreal kStripLeft = 48, kStripRight = 60;
constexpr qreal kAxisLeft = 90, kAxisRight = 286;  // room for the strains

}  // namespace

void PaintStrainDiagram(QPainter& p, const QRectF& area, const strain::StrainGeometry& g) {
  p.save();
  FitInto(p, area, kStrainBox);
  const QRectF& box = kStrainBox;
  const QString permille = QStringLiteral("‰");

  // Depths to the drawing: the section's height, or d without one (a height
  // below d, which no section has, is drawn as d).
  const double depth = std::max({g.h.value_or(g.d), g.d, g.x});
  auto yAt = [&](double z) { return kTop + (kBottom - kTop) * z / depth; };
  const qreal ySteel = yAt(g.d), yAxis = yAt(g.x);

  // Strains to the drawing: the limits 3.5‰ and 10‰ always fit, larger
  // strains widen the scale.
  const double shortest = std::max(g.epsc, strain::kConcreteLimit);
  const double longest = std::max({g.epss, strain::kSteelLimit, 0.0});
  const double perMille = (kAxisRight - kAxisLeft) / (shortest + longest);
  const qreal x0 = kAxisLeft + shortest * perMille;
  const qreal xc = x0 - g.epsc * perMille, xs = x0 + g.epss * perMille;

  // Title: the domain, the pivot.
  p.setPen(kInk);
  p.setFont(Font(16, true));
  p.drawText(QRectF(0, 0, box.width(), 21), Qt::AlignCenter, Q(g.domainName));
  p.setFont(Font(12.5));
  const QString pivot = g.pivot == strain::Pivot::Steel
                            ? QStringLiteral("pivô: εs = %1‰ no aço").arg(Q(g.pivotText))
                            : QStringLiteral("pivô: εc = %1‰ na borda comprimida")
                                  .arg(Q(g.pivotText));
  p.drawText(QRectF(0, 21, box.width(), 17), Qt::AlignCenter, pivot);

  // The section seen from its side, with the steel. Without h its bottom is
  // unknown: the side goes on a little below the steel, open.
  p.setPen(QPen(kConcreteEdge, 1.2));
  p.setBrush(kConcrete);
  if (g.h) {
    p.drawRect(QRectF(QPointF(kStripLeft, kTop), QPointF(kStripRight, yAt(depth))));
  } else {
    const qreal end = yAt(depth) + 10;
    p.fillRect(QRectF(QPointF(kStripLeft, kTop), QPointF(kStripRight, end)), kConcrete);
    p.drawPolyline(QPolygonF({QPointF(kStripLeft, end), QPointF(kStripLeft, kTop),
                              QPointF(kStripRight, kTop), QPointF(kStripRight, end)}));
  }
  p.setPen(QPen(kBarEdge, 0.8));
  p.setBrush(kBar);
  p.drawEllipse(QPointF((kStripLeft + kStripRight) / 2, ySteel), 4, 4);

  // Heights: h (or d) on the far left, d beside the section.
  p.setFont(Font(12));
  const bool hasH = g.h.has_value();
  Dimension(p, {15, kTop}, {15, yAt(depth)});
  Extension(p, {11, kTop}, {kStripLeft, kTop});
  Extension(p, {11, yAt(depth)}, {kStripLeft, yAt(depth)});
  p.setPen(kInk);
  UpwardText(p, {6, (kTop + yAt(depth)) / 2},
             hasH ? QStringLiteral("h = %1 m").arg(Q(g.hText))
                  : QStringLiteral("d = %1 m").arg(Q(g.dText)));
  if (hasH) {
    Dimension(p, {36, kTop}, {36, ySteel});
    Extension(p, {32, ySteel}, {kStripLeft, ySteel});
    p.setPen(kInk);
    UpwardText(p, {27, (kTop + ySteel) / 2}, QStringLiteral("d = %1 m").arg(Q(g.dText)));
  }

  // The limits of the strains, faint: 3.5‰ at the top, 10‰ at the steel.
  const qreal xLimitC = x0 - strain::kConcreteLimit * perMille;
  const qreal xLimitS = x0 + strain::kSteelLimit * perMille;
  p.setPen(QPen(kFaint, 0.7, Qt::DotLine));
  p.drawLine(QPointF(xLimitC, kTop - 4), QPointF(xLimitC, ySteel));
  p.drawLine(QPointF(xLimitS, kTop), QPointF(xLimitS, ySteel + 4));

  // The strains: shortening above the axis, lengthening below it.
  p.setPen(Qt::NoPen);
  p.setBrush(kShortening);
  p.drawPolygon(QPolygonF({QPointF(x0, kTop), QPointF(xc, kTop), QPointF(x0, yAxis)}));
  p.setBrush(kLengthening);
  p.drawPolygon(QPolygonF({QPointF(x0, yAxis), QPointF(xs, ySteel), QPointF(x0, ySteel)}));
  p.setPen(QPen(kInk, 1.0));
  p.drawLine(QPointF(x0, kTop - 6), QPointF(x0, ySteel + 6));
  p.setPen(QPen(kInk, 1.8, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(xc, kTop), QPointF(xs, ySteel));
  p.setPen(QPen(kInk, 1.0));
  p.drawLine(QPointF(xc, kTop), QPointF(x0, kTop));
  p.drawLine(QPointF(x0, ySteel), QPointF(xs, ySteel));
  Extension(p, {kStripRight, kTop}, {x0, kTop});
  Extension(p, {kStripRight, ySteel}, {x0, ySteel});

  // The pivot.
  const QPointF pivotAt =
      g.pivot == strain::Pivot::Steel ? QPointF(xLimitS, ySteel) : QPointF(xLimitC, kTop);
  p.setPen(QPen(kInk, 1.0));
  p.setBrush(Qt::white);
  p.drawEllipse(pivotAt, 4.5, 4.5);
  p.setBrush(kInk);
  p.drawEllipse(pivotAt, 2, 2);

  // The strains' values at their ends.
  p.setFont(Font(13));
  p.setPen(kInk);
  Text(p, QRectF(xc - 60, kTop - 21, 120, 17), Qt::AlignCenter,
       QStringLiteral("εc = %1").arg(Q(g.epscText)) + permille, box);
  Text(p, QRectF(xs - 60, ySteel + 5, 120, 17), Qt::AlignCenter,
       QStringLiteral("εs = %1").arg(Q(g.epssText)) + permille, box);

  // The neutral axis across the section and the diagram.
  p.setPen(QPen(kStirrup, 1.2, Qt::DashLine));
  p.drawLine(QPointF(kStripLeft - 4, yAxis), QPointF(kAxisRight + 8, yAxis));
  p.setPen(kStirrup);
  p.setFont(Font(13, false, true));
  // Above the line, unless that would meet the text of εc at the top.
  const qreal axisTextY = yAxis - kTop < 20 ? yAxis + 2 : yAxis - 18;
  Text(p, QRectF(x0 + 8, axisTextY, 160, 16), Qt::AlignLeft | Qt::AlignVCenter,
       QStringLiteral("LN  x = %1 m").arg(Q(g.xText)), box);

  if (!g.note.empty()) {
    p.setPen(kInk);
    p.setFont(Font(12, false, true));
    p.drawText(QRectF(0, box.height() - 19, box.width(), 18), Qt::AlignCenter, Q(g.note));
  }
  p.restore();
}

QSize StrainDiagramSizeHint() { return {240, 202}; }

namespace {

// --- bar layout ----------------------------------------------------------

constexpr QRectF kLayoutBox(0, 0, 320, 300);
constexpr QRectF kSectionRoom(50, 14, 150, 200);  // where the section goes
constexpr qreal kBreakGap = 18;                   // between the two bands
constexpr qreal kLabelLeft = 208;                 // the layers' labels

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

void PaintBarLayout(QPainter& p, const QRectF& area, const detailing::BarLayoutGeometry& g) {
  if (!(g.bw > 0) || !(g.h > 0)) return;
  p.save();
  FitInto(p, area, kLayoutBox);
  const QRectF& box = kLayoutBox;

  // Scale: the section's width and the heights shown fill the room.
  const double shown = g.whole ? g.h : g.bottomShown + g.topShown;
  const qreal gaps = g.whole ? 0 : (g.topShown > 0 ? kBreakGap : 6);
  const qreal scale = std::min(kSectionRoom.width() / g.bw,
                               (kSectionRoom.height() - gaps) / shown);
  const qreal width = g.bw * scale;
  const qreal left = kSectionRoom.center().x() - width / 2, right = left + width;
  const qreal height = shown * scale + gaps;
  const qreal top = kSectionRoom.bottom() - height;
  const qreal bottomFace = kSectionRoom.bottom();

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
    p.save();
    p.setClipRect(QRectF(QPointF(left - 4, band.top), QPointF(right + 4, band.bottom)));
    // Concrete.
    p.setPen(Qt::NoPen);
    p.setBrush(kConcrete);
    p.drawRect(QRectF(QPointF(left, band.top), QPointF(right, band.bottom)));
    p.setPen(QPen(kConcreteEdge, 1.4));
    p.drawLine(QPointF(left, band.top), QPointF(left, band.bottom));
    p.drawLine(QPointF(right, band.top), QPointF(right, band.bottom));
    if (!band.brokenBottom) p.drawLine(QPointF(left, band.bottom), QPointF(right, band.bottom));
    if (!band.brokenTop) p.drawLine(QPointF(left, band.top), QPointF(right, band.top));
    // The stirrup: its axis φt/2 inside the cover, drawn φt thick.
    const qreal inset = (g.cover + g.phit / 2) * scale;
    const QRectF stirrup(QPointF(left + inset, yOf(g.h) + inset),
                         QPointF(right - inset, yOf(0) - inset));
    const qreal bend = std::max<qreal>(2 * g.phit * scale, 2);
    p.setPen(QPen(kStirrup, std::max<qreal>(g.phit * scale, 0.8), Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(stirrup, bend, bend);
    // Bars.
    for (const auto* layers : {&g.tension, &g.compression}) {
      for (const detailing::BarLayer& layer : *layers) {
        if (layer.y < band.from || layer.y > band.to) continue;
        for (double x : layer.x) Bar(p, {left + x * scale, yOf(layer.y)}, layer.phi / 2 * scale);
      }
    }
    p.restore();
    if (band.brokenTop) BreakLine(p, left, right, band.top);
    if (band.brokenBottom) BreakLine(p, left, right, band.bottom);
  }

  // Where a height is drawn (null when it falls in the part left out).
  auto rowOf = [&](double y) -> std::optional<qreal> {
    for (const Band& band : bands) {
      if (y >= band.from - 1e-9 && y <= band.to + 1e-9) return band.bottom - (y - band.from) * scale;
    }
    return std::nullopt;
  };

  // The layers' labels beside them.
  p.setFont(Font(12.5));
  for (const auto* layers : {&g.tension, &g.compression}) {
    for (const detailing::BarLayer& layer : *layers) {
      const std::optional<qreal> row = rowOf(layer.y);
      if (!row) continue;
      Extension(p, {right + 2, *row}, {kLabelLeft - 3, *row});
      p.setPen(kInk);
      p.drawText(QRectF(kLabelLeft, *row - 9, box.right() - kLabelLeft, 18),
                 Qt::AlignLeft | Qt::AlignVCenter, Q(layer.label));
    }
  }

  // a_h between the first two bars of the first layer (above them), a_v
  // between the first two layers (beside the last bar), each where its name
  // has room; the legend beneath gives both in any case.
  p.setFont(Font(11));
  const std::optional<qreal> y1 =
      g.tension.empty() ? std::nullopt : rowOf(g.tension[0].y);
  const std::optional<qreal> y2 = g.tension.size() < 2 ? std::nullopt : rowOf(g.tension[1].y);
  if (y1 && g.tension[0].x.size() >= 2) {
    const detailing::BarLayer& first = g.tension[0];
    const qreal r = first.phi / 2 * scale;
    // Free height above the first layer: up to the next layer, or the
    // stirrup of a layer alone.
    const qreal above = y2 ? *y1 - *y2 - r - g.tension[1].phi / 2 * scale : 3 * r + 20;
    const qreal y = *y1 - r - 4;
    const QPointF a(left + first.x[0] * scale + r, y), b(left + first.x[1] * scale - r, y);
    if (above >= 22 && b.x() - a.x() > 12) {
      Dimension(p, a, b, 2);
      p.setPen(kInk);
      p.drawText(QRectF((a.x() + b.x()) / 2 - 20, y - 14, 40, 12), Qt::AlignCenter,
                 QStringLiteral("aₕ"));
    }
  }
  if (y1 && y2) {
    const detailing::BarLayer& l1 = g.tension[0];
    const detailing::BarLayer& l2 = g.tension[1];
    const qreal x = left + l1.x.back() * scale;
    const QPointF a(x, *y1 - l1.phi / 2 * scale), b(x, *y2 + l2.phi / 2 * scale);
    const qreal beside = l1.x.size() >= 2
                             ? (l1.x.back() - l1.x[l1.x.size() - 2] - l1.phi) * scale
                             : 0;
    if (a.y() - b.y() > 6 && beside > 20) {
      Dimension(p, a, b, 2);
      p.setPen(kInk);
      p.drawText(QRectF(x - 30, (a.y() + b.y()) / 2 - 6, 26, 12),
                 Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("aᵥ"));
    }
  }

  // bw beneath, h on the left (when the top face is drawn, else written).
  p.setFont(Font(12.5));
  const qreal dimY = bottomFace + 14;
  Extension(p, {left, bottomFace + 2}, {left, dimY + 4});
  Extension(p, {right, bottomFace + 2}, {right, dimY + 4});
  Dimension(p, {left, dimY}, {right, dimY});
  p.setPen(kInk);
  Text(p, QRectF((left + right) / 2 - 60, dimY + 2, 120, 16), Qt::AlignCenter,
       QStringLiteral("bw = %1 m").arg(Q(g.bwText)), box);
  const QString hText = QStringLiteral("h = %1 m").arg(Q(g.hText));
  if (g.whole || g.topShown > 0) {
    const qreal dimX = left - 16;
    Extension(p, {left - 2, top}, {dimX - 4, top});
    Extension(p, {left - 2, bottomFace}, {dimX - 4, bottomFace});
    Dimension(p, {dimX, top}, {dimX, bottomFace});
    p.setPen(kInk);
    UpwardText(p, {dimX - 9, (top + bottomFace) / 2}, hText);
  } else {
    p.setPen(kInk);
    p.drawText(QRectF(left - 60, top - 16, width + 120, 15), Qt::AlignCenter, hText);
  }

  // What the memo says, beneath.
  p.setFont(Font(12.5));
  const qreal legendY = dimY + 21;
  const QString permm = QStringLiteral(" mm");
  QString spacings = QStringLiteral("aₕ = %1").arg(Q(g.spacingText)) + permm;
  if (!g.compressionSpacingText.empty()) {
    spacings += QStringLiteral("  (As': %1").arg(Q(g.compressionSpacingText)) + permm + ")";
  }
  const QString lines[] = {
      QStringLiteral("c = %1 mm    φt = %2 mm").arg(Q(g.coverText), Q(g.phitText)),
      spacings + QStringLiteral("    aᵥ = %1 mm").arg(Q(g.avText)),
      QStringLiteral("d real = %1 m").arg(Q(g.drealText)),
  };
  for (int i = 0; i < 3; ++i) {
    p.drawText(QRectF(0, legendY + i * 16, box.width(), 16), Qt::AlignCenter, lines[i]);
  }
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
