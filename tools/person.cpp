#include "tools/person.h"

#include <algorithm>

#include "common/controls.h"
#include "tools/scenario.h"

namespace dorva {

namespace {

const char* Verb(PersonAction action) {
  switch (action) {
    case PersonAction::Set: return "set";
    case PersonAction::Type: return "type into";
    case PersonAction::Clear: return "clear";
    case PersonAction::Pick: return "pick in";
    case PersonAction::Click: return "click";
  }
  return "use";
}

}  // namespace

const char* CommandOf(PersonAction action) {
  switch (action) {
    case PersonAction::Set: return "set";
    case PersonAction::Type: return "type";
    case PersonAction::Clear: return "clear";
    case PersonAction::Pick: return "pick";
    case PersonAction::Click: return "click";
  }
  return "";
}

std::string CannotDo(const Control& control, PersonAction action, const std::string& item) {
  if (!control.reachable()) {
    return std::string("cannot ") + Verb(action) + " " + control.name() +
           ": it or a group around it is hidden or disabled";
  }
  switch (action) {
    case PersonAction::Set:
    case PersonAction::Type:
    case PersonAction::Clear:
      if (!control.editable()) return control.name() + " is not a field a person can type into";
      return {};
    case PersonAction::Pick: {
      if (control.kind() != ControlKind::Combo) return control.name() + " is not a combo box";
      const auto& items = control.items();
      if (std::find(items.begin(), items.end(), item) == items.end()) {
        return QuoteText(item) + " is not an item of " + control.name();
      }
      return {};
    }
    case PersonAction::Click:
      if (control.kind() != ControlKind::Button && control.kind() != ControlKind::MenuEntry) {
        return control.name() + " is not a button or menu entry";
      }
      return {};
  }
  return {};
}

}  // namespace dorva
