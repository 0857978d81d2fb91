// Ultimate-limit-state design of a rectangular reinforced-concrete section
// under plain bending: parabola-rectangle stress block (0.85 fcd, 2‰ to
// 3.5‰), CA-50 steel limited to 10‰.
//
// Units: lengths in m, moments in kN.m, fck in MPa (times 1000 gives kN/m²),
// fyk and steel stresses in kN/cm², so that steel areas come out in cm².
// Strains are plain ratios. Every function evaluates its formula in checked
// extended precision exactly in the written form and order; the caller stores
// the result (rounding it to double) where the window stores it.
#pragma once

#include <string>

#include "common/ext.h"

namespace dorva::rect {

// Filling factor of the stress block at 3.5‰ (17/21), extended precision.
inline constexpr long double kFill = 17.0L / 21.0L;
// Centroid factor of the stress block at 3.5‰ (99/238), extended precision.
inline constexpr long double kCentroid = 99.0L / 238.0L;
// KMD at ξ = 1/6 and at ξ = 7/27, to seven decimals: the domain thresholds.
inline constexpr long double kKMD2a = 0.1041667L;
inline constexpr long double kKMD2b = 0.1872428L;
// ξ at the end of sub-domain 2a (concrete 2‰) and of domain 2 (3.5‰), doubles.
inline constexpr double kXi2a = 1.0 / 6.0;
inline constexpr double kXi2b = 7.0 / 27.0;
// Bisection tolerance on KMD.
inline constexpr long double kTolerance = 0.0000001L;

// Design moment Md = Mg1·γf,g1 + Mg2·γf,g2 + Mq·γf,q [kN.m], summed in that order.
Ext DesignMoment(Real Mg1, Real gfg1, Real Mg2, Real gfg2, Real Mq, Real gfq);

// KMDlim = (17/21)·ξlim·(1 − (99/238)·ξlim) [-]: dimensionless moment at ξlim.
Ext KMDlim(Real xilim);

// Mdmax = d²·(0.85·KMDlim·fck·1000/γc·bw) [kN.m]; d, bw in m, fck in MPa.
Ext Mdmax(Real d, Real KMDlim, Real fck, Real gc, Real bw);

// dmin = √(Md / (bw·KMDlim·0.85·fck·1000/γc)) [m]; Md in kN.m.
Ext dmin(Real Md, Real bw, Real KMDlim, Real fck, Real gc);

// KMD = Md / (d²·(0.85·fck·1000/γc·bw)) [-]: dimensionless design moment.
Ext KMD(Real Md, Real d, Real fck, Real gc, Real bw);

// Strain domains of simple reinforcement, in the order they are tested.
enum class Domain { D2a, D2b, D3, None };

// The first domain whose KMD range holds: 2a for 0 ≤ KMD ≤ 0.1041667, 2b up
// to (not including) 0.1872428, 3 up to KMDlim; None above KMDlim. Exact
// comparisons of the stored doubles with the extended thresholds.
Domain Classify(Real KMD, Real KMDlim);

// The note written for a domain ("Sub-domínio 2a", ...).
const std::string& DomainNote(Domain domain);

// KZ(ξ) = (12 − 9ξ(4 − ξ)) / ((3 − 8ξ)·4) [-]: lever-arm ratio, sub-domain 2a.
Ext KZ2a(Real xi);
// KMD(ξ) = [5ξ²(3 − 8ξ) / ((1 − ξ)²·3)]·KZ(ξ) [-], sub-domain 2a.
Ext KMD2a(Real xi);
// KZ(ξ) = (342ξ − 171ξ² − 21) / ((16ξ − 1)·20) [-], sub-domain 2b.
Ext KZ2b(Real xi);
// KMD(ξ) = KZ(ξ)·[(16ξ − 1)/15] [-], sub-domain 2b.
Ext KMD2b(Real xi);
// KZ(ξ) = 1 − (99/238)ξ [-], domain 3.
Ext KZ3(Real xi);
// KMD(ξ) = (17/21)ξ·(1 − (99/238)ξ) [-], domain 3.
Ext KMD3(Real xi);

// KZ(ξ) and KMD(ξ) of a domain's row (D2a, D2b or D3).
Ext KZOf(Domain domain, Real xi);
Ext KMDOf(Domain domain, Real xi);

// The bisection bracket of a domain: [0, 1/6], [1/6, 7/27], [7/27, ξlim].
Real LowerBound(Domain domain);
Real UpperBound(Domain domain, Real xilim);

// ξ = x/d for which KMD(ξ) of the row meets KMD within 1e-7, by bisection of
// the row's bracket; ξ and KMD(ξ) are stored as doubles each pass. When
// KMD ≤ 1e-7 no pass runs and ξ is 0.
Real Bisect(Domain domain, Real KMD, Real xilim);

// As = Md / (KZ·d·fyk/γs) [cm²]; Md in kN.m, d in m, fyk in kN/cm².
Ext AsSimple(Real Md, Real KZ, Real d, Real fyk, Real gs);

// εc = 0.01·KX/(1 − KX) [-]: concrete strain in domain 2 (steel at 10‰).
Ext EpsC2(Real KX);
// εs = (1 − KX)·εc/KX [-]: steel strain in domain 3 (concrete at 3.5‰).
Ext EpsS3(Real KX, Real epsc);

// KZlim = 1 − (99/238)·ξlim [-]: lever-arm ratio at ξlim.
Ext KZlim(Real xilim);

// As = Mdmax/(KZlim·d·fyk/γs) + ΔM/((d − d')·fyk/γs) [cm²]: tension steel of
// double reinforcement; ΔM = Md − Mdmax in kN.m, d and d' in m.
Ext AsDouble(Real Mdmax, Real KZlim, Real d, Real fyk, Real gs, Real dM, Real dl);

// The compression steel (strain, stress, area) is common/reinforcement.h's.

}  // namespace dorva::rect
