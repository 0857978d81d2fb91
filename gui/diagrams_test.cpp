// The drawings of a calculation's outcome: they stay inside the rectangle
// they are given, whatever its shape, and the windows' pictures follow each
// calculation, clearing after one that fails.
#include "gui/diagrams.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "common/testing/fake_host.h"
#include "gui/screenshot.h"
#include "gui/views.h"
#include "rect_design/unit1.h"
#include "rect_detailing/unit3.h"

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

TEST(BarLayoutPainting, StaysInsideItsArea) {
  EnsureQtApplication();
  const std::pair<const char*, detailing::LayoutRecord> cases[] = {
      {"three layers and compression, broken", Record(0.15, 0.6, 3, true)},
      {"one layer, bottom only", Record(0.2, 0.5, 1, false)},
      {"squat, whole", Record(0.3, 0.4, 2, true)},
      {"very tall", Record(0.12, 1.5, 2, true)},
      {"very wide", Record(1.2, 0.3, 1, false)},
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

}  // namespace
}  // namespace dorva::gui
