// Symbols as a reviewer writes them: f_ck, γ_f,g1, x_II, fck^(2/3).
//
// The memorial's texts name quantities in plain characters ("fck", "x_II",
// "a_h,mín", "0,3·fck^(2/3)"). Typeset splits such a text into runs on the
// baseline, lowered (an index) and raised (an exponent), for a writer that
// can draw them so: the letters stay full size, only the index is lowered.
//
// Indices come from three rules, tried word by word (a word being letters,
// digits, apostrophes and an underscore, with a comma inside when a letter
// follows it, as in "γf,g1"):
// - a symbol of the design whose index is written run together with it in
//   plain text (fck, γs, Mg1, As', ξlim, …) is split as the code writes it;
// - "base_index" lowers what follows the underscore;
// - "^(…)" and "^x" raise the exponent.
// Anything else (numbers, words, operators) stays on the baseline.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dorva {

struct TypesetRun {
  enum class Level { Base, Index, Exponent };
  std::string text;
  Level level = Level::Base;
};

std::vector<TypesetRun> Typeset(std::string_view text);

}  // namespace dorva
