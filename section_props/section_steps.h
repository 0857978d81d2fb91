// The steps of the section formulas (section_calc.h) in a window's
// calculation memorial: each evaluates its formula once over Terms, so the
// line recorded (symbols, numbers substituted, result) is the evaluation the
// window stores. The section characteristics and crack-width windows share
// them, and share the sequence of the cracked section, the gross section and
// the cracking moment that both compute on reading a section.
//
// Units as in section_calc.h: lengths in cm, areas in cm², second moments
// in cm⁴, fck, Es and Ecs in MPa, moments in kN·m.
#pragma once

#include <functional>

#include "common/calc_trace.h"
#include "common/ext.h"
#include "common/term.h"

namespace dorva::section {

// The steps whose values result fields show (CalcTrace::StepName).
inline constexpr CalcTrace::StepName kStepMr{"Mr"};
inline constexpr CalcTrace::StepName kStepA_I{"A_I"};
inline constexpr CalcTrace::StepName kStepA_Ih{"A_Ih"};
inline constexpr CalcTrace::StepName kStepA_II{"A_II"};
inline constexpr CalcTrace::StepName kStepYs_I{"ys_I"};
inline constexpr CalcTrace::StepName kStepYs_Ih{"ys_Ih"};
inline constexpr CalcTrace::StepName kStepX_II{"x_II"};
inline constexpr CalcTrace::StepName kStepYi_I{"yi_I"};
inline constexpr CalcTrace::StepName kStepYi_Ih{"yi_Ih"};
inline constexpr CalcTrace::StepName kStepYi_II{"yi_II"};
inline constexpr CalcTrace::StepName kStepI_I{"I_I"};
inline constexpr CalcTrace::StepName kStepI_Ih{"I_Ih"};
inline constexpr CalcTrace::StepName kStepI_II{"I_II"};

// The section the formulas read, as the window stored it.
struct Shape {
  Real bw, h, bf, hf, d, dLinha;
  Real alphaE, As, AsLinha;
  bool doubleSteel = false;  // the compression steel counted in the homogenised section
  // A T under a negative moment: its flange in tension, the bottom face
  // compressed (section_calc.h); d, d' and x_II measured up from it.
  bool flangeInTension = false;
};

// The quantities of a shape as the formulas take them: each named by its
// symbol, with the value stored.
struct Named {
  Named(const CalcTrace& t, const Shape& s);
  Term bw, h, bf, hf, d, dLinha, alphaE, As, AsLinha;
  bool doubleSteel;
  bool flangeInTension;
};

// Each step returns the Term of the value stored, for the steps after it.
Term StepEcs(CalcTrace& t, Real fck);
Term StepAlphaE(CalcTrace& t, Real Es, Real Ecs);
Term StepFctm(CalcTrace& t, Real fck);

Term StepA_I(CalcTrace& t, const Named& s);
Term StepYi_I(CalcTrace& t, const Named& s, const Term& A_I);
Term StepYs_I(CalcTrace& t, const Named& s, const Term& A_I);
Term StepI_I(CalcTrace& t, const Named& s, const Term& ys_I, const Term& yi_I);
Term StepMr(CalcTrace& t, const Term& alpha, const Term& fctm, const Term& I_I,
            const Term& yi_I);

Term StepA_Ih(CalcTrace& t, const Named& s);
Term StepYs_Ih(CalcTrace& t, const Named& s, const Term& A_Ih);
Term StepYi_Ih(CalcTrace& t, const Named& s, const Term& A_Ih);
Term StepI_Ih(CalcTrace& t, const Named& s, const Term& ys_Ih);
// With the flange in tension: the homogenised centroid's height above the
// bottom face, the compressed one (the depth from the compressed face that
// ys_Ih is otherwise).
Term StepYi_IhFlangeInTension(CalcTrace& t, const Named& s, const Term& A_Ih);

// x_II: the coefficients of the balance of first moments and its root. For
// a T, the root with the whole flange compressed (x_II,T, held unrounded)
// and the case it decides: x_II is that root when it passes the flange,
// else the root for the rectangle of width bf (bf in place of bw, hf = 0).
// With the flange in tension: the root for the rectangle of width bw at the
// bottom of the web (bw, bw and hf = 0), measured up from the bottom face.
Term StepX_II(CalcTrace& t, const Named& s);
Term StepI_II(CalcTrace& t, const Named& s, const Term& x_II);
Term StepA_II(CalcTrace& t, const Named& s, const Term& x_II);
Term StepYi_II(CalcTrace& t, const Named& s, const Term& x_II);

// Where a window keeps the quantities of the reading, each written as soon
// as its step has stored it (a step that fails leaves the later ones as
// they were).
struct Kept {
  Real& x_II;
  Real& I_II;
  Real& fctm;
  Real& A_I;
  Real& yi_I;
  Real& ys_I;
  Real& I_I;
};

// The reading of a section (lengths in cm): the cracked section (x_II,
// I_II), then `cracked` (what the window does once they are kept), then
// the tensile strength, the gross section and the cracking moment Mr with
// the shape factor `alpha` (read after `cracked`, which may set it), the
// tension face at the bottom, or at the top with the flange in tension. Returns
// Mr as stored, which each window keeps and shows in its own way.
Term ReadingSteps(CalcTrace& t, const Shape& shape, const Real& alpha, Real fck, Kept kept,
                  const std::function<void()>& cracked = {});

}  // namespace dorva::section
