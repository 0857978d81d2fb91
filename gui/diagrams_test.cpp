// The drawings of a calculation's outcome: they stay inside the rectangle
// they are given, whatever its shape, and the windows' pictures follow each
// calculation, clearing after one that fails.
#include "gui/diagrams.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "common/testing/fake_host.h"
#include "crack_check/unit8.h"
#include "gui/screenshot.h"
#include "gui/views.h"
#include "rect_design/unit1.h"
#include "rect_detailing/unit3.h"
#include "tee_design/strain_geometry.h"
#include "tee_design/unit2_values.h"
#include "tee_detailing/unit7.h"

namespace dorva::gui {
namespace {

const QColor kPaper(Qt::white);

// Paints into `area` of a white canvas; counts the inked pixels inside it
// and those outside it (antialiasing may spill one pixel).
struct Ink {
  int inside = 0;
  int outside = 0;
};

template <class Paint>
Ink InkOf(QSize canvas, QRectF area, Paint paint) {
  QImage image(canvas, QImage::Format_ARGB32);
  image.fill(kPaper);
  {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    paint(p, area);
  }
  const QRect allowed = area.toAlignedRect().adjusted(-1, -1, 1, 1);
  Ink ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y) == kPaper) continue;
      (allowed.contains(x, y) ? ink.inside : ink.outside)++;
    }
  }
  return ink;
}

// Rectangles of several shapes on a 640×480 canvas.
const QRectF kAreas[] = {
    QRectF(120, 90, 400, 300),  // about the drawing's own shape
    QRectF(250, 40, 140, 400),  // tall and narrow
    QRectF(40, 200, 560, 90),   // wide and low
    QRectF(300, 220, 60, 50),   // small
};

strain::StrainGeometry Strain(strain::Domain domain, std::optional<double> h, double d, double x,
                              double epsc, double epss, bool atLimit = false) {
  std::optional<strain::StrainGeometry> g =
      strain::Describe(domain, h, d, x, {epsc, epss}, atLimit, U',');
  EXPECT_TRUE(g.has_value());
  if (atLimit && g) g->note = "x no limite x/d lim: armadura dupla";
  return g.value_or(strain::StrainGeometry{});
}

TEST(StrainDiagramPainting, StaysInsideItsArea) {
  EnsureQtApplication();
  const std::pair<const char*, strain::StrainGeometry> cases[] = {
      {"2a", Strain(strain::Domain::D2a, 0.5, 0.45, 0.069, 1.81, 10)},
      {"2b", Strain(strain::Domain::D2b, 0.5, 0.45, 0.098, 2.77, 10)},
      {"3", Strain(strain::Domain::D3, 0.5, 0.45, 0.146, 3.5, 7.26)},
      {"4 at the limit", Strain(strain::Domain::D4, 0.5, 0.45, 0.283, 3.5, 2.07, true)},
      {"no moment", Strain(strain::Domain::D2a, 0.5, 0.45, 0, 0, 10)},
      {"without h", Strain(strain::Domain::D2, std::nullopt, 0.5, 0.065, 1.49, 10)},
      {"steel compressed", Strain(strain::Domain::D4, std::nullopt, 0.5, 0.6, 3.5, -0.58)},
      {"h below d", Strain(strain::Domain::D3, 0.3, 0.45, 0.146, 3.5, 7.26)},
  };
  for (const auto& [name, g] : cases) {
    for (const QRectF& area : kAreas) {
      SCOPED_TRACE(std::string(name) + " in " + std::to_string(area.width()) + "×" +
                   std::to_string(area.height()));
      const Ink ink = InkOf({640, 480}, area, [&](QPainter& p, const QRectF& a) {
        PaintStrainDiagram(p, a, g);
      });
      EXPECT_GT(ink.inside, 0);
      EXPECT_EQ(ink.outside, 0);
    }
  }
}

// Whether a line drawn `width` wide passes through `r`, found by walking
// along it in steps far below a pixel.
bool StrokeMeets(const Stroke& s, const QRectF& r) {
  const QRectF grown = r.adjusted(-s.width / 2, -s.width / 2, s.width / 2, s.width / 2);
  const int steps = std::max(1, static_cast<int>(s.line.length() / 0.1));
  for (int i = 0; i <= steps; ++i) {
    if (grown.contains(s.line.pointAt(static_cast<qreal>(i) / steps))) return true;
  }
  return false;
}

// Every text within the drawing's box, clear of every line and of every
// other text.
void ExpectTextsClear(const DrawingLayout& d) {
  ASSERT_FALSE(d.texts.empty());
  for (std::size_t i = 0; i < d.texts.size(); ++i) {
    const PlacedText& t = d.texts[i];
    SCOPED_TRACE(t.text.toStdString());
    EXPECT_TRUE(d.box.contains(t.rect));
    for (const Stroke& s : d.strokes) {
      EXPECT_FALSE(StrokeMeets(s, t.rect))
          << "crosses the line " << s.line.x1() << "," << s.line.y1() << " – " << s.line.x2()
          << "," << s.line.y2();
    }
    for (const CircleStroke& c : d.circles) {
      const QPointF nearest(std::clamp(c.centre.x(), t.rect.left(), t.rect.right()),
                            std::clamp(c.centre.y(), t.rect.top(), t.rect.bottom()));
      EXPECT_GT(QLineF(nearest, c.centre).length(), c.radius + c.width / 2)
          << "meets the circle at " << c.centre.x() << "," << c.centre.y();
    }
    for (std::size_t j = i + 1; j < d.texts.size(); ++j) {
      EXPECT_FALSE(t.rect.intersects(d.texts[j].rect))
          << "meets " << d.texts[j].text.toStdString();
    }
  }
}

bool HasText(const DrawingLayout& d, const QString& text) {
  for (const PlacedText& t : d.texts) {
    if (t.text == text) return true;
  }
  return false;
}

strain::StrainGeometry Tee(double kx, strain::Domain named, bool negative) {
  Unit2Values u;
  u.d = 0.5;
  u.KX = kx;
  u.KXLIM = 0.5;
  std::optional<strain::StrainGeometry> g = TeeStrain(u, named, negative, U',');
  EXPECT_TRUE(g.has_value());
  return g.value_or(strain::StrainGeometry{});
}

strain::StrainGeometry Limit(double xilim, std::optional<double> h, double d, bool below = false) {
  std::optional<strain::StrainGeometry> g = strain::AtLimit(xilim, h, d, U',');
  EXPECT_TRUE(g.has_value());
  if (g) g->compressedBelow = below;
  return g.value_or(strain::StrainGeometry{});
}

// States from every domain and both moment signs, with long texts too.
std::vector<std::pair<const char*, strain::StrainGeometry>> StrainStates() {
  using strain::Domain;
  return {
      {"2a, tiny x/d", Strain(Domain::D2a, 0.5, 0.45, 0.005, 0.11, 10)},
      {"2a, x = 0,046", Strain(Domain::D2a, 0.5, 0.45, 0.046, 1.14, 10)},
      {"2a", Strain(Domain::D2a, 0.5, 0.45, 0.069, 1.81, 10)},
      {"2b", Strain(Domain::D2b, 0.5, 0.45, 0.098, 2.77, 10)},
      {"3", Strain(Domain::D3, 0.5, 0.45, 0.146, 3.5, 7.26)},
      {"3, steel near εyd", Strain(Domain::D3, 0.5, 0.45, 0.28, 3.5, 2.08)},
      {"limit 0,628", Limit(0.6283, 0.5, 0.45)},
      {"limit 0,5", Limit(0.5, 0.5, 0.45)},
      {"limit 0,4", Limit(0.4, 0.5, 0.45)},
      {"no moment", Strain(Domain::D2a, 0.5, 0.45, 0, 0, 10)},
      {"h below d", Strain(Domain::D3, 0.3, 0.45, 0.146, 3.5, 7.26)},
      {"T, domain 2", Tee(0.13, Domain::D2, false)},
      {"T, domain 3", Tee(0.31, Domain::D3, false)},
      {"T, deep flange: 4 by the strains", Tee(0.7, Domain::D3, false)},
      {"T, x > d", Tee(1.028, Domain::D3, false)},
      {"T, x = d", Tee(1.0, Domain::D3, false)},
      {"T, too small", Limit(0.5, std::nullopt, 0.5)},
      {"T negative, domain 2", Tee(0.1, Domain::D2, true)},
      {"T negative, domain 3", Tee(0.278, Domain::D3, true)},
      {"T negative, tiny x/d", Tee(0.01, Domain::D2, true)},
      {"T negative, too small", Limit(0.4, std::nullopt, 0.5, true)},
      {"huge numbers", Strain(Domain::D3, 123456789.123, 98765432.1, 45678901.234, 3.5,
                              4.07)},
      {"huge strains", Strain(Domain::D2b, 0.5, 0.45, 0.2, 12345678.91, 98765432.1)},
  };
}

// The texts of the strain diagram meet no line and no other text, in every
// state, as laid out for any device.
TEST(StrainDiagramLayout, NoTextCrossesALineOrAnotherText) {
  EnsureQtApplication();
  for (const auto& [name, g] : StrainStates()) {
    SCOPED_TRACE(name);
    const StrainLayout d = LayOutStrainDiagram(g);
    ExpectTextsClear(d);
    // Nothing is lost: each value is written, beside the lines or beneath.
    EXPECT_TRUE(HasText(d, QString::fromStdString(g.domainName)) ||
                g.domainName.size() > 30);
    EXPECT_TRUE(HasText(d, QStringLiteral("LN  x = %1 m").arg(QString::fromStdString(g.xText))));
    EXPECT_TRUE(HasText(d, QStringLiteral("εs = %1‰").arg(QString::fromStdString(g.epssText))));
    EXPECT_TRUE(HasText(d, QStringLiteral("εc = %1‰").arg(QString::fromStdString(g.epscText))));
  }
}

// A negative moment on a T is drawn as it acts: the compressed face and its
// shortening below, the steel above, each text on its own side.
TEST(StrainDiagramLayout, NegativeMomentCompressedBelow) {
  EnsureQtApplication();
  for (bool negative : {false, true}) {
    SCOPED_TRACE(negative ? "negative" : "positive");
    const StrainLayout d = LayOutStrainDiagram(Tee(0.278, strain::Domain::D3, negative));
    const qreal face = d.faceLine.y1(), steel = d.steelLine.y1(), axis = d.axis.y1();
    EXPECT_EQ(face > steel, negative);
    EXPECT_EQ(d.steel.y() < axis, negative);
    EXPECT_EQ(d.shortening.boundingRect().center().y() > axis, negative);
    EXPECT_EQ(d.lengthening.boundingRect().center().y() < axis, negative);
    EXPECT_DOUBLE_EQ(d.pivot.y(), face);
    for (const PlacedText& t : d.texts) {
      if (t.text.startsWith(QStringLiteral("εc"))) {
        EXPECT_EQ(t.rect.center().y() > axis, negative);
      }
      if (t.text.startsWith(QStringLiteral("εs"))) {
        EXPECT_EQ(t.rect.center().y() < axis, negative);
      }
      if (t.text.startsWith(QStringLiteral("pivô"))) {
        EXPECT_EQ(t.text.contains(QStringLiteral("face inferior")), negative) << t.text.toStdString();
      }
    }
  }
}

// Every glyph painted falls within the room its text was given, at the
// screen's scale, at twice it (a high-resolution screen) and on a page of
// a printer's resolution, so that the geometry the tests read is the one
// drawn.
TEST(StrainDiagramLayout, GlyphsStayInTheirRoomAtEveryScale) {
  EnsureQtApplication();
  struct Scale {
    const char* name;
    QSize canvas;
    qreal ratio;
  };
  const Scale scales[] = {{"1", {300, 260}, 1}, {"2", {300, 260}, 2}, {"page", {1240, 1070}, 1}};
  for (const auto& [name, g] : StrainStates()) {
    const StrainLayout d = LayOutStrainDiagram(g);
    for (const Scale& sc : scales) {
      SCOPED_TRACE(std::string(name) + " at " + sc.name);
      QImage image(sc.canvas * sc.ratio, QImage::Format_ARGB32);
      image.setDevicePixelRatio(sc.ratio);
      image.fill(kPaper);
      const QRectF area(QPointF(0, 0), QSizeF(sc.canvas));
      QTransform toDevice;
      {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        PaintLaidOutTexts(p, area, d);
        const qreal k = std::min(area.width() / d.box.width(), area.height() / d.box.height());
        toDevice.translate(area.center().x(), area.center().y());
        toDevice.scale(k, k);
        toDevice.translate(-d.box.center().x(), -d.box.center().y());
        toDevice *= QTransform::fromScale(sc.ratio, sc.ratio);
      }
      std::vector<QRect> rooms;
      for (const PlacedText& t : d.texts) {
        rooms.push_back(toDevice.mapRect(t.rect).toAlignedRect().adjusted(-1, -1, 1, 1));
      }
      int stray = 0;
      for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
          if (image.pixelColor(x, y) == kPaper) continue;
          bool within = false;
          for (const QRect& r : rooms) within = within || r.contains(x, y);
          if (!within) ++stray;
        }
      }
      EXPECT_EQ(stray, 0);
    }
  }
}

detailing::LayoutRecord Record(double bw, double h, int layers, bool compression) {
  detailing::LayoutRecord r;
  r.bw = bw;
  r.h = h;
  r.c = 30;
  r.phit = 5;
  r.av = 20;
  r.W = bw * 1000 - 70;
  r.tension = {2 * layers, 20, 2, layers, r.W - 41.6};
  for (int i = 0; i < layers; ++i) r.y[static_cast<std::size_t>(i)] = 4.5 + 4 * i;
  r.ycg = 4.5 + 2 * (layers - 1);
  r.dreal = h - r.ycg / 100;
  if (compression) r.compression = detailing::LaidOption{2, 16, 2, 1, r.W - 33.28};
  return r;
}

// The same with a T's flange on top.
detailing::LayoutRecord TeeRecord(double bw, double h, int layers, bool compression, double bf,
                                  double hf) {
  detailing::LayoutRecord r = Record(bw, h, layers, compression);
  r.bf = bf;
  r.hf = hf;
  return r;
}

TEST(BarLayoutPainting, StaysInsideItsArea) {
  EnsureQtApplication();
  const std::pair<const char*, detailing::LayoutRecord> cases[] = {
      {"three layers and compression, broken", Record(0.15, 0.6, 3, true)},
      {"one layer, bottom only", Record(0.2, 0.5, 1, false)},
      {"squat, whole", Record(0.3, 0.4, 2, true)},
      {"very tall", Record(0.12, 1.5, 2, true)},
      {"very wide", Record(1.2, 0.3, 1, false)},
      {"T, wide flange, broken", TeeRecord(0.15, 0.6, 3, true, 0.8, 0.1)},
      {"T, squat, whole", TeeRecord(0.3, 0.4, 1, false, 1.2, 0.12)},
  };
  for (const auto& [name, record] : cases) {
    const detailing::BarLayoutGeometry g = detailing::BarLayoutOf(record, U',');
    for (const QRectF& area : kAreas) {
      SCOPED_TRACE(std::string(name) + " in " + std::to_string(area.width()) + "×" +
                   std::to_string(area.height()));
      const Ink ink = InkOf({640, 480}, area, [&](QPainter& p, const QRectF& a) {
        PaintBarLayout(p, a, g);
      });
      EXPECT_GT(ink.inside, 0);
      EXPECT_EQ(ink.outside, 0);
    }
  }
}

// The labels of the layers, a_h, a_v, the dimensions and the legend meet
// no line (section, stirrup, bars, dimension and leader lines) and no other
// text, however the layers crowd.
TEST(BarLayoutLayout, NoTextCrossesALineOrAnotherText) {
  EnsureQtApplication();
  struct Case {
    const char* name;
    detailing::LayoutRecord record;
  };
  detailing::LayoutRecord tight = Record(0.15, 0.6, 3, true);
  for (int i = 0; i < 3; ++i) tight.y[static_cast<std::size_t>(i)] = 4.5 + 2.2 * i;
  detailing::LayoutRecord huge = Record(0.2, 0.5, 2, true);
  huge.bw = 123456.789;
  huge.h = 98765.4321;
  huge.dreal = 98765.4;
  const Case cases[] = {
      {"three layers and compression, broken", Record(0.15, 0.6, 3, true)},
      {"one layer", Record(0.2, 0.5, 1, false)},
      {"squat, whole", Record(0.3, 0.4, 2, true)},
      {"very tall", Record(0.12, 1.5, 2, true)},
      {"very wide", Record(1.2, 0.3, 1, false)},
      {"layers crowded", tight},
      {"huge numbers", huge},
      {"T, wide flange, broken", TeeRecord(0.15, 0.6, 3, true, 0.8, 0.1)},
      {"T, squat, whole", TeeRecord(0.3, 0.4, 1, false, 1.2, 0.12)},
      {"T, flange narrower than the web", TeeRecord(0.3, 0.6, 2, false, 0.15, 0.1)},
      {"T, flange the whole height", TeeRecord(0.2, 0.5, 1, true, 0.6, 0.5)},
      {"T, tall with compression", TeeRecord(0.12, 1.5, 2, true, 0.5, 0.08)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const detailing::BarLayoutGeometry g = detailing::BarLayoutOf(c.record, U',');
    const DrawingLayout d = LayOutBarLayout(g);
    ExpectTextsClear(d);
    for (const detailing::BarLayer& layer : g.tension) {
      EXPECT_TRUE(HasText(d, QString::fromStdString(layer.label))) << layer.label;
    }
  }
}

// A T's flange is drawn to scale on top of the web, its thickness whole,
// its sizes written beneath; one much wider than the web is cut short at
// two and a half webs, with break lines at its ends.
TEST(BarLayoutLayout, FlangeOnTopOfTheWeb) {
  EnsureQtApplication();
  struct Case {
    const char* name;
    detailing::LayoutRecord record;
    double widthDrawn;  // of the flange, in webs
  };
  for (const Case& c : {Case{"broken", TeeRecord(0.15, 0.6, 3, true, 0.3, 0.1), 2},
                        Case{"whole", TeeRecord(0.3, 0.4, 1, false, 0.6, 0.12), 2},
                        Case{"cut, broken", TeeRecord(0.15, 0.6, 3, true, 0.8, 0.1), 2.5},
                        Case{"cut, whole", TeeRecord(0.3, 0.4, 1, false, 1.2, 0.12), 2.5}}) {
    SCOPED_TRACE(c.name);
    const detailing::BarLayoutGeometry g = detailing::BarLayoutOf(c.record, U',');
    ASSERT_TRUE(g.tee());
    const DrawingLayout d = LayOutBarLayout(g);
    // The section's horizontal edges: the top face across the flange, the
    // bottom face across bw, and the flange's underside on both sides of
    // the web.
    qreal topRow = 1e9, bottomRow = -1e9;
    for (const Stroke& s : d.strokes) {
      if (s.width != 1.4 || s.line.dy() != 0) continue;
      topRow = std::min(topRow, s.line.y1());
      bottomRow = std::max(bottomRow, s.line.y1());
    }
    qreal top = 0, bottom = 0, undersideRow = 0;
    int underside = 0;
    for (const Stroke& s : d.strokes) {
      if (s.width != 1.4 || s.line.dy() != 0) continue;
      if (s.line.y1() == topRow) {
        top = std::abs(s.line.dx());
      } else if (s.line.y1() == bottomRow) {
        bottom = std::abs(s.line.dx());
      } else {
        ++underside;
        undersideRow = s.line.y1();
      }
    }
    EXPECT_NEAR(top / bottom, c.widthDrawn, 1e-9);
    EXPECT_EQ(underside, 2);
    EXPECT_NEAR((undersideRow - topRow) / bottom, g.hf / g.bw, 1e-9);
    // The flange's ends: its sides, or break lines where it is cut.
    int sides = 0, breaks = 0;
    for (const Stroke& s : d.strokes) {
      if (s.line.dx() != 0 || std::min(s.line.y1(), s.line.y2()) > topRow + 1e-9) continue;
      if (s.width == 1.4 && std::max(s.line.y1(), s.line.y2()) == undersideRow) ++sides;
      if (s.width == 1.0) ++breaks;
    }
    EXPECT_EQ(sides, c.widthDrawn < 2.5 ? 2 : 0);
    EXPECT_EQ(breaks, c.widthDrawn < 2.5 ? 0 : 2);
    EXPECT_TRUE(HasText(d, QStringLiteral("bf = %1 m    hf = %2 m")
                               .arg(QString::fromStdString(g.bfText),
                                    QString::fromStdString(g.hfText))));
  }
}

// A paint device that keeps what is painted on it, in the drawing's own
// units (the engine takes every transform itself): the ellipses, the
// rectangles, the polylines (a line apart) and the texts.
class RecordingEngine : public QPaintEngine {
 public:
  RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState&) override {}
  Type type() const override { return QPaintEngine::User; }
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawEllipse(const QRectF& r) override { ellipses.push_back(r); }
  void drawRects(const QRectF* r, int n) override { rects.insert(rects.end(), r, r + n); }
  void drawLines(const QLineF*, int n) override { lineCount += n; }
  void drawPolygon(const QPointF* points, int n, PolygonDrawMode mode) override {
    if (mode == PolylineMode) polylines.emplace_back(points, points + n);
  }
  // A text comes in runs of one font each.
  void drawTextItem(const QPointF&, const QTextItem& item) override { text += item.text(); }

  std::vector<QRectF> ellipses, rects;
  std::vector<std::vector<QPointF>> polylines;
  int lineCount = 0;
  QString text;
};

class RecordingDevice : public QPaintDevice {
 public:
  QPaintEngine* paintEngine() const override { return &engine; }
  mutable RecordingEngine engine;

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth: return 640;
      case PdmHeight: return 480;
      case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
      case PdmDepth: return 32;
      default: return QPaintDevice::metric(m);
    }
  }
};

// What the bar layout paints is what it laid out: each bar once, as a
// circle (never a square) of its radius about its centre; each break line
// once, through the points laid out; the concrete's rectangles; every text.
TEST(BarLayoutPainting, PaintsWhatItLaidOut) {
  EnsureQtApplication();
  const std::pair<const char*, detailing::LayoutRecord> cases[] = {
      {"three layers and compression, broken", Record(0.15, 0.6, 3, true)},
      {"squat, whole", Record(0.3, 0.4, 2, true)},
      {"T, wide flange, broken", TeeRecord(0.15, 0.6, 3, true, 0.8, 0.1)},
      {"T, squat, whole", TeeRecord(0.3, 0.4, 1, false, 1.2, 0.12)},
  };
  for (const auto& [name, record] : cases) {
    SCOPED_TRACE(name);
    const detailing::BarLayoutGeometry g = detailing::BarLayoutOf(record, U',');
    const BarLayoutDrawing d = LayOutBarLayout(g);
    RecordingDevice device;
    {
      QPainter p(&device);
      PaintBarLayout(p, QRectF(0, 0, 640, 480), g);
    }
    const RecordingEngine& painted = device.engine;
    std::vector<QRectF> bars, concrete;
    std::vector<std::vector<QPointF>> breaks;
    for (const detailing::SectionBand& band : d.section.bands) {
      for (const drawing::Circle& c : band.bars) {
        bars.push_back(QRectF(c.centre.x - c.radius, c.centre.y - c.radius, 2 * c.radius,
                              2 * c.radius));
      }
      for (const drawing::Box& b : band.concrete) {
        concrete.push_back(QRectF(QPointF(b.left, b.top), QPointF(b.right, b.bottom)));
      }
      for (const auto& zigzag : band.breaks) {
        breaks.emplace_back();
        for (drawing::Point p : zigzag) breaks.back().push_back(QPointF(p.x, p.y));
      }
    }
    int shown = 0;
    for (const auto* layers : {&g.tension, &g.compression}) {
      for (const detailing::BarLayer& l : *layers) shown += static_cast<int>(l.x.size());
    }
    EXPECT_EQ(static_cast<int>(bars.size()), shown);
    EXPECT_EQ(painted.ellipses, bars);
    EXPECT_EQ(painted.rects, concrete);
    EXPECT_EQ(painted.polylines, breaks);
    QString texts;
    for (const PlacedText& t : d.texts) texts += t.text;
    EXPECT_EQ(painted.text, texts);
    EXPECT_GT(painted.lineCount, 0);
  }
}

TEST(Beside, EachDrawingInItsShare) {
  EnsureQtApplication();
  auto fill = [](QColor colour) {
    return [colour](QPainter& p, const QRectF& a) { p.fillRect(a, colour); };
  };
  const PictureFn both = Beside(fill(Qt::red), fill(Qt::blue), 0.25);
  QImage image(400, 100, QImage::Format_ARGB32);
  image.fill(kPaper);
  {
    QPainter p(&image);
    both(p, QRectF(0, 0, 400, 100));
  }
  EXPECT_EQ(image.pixelColor(10, 50), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(99, 50), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(100, 50), QColor(Qt::blue));
  EXPECT_EQ(image.pixelColor(399, 50), QColor(Qt::blue));
}

TEST(GeometryPictures, AFaultDrawsNothing) {
  EnsureQtApplication();
  const PictureFn strainFault =
      StrainPicture([]() -> std::optional<strain::StrainGeometry> { throw std::runtime_error("x"); });
  const PictureFn none = BarLayoutPicture([] { return std::optional<detailing::BarLayoutGeometry>(); });
  for (const PictureFn& paint : {strainFault, none}) {
    const Ink ink = InkOf({200, 200}, QRectF(0, 0, 200, 200), paint);
    EXPECT_EQ(ink.inside + ink.outside, 0);
  }
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// A window of a fresh run shown offscreen, with its picture watched.
template <class FormT>
class ShownWindow {
 public:
  ShownWindow() {
    EnsureQtApplication();
    dialog_ = CreateView(form);
    picture_ = dialog_->binding().WidgetOf(form.Image1);
    picture_->installEventFilter(&counter_);
    dialog_->setAttribute(Qt::WA_DontShowOnScreen);
    dialog_->show();
    QApplication::processEvents();
  }
  ~ShownWindow() { dialog_->hide(); }

  // Presses `button` as a person does.
  void Press(dorva::Button& button) {
    counter_.paints = 0;
    QTest::mouseClick(dialog_->binding().WidgetOf(button), Qt::LeftButton);
    QApplication::processEvents();
  }
  QImage Picture() const { return picture_->grab().toImage(); }
  int paints() const { return counter_.paints; }
  // The right part of the picture, where the outcome is drawn.
  QImage Outcome(qreal leftShare) const {
    const QImage all = Picture();
    const int split = static_cast<int>(all.width() * leftShare) + 2;
    return all.copy(split, 0, all.width() - split, all.height());
  }

  testing::FakeHost host;
  Program program{host};
  FormT form{program};

 private:
  std::unique_ptr<FormDialog> dialog_;
  QWidget* picture_ = nullptr;
  PaintCounter counter_;
};

bool Blank(const QImage& image) {
  const QColor first = image.pixelColor(0, 0);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y) != first) return false;
    }
  }
  return true;
}

TEST(DesignWindowPicture, StrainDiagramFollowsEachCalcular) {
  ShownWindow<TForm1> w;
  TForm1& f = w.form;
  ASSERT_TRUE(Blank(w.Outcome(0.4)));
  for (auto [control, text] : {std::pair<Control*, const char*>{&f.edtBw, "0,2"},
                               {&f.edtD, "0,45"}, {&f.edtH, "0,5"}, {&f.edtmg1, "50"},
                               {&f.edtmg2, "30"}, {&f.edtmq, "20"}, {&f.edtFCK, "25"},
                               {&f.edtGAMAC, "1,4"}, {&f.edtGAMAS, "1,15"}}) {
    f.EditText(*control, text);
  }
  for (ComboBox* c : {&f.ComboBox4, &f.ComboBox5, &f.ComboBox6}) f.Pick(*c, "1,4");
  f.Pick(f.ComboBox1, "0,628");

  w.Press(f.Button1);
  ASSERT_TRUE(w.host.TakeMessages().empty());
  EXPECT_GT(w.paints(), 0);
  EXPECT_FALSE(Blank(w.Outcome(0.4)));
  const QImage domain3 = w.Picture();

  f.EditText(f.edtmg1, "20");
  f.EditText(f.edtmg2, "10");
  f.EditText(f.edtmq, "10");
  w.Press(f.Button1);
  EXPECT_GT(w.paints(), 0);
  EXPECT_NE(w.Picture(), domain3);
  EXPECT_FALSE(Blank(w.Outcome(0.4)));

  f.EditText(f.edtH, "x");
  w.Press(f.Button1);
  EXPECT_EQ(w.host.TakeMessages().size(), 1u);
  EXPECT_GT(w.paints(), 0);
  EXPECT_TRUE(Blank(w.Outcome(0.4)));
}

TEST(DetailingWindowPicture, BarsFollowEachDetalhar) {
  ShownWindow<TForm3> w;
  TForm3& f = w.form;
  ASSERT_TRUE(Blank(w.Outcome(0.5)));
  f.Pick(f.ComboBox1, "II-  Moderada");
  f.Pick(f.ComboBox2, "10 mm");
  f.Pick(f.ComboBox4, "Brita 1  (19mm)");
  f.Pick(f.ComboBox3, "Armadura dupla");
  for (auto [control, text] : {std::pair<Control*, const char*>{&f.edtBw, "0,15"},
                               {&f.edtH, "0,6"}, {&f.edtD, "0,55"}, {&f.edtFIE, "5"},
                               {&f.edtFCK, "25"}, {&f.edtGAMAC, "1,4"}, {&f.edtGAMAS, "1,15"},
                               {&f.edtAST, "18"}, {&f.edtASTLINHA, "4"}}) {
    f.EditText(*control, text);
  }
  w.Press(f.Button2);
  EXPECT_TRUE(Blank(w.Outcome(0.5)));
  w.Press(f.Button1);
  ASSERT_TRUE(w.host.TakeMessages().empty());
  EXPECT_GT(w.paints(), 0);
  EXPECT_FALSE(Blank(w.Outcome(0.5)));

  // A "Detalhar" that stops with an error clears the bars.
  f.EditText(f.edtH, "");
  w.Press(f.Button1);
  EXPECT_EQ(w.host.TakeMessages().size(), 1u);
  EXPECT_GT(w.paints(), 0);
  EXPECT_TRUE(Blank(w.Outcome(0.5)));
}

TEST(DetailingWindowPicture, TheTeeDrawsItsBarsInTheTee) {
  ShownWindow<TForm7> w;
  TForm7& f = w.form;
  ASSERT_TRUE(Blank(w.Outcome(0.5)));
  f.Pick(f.ComboBox1, "II-  Moderada");
  f.Pick(f.ComboBox2, "10 mm");
  f.Pick(f.ComboBox4, "Brita 1  (19mm)");
  for (auto [control, text] : {std::pair<Control*, const char*>{&f.edtBw, "0,15"},
                               {&f.edtH, "0,6"}, {&f.edtD, "0,55"}, {&f.edtBf, "0,6"},
                               {&f.edtHf, "0,1"}, {&f.edtFIE, "5"}, {&f.edtFCK, "25"},
                               {&f.edtGAMAC, "1,4"}, {&f.edtGAMAS, "1,15"}, {&f.edtAST, "8"}}) {
    f.EditText(*control, text);
  }
  w.Press(f.Button2);
  w.Press(f.Button1);
  ASSERT_TRUE(w.host.TakeMessages().empty());
  EXPECT_GT(w.paints(), 0);
  EXPECT_FALSE(Blank(w.Outcome(0.5)));
}

// The T crack-width window draws the section its last "Verificar" read, with
// the Stage II neutral axis; before a check, and after one that stopped
// before the section was read, the T with the names of its sizes.
TEST(TeeCrackWindowPicture, TheSectionFollowsEachVerificar) {
  ShownWindow<TForm8> w;
  TForm8& f = w.form;
  const QImage named = w.Picture();
  ASSERT_FALSE(Blank(named));
  f.Pick(f.ComboBox7, "II-  Moderada");
  for (auto [control, text] : {std::pair<Control*, const char*>{&f.edtmg1, "80"},
                               {&f.edtmg2, "20"}, {&f.edtmq, "40"}, {&f.edtMD, "190"},
                               {&f.edtBw, "0,2"}, {&f.edtH, "0,6"}, {&f.edtBf, "0,8"},
                               {&f.edtHf, "0,1"}, {&f.edtD, "0,55"}, {&f.edtFCK, "30"},
                               {&f.edtGAMAC, "1,4"}, {&f.edtes, "210000"}, {&f.edtps1, "0,4"},
                               {&f.edtFIB, "16"}, {&f.edtAS, "12"}}) {
    f.EditText(*control, text);
  }
  w.Press(f.Button2);
  ASSERT_TRUE(w.host.TakeMessages().empty());
  EXPECT_GT(w.paints(), 0);
  const QImage web = w.Picture();
  EXPECT_NE(web, named);

  // A wider flange and less steel: the axis moves into the flange.
  f.EditText(f.edtBf, "1,2");
  f.EditText(f.edtHf, "0,15");
  f.EditText(f.edtAS, "6");
  w.Press(f.Button2);
  ASSERT_TRUE(w.host.TakeMessages().empty());
  EXPECT_NE(w.Picture(), web);
  EXPECT_NE(w.Picture(), named);

  f.EditText(f.edtHf, "x");
  w.Press(f.Button2);
  EXPECT_EQ(w.host.TakeMessages().size(), 1u);
  EXPECT_GT(w.paints(), 0);
  EXPECT_EQ(w.Picture(), named);
}

}  // namespace
}  // namespace dorva::gui
