#include "common/detailed_section.h"

#include <algorithm>
#include <utility>

namespace dorva::detailing {

namespace {

using drawing::Box;
using drawing::Circle;
using drawing::DimensionLine;
using drawing::Point;
using drawing::Segment;

constexpr Box kLayoutBox{0, 0, 320, 300};
constexpr Box kSectionRoom{50, 14, 200, 214};  // where the section goes
constexpr double kBreakGap = 18;               // between the two bands
constexpr double kLabelLeft = 208;             // the layers' labels
constexpr double kFlangeCut = 2.5;             // widest flange drawn, in webs

Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }

DimensionLine Dimension(Point a, Point b, double tick) {
  auto slash = [tick](Point end) {
    return Segment{end + Point{-tick, tick}, end + Point{tick, -tick}};
  };
  return {{a, b}, {slash(a), slash(b)}};
}

// The overlap of two boxes, as Qt's rectangles meet: each taken with its
// sides in order.
Box Intersected(const Box& r, const Box& s) {
  return {std::max(std::min(r.left, r.right), std::min(s.left, s.right)),
          std::max(std::min(r.top, r.bottom), std::min(s.top, s.bottom)),
          std::min(std::max(r.left, r.right), std::max(s.left, s.right)),
          std::min(std::max(r.top, r.bottom), std::max(s.top, s.bottom))};
}

// One band of the section drawn: heights [from, to] (mm above the bottom
// face) shown between rows `top` and `bottom`.
struct Band {
  double from, to;
  double top, bottom;
  bool brokenTop, brokenBottom;  // a break line at that edge
};

// The section to the drawing's scale: its sides across, its faces' rows,
// a T's flange.
struct Frame {
  double scale = 0;
  double left = 0, right = 0;              // the web's sides
  double top = 0, bottomFace = 0;          // the rows of the top and bottom faces drawn
  double flangeLeft = 0, flangeRight = 0;  // the web's sides for a rectangle
  double underside = 0;                    // mm above the bottom face: a T's flange's, h without
  bool tee = false, flangeCut = false;
  std::vector<Band> bands;

  // The row of height y (mm above the bottom face) in `band`.
  double Row(const Band& band, double y) const { return band.bottom - (y - band.from) * scale; }
  // Where a height is drawn (none when it falls in the part left out).
  std::optional<double> RowOf(double y) const {
    for (const Band& band : bands) {
      if (y >= band.from - 1e-9 && y <= band.to + 1e-9) return Row(band, y);
    }
    return std::nullopt;
  }
};

Frame FrameOf(const BarLayoutGeometry& g) {
  Frame f;
  // A T's flange much wider than its web is drawn cut short, with break
  // lines at its ends, so that the web and its bars keep a size to read.
  f.tee = g.tee();
  const double flangeDrawn = f.tee ? std::min(g.bf, kFlangeCut * g.bw) : g.bw;
  f.flangeCut = f.tee && g.bf > flangeDrawn;
  // Scale: the section's width (a T's flange's, if wider) and the heights
  // shown fill the room.
  const double shown = g.whole ? g.h : g.bottomShown + g.topShown;
  const double gaps = g.whole ? 0 : (g.topShown > 0 ? kBreakGap : 6);
  f.scale = std::min(kSectionRoom.width() / std::max(g.bw, flangeDrawn),
                     (kSectionRoom.height() - gaps) / shown);
  const double centre = (kSectionRoom.left + kSectionRoom.right) / 2;
  const double width = g.bw * f.scale;
  f.left = centre - width / 2;
  f.right = f.left + width;
  f.bottomFace = kSectionRoom.bottom;
  f.top = f.bottomFace - (shown * f.scale + gaps);
  // A T's flange: across bf about the web's axis, from its underside to
  // the top face.
  f.flangeLeft = f.tee ? centre - flangeDrawn * f.scale / 2 : f.left;
  f.flangeRight = f.tee ? centre + flangeDrawn * f.scale / 2 : f.right;
  f.underside = f.tee ? g.h - std::min(g.hf, g.h) : g.h;
  if (g.whole) {
    f.bands.push_back({0, g.h, f.top, f.bottomFace, false, false});
  } else {
    const double bottomBandTop = f.bottomFace - g.bottomShown * f.scale;
    f.bands.push_back({0, g.bottomShown, bottomBandTop, f.bottomFace, true, false});
    if (g.topShown > 0) {
      f.bands.push_back({g.h - g.topShown, g.h, f.top, f.top + g.topShown * f.scale, false, true});
    }
  }
  return f;
}

// The concrete of `band` and its edges: a rectangle's, or a T's web below
// the flange's underside and flange above it with the underside's steps
// where bf and bw differ.
void Concrete(const Frame& f, const Band& band, SectionBand& out) {
  const double left = f.left, right = f.right;
  auto edge = [&](double x0, double y0, double x1, double y1) {
    out.edges.push_back({{x0, y0}, {x1, y1}});
  };
  if (!f.tee) {
    out.concrete.push_back({left, band.top, right, band.bottom});
    edge(left, band.top, left, band.bottom);
    edge(right, band.top, right, band.bottom);
    if (!band.brokenBottom) edge(left, band.bottom, right, band.bottom);
    if (!band.brokenTop) edge(left, band.top, right, band.top);
    return;
  }
  const double webTo = std::min(band.to, f.underside);
  const double flangeFrom = std::max(band.from, f.underside);
  const double fl = f.flangeLeft, fr = f.flangeRight;
  if (webTo > band.from) out.concrete.push_back({left, f.Row(band, webTo), right, band.bottom});
  if (band.to > flangeFrom) out.concrete.push_back({fl, band.top, fr, f.Row(band, flangeFrom)});
  if (webTo > band.from) {
    edge(left, f.Row(band, webTo), left, band.bottom);
    edge(right, f.Row(band, webTo), right, band.bottom);
  }
  if (band.to > flangeFrom && !f.flangeCut) {
    edge(fl, band.top, fl, f.Row(band, flangeFrom));
    edge(fr, band.top, fr, f.Row(band, flangeFrom));
  }
  if (f.underside > band.from && f.underside < band.to && fl != left) {
    const double row = f.Row(band, f.underside);
    edge(fl, row, left, row);
    edge(right, row, fr, row);
  }
  if (!band.brokenBottom) {
    const bool web = band.from < f.underside;
    edge(web ? left : fl, band.bottom, web ? right : fr, band.bottom);
  }
  if (!band.brokenTop) edge(fl, band.top, fr, band.top);
}

// The zigzags of `band`: at the ends of a flange cut short (upright), then
// across the section where the band breaks off.
void Breaks(const Frame& f, const Band& band, SectionBand& out) {
  if (f.flangeCut && band.to > std::max(band.from, f.underside)) {
    const double upper = band.top, lower = f.Row(band, std::max(band.from, f.underside));
    const double mid = (upper + lower) / 2, a = std::min<double>(4, (lower - upper) / 4);
    for (double x : {f.flangeLeft, f.flangeRight}) {
      out.breaks.push_back({{x, upper - 3},
                            {x, mid - a},
                            {x - a * 1.5, mid - a / 2},
                            {x + a * 1.5, mid + a / 2},
                            {x, mid + a},
                            {x, lower + 3}});
    }
  }
  for (const auto& [broken, y] :
       {std::pair{band.brokenTop, band.top}, std::pair{band.brokenBottom, band.bottom}}) {
    if (!broken) continue;
    const double mid = (f.left + f.right) / 2, a = 4;
    out.breaks.push_back({{f.left - 6, y},
                          {mid - a, y},
                          {mid - a / 2, y - a * 1.5},
                          {mid + a / 2, y + a * 1.5},
                          {mid + a, y},
                          {f.right + 6, y}});
  }
}

SectionBand BandOf(const BarLayoutGeometry& g, const Frame& f, const Band& band,
                   double stirrupWidth) {
  SectionBand out;
  out.clip = {std::min(f.left, f.flangeLeft) - 4, band.top, std::max(f.right, f.flangeRight) + 4,
              band.bottom};
  Concrete(f, band, out);
  // The stirrup: its axis φt/2 inside the cover.
  const double inset = (g.cover + g.phit / 2) * f.scale;
  out.stirrup = {f.left + inset, f.Row(band, g.h) + inset, f.right - inset, f.Row(band, 0) - inset};
  const Box grown{out.clip.left, out.clip.top - stirrupWidth, out.clip.right,
                  out.clip.bottom + stirrupWidth};
  out.stirrupSeen = Intersected(out.stirrup, grown);
  for (const auto* layers : {&g.tension, &g.compression}) {
    for (const BarLayer& layer : *layers) {
      if (layer.y < band.from || layer.y > band.to) continue;
      for (double x : layer.x) {
        out.bars.push_back({{f.left + x * f.scale, f.Row(band, layer.y)}, layer.phi / 2 * f.scale});
      }
    }
  }
  Breaks(f, band, out);
  return out;
}

// a_h between the first two bars of the first layer (above them), a_v
// between the first two layers (beside the last bar), each where its name
// has room.
void Spacings(const BarLayoutGeometry& g, const Frame& f, DetailedSectionLayout& out) {
  const std::optional<double> y1 = g.tension.empty() ? std::nullopt : f.RowOf(g.tension[0].y);
  const std::optional<double> y2 = g.tension.size() < 2 ? std::nullopt : f.RowOf(g.tension[1].y);
  // Towards the inside of the web: up from bars over the bottom face, down
  // from bars under the top face.
  const bool down = g.tensionAtTop;
  if (y1 && g.tension[0].x.size() >= 2) {
    const BarLayer& first = g.tension[0];
    const double r = first.phi / 2 * f.scale;
    const double inner = y2 ? (down ? *y2 - *y1 : *y1 - *y2) : 0;
    const double above = y2 ? inner - r - g.tension[1].phi / 2 * f.scale : 3 * r + 20;
    const double y = down ? *y1 + r + 4 : *y1 - r - 4;
    const Point a{f.left + first.x[0] * f.scale + r, y}, b{f.left + first.x[1] * f.scale - r, y};
    if (above >= 22 && b.x - a.x > 12) {
      out.ah = Dimension(a, b, 2);
      out.ahAt = Point{(a.x + b.x) / 2, down ? y + 8 : y - 8};
    }
  }
  if (y1 && y2) {
    const BarLayer& l1 = g.tension[0];
    const BarLayer& l2 = g.tension[1];
    const double x = f.left + l1.x.back() * f.scale;
    const Point a{x, down ? *y1 + l1.phi / 2 * f.scale : *y1 - l1.phi / 2 * f.scale};
    const Point b{x, down ? *y2 - l2.phi / 2 * f.scale : *y2 + l2.phi / 2 * f.scale};
    const double beside =
        l1.x.size() >= 2 ? (l1.x.back() - l1.x[l1.x.size() - 2] - l1.phi) * f.scale : 0;
    if ((down ? b.y - a.y : a.y - b.y) > 6 && beside > 20) {
      out.av = Dimension(a, b, 2);
      out.avAt = Point{x - 12, (a.y + b.y) / 2};
    }
  }
}

// bw beneath, h on the left when the top face is drawn (else only written
// above the section).
void Dimensions(const Frame& f, DetailedSectionLayout& out) {
  const double dimY = f.bottomFace + 14;
  out.extensions.push_back({{f.left, f.bottomFace + 2}, {f.left, dimY + 4}});
  out.extensions.push_back({{f.right, f.bottomFace + 2}, {f.right, dimY + 4}});
  out.bw = Dimension({f.left, dimY}, {f.right, dimY}, 3);
  out.bwAt = {(f.left + f.right) / 2, dimY + 10};
  out.bwBelow = dimY + 13;
  if (out.hUpright) {
    const double dimX = std::min(f.left, f.flangeLeft) - 16;
    out.extensions.push_back({{f.flangeLeft - 2, f.top}, {dimX - 4, f.top}});
    out.extensions.push_back({{f.left - 2, f.bottomFace}, {dimX - 4, f.bottomFace}});
    out.h = Dimension({dimX, f.top}, {dimX, f.bottomFace}, 3);
    out.hAt = {dimX - 3, (f.top + f.bottomFace) / 2};
  } else {
    out.hAt = {(f.left + f.right) / 2, f.top - 9};
  }
}

// The layers' labels from the top down, each leaving the section's side at
// its layer (a T's flange's side for a layer within the flange).
void Labels(const BarLayoutGeometry& g, const Frame& f, DetailedSectionLayout& out) {
  out.labelLeft = kLabelLeft;
  for (const auto* layers : {&g.compression, &g.tension}) {
    for (const BarLayer& layer : *layers) {
      const std::optional<double> row = f.RowOf(layer.y);
      if (!row) continue;
      const bool inFlange = f.tee && layer.y > f.underside;
      out.layers.push_back(
          {layer.label, *row, (inFlange ? std::max(f.right, f.flangeRight) : f.right) + 2});
    }
  }
  std::stable_sort(out.layers.begin(), out.layers.end(),
                   [](const LayerLabel& a, const LayerLabel& b) { return a.row < b.row; });
}

// What the memo says, written beneath (a T's flange's sizes first).
std::vector<std::string> Legend(const BarLayoutGeometry& g) {
  std::vector<std::string> lines;
  if (g.tee()) lines.push_back("bf = " + g.bfText + " m    hf = " + g.hfText + " m");
  lines.push_back("c = " + g.coverText + " mm    φt = " + g.phitText + " mm");
  std::string spacings = "aₕ = " + g.spacingText + " mm";
  if (!g.compressionSpacingText.empty()) {
    spacings += "  (As': " + g.compressionSpacingText + " mm)";
  }
  lines.push_back(spacings + "    aᵥ = " + g.avText + " mm");
  lines.push_back("d real = " + g.drealText + " m");
  return lines;
}

}  // namespace

DetailedSectionLayout LayOutDetailedSection(const BarLayoutGeometry& g) {
  DetailedSectionLayout out;
  out.box = kLayoutBox;
  out.textRoom = {0, 0, kLayoutBox.width(), kSectionRoom.bottom + 40};
  out.legendTop = kSectionRoom.bottom + 40;
  if (!(g.bw > 0) || !(g.h > 0)) return out;
  const Frame f = FrameOf(g);
  // The stirrup drawn φt thick, its corners bent round twice that.
  out.stirrupWidth = std::max(g.phit * f.scale, 0.8);
  out.stirrupBend = std::max(2 * g.phit * f.scale, 2.0);
  for (const Band& band : f.bands) out.bands.push_back(BandOf(g, f, band, out.stirrupWidth));
  out.hUpright = g.whole || g.topShown > 0;
  Dimensions(f, out);
  Spacings(g, f, out);
  Labels(g, f, out);
  out.bwText = "bw = " + g.bwText + " m";
  out.hText = "h = " + g.hText + " m";
  out.legend = Legend(g);
  return out;
}

}  // namespace dorva::detailing
