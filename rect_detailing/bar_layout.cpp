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
  const double left = r.c + r.phit;

  // Heights above the bottom face of a point `depth` mm from the tension
  // face, and from the other face.
  g.tensionAtTop = r.fromTop;
  const auto fromTension = [&](double depth) { return r.fromTop ? g.h - depth : depth; };
  const auto fromOther = [&](double depth) { return r.fromTop ? depth : g.h - depth; };
  g.ycg = fromTension(r.ycg * 10);

  const LaidOption& t = r.tension;
  const std::vector<int> counts = LayerCounts(t.N, t.m, t.L);
  for (std::size_t i = 0; i < counts.size() && i < r.y.size(); ++i) {
    BarLayer layer = Spread(counts[i], t.phi, fromTension(r.y[i] * 10), left, r.W);
    layer.label = Label("", static_cast<int>(i) + 1, counts[i], t.phi, separator);
    g.tension.push_back(std::move(layer));
  }
  if (r.compression) {
    const LaidOption& k = *r.compression;
    const std::vector<int> other = LayerCounts(k.N, k.m, k.L);
    double depth = r.c + r.phit + k.phi / 2;
    for (std::size_t i = 0; i < other.size() && i < r.y.size(); ++i) {
      BarLayer layer = Spread(other[i], k.phi, fromOther(depth), left, r.W);
      layer.label = Label("As' ", static_cast<int>(i) + 1, other[i], k.phi, separator);
      g.compression.push_back(std::move(layer));
      depth += r.av + k.phi;
    }
    g.compressionSpacingText = ShowNumber(k.s, separator);
  }

  // The bands drawn: the tension bars with room beyond them, the
  // compression bars with room beyond them, each from its face; the whole
  // height when the section is squat or the bands would cover most of it
  // anyway.
  const double margin = std::max(r.av, 0.25 * g.bw);
  const auto reach = [&](const std::vector<BarLayer>& layers, bool top) {
    double deepest = 0;
    for (const BarLayer& layer : layers) {
      deepest = std::max(deepest,
                         top ? g.h - (layer.y - layer.phi / 2) : layer.y + layer.phi / 2);
    }
    return deepest;
  };
  const double tensionBand = std::max(0.8 * g.bw, reach(g.tension, r.fromTop) + margin);
  const double otherBand =
      g.compression.empty() ? 0 : reach(g.compression, !r.fromTop) + margin;
  g.bottomShown = r.fromTop ? std::max(otherBand, 0.8 * g.bw) : tensionBand;
  g.topShown = r.fromTop ? tensionBand : otherBand;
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
