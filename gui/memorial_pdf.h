// The calculation memorial as an A4 PDF, written by Qt's own PDF writer:
// the rows of common/memorial.h as vector text (wrapped at blanks, a step
// kept with its formula on one page), the warnings framed at the top, the
// drawings vector-drawn by the same functions the windows use, and every
// page numbered.
#pragma once

#include <string>

#include "common/memorial.h"

namespace dorva::gui {

// Writes `memorial` to `path` (replacing any file there); false when the
// file could not be written.
bool WriteMemorialPdf(const Memorial& memorial, const std::string& path);

}  // namespace dorva::gui
