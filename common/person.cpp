/*
 * Maps each action to its scenario command and decides, from a control's reach, kind and items,
 * the first obstacle to that action.
 */
#include "common/person.h"

#include <algorithm>

#include "common/controls.h"

namespace dorva {

const char* CommandOf(PersonAction action) {
  switch (action) {
    case PersonAction::Set: return "set";
    case PersonAction::Type: return "type";
    case PersonAction::Clear: return "clear";
    case PersonAction::Pick: return "pick";
    case PersonAction::Click: return "click";
  }
  // Reached only by a value outside the enumeration; every named action returns above.
  return "";
}

Obstacle ObstacleTo(const Control& control, PersonAction action, const std::string& item) {
  // Reach is tested before kind, so a disabled button asked to take text reports OutOfReach, not
  // NotAField.
  if (!control.reachable()) return Obstacle::OutOfReach;
  switch (action) {
    case PersonAction::Set:
    case PersonAction::Type:
    case PersonAction::Clear:
      return control.editable() ? Obstacle::None : Obstacle::NotAField;
    case PersonAction::Pick: {
      if (control.kind() != ControlKind::Combo) return Obstacle::NotACombo;
      const auto& items = control.items();
      // The item must match an entry exactly, so the default empty item passes only if the combo
      // lists an empty entry.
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

}  // namespace dorva
