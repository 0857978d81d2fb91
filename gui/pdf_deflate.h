// The compression of the pages Qt's PDF writer makes, for a document of
// thousands of pages.
//
// Qt's writer deflates every page at zlib's default level and offers no
// setting for it; on a table's memorial that deflating alone is about a
// third of the time. While a FastPageCompression lives, a deflate stream
// opened at the default level is opened at the fastest one instead: the
// document is the same, some 25 % larger, and written about a quarter
// faster. This file takes zlib's deflateInit_ for the process (the
// program's definition comes before the library's) and hands every call on
// to zlib, the level changed only as said.
#pragma once

namespace dorva::gui {

class FastPageCompression {
 public:
  FastPageCompression();
  ~FastPageCompression();
  FastPageCompression(const FastPageCompression&) = delete;
  FastPageCompression& operator=(const FastPageCompression&) = delete;
};

// Whether a FastPageCompression lives (for tests).
bool FastPageCompressionOn();

}  // namespace dorva::gui
