// Why a person cannot do an action (common/person.h), as a scenario error
// says it.
#pragma once

#include <string>

#include "common/person.h"

namespace dorva {

// Why a person cannot do `action` to `control`, as a scenario error says
// it; empty when they can.
std::string CannotDo(const Control& control, PersonAction action, const std::string& item = {});

}  // namespace dorva
