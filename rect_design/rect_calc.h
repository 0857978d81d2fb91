// Ultimate-limit-state design of a rectangular reinforced-concrete section
// under plain bending: parabola-rectangle stress block (0.85 fcd, 2‰ to
// 3.5‰), CA-50 steel limited to 10‰.
//
// Units: lengths in m, moments in kN.m, fck in MPa (times 1000 gives kN/m²),
// fyk and steel stresses in kN/cm², so that steel areas come out in cm².
// Strains are plain ratios. Every formula is written once, over V: with Ext
// (the default) it evaluates in checked extended precision exactly in the
// written form and order; with Term it also writes itself for the memorial
// (common/term.h). The caller stores the result (rounding it to double)
// where the window stores it.
#pragma once

#include <string>

#include "common/ext.h"
#include "common/term.h"

namespace dorva::rect {

// Filling factor of the stress block at 3.5‰ (17/21), extended precision.
inline constexpr long double kFill = 17.0L / 21.0L;
// Centroid factor of the stress block at 3.5‰ (99/238), extended precision.
inline constexpr long double kCentroid = 99.0L / 238.0L;
// KMD at ξ = 1/6 and at ξ = 7/27, to seven decimals: the domain thresholds.
inline constexpr long double kKMD2a = 0.1041667L;
inline constexpr long double kKMD2b = 0.1872428L;
// Bisection tolerance on KMD.
inline constexpr long double kTolerance = 0.0000001L;

// Design moment Md = Mg1·γf,g1 + Mg2·γf,g2 + Mq·γf,q [kN.m], summed in that order.
template <class V = Ext>
V DesignMoment(Of<V> Mg1, Of<V> gfg1, Of<V> Mg2, Of<V> gfg2, Of<V> Mq, Of<V> gfq) {
  return Mg1 * gfg1 + Mg2 * gfg2 + Mq * gfq;
}

// KMDlim = (17/21)·ξlim·(1 − (99/238)·ξlim) [-]: dimensionless moment at ξlim.
template <class V = Ext>
V KMDlim(Of<V> xilim) {
  return Fraction<V>(17, 21) * xilim * (1 - Fraction<V>(99, 238) * xilim);
}

// Mdmax = d²·(0.85·KMDlim·fck·1000/γc·bw) [kN.m]; d, bw in m, fck in MPa.
template <class V = Ext>
V Mdmax(Of<V> d, Of<V> KMDlim, Of<V> fck, Of<V> gc, Of<V> bw) {
  return Square(d) * (V(0.85L) * KMDlim * fck * 1000 / gc * bw);
}

// dmin = √(Md / (bw·KMDlim·0.85·fck·1000/γc)) [m]; Md in kN.m.
template <class V = Ext>
V dmin(Of<V> Md, Of<V> bw, Of<V> KMDlim, Of<V> fck, Of<V> gc) {
  return Sqrt(Md / (bw * KMDlim * V(0.85L) * fck * 1000 / gc));
}

// KMD = Md / (d²·(0.85·fck·1000/γc·bw)) [-]: dimensionless design moment.
template <class V = Ext>
V KMD(Of<V> Md, Of<V> d, Of<V> fck, Of<V> gc, Of<V> bw) {
  return Md / (Square(d) * (V(0.85L) * fck * 1000 / gc * bw));
}

// Strain domains of simple reinforcement, in the order they are tested.
enum class Domain { D2a, D2b, D3, None };
inline constexpr Domain kDomains[] = {Domain::D2a, Domain::D2b, Domain::D3};

// Md formed passes Mdmax (domain 4): simple reinforcement does not hold.
template <class V = Ext>
auto PastMdmax(Of<V> Md, Of<V> Mdmax) {
  return Greater(Md, Mdmax);
}

// Whether KMD lies in the range of a domain of kDomains: 2a for
// 0 ≤ KMD ≤ 0.1041667, 2b for 0.1041667 < KMD < 0.1872428, 3 for
// 0.1872428 ≤ KMD ≤ KMDlim. Exact comparisons of the stored doubles with the
// extended thresholds.
template <class V = Ext>
auto InDomain(Domain domain, Of<V> KMD, Of<V> KMDlim) {
  switch (domain) {
    case Domain::D2a: return Both(AtMost(V(0), KMD), AtMost(KMD, V(kKMD2a)));
    case Domain::D2b: return Both(Less(V(kKMD2a), KMD), Less(KMD, V(kKMD2b)));
    default: return Both(AtMost(V(kKMD2b), KMD), AtMost(KMD, KMDlim));
  }
}

// The first domain of kDomains whose range holds (InDomain); None when none
// does.
Domain Classify(Real KMD, Real KMDlim);

// In no domain, with Md not past Mdmax: a positive Md above the exact limit
// moment yet within Mdmax rounded, designed at the limit ratio. Of a Md
// within Mdmax and in no domain, only a positive one is above the limit.
template <class V = Ext>
auto AtLimitRatio(Of<V> Md, Of<V> KMD, Of<V> KMDlim, Of<V> Mdmax) {
  return Both(Greater(Md, V(0)), Both(Greater(KMD, KMDlim), AtMost(Md, Mdmax)));
}

// The note written for a domain ("Sub-domínio 2a", ...).
const std::string& DomainNote(Domain domain);

// KZ(ξ) = (12 − 9ξ(4 − ξ)) / ((3 − 8ξ)·4) [-]: lever-arm ratio, sub-domain 2a.
template <class V = Ext>
V KZ2a(Of<V> xi) {
  return (12 - 9 * xi * (4 - xi)) / ((3 - 8 * xi) * 4);
}
// KMD(ξ) = [5ξ²(3 − 8ξ) / ((1 − ξ)²·3)]·KZ(ξ) [-], sub-domain 2a.
template <class V = Ext>
V KMD2a(Of<V> xi) {
  return (5 * Square(xi) * (3 - 8 * xi) / (Square(1 - xi) * 3)) * KZ2a<V>(xi);
}
// KZ(ξ) = (342ξ − 171ξ² − 21) / ((16ξ − 1)·20) [-], sub-domain 2b.
template <class V = Ext>
V KZ2b(Of<V> xi) {
  return (342 * xi - 171 * Square(xi) - 21) / ((16 * xi - 1) * 20);
}
// KMD(ξ) = KZ(ξ)·[(16ξ − 1)/15] [-], sub-domain 2b.
template <class V = Ext>
V KMD2b(Of<V> xi) {
  return KZ2b<V>(xi) * ((16 * xi - 1) / 15);
}
// KZ(ξ) = 1 − (99/238)ξ [-], domain 3.
template <class V = Ext>
V KZ3(Of<V> xi) {
  return 1 - Fraction<V>(99, 238) * xi;
}
// KMD(ξ) = (17/21)ξ·(1 − (99/238)ξ) [-], domain 3.
template <class V = Ext>
V KMD3(Of<V> xi) {
  return Fraction<V>(17, 21) * xi * (1 - Fraction<V>(99, 238) * xi);
}

// KZ(ξ) and KMD(ξ) of a domain's row (D2a, D2b or D3).
template <class V = Ext>
V KZOf(Domain domain, Of<V> xi) {
  switch (domain) {
    case Domain::D2a: return KZ2a<V>(xi);
    case Domain::D2b: return KZ2b<V>(xi);
    default: return KZ3<V>(xi);
  }
}
template <class V = Ext>
V KMDOf(Domain domain, Of<V> xi) {
  switch (domain) {
    case Domain::D2a: return KMD2a<V>(xi);
    case Domain::D2b: return KMD2b<V>(xi);
    default: return KMD3<V>(xi);
  }
}

// The ratio n/d as the double nearest it; over Term written "n/d".
template <class V = Ext>
V DoubleRatio(int n, int d) {
  return Ext(static_cast<double>(n) / d);
}
template <>
inline Term DoubleRatio<Term>(int n, int d) {
  const std::string text = std::to_string(n) + "/" + std::to_string(d);
  return Term::Written(Ext(static_cast<double>(n) / d), text, text, Term::Rank::Atom);
}

// The bisection bracket of a domain: [0; 1/6], [1/6; 7/27], [7/27; ξlim].
template <class V = Ext>
V LowerBound(Domain domain) {
  switch (domain) {
    case Domain::D2a: return V(0);
    case Domain::D2b: return DoubleRatio<V>(1, 6);
    default: return DoubleRatio<V>(7, 27);
  }
}
template <class V = Ext>
V UpperBound(Domain domain, Of<V> xilim) {
  switch (domain) {
    case Domain::D2a: return DoubleRatio<V>(1, 6);
    case Domain::D2b: return DoubleRatio<V>(7, 27);
    default: return xilim;
  }
}

// ξ = x/d for which KMD(ξ) of the row meets KMD within 1e-7, by bisection of
// the row's bracket; ξ and KMD(ξ) are stored as doubles each pass. When
// KMD ≤ 1e-7 no pass runs and ξ is 0.
Real Bisect(Domain domain, Real KMD, Real xilim);

// As = Md / (KZ·d·fyk/γs) [cm²]; Md in kN.m, d in m, fyk in kN/cm².
template <class V = Ext>
V AsSimple(Of<V> Md, Of<V> KZ, Of<V> d, Of<V> fyk, Of<V> gs) {
  return Md / (KZ * d * fyk / gs);
}

// εc = 0.01·KX/(1 − KX) [-]: concrete strain in domain 2 (steel at 10‰).
template <class V = Ext>
V EpsC2(Of<V> KX) {
  return V(0.01L) * KX / (1 - KX);
}
// εs = (1 − KX)·εc/KX [-]: steel strain in domain 3 (concrete at 3.5‰).
template <class V = Ext>
V EpsS3(Of<V> KX, Of<V> epsc) {
  return (1 - KX) * epsc / KX;
}

// KZlim = 1 − (99/238)·ξlim [-]: lever-arm ratio at ξlim.
template <class V = Ext>
V KZlim(Of<V> xilim) {
  return 1 - Fraction<V>(99, 238) * xilim;
}

// As = Mdmax/(KZlim·d·fyk/γs) + ΔM/((d − d')·fyk/γs) [cm²]: tension steel of
// double reinforcement; ΔM = Md − Mdmax in kN.m, d and d' in m.
template <class V = Ext>
V AsDouble(Of<V> Mdmax, Of<V> KZlim, Of<V> d, Of<V> fyk, Of<V> gs, Of<V> dM, Of<V> dl) {
  return Mdmax / (KZlim * d * fyk / gs) + dM / ((d - dl) * fyk / gs);
}

// The compression steel (strain, stress, area) is common/reinforcement.h's.

}  // namespace dorva::rect
