// A window's data file (".dorva"): what a person typed into its fields and
// picked in its combos, as UTF-8 text a person can read and diff:
//
//   DORVA dados 1 TForm1 "DORVA - Dimensionamento da Seção Retangular"
//   separador ","
//   set edtmg1 "20"
//   pick ComboBox4 "1,4"
//   set ComboBox1 "Selecionar"
//
// The first line names the format, its version and the window (its class,
// then its caption for whoever reads the file); the second, the decimal
// separator the numbers were typed with; then one line for each field and
// combo of the window, in the window's order, with its text: `pick` for an
// item picked from a combo's list, `set` for a text typed (in a combo, a
// text that is none of its items). Texts are quoted as in the scenario
// language (\" \\ \t), with \n, \r and \xHH for the other control
// characters and for bytes that are not UTF-8. A blank line, and a line
// whose first non-blank character is #, is skipped. Results are not kept:
// the window computes them again.
//
// Opening checks the whole file against the window before anything is
// applied; then the window's fields take their texts and its combos their
// items in the window's order, as a person would type and pick them, so the
// combos' handlers run (common/form.h). Numbers typed with another
// separator than the one in force are written with it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/file_write.h"

namespace dorva {

inline constexpr int kDataFileVersion = 1;
inline constexpr const char* kDataFileSuffix = ".dorva";
// No window's data comes near it: a larger file is refused unread.
inline constexpr std::size_t kDataFileLimit = std::size_t(1) << 20;

// One field or combo of a data file.
struct DataEntry {
  std::string control;
  bool pick = false;  // an item picked from the combo's list; else a text set whole
  std::string text;
  int line = 0;  // the line it was read from (0 when taken from a window)
  bool operator==(const DataEntry&) const = default;
};

struct DataFile {
  std::string window;   // the window's class ("TForm1")
  std::string caption;  // its caption, for whoever reads the file
  char32_t separator = U',';
  std::vector<DataEntry> entries;
  bool operator==(const DataFile&) const = default;
};

// Why a data file cannot be opened, and where.
struct DataProblem {
  int line = 0;      // from 1; 0 when it is the file as a whole
  std::string what;  // in the words of the message box, without a full stop
};

// A data file read, or the first problem found in it.
struct DataRead {
  std::optional<DataFile> file;
  DataProblem problem;  // when there is no file
};

// The text of a data file.
std::string FormatDataFile(const DataFile& file);
// Reads the text of a data file (every line, to the end).
DataRead ParseDataFile(std::string_view text);
// Reads the data file at `path` (at most kDataFileLimit bytes).
DataRead LoadDataFile(const std::string& path);

// A text as a data file quotes it.
std::string QuoteData(std::string_view text);

// --- recent files ---------------------------------------------------------
inline constexpr std::size_t kMaxRecentFiles = 8;
// `files` with `path` first, once, and at most kMaxRecentFiles in all.
std::vector<std::string> WithRecentFile(std::vector<std::string> files, const std::string& path);

// --- messages -----------------------------------------------------------
// The box text when the file at `path` cannot be opened.
std::string DataNotOpenedText(const std::string& path, const DataProblem& problem);
// The box text when the data could not be written to `path`.
std::string DataNotWrittenText(const std::string& path, FileFailure failure);
// Whether `message` is one of the two above.
bool IsDataFileMessage(std::string_view message);

}  // namespace dorva
