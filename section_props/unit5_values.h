// Calculation values of Unit5: zero at the start of a run, kept for the run.
#pragma once

#include "common/ext.h"

namespace dorva {

struct Unit5Values {};

}  // namespace dorva
