// Bookmarks for a PDF made by Qt's writer, which keeps no outline: the
// outline is appended after the writer's last byte as an incremental
// update (new outline objects, the catalog again with /Outlines, a
// cross-reference section of its own whose trailer points back at the
// writer's). What the update needs of the document is read from its bytes
// as they are written, a piece at a time: the catalog, the page objects
// in order, the cross-reference table's place and the trailer; nothing
// else is kept, so a long document costs no more memory than its page
// list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dorva::gui {

// A bookmark: its title, the page it opens (from 0) and those under it.
struct OutlineItem {
  std::string title;
  std::size_t page = 0;
  std::vector<OutlineItem> children;
};

class PdfStructureScanner;

// The bytes to append to the document `scanned` read so that it opens with
// `items` as its outline (an item with children shown closed); empty when
// the document was not read whole or an item's page is not in it.
std::string OutlineUpdate(const PdfStructureScanner& scanned,
                          const std::vector<OutlineItem>& items);

class PdfStructureScanner {
 public:
  // The next bytes of the document.
  void Feed(std::string_view bytes);
  // After the last byte: the catalog, the page tree and the trailer were
  // found where the cross-reference table says they are.
  bool Complete() const;
  long long size() const { return offset_; }
  std::size_t pages() const { return kids_.size(); }

 private:
  friend std::string OutlineUpdate(const PdfStructureScanner&, const std::vector<OutlineItem>&);
  void Line(std::string_view line);
  void ObjectLine(std::string_view line);

  enum class Mode { None, ObjectStart, ObjectFirst, Catalog, Pages, XrefHead, Xref, Trailer,
                    StartXref };
  long long offset_ = 0;
  long long lineStart_ = 0;
  std::string line_;
  bool longLine_ = false;
  Mode mode_ = Mode::None;
  long long object_ = -1;  // the object being read and where it starts
  long long objectAt_ = -1;

  long long catalog_ = -1;
  long long catalogAt_ = -1;
  std::vector<std::string> catalogLines_;  // between "<<" and "endobj"
  long long catalogPages_ = -1;
  long long pagesObject_ = -1;
  long long pagesAt_ = -1;
  std::vector<long long> kids_;
  bool kidsOpen_ = false;

  long long xrefAt_ = -1;
  long long xrefCount_ = 0;
  long long xrefIndex_ = 0;
  long long catalogListed_ = -1;
  long long pagesListed_ = -1;

  long long size_ = 0;        // the trailer's /Size
  long long root_ = -1;
  std::string info_, id_;     // the trailer's /Info and /ID lines
  long long startXref_ = -1;
};

}  // namespace dorva::gui
