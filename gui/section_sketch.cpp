#include "gui/section_sketch.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QPainter>

#include "gui/drawing_kit.h"

namespace dorva::gui {

namespace {

using namespace kit;

constexpr qreal kSize = 200;   // the larger side of the section, drawing units
constexpr qreal kGap = 6;      // between a line and its text, and between columns
constexpr qreal kCover = 14;   // from a face to the stirrup

QSizeF TextSize(const QString& text) {
  const QFontMetricsF metrics(DimensionFont());
  return {metrics.horizontalAdvance(text) + 2, metrics.height()};
}

// A vertical dimension from y0 (a face of the section) to y1 at x, its text
// at the side `side` (+1 right, −1 left), kept off the horizontal lines at y0
// and y1: beside the middle of the line when it fits between them, else
// outside the section, beyond the face y0, where no other line runs.
SketchLabel VerticalText(const QString& text, qreal x, qreal y0, qreal y1, int side) {
  const QSizeF size = TextSize(text);
  const qreal left = side > 0 ? x + kGap : x - kGap - size.width();
  const qreal top = std::min(y0, y1);
  const qreal bottom = std::max(y0, y1);
  qreal y = (top + bottom) / 2 - size.height() / 2;
  if (size.height() + 2 * kGap > bottom - top) {
    y = y1 > y0 ? top - kGap - size.height() : bottom + kGap;
  }
  return {QRectF(QPointF(left, y), size), text};
}

void AddDimension(SketchLayout& g, QPointF a, QPointF b) {
  g.dimensions.emplace_back(a, b);
  for (QPointF end : {a, b}) {
    g.dimensions.emplace_back(end + QPointF(-3.5, 3.5), end + QPointF(3.5, -3.5));
  }
}

}  // namespace

SketchLayout LayOutSection(const SectionSketch& s) {
  SketchLayout g;
  if (!s.drawable()) return g;
  const double width = s.tee() ? s.bf : s.bw;
  // Without h the section ends a little below the deepest bars.
  const double height = s.h > 0 ? s.h : s.d * 1.12;
  const qreal k = kSize / std::max(width, height);
  const qreal W = width * k, H = height * k, bw = s.bw * k, hf = s.hf * k;
  const qreal webLeft = (W - bw) / 2, webRight = webLeft + bw;
  // The flange stands at the top; under a negative moment it is the tension
  // side, and depths run up from the bottom face.
  if (s.tee()) {
    g.outline << QPointF(0, 0) << QPointF(W, 0) << QPointF(W, hf) << QPointF(webRight, hf)
              << QPointF(webRight, H) << QPointF(webLeft, H) << QPointF(webLeft, hf)
              << QPointF(0, hf);
  } else {
    g.outline << QPointF(0, 0) << QPointF(W, 0) << QPointF(W, H) << QPointF(0, H);
  }
  const qreal cover = std::min(kCover, std::min(bw, H) / 6);
  g.stirrup = QRectF(webLeft + cover, cover, bw - 2 * cover, H - 2 * cover);
  const qreal face = s.compressedBelow ? H : 0;  // the compressed face
  const int toward = s.compressedBelow ? -1 : 1;
  const qreal yd = face + toward * s.d * k;
  const qreal inset = cover + kStirrupWidth / 2 + kBarRadius;
  auto row = [&](qreal y, int n) {
    std::vector<QPointF> bars;
    const qreal x0 = webLeft + inset, x1 = webRight - inset;
    for (int i = 0; i < n; ++i) bars.emplace_back(n == 1 ? (x0 + x1) / 2 : x0 + (x1 - x0) * i / (n - 1), y);
    return bars;
  };
  const int count = bw - 2 * inset > 4 * kBarRadius ? 3 : 2;
  g.tensionBars = row(yd, count);
  std::optional<qreal> ydl;
  if (s.dLinha) {
    ydl = face + toward * *s.dLinha * k;
    g.compressionBars = row(*ydl, 2);
  }

  // Below (or above) the section: the widths, each text under its line.
  const qreal yBw = H + 4 * kGap;
  g.extensions.emplace_back(QPointF(webLeft, H), QPointF(webLeft, yBw + kGap / 2));
  g.extensions.emplace_back(QPointF(webRight, H), QPointF(webRight, yBw + kGap / 2));
  AddDimension(g, {webLeft, yBw}, {webRight, yBw});
  const QString bwText = QStringLiteral("bw = ") + QString::fromStdString(s.bwText);
  const QSizeF bwSize = TextSize(bwText);
  g.labels.push_back({QRectF(QPointF((webLeft + webRight - bwSize.width()) / 2, yBw + kGap),
                             bwSize),
                      bwText});
  if (s.tee()) {
    const QString bfText = QStringLiteral("bf = ") + QString::fromStdString(s.bfText);
    const QSizeF bfSize = TextSize(bfText);
    const qreal yBf = -4 * kGap;
    g.extensions.emplace_back(QPointF(0, 0), QPointF(0, yBf - kGap / 2));
    g.extensions.emplace_back(QPointF(W, 0), QPointF(W, yBf - kGap / 2));
    AddDimension(g, {0, yBf}, {W, yBf});
    g.labels.push_back(
        {QRectF(QPointF((W - bfSize.width()) / 2, yBf - kGap - bfSize.height()), bfSize),
         bfText});
  }

  // Left of the section: hf (inner column) and h (outer column).
  qreal x = std::min<qreal>(0, webLeft) - 3 * kGap;
  if (s.tee()) {
    const QString text = QStringLiteral("hf = ") + QString::fromStdString(s.hfText);
    g.extensions.emplace_back(QPointF(0, hf), QPointF(x - kGap, hf));
    AddDimension(g, {x, 0}, {x, hf});
    g.labels.push_back(VerticalText(text, x, 0, hf, -1));
    x = g.labels.back().box.left() - 3 * kGap;
  }
  if (s.h > 0) {
    const QString text = QStringLiteral("h = ") + QString::fromStdString(s.hText);
    g.extensions.emplace_back(QPointF(webLeft, H), QPointF(x - kGap, H));
    AddDimension(g, {x, 0}, {x, H});
    g.labels.push_back(VerticalText(text, x, 0, H, -1));
  }

  // Right of the section, from the compressed face: d' and the neutral axis
  // (inner) and d (outer).
  qreal right = W + 3 * kGap;
  const qreal faceRight = s.compressedBelow ? webRight : W;
  if (ydl) {
    const QString text = QStringLiteral("d' = ") + QString::fromStdString(s.dLinhaText);
    g.extensions.emplace_back(QPointF(faceRight, face), QPointF(right + kGap, face));
    g.extensions.emplace_back(g.compressionBars.back(), QPointF(right + kGap, *ydl));
    AddDimension(g, {right, face}, {right, *ydl});
    g.labels.push_back(VerticalText(text, right, face, *ydl, 1));
    right = g.labels.back().box.right() + 3 * kGap;
  }
  if (s.neutralAxis) {
    // Across the flange while it lies within it, else across the web.
    const qreal yx = face + toward * *s.neutralAxis * k;
    const bool inFlange = s.tee() && !s.compressedBelow && yx <= hf;
    const qreal left = inFlange ? 0 : webLeft, end = inFlange ? W : webRight;
    g.neutralAxis = QLineF(left, yx, end, yx);
    const QString text = QStringLiteral("x = ") + QString::fromStdString(s.neutralAxisText);
    g.extensions.emplace_back(QPointF(faceRight, face), QPointF(right + kGap, face));
    g.extensions.emplace_back(QPointF(end, yx), QPointF(right + kGap, yx));
    AddDimension(g, {right, face}, {right, yx});
    g.labels.push_back(VerticalText(text, right, face, yx, 1));
    right = g.labels.back().box.right() + 3 * kGap;
  }
  const QString dText = QStringLiteral("d = ") + QString::fromStdString(s.dText);
  g.extensions.emplace_back(QPointF(faceRight, face), QPointF(right + kGap, face));
  g.extensions.emplace_back(g.tensionBars.back(), QPointF(right + kGap, yd));
  AddDimension(g, {right, face}, {right, yd});
  g.labels.push_back(VerticalText(dText, right, face, yd, 1));

  QRectF bounds = g.outline.boundingRect();
  for (const QLineF& l : g.dimensions) bounds |= QRectF(l.p1(), l.p2()).normalized();
  for (const QLineF& l : g.extensions) bounds |= QRectF(l.p1(), l.p2()).normalized();
  for (const SketchLabel& l : g.labels) bounds |= l.box;
  g.bounds = bounds.adjusted(-kGap, -kGap, kGap, kGap);
  return g;
}

void PaintSection(QPainter& p, const QRectF& area, const SectionSketch& sketch) {
  const SketchLayout g = LayOutSection(sketch);
  if (g.bounds.isEmpty()) return;
  p.save();
  FitInto(p, area, g.bounds);
  DrawConcrete(p, g.outline);
  DrawStirrup(p, g.stirrup);
  for (QPointF c : g.tensionBars) DrawBar(p, c);
  for (QPointF c : g.compressionBars) DrawBar(p, c);
  if (!g.neutralAxis.isNull()) {
    p.setPen(QPen(kStirrup, 1.4, Qt::DashDotLine, Qt::FlatCap));
    p.drawLine(g.neutralAxis);
  }
  p.setPen(QPen(kExtension, 0.7, Qt::DashLine));
  for (const QLineF& l : g.extensions) p.drawLine(l);
  p.setPen(QPen(kInk, 1.0, Qt::SolidLine, Qt::FlatCap));
  for (const QLineF& l : g.dimensions) p.drawLine(l);
  p.setFont(DimensionFont());
  for (const SketchLabel& l : g.labels) p.drawText(l.box, Qt::AlignCenter, l.text);
  p.restore();
}

}  // namespace dorva::gui
