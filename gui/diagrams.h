// The drawings of a calculation's outcome: the strain diagram of the design
// windows and the bars as the detailing window laid them out.
//
// Each is a pure function of the rectangle it fills and of its geometry (a
// plain struct computed without Qt beside the window's model), so the window
// and a printed page draw exactly the same thing. Every size, the text
// included, is in the drawing's own coordinates, scaled to the rectangle:
// on a high-resolution device (a PDF page) the drawing comes out the same,
// only finer.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QPolygonF>
#include <QRectF>
#include <QSize>
#include <QString>

#include "common/detailed_section.h"
#include "common/strain.h"
#include "gui/pictures.h"

class QPainter;

namespace dorva::gui {

// A drawing as laid out, in its own units: every line and circle it strokes
// and every text with the room it takes. The texts are placed so that none crosses a
// line or another text; the tests read this to check it.
struct Stroke {
  QLineF line;
  qreal width = 1;  // the pen's
};
struct CircleStroke {
  QPointF centre;
  qreal radius = 0;
  qreal width = 1;  // the pen's
};
struct PlacedText {
  QString text;
  QRectF rect;  // the room it takes, a little more than its glyphs
  QFont font;
  QColor colour;
  bool upward = false;  // turned a quarter left, read from the bottom up
};
struct DrawingLayout {
  QRectF box;  // the drawing's own box, fitted into the area drawn in
  std::vector<Stroke> strokes;
  std::vector<CircleStroke> circles;
  std::vector<PlacedText> texts;
};

// The strain diagram's parts besides (each also among the strokes).
struct StrainLayout : DrawingLayout {
  QRectF sectionSide;          // the strip of the section seen from its side
  bool sectionClosed = true;   // false without h: open at the far end
  qreal sectionFace = 0;       // the row of the compressed face
  QPointF steel;               // the bar
  QPointF pivot;
  std::vector<QLineF> dimensions, extensions, limits;
  QPolygonF shortening, lengthening;
  QLineF zeroLine, strainLine, faceLine, steelLine, axis;
};

// The strain diagram: the section's side with its height (or the depth d
// when the window has no h), the neutral axis at x, εc at the compressed
// face and εs at the steel as a straight line, the pivot of the domain
// marked, the domain named above and its note below. The compressed face is
// the top one, or the bottom one for a negative moment on a T (drawn so,
// with the steel near the top). A text with no room beside the lines goes
// to a legend beneath the drawing.
StrainLayout LayOutStrainDiagram(const strain::StrainGeometry& g);
// The texts of `layout` alone, as its drawing paints them into `area`.
void PaintLaidOutTexts(QPainter& p, const QRectF& area, const DrawingLayout& layout);
void PaintStrainDiagram(QPainter& p, const QRectF& area, const strain::StrainGeometry& g);
QSize StrainDiagramSizeHint();

// The section to scale: concrete, cover, stirrup and each layer's bars with
// its count and diameter; the compression bars at the top when laid out; a
// tall section drawn as its bottom (and top) with the height between left
// out. Dimensions bw and h, a_h and a_v, and the cover, stirrup, spacings
// and real depth written beneath.
//
// The section's parts come from detailing::LayOutDetailedSection (Qt-free);
// the texts are placed over them here, where the fonts are measured: a
// layer's label that finds no room level with its layer goes as near as it
// can, with a leader, or to the legend beneath. Nothing is laid out for a
// section without width or height.
struct BarLayoutDrawing : DrawingLayout {
  detailing::DetailedSectionLayout section;
  std::vector<QLineF> leaders;  // from the section's side to the layers' labels
};
BarLayoutDrawing LayOutBarLayout(const detailing::BarLayoutGeometry& g);
void PaintBarLayout(QPainter& p, const QRectF& area, const detailing::BarLayoutGeometry& g);
QSize BarLayoutSizeHint();

// A picture of `geometry()`'s drawing, blank while it gives none. A fault in
// computing the geometry draws nothing rather than reaching the paint event.
PictureFn StrainPicture(std::function<std::optional<strain::StrainGeometry>()> geometry);
PictureFn BarLayoutPicture(
    std::function<std::optional<detailing::BarLayoutGeometry>()> geometry);

// Two drawings side by side in one picture: `left` in the first `leftShare`
// of the width, `right` in the rest.
PictureFn Beside(PictureFn left, PictureFn right, qreal leftShare);

}  // namespace dorva::gui
