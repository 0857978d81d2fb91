// The section as a detailing window laid out its bars, and the drawing of
// it before anything is painted.
//
// BarLayoutGeometry is what a "Detalhar" placed, in mm from the section's
// bottom-left corner, y upwards: the section with its
// cover and stirrup (a T with its flange on top), each layer's bars where
// they stand across the web, the compression bars when there are any, and
// the numbers as the window writes them (rect_detailing/bar_layout.h makes
// it; a memorial holds it).
//
// LayOutDetailedSection turns it into the drawing's parts, in the drawing's
// own units (y downwards, a section room about 200 units tall): the bands of
// the height drawn with their concrete, edges, stirrup and bars as circles,
// the break lines, the dimension lines, and where each text goes. A painter
// only strokes and fills these parts; placing a text where it meets no line
// needs the font's measures, and is left to the one who paints.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace dorva {

// Plain plane geometry for drawings, in the drawing's own units, y down.
namespace drawing {

struct Point {
  double x = 0, y = 0;
};
struct Segment {
  Point a, b;
};
struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;
  double width() const { return right - left; }
  double height() const { return bottom - top; }
  bool empty() const { return !(right > left) || !(bottom > top); }
};
struct Circle {
  Point centre;
  double radius = 0;
};
// A dimension line with the slash ticks at its two ends.
struct DimensionLine {
  Segment line;
  std::array<Segment, 2> ticks;
};

}  // namespace drawing

namespace detailing {

// One layer of bars.
struct BarLayer {
  int bars = 0;
  double phi = 0;         // mm
  double y = 0;           // mm, bar centres above the bottom face
  double spacing = 0;     // mm, clear spacing between neighbours (0 for one bar)
  std::vector<double> x;  // mm, bar centres from the left face
  std::string label;      // "1ª: 2 φ20" (compression: "As' 1ª: 2 φ16")
};

struct BarLayoutGeometry {
  double bw = 0, h = 0;  // mm
  // A T's flange on top, mm: its width and thickness (0 for a rectangle).
  double bf = 0, hf = 0;
  double cover = 0, phit = 0;         // mm
  double av = 0;                      // mm
  std::vector<BarLayer> tension;      // the layer nearest its face first
  std::vector<BarLayer> compression;  // the layer nearest its face first; empty when none
  bool tensionAtTop = false;          // the tension bars under the top face
  double ycg = 0;                     // mm, centroid of the tension bars
  // The part of the height drawn: all of it, or a band at the bottom (and
  // one at the top when there are compression bars) with a break between.
  bool whole = true;
  double bottomShown = 0;  // mm from the bottom face (h when whole)
  double topShown = 0;     // mm from the top face (0 when none)

  // Numbers as the window writes them.
  std::string bwText, hText;           // m: "0,15", "0,6"
  std::string bfText, hfText;          // m, a T's; empty for a rectangle
  std::string coverText, phitText;     // mm: "30", "5"
  std::string spacingText;             // mm: the tension memo's a_h ("38,4")
  std::string compressionSpacingText;  // mm, empty without compression bars
  std::string avText;                  // mm: "20"
  std::string drealText;               // m: "0,52"

  // Whether a flange is drawn: a T's positive width and thickness.
  bool tee() const { return bf > 0 && hf > 0; }
};

// One band of the height drawn (the whole section, or its bottom or its
// top with the height between left out).
struct SectionBand {
  drawing::Box clip;                    // the concrete, stirrup and bars show within it
  std::vector<drawing::Box> concrete;   // filled
  std::vector<drawing::Segment> edges;  // the section's faces and sides within the band
  drawing::Box stirrup;                 // its axis, whole: rounded and cut by `clip`
  drawing::Box stirrupSeen;             // the part of that axis within the band
  std::vector<drawing::Circle> bars;
  // Zigzags: at the ends of a flange cut short, then across the section
  // where the band breaks off.
  std::vector<std::vector<drawing::Point>> breaks;
};

// A layer's label, to the right of the section, as level with the layer as
// it finds room, with a leader from the section's side.
struct LayerLabel {
  std::string text;
  double row = 0;         // the layer's row
  double leaderFrom = 0;  // where the leader leaves the section (a T's flange's side within it)
};

struct DetailedSectionLayout {
  drawing::Box box;         // the drawing's box before the texts beneath it
  drawing::Box textRoom;    // where the texts beside the section may go
  double stirrupWidth = 0;  // the stirrup drawn φt thick (a hair at least)
  double stirrupBend = 0;   // the radius of its corners
  std::vector<SectionBand> bands;
  std::vector<drawing::Segment> extensions;  // from the section to its dimension lines
  drawing::DimensionLine bw;                 // beneath the section
  std::optional<drawing::DimensionLine> h;   // on its left, when its top face is drawn
  std::optional<drawing::DimensionLine> ah;  // between the first layer's first two bars
  std::optional<drawing::DimensionLine> av;  // between the first two layers
  // Where the texts go: the names a_h and a_v (where their lines have room
  // for them); bw centred under its line (kept inside the box); h upright,
  // its right side at hAt.x and its middle level with hAt.y, or, when the
  // top face is left out, centred above the section at hAt.
  std::optional<drawing::Point> ahAt, avAt;
  std::string bwText, hText;  // "bw = 0,15 m", "h = 0,6 m"
  drawing::Point bwAt;
  double bwBelow = 0;  // a second row for bw, a little lower
  drawing::Point hAt;
  bool hUpright = false;
  double labelLeft = 0;            // the layers' labels start here
  std::vector<LayerLabel> layers;  // from the top down
  // Beneath the drawing, from `legendTop`: what found no room beside it
  // comes first, then these lines (the flange's sizes, cover and stirrup,
  // spacings, real depth).
  double legendTop = 0;
  std::vector<std::string> legend;
};

// The drawing of `g`; nothing (no band) for a section without width or
// height.
DetailedSectionLayout LayOutDetailedSection(const BarLayoutGeometry& g);

}  // namespace detailing
}  // namespace dorva
