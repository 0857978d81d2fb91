// The drawing of a detailed section as laid out, before any painting: the
// bars as circles inside the stirrup, one break line where the height is
// cut, a T's flange on the web, the layers' labels from the top down.
#include "common/detailed_section.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace dorva::detailing {
namespace {

// `n` bars of φ at height y (mm above the bottom face), spread across a
// web of width bw inside a cover of 30 and a stirrup of 5.
BarLayer Layer(int n, double phi, double y, double bw, const std::string& label) {
  BarLayer layer;
  layer.bars = n;
  layer.phi = phi;
  layer.y = y;
  layer.label = label;
  const double first = 35 + 0.52 * phi, last = bw - 35 - 0.52 * phi;
  for (int i = 0; i < n; ++i)
    layer.x.push_back(n == 1 ? bw / 2 : first + (last - first) * i / (n - 1));
  return layer;
}

// A section of bw × h (mm) with tension layers of 2 φ20 at 45, 85, ...
// and, when asked, 2 φ16 under the top face; drawn whole or as its bands.
BarLayoutGeometry Section(double bw, double h, int layers, bool compression, bool whole) {
  BarLayoutGeometry g;
  g.bw = bw;
  g.h = h;
  g.cover = 30;
  g.phit = 5;
  g.av = 20;
  for (int i = 0; i < layers; ++i) {
    g.tension.push_back(Layer(2, 20, 45 + 40 * i, bw, std::to_string(i + 1) + "ª: 2 φ20"));
  }
  if (compression) g.compression.push_back(Layer(2, 16, h - 43, bw, "As' 1ª: 2 φ16"));
  g.whole = whole;
  g.bottomShown = whole ? h : 45 + 40 * layers;
  g.topShown = whole || !compression ? 0 : 80;
  g.bwText = "0,15";
  g.hText = "0,6";
  return g;
}

BarLayoutGeometry Tee(BarLayoutGeometry g, double bf, double hf) {
  g.bf = bf;
  g.hf = hf;
  g.bfText = "x";
  g.hfText = "y";
  return g;
}

bool Inside(const drawing::Circle& c, const drawing::Box& b) {
  return c.centre.x - c.radius >= b.left && c.centre.x + c.radius <= b.right &&
         c.centre.y - c.radius >= b.top && c.centre.y + c.radius <= b.bottom;
}

int BarsOf(const BarLayoutGeometry& g) {
  int n = 0;
  for (const auto* layers : {&g.tension, &g.compression}) {
    for (const BarLayer& l : *layers) n += static_cast<int>(l.x.size());
  }
  return n;
}

struct Case {
  const char* name;
  BarLayoutGeometry g;
  std::size_t bands;
  int zigzags;  // break lines across the section and at a cut flange's ends
};

std::vector<Case> Cases() {
  return {
      {"whole rectangle", Section(300, 400, 2, true, true), 1, 0},
      {"bottom band only", Section(200, 900, 1, false, false), 1, 1},
      {"two bands", Section(150, 600, 3, true, false), 2, 2},
      {"whole T, flange drawn", Tee(Section(300, 400, 1, false, true), 600, 120), 1, 0},
      {"whole T, flange cut", Tee(Section(300, 400, 1, false, true), 1200, 120), 1, 2},
      {"T in two bands, flange cut", Tee(Section(150, 600, 3, true, false), 800, 100), 2, 4},
  };
}

// Every bar is drawn once, as a circle of its own diameter to the
// drawing's scale, standing inside the stirrup of its band.
TEST(DetailedSectionLayout, BarsAreCirclesInsideTheStirrup) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    const DetailedSectionLayout d = LayOutDetailedSection(c.g);
    ASSERT_EQ(d.bands.size(), c.bands);
    // φt drawn to the same scale as the bars.
    const double scale = d.stirrupWidth / c.g.phit;
    int bars = 0;
    for (const SectionBand& band : d.bands) {
      for (const drawing::Circle& bar : band.bars) {
        ++bars;
        EXPECT_TRUE(Inside(bar, band.stirrup)) << bar.centre.x << "," << bar.centre.y;
        EXPECT_TRUE(std::abs(bar.radius - 10 * scale) < 1e-9 ||
                    std::abs(bar.radius - 8 * scale) < 1e-9)
            << bar.radius;
      }
    }
    EXPECT_EQ(bars, BarsOf(c.g));
  }
}

// A break line wherever the drawing leaves height out, once, at its band's
// edge; the ends of a flange cut short have one each.
TEST(DetailedSectionLayout, OneBreakLineWhereTheDrawingIsCut) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    const DetailedSectionLayout d = LayOutDetailedSection(c.g);
    int zigzags = 0;
    for (const SectionBand& band : d.bands) {
      for (const std::vector<drawing::Point>& zigzag : band.breaks) {
        ++zigzags;
        ASSERT_EQ(zigzag.size(), 6u);
        const drawing::Point a = zigzag.front(), b = zigzag.back();
        // Across the section at the band's cut edge, or upright at a
        // flange's end.
        EXPECT_TRUE((a.y == b.y && (a.y == band.clip.top || a.y == band.clip.bottom)) ||
                    a.x == b.x);
        for (std::size_t i = 1; i < zigzag.size(); ++i) {
          EXPECT_FALSE(zigzag[i].x == zigzag[i - 1].x && zigzag[i].y == zigzag[i - 1].y);
        }
      }
    }
    EXPECT_EQ(zigzags, c.zigzags);
  }
}

// The layers' labels in reading order, one per layer drawn, each leader
// leaving the section at its right side; h written upright beside its
// line when the top face is drawn.
TEST(DetailedSectionLayout, LabelsFromTheTopDown) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    const DetailedSectionLayout d = LayOutDetailedSection(c.g);
    ASSERT_EQ(d.layers.size(), c.g.tension.size() + c.g.compression.size());
    for (std::size_t i = 1; i < d.layers.size(); ++i) {
      EXPECT_LT(d.layers[i - 1].row, d.layers[i].row);
    }
    EXPECT_EQ(d.layers.back().text, "1ª: 2 φ20");
    for (const LayerLabel& l : d.layers) EXPECT_LT(l.leaderFrom, d.labelLeft);
    EXPECT_EQ(d.h.has_value(), c.g.whole || c.g.topShown > 0);
    EXPECT_EQ(d.hUpright, d.h.has_value());
    EXPECT_EQ(d.bwText, "bw = 0,15 m");
  }
}

// A T's flange is drawn on top of the web: its underside steps out on both
// sides, as thick as hf to the web's scale.
TEST(DetailedSectionLayout, FlangeOnTheWeb) {
  const DetailedSectionLayout d =
      LayOutDetailedSection(Tee(Section(300, 400, 1, false, true), 600, 120));
  ASSERT_EQ(d.bands.size(), 1u);
  const SectionBand& band = d.bands[0];
  ASSERT_EQ(band.concrete.size(), 2u);
  const drawing::Box& web = band.concrete[0];
  const drawing::Box& flange = band.concrete[1];
  EXPECT_DOUBLE_EQ(flange.width() / web.width(), 2);
  EXPECT_DOUBLE_EQ(flange.height() / web.width(), 120.0 / 300);
  EXPECT_DOUBLE_EQ(flange.bottom, web.top);
  int steps = 0;
  for (const drawing::Segment& e : band.edges) {
    if (e.a.y == flange.bottom && e.b.y == flange.bottom) ++steps;
  }
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(d.legend.front(), "bf = x m    hf = y m");
}

TEST(DetailedSectionLayout, NothingWithoutWidthOrHeight) {
  for (auto [bw, h] : {std::pair{0.0, 600.0}, std::pair{150.0, 0.0}, std::pair{-1.0, 600.0},
                       std::pair{std::nan(""), 600.0}}) {
    BarLayoutGeometry g = Section(150, 600, 1, false, true);
    g.bw = bw;
    g.h = h;
    EXPECT_TRUE(LayOutDetailedSection(g).bands.empty());
  }
}

}  // namespace
}  // namespace dorva::detailing
