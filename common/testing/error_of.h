// The message of the error a step raised, or "" when it raised none.
#pragma once

#include <string>

#include "common/errors.h"

namespace dorva::testing {

template <class F>
std::string ErrorOf(F&& step) {
  try {
    step();
  } catch (const DorvaError& e) {
    return e.message();
  }
  return "";
}

}  // namespace dorva::testing
