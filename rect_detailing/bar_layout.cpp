#include "rect_detailing/bar_layout.h"

#include <algorithm>

#include "common/number.h"
#include "rect_detailing/detailing_window.h"

namespace dorva {
namespace detailing {

std::vector<int> LayerCounts(int N, int m, int L) {
  if (L <= 1) return {N};
  std::vector<int> counts;
  for (int i = 1; i <= L; ++i) counts.push_back(BarsInLayer(i, N, m, L));
  return counts;
}

namespace {

// `n` bars of diameter φ at height y, spread at equal clear spacings over
// the width W that starts at `left`, each taking 1.04 φ.
BarLayer Spread(int n, double phi, double y, double left, double W) {
  BarLayer layer;
  layer.bars = n;
  layer.phi = phi;
  layer.y = y;
  const double width = 1.04 * phi;
  if (n < 2) {
    layer.x.push_back(left + width / 2);
    return layer;
  }
  layer.spacing = (W - n * width) / (n - 1);
  for (int j = 0; j < n; ++j) layer.x.push_back(left + width / 2 + j * (width + layer.spacing));
  return layer;
}

std::string Label(const char* prefix, int layer, int bars, double phi, char32_t separator) {
  return prefix + ShowInt(layer) + "ª: " + ShowInt(bars) + " φ" + ShowNumber(phi, separator);
}

}  // namespace

BarLayoutGeometry BarLayoutOf(const LayoutRecord& r, char32_t separator) {
  BarLayoutGeometry g;
  g.bw = r.bw * 1000;
  g.h = r.h * 1000;
  g.bf = r.bf * 1000;
  g.hf = r.hf * 1000;
  g.cover = r.c;
  g.phit = r.phit;
  g.av = r.av;
  g.ycg = r.ycg * 10;
  const double left = r.c + r.phit;

  const LaidOption& t = r.tension;
  const std::vector<int> counts = LayerCounts(t.N, t.m, t.L);
  for (std::size_t i = 0; i < counts.size() && i < r.y.size(); ++i) {
    BarLayer layer = Spread(counts[i], t.phi, r.y[i] * 10, left, r.W);
    layer.label = Label("", static_cast<int>(i) + 1, counts[i], t.phi, separator);
    g.tension.push_back(std::move(layer));
  }
  if (r.compression) {
    const LaidOption& k = *r.compression;
    const std::vector<int> top = LayerCounts(k.N, k.m, k.L);
    double y = g.h - (r.c + r.phit + k.phi / 2);
    for (std::size_t i = 0; i < top.size() && i < r.y.size(); ++i) {
      BarLayer layer = Spread(top[i], k.phi, y, left, r.W);
      layer.label = Label("As' ", static_cast<int>(i) + 1, top[i], k.phi, separator);
      g.compression.push_back(std::move(layer));
      y -= r.av + k.phi;
    }
    g.compressionSpacingText = ShowNumber(k.s, separator);
  }

  // The bands drawn: the tension bars with room above them, the compression
  // bars with room below them; the whole height when the section is squat or
  // the bands would cover most of it anyway.
  const double margin = std::max(r.av, 0.25 * g.bw);
  double tensionTop = 0;
  for (const BarLayer& layer : g.tension) tensionTop = std::max(tensionTop, layer.y + layer.phi / 2);
  g.bottomShown = std::max(0.8 * g.bw, tensionTop + margin);
  g.topShown = 0;
  if (!g.compression.empty()) {
    double lowest = g.h;
    for (const BarLayer& layer : g.compression) lowest = std::min(lowest, layer.y - layer.phi / 2);
    g.topShown = g.h - lowest + margin;
  }
  // A T's flange is always drawn, with some of the web below it.
  if (g.tee()) g.topShown = std::max(g.topShown, std::min(g.hf, g.h) + margin);
  g.whole = g.h <= 1.6 * g.bw || g.bottomShown + g.topShown >= 0.7 * g.h;
  if (g.whole) {
    g.bottomShown = g.h;
    g.topShown = 0;
  }

  g.bwText = ShowNumber(r.bw, separator);
  g.hText = ShowNumber(r.h, separator);
  if (g.tee()) {
    g.bfText = ShowNumber(r.bf, separator);
    g.hfText = ShowNumber(r.hf, separator);
  }
  g.coverText = ShowNumber(r.c, separator);
  g.phitText = ShowNumber(r.phit, separator);
  g.spacingText = ShowNumber(t.s, separator);
  g.avText = ShowNumber(r.av, separator);
  g.drealText = ShowNumber(r.dreal, separator);
  return g;
}

}  // namespace detailing

std::optional<detailing::BarLayoutGeometry> BarLayoutOf(const DetailingWindow& form) {
  if (!form.laidOut()) return std::nullopt;
  return detailing::BarLayoutOf(*form.laidOut(), form.separator());
}

}  // namespace dorva
