// A run for one window's tests, without the program around it: the unit
// values (zero at the start), the host and the number format. What the
// window asks of the run beyond that (opening a window, a hand-off) is
// recorded, and nothing opens: the roads between windows are the program's
// and are tested with it (app/).
#pragma once

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "common/host.h"
#include "common/number.h"
#include "common/session.h"

namespace dorva::testing {

class TestSession final : public Session {
 public:
  explicit TestSession(WindowHost& host) : host_(host) {}

  WindowHost& host() const override { return host_; }
  const NumberFormat& format() const override { return format_; }
  void SetSeparator(char32_t separator) { format_.separator = separator; }

  // A hand-off the window asked for.
  struct HandOffAsked {
    const Form* from;
    WindowKey fromWindow;
    Way way;
  };
  std::vector<WindowKey> opened;
  std::vector<HandOffAsked> handOffs;

 protected:
  void* ValuesOf(std::type_index type, std::shared_ptr<void> (*make)()) override {
    std::shared_ptr<void>& slot = values_[type];
    if (!slot) slot = make();
    return slot.get();
  }
  void OpenWindow(WindowKey window) override { opened.push_back(window); }
  Form* OpenWindowOf(WindowKey) const override { return nullptr; }
  void RunHandOff(Form& from, WindowKey fromWindow, Way way) override {
    handOffs.push_back({&from, fromWindow, way});
  }

 private:
  WindowHost& host_;
  NumberFormat format_;
  std::map<std::type_index, std::shared_ptr<void>> values_;
};

}  // namespace dorva::testing
