// What a person can do to a control of the window on top, by the rules the
// scenario runner, the random-action driver and the table of beams share:
// the control and every group around it shown and enabled, and the control
// of a kind that takes the action (a field to type into, a combo to pick one
// of its items in, a button or menu entry to press).
#pragma once

#include <string>

namespace dorva {

class Control;

enum class PersonAction { Set, Type, Clear, Pick, Click };

// What stands in the way of an action.
enum class Obstacle { None, OutOfReach, NotAField, NotACombo, NotAnItem, NotAButton };

// The scenario command of an action ("set", "type", "clear", "pick", "click").
const char* CommandOf(PersonAction action);

// What keeps a person from doing `action` to `control`; for Pick, `item`
// must be one of the combo's items.
Obstacle ObstacleTo(const Control& control, PersonAction action, const std::string& item = {});
inline bool CanDo(const Control& control, PersonAction action, const std::string& item = {}) {
  return ObstacleTo(control, action, item) == Obstacle::None;
}

}  // namespace dorva
