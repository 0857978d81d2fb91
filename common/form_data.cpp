// A window's data file: the fields it holds, and its two buttons.
#include "common/form_data.h"

#include <algorithm>
#include <filesystem>

#include "common/form.h"
#include "common/host.h"
#include "common/number.h"

namespace dorva {

namespace {

// The match is exact, character for character: text typed into a combo that differs from an item
// only in spacing or case is not an item.
bool IsItem(const Control& combo, const std::string& text) {
  const auto& items = combo.items();
  return std::find(items.begin(), items.end(), text) != items.end();
}

}  // namespace

DataFile DataOf(const Form& form) {
  DataFile file;
  file.window = form.className();
  file.caption = form.caption();
  file.separator = form.separator();
  for (const Control* c : form.DataFields()) {
    DataEntry e;
    e.control = c->name();
    e.text = c->text();
    // A combo's text that is not one of its items is saved with pick false, so opening the file
    // sets it as typed text instead of picking it.
    e.pick = c->kind() == ControlKind::Combo && IsItem(*c, e.text);
    file.entries.push_back(std::move(e));
  }
  return file;
}

std::optional<DataProblem> ProblemFor(const DataFile& file, const Form& form) {
  // The window is checked before the entries, so a file of another window is refused by that
  // window's name and not by the first control missing here.
  if (file.window != form.className()) {
    const std::string other = file.caption.empty() ? file.window : file.caption;
    return DataProblem{1, "os dados são da janela " + QuoteData(other) + ", não desta"};
  }
  const std::vector<Control*> fields = form.DataFields();
  for (const DataEntry& e : file.entries) {
    const Control* c = form.Find(e.control);
    if (!c) return DataProblem{e.line, "esta janela não tem o campo " + e.control};
    // Find also returns groups, buttons and result fields, so an existing name must still be among
    // the data fields.
    if (std::find(fields.begin(), fields.end(), c) == fields.end()) {
      return DataProblem{e.line, e.control + " não é um campo de dados desta janela"};
    }
    if (!e.pick) continue;
    if (c->kind() != ControlKind::Combo) {
      return DataProblem{e.line, e.control + " não é uma lista em que se escolha um item"};
    }
    if (!IsItem(*c, e.text)) {
      return DataProblem{e.line, QuoteData(e.text) + " não é um item da lista " + e.control};
    }
  }
  return std::nullopt;
}

// Walks the window's fields and not the file's entries, so handlers run in declaration order
// however the file is ordered. A field without an entry keeps its text, and of two entries for one
// control the first counts.
void ApplyData(const DataFile& file, Form& form) {
  for (Control* c : form.DataFields()) {
    const auto e = std::find_if(file.entries.begin(), file.entries.end(),
                                [c](const DataEntry& d) { return d.control == c->name(); });
    if (e == file.entries.end()) continue;
    // The combos' items are the program's own texts, the same under any
    // separator.
    const bool item = c->kind() == ControlKind::Combo && IsItem(*c, e->text);
    const std::string text =
        item ? e->text : WithSeparator(e->text, file.separator, form.separator());
    // Compared after the separator is converted: "1,5" from a comma file equals a field showing
    // "1.5" under a point, and no handler runs.
    if (c->text() == text) continue;
    if (e->pick) {
      form.Pick(*c, text);
    } else if (c->kind() == ControlKind::Combo && text == c->initialText()) {
      c->setText(text);
    } else {
      form.EditText(*c, text);
    }
  }
}

namespace {

// `path` from the root, so that it names the same file from any folder.
std::string Absolute(const std::string& path) {
  // The error_code overload does not throw for a path that cannot be resolved; the path is then
  // kept as given. Normalising works on the text alone: "/a/b/../c.dorva" becomes "/a/c.dorva".
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return error ? path : absolute.lexically_normal().string();
}

}  // namespace

void NoteRecentFile(WindowHost& host, const std::string& path) {
  host.SetRecentFiles(WithRecentFile(host.RecentFiles(), Absolute(path)));
}

void ForgetRecentFile(WindowHost& host, const std::string& path) {
  std::vector<std::string> files = host.RecentFiles();
  // Compared in the absolute form that NoteRecentFile stores, so a relative path finds its entry
  // too.
  std::erase(files, Absolute(path));
  host.SetRecentFiles(std::move(files));
}


std::vector<Control*> Form::DataFields() const {
  const auto& outputs = trace_.outputs();
  std::vector<Control*> out;
  for (Control* c : controls_) {
    if (c->kind() != ControlKind::Edit && c->kind() != ControlKind::Combo) continue;
    // Outputs are matched by address against the trace as it stands now, so the answer can change
    // once a calculation has been recorded.
    const bool result = std::any_of(outputs.begin(), outputs.end(),
                                    [c](const CalcTrace::Output& o) { return o.field == c; });
    if (!result) out.push_back(c);
  }
  return out;
}

void Form::SaveData() {
  // The text is built before the dialog opens, so the file holds what the window showed when the
  // button was pressed.
  const std::string text = FormatDataFile(DataOf(*this));
  std::string offered = dataPath_;
  if (offered.empty()) {
    // "DORVA - Dimensionamento da Seção T" offers "Dados - Dimensionamento da Seção T.dorva".
    std::string name = caption_;
    if (std::size_t dash = name.find(" - "); dash != std::string::npos) name.erase(0, dash + 3);
    offered = "Dados - " + name + kDataFileSuffix;
  }
  const std::optional<std::string> chosen = host_.AskDataSavePath("Salvar dados", offered);
  if (!chosen) return;
  const std::string path = WithSuffix(*chosen, kDataFileSuffix);
  // A failed write returns before dataPath_ and the recent list change, so the name offered next
  // time is still the earlier one.
  if (const WriteResult result = host_.WriteDataFile(path, text); !result) {
    ShowErrorSafely(DataNotWrittenText(path, result.failure));
    return;
  }
  dataPath_ = path;
  NoteRecentFile(host_, path);
}

void Form::OpenData() {
  const std::optional<std::string> path = host_.AskDataOpenPath("Abrir dados");
  if (!path) return;
  const DataRead read = LoadDataFile(*path);
  if (!read.file) {
    ShowErrorSafely(DataNotOpenedText(*path, read.problem));
    return;
  }
  OpenDataFile(*read.file, *path);
}

bool Form::OpenDataFile(const DataFile& file, const std::string& path) {
  if (const std::optional<DataProblem> problem = ProblemFor(file, *this)) {
    ShowErrorSafely(DataNotOpenedText(path, *problem));
    return false;
  }
  // From here there is no way back, since handlers run and texts are replaced; that is why
  // ProblemFor comes first. A handler that fails shows its message through the boundary, and the
  // remaining fields are still filled.
  ApplyData(file, *this);
  dataPath_ = path;
  NoteRecentFile(host_, path);
  return true;
}

}  // namespace dorva
