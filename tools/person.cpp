/*
 * Puts into words why a person cannot do an action to a control. CannotDo asks ObstacleTo for the
 * obstacle and returns a sentence naming the control, or an empty text when nothing stands in the
 * way.
 */
#include "tools/person.h"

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
  // An obstacle without a case above would read as none, so a new one needs its own case.
  return {};
}

}  // namespace dorva
