// The bars as a detailing window laid them out, for drawing: the section
// to scale with its cover and stirrup (a T with its flange on top), each
// layer's bars where they go across the web, and the compression bars at
// the top when they were laid out (BarLayoutGeometry, in
// common/detailed_section.h, where its drawing is laid out).
//
// A "Detalhar" that gets as far as placing the tension bars leaves a
// LayoutRecord (what it computed, as it computed it); BarLayoutOf turns the
// record into positions. Bars of a layer stand at equal clear spacings
// between the stirrup's legs, the outer two against the legs, each taking
// 1.04 φ across as in the spacing formula; a full layer thus shows the
// spacing s of the memo. The layers hold the counts the memo lists: with one
// bar over (N = (L − 1)·m + 1) the last two hold m − 1 and 2, as the memo
// tells the builder and as the centroid behind d_real weights them.
// Tension layers stand at the window's y_i; compression layers mirror them
// from the top face (c + φt + φ'/2 for the first, one a_v + φ' further
// down each next). With the tension bars under the top face (a negative
// moment) the whole is turned over: y_i down from the top face, the
// compression bars over the bottom face.
//
// Units: mm for every length of the geometry (positions from the section's
// bottom-left corner, y upwards), as in the memo; the texts are written with
// the run's decimal separator.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/detailed_section.h"
#include "rect_detailing/detail_calc.h"

namespace dorva {

class DetailingWindow;

namespace detailing {

// One option as a "Detalhar" laid it out.
struct LaidOption {
  int N = 0;         // bars, after any raise
  double phi = 0;    // mm
  int m = 0;         // bars per layer, at least 2
  int L = 0;         // layers
  double s = 0;      // mm, the spacing the memo shows
};

// What the last "Detalhar" laid out.
struct LayoutRecord {
  // The tension bars under the top face (a T's negative moment): y and ycg
  // are then measured down from the top face.
  bool fromTop = false;
  double bw = 0, h = 0;          // m, as read
  double bf = 0, hf = 0;         // m, a T's flange as read; 0 for a rectangle
  double c = 0, phit = 0;        // mm, cover and stirrup diameter
  double av = 0;                 // mm, clear spacing between layers
  double W = 0;                  // mm, clear width inside the stirrup's legs
  LaidOption tension;
  std::array<double, kMaxLayers> y{};  // cm, tension layers from the bottom face
  double ycg = 0;                // cm, centroid of the tension bars
  double dreal = 0;              // m
  std::optional<LaidOption> compression;  // when laid out
};

// The counts of the layers the memo lists for N bars, m to a layer, in L.
std::vector<int> LayerCounts(int N, int m, int L);

// The drawing of `record`. Layers beyond kMaxLayers are left out.
BarLayoutGeometry BarLayoutOf(const LayoutRecord& record, char32_t separator);

}  // namespace detailing

// The bars of the window's last "Detalhar": none before one, after one that
// stopped (an error, a note on the limits, bars that do not fit) and after a
// "Calcular " since.
std::optional<detailing::BarLayoutGeometry> BarLayoutOf(const DetailingWindow& form);

}  // namespace dorva
