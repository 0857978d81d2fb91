/*
 * Reads the structure of a PDF as its bytes go past, then builds the update that gives it
 * bookmarks. Feed cuts the bytes into lines and hands each to Line, whose mode says what the next
 * line should be; ObjectLine takes the lines of the catalog and the page tree. OutlineUpdate comes
 * after the last byte: it asks Complete whether the pieces agree, then numbers its objects from
 * the trailer's /Size and places them from the count of bytes fed. Its result therefore holds only
 * when appended directly behind those very bytes.
 */
#include "gui/pdf_outline.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>

#include <QString>

namespace dorva::gui {

namespace {

// A line longer than this is inside a stream: none of the structure read
// is that long.
constexpr std::size_t kLongestLine = 4096;

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\r' || s.back() == '\t')) {
    s.remove_suffix(1);
  }
  return s;
}

// A whole non-negative number, alone.
std::optional<long long> Number(std::string_view s) {
  // Fifteen digits fit a long long with room to spare, so the sum below cannot overflow. Leading
  // zeros are taken, as the ten-digit offsets of the cross-reference table need: "0000000015"
  // gives 15.
  if (s.empty() || s.size() > 15) return std::nullopt;
  long long n = 0;
  for (const char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

// "N 0 R" or "N 0 obj" (`tail`): N.
std::optional<long long> Reference(std::string_view s, std::string_view tail) {
  const std::string suffix = " 0 " + std::string(tail);
  // At least one character must stand before the suffix. "12 0 R" gives 12; "12 1 R", of another
  // generation, gives nothing.
  if (s.size() <= suffix.size() || s.substr(s.size() - suffix.size()) != suffix) {
    return std::nullopt;
  }
  return Number(s.substr(0, s.size() - suffix.size()));
}

// "/Key N 0 R": N.
std::optional<long long> KeyReference(std::string_view s, std::string_view key) {
  if (s.substr(0, key.size()) != key || s.size() <= key.size() + 1 || s[key.size()] != ' ') {
    return std::nullopt;
  }
  return Reference(s.substr(key.size() + 1), "R");
}

bool StartsWith(std::string_view s, std::string_view head) {
  return s.substr(0, head.size()) == head;
}

}  // namespace

void PdfStructureScanner::Feed(std::string_view bytes) {
  while (!bytes.empty()) {
    const void* nl = std::memchr(bytes.data(), '\n', bytes.size());
    const std::size_t n =
        nl ? static_cast<std::size_t>(static_cast<const char*>(nl) - bytes.data()) : bytes.size();
    // A line may come in several pieces, gathered in line_ until its newline arrives. Once it
    // passes the limit the rest of it is dropped, so line_ stays bounded however long a stream
    // runs without a newline.
    if (!longLine_) {
      if (line_.size() + n > kLongestLine) {
        longLine_ = true;
        line_.clear();
      } else {
        line_.append(bytes.data(), n);
      }
    }
    // Dropped bytes count too: the offsets compared in Complete and written by OutlineUpdate are
    // all taken from this sum.
    offset_ += static_cast<long long>(n);
    bytes.remove_prefix(n);
    // The unfinished line waits for the next Feed. A last line that has no newline is never handed
    // to Line.
    if (!nl) break;
    if (longLine_) {
      mode_ = Mode::None;  // inside a stream: no object read goes on over it
    } else {
      Line(Trimmed(line_));
    }
    ++offset_;
    bytes.remove_prefix(1);
    line_.clear();
    longLine_ = false;
    lineStart_ = offset_;
  }
}

void PdfStructureScanner::Line(std::string_view line) {
  switch (mode_) {
    case Mode::ObjectStart:
      mode_ = line == "<<" ? Mode::ObjectFirst : Mode::None;
      return;
    case Mode::ObjectFirst:
    case Mode::Catalog:
    case Mode::Pages: ObjectLine(line); return;
    case Mode::XrefHead: {
      const std::size_t blank = line.find(' ');
      const auto first = Number(line.substr(0, blank));
      const auto count = blank == std::string_view::npos ? std::nullopt
                                                         : Number(line.substr(blank + 1));
      // The table must start at object 0, as in "0 57", so that an entry's index is its object
      // number. An empty optional is not equal to 0, so a line that is no number fails here too.
      if (first == 0 && count) {
        xrefCount_ = *count;
        xrefIndex_ = 0;
        mode_ = Mode::Xref;
      } else {
        mode_ = Mode::None;
      }
      return;
    }
    case Mode::Xref: {
      // An entry such as "0000000015 00000 n" has 10 + 1 + 5 + 1 + 1 = 18 characters once Trimmed
      // has taken its trailing blank.
      const auto at = line.size() == 18 ? Number(line.substr(0, 10)) : std::nullopt;
      if (!at) {
        mode_ = Mode::None;
        // One bad entry discards the whole table: with xrefAt_ at -1 Complete returns false.
        xrefAt_ = -1;
        return;
      }
      // This works only because the objects come before the table: both numbers must be known by
      // the time their entries go past.
      if (xrefIndex_ == catalog_) catalogListed_ = *at;
      if (xrefIndex_ == pagesObject_) pagesListed_ = *at;
      if (++xrefIndex_ == xrefCount_) mode_ = Mode::None;
      return;
    }
    case Mode::Trailer:
      if (line == ">>") {
        mode_ = Mode::None;
      } else if (StartsWith(line, "/Size ")) {
        size_ = Number(line.substr(6)).value_or(0);
      } else if (const auto root = KeyReference(line, "/Root")) {
        root_ = *root;
      } else if (StartsWith(line, "/Info ")) {
        info_ = line;
      } else if (StartsWith(line, "/ID ")) {
        id_ = line;
      }
      return;
    case Mode::StartXref:
      startXref_ = Number(line).value_or(-1);
      mode_ = Mode::None;
      return;
    case Mode::None: break;
  }
  if (const auto object = Reference(line, "obj")) {
    object_ = *object;
    // The offset of the "N 0 obj" line itself, which is what a cross-reference entry gives for the
    // object.
    objectAt_ = lineStart_;
    mode_ = Mode::ObjectStart;
  } else if (line == "xref") {
    xrefAt_ = lineStart_;
    mode_ = Mode::XrefHead;
  } else if (line == "trailer") {
    mode_ = Mode::Trailer;
  } else if (line == "startxref") {
    mode_ = Mode::StartXref;
  }
}

void PdfStructureScanner::ObjectLine(std::string_view line) {
  // The first line after "<<" alone decides whether the object is read on. A later catalog or page
  // tree replaces an earlier one, its lines or kids starting afresh.
  if (mode_ == Mode::ObjectFirst) {
    if (line == "/Type /Catalog") {
      catalog_ = object_;
      catalogAt_ = objectAt_;
      catalogLines_.clear();
      catalogPages_ = -1;
      mode_ = Mode::Catalog;
    } else if (line == "/Type /Pages") {
      pagesObject_ = object_;
      pagesAt_ = objectAt_;
      kids_.clear();
      kidsOpen_ = false;
      mode_ = Mode::Pages;
    } else {
      mode_ = Mode::None;
    }
    return;
  }
  if (line == "endobj") {
    mode_ = Mode::None;
    return;
  }
  if (mode_ == Mode::Catalog) {
    if (const auto pages = KeyReference(line, "/Pages")) catalogPages_ = *pages;
    // The closing ">>" is kept as the last line, and Complete looks for it there. The limit bounds
    // the memory, and a catalog cut short by it normally lacks that ending.
    if (catalogLines_.size() < 64) catalogLines_.emplace_back(line);
    return;
  }
  // The page tree: "/Kids ", "[", a page a line, "]".
  if (line == "[" || line == "/Kids [") {
    kidsOpen_ = true;
  } else if (line == "]") {
    kidsOpen_ = false;
  } else if (kidsOpen_) {
    // The order of the kids is the order of the pages: an OutlineItem's page is an index into this
    // list.
    if (const auto page = Reference(line, "R")) kids_.push_back(*page);
  }
}

bool PdfStructureScanner::Complete() const {
  const bool found = catalog_ >= 0 && pagesObject_ >= 0 && !kids_.empty() && xrefAt_ >= 0;
  // Offsets counted while reading must equal those the document lists for itself. A line within a
  // stream that merely looks like an object or a table would disagree here, and no update would be
  // built on it.
  return found && startXref_ == xrefAt_ && catalogListed_ == catalogAt_ &&
         pagesListed_ == pagesAt_ && root_ == catalog_ && catalogPages_ == pagesObject_ &&
         size_ > 0 && !catalogLines_.empty() && catalogLines_.back() == ">>";
}

namespace {

// A text string: UTF-16BE in hexadecimal, with its byte order mark.
std::string PdfText(const std::string& text) {
  // Hexadecimal needs no escaping of brackets or backslashes: "A" becomes <FEFF0041>. A character
  // beyond 16 bits takes two units, a surrogate pair, which UTF-16BE asks for.
  std::string out = "<FEFF";
  char hex[8];
  for (const char16_t unit : QString::fromStdString(text).toStdU16String()) {
    std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(unit));
    out += hex;
  }
  return out + ">";
}

// The outline's objects, numbered from the first free number, each
// written where the update has got to.
class OutlineObjects {
 public:
  OutlineObjects(const std::vector<long long>& kids, long long first, long long base)
      : kids_(kids), next_(first), base_(base) {}

  // Writes the items under `parent`: false when a page is not there.
  bool Items(const std::vector<OutlineItem>& items, long long parent, long long* firstOut,
             long long* lastOut) {
    std::vector<long long> numbers;
    // Siblings get their numbers before any is written, since /Next names one still to come. With
    // the root at 10, two items take 11 and 12, and a child of the first takes 13.
    for (std::size_t i = 0; i < items.size(); ++i) numbers.push_back(next_++);
    for (std::size_t i = 0; i < items.size(); ++i) {
      const OutlineItem& item = items[i];
      // Objects already written stay in text_, so after a false the caller must throw the whole
      // update away.
      if (item.page >= kids_.size()) return false;
      long long first = -1;
      long long last = -1;
      if (!Items(item.children, numbers[i], &first, &last)) return false;
      std::string o = "<<\n/Title " + PdfText(item.title) + "\n/Parent " + Ref(parent);
      if (i > 0) o += "\n/Prev " + Ref(numbers[i - 1]);
      if (i + 1 < items.size()) o += "\n/Next " + Ref(numbers[i + 1]);
      if (!item.children.empty()) {
        // A negative /Count shows the item closed; its size is what opening it reveals, the direct
        // children alone, as those are closed themselves.
        o += "\n/First " + Ref(first) + "\n/Last " + Ref(last) + "\n/Count -" +
             std::to_string(item.children.size());
      }
      // The three nulls leave the reader's position and zoom as they are.
      o += "\n/Dest [" + Ref(kids_[item.page]) + " /XYZ null null null]\n>>";
      Object(numbers[i], o);
    }
    if (!items.empty()) {
      *firstOut = numbers.front();
      *lastOut = numbers.back();
    }
    return true;
  }
  void Object(long long number, const std::string& body) {
    // The offset is taken before the text is added, so it points at the object's number.
    placed_.push_back({number, base_ + static_cast<long long>(text_.size())});
    text_ += std::to_string(number) + " 0 obj\n" + body + "\nendobj\n";
  }
  static std::string Ref(long long number) { return std::to_string(number) + " 0 R"; }

  std::string text_;
  std::vector<std::pair<long long, long long>> placed_;  // number, offset
  long long next() const { return next_; }

 private:
  const std::vector<long long>& kids_;
  long long next_;
  long long base_;
};

}  // namespace

std::string OutlineUpdate(const PdfStructureScanner& scanned,
                          const std::vector<OutlineItem>& items) {
  if (!scanned.Complete() || items.empty()) return {};
  // /Size is one more than the highest object number in use, hence the first free one.
  const long long root = scanned.size_;
  OutlineObjects objects(scanned.kids_, root + 1, scanned.size());
  long long first = -1;
  long long last = -1;
  if (!objects.Items(items, root, &first, &last)) return {};
  objects.Object(root, "<<\n/Type /Outlines\n/First " + OutlineObjects::Ref(first) + "\n/Last " +
                           OutlineObjects::Ref(last) + "\n/Count " +
                           std::to_string(items.size()) + "\n>>");
  // The catalog again, as it was, with the outline shown on opening.
  std::string catalog = "<<\n/Type /Catalog\n";
  // The stored closing ">>" is left out, as new keys follow, and old outline keys are skipped so
  // that neither appears twice.
  for (std::size_t i = 0; i + 1 < scanned.catalogLines_.size(); ++i) {
    const std::string& line = scanned.catalogLines_[i];
    if (StartsWith(line, "/Outlines") || StartsWith(line, "/PageMode")) continue;
    catalog += line + "\n";
  }
  catalog += "/Outlines " + OutlineObjects::Ref(root) + "\n/PageMode /UseOutlines\n>>";
  objects.Object(scanned.catalog_, catalog);

  // One subsection per object: they are few next to the pages.
  std::sort(objects.placed_.begin(), objects.placed_.end());
  // The table starts right after the objects. This must be worked out before text_ is moved from
  // below.
  const long long xref = scanned.size() + static_cast<long long>(objects.text_.size());
  std::string out = std::move(objects.text_);
  out += "xref\n";
  char entry[32];
  for (std::size_t i = 0; i < objects.placed_.size();) {
    std::size_t end = i + 1;
    // Sorted numbers that follow one another share a subsection: a catalog at 1 and new objects 10
    // to 13 give the heads "1 1" and "10 4".
    while (end < objects.placed_.size() &&
           objects.placed_[end].first == objects.placed_[end - 1].first + 1) {
      ++end;
    }
    out += std::to_string(objects.placed_[i].first) + " " + std::to_string(end - i) + "\n";
    for (; i < end; ++i) {
      // The format fixes an entry at 20 bytes, so the blank before the newline has to stay.
      std::snprintf(entry, sizeof entry, "%010lld 00000 n \n", objects.placed_[i].second);
      out += entry;
    }
  }
  // Object numbers end at next() - 1, which makes next() the new /Size. /Prev below leads readers
  // to the writer's own table for every object not listed here.
  out += "trailer\n<<\n/Size " + std::to_string(objects.next()) + "\n/Root " +
         OutlineObjects::Ref(scanned.catalog_) + "\n";
  if (!scanned.info_.empty()) out += scanned.info_ + "\n";
  if (!scanned.id_.empty()) out += scanned.id_ + "\n";
  out += "/Prev " + std::to_string(scanned.startXref_) + "\n>>\nstartxref\n" +
         std::to_string(xref) + "\n%%EOF\n";
  return out;
}

}  // namespace dorva::gui
