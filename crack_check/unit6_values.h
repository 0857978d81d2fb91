// Calculation values of the crack-width window's unit: zero at the start of a
// run, shared by every opening of the window, kept for the run.
//
// Only the class limit wkLim carries a value from one check (and one opening)
// to the next: the class combo sets it, the check reads it. The check sets
// every other value before it uses it, and they stay as the last check left
// them. After the reading every length of the section is in cm (the fields
// are typed in m); the section is always a rectangle (hf = 0, bf = bw)
// without compression steel (As' = 0, d' = 0).
#pragma once

#include "common/ext.h"

namespace dorva {

struct Unit6Values {
  Real wkLim;                 // limit of the chosen class, mm

  Real bw, h, d;              // web width, height, depth of the steel
  Real bf, hf;                // the rectangle's "flange": bw and 0
  Real As;                    // tension steel, cm2
  Real AsLinha, dLinha;       // no compression steel: 0 and 0
  Real fck, Es;               // MPa
  Real gc;                    // γc: read, used by no result
  Real Mg1, Mg2, Mq, Md;      // kN.m
  Real psi1;                  // ψ1, factor of Mq in the service moment
  Real phi;                   // bar diameter, mm

  Real Ecs, alphaE, fctm;     // MPa, Es / Ecs, MPa
  Real x_II, I_II;            // cracked section: cm, cm4
  Real alpha;                 // cracking-moment shape factor: 1.5
  Real A_I, yi_I, ys_I, I_I;  // gross section: cm2, cm, cm, cm4
  Real Mr;                    // cracking moment, kN.m, kept rounded to 2 decimals
  Real A_Ih, ys_Ih;           // homogenised section: cm2, cm (the centroid's depth
                              // below the compressed face: with the flange in
                              // tension its height yi_Ih above the bottom face)
  // A T's flange in tension (a negative moment), as the last check read its
  // sign; never for the rectangle.
  bool flangeInTension = false;

  Real n;                     // modular ratio of the steel stress: 15
  Real Aphi;                  // area of one bar, mm2
  Real rhoR;                  // bar area over the square of side 15·φ
  Real sigmaS;                // steel stress under the service moment, MPa
  Real w1, w2, wk;            // the two crack-width estimates and the one kept, mm
};

}  // namespace dorva
