// The calculation memorial as an A4 PDF, written by Qt's own PDF writer:
// the rows of common/memorial.h as vector text (wrapped at blanks, a step
// kept with its formula on one page), the warnings framed at the top, the
// drawings vector-drawn by the same functions the windows use, and every
// page numbered.
#pragma once

#include <string>

#include <QByteArray>

class QPainter;
class QPdfWriter;

#include "common/file_write.h"
#include "common/memorial.h"

namespace dorva::gui {

// The PDF of `memorial`, laid out in memory; false when it could not be
// drawn.
bool RenderMemorialPdf(const Memorial& memorial, QByteArray* pdf);

// The pages of memorials as every memorial has them: A4, margins, the
// resolution the drawing assumes; `title` is the document's.
void SetUpMemorialWriter(QPdfWriter& writer, const std::string& title);
// Draws `memorial` with `painter` (begun on `writer`, set up as above),
// from a new page when `newPage`; its pages are numbered on their own.
// False when a page could not be added.
bool DrawMemorial(QPdfWriter& writer, QPainter& painter, const Memorial& memorial,
                  bool newPage);

// Writes `memorial` to `path`, whole or not at all (gui/save_file.h): a
// file there is replaced only by a complete document, and kept as it was
// when anything fails; says why it failed.
WriteResult WriteMemorialPdf(const Memorial& memorial, const std::string& path);

}  // namespace dorva::gui
