/*
 * Evaluates the T-section formulas in Ext, each a single expression with no shared state; callers
 * chain them, from strengths to KMD, discriminant, KX, KZ and finally a steel area.
 */
#include "tee_design/tee_calc.h"

namespace dorva::tee {

Ext Fcd(Ext fck, Ext gc) { return fck * 1000 / gc; }

Ext Fyd(Ext fyk, Ext gs) { return fyk / gs; }

Ext KMD(Ext M, Ext d, Ext b, Ext fcd) { return M / (d * d * b * fcd); }

Ext Discriminant(Ext kmd) { return 0.68L * 0.68L - 1.088L * kmd; }

// 0.544 is 2 · 0.272. For KMD = 0.272, D is 0.166464 with root 0.408, so KX = 0.272 / 0.544 = 0.5.
Ext KXSmallerRoot(Ext D) { return (0.68L - Sqrt(D)) / 0.544L; }

Ext KZ(Ext kx) { return 1 - 0.4L * kx; }

bool BlockWithinFlange(Ext hf, Ext x) { return hf / 0.8L >= x; }

Ext Mlim(Ext d, Ext bw, Ext fcd, Ext kxlim) {
  return d * d * bw * fcd * 0.68L * kxlim * (1 - 0.4L * kxlim);
}

Ext Mf(Ext fcd, Ext hf, Ext bf, Ext bw, Ext d) {
  return fcd * 0.85L * hf * (bf - bw) * (d - hf / 2);
}

Ext Dmin(Ext Md, Ext kxlim, Ext bw, Ext fcd) {
  return Sqrt(Md / ((0.68L * kxlim - 0.272L * (kxlim * kxlim)) * bw * fcd));
}

Ext AsRectangle(Ext M, Ext kz, Ext d, Ext fyd) { return M / (kz * d * fyd); }

Ext AsTee(Ext Mw, Ext kz, Ext d, Ext Mf, Ext hf, Ext fyd) {
  return Mw / (kz * d * fyd) + Mf / ((d - hf / 2) * fyd);
}

Ext AsDouble(Ext mlim, Ext kxlim, Ext d, Ext fyd, Ext Md, Ext dLinha) {
  return mlim / ((1 - 0.4L * kxlim) * d * fyd) + (Md - mlim) / ((d - dLinha) * fyd);
}

}  // namespace dorva::tee
