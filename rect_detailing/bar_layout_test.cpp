// The bars as the detailing window laid them out: the geometry the drawing
// receives after each "Detalhar", driven as a person drives the window.
//
// Every case has φt = 5 mm, γc 1,4, γs 1,15 and the aggregate of 19 mm
// (a_h,min 22,8 mm, a_v,min 20 mm for bars up to 20 mm). Positions by hand:
// the first layer's centres y_1 = c + φt + φ/2 above the bottom face, each
// next one a_v + φ higher; across the width, the clear width W = bw − 2(c + φt)
// holds n bars of 1,04 φ at equal clear spacings (W − 1,04 φ·n)/(n − 1), the
// outer two against the stirrup's legs.
#include "rect_detailing/bar_layout.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/testing/test_session.h"
#include "common/testing/fake_host.h"
#include "rect_detailing/unit3.h"

namespace dorva {
namespace {

using detailing::BarLayer;
using detailing::BarLayoutGeometry;

TEST(LayerCounts, AsTheMemoListsThem) {
  struct Row {
    const char* name;
    int N, m, L;
    std::vector<int> counts;
  };
  const Row rows[] = {
      {"one layer", 4, 4, 1, {4}},
      {"full layers", 6, 2, 3, {2, 2, 2}},
      {"a rest", 10, 4, 3, {4, 4, 2}},
      {"a rest of two in two layers", 5, 3, 2, {3, 2}},
      // One bar over: the last two layers hold m − 1 and 2.
      {"one over in three layers", 7, 3, 3, {3, 2, 2}},
      {"one over in three layers of four", 9, 4, 3, {4, 3, 2}},
      {"one over in two layers", 4, 3, 2, {2, 2}},
      {"raised pair", 4, 2, 2, {2, 2}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const std::vector<int> counts = detailing::LayerCounts(r.N, r.m, r.L);
    EXPECT_EQ(counts, r.counts);
    int total = 0;
    for (int n : counts) total += n;
    EXPECT_EQ(total, r.N);
  }
}

struct Section {
  std::string bw, h, d, fck, as, asl;  // As' only with compression steel
  const char* cls;
  bool compression = false;
};

class BarLayoutTest : public ::testing::Test {
 protected:
  testing::FakeHost host;
  testing::TestSession program{host};
  std::unique_ptr<TForm3> form = std::make_unique<TForm3>(program);

  void Settings(const Section& s) {
    TForm3& f = *form;
    f.Pick(f.ComboBox1, s.cls);
    f.Pick(f.ComboBox2, "10 mm");
    f.Pick(f.ComboBox4, "Brita 1  (19mm)");
    f.Pick(f.ComboBox3, s.compression ? "Armadura dupla" : "Apenas porta estribos");
    f.EditText(f.edtBw, s.bw);
    f.EditText(f.edtH, s.h);
    f.EditText(f.edtD, s.d);
    f.EditText(f.edtFIE, "5");
    f.EditText(f.edtFCK, s.fck);
    f.EditText(f.edtGAMAC, "1,4");
    f.EditText(f.edtGAMAS, "1,15");
    f.EditText(f.edtAST, s.as);
    if (s.compression) f.EditText(f.edtASTLINHA, s.asl);
  }
  // Settings and fields, "Calcular " and "Detalhar".
  void Detail(const Section& s) {
    Settings(s);
    form->Click(form->Button2);
    ASSERT_TRUE(form->Button1.reachable());
    form->Click(form->Button1);
  }
  std::optional<BarLayoutGeometry> Layout() const { return BarLayoutOf(*form); }
};

// The three-layer section: bw 0,15, h 0,6, class II with 10 mm (c = 30),
// As 18 → 6 φ20 (18,9 cm²), As' 4 → 2 φ16. W = 150 − 70 = 80 mm; two bars
// of 20 mm leave 80 − 41,6 = 38,4 mm, three 8,8 < 22,8: m = 2, L = 3.
const Section kThreeLayers{"0,15", "0,6", "0,55", "25", "18", "4", "II-  Moderada", true};

struct LayerRow {
  int bars;
  double phi, y, spacing;
  std::vector<double> x;
  const char* label;
};

void ExpectLayers(const std::vector<BarLayer>& layers, const std::vector<LayerRow>& rows) {
  ASSERT_EQ(layers.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE("layer " + std::to_string(i + 1));
    const BarLayer& got = layers[i];
    const LayerRow& want = rows[i];
    EXPECT_EQ(got.bars, want.bars);
    EXPECT_DOUBLE_EQ(got.phi, want.phi);
    EXPECT_NEAR(got.y, want.y, 1e-9);
    EXPECT_NEAR(got.spacing, want.spacing, 1e-9);
    ASSERT_EQ(got.x.size(), want.x.size());
    for (std::size_t j = 0; j < want.x.size(); ++j) EXPECT_NEAR(got.x[j], want.x[j], 1e-9) << j;
    EXPECT_EQ(got.label, want.label);
  }
}

TEST_F(BarLayoutTest, ThreeLayersWithCompressionBars) {
  Detail(kThreeLayers);
  ASSERT_TRUE(host.messages.empty());
  const std::optional<BarLayoutGeometry> g = Layout();
  ASSERT_TRUE(g.has_value());
  EXPECT_DOUBLE_EQ(g->bw, 150);
  EXPECT_DOUBLE_EQ(g->h, 600);
  EXPECT_DOUBLE_EQ(g->cover, 30);
  EXPECT_DOUBLE_EQ(g->phit, 5);
  EXPECT_DOUBLE_EQ(g->av, 20);
  // y = 30 + 5 + 10, then 40 higher each; centres 35 + 10,4 from each side.
  ExpectLayers(g->tension, {{2, 20, 45, 38.4, {45.4, 104.6}, "1ª: 2 φ20"},
                            {2, 20, 85, 38.4, {45.4, 104.6}, "2ª: 2 φ20"},
                            {2, 20, 125, 38.4, {45.4, 104.6}, "3ª: 2 φ20"}});
  // 2 φ16 at the top: 600 − (30 + 5 + 8); 80 − 2·16,64 = 46,72 between them.
  ExpectLayers(g->compression, {{2, 16, 557, 46.72, {43.32, 106.68}, "As' 1ª: 2 φ16"}});
  EXPECT_NEAR(g->ycg, 85, 1e-9);
  EXPECT_EQ(g->bwText, "0,15");
  EXPECT_EQ(g->hText, "0,6");
  EXPECT_EQ(g->coverText, "30");
  EXPECT_EQ(g->phitText, "5");
  EXPECT_EQ(g->spacingText, "38,4");
  EXPECT_EQ(g->compressionSpacingText, "46,72");
  EXPECT_EQ(g->avText, "20");
  EXPECT_EQ(g->drealText, form->edtdrap.text());
  // A section four times as tall as wide: the bottom with its three layers
  // and the top with its bars, the height between them left out.
  EXPECT_FALSE(g->whole);
  EXPECT_GT(g->bottomShown, 135);  // above the third layer's top, 125 + 10
  EXPECT_GT(g->topShown, 51);      // below the compression bars, 600 − 549
  EXPECT_LT(g->bottomShown + g->topShown, 600);
}

struct LayoutCase {
  const char* name;
  Section section;
  std::vector<LayerRow> tension;
  const char* spacing;
  double ycg;
};

TEST_F(BarLayoutTest, TensionLayouts) {
  const LayoutCase cases[] = {
      // 4 φ12,5 (row 18): W = 130, (130 − 52)/3 = 26; y = 30 + 5 + 6,25.
      {"one layer",
       {"0,2", "0,5", "0,45", "25", "5", "", "II-  Moderada"},
       {{4, 12.5, 41.25, 26, {41.5, 80.5, 119.5, 158.5}, "1ª: 4 φ12,5"}},
       "26",
       41.25},
      // 7 φ10 (row 19), c = 25: W = 90, three fit at 29,4, four do not;
      // the memo's 3, 2, 2 at y = 35, 65, 95, the centroid's weights too;
      // two bars leave 90 − 20,8.
      {"one bar over",
       {"0,15", "0,4", "0,35", "20", "5,2", "", "I -  Fraca"},
       {{3, 10, 35, 29.4, {35.2, 75, 114.8}, "1ª: 3 φ10"},
        {2, 10, 65, 69.2, {35.2, 114.8}, "2ª: 2 φ10"},
        {2, 10, 95, 69.2, {35.2, 114.8}, "3ª: 2 φ10"}},
       "29,4",
       (3 * 35 + 2 * 65 + 2 * 95) / 7.0},
      // 3 φ8 (row 5) in layers of two becomes 4: W = 60, 60 − 16,64 = 43,36.
      {"odd count raised",
       {"0,12", "0,3", "0,26", "20", "1,5", "", "I -  Fraca"},
       {{2, 8, 34, 43.36, {34.16, 85.84}, "1ª: 2 φ8"},
        {2, 8, 62, 43.36, {34.16, 85.84}, "2ª: 2 φ8"}},
       "43,36",
       48},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    form = std::make_unique<TForm3>(program);
    Detail(c.section);
    ASSERT_TRUE(host.TakeMessages().empty());
    const std::optional<BarLayoutGeometry> g = Layout();
    ASSERT_TRUE(g.has_value());
    ExpectLayers(g->tension, c.tension);
    EXPECT_TRUE(g->compression.empty());
    EXPECT_EQ(g->compressionSpacingText, "");
    EXPECT_EQ(g->spacingText, c.spacing);
    EXPECT_NEAR(g->ycg, c.ycg, 1e-9);
    EXPECT_EQ(g->drealText, form->edtdrap.text());
    // Bars stay between the stirrup's legs.
    for (const BarLayer& layer : g->tension) {
      EXPECT_NEAR(layer.x.front() - 0.52 * layer.phi, g->cover + g->phit, 1e-9);
      EXPECT_NEAR(layer.x.back() + 0.52 * layer.phi, g->bw - g->cover - g->phit, 1e-9);
    }
  }
}

struct StopCase {
  const char* name;
  Section section;
  const char* bwNow;   // typed before "Detalhar" when not empty
};

// No bars are drawn where none were laid out.
TEST_F(BarLayoutTest, NothingWhereDetalharStops) {
  const StopCase cases[] = {
      // As_min = 4,14 cm² above the option's 3,75.
      {"below the minimum", {"0,3", "0,8", "0,75", "30", "3,7", "", "II-  Moderada"}, ""},
      // 15,75 cm² above As_max = 14,4.
      {"above the maximum", {"0,12", "0,3", "0,26", "20", "15", "", "I -  Fraca"}, ""},
      // W = 100 − 2·(30 + 5) = 30: not even two bars of 16 mm fit.
      {"bars do not fit", {"0,1", "0,3", "0,26", "20", "4", "", "II-  Moderada"}, ""},
      {"width not a number", {"0,2", "0,5", "0,45", "25", "5", "", "II-  Moderada"}, "0.2"},
  };
  for (const StopCase& c : cases) {
    SCOPED_TRACE(c.name);
    form = std::make_unique<TForm3>(program);
    // A good layout first: a stopped one must not leave it drawn.
    Detail({"0,2", "0,5", "0,45", "25", "5", "", "II-  Moderada"});
    ASSERT_TRUE(Layout().has_value());
    Settings(c.section);
    form->Click(form->Button2);
    if (*c.bwNow) form->EditText(form->edtBw, c.bwNow);
    ASSERT_TRUE(form->Button1.reachable());
    form->Click(form->Button1);
    host.TakeMessages();
    EXPECT_FALSE(Layout().has_value());
  }
}

TEST_F(BarLayoutTest, NothingBeforeDetalharOrAfterANewCalcular) {
  EXPECT_FALSE(Layout().has_value());
  Settings(kThreeLayers);
  form->Click(form->Button2);
  EXPECT_FALSE(Layout().has_value());
  form->Click(form->Button1);
  ASSERT_TRUE(Layout().has_value());
  // New options: the memo is emptied and the bars go with it.
  form->Click(form->Button2);
  EXPECT_FALSE(Layout().has_value());
  form->Click(form->Button1);
  EXPECT_TRUE(Layout().has_value());
  // Another window of the run has laid out nothing itself.
  form = std::make_unique<TForm3>(program);
  EXPECT_FALSE(Layout().has_value());
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(BarLayoutTest, CompressionBarsOnlyWhenLaidOut) {
  Section noCompression = kThreeLayers;
  noCompression.compression = false;
  Detail(noCompression);
  ASSERT_TRUE(Layout().has_value());
  EXPECT_TRUE(Layout()->compression.empty());
  EXPECT_EQ(Layout()->tension.size(), 3u);
  // Without compression bars only the bottom is drawn.
  EXPECT_FALSE(Layout()->whole);
  EXPECT_DOUBLE_EQ(Layout()->topShown, 0);
  EXPECT_TRUE(host.messages.empty());
}

// The part drawn, from the record alone: squat sections whole, tall ones in
// two bands.
TEST(BarLayoutOfRecord, WholeOrInBands) {
  struct Row {
    const char* name;
    double bw, h;
    bool compression;
    bool whole;
  };
  const Row rows[] = {
      {"squat", 0.3, 0.4, false, true},
      {"as tall as 1,6 widths", 0.25, 0.4, true, true},
      {"tall, tension only", 0.2, 0.6, false, false},
      {"tall with compression", 0.15, 0.6, true, false},
      {"bands covering most of it", 0.2, 0.35, true, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    detailing::LayoutRecord rec;
    rec.bw = r.bw;
    rec.h = r.h;
    rec.c = 30;
    rec.phit = 5;
    rec.av = 20;
    rec.W = r.bw * 1000 - 70;
    rec.tension = {2, 20, 2, 1, rec.W - 41.6};
    rec.y[0] = 4.5;
    rec.ycg = 4.5;
    rec.dreal = r.h - 0.045;
    if (r.compression) rec.compression = detailing::LaidOption{2, 10, 2, 1, rec.W - 20.8};
    const BarLayoutGeometry g = detailing::BarLayoutOf(rec, U',');
    EXPECT_EQ(g.whole, r.whole);
    if (g.whole) {
      EXPECT_DOUBLE_EQ(g.bottomShown, g.h);
      EXPECT_DOUBLE_EQ(g.topShown, 0);
    } else {
      EXPECT_GE(g.bottomShown, 55);  // the layer's top, 45 + 10
      EXPECT_LT(g.bottomShown + g.topShown, g.h);
      EXPECT_EQ(g.topShown > 0, r.compression);
    }
    EXPECT_EQ(g.compression.size(), r.compression ? 1u : 0u);
  }
}

}  // namespace
}  // namespace dorva
