// Calculation values of Unit6: zero at the start of a run, kept for the run.
#pragma once

#include "common/ext.h"

namespace dorva {

struct Unit6Values {};

}  // namespace dorva
