// Calculation values of a detailing window's unit: zero at the start of a
// run, shared by every opening of the window, kept for the run. The four
// settings keep the last choice made in any opening, while a new window's
// combos show their initial texts again.
//
// Each detailing window has a unit of its own (Unit3Values for the
// rectangle, the T's beside its window): the same values, never shared.
#pragma once

#include <array>

#include "common/ext.h"
#include "rect_detailing/detail_calc.h"

namespace dorva {

struct DetailingValues {
  // Settings.
  Real cmin;            // m, minimum cover of the aggressiveness class
  Real dc;              // m, execution tolerance
  Real dmax;            // mm, maximum aggregate size
  int compression = 0;  // 1 "Armadura dupla", 0 "Apenas porta estribos"

  // Bar options: the table (written afresh by "Calcular ", a count raised by
  // a layout until then), the areas read, the rows chosen (1 to 38; 0 when
  // none) and their areas.
  detailing::BarTable table{};
  Real As, AsL;         // cm², tension and compression steel required
  int row = 0;          // tension option
  int rowL = 0;         // compression option of the last run with the choice 1
  Real AsOpt, AsLOpt;   // cm², areas of the options (AsLOpt 0 with the choice 0)

  // Layout.
  int k = 0;            // the last count tried across the web
  int m = 0;            // bars per layer
  std::array<Real, detailing::kMaxLayers> y{};  // cm, layers from the bottom face
  Real ycg;             // cm, centroid of the tension bars
  int remainder = 0;    // N mod m, the bars left over after full layers
  Real dreal;           // m, real effective depth
};

// The rectangular detailing window's unit.
struct Unit3Values : DetailingValues {};

}  // namespace dorva
