#include "common/reinforcement.h"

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

}  // namespace dorva::reinforcement
