// A section as designed, for its drawing in the memorial: the concrete
// outline with its dimensions in numbers, the tension bars at the depth d
// and, only for a double reinforcement, the compression bars at d'; for a
// section checked cracked, its neutral axis.
//
// Lengths in m. A rectangle has bf = hf = 0. Without h (the T design reads
// none) the drawing ends a little below the bars. Under a negative moment on
// a T the compressed face is the bottom one: d and d' are measured up from
// it, and the tension bars stand in the flange.
#pragma once

#include <optional>
#include <string>

namespace dorva {

struct SectionSketch {
  double bw = 0;
  double h = 0;  // 0: not known
  double d = 0;
  double bf = 0;  // T only
  double hf = 0;  // T only
  std::optional<double> dLinha;  // compression bars of a double reinforcement
  bool compressedBelow = false;
  // The neutral axis of the cracked section, at this depth below the
  // compressed face (within the height), named by neutralAxisText ("16 cm").
  std::optional<double> neutralAxis;
  std::string neutralAxisText;

  // The numbers as the memorial writes them, with their unit ("0,2 m").
  std::string bwText, hText, dText, bfText, hfText, dLinhaText;

  // A section from the values a window stored (m), their texts written as
  // the window writes numbers; bf = hf = 0 for a rectangle, h = 0 unknown.
  static SectionSketch Of(double bw, double h, double d, double bf, double hf,
                          std::optional<double> dLinha, char32_t separator);

  bool tee() const { return bf > 0 && hf > 0; }
  // Whether the section can be drawn: positive sizes, d within the height.
  bool drawable() const;
};

}  // namespace dorva
