// A window host for tests: records every message box and every window shown
// modally. A window shown modally runs `onShow` (if set) and is then closed,
// so a test can look at a child window while it is open.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/controls.h"
#include "common/form.h"
#include "common/host.h"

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
};

}  // namespace dorva::testing
