#include "gui/memorial_pdf.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <variant>
#include <vector>

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <QAbstractTextDocumentLayout>

#include "common/detailed_section.h"
#include "common/strain.h"
#include "common/symbols.h"
#include "gui/diagrams.h"
#include "gui/pictures.h"
#include "gui/save_file.h"
#include "gui/section_sketch.h"

namespace dorva::gui {

namespace {

constexpr int kDpi = 600;

qreal Mm(qreal mm) { return mm * kDpi / 25.4; }

const QColor kInk(0x20, 0x20, 0x20);
const QColor kHeadingInk(0x1f, 0x3f, 0x7a);
const QColor kWarningInk(0x8a, 0x1c, 0x12);
const QColor kWarningFill(0xfd, 0xf1, 0xd8);
const QColor kRule(0xb0, 0xb0, 0xb0);

QFont FontOf(MemorialStyle style) {
  QFont f(QStringLiteral("Sans Serif"));
  f.setStyleHint(QFont::SansSerif);
  qreal points = 10;
  switch (style) {
    case MemorialStyle::Title: points = 17; f.setBold(true); break;
    case MemorialStyle::Subtitle: points = 11; break;
    case MemorialStyle::Warning: f.setBold(true); break;
    case MemorialStyle::Heading: points = 12.5; f.setBold(true); break;
    case MemorialStyle::StepHead: f.setBold(true); break;
    case MemorialStyle::Case: f.setItalic(true); break;
    case MemorialStyle::Verdict: points = 10.5; f.setBold(true); break;
    case MemorialStyle::Drawing: points = 9.5; f.setItalic(true); break;
    case MemorialStyle::Text:
    case MemorialStyle::Formula: break;
  }
  f.setPointSizeF(points);
  return f;
}

QColor InkOf(MemorialStyle style) {
  switch (style) {
    case MemorialStyle::Heading:
    case MemorialStyle::Title: return kHeadingInk;
    case MemorialStyle::Warning: return kWarningInk;
    default: return kInk;
  }
}

// Space above a row of each style.
qreal SpaceAbove(MemorialStyle style) {
  switch (style) {
    case MemorialStyle::Subtitle: return Mm(1);
    case MemorialStyle::Warning: return Mm(3);
    case MemorialStyle::Heading: return Mm(6);
    case MemorialStyle::StepHead: return Mm(2.2);
    case MemorialStyle::Case:
    case MemorialStyle::Verdict: return Mm(1.5);
    case MemorialStyle::Drawing: return Mm(4);
    default: return Mm(0.5);
  }
}

constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
const qreal kIndent = Mm(6);
const qreal kWarningPad = Mm(2);
const qreal kDrawingHeight = Mm(72);
const qreal kFooter = Mm(10);

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};

QSize PictureHint(WindowPicture picture) {
  switch (picture) {
    case WindowPicture::RectSection: return PictureSizeHint(PictureKind::RectSectionNamed);
    case WindowPicture::TeeSection: return PictureSizeHint(PictureKind::TeeSectionNamed);
    case WindowPicture::RectSectionD: return PictureSizeHint(PictureKind::RectSectionNamedD);
    case WindowPicture::TeeSectionD: return PictureSizeHint(PictureKind::TeeSectionNamedD);
    case WindowPicture::BarLayers:
    case WindowPicture::BarLayersTop: return PictureSizeHint(PictureKind::BarLayers);
  }
  return {100, 100};
}

void PaintPicture(QPainter& p, const QRectF& area, WindowPicture picture) {
  switch (picture) {
    case WindowPicture::RectSection: PaintRectSection(p, area, "dt"); break;
    case WindowPicture::TeeSection: PaintTeeSection(p, area, "dt"); break;
    case WindowPicture::RectSectionD: PaintRectSection(p, area, "d"); break;
    case WindowPicture::TeeSectionD: PaintTeeSection(p, area, "d"); break;
    case WindowPicture::BarLayers: PaintBarLayers(p, area); break;
    case WindowPicture::BarLayersTop: PaintBarLayers(p, area, true); break;
  }
}

QSize DrawingHint(const MemorialDrawing& d) {
  return std::visit(
      Overloaded{[](WindowPicture picture) { return PictureHint(picture); },
                 [](const strain::StrainGeometry&) { return StrainDiagramSizeHint(); },
                 [](const detailing::BarLayoutGeometry&) { return BarLayoutSizeHint(); },
                 [](const SectionSketch& s) {
                   const QRectF b = LayOutSection(s).bounds;
                   return b.isEmpty() ? QSize(100, 100) : b.size().toSize();
                 }},
      d.content);
}

void PaintDrawing(QPainter& p, const QRectF& area, const MemorialDrawing& d) {
  p.save();
  std::visit(Overloaded{[&](WindowPicture picture) { PaintPicture(p, area, picture); },
                        [&](const strain::StrainGeometry& g) { PaintStrainDiagram(p, area, g); },
                        [&](const detailing::BarLayoutGeometry& g) { PaintBarLayout(p, area, g); },
                        [&](const SectionSketch& s) { PaintSection(p, area, s); }},
             d.content);
  p.restore();
}

QString Escaped(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toHtmlEscaped();
}

// A row whose symbols are typeset, as rich text: the indices lowered and the
// exponents raised, the letters full size; blanks kept as they are.
QString RichText(const MemorialRow& row) {
  const std::string_view text(row.text);
  const std::size_t symbols = std::min(row.symbols, text.size());
  QString html = QStringLiteral("<span style=\"white-space:pre-wrap\">");
  for (const TypesetRun& run : Typeset(text.substr(0, symbols))) {
    switch (run.level) {
      case TypesetRun::Level::Base: html += Escaped(run.text); break;
      case TypesetRun::Level::Index: html += "<sub>" + Escaped(run.text) + "</sub>"; break;
      case TypesetRun::Level::Exponent: html += "<sup>" + Escaped(run.text) + "</sup>"; break;
    }
  }
  html += Escaped(text.substr(symbols)) + QStringLiteral("</span>");
  return html;
}

// The rich text of a row laid out over `width` on `device`.
std::unique_ptr<QTextDocument> Document(const MemorialRow& row, qreal width,
                                        QPaintDevice& device) {
  auto doc = std::make_unique<QTextDocument>();
  doc->documentLayout()->setPaintDevice(&device);
  doc->setDocumentMargin(0);
  doc->setDefaultFont(FontOf(row.style));
  doc->setTextWidth(width);
  doc->setHtml(RichText(row));
  return doc;
}

// One row placed on a page: its text box, or its drawing's caption and area.
struct Placed {
  const MemorialRow* row;
  int page;
  QRectF box;      // the text (the caption for a drawing)
  QRectF picture;  // a drawing's area
};

class Layout {
 public:
  Layout(QPaintDevice& device, qreal width, qreal height)
      : device_(device), width_(width), height_(height - kFooter) {}

  std::vector<Placed> Place(const std::vector<MemorialRow>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const MemorialRow& row = rows[i];
      if (row.style == MemorialStyle::Drawing) {
        // Two drawings share a line.
        const bool pair = i + 1 < rows.size() && rows[i + 1].style == MemorialStyle::Drawing;
        PlaceDrawings(&row, pair ? &rows[i + 1] : nullptr);
        if (pair) ++i;
        continue;
      }
      // A heading or a step's head goes with what follows it.
      const qreal keep = Height(row) + SpaceAbove(row.style) + Following(rows, i);
      if (y_ > 0 && y_ + keep > height_ && keep <= height_) NewPage();
      if (y_ > 0) y_ += SpaceAbove(row.style);
      if (y_ > 0 && y_ + Height(row) > height_) NewPage();
      const qreal x = row.indent * kIndent;
      Placed placed{&row, page_, QRectF(x, y_, width_ - x, TextHeight(row)), QRectF()};
      if (row.style == MemorialStyle::Warning) placed.box.translate(kWarningPad, kWarningPad);
      y_ += Height(row);
      placed_.push_back(placed);
    }
    return std::move(placed_);
  }
  int pages() const { return page_ + 1; }

 private:
  void NewPage() {
    ++page_;
    y_ = 0;
  }
  qreal TextWidth(const MemorialRow& row) const {
    qreal w = width_ - row.indent * kIndent;
    if (row.style == MemorialStyle::Warning) w -= 2 * kWarningPad;
    return w;
  }
  qreal TextHeight(const MemorialRow& row, qreal width = 0) const {
    if (row.symbols > 0) {
      return Document(row, width > 0 ? width : TextWidth(row), device_)->size().height();
    }
    const QFontMetricsF metrics(FontOf(row.style), &device_);
    const QString text = QString::fromStdString(row.text);
    const QRectF room(0, 0, width > 0 ? width : TextWidth(row), 1e9);
    return metrics.boundingRect(room, kTextFlags, text).height();
  }
  qreal Height(const MemorialRow& row) const {
    qreal h = TextHeight(row);
    if (row.style == MemorialStyle::Warning) h += 2 * kWarningPad;
    if (row.style == MemorialStyle::Drawing) h += Mm(1.5) + kDrawingHeight;
    return h;
  }
  // One drawing, or two side by side, each with its caption above.
  void PlaceDrawings(const MemorialRow* first, const MemorialRow* second) {
    const qreal gap = Mm(6);
    const qreal slot = second ? (width_ - gap) / 2 : width_;
    qreal caption = TextHeight(*first, slot);
    if (second) caption = std::max(caption, TextHeight(*second, slot));
    const qreal h = caption + Mm(1.5) + kDrawingHeight;
    if (y_ > 0) y_ += SpaceAbove(MemorialStyle::Drawing);
    if (y_ > 0 && y_ + h > height_) NewPage();
    qreal x = 0;
    for (const MemorialRow* row : {first, second}) {
      if (!row) break;
      const QSize hint = DrawingHint(*row->drawing);
      const qreal w = std::min(slot, kDrawingHeight * hint.width() / hint.height());
      placed_.push_back(Placed{row, page_, QRectF(x, y_, slot, caption),
                               QRectF(x, y_ + caption + Mm(1.5), w, kDrawingHeight)});
      x += slot + gap;
    }
    y_ += h;
  }
  // The height of the rows that must share a page with row `i`.
  qreal Following(const std::vector<MemorialRow>& rows, std::size_t i) const {
    qreal h = 0;
    if (rows[i].style == MemorialStyle::StepHead) {
      for (std::size_t j = i + 1; j < rows.size() && rows[j].style == MemorialStyle::Formula;
           ++j) {
        h += Height(rows[j]) + SpaceAbove(rows[j].style);
      }
    } else if (rows[i].style == MemorialStyle::Heading && i + 1 < rows.size()) {
      h = Height(rows[i + 1]) + SpaceAbove(rows[i + 1].style);
      if (rows[i + 1].style == MemorialStyle::StepHead) h += Following(rows, i + 1);
    }
    return h;
  }

  QPaintDevice& device_;
  qreal width_;
  qreal height_;
  qreal y_ = 0;
  int page_ = 0;
  std::vector<Placed> placed_;
};

void Draw(QPainter& p, const Placed& placed) {
  const MemorialRow& row = *placed.row;
  const QString text = QString::fromStdString(row.text);
  if (row.style == MemorialStyle::Warning) {
    p.setPen(QPen(kWarningInk, Mm(0.3)));
    p.setBrush(kWarningFill);
    p.drawRect(placed.box.adjusted(-kWarningPad, -kWarningPad, kWarningPad, kWarningPad));
  }
  p.setFont(FontOf(row.style));
  p.setPen(InkOf(row.style));
  p.setBrush(Qt::NoBrush);
  if (row.symbols > 0) {
    const std::unique_ptr<QTextDocument> doc =
        Document(row, placed.box.width(), *p.device());
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, InkOf(row.style));
    p.save();
    p.translate(placed.box.topLeft());
    doc->documentLayout()->draw(&p, context);
    p.restore();
  } else {
    p.drawText(placed.box, kTextFlags, text);
  }
  if (row.style == MemorialStyle::Heading) {
    p.setPen(QPen(kRule, Mm(0.25)));
    const qreal y = placed.box.bottom() + Mm(0.6);
    p.drawLine(QPointF(placed.box.left(), y), QPointF(placed.box.right(), y));
  }
  if (row.style == MemorialStyle::Drawing) {
    p.setPen(QPen(kRule, Mm(0.2)));
    p.drawRect(placed.picture);
    p.setRenderHint(QPainter::Antialiasing);
    PaintDrawing(p, placed.picture.adjusted(Mm(2), Mm(2), -Mm(2), -Mm(2)), *row.drawing);
  }
}

void DrawFooter(QPainter& p, const Memorial& memorial, int page, int pages, qreal width,
                qreal height) {
  QFont f(QStringLiteral("Sans Serif"));
  f.setPointSizeF(8);
  p.setFont(f);
  p.setPen(kRule);
  p.drawLine(QPointF(0, height - kFooter + Mm(2)), QPointF(width, height - kFooter + Mm(2)));
  p.setPen(kInk);
  const QRectF box(0, height - kFooter + Mm(3), width, kFooter - Mm(3));
  p.drawText(box, Qt::AlignLeft | Qt::AlignTop,
             QString::fromStdString("DORVA - Memorial de cálculo - " + memorial.date));
  p.drawText(box, Qt::AlignRight | Qt::AlignTop,
             QStringLiteral("Página %1 de %2").arg(page).arg(pages));
}

}  // namespace

void SetUpMemorialWriter(QPdfWriter& writer, const std::string& title) {
  writer.setResolution(kDpi);
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(20, 16, 18, 14), QPageLayout::Millimeter));
  writer.setTitle(QString::fromStdString(title));
  writer.setCreator(QStringLiteral("DORVA"));
}

bool DrawMemorial(QPdfWriter& writer, QPainter& p, const Memorial& memorial, bool newPage) {
  const QRect paint = writer.pageLayout().paintRectPixels(kDpi);
  const qreal width = paint.width();
  const qreal height = paint.height();

  const std::vector<MemorialRow> rows = MemorialRows(memorial);
  Layout layout(writer, width, height);
  const std::vector<Placed> placed = layout.Place(rows);

  if (newPage && !writer.newPage()) return false;
  p.setRenderHint(QPainter::TextAntialiasing);
  int page = 0;
  DrawFooter(p, memorial, 1, layout.pages(), width, height);
  for (const Placed& each : placed) {
    while (page < each.page) {
      if (!writer.newPage()) return false;
      ++page;
      DrawFooter(p, memorial, page + 1, layout.pages(), width, height);
    }
    Draw(p, each);
  }
  return true;
}

bool RenderMemorialPdf(const Memorial& memorial, QByteArray* pdf) {
  pdf->clear();
  QBuffer buffer(pdf);
  if (!buffer.open(QIODevice::WriteOnly)) return false;
  QPdfWriter writer(&buffer);
  SetUpMemorialWriter(writer, "Memorial de cálculo - " + memorial.title);
  QPainter p;
  if (!p.begin(&writer)) return false;
  if (!DrawMemorial(writer, p, memorial, false)) return false;
  if (!p.end()) return false;
  return !pdf->isEmpty();
}

WriteResult WriteMemorialPdf(const Memorial& memorial, const std::string& path) {
  // Nothing is drawn for a place that cannot take the file.
  if (const auto problem = TargetProblem(path)) return WriteResult::Failed(*problem);
  QByteArray pdf;
  if (!RenderMemorialPdf(memorial, &pdf)) return WriteResult::Failed(FileFailure::Unknown);
  return SaveWhole(path, pdf);
}

}  // namespace dorva::gui
