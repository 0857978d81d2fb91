#include "gui/batch_pdf.h"

#include <algorithm>

#include <QFont>
#include <QFontMetricsF>
#include <QIODevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <QTextOption>

#include "common/file_write.h"
#include "gui/memorial_pdf.h"

namespace dorva::gui {

namespace {

// The PDF writer's output, into the new file.
class WholeFileDevice final : public QIODevice {
 public:
  explicit WholeFileDevice(WholeFileWriter& file) : file_(file) {}
  FileFailure failure() const { return failure_; }
  bool failed() const { return failed_; }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override {
    if (failed_) return -1;
    const WriteResult r = file_.Write(std::string_view(data, static_cast<std::size_t>(size)));
    if (!r) {
      failed_ = true;
      failure_ = r.failure;
      return -1;
    }
    return size;
  }

 private:
  WholeFileWriter& file_;
  bool failed_ = false;
  FileFailure failure_ = FileFailure::Unknown;
};

constexpr int kDpi = 600;
qreal Mm(qreal mm) { return mm * kDpi / 25.4; }

QFont Font(qreal points, bool bold = false) {
  QFont f(QStringLiteral("Sans Serif"));
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Texts wrap at blanks, and a word longer than its column where it must.
QTextOption Wrapping() {
  QTextOption o(Qt::AlignLeft | Qt::AlignTop);
  o.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  return o;
}

// The height `text` takes wrapped in `width`.
qreal WrappedHeight(const QString& text, const QFont& font, QPaintDevice* device, qreal width) {
  QTextLayout layout(text, font, device);
  layout.setTextOption(Wrapping());
  layout.beginLayout();
  qreal height = 0;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    height += line.height();
  }
  layout.endLayout();
  return height;
}

}  // namespace

struct BatchMemorialPdf::State {
  WholeFileWriter file;
  std::unique_ptr<WholeFileDevice> device;
  std::unique_ptr<QPdfWriter> writer;
  QPainter painter;
  bool anyPage = false;
};

BatchMemorialPdf::BatchMemorialPdf() : state_(std::make_unique<State>()) {}

BatchMemorialPdf::~BatchMemorialPdf() {
  if (state_->painter.isActive()) state_->painter.end();
  state_->writer.reset();
  // Not committed: the new file goes.
  state_->file.Abandon();
}

WriteResult BatchMemorialPdf::Open(const std::string& path) {
  if (WriteResult r = state_->file.Open(path); !r) return r;
  state_->device = std::make_unique<WholeFileDevice>(state_->file);
  state_->device->open(QIODevice::WriteOnly);
  state_->writer = std::make_unique<QPdfWriter>(state_->device.get());
  SetUpMemorialWriter(*state_->writer, "Memorial de cálculo - lote de vigas");
  if (!state_->painter.begin(state_->writer.get())) return WriteResult::Failed(FileFailure::Unknown);
  return WriteResult::Done();
}

bool BatchMemorialPdf::Summary(const std::vector<batch::SummaryRow>& rows,
                               const std::string& source) {
  QPdfWriter& w = *state_->writer;
  QPainter& p = state_->painter;
  const QRect paint = w.pageLayout().paintRectPixels(kDpi);
  const qreal width = paint.width();
  const qreal height = paint.height();
  const QFont text = Font(7.5);
  const QFont bold = Font(7.5, true);
  const QFontMetricsF metrics(text, &w);
  const qreal rowHeight = metrics.height() * 1.35;

  // The columns: share of the width and heading.
  struct Column {
    qreal share;
    const char* heading;
  };
  const Column columns[] = {{0.06, "Linha"},         {0.10, "Viga"},    {0.10, "Seção"},
                            {0.09, "Estado"},        {0.18, "Armadura"}, {0.06, "d (m)"},
                            {0.13, "Veredito de d"}, {0.15, "wk (mm)"}, {0.13, "Fissuração"}};
  const qreal pad = Mm(1.5);
  const QTextOption wrapping = Wrapping();
  // The height of a text wrapped in `cw`.
  const auto tall = [&](const std::string& t, qreal cw) {
    return WrappedHeight(Q(t), text, &w, cw - pad);
  };

  long failed = 0;
  for (const batch::SummaryRow& r : rows) failed += r.status == batch::kFailed;
  const std::string counts = std::to_string(rows.size()) + " vigas: " +
                             std::to_string(rows.size() - static_cast<std::size_t>(failed)) +
                             " calculadas, " + std::to_string(failed) + " com falha";

  qreal y = 0;
  int page = 1;
  const auto footer = [&] {
    p.setFont(Font(8));
    p.setPen(QColor(0x20, 0x20, 0x20));
    p.drawText(QRectF(0, height - Mm(7), width, Mm(7)), Qt::AlignRight | Qt::AlignTop,
               QStringLiteral("Resumo do lote - página %1").arg(page));
  };
  const auto heading = [&] {
    p.setFont(bold);
    p.setPen(QColor(0x1f, 0x3f, 0x7a));
    qreal x = 0;
    for (const Column& c : columns) {
      p.drawText(QRectF(x, y, c.share * width - pad, rowHeight), QString::fromUtf8(c.heading),
                 wrapping);
      x += c.share * width;
    }
    y += rowHeight;
    p.setPen(QPen(QColor(0xb0, 0xb0, 0xb0), Mm(0.2)));
    p.drawLine(QPointF(0, y), QPointF(width, y));
    y += Mm(0.8);
  };

  p.setPen(QColor(0x1f, 0x3f, 0x7a));
  p.setFont(Font(15, true));
  const QFontMetricsF titleMetrics(p.font(), &w);
  p.drawText(QRectF(0, y, width, titleMetrics.height()), Qt::AlignLeft,
             QStringLiteral("Lote de vigas - resumo"));
  y += titleMetrics.height() * 1.3;
  p.setFont(Font(9));
  p.setPen(QColor(0x20, 0x20, 0x20));
  const QFontMetricsF infoMetrics(p.font(), &w);
  p.drawText(QRectF(0, y, width, infoMetrics.height()), Qt::AlignLeft,
             Q("Resultados em " + source + " - " + MemorialDate()));
  y += infoMetrics.height() * 1.2;
  p.drawText(QRectF(0, y, width, infoMetrics.height()), Qt::AlignLeft, Q(counts));
  y += infoMetrics.height() * 1.8;
  footer();
  heading();

  for (const batch::SummaryRow& r : rows) {
    const bool bad = r.status == batch::kFailed;
    const std::string cells[] = {r.line,  r.name,         r.section, r.status,      r.steel,
                                 r.depth, r.depthVerdict, r.wk,      r.crackVerdict};
    // A failed beam says why across the result columns.
    constexpr std::size_t kResults = 4;
    qreal restWidth = 0;
    for (std::size_t i = kResults; i < std::size(columns); ++i) restWidth += columns[i].share * width;
    qreal h = rowHeight;
    for (std::size_t i = 0; i < std::size(columns); ++i) {
      if (bad && i == kResults) {
        h = std::max(h, tall(r.failure, restWidth) + Mm(0.8));
        break;
      }
      h = std::max(h, tall(cells[i], columns[i].share * width) + Mm(0.8));
    }
    if (y + h > height - Mm(9)) {
      if (!w.newPage()) return false;
      ++page;
      y = 0;
      footer();
      heading();
    }
    p.setFont(text);
    p.setPen(bad ? QColor(0x8a, 0x1c, 0x12) : QColor(0x20, 0x20, 0x20));
    qreal x = 0;
    for (std::size_t i = 0; i < std::size(columns); ++i) {
      const qreal cw = columns[i].share * width;
      if (bad && i == kResults) {
        p.drawText(QRectF(x, y, restWidth - pad, h), Q(r.failure), wrapping);
        break;
      }
      p.drawText(QRectF(x, y, cw - pad, h), Q(cells[i]), wrapping);
      x += cw;
    }
    y += h;
    p.setPen(QPen(QColor(0xe0, 0xe0, 0xe0), Mm(0.15)));
    p.drawLine(QPointF(0, y - Mm(0.4)), QPointF(width, y - Mm(0.4)));
  }
  state_->anyPage = true;
  return true;
}

bool BatchMemorialPdf::Beam(const batch::SummaryRow& row, const std::vector<Memorial>& memorials) {
  for (const Memorial& each : memorials) {
    Memorial titled = each;
    titled.title = each.title + " - viga " + (row.name.empty() ? "da linha " + row.line : row.name);
    if (!DrawMemorial(*state_->writer, state_->painter, titled, state_->anyPage)) return false;
    state_->anyPage = true;
  }
  return !state_->device->failed();
}

WriteResult BatchMemorialPdf::Commit() {
  if (!state_->painter.end()) return WriteResult::Failed(FileFailure::Unknown);
  state_->writer.reset();
  if (state_->device->failed()) return WriteResult::Failed(state_->device->failure());
  return state_->file.Commit();
}

}  // namespace dorva::gui
