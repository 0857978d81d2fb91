/*
 * Writes a batch of beams into one PDF: a summary table, then each beam's memorials, then
 * bookmarks appended behind the finished document. The calls go Open, Count for the beams, Summary
 * once, Beam for the same beams, Commit, because every footer shows the total of pages and so the
 * total must be known before the first page is drawn. The painter draws on the QPdfWriter, whose
 * bytes pass through WholeFileDevice into the new file. One State is shared by all calls; while
 * its typesetter is null the document is not open, and they fail.
 */
#include "gui/batch_pdf.h"

#include <algorithm>
#include <array>

#include <QFont>
#include <QFontMetricsF>
#include <QIODevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <QTextOption>

#include "common/file_write.h"
#include "gui/memorial_pdf.h"
#include "gui/pdf_deflate.h"
#include "gui/pdf_outline.h"

namespace dorva::gui {

namespace {

// The PDF writer's output, into the new file: its many small writes
// gathered into pieces of a few pages, the structure read as they pass.
class WholeFileDevice final : public QIODevice {
 public:
  // Room for one whole piece from the start. pending_ can still grow past it by the last write,
  // since writeData appends first and looks at the size afterwards.
  explicit WholeFileDevice(WholeFileWriter& file) : file_(file) { pending_.reserve(kPiece); }
  FileFailure failure() const { return failure_; }
  bool failed() const { return failed_; }
  const PdfStructureScanner& scanned() const { return scanned_; }
  // Writes what is gathered; false when the file would not take it.
  bool Flush() {
    // A failure is final: after one refused piece nothing more is written, and the reason of that
    // first failure is what Commit reports.
    if (failed_) return false;
    const WriteResult r = file_.Write(pending_);
    pending_.clear();
    if (!r) {
      failed_ = true;
      failure_ = r.failure;
    }
    return !failed_;
  }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override {
    if (failed_) return -1;
    const std::string_view bytes(data, static_cast<std::size_t>(size));
    // The scanner has to see every byte in file order, as the bookmarks are built on what it
    // found. It is fed before the bytes are written, so it never lags behind pending_.
    scanned_.Feed(bytes);
    pending_.append(bytes);
    // A write that only gathers reports success, so a refusal by the file shows at a later write
    // or at the Flush in Commit, which also sends the last piece below 256 KiB.
    if (pending_.size() >= kPiece && !Flush()) return -1;
    return size;
  }

 private:
  static constexpr std::size_t kPiece = 256 * 1024;
  WholeFileWriter& file_;
  std::string pending_;
  bool failed_ = false;
  FileFailure failure_ = FileFailure::Unknown;
  PdfStructureScanner scanned_;
};

constexpr int kDpi = 600;
// Millimetres to pixels at 600 per inch: Mm(25.4) is 600, Mm(9) about 212.6. The result stays
// fractional, so small gaps add up without rounding.
qreal Mm(qreal mm) { return mm * kDpi / 25.4; }

const QColor kInk(0x20, 0x20, 0x20);
const QColor kHeadingInk(0x1f, 0x3f, 0x7a);
const QColor kFailedInk(0x8a, 0x1c, 0x12);

QFont Font(qreal points, bool bold = false) {
  QFont f(QStringLiteral("Sans Serif"));
  f.setStyleHint(QFont::SansSerif);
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
// Numbers stay on one line.
QTextOption OneLine() {
  QTextOption o(Qt::AlignLeft | Qt::AlignTop);
  o.setWrapMode(QTextOption::NoWrap);
  return o;
}

// The height `text` takes wrapped in `width`.
qreal WrappedHeight(const QString& text, const QFont& font, QPaintDevice* device, qreal width) {
  // Given the device, the layout measures in the PDF's own pixels; with screen metrics the lines
  // could break elsewhere than in the drawing.
  QTextLayout layout(text, font, device);
  layout.setTextOption(Wrapping());
  layout.beginLayout();
  qreal height = 0;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    // The width decides where this line ends, so it must be set before the next createLine(),
    // which goes on from there. Lines get no position, as this layout is only measured.
    line.setLineWidth(width);
    height += line.height();
  }
  layout.endLayout();
  return height;
}

// The widest word of `text`.
qreal WidestWord(const QString& text, const QFontMetricsF& metrics) {
  qreal widest = 0;
  // Runs of blanks give no empty words, and a text without words gives 0.
  for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
    widest = std::max(widest, metrics.horizontalAdvance(word));
  }
  return widest;
}

// The summary of a run as a table over as many pages as it takes: its
// columns sized from what they hold, the numbers never wrapped, the text
// columns sharing what is left and wrapping at blanks.
class SummaryTable {
 public:
  // The writer and the rows are kept by reference and must outlive the table. The date is taken
  // once, so both passes and all footers show the same one. SizeColumns comes last because it
  // needs width_ and both fonts.
  SummaryTable(QPdfWriter& writer, const std::vector<batch::SummaryRow>& rows,
               const std::string& source)
      : writer_(writer), rows_(rows), source_(source), date_(MemorialDate()),
        text_(Font(7.5)), bold_(Font(7.5, true)) {
    // The area inside the margins in pixels at kDpi; the writer has to be at the same resolution
    // for the table to fill it.
    const QRect paint = writer.pageLayout().paintRectPixels(kDpi);
    width_ = paint.width();
    height_ = paint.height();
    SizeColumns();
  }

  // Lays the table out from the page the painter is on, drawing it with
  // `painter` when given, its footers numbered from 1 of `pages`: the
  // pages it takes, 0 when one could not be added.
  int Lay(QPainter* painter, int pages) {
    // Both passes run the same steps. Heights come from fonts and column widths alone, and y_
    // moves on with or without a painter, so counting and drawing break the pages at the same
    // rows. The state of an earlier pass is reset here, which lets one table be laid out twice.
    p_ = painter;
    pages_ = pages;
    page_ = 1;
    y_ = 0;
    Head();
    Footer();
    Headings();
    for (const batch::SummaryRow& r : rows_) {
      const qreal h = RowHeight(r);
      // A row is never split over two pages: if it would reach into the last 9 mm, it moves to the
      // next page as a whole, under repeated headings. While counting no page is added to the
      // document; only page_ goes up.
      if (y_ + h > height_ - Mm(9)) {
        if (p_ && !writer_.newPage()) return 0;
        // Raised before Footer(), which prints it.
        ++page_;
        y_ = 0;
        Footer();
        Headings();
      }
      Row(r, h);
      y_ += h;
    }
    return page_;
  }

 private:
  struct Column {
    const char* heading;
    bool number;
    qreal width = 0;
  };
  // A failed beam says why across the result columns, from this one on.
  static constexpr std::size_t kResults = 4;
  // In the order of columns_, since the width, height and drawing loops use one index for both.
  // Moving a column means changing both lists, and kResults when it crosses the fifth place.
  static std::array<std::string, 9> Cells(const batch::SummaryRow& r) {
    return {r.line, r.name, r.section, r.status, r.steel, r.depth, r.depthVerdict, r.wk,
            r.crackVerdict};
  }

  void SizeColumns() {
    const QFontMetricsF metrics(text_, &writer_);
    const QFontMetricsF headMetrics(bold_, &writer_);
    // The gap between columns. It is added to every width here and taken off again wherever a cell
    // is measured or drawn, so the 1.5 mm must be the same in all those places.
    const qreal pad = Mm(1.5);
    std::array<qreal, 9> natural{};
    std::array<qreal, 9> least{};
    // A number's heading is short and stays on one line; a text's wraps.
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      const QString heading = Q(columns_[i].heading);
      // `natural` is the width at which nothing wraps, `least` the width below which a word would
      // break.
      least[i] = natural[i] = columns_[i].number ? headMetrics.horizontalAdvance(heading)
                                                 : WidestWord(heading, headMetrics);
    }
    for (const batch::SummaryRow& r : rows_) {
      const auto cells = Cells(r);
      // A failed row fills only its first four columns, so its result cells do not widen theirs.
      // Its failure text has no say in the widths either; it wraps in what the result columns get.
      const std::size_t shown = r.status == batch::kFailed ? kResults : cells.size();
      for (std::size_t i = 0; i < shown; ++i) {
        const QString cell = Q(cells[i]);
        natural[i] = std::max(natural[i], metrics.horizontalAdvance(cell));
        if (!columns_[i].number) least[i] = std::max(least[i], WidestWord(cell, metrics));
      }
    }
    qreal fixed = 0;
    qreal wanted = 0;
    qreal needed = 0;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      natural[i] += pad;
      least[i] += pad;
      if (columns_[i].number) {
        columns_[i].width = natural[i];
        fixed += natural[i];
      } else {
        wanted += natural[i];
        needed += least[i];
      }
    }
    // The text columns: as wide as they ask when there is room, else from
    // their widest word up, sharing the rest as they ask; with no room even
    // for that, in proportion (a word then breaks).
    const qreal rest = std::max(width_ - fixed, Mm(20));
    // In each of the three cases the text columns add up to `rest`, which is at least 20 mm
    // however much the numbers take.
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      if (columns_[i].number) continue;
      if (wanted <= rest) {
        // With rest 150, wanted 100 and natural 40, the column gets 40 + 50 * 40 / 100 = 60.
        columns_[i].width = natural[i] + (rest - wanted) * natural[i] / wanted;
      } else if (needed <= rest && wanted > needed) {
        // With rest 100, wanted 150, needed 50, least 20 and natural 60, the column gets 20 + 50 *
        // 40 / 100 = 40.
        columns_[i].width =
            least[i] + (rest - needed) * (natural[i] - least[i]) / (wanted - needed);
      } else {
        // With rest 60, wanted 150, needed 80 and natural 60, the column gets 60 * 60 / 150 = 24.
        columns_[i].width = rest * natural[i] / wanted;
      }
    }
  }

  // Stands on the first page only. y_ moves on outside the painter checks, so the counting pass
  // leaves the same room as the drawing.
  void Head() {
    const QFont title = Font(15, true);
    const QFont info = Font(9);
    const QFontMetricsF titleMetrics(title, &writer_);
    const QFontMetricsF infoMetrics(info, &writer_);
    long failed = 0;
    for (const batch::SummaryRow& r : rows_) failed += r.status == batch::kFailed;
    const std::string counts =
        batch::CountsText(static_cast<long>(rows_.size()), static_cast<long>(failed));
    if (p_) {
      p_->setPen(kHeadingInk);
      p_->setFont(title);
      p_->drawText(QRectF(0, y_, width_, titleMetrics.height()), Qt::AlignLeft,
                   QStringLiteral("Lote de vigas - resumo"));
    }
    y_ += titleMetrics.height() * 1.3;
    if (p_) {
      p_->setFont(info);
      p_->setPen(kInk);
      p_->drawText(QRectF(0, y_, width_, infoMetrics.height()), Qt::AlignLeft,
                   Q("Resultados em " + source_ + " - " + date_));
      p_->drawText(QRectF(0, y_ + infoMetrics.height() * 1.2, width_, infoMetrics.height()),
                   Qt::AlignLeft, Q(counts));
    }
    // The second line ends at 1.2 + 1 = 2.2 line heights, which leaves 0.8 of a line before the
    // headings.
    y_ += infoMetrics.height() * 3.0;
  }
  void Footer() {
    // The footer takes nothing from y_. While counting, the total is not known yet, and nothing
    // reads pages_.
    if (p_) DrawFooter(*p_, writer_, date_, FooterText("Resumo do lote", page_, pages_));
  }
  qreal HeadingHeight() const {
    qreal h = 0;
    for (const Column& c : columns_) {
      // Measured at the width Headings() draws in, so the tallest wrapped heading sets the height
      // for all.
      h = std::max(h, WrappedHeight(Q(c.heading), bold_, &writer_, c.width - Mm(1.5)));
    }
    return h + Mm(0.8);
  }
  void Headings() {
    const qreal h = HeadingHeight();
    if (p_) {
      p_->setFont(bold_);
      p_->setPen(kHeadingInk);
      qreal x = 0;
      for (const Column& c : columns_) {
        p_->drawText(QRectF(x, y_, c.width - Mm(1.5), h), Q(c.heading), Wrapping());
        x += c.width;
      }
      p_->setPen(QPen(QColor(0xb0, 0xb0, 0xb0), Mm(0.2)));
      p_->drawLine(QPointF(0, y_ + h), QPointF(width_, y_ + h));
    }
    y_ += h + Mm(0.8);
  }
  qreal ResultsWidth() const {
    qreal w = 0;
    for (std::size_t i = kResults; i < columns_.size(); ++i) w += columns_[i].width;
    return w;
  }
  qreal RowHeight(const batch::SummaryRow& r) const {
    const QFontMetricsF metrics(text_, &writer_);
    // A floor for the height: numbers do not wrap and empty cells are not measured, so a row of
    // such cells still gets 1.35 line heights.
    qreal h = metrics.height() * 1.35;
    const auto cells = Cells(r);
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      // h already covers the text columns before this one. The failure text is one cell over the
      // remaining columns, so the loop ends here, as it does in Row().
      if (r.status == batch::kFailed && i == kResults) {
        return std::max(h, WrappedHeight(Q(r.failure), text_, &writer_, ResultsWidth() - Mm(1.5)) +
                               Mm(0.8));
      }
      if (columns_[i].number || cells[i].empty()) continue;
      h = std::max(h, WrappedHeight(Q(cells[i]), text_, &writer_, columns_[i].width - Mm(1.5)) +
                          Mm(0.8));
    }
    return h;
  }
  // `h` must be what RowHeight() gave for this row, as the texts are drawn into boxes of that
  // height.
  void Row(const batch::SummaryRow& r, qreal h) {
    if (!p_) return;
    const bool bad = r.status == batch::kFailed;
    p_->setFont(text_);
    p_->setPen(bad ? kFailedInk : kInk);
    const auto cells = Cells(r);
    qreal x = 0;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      if (bad && i == kResults) {
        p_->drawText(QRectF(x, y_, ResultsWidth() - Mm(1.5), h), Q(r.failure), Wrapping());
        break;
      }
      p_->drawText(QRectF(x, y_, columns_[i].width - Mm(1.5), h), Q(cells[i]),
                   columns_[i].number ? OneLine() : Wrapping());
      x += columns_[i].width;
    }
    // The separator lies in the middle of the 0.8 mm that RowHeight() adds under a wrapped text.
    p_->setPen(QPen(QColor(0xe0, 0xe0, 0xe0), Mm(0.15)));
    p_->drawLine(QPointF(0, y_ + h - Mm(0.4)), QPointF(width_, y_ + h - Mm(0.4)));
  }

  QPdfWriter& writer_;
  const std::vector<batch::SummaryRow>& rows_;
  std::string source_;
  std::string date_;
  QFont text_;
  QFont bold_;
  qreal width_ = 0;
  qreal height_ = 0;
  std::array<Column, 9> columns_ = {{{"Linha", true},
                                     {"Viga", false},
                                     {"Seção", false},
                                     {"Estado", false},
                                     {"Armadura", false},
                                     {"d (m)", true},
                                     {"Veredito de d", false},
                                     {"wk (mm)", true},
                                     {"Fissuração", false}}};
  // Null while counting; the drawing steps ask for it.
  QPainter* p_ = nullptr;
  int pages_ = 0;
  int page_ = 1;
  // Where the next part starts, in pixels from the top of the paint area.
  qreal y_ = 0;
};

// The title of a beam's memorial of one window: the window's, with the beam.
std::string Titled(const batch::SummaryRow& row, const Memorial& memorial) {
  return memorial.title + " - viga " + (row.name.empty() ? "da linha " + row.line : row.name);
}

}  // namespace

std::string BeamName(const batch::SummaryRow& row) {
  return row.name.empty() ? "Linha " + row.line : row.name;
}

struct BatchMemorialPdf::State {
  // Thousands of pages: deflated at zlib's fastest level (gui/pdf_deflate.h).
  FastPageCompression fastPages;
  // Each part works on one above it: the device writes into the file, the writer into the device,
  // the typesetter and the painter use the writer. Members are destroyed from the last to the
  // first, so this order keeps each alive as long as it is used.
  WholeFileWriter file;
  std::unique_ptr<WholeFileDevice> device;
  std::unique_ptr<QPdfWriter> writer;
  std::unique_ptr<MemorialTypesetter> typesetter;
  QPainter painter;
  int counted = 0;  // the beams' pages, counted
  int pages = 0;    // the whole file's
  int drawn = 0;    // the pages drawn so far
  std::vector<OutlineItem> outline;
};

BatchMemorialPdf::BatchMemorialPdf() : state_(std::make_unique<State>()) {}

BatchMemorialPdf::~BatchMemorialPdf() {
  // The painter has to end before its writer goes, and both before the file is given up, because
  // finishing the PDF still writes through the device.
  if (state_->painter.isActive()) state_->painter.end();
  state_->typesetter.reset();
  state_->writer.reset();
  // Not committed: the new file goes.
  state_->file.Abandon();
}

WriteResult BatchMemorialPdf::Open(const std::string& path) {
  if (WriteResult r = state_->file.Open(path); !r) return r;
  state_->device = std::make_unique<WholeFileDevice>(state_->file);
  state_->device->open(QIODevice::WriteOnly);
  state_->writer = std::make_unique<QPdfWriter>(state_->device.get());
  // The page setup must be in place before begin(), which starts the first page.
  SetUpMemorialWriter(*state_->writer, "Memorial de cálculo - lote de vigas");
  if (!state_->painter.begin(state_->writer.get())) {
    return WriteResult::Failed(FileFailure::Unknown);
  }
  // Made last, because the other calls take it as the sign of an open document; after a failed
  // begin() it stays null.
  state_->typesetter = std::make_unique<MemorialTypesetter>(*state_->writer);
  return WriteResult::Done();
}

bool BatchMemorialPdf::Count(const batch::SummaryRow& row,
                             const std::vector<Memorial>& memorials) {
  if (!state_->typesetter) return false;  // not open
  for (const Memorial& each : memorials) {
    const std::string title = Titled(row, each);
    // Only measured, with the title that Beam() will draw; another title could wrap differently
    // and change the total.
    state_->counted += state_->typesetter->Pages(each, &title);
  }
  return true;
}

bool BatchMemorialPdf::Summary(const std::vector<batch::SummaryRow>& rows,
                               const std::string& source) {
  if (!state_->typesetter) return false;
  SummaryTable table(*state_->writer, rows, source);
  // The summary's own pages belong to the total, so they are counted first: 2 of them and 30
  // counted for the beams make 32. All beams must have gone through Count by now.
  const int own = table.Lay(nullptr, 0);
  state_->pages = own + state_->counted;
  // `own` is at least 1, so the 0 of a page that could not be added is caught here too.
  if (table.Lay(&state_->painter, state_->pages) != own) return false;
  state_->drawn = own;
  state_->outline.push_back({"Resumo do lote", 0, {}});
  // Pages can be drawn while their bytes are refused, so the device is asked as well.
  return !state_->device->failed();
}

bool BatchMemorialPdf::Beam(const batch::SummaryRow& row, const std::vector<Memorial>& memorials) {
  if (!state_->typesetter) return false;
  // A beam without memorials takes no page and gets no bookmark.
  if (memorials.empty()) return true;
  // Bookmarks count pages from 0, footers from 1: after 2 summary pages the first beam's bookmark
  // holds 2 and its first footer says 3.
  OutlineItem beam{BeamName(row), static_cast<std::size_t>(state_->drawn), {}};
  for (const Memorial& each : memorials) {
    const std::string window = WindowName(each.title);
    const PageNumbering numbering{beam.title + " — " + window, state_->drawn + 1, state_->pages};
    beam.children.push_back({window, static_cast<std::size_t>(state_->drawn), {}});
    const std::string title = Titled(row, each);
    const int drawn = state_->typesetter->Draw(state_->painter, each, numbering, true, &title);
    if (drawn == 0) return false;
    // Moved on window by window, as the next bookmark and footer start from it.
    state_->drawn += drawn;
  }
  state_->outline.push_back(std::move(beam));
  return !state_->device->failed();
}

WriteResult BatchMemorialPdf::Commit() {
  if (!state_->typesetter) return WriteResult::Failed(FileFailure::Unknown);
  // The order matters: end() finishes the document, the typesetter goes before the writer it was
  // made from, and the last piece is flushed only when nobody can write any more.
  if (!state_->painter.end()) return WriteResult::Failed(FileFailure::Unknown);
  state_->typesetter.reset();
  state_->writer.reset();
  if (!state_->device->Flush()) return WriteResult::Failed(state_->device->failure());
  // Every page numbered "of N" must be there: the beams drew what they counted.
  if (state_->drawn != state_->pages) return WriteResult::Failed(FileFailure::Unknown);
  // Made only now that the scanner has seen the whole document. It goes straight to the file,
  // behind the flushed bytes. An empty update still leaves a document to commit, without
  // bookmarks.
  const std::string outline = OutlineUpdate(state_->device->scanned(), state_->outline);
  if (!outline.empty()) {
    if (WriteResult r = state_->file.Write(outline); !r) return r;
  }
  return state_->file.Commit();
}

}  // namespace dorva::gui
