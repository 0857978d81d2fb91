// The section as designed: bars only where they were designed, and no text
// of the drawing touching a line, a bar or another text, over a table of
// sections that stress the room for texts.
#include "gui/section_sketch.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "gui/drawing_kit.h"

namespace dorva::gui {
namespace {

// An endpoint inside catches a segment lying wholly within the box, which meets none of its sides;
// otherwise the segment must cut a side. Touching the border counts as crossing.
bool Crosses(const QLineF& line, const QRectF& box) {
  if (box.contains(line.p1()) || box.contains(line.p2())) return true;
  const QPointF c[] = {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()};
  for (int i = 0; i < 4; ++i) {
    if (line.intersects(QLineF(c[i], c[(i + 1) % 4]), nullptr) == QLineF::BoundedIntersection) {
      return true;
    }
  }
  return false;
}

// The straight lines a text must keep clear of, in one list; the bars are round and are tested
// apart.
std::vector<QLineF> Strokes(const SketchLayout& g) {
  std::vector<QLineF> lines = g.dimensions;
  lines.insert(lines.end(), g.extensions.begin(), g.extensions.end());
  // The modulo joins the last corner back to the first, closing the outline.
  for (int i = 0; i < g.outline.size(); ++i) {
    lines.emplace_back(g.outline[i], g.outline[(i + 1) % g.outline.size()]);
  }
  const QRectF s = g.stirrup;
  lines.emplace_back(s.topLeft(), s.topRight());
  lines.emplace_back(s.topRight(), s.bottomRight());
  lines.emplace_back(s.bottomRight(), s.bottomLeft());
  lines.emplace_back(s.bottomLeft(), s.topLeft());
  // A null axis is a mere point, which would count as crossing a box around it.
  if (!g.neutralAxis.isNull()) lines.push_back(g.neutralAxis);
  return lines;
}

// The texts are fixed and do not follow the numbers, so cases vary the geometry while the texts
// need the same room. Without `dl` the table expects neither compression bars nor a label for d',
// though its text is set.
SectionSketch Rect(double bw, double h, double d, std::optional<double> dl = {}) {
  SectionSketch s;
  s.bw = bw;
  s.h = h;
  s.d = d;
  s.dLinha = dl;
  s.bwText = "0,2 m";
  s.hText = "0,5 m";
  s.dText = "0,45 m";
  s.dLinhaText = "0,04 m";
  return s;
}

// h stays 0 and its text empty, so the labels are those of bw, d, bf and hf: four, or five with
// d'.
SectionSketch Tee(double bf, double hf, bool below, std::optional<double> dl = {}) {
  SectionSketch s = Rect(0.2, 0, 0.5, dl);
  s.hText.clear();
  s.bf = bf;
  s.hf = hf;
  s.bfText = "0,8 m";
  s.hfText = "0,08 m";
  s.compressedBelow = below;
  return s;
}

// A section checked cracked: its neutral axis at depth x.
SectionSketch Axis(SectionSketch s, double x, const char* text = "10,39 cm") {
  s.neutralAxis = x;
  s.neutralAxisText = text;
  return s;
}

// A T of the crack check: with its height, no compression bars.
SectionSketch CheckedTee(double bf, double hf, double x) {
  // The height and the axis add two labels to the four of a T, hence the six in the table.
  SectionSketch s = Tee(bf, hf, false);
  s.h = 0.6;
  s.hText = "0,6 m";
  s.d = 0.55;
  return Axis(s, x);
}

TEST(SectionSketch, TextsTouchNoLineNoBarAndNoOtherText) {
  // `tension` is the most bars allowed; `compression` and `labels` must match exactly.
  struct Case {
    const char* name;
    SectionSketch sketch;
    std::size_t tension, compression, labels;
  };
  SectionSketch longTexts = Rect(0.2, 0.5, 0.45, 0.04);
  longTexts.bwText = "1,23456789012345E+300 m";
  longTexts.dText = "0,123456789012345 m";
  const Case cases[] = {
      {"simple", Rect(0.2, 0.5, 0.45), 3, 0, 3},
      {"double", Rect(0.2, 0.5, 0.45, 0.04), 3, 2, 4},
      {"tiny d'", Rect(0.2, 0.5, 0.45, 0.005), 3, 2, 4},
      {"d' near d", Rect(0.2, 0.5, 0.45, 0.44), 3, 2, 4},
      {"d near h", Rect(0.2, 0.5, 0.499), 3, 0, 3},
      {"wide and shallow", Rect(1.5, 0.2, 0.17, 0.03), 3, 2, 4},
      {"narrow and deep", Rect(0.12, 1.2, 1.1), 2, 0, 3},
      {"long texts", longTexts, 3, 2, 4},
      {"T positive", Tee(0.8, 0.08, false), 3, 0, 4},
      {"T negative", Tee(0.8, 0.08, true), 3, 0, 4},
      {"T double", Tee(0.8, 0.08, false, 0.04), 3, 2, 5},
      {"T negative double", Tee(0.8, 0.08, true, 0.04), 3, 2, 5},
      {"T deep flange", Tee(0.6, 0.45, false), 3, 0, 4},
      {"axis in the web", CheckedTee(0.8, 0.1, 0.104), 3, 0, 6},
      {"axis in the flange", CheckedTee(1.2, 0.15, 0.063), 3, 0, 6},
      {"axis at the top", CheckedTee(0.8, 0.1, 0.004), 3, 0, 6},
      {"axis near the bars", CheckedTee(0.8, 0.1, 0.54), 3, 0, 6},
      {"axis of a rectangle", Axis(Rect(0.2, 0.5, 0.45), 0.16, "16 cm"), 3, 0, 4},
      {"axis long text", Axis(Rect(0.2, 0.5, 0.45), 0.16, "0,123456789012345 cm"), 3, 0, 4},
      {"axis and d'", Axis(Rect(0.2, 0.5, 0.45, 0.04), 0.16), 3, 2, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SketchLayout g = LayOutSection(c.sketch);
    ASSERT_FALSE(g.bounds.isEmpty());
    // Three bars where the web has room for them, else two.
    EXPECT_GE(g.tensionBars.size(), 2u);
    // With the floor of two above, the 2 of "narrow and deep" demands exactly two bars.
    EXPECT_LE(g.tensionBars.size(), c.tension);
    EXPECT_EQ(g.compressionBars.size(), c.compression);
    // Checked before the loop, since a layout that dropped a text would have nothing left to
    // collide. A failed ASSERT ends the whole test, not just this case.
    ASSERT_EQ(g.labels.size(), c.labels);
    const std::vector<QLineF> lines = Strokes(g);
    for (std::size_t i = 0; i < g.labels.size(); ++i) {
      const QRectF box = g.labels[i].box;
      EXPECT_TRUE(g.bounds.contains(box)) << g.labels[i].text.toStdString();
      for (const QLineF& l : lines) {
        EXPECT_FALSE(Crosses(l, box)) << g.labels[i].text.toStdString() << " crosses a line";
      }
      for (const auto* bars : {&g.tensionBars, &g.compressionBars}) {
        for (QPointF b : *bars) {
          // The square around the bar stands for its circle, a little stricter at the corners.
          const QRectF bar(b - QPointF(kit::kBarRadius, kit::kBarRadius),
                           QSizeF(2 * kit::kBarRadius, 2 * kit::kBarRadius));
          EXPECT_FALSE(box.intersects(bar)) << g.labels[i].text.toStdString() << " on a bar";
        }
      }
      // Starting at i + 1 takes each pair once and never sets a box against itself. Boxes sharing
      // only an edge do not intersect.
      for (std::size_t j = i + 1; j < g.labels.size(); ++j) {
        EXPECT_FALSE(box.intersects(g.labels[j].box))
            << g.labels[i].text.toStdString() << " on " << g.labels[j].text.toStdString();
      }
    }
  }
}

// y grows downwards, so a greater y is lower in the drawing. The sketches differ only in
// compressedBelow, so one flange line serves both.
TEST(SectionSketch, UnderANegativeMomentTheTensionBarsStandInTheFlange) {
  const SketchLayout pos = LayOutSection(Tee(0.8, 0.08, false));
  const SketchLayout neg = LayOutSection(Tee(0.8, 0.08, true));
  const qreal flange = pos.outline[2].y();  // the underside of the flange
  EXPECT_GT(pos.tensionBars[0].y(), flange);
  EXPECT_LT(neg.tensionBars[0].y(), flange);
}

// Under a flange of 0.1 an axis at 0.104 falls just into the web and spans only that; at 0.063 in
// a flange of 0.15 it spans the whole flange.
TEST(SectionSketch, TheNeutralAxisCrossesTheFlangeWithinItElseTheWeb) {
  const SketchLayout none = LayOutSection(Tee(0.8, 0.08, false));
  EXPECT_TRUE(none.neutralAxis.isNull());
  const SketchLayout web = LayOutSection(CheckedTee(0.8, 0.1, 0.104));
  const SketchLayout flange = LayOutSection(CheckedTee(1.2, 0.15, 0.063));
  for (const SketchLayout* g : {&web, &flange}) {
    ASSERT_FALSE(g->neutralAxis.isNull());
    EXPECT_EQ(g->neutralAxis.y1(), g->neutralAxis.y2());
  }
  const qreal webWidth = web.outline[4].x() - web.outline[5].x();
  EXPECT_NEAR(web.neutralAxis.length(), webWidth, 1e-9);
  EXPECT_GT(web.neutralAxis.y1(), web.outline[2].y());  // below the flange
  // Corner 1's x serves as the flange's width, which takes the outline's left edge to be at x = 0.
  EXPECT_NEAR(flange.neutralAxis.length(), flange.outline[1].x(), 1e-9);
  EXPECT_LT(flange.neutralAxis.y1(), flange.outline[2].y());
}

// In turn: no width, d beyond h, a negative d, d' beyond d, an enormous width, then an axis at the
// top edge, at the full height and above the section.
TEST(SectionSketch, NothingForASectionThatCannotBeDrawn) {
  for (const SectionSketch& s : {Rect(0, 0.5, 0.45), Rect(0.2, 0.5, 0.6), Rect(0.2, 0.5, -1),
                                 Rect(0.2, 0.5, 0.45, 0.5), Rect(1e300, 0.5, 0.45),
                                 Axis(Rect(0.2, 0.5, 0.45), 0), Axis(Rect(0.2, 0.5, 0.45), 0.5),
                                 Axis(Rect(0.2, 0.5, 0.45), -0.1)}) {
    EXPECT_TRUE(LayOutSection(s).bounds.isEmpty());
    QImage image(100, 100, QImage::Format_ARGB32);
    QPainter p(&image);
    PaintSection(p, QRectF(0, 0, 100, 100), s);  // paints nothing, and does not fail
  }
}

}  // namespace
}  // namespace dorva::gui

int main(int argc, char** argv) {
  // Fonts need an application; the tests need no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The platform variable is read as the application is built, so it is set before; a value
  // already given is kept.
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
