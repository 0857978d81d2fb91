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

Obstacle ObstacleTo(const Control& control, PersonAction action, const std::string& item) {
  if (!control.reachable()) return Obstacle::OutOfReach;
  switch (action) {
    case PersonAction::Set:
    case PersonAction::Type:
    case PersonAction::Clear:
      return control.editable() ? Obstacle::None : Obstacle::NotAField;
    case PersonAction::Pick: {
      if (control.kind() != ControlKind::Combo) return Obstacle::NotACombo;
      const auto& items = control.items();
      return std::find(items.begin(), items.end(), item) == items.end() ? Obstacle::NotAnItem
                                                                        : Obstacle::None;
    }
    case PersonAction::Click:
      return control.kind() == ControlKind::Button || control.kind() == ControlKind::MenuEntry
                 ? Obstacle::None
                 : Obstacle::NotAButton;
  }
  return Obstacle::None;
}

std::string CannotDo(const Control& control, PersonAction action, const std::string& item) {
  switch (ObstacleTo(control, action, item)) {
    case Obstacle::None: return {};
    case Obstacle::OutOfReach:
      return std::string("cannot ") + Verb(action) + " " + control.name() +
             ": it or a group around it is hidden or disabled";
    case Obstacle::NotAField: return control.name() + " is not a field a person can type into";
    case Obstacle::NotACombo: return control.name() + " is not a combo box";
    case Obstacle::NotAnItem: return QuoteText(item) + " is not an item of " + control.name();
    case Obstacle::NotAButton: return control.name() + " is not a button or menu entry";
  }
  return {};
}

}  // namespace dorva
