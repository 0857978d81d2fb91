// A window host for tests: records every message box and every window shown
// modally. A window shown modally runs `onShow` (if set) and is then closed,
// so a test can look at a child window while it is open. A save dialog takes
// the next of `saveAnswers` (cancelled when none is left); a memorial is
// recorded as written, or refused while `writeFails`, or handed to `writer`
// when one is set (a test that writes the real document).
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/controls.h"
#include "common/form.h"
#include "common/host.h"
#include "common/memorial.h"

namespace dorva::testing {

class FakeHost : public WindowHost {
 public:
  void ShowModal(Form& form) override {
    shown.push_back(form.className());
    if (onShow) onShow(form);
    form.Close();
  }
  void ShowError(const std::string& text) override { messages.push_back(text); }
  void FocusField(const Control& field) override { focused.push_back(field.name()); }
  std::optional<std::string> AskSavePath(const std::string& title,
                                         const std::string& suggestedName) override {
    asked.emplace_back(title, suggestedName);
    if (saveAnswers.empty()) return std::nullopt;
    std::optional<std::string> answer = saveAnswers.front();
    saveAnswers.pop_front();
    return answer;
  }
  WriteResult WriteMemorial(const Memorial& memorial, const std::string& path) override {
    if (writeFails) return WriteResult::Failed(writeFailure);
    if (writer) {
      const WriteResult result = writer(memorial, path);
      if (!result) return result;
    }
    written.emplace_back(memorial, path);
    return WriteResult::Done();
  }

  // Returns and forgets the messages shown so far.
  std::vector<std::string> TakeMessages() {
    std::vector<std::string> out;
    out.swap(messages);
    return out;
  }

  std::vector<std::string> messages;      // texts as the boxes showed them
  std::vector<std::string> shown;         // class names of windows shown modally
  std::vector<std::string> focused;       // fields pointed at after an error box
  std::function<void(Form&)> onShow;      // runs while a shown window is open

  std::deque<std::optional<std::string>> saveAnswers;  // the save dialogs' answers
  std::vector<std::pair<std::string, std::string>> asked;  // title, name offered
  std::vector<std::pair<Memorial, std::string>> written;   // memorials and paths
  bool writeFails = false;
  FileFailure writeFailure = FileFailure::Unknown;  // the cause while `writeFails`
  std::function<WriteResult(const Memorial&, const std::string&)> writer;
};

}  // namespace dorva::testing
