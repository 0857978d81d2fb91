// The drawing of a section as designed (common/section_sketch.h): the
// outline to scale, the stirrup, the bars that were designed, the neutral
// axis of a cracked section and the dimension lines with their numbers.
//
// SketchLayout is the drawing's geometry in its own units, worked out before
// anything is painted, so that tests can check that no text touches a line
// or another text.
#pragma once

#include <vector>

#include <QLineF>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include "common/section_sketch.h"

class QPainter;

namespace dorva::gui {

struct SketchLabel {
  QRectF box;
  QString text;
};

struct SketchLayout {
  QPolygonF outline;
  QRectF stirrup;
  std::vector<QPointF> tensionBars;
  std::vector<QPointF> compressionBars;
  std::vector<QLineF> dimensions;  // dimension lines, with their ticks
  std::vector<QLineF> extensions;  // dashed lines from the section to them
  QLineF neutralAxis;              // across the section; null when none
  std::vector<SketchLabel> labels;
  QRectF bounds;  // everything drawn
};

// Nothing to draw (empty bounds) when the sketch is not drawable.
SketchLayout LayOutSection(const SectionSketch& sketch);

void PaintSection(QPainter& p, const QRectF& area, const SectionSketch& sketch);

}  // namespace dorva::gui
