// Calculation values of the rectangular design window's unit: zero at the
// start of a run, shared by every opening of the window, kept for the run.
#pragma once

#include "common/ext.h"

namespace dorva {

struct Unit1Values {
  Real xilim;           // limit of x/d ("x/d lim")
  Real gfg1, gfg2, gfq; // partial factors of Mg1, Mg2, Mq
  Real bw, d, h;        // m
  Real Mg1, Mg2, Mq;    // kN.m
  Real fck;             // MPa
  Real gc, gs;          // partial factors of concrete and steel
  Real fyk;             // kN/cm2, 50 once computed
  Real Md, Mdmax;       // kN.m
  Real MdCalc;          // kN.m, Md as formed, before its rounding: domain 4
                        // is decided on it
  Real dmin;            // m
  Real KX, KZ;
  Real As;              // cm2
  Real epsc, epss;      // per mille once shown
  Real x, z;            // m
};

}  // namespace dorva
