// Calculation values of the T detailing window's unit: the detailing's
// values (rect_detailing/detailing_values.h), kept apart from the
// rectangular window's.
#pragma once

#include "rect_detailing/detailing_values.h"

namespace dorva {

struct Unit7Values : DetailingValues {};

}  // namespace dorva
