// Calculation values of the T-section design window's unit: zero at the
// start of a run, shared by every opening of the window, kept for the run.
#pragma once

#include "common/ext.h"

namespace dorva {

struct Unit2Values {
  int sign = 0;       // 1 positive moment, 2 negative, 0 never chosen
  Real KXLIM;
  Real bw, bf, hf, d; // m
  Real Md;            // kN.m, magnitude as typed
  Real fck;           // MPa
  Real gc, gs;
  Real fyk;           // kN/cm2
  Real KMD;
  Real D;             // discriminant of the KX equation, stored as a double
  Real KX, KZ;
  Real x;             // m
  Real Mf, Mw, Mlim;  // kN.m
  Real dmin;          // m
  Real As;            // cm2
};

}  // namespace dorva
