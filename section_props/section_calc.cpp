#include "section_props/section_calc.h"

namespace dorva::section {

bool WithinFlange(Ext root, Real hf) { return Ext(hf) != Ext(0) && !RootPastFlange(root, hf); }

Ext x_II(Real bw, Real bf, Real hf, Real d, Real dLinha, Real alphaE, Real As, Real AsLinha) {
  const Ext root = x_IIFlangeCompressed(bw, bf, hf, d, dLinha, alphaE, As, AsLinha);
  if (!WithinFlange(root, hf)) return root;
  // Neutral axis within the flange: the compressed zone is a rectangle of
  // width bf. With bw = bf and hf = 0 the overhang terms vanish exactly, so
  // this is the closed form with a = bf/2 and no overhang.
  return x_IIFlangeCompressed(bf, bf, 0.0, d, dLinha, alphaE, As, AsLinha);
}

}  // namespace dorva::section
