// What a person can do to a control of the window on top, by the rules the
// scenario runner and the random-action driver share: the control and every
// group around it shown and enabled, and the control of a kind that takes
// the action (a field to type into, a combo to pick in, a button or menu
// entry to press).
#pragma once

#include <string>

namespace dorva {

class Control;

enum class PersonAction { Set, Type, Clear, Pick, Click };

// The scenario command of an action ("set", "type", "clear", "pick", "click").
const char* CommandOf(PersonAction action);

// Why a person cannot do `action` to `control`; empty when they can. For
// Pick, `item` must be one of the combo's items.
std::string CannotDo(const Control& control, PersonAction action, const std::string& item = {});

}  // namespace dorva
