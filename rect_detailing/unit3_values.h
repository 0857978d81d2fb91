// Calculation values of Unit3: zero at the start of a run, kept for the run.
#pragma once

#include "common/ext.h"

namespace dorva {

struct Unit3Values {};

}  // namespace dorva
