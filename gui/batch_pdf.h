// The memorial of a table of beams as one A4 PDF: a summary of every beam
// with its verdicts first, then the memorials of each beam's windows in the
// order of the table, each titled with the beam's name. Every footer names
// the beam and window (or the summary) and the page in the whole file; the
// file opens with bookmarks, one per beam with its windows under it.
//
// The beams are laid out twice: counted first (nothing kept but the page
// count), then drawn. The document is written as it grows into a new file
// beside its place, and moved there only once it is complete
// (common/file_write.h).
#pragma once

#include <memory>
#include <string>

#include "batch/batch.h"

namespace dorva::gui {

class BatchMemorialPdf final : public batch::MemorialSink {
 public:
  BatchMemorialPdf();
  ~BatchMemorialPdf() override;

  // Checks the place and opens the new file; says why not.
  WriteResult Open(const std::string& path);

  bool Count(const batch::SummaryRow& row, const std::vector<Memorial>& memorials) override;
  bool Summary(const std::vector<batch::SummaryRow>& rows, const std::string& source) override;
  bool Beam(const batch::SummaryRow& row, const std::vector<Memorial>& memorials) override;
  WriteResult Commit() override;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// A beam as footers and bookmarks name it: its name, or its line.
std::string BeamName(const batch::SummaryRow& row);

}  // namespace dorva::gui
