// The calculation memorial as an A4 PDF, written by Qt's own PDF writer:
// the rows of common/memorial.h as vector text (wrapped at blanks, a step
// kept with its formula on one page), the warnings framed at the top, the
// drawings vector-drawn by the same functions the windows use, and every
// page numbered.
#pragma once

#include <string>

#include <QByteArray>

#include "common/file_write.h"
#include "common/memorial.h"

namespace dorva::gui {

// The PDF of `memorial`, laid out in memory; false when it could not be
// drawn.
bool RenderMemorialPdf(const Memorial& memorial, QByteArray* pdf);

// Writes `memorial` to `path`, whole or not at all (gui/save_file.h): a
// file there is replaced only by a complete document, and kept as it was
// when anything fails; says why it failed.
WriteResult WriteMemorialPdf(const Memorial& memorial, const std::string& path);

}  // namespace dorva::gui
