// The calculation memorial as an A4 PDF, written by Qt's own PDF writer:
// the rows of common/memorial.h as vector text (wrapped at blanks, the
// symbols with their indices and exponents), the warnings framed at the
// top, the drawings vector-drawn by the same functions the windows use.
//
// The rows are laid out in blocks kept on one page when they fit there: a
// step with its formula rows, a list under its head, a heading with what
// follows it; a drawing shrinks to the room left on a page rather than
// stand alone on the next. Every page's footer names what it belongs to and
// its page in the whole file ("V101 — Detalhamento da Seção Retangular —
// página 14 de 45").
#pragma once

#include <memory>
#include <string>

#include <QByteArray>

class QPainter;
class QPdfWriter;

#include "common/file_write.h"
#include "common/memorial.h"

namespace dorva::gui {

// The pages of memorials as every memorial has them: A4, margins, the
// resolution the drawing assumes; `title` is the document's.
void SetUpMemorialWriter(QPdfWriter& writer, const std::string& title);

// A window's name as footers and bookmarks give it: its caption without
// the program's name before it ("Detalhamento da Seção Retangular").
std::string WindowName(const std::string& title);
// A footer's text: "`owner` — página `page` de `pages`".
std::string FooterText(const std::string& owner, int page, int pages);
// Draws the footer of the page `painter` is on: a rule, the date on the
// left and `text` on the right (the date left out when both do not fit).
void DrawFooter(QPainter& painter, QPdfWriter& writer, const std::string& date,
                const std::string& text);

// Where a memorial's pages stand in the file: its footers name `owner`,
// its first page is `first` (from 1) of the file's `pages`.
struct PageNumbering {
  std::string owner;
  int first = 1;
  int pages = 0;
};

// Lays out and draws memorials on the pages of one writer, its fonts and
// measures kept from one memorial to the next.
class MemorialTypesetter {
 public:
  explicit MemorialTypesetter(QPdfWriter& writer);
  ~MemorialTypesetter();
  MemorialTypesetter(const MemorialTypesetter&) = delete;
  MemorialTypesetter& operator=(const MemorialTypesetter&) = delete;

  // The pages `memorial` takes, laid out and not drawn; `title`, when
  // given, stands for the memorial's own under its heading.
  int Pages(const Memorial& memorial, const std::string* title = nullptr);
  // Draws `memorial` with `painter` (begun on the writer), from a new page
  // when `newPage`; how many pages it drew, or 0 when a page could not be
  // added.
  int Draw(QPainter& painter, const Memorial& memorial, const PageNumbering& numbering,
           bool newPage, const std::string* title = nullptr);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The PDF of `memorial`, laid out in memory; false when it could not be
// drawn.
bool RenderMemorialPdf(const Memorial& memorial, QByteArray* pdf);

// Writes `memorial` to `path`, whole or not at all (gui/save_file.h): a
// file there is replaced only by a complete document, and kept as it was
// when anything fails; says why it failed.
WriteResult WriteMemorialPdf(const Memorial& memorial, const std::string& path);

}  // namespace dorva::gui
