// Calculation values of the T crack-width window's unit: the quantities of
// the crack-width check (Unit6Values), zero at the start of a run, shared by
// every opening of the T window and by no other window. Only the class limit
// wkLim carries a value from one check (and one opening) to the next, as in
// the rectangle's unit, but it is this unit's own: a class picked in one
// window does not set the other's.
//
// After a reading bf and hf are the T's, in cm. A section without a flange
// (hf = 0, or bf = bw) is kept as the rectangle: bf = bw and hf = 0.
#pragma once

#include "crack_check/unit6_values.h"

namespace dorva {

struct Unit8Values : Unit6Values {};

}  // namespace dorva
