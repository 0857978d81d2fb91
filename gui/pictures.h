// The drawings of the windows: cross-sections with their reinforcement, the
// beam elevation of the main window and the credits icon.
//
// Every drawing is a function of the rectangle it fills, so it scales with
// its widget and stays sharp at any size. A window that needs a drawing of
// its own passes a PictureFn to Binding::Picture.
#pragma once

#include <functional>

#include <QRectF>
#include <QWidget>

class QPainter;

namespace dorva::gui {

enum class PictureKind {
  Blank,               // an empty framed area
  RectSection,         // rectangle, stirrup, 4 bars at the top, 4 at the bottom
  RectSectionNamed,    // the same with "bw", "dt", "d'"
  TeeSection,          // T, 5 bars in the flange, 3 at the bottom of the web
  TeeSectionNamed,     // the same with "bf", "hf", "bw", "dt", "d'"
  RectSectionNamedD,   // rectangle named "bw", "d", "d'"
  TeeSectionNamedD,    // T named "bf", "hf", "bw", "d", "d'"
  BeamElevation,       // the main window's picture: a loaded beam on supports
  CreditsIcon,         // a small emblem beside the credits
  BarLayers,           // bottom of a web: stirrup, 4 bars and 2 above, a_h, a_v, φ, 1ª, 2ª
};

// Paints into `area` (antialiasing already on).
using PictureFn = std::function<void(QPainter&, const QRectF& area)>;

PictureFn PainterFor(PictureKind kind);

void PaintBlank(QPainter& p, const QRectF& area);
// `depthName` names the depth ("dt" or "d"); null draws no dimensions.
void PaintRectSection(QPainter& p, const QRectF& area, const char* depthName);
void PaintTeeSection(QPainter& p, const QRectF& area, const char* depthName);
void PaintBeamElevation(QPainter& p, const QRectF& area);
void PaintCreditsIcon(QPainter& p, const QRectF& area);
// `underTopFace`: the same turned over, the layers under the top face of a
// web (a negative moment's bars), the texts upright.
void PaintBarLayers(QPainter& p, const QRectF& area, bool underTopFace = false);

// A widget that shows one drawing, keeping its aspect inside the widget.
class PictureWidget : public QWidget {
  Q_OBJECT

 public:
  PictureWidget(PictureFn paint, QSize hint, QWidget* parent = nullptr);
  QSize sizeHint() const override { return hint_; }
  QSize minimumSizeHint() const override { return hint_ / 2; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  PictureFn paint_;
  QSize hint_;
};

// The natural size of a drawing of `kind`.
QSize PictureSizeHint(PictureKind kind);

}  // namespace dorva::gui
