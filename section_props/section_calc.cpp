#include "section_props/section_calc.h"

namespace dorva::section {

namespace {

Ext Square(Ext x) { return x * x; }

}  // namespace

Ext Ecs(Real fck) { return 4760 * Sqrt(fck); }

Ext AlphaE(Real Es, Real Ecs) { return Es / Ecs; }

Ext Fctm(Real fck) { return Exp(Ext(2.0L / 3.0L) * Ln(fck) + Ln(0.3L)); }

Ext A_I(Real bw, Real h, Real bf, Real hf) { return bw * h + (bf - bw) * hf; }

Ext yi_I(Real bw, Real h, Real bf, Real hf, Real A_I) {
  return ((h - hf) * bw * (h - hf) / 2 + hf * bf * (h - hf / 2)) / A_I;
}

Ext ys_I(Real bw, Real h, Real bf, Real hf, Real A_I) {
  return (Square(hf) * (bf - bw) / 2 + Square(h) * bw / 2) / A_I;
}

Ext I_I(Real bw, Real h, Real bf, Real hf, Real ys_I, Real yi_I) {
  return Square(hf) * (bf - bw) * hf / 12 + Square(h) * bw * h / 12 +
         Square(ys_I - hf / 2) * (bf - bw) * hf + Square(yi_I - h / 2) * bw * h;
}

Ext Mr(Real alpha, Real fctm, Real I_I, Real yi_I) {
  return alpha * fctm * 1000 * I_I * 1e-8L / (yi_I / 100);
}

Ext A_Ih(Real bw, Real h, Real bf, Real hf, Real alphaE, Real As, Real AsLinha,
         bool doubleSteel) {
  Ext sum = bw * h + (bf - bw) * hf + (alphaE - 1) * As;
  if (doubleSteel) sum = sum + (alphaE - 1) * AsLinha;
  return sum;
}

Ext ys_Ih(Real bw, Real h, Real bf, Real hf, Real d, Real dLinha, Real alphaE, Real As,
          Real AsLinha, bool doubleSteel, Real A_Ih) {
  Ext sum = (bf - bw) * hf * hf / 2 + bw * h * h / 2 + (alphaE - 1) * As * d;
  if (doubleSteel) sum = sum + (alphaE - 1) * AsLinha * dLinha;
  return sum / A_Ih;
}

Ext yi_Ih(Real bw, Real h, Real bf, Real hf, Real d, Real dLinha, Real alphaE, Real As,
          Real AsLinha, bool doubleSteel, Real A_Ih) {
  Ext sum = (h - hf) * bw * (h - hf) / 2 + hf * bf * (h - hf / 2) + (alphaE - 1) * As * (h - d);
  if (doubleSteel) sum = sum + (alphaE - 1) * AsLinha * (h - dLinha);
  return sum / A_Ih;
}

Ext I_Ih(Real bw, Real h, Real bf, Real hf, Real d, Real dLinha, Real alphaE, Real As,
         Real AsLinha, bool doubleSteel, Real ys_Ih) {
  Ext sum = Square(hf) * (bf - bw) * hf / 12 + Square(h) * bw * h / 12 +
            Square(ys_Ih - hf / 2) * (bf - bw) * hf + Square(ys_Ih - h / 2) * bw * h +
            Square(ys_Ih - d) * (alphaE - 1) * As;
  if (doubleSteel) sum = sum + Square(ys_Ih - dLinha) * (alphaE - 1) * AsLinha;
  return sum;
}

Ext PositiveRoot(Ext a, Ext b, Ext c) {
  return (Sqrt(Square(b) - 4 * a * c) + (0 - b)) / (2 * a);
}

Ext x_IIFlangeCompressed(Real bw, Real bf, Real hf, Real d, Real dLinha, Real alphaE,
                         Real As, Real AsLinha) {
  const Ext a = bw / 2;
  const Ext b = (bf - bw) * hf + (alphaE - 1) * AsLinha + alphaE * As;
  const Ext c = (1 - alphaE) * dLinha * AsLinha - d * alphaE * As - 0.5L * hf * hf * (bf - bw);
  return PositiveRoot(a, b, c);
}

Ext x_II(Real bw, Real bf, Real hf, Real d, Real dLinha, Real alphaE, Real As,
         Real AsLinha) {
  const Ext root = x_IIFlangeCompressed(bw, bf, hf, d, dLinha, alphaE, As, AsLinha);
  if (Ext(hf) == Ext(0) || root > Ext(hf)) return root;
  // Neutral axis within the flange: the compressed zone is a rectangle of
  // width bf. With bw = bf and hf = 0 the overhang terms vanish exactly, so
  // this is the closed form with a = bf/2 and no overhang.
  return x_IIFlangeCompressed(bf, bf, 0.0, d, dLinha, alphaE, As, AsLinha);
}

Ext A_II(Real bw, Real x_II, Real alphaE, Real As, Real AsLinha, bool doubleSteel) {
  Ext sum = bw * x_II + As * alphaE;
  if (doubleSteel) sum = sum + (alphaE - 1) * AsLinha;
  return sum;
}

Ext yi_II(Real h, Real x_II) { return h - x_II; }

Ext I_II(Real x_II, Real bw, Real bf, Real hf, Real d, Real dLinha, Real alphaE, Real As,
         Real AsLinha) {
  const Ext x = x_II;
  if (Ext(hf) != Ext(0) && x > Ext(hf)) {
    return Square(x) * (bw * x) / 3 +
           (Square(x - hf / 2) * (bf - bw) * hf + hf * hf * hf / 12 * (bf - bw)) +
           Square(x - dLinha) * (alphaE - 1) * AsLinha + Square(x - d) * alphaE * As;
  }
  return Square(x) * (bf * x) / 3 + Square(x - dLinha) * (alphaE - 1) * AsLinha +
         Square(x - d) * alphaE * As;
}

}  // namespace dorva::section
