// The section formulas of section_calc.h as the calculation memorial writes
// them: each records its step (formula in symbols, numbers substituted,
// value stored) in a window's trace, right after the window has stored the
// value. The section characteristics and crack-width windows share them, as
// they share the formulas.
//
// Units as in section_calc.h: lengths in cm, areas in cm², second moments
// in cm⁴, fck, Es and Ecs in MPa, moments in kN·m.
#pragma once

#include "common/calc_trace.h"
#include "common/ext.h"

namespace dorva::section {

// The section a formula reads, as the window stored it.
struct Shape {
  Real bw, h, bf, hf, d, dLinha;
  Real alphaE, As, AsLinha;
  bool doubleSteel = false;  // the compression steel counted in the homogenised section
};

void TraceEcs(CalcTrace& t, Real fck, Real Ecs);
void TraceAlphaE(CalcTrace& t, Real Es, Real Ecs, Real alphaE);
void TraceFctm(CalcTrace& t, Real fck, Real fctm);

void TraceA_I(CalcTrace& t, const Shape& s, Real A_I);
void TraceYi_I(CalcTrace& t, const Shape& s, Real A_I, Real yi_I);
void TraceYs_I(CalcTrace& t, const Shape& s, Real A_I, Real ys_I);
void TraceI_I(CalcTrace& t, const Shape& s, Real ys_I, Real yi_I, Real I_I);
void TraceMr(CalcTrace& t, Real alpha, Real fctm, Real I_I, Real yi_I, Real Mr);

void TraceA_Ih(CalcTrace& t, const Shape& s, Real A_Ih);
void TraceYs_Ih(CalcTrace& t, const Shape& s, Real A_Ih, Real ys_Ih);
void TraceYi_Ih(CalcTrace& t, const Shape& s, Real A_Ih, Real yi_Ih);
void TraceI_Ih(CalcTrace& t, const Shape& s, Real ys_Ih, Real I_Ih);

// x_II: the balance of first moments with its coefficients, and for a T
// whose root lies within the flange, why the rectangle of width bf is taken.
void TraceX_II(CalcTrace& t, const Shape& s, Real x_II);
void TraceI_II(CalcTrace& t, const Shape& s, Real x_II, Real I_II);
void TraceA_II(CalcTrace& t, const Shape& s, Real x_II, Real A_II);
void TraceYi_II(CalcTrace& t, Real h, Real x_II, Real yi_II);

}  // namespace dorva::section
