// Calculation values of the section characteristics window's unit: zero at
// the start of a run, shared by every opening of the window, kept for the
// run. After a reading every length is in cm (the fields are typed in m), and
// the section is a rectangle exactly when hf = 0, with bf = bw.
#pragma once

#include "common/ext.h"

namespace dorva {

struct Unit5Values {
  int sectionKind = 0;        // 0 none chosen yet, 1 rectangular, 2 T
  int reinforcementKind = 0;  // 0 none chosen yet, 1 simple, 2 double
  Real alpha;                 // cracking-moment shape factor: 1.5 rectangle, 1.2 T

  Real bw, h;                 // web width, total height
  Real bf, hf;                // flange width and thickness
  Real d, dLinha;             // depths of the tension and compression steel from the top
  Real As, AsLinha;           // tension and compression steel, cm2
  Real fck, Es, Ecs;          // MPa
  Real alphaE;                // Es / Ecs
  Real fctm;                  // mean tensile strength of the concrete, MPa
  Real Mr;                    // cracking moment, kN.m, kept rounded to 2 decimals

  // Gross section: area (cm2), centroid depth from the top and height from
  // the bottom (cm), second moment (cm4).
  Real A_I, ys_I, yi_I, I_I;
  // Homogenised section: the same four quantities.
  Real A_Ih, ys_Ih, yi_Ih, I_Ih;
  // Cracked section: area (cm2), neutral-axis depth from the top and height
  // from the bottom (cm), second moment about the neutral axis (cm4).
  Real A_II, x_II, yi_II, I_II;
};

}  // namespace dorva
