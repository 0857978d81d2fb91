/*
 * Sets a memorial's rows on A4 pages and draws them as a PDF, in memory or to a path. MemorialRows
 * gives the rows, Setter breaks the text of each into lines with a Face per style, Pager gives
 * these lines and the drawings a page and a position, and DrawPlaced paints the result. Counting
 * and drawing share this layout, so a page total can be known before anything is painted. The
 * writer needs its resolution and page layout from SetUpMemorialWriter before a MemorialTypesetter
 * is made on it, as the room of a page is read once, in Setter's constructor. The typesetter keeps
 * its measured widths and shaped glyphs from one call to the next.
 */
#include "gui/memorial_pdf.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <memory>
#include <string_view>
#include <variant>
#include <vector>

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QList>
#include <QTextLayout>
#include <QHash>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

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

// Converts millimetres to device pixels, the unit of the layout's lengths: 25.4 mm gives 600 and
// 10 mm about 236.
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
  // The fractional setter is needed for the sizes of 12.5, 10.5 and 9.5 points; Text and Formula
  // keep the 10 points set before the switch.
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
  // Pager drops this space for a row at the top of a page, so it only parts a row from what stands
  // above it.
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

const qreal kIndent = Mm(6);
// Padding on each side of a warning's text. Room takes it off the width twice, Extra adds it to
// the height twice and DrawPlaced grows the box by it, so the three must change together.
const qreal kWarningPad = Mm(2);
const qreal kDrawingHeight = Mm(72);
// Band at the foot of the page. Setter takes it off the height the rows may use and DrawFooter
// draws inside it, so text and footer cannot meet while both use this value.
const qreal kFooter = Mm(10);

// Merges several lambdas into one overload set for std::visit. Each alternative of the variant
// needs a lambda that accepts it, or the visit does not compile. There is no deduction guide, so
// naming it without template arguments relies on C++20.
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
  // Reached only by a value that matches no enumerator. PlaceDrawings uses just the ratio of a
  // hint's sides, so this means a square.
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
                   // A sketch has no fixed proportions, so it is laid out once here for its
                   // bounds. Empty bounds fall back to a square, which keeps a zero size out of
                   // the ratio worked out in PlaceDrawings.
                   const QRectF b = LayOutSection(s).bounds;
                   return b.isEmpty() ? QSize(100, 100) : b.size().toSize();
                 }},
      d.content);
}

void PaintDrawing(QPainter& p, const QRectF& area, const MemorialDrawing& d) {
  // The painters called below may change the pen, brush or transform; the save and restore pair
  // keeps such changes from reaching the rows drawn afterwards.
  p.save();
  std::visit(Overloaded{[&](WindowPicture picture) { PaintPicture(p, area, picture); },
                        [&](const strain::StrainGeometry& g) { PaintStrainDiagram(p, area, g); },
                        [&](const detailing::BarLayoutGeometry& g) { PaintBarLayout(p, area, g); },
                        [&](const SectionSketch& s) { PaintSection(p, area, s); }},
             d.content);
  p.restore();
}

// The letters of a row and the smaller ones of its indices and exponents.
enum Level { kBase, kIndex, kExponent, kLevels };

Level LevelOf(TypesetRun::Level level) {
  switch (level) {
    case TypesetRun::Level::Index: return kIndex;
    case TypesetRun::Level::Exponent: return kExponent;
    case TypesetRun::Level::Base: break;
  }
  return kBase;
}

// A style's fonts and measures: indices and exponents at two thirds of
// the size in whole points, an index's baseline lowered by a sixth of its
// own height and an exponent's raised by half of it; a line makes room for
// an exponent, not for an index. The widths of the words met are kept.
class Face {
 public:
  Face(const QFont& font, QPaintDevice& device) : device_(device) {
    QFont script = font;
    // This is whole-number arithmetic: 10 points give 20 / 3 = 6 and 17 points give 34 / 3 = 11.
    // The floor of 1 is there because setPointSize needs a positive size.
    script.setPointSize(std::max(1, font.pointSize() * 2 / 3));
    fonts_[kBase] = font;
    fonts_[kIndex] = script;
    fonts_[kExponent] = script;
    // Pushed in the order of Level, so that metrics_ can be indexed by level like the arrays.
    // Measuring against the device gives widths at the writer's resolution rather than the
    // screen's.
    for (int l = 0; l < kLevels; ++l) metrics_.emplace_back(fonts_[l], &device);
    const qreal height = metrics_[kIndex].ascent() + metrics_[kIndex].descent();
    shift_[kBase] = 0;
    shift_[kIndex] = height / 6;
    // Negative is upwards, as y grows down the page. Ascent subtracts this shift, so an exponent's
    // line becomes taller by half the height of the small letters.
    shift_[kExponent] = -height / 2;
  }
  const QFont& font(int level) const { return fonts_[level]; }
  qreal shift(int level) const { return shift_[level]; }
  qreal Ascent(int level) const {
    // An index reports the ascent of the base letters, so a line holding one is as tall as a line
    // without it.
    return level == kIndex ? Ascent(kBase) : metrics_[level].ascent() - shift_[level];
  }
  qreal Descent(int level) const {
    return level == kIndex ? Descent(kBase) : metrics_[level].descent();
  }
  qreal Width(int level, const QString& text) {
    QHash<QString, qreal>& known = widths_[level];
    if (const auto found = known.constFind(text); found != known.constEnd()) return *found;
    // Emptied before the insertion, so the map of each level stays near this size and the new
    // width is still kept.
    if (known.size() > 20000) known.clear();  // numbers seldom come again
    const qreal w = metrics_[level].horizontalAdvance(text);
    known.insert(text, w);
    return w;
  }
  // The glyphs of `text` as shaped once, placed from the top of its line;
  // the texts met are kept, as their widths are.
  struct Shaped {
    QList<QGlyphRun> runs;
    qreal ascent = 0;
  };
  const Shaped& Glyphs(int level, const QString& text) {
    // The reference returned points into this map, and a later call may clear it or make it grow.
    // Finish with one result before asking for the next, as DrawText does.
    QHash<QString, Shaped>& known = glyphs_[level];
    if (const auto found = known.constFind(text); found != known.constEnd()) return *found;
    // A formula's lines come again beam after beam, their numbers seldom:
    // a few thousand lines kept hold the first, in little memory.
    if (known.size() > 3000) known.clear();
    QTextLayout layout(text, fonts_[level], &device_);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    // The glyph positions count from the top of the layout's own line. The ascent is kept beside
    // them so that DrawText can move the glyphs onto a baseline shared with other levels.
    Shaped shaped{layout.glyphRuns(), line.isValid() ? line.ascent() : 0};
    return *known.insert(text, std::move(shaped));
  }

 private:
  // Not owned: the device must outlive the Face, as Glyphs lays text out against it long after the
  // constructor has run.
  QPaintDevice& device_;
  QHash<QString, Shaped> glyphs_[kLevels];
  QFont fonts_[kLevels];
  std::vector<QFontMetricsF> metrics_;
  qreal shift_[kLevels];
  QHash<QString, qreal> widths_[kLevels];
};

// Text set on a line: from `x`, at `level`.
struct Fragment {
  // Measured from the left of the line once laid. LineSetter's pending word measures it from the
  // start of the word instead, and FlushWord adds the word's position.
  qreal x;
  int level;
  QString text;
};
struct TextLine {
  qreal ascent = 0;
  qreal descent = 0;
  std::vector<Fragment> fragments;
  qreal height() const { return ascent + descent; }
};
struct LaidText {
  std::vector<TextLine> lines;
  qreal Height(std::size_t begin = 0, std::size_t end = SIZE_MAX) const {
    // With the defaults it sums all the lines, as `end` is cut to their number; text without lines
    // has height 0.
    qreal h = 0;
    for (std::size_t i = begin; i < std::min(end, lines.size()); ++i) h += lines[i].height();
    return h;
  }
};

// Sets pieces of text into lines of `width`, breaking at blanks: the
// blanks at the start of the text are kept, those at a break dropped, and a
// word longer than a line broken where it must.
class LineSetter {
 public:
  // Call Text once for each run, in reading order, then Take once, which moves the lines out. A
  // word may span runs: it stays pending in word_ until a blank, a newline or Take flushes it.
  LineSetter(Face& face, qreal width) : face_(face), width_(width) {}

  void Text(int level, const QString& text) {
    qsizetype start = 0;
    // The loop goes one step past the last character to pick up the piece that ends the text. That
    // piece is not flushed: a base "A" followed by an index "s" in the next call makes one word,
    // which cannot be split between the two.
    for (qsizetype i = 0; i <= text.size(); ++i) {
      const bool end = i == text.size();
      if (!end && text[i] != u' ' && text[i] != u'\n') continue;
      if (i > start) Piece(level, text.mid(start, i - start));
      if (end) break;
      if (text[i] == u'\n') {
        FlushWord();
        EndLine();
        spaces_ = 0;
      } else {
        FlushWord();
        // Blanks only add up here, since whether they count is known when the next word finds its
        // line. FlushWord returns early without a pending word, so several blanks in a row are
        // summed rather than reset.
        spaces_ += face_.Width(level, QStringLiteral(" "));
        spaceText_ += u' ';
        spaceLevel_ = level;
      }
      start = i + 1;
    }
  }
  LaidText Take() {
    FlushWord();
    // Text without any word still gives one line of base height, so an empty row takes up room and
    // is placed. A newline at the very end adds no further line.
    if (!line_.fragments.empty() || laid_.lines.empty()) EndLine();
    return std::move(laid_);
  }

 private:
  void Piece(int level, const QString& text) {
    word_.push_back({wordWidth_, level, text});
    wordWidth_ += face_.Width(level, text);
  }
  void FlushWord() {
    if (word_.empty()) return;
    const bool first = line_.fragments.empty();
    // Blanks count before a word on its line, and at the very start.
    const bool keepBlanks = !first || laid_.lines.empty();
    qreal at = x_ + (keepBlanks ? spaces_ : 0);
    // With a width of 100, a line filled to 10, a blank of 5 and a word of 90, the word would end
    // at 105, so it starts the next line at 0 and the blank is dropped.
    if (!first && at + wordWidth_ > width_) {
      EndLine();
      at = 0;
    }
    // Only a word wider than a whole line is broken up. One that merely fails to fit after other
    // words has already moved to a new line above, and is placed there whole.
    if (at + wordWidth_ > width_ && wordWidth_ > width_) {
      Broken(at);
    } else {
      for (std::size_t i = 0; i < word_.size(); ++i) {
        // The first piece of a word may join the text before it across the blanks, and later
        // pieces touch the one before. Joined pieces become a single fragment, so "a" and "b"
        // parted by a base blank are shaped and kept as "a b".
        const Join join = i > 0 ? Join::Direct : keepBlanks ? Join::AfterBlanks : Join::No;
        Place(at + word_[i].x, word_[i].level, word_[i].text, join);
      }
      x_ = at + wordWidth_;
    }
    word_.clear();
    wordWidth_ = 0;
    spaces_ = 0;
    spaceText_.clear();
  }
  // A word wider than a line, a character at a time.
  void Broken(qreal at) {
    x_ = at;
    for (const Fragment& piece : word_) {
      for (qsizetype i = 0; i < piece.text.size();) {
        // Characters outside the basic plane take two UTF-16 units; cutting between them would
        // leave two halves that are no character.
        const qsizetype n = piece.text[i].isHighSurrogate() && i + 1 < piece.text.size() ? 2 : 1;
        const QString c = piece.text.mid(i, n);
        const qreal w = face_.Width(piece.level, c);
        // The test for an empty line puts at least one character on each line, even when the room
        // is narrower than that character; without it an empty line would be ended first.
        if (!line_.fragments.empty() && x_ + w > width_) EndLine();
        Place(x_, piece.level, c, Join::No);
        x_ += w;
        i += n;
      }
    }
  }
  // Joins the fragment before when it has the same level and `join` says
  // how they meet; else starts one at `x`.
  enum class Join { No, Direct, AfterBlanks };
  void Place(qreal x, int level, const QString& text, Join join) {
    // Blanks carry the level they were measured at. Joined to text of another level they would be
    // drawn with a different width than the one counted in x, so a new fragment starts instead.
    const bool joined = join != Join::No && !line_.fragments.empty() &&
                        line_.fragments.back().level == level &&
                        (join == Join::Direct || spaceLevel_ == level);
    if (joined) {
      line_.fragments.back().text += (join == Join::AfterBlanks ? spaceText_ : QString()) + text;
    } else {
      line_.fragments.push_back({x, level, text});
    }
    line_.ascent = std::max(line_.ascent, face_.Ascent(level));
    line_.descent = std::max(line_.descent, face_.Descent(level));
  }
  void EndLine() {
    // A line without text, as between two newlines, takes the height of base letters; otherwise it
    // would vanish.
    if (line_.fragments.empty()) {
      line_.ascent = face_.Ascent(kBase);
      line_.descent = face_.Descent(kBase);
    }
    laid_.lines.push_back(std::move(line_));
    line_ = TextLine{};
    x_ = 0;
  }

  Face& face_;
  qreal width_;
  LaidText laid_;
  TextLine line_;
  qreal x_ = 0;
  std::vector<Fragment> word_;  // x from the word's start
  qreal wordWidth_ = 0;
  qreal spaces_ = 0;
  QString spaceText_;
  int spaceLevel_ = kBase;
};

// One row, or the lines of it that fall on one page: its text from
// `at` (the top left of its first line), a drawing's area.
struct Placed {
  // Points into the rows given to Pager::Place, which must stay alive and unmoved until the last
  // DrawPlaced.
  const MemorialRow* row;
  int page;
  QPointF at;
  LaidText text;
  qreal width = 0;  // of the row's room
  QRectF picture;
};

// The room of a writer's pages and the faces of the styles, made when
// first needed.
class Setter {
 public:
  explicit Setter(QPdfWriter& w) : writer(w) {
    // With the A4 page and margins of SetUpMemorialWriter this leaves 210 - 20 - 18 = 172 mm of
    // width and 297 - 16 - 14 = 267 mm of height, of which 257 mm are left above the footer.
    const QRect paint = w.pageLayout().paintRectPixels(kDpi);
    width = paint.width();
    height = paint.height() - kFooter;
  }
  Face& FaceOf(MemorialStyle style) {
    const auto i = static_cast<std::size_t>(style);
    // Faces are held by pointer, so a reference handed out earlier stays valid when the vector
    // grows for a later style.
    if (faces.size() <= i) faces.resize(i + 1);
    if (!faces[i]) faces[i] = std::make_unique<Face>(FontOf(style), writer);
    return *faces[i];
  }
  LaidText Lay(const MemorialRow& row, qreal room) {
    Face& face = FaceOf(row.style);
    std::vector<Fragment> runs;  // x: the run's width
    const std::string_view text(row.text);
    // The first `symbols` bytes of a row are typeset as symbols with indices and exponents, and
    // the rest is plain prose at base level. The count is cut to the text's length, as substr
    // throws when it starts past the end.
    const std::size_t symbols = std::min(row.symbols, text.size());
    for (const TypesetRun& run : Typeset(text.substr(0, symbols))) {
      runs.push_back({0, LevelOf(run.level), QString::fromStdString(run.text)});
    }
    const std::string_view prose = text.substr(symbols);
    if (!prose.empty()) {
      runs.push_back(
          {0, kBase, QString::fromUtf8(prose.data(), static_cast<qsizetype>(prose.size()))});
    }
    // A failed attempt may have changed the x of the runs but not their text, so the LineSetter
    // below can still use them.
    if (LaidText one; OneLine(face, room, runs, &one)) return one;
    LineSetter setter(face, room);
    for (const Fragment& run : runs) setter.Text(run.level, run.text);
    return setter.Take();
  }
  // Most rows fit on a line: their runs are set as they are, measured
  // whole rather than word by word.
  static bool OneLine(Face& face, qreal room, std::vector<Fragment>& runs, LaidText* laid) {
    qreal x = 0;
    for (Fragment& run : runs) {
      // A newline asks for more than one line, which only LineSetter can give.
      if (run.text.contains(u'\n')) return false;
      run.x = x;
      x += face.Width(run.level, run.text);
      if (x > room) return false;
    }
    TextLine line;
    line.ascent = face.Ascent(kBase);
    line.descent = face.Descent(kBase);
    for (Fragment& run : runs) {
      if (run.text.isEmpty()) continue;
      line.ascent = std::max(line.ascent, face.Ascent(run.level));
      line.descent = std::max(line.descent, face.Descent(run.level));
      // Neighbouring runs of one level become one fragment at the first one's x. The runs are
      // moved from only in this second loop, once the fit is certain.
      if (!line.fragments.empty() && line.fragments.back().level == run.level) {
        line.fragments.back().text += run.text;
      } else {
        line.fragments.push_back(std::move(run));
      }
    }
    laid->lines.push_back(std::move(line));
    return true;
  }

  QPdfWriter& writer;
  qreal width = 0;
  qreal height = 0;  // above the footer
  std::vector<std::unique_ptr<Face>> faces;
};

const qreal kRuleRow = Mm(2.5);
const qreal kMinDrawingHeight = Mm(34);
const qreal kCaptionGap = Mm(1.5);

// Lays the rows out on pages.
class Pager {
 public:
  // Use a new Pager for each memorial: Place moves its result out, but the page and height reached
  // stay behind.
  explicit Pager(Setter& set) : set_(set) {}

  std::vector<Placed> Place(const std::vector<MemorialRow>& rows) {
    for (std::size_t i = 0; i < rows.size();) {
      if (rows[i].style == MemorialStyle::Drawing) {
        // Two drawings share a line.
        const bool pair = i + 1 < rows.size() && rows[i + 1].style == MemorialStyle::Drawing;
        PlaceDrawings(&rows[i], pair ? &rows[i + 1] : nullptr);
        i += pair ? 2 : 1;
        continue;
      }
      const std::size_t end = BlockEnd(rows, i);
      PlaceBlock(rows, i, end);
      i = end;
    }
    return std::move(placed_);
  }
  // Pages count from 0 inside, so a memorial without rows still has one page.
  int pages() const { return page_ + 1; }

 private:
  // A row at the first levels heads a block; the rows further in go with it
  // (a step's formulas, a list's lines, the inputs under their head).
  static std::size_t BlockEnd(const std::vector<MemorialRow>& rows, std::size_t i) {
    // For rows of indent 1, 2, 2, 1 the block starting at the first ends before the fourth. A
    // heading, or a row already further in, is a block alone; KeptWithHeading ties a heading to
    // what follows.
    std::size_t end = i + 1;
    if (rows[i].style == MemorialStyle::Heading || rows[i].indent >= 2) return end;
    while (end < rows.size() && rows[end].indent >= 2 &&
           rows[end].style != MemorialStyle::Drawing) {
      ++end;
    }
    return end;
  }
  qreal Room(const MemorialRow& row) const {
    // For example, a warning at indent 1 has 172 - 6 - 4 = 162 mm for its text.
    qreal w = set_.width - row.indent * kIndent;
    if (row.style == MemorialStyle::Warning) w -= 2 * kWarningPad;
    return w;
  }
  LaidText Lay(const MemorialRow& row) {
    // A rule has no lines of its own; its text serves only in DrawPlaced, where it sets the length
    // of the stroke.
    if (row.rule) return LaidText{};
    return set_.Lay(row, Room(row));
  }
  static qreal Extra(const MemorialRow& row) {
    return row.style == MemorialStyle::Warning ? 2 * kWarningPad : 0;
  }
  qreal RowHeight(const MemorialRow& row, const LaidText& text) const {
    return (row.rule ? kRuleRow : text.Height()) + Extra(row);
  }
  qreal Above(const MemorialRow& row) const { return y_ > 0 ? SpaceAbove(row.style) : 0; }
  // The height a block takes from the top of a page.
  qreal BlockHeight(const std::vector<MemorialRow>& rows, std::size_t begin, std::size_t end,
                    std::vector<LaidText>* laid) {
    qreal h = 0;
    for (std::size_t j = begin; j < end; ++j) {
      laid->push_back(Lay(rows[j]));
      // The space above the first row is left out, as there is none at the top of a page. Callers
      // who place the block lower add it themselves.
      h += (j > begin ? SpaceAbove(rows[j].style) : 0) + RowHeight(rows[j], laid->back());
    }
    return h;
  }
  // What must share the page with a heading: the block after it (its first
  // row when the block is longer than a page), or a drawing's least room.
  qreal KeptWithHeading(const std::vector<MemorialRow>& rows, std::size_t next) {
    if (next >= rows.size()) return 0;
    const MemorialRow& row = rows[next];
    if (row.style == MemorialStyle::Drawing) {
      return SpaceAbove(row.style) + Lay(row).Height() + kCaptionGap + kMinDrawingHeight;
    }
    std::vector<LaidText> laid;
    const qreal block = BlockHeight(rows, next, BlockEnd(rows, next), &laid);
    const qreal first = RowHeight(row, laid.front());
    return SpaceAbove(row.style) + (block <= set_.height ? block : first);
  }
  void PlaceBlock(const std::vector<MemorialRow>& rows, std::size_t begin, std::size_t end) {
    std::vector<LaidText> laid;
    qreal keep = BlockHeight(rows, begin, end, &laid);
    // A heading is a block of one row, so `end` is the row after it. In millimetres: at 200 of
    // 257, a heading and its block needing 60 pass the bottom but fit on a page, so both move to
    // the next. What needs more than a page stays and is split by PlaceRow.
    if (rows[begin].style == MemorialStyle::Heading) keep += KeptWithHeading(rows, end);
    // A block that fits on a page is not split.
    if (y_ > 0 && y_ + SpaceAbove(rows[begin].style) + keep > set_.height && keep <= set_.height) {
      // The drawings come last: rather than stand alone on a page, they
      // take the section before them along when both fit there.
      const bool drawings = end < rows.size() && rows[end].style == MemorialStyle::Drawing;
      // CarrySection opens the new page itself when it succeeds, so NewPage is called only when it
      // was not tried or refused.
      if (!drawings || !CarrySection(SpaceAbove(rows[begin].style) + keep)) NewPage();
    }
    if (rows[begin].style == MemorialStyle::Heading) {
      // Recorded after the choice of page above, so that CarrySection still sees the section
      // before this one when a heading is being placed.
      section_ = placed_.size();
      sectionTop_ = y_ + Above(rows[begin]);
      sectionPage_ = page_;
    }
    for (std::size_t j = begin; j < end; ++j) PlaceRow(rows[j], std::move(laid[j - begin]));
  }
  // Moves the section placed last to the top of a new page, when it does
  // not start a page and fits there with `more` below it.
  bool CarrySection(qreal more) {
    // The start value of section_ fails the first test when no heading has been placed yet. A
    // section begun on an earlier page cannot be moved as one piece, and one already at the top
    // gains nothing.
    if (section_ >= placed_.size() || sectionPage_ != page_ || sectionTop_ <= 0) return false;
    const qreal bottom = y_ - sectionTop_;
    if (bottom + more > set_.height) return false;
    NewPage();
    // Everything from the heading onwards is on this page, so a single shift suits all. With the
    // section from 150 to 200 mm and 120 mm to come, 50 + 120 fits in 257, and y_ goes on from 50.
    for (std::size_t i = section_; i < placed_.size(); ++i) {
      placed_[i].page = page_;
      placed_[i].at.ry() -= sectionTop_;
      placed_[i].picture.translate(0, -sectionTop_);
    }
    y_ = bottom;
    return true;
  }
  void PlaceRow(const MemorialRow& row, LaidText text) {
    y_ += Above(row);
    // The test on y_ keeps a row taller than a page from leaving an empty one behind. After a page
    // change the space added above is gone, as y_ restarts at 0.
    if (y_ > 0 && y_ + RowHeight(row, text) > set_.height) NewPage();
    const qreal x = row.indent * kIndent + (row.style == MemorialStyle::Warning ? kWarningPad : 0);
    if (row.rule) {
      placed_.push_back({&row, page_, QPointF(x, y_), {}, Room(row), QRectF()});
      y_ += kRuleRow;
      return;
    }
    // A row longer than a page goes on over the next.
    std::size_t line = 0;
    // Each pass takes at least one line, even one too tall for the page, so the loop ends. Extra
    // is counted in every part, so a warning split over two pages gets a complete box on both.
    while (line < text.lines.size()) {
      std::size_t end = line;
      qreal h = Extra(row);
      while (end < text.lines.size() &&
             (end == line || y_ + h + text.lines[end].height() <= set_.height)) {
        h += text.lines[end++].height();
      }
      LaidText part;
      part.lines.assign(std::make_move_iterator(text.lines.begin() + static_cast<long>(line)),
                        std::make_move_iterator(text.lines.begin() + static_cast<long>(end)));
      placed_.push_back({&row, page_, QPointF(x, y_ + Extra(row) / 2), std::move(part),
                         Room(row), QRectF()});
      y_ += h;
      line = end;
      if (line < text.lines.size()) NewPage();
    }
  }
  // One drawing, or two side by side, each with its caption above; a
  // drawing takes the room left on the page down to its least height.
  void PlaceDrawings(const MemorialRow* first, const MemorialRow* second) {
    const qreal gap = Mm(6);
    // Two drawings share the 172 mm less the gap, 83 mm each; a single one may take the whole
    // width.
    const qreal slot = second ? (set_.width - gap) / 2 : set_.width;
    LaidText captions[2] = {set_.Lay(*first, slot), second ? set_.Lay(*second, slot) : LaidText{}};
    const qreal caption = std::max(captions[0].Height(), captions[1].Height());
    y_ += Above(*first);
    qreal room = set_.height - y_ - caption - kCaptionGap;
    if (room < kMinDrawingHeight) {
      NewPage();
      room = set_.height - caption - kCaptionGap;
    }
    // Both drawings get the same height and start below the taller caption, so their frames line
    // up.
    const qreal tall = std::min(kDrawingHeight, room);
    qreal x = 0;
    int at = 0;
    for (const MemorialRow* row : {first, second}) {
      if (!row) break;
      const QSize hint = DrawingHint(*row->drawing);
      // The width follows the hint's proportions up to the slot: 72 mm tall with a square hint
      // gives 72 mm, and a wide hint is cut to the slot. The divisor is at least 1, so a hint of
      // no height cannot divide by zero.
      const qreal w = std::min(slot, tall * hint.width() / std::max(1, hint.height()));
      placed_.push_back({row, page_, QPointF(x, y_), std::move(captions[at++]), slot,
                         QRectF(x, y_ + caption + kCaptionGap, w, tall)});
      x += slot + gap;
    }
    y_ += caption + kCaptionGap + tall;
  }
  void NewPage() {
    ++page_;
    y_ = 0;
  }

  Setter& set_;
  qreal y_ = 0;
  int page_ = 0;
  std::vector<Placed> placed_;
  // The section placed last: its first row, top and page.
  std::size_t section_ = SIZE_MAX;
  qreal sectionTop_ = 0;
  int sectionPage_ = -1;
};

void DrawText(QPainter& p, Face& face, QPointF at, const LaidText& text) {
  for (const TextLine& line : text.lines) {
    const qreal baseline = at.y() + line.ascent;
    for (const Fragment& f : line.fragments) {
      const Face::Shaped& shaped = face.Glyphs(f.level, f.text);
      // The glyphs are placed from the top of their own line, so taking their ascent off the
      // baseline puts letters of different sizes on one baseline, moved only by the level's shift.
      const QPointF origin(at.x() + f.x, baseline + face.shift(f.level) - shaped.ascent);
      for (const QGlyphRun& run : shaped.runs) p.drawGlyphRun(origin, run);
    }
    at.ry() += line.height();
  }
}

void DrawPlaced(QPainter& p, Face& face, const Placed& placed) {
  const MemorialRow& row = *placed.row;
  if (row.rule) {
    p.setPen(QPen(kRule, Mm(0.2)));
    const qreal y = placed.at.y() + kRuleRow / 2;
    // The stroke is as long as the row's text would be if written, up to the room the row has.
    const qreal w = std::min(placed.width, face.Width(kBase, QString::fromStdString(row.text)));
    p.drawLine(QPointF(placed.at.x(), y), QPointF(placed.at.x() + w, y));
    return;
  }
  if (row.style == MemorialStyle::Warning) {
    p.setPen(QPen(kWarningInk, Mm(0.3)));
    p.setBrush(kWarningFill);
    p.drawRect(QRectF(placed.at, QSizeF(placed.width, placed.text.Height()))
                   .adjusted(-kWarningPad, -kWarningPad, kWarningPad, kWarningPad));
    // The brush would otherwise stay set on the painter and fill the frame of a later drawing.
    p.setBrush(Qt::NoBrush);
  }
  p.setPen(InkOf(row.style));
  DrawText(p, face, placed.at, placed.text);
  if (row.style == MemorialStyle::Heading) {
    p.setPen(QPen(kRule, Mm(0.25)));
    const qreal y = placed.at.y() + placed.text.Height() + Mm(0.6);
    p.drawLine(QPointF(placed.at.x(), y), QPointF(placed.at.x() + placed.width, y));
  }
  if (row.style == MemorialStyle::Drawing) {
    p.setPen(QPen(kRule, Mm(0.2)));
    p.drawRect(placed.picture);
    // Antialiasing is wanted for the drawing alone; the restore takes it off again before the next
    // row.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    PaintDrawing(p, placed.picture.adjusted(Mm(2), Mm(2), -Mm(2), -Mm(2)), *row.drawing);
    p.restore();
  }
}

// The rows of `memorial`, its subtitle naming the window `title` when given.
std::vector<MemorialRow> RowsOf(const Memorial& memorial, const std::string* title) {
  std::vector<MemorialRow> rows = MemorialRows(memorial);
  // The subtitle is found by its place as the second row; when another style stands there, the
  // rows stay as they are. Pages and Draw both come through here, so the same title gives them the
  // same layout.
  if (title && rows.size() > 1 && rows[1].style == MemorialStyle::Subtitle) rows[1].text = *title;
  return rows;
}

QFont FooterFont() {
  QFont f(QStringLiteral("Sans Serif"));
  f.setStyleHint(QFont::SansSerif);
  f.setPointSizeF(8);
  return f;
}

}  // namespace

void SetUpMemorialWriter(QPdfWriter& writer, const std::string& title) {
  // The lengths above assume this resolution; with another one on the writer, each would come out
  // scaled.
  writer.setResolution(kDpi);
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(20, 16, 18, 14), QPageLayout::Millimeter));
  writer.setTitle(QString::fromStdString(title));
  writer.setCreator(QStringLiteral("DORVA"));
}

std::string WindowName(const std::string& title) {
  constexpr std::string_view kProgram = "dorva";
  const bool named =
      title.size() > kProgram.size() &&
      std::equal(kProgram.begin(), kProgram.end(), title.begin(), [](char a, char b) {
        // The cast to unsigned char is needed because std::tolower is undefined for the negative
        // values that the bytes of accented letters can have.
        return a == static_cast<char>(std::tolower(static_cast<unsigned char>(b)));
      });
  if (!named) return title;
  const std::size_t name = title.find_first_not_of(" -", kProgram.size());
  // "DORVA - Viga" gives "Viga". "Dorvan" goes on directly after the prefix, so it is another word
  // and is kept whole, and a title with nothing but blanks and hyphens after the prefix is kept
  // too.
  if (name == kProgram.size() || name == std::string::npos) return title;
  return title.substr(name);
}

std::string FooterText(const std::string& owner, int page, int pages) {
  return owner + " — página " + std::to_string(page) + " de " + std::to_string(pages);
}

void DrawFooter(QPainter& p, QPdfWriter& writer, const std::string& date,
                const std::string& text) {
  const QRect paint = writer.pageLayout().paintRectPixels(kDpi);
  const qreal width = paint.width();
  const qreal height = paint.height();
  const QFont font = FooterFont();
  p.setFont(font);
  p.setPen(QPen(kRule, Mm(0.2)));
  p.drawLine(QPointF(0, height - kFooter + Mm(2)), QPointF(width, height - kFooter + Mm(2)));
  p.setPen(kInk);
  const QRectF box(0, height - kFooter + Mm(3), width, kFooter - Mm(3));
  const QString right = QString::fromStdString(text);
  const QString left = QString::fromStdString(
      date.empty() ? "Memorial de cálculo" : date);
  const QFontMetricsF metrics(font, &writer);
  // The left text is left out when it would come within 8 mm of the right one, so a long owner's
  // name never runs into it; the page number is drawn in either case.
  if (metrics.horizontalAdvance(left) + Mm(8) + metrics.horizontalAdvance(right) <= width) {
    p.drawText(box, Qt::AlignLeft | Qt::AlignTop, left);
  }
  p.drawText(box, Qt::AlignRight | Qt::AlignTop, right);
}

// Holds the one Setter, whose faces are thus shared by Pages, Draw and successive memorials on the
// same writer.
struct MemorialTypesetter::Impl {
  explicit Impl(QPdfWriter& w) : set(w) {}
  Setter set;
};

MemorialTypesetter::MemorialTypesetter(QPdfWriter& writer)
    : impl_(std::make_unique<Impl>(writer)) {}
// Defined here, where Impl is complete, because the unique_ptr must be able to delete it.
MemorialTypesetter::~MemorialTypesetter() = default;

int MemorialTypesetter::Pages(const Memorial& memorial, const std::string* title) {
  Pager pager(impl_->set);
  // The placed rows point into this temporary vector, which lasts only for this statement; just
  // the page count outlives it.
  pager.Place(RowsOf(memorial, title));
  return pager.pages();
}

int MemorialTypesetter::Draw(QPainter& p, const Memorial& memorial,
                             const PageNumbering& numbering, bool newPage,
                             const std::string* title) {
  QPdfWriter& writer = impl_->set.writer;
  const std::vector<MemorialRow> rows = RowsOf(memorial, title);
  Pager pager(impl_->set);
  const std::vector<Placed> placed = pager.Place(rows);
  // A total given by the caller covers several memorials numbered together; 0 means that this one
  // is numbered by itself.
  const int pages = numbering.pages > 0 ? numbering.pages : pager.pages();

  // Pass false for the first memorial on a writer, since beginning to paint already opens a page.
  // A result of 0 means that a page could not be started, as a finished drawing has at least one.
  if (newPage && !writer.newPage()) return 0;
  p.setRenderHint(QPainter::TextAntialiasing);
  int page = 0;
  const auto footer = [&] {
    DrawFooter(p, writer, memorial.date,
               FooterText(numbering.owner, numbering.first + page, pages));
  };
  footer();
  for (const Placed& each : placed) {
    // Placed rows come in page order, which CarrySection keeps by moving only the tail of the
    // list, so the writer never has to go back. Each page gets its footer as soon as it is opened.
    while (page < each.page) {
      if (!writer.newPage()) return 0;
      ++page;
      footer();
    }
    DrawPlaced(p, impl_->set.FaceOf(each.row->style), each);
  }
  // This memorial's own count, not `pages`, which may be the total of a larger set.
  return pager.pages();
}

bool RenderMemorialPdf(const Memorial& memorial, QByteArray* pdf) {
  pdf->clear();
  QBuffer buffer(pdf);
  if (!buffer.open(QIODevice::WriteOnly)) return false;
  QPdfWriter writer(&buffer);
  SetUpMemorialWriter(writer, "Memorial de cálculo - " + memorial.title);
  // Declared after the writer, so that on an early return the painter is destroyed first, while
  // its device still exists.
  QPainter p;
  if (!p.begin(&writer)) return false;
  MemorialTypesetter typesetter(writer);
  if (typesetter.Draw(p, memorial, {WindowName(memorial.title), 1, 0}, false) == 0) return false;
  // Ending the painter completes the document in the buffer, so the bytes are of use only after
  // this. On failure `pdf` may hold a part, and the caller must go by the result.
  if (!p.end()) return false;
  return !pdf->isEmpty();
}

WriteResult WriteMemorialPdf(const Memorial& memorial, const std::string& path) {
  // Nothing is drawn for a place that cannot take the file.
  if (const auto problem = TargetProblem(path)) return WriteResult::Failed(*problem);
  QByteArray pdf;
  // The whole document is made in memory first, so a failed rendering returns before SaveWhole is
  // called.
  if (!RenderMemorialPdf(memorial, &pdf)) return WriteResult::Failed(FileFailure::Unknown);
  return SaveWhole(path, pdf);
}

}  // namespace dorva::gui
