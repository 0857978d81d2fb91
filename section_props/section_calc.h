// Geometric characteristics of a reinforced-concrete beam section,
// rectangular or T, with tension steel As and optional compression steel As':
// the material constants, the gross concrete section (Stage I), the cracking
// moment, the homogenised section (Stage I with the steel counted αe times)
// and the cracked section (Stage II, concrete in tension ignored).
//
// A rectangle is the T with hf = 0 and bf = bw. Depths d and d' and the
// centroid depths ys are measured down from the top face; the heights yi from
// the bottom face. The tensile face is the bottom face.
//
// Units: lengths in cm, areas in cm², second moments in cm⁴, fck, Es and Ecs
// in MPa, moments in kN·m. Every function evaluates its formula in checked
// extended precision exactly in the written form and term order; the caller
// stores the result (rounding it to double) where it keeps it. The functions
// take plain values, so any window can evaluate them.
//
// `doubleSteel` switches on the compression-steel terms of the homogenised
// section and of the cracked area; the cracked neutral axis and second moment
// always carry As' (pass 0 without compression steel).
#pragma once

#include "common/ext.h"

namespace dorva::section {

// Ecs = 4760·√fck [MPa]: secant modulus of the concrete; fck in MPa.
Ext Ecs(Real fck);

// αe = Es / Ecs [-]: modular ratio of steel to concrete; both in MPa.
Ext AlphaE(Real Es, Real Ecs);

// fct,m = 0.3·fck^(2/3) [MPa], evaluated as exp((2/3)·ln fck + ln 0.3):
// mean tensile strength of the concrete; fck in MPa.
Ext Fctm(Real fck);

// --- Gross section (Stage I) ----------------------------------------------

// A_I = bw·h + (bf − bw)·hf [cm²]: gross concrete area.
Ext A_I(Real bw, Real h, Real bf, Real hf);

// yi_I = [(h − hf)·bw·(h − hf)/2 + hf·bf·(h − hf/2)] / A_I [cm]: centroid
// height above the bottom face; A_I in cm².
Ext yi_I(Real bw, Real h, Real bf, Real hf, Real A_I);

// ys_I = [hf²·(bf − bw)/2 + h²·bw/2] / A_I [cm]: centroid depth below the top
// face; A_I in cm².
Ext ys_I(Real bw, Real h, Real bf, Real hf, Real A_I);

// I_I = hf²·(bf − bw)·hf/12 + h²·bw·h/12 + (ys_I − hf/2)²·(bf − bw)·hf
//       + (yi_I − h/2)²·bw·h [cm⁴]: second moment about the centroid, from
// the centroid's depth ys_I and height yi_I (cm).
Ext I_I(Real bw, Real h, Real bf, Real hf, Real ys_I, Real yi_I);

// Mr = α·fct,m·1000·I_I·1e-8 / (yi_I/100) [kN·m]: cracking moment, the
// bottom face at fct,m; α the shape factor, fct,m in MPa, I_I in cm⁴, yi_I in
// cm.
Ext Mr(Real alpha, Real fctm, Real I_I, Real yi_I);

// --- Homogenised section (Stage I, steel counted αe times) ----------------

// A_Ih = bw·h + (bf − bw)·hf + (αe − 1)·As [+ (αe − 1)·As'] [cm²]:
// homogenised area; As, As' in cm².
Ext A_Ih(Real bw, Real h, Real bf, Real hf, Real alphaE, Real As, Real AsLinha,
         bool doubleSteel);

// ys_Ih = [(bf − bw)·hf·hf/2 + bw·h·h/2 + (αe − 1)·As·d [+ (αe − 1)·As'·d']]
//         / A_Ih [cm]: homogenised centroid depth below the top face.
Ext ys_Ih(Real bw, Real h, Real bf, Real hf, Real d, Real dLinha, Real alphaE, Real As,
          Real AsLinha, bool doubleSteel, Real A_Ih);

// yi_Ih = [(h − hf)·bw·(h − hf)/2 + hf·bf·(h − hf/2) + (αe − 1)·As·(h − d)
//          [+ (αe − 1)·As'·(h − d')]] / A_Ih [cm]: homogenised centroid
// height above the bottom face.
Ext yi_Ih(Real bw, Real h, Real bf, Real hf, Real d, Real dLinha, Real alphaE, Real As,
          Real AsLinha, bool doubleSteel, Real A_Ih);

// I_Ih = hf²·(bf − bw)·hf/12 + h²·bw·h/12 + (ys_Ih − hf/2)²·(bf − bw)·hf
//        + (ys_Ih − h/2)²·bw·h + (ys_Ih − d)²·(αe − 1)·As
//        [+ (ys_Ih − d')²·(αe − 1)·As'] [cm⁴]: homogenised second moment
// about the centroid at depth ys_Ih (cm).
Ext I_Ih(Real bw, Real h, Real bf, Real hf, Real d, Real dLinha, Real alphaE, Real As,
         Real AsLinha, bool doubleSteel, Real ys_Ih);

// --- Cracked section (Stage II) --------------------------------------------

// The root (√(b² − 4·a·c) + (0 − b)) / (2·a) of a·x² + b·x + c = 0, always
// with the plus sign: "Floating point division by zero" for a = 0 (b ≠ 0),
// "Invalid floating point operation" for a negative discriminant.
Ext PositiveRoot(Ext a, Ext b, Ext c);

// x_II [cm] of a section whose whole flange is compressed: the root of the
// balance of first moments about the neutral axis,
//   a = bw/2,
//   b = (bf − bw)·hf + (αe − 1)·As' + αe·As,
//   c = (1 − αe)·d'·As' − d·αe·As − 0.5·hf·hf·(bf − bw),
// with a, b and c carried in extended precision.
Ext x_IIFlangeCompressed(Real bw, Real bf, Real hf, Real d, Real dLinha, Real alphaE,
                         Real As, Real AsLinha);

// x_II [cm]: Stage II neutral-axis depth below the top face. The root of the
// compressed-flange balance; for a T (hf ≠ 0) whose root lies within the
// flange (root ≤ hf) the overhang is only partly compressed, and x_II is the
// root of the same balance for a rectangle of width bf instead.
Ext x_II(Real bw, Real bf, Real hf, Real d, Real dLinha, Real alphaE, Real As,
         Real AsLinha);

// A_II = bw·x_II + As·αe [+ (αe − 1)·As'] [cm²]: cracked area (the flange
// overhang not counted).
Ext A_II(Real bw, Real x_II, Real alphaE, Real As, Real AsLinha, bool doubleSteel);

// yi_II = h − x_II [cm]: neutral-axis height above the bottom face.
Ext yi_II(Real h, Real x_II);

// I_II [cm⁴]: cracked second moment about the neutral axis at depth x (cm).
// A T (hf ≠ 0) with x > hf:
//   x²·(bw·x)/3 + [(x − hf/2)²·(bf − bw)·hf + hf·hf·hf/12·(bf − bw)]
//   + (x − d')²·(αe − 1)·As' + (x − d)²·αe·As;
// a T with x ≤ hf and any rectangle (hf = 0), as a rectangle of width bf:
//   x²·(bf·x)/3 + (x − d')²·(αe − 1)·As' + (x − d)²·αe·As.
Ext I_II(Real x_II, Real bw, Real bf, Real hf, Real d, Real dLinha, Real alphaE, Real As,
         Real AsLinha);

}  // namespace dorva::section
