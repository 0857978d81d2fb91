#include "common/reinforcement.h"

#include "common/calc_trace.h"

namespace dorva::reinforcement {

bool XiLimOfItem(const std::string& text, Real& xilim) {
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

Ext EpsCompression(Ext xilim, Ext d, Ext dl) {
  return Ext(0.0035L) * (xilim * d - dl) / (xilim * d);
}

Ext SigmaCompression(Ext epsl, Ext fyk) {
  if (epsl < Ext(kYieldStrain)) return Ext(kEs) * epsl;
  return fyk;
}

Ext AsCompression(Ext dM, Ext d, Ext dl, Ext sigma, Ext gs) {
  return dM / ((d - dl) * sigma / gs);
}

void TraceSigmaCompression(CalcTrace& trace, Real epsl, Real fyk, Real sigma) {
  if (Ext(epsl) < Ext(kYieldStrain)) {
    trace.Case("{ε's} < 0.00207", {epsl}, "a armadura de compressão não escoa: σ's = Es·ε's");
    trace.Step("σ's", "Tensão na armadura de compressão", "21000·{ε's}", {epsl}, sigma,
               "kN/cm²");
  } else {
    trace.Case("{ε's} ≥ 0.00207", {epsl}, "a armadura de compressão escoa: σ's = fyk");
    trace.Step("σ's", "Tensão na armadura de compressão", "{fyk}", {fyk}, sigma, "kN/cm²");
  }
}

}  // namespace dorva::reinforcement
