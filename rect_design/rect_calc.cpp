#include "rect_design/rect_calc.h"

namespace dorva::rect {

Ext DesignMoment(Real Mg1, Real gfg1, Real Mg2, Real gfg2, Real Mq, Real gfq) {
  return Mg1 * gfg1 + Mg2 * gfg2 + Mq * gfq;
}

Ext KMDlim(Real xilim) { return Ext(kFill) * xilim * (1 - Ext(kCentroid) * xilim); }

Ext Mdmax(Real d, Real KMDlim, Real fck, Real gc, Real bw) {
  return d * d * (Ext(0.85L) * KMDlim * fck * 1000 / gc * bw);
}

Ext dmin(Real Md, Real bw, Real KMDlim, Real fck, Real gc) {
  return Sqrt(Md / (bw * KMDlim * Ext(0.85L) * fck * 1000 / gc));
}

Ext KMD(Real Md, Real d, Real fck, Real gc, Real bw) {
  return Md / (d * d * (Ext(0.85L) * fck * 1000 / gc * bw));
}

Domain Classify(Real KMD, Real KMDlim) {
  const Ext k = KMD;
  if (k >= Ext(0) && k <= Ext(kKMD2a)) return Domain::D2a;
  if (k > Ext(kKMD2a) && k < Ext(kKMD2b)) return Domain::D2b;
  if (k >= Ext(kKMD2b) && k <= Ext(KMDlim)) return Domain::D3;
  return Domain::None;
}

const std::string& DomainNote(Domain domain) {
  static const std::string notes[] = {"Sub-domínio 2a", "Sub-domínio 2b", "Domínio 3", ""};
  return notes[static_cast<int>(domain)];
}

Ext KZ2a(Real xi) { return (12 - 9 * xi * (4 - xi)) / ((3 - 8 * xi) * 4); }

Ext KMD2a(Real xi) {
  const Ext oneMinus = 1 - xi;
  return (5 * (xi * xi) * (3 - 8 * xi) / (oneMinus * oneMinus * 3)) * KZ2a(xi);
}

Ext KZ2b(Real xi) {
  return (342 * xi - 171 * (xi * xi) - 21) / ((16 * xi - 1) * 20);
}

Ext KMD2b(Real xi) { return KZ2b(xi) * ((16 * xi - 1) / 15); }

Ext KZ3(Real xi) { return 1 - Ext(kCentroid) * xi; }

Ext KMD3(Real xi) { return Ext(kFill) * xi * (1 - Ext(kCentroid) * xi); }

Ext KZOf(Domain domain, Real xi) {
  switch (domain) {
    case Domain::D2a: return KZ2a(xi);
    case Domain::D2b: return KZ2b(xi);
    default: return KZ3(xi);
  }
}

Ext KMDOf(Domain domain, Real xi) {
  switch (domain) {
    case Domain::D2a: return KMD2a(xi);
    case Domain::D2b: return KMD2b(xi);
    default: return KMD3(xi);
  }
}

Real LowerBound(Domain domain) {
  switch (domain) {
    case Domain::D2a: return 0.0;
    case Domain::D2b: return kXi2a;
    default: return kXi2b;
  }
}

Real UpperBound(Domain domain, Real xilim) {
  switch (domain) {
    case Domain::D2a: return kXi2a;
    case Domain::D2b: return kXi2b;
    default: return xilim;
  }
}

Real Bisect(Domain domain, Real KMD, Real xilim) {
  Real lower = LowerBound(domain);
  Real upper = UpperBound(domain, xilim);
  Real xi = 0.0;
  Real KMDcalc = 0.0;
  Real error = KMD - KMDcalc;
  while (Ext(error) > Ext(kTolerance)) {
    xi = (lower + upper) / 2;
    KMDcalc = KMDOf(domain, xi);
    if (Ext(KMDcalc) >= Ext(KMD)) {
      upper = xi;
    } else {
      lower = xi;
    }
    error = Abs(KMD - KMDcalc);
  }
  return xi;
}

Ext AsSimple(Real Md, Real KZ, Real d, Real fyk, Real gs) { return Md / (KZ * d * fyk / gs); }

Ext EpsC2(Real KX) { return Ext(0.01L) * KX / (1 - KX); }

Ext EpsS3(Real KX, Real epsc) { return (1 - KX) * epsc / KX; }

Ext KZlim(Real xilim) { return 1 - Ext(kCentroid) * xilim; }

Ext AsDouble(Real Mdmax, Real KZlim, Real d, Real fyk, Real gs, Real dM, Real dl) {
  return Mdmax / (KZlim * d * fyk / gs) + dM / ((d - dl) * fyk / gs);
}

}  // namespace dorva::rect
