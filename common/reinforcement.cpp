/*
 * Maps the depth-limit texts to their values and records the compression-steel stress in a
 * calculation trace.
 */
#include "common/reinforcement.h"

#include "common/calc_trace.h"

namespace dorva::reinforcement {

bool XiLimOfItem(const std::string& text, Real& xilim) {
  // The match is exact: "0.5" or " 0,5" returns false.
  if (text == "0,628") {
    xilim = 0.6283;
  } else if (text == "0,5") {
    xilim = 0.5;
  } else if (text == "0,4") {
    xilim = 0.4;
  } else {
    return false;
  }
  return true;
}

Term TraceSigmaCompression(CalcTrace& trace, const Term& epsl, const Term& fyk) {
  // SigmaCompression tests Yields again on the same strain, so the traced case and the computed
  // stress agree.
  trace.Branch(Yields<Term>(epsl), "a armadura de compressão escoa: σ's = fyk",
               "a armadura de compressão não escoa: σ's = Es·ε's");
  const Term sigma = trace.Step("σ's", "Tensão na armadura de compressão", "kN/cm²",
                                [&] { return SigmaCompression<Term>(epsl, fyk); });
  trace.Choose(Choice::CompressionStress);
  return sigma;
}

}  // namespace dorva::reinforcement
