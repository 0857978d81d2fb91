// A window's data file: the fields it holds, and its two buttons.
#include <algorithm>

#include "common/data_file.h"
#include "common/form.h"

namespace dorva {

std::vector<Control*> Form::DataFields() const {
  const auto& outputs = trace_.outputs();
  std::vector<Control*> out;
  for (Control* c : controls_) {
    if (c->kind() != ControlKind::Edit && c->kind() != ControlKind::Combo) continue;
    const bool result = std::any_of(outputs.begin(), outputs.end(),
                                    [c](const CalcTrace::Output& o) { return o.field == c; });
    if (!result) out.push_back(c);
  }
  return out;
}

void Form::SaveData() {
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
  ApplyData(file, *this);
  dataPath_ = path;
  NoteRecentFile(host_, path);
  return true;
}

}  // namespace dorva
