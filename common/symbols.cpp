/*
 * Splits a text into baseline, index and exponent runs in one pass from left to right. Typeset
 * walks the bytes, cuts out exponents and words, and flushes the plain text before each of them;
 * Word then divides a word into base and index by the table or by its underscore. Runs collects
 * the pieces in order and joins neighbours on the same level. All state is local to a call.
 */
#include "common/symbols.h"

#include <array>
#include <utility>

namespace dorva {

namespace {

using Level = TypesetRun::Level;

// Symbols whose index plain text runs together with them: the symbol, its
// base and its index.
struct Known {
  std::string_view word, base, index;
};
// A key must be a whole word as Typeset cuts it, or it is never matched: it cannot begin with a
// digit, and a comma inside needs a letter after it. Base and index need not join back into the
// key: "As'" moves its apostrophe to the base, and "Mdmax" gains a comma and an accent.
constexpr std::array kKnown = {
    Known{"fck", "f", "ck"},        Known{"fcd", "f", "cd"},
    Known{"fyk", "f", "yk"},        Known{"fyd", "f", "yd"},
    Known{"fct,m", "f", "ct,m"},    Known{"fctm", "f", "ctm"},
    Known{"γc", "γ", "c"},          Known{"γs", "γ", "s"},
    Known{"γf,g1", "γ", "f,g1"},    Known{"γf,g2", "γ", "f,g2"},
    Known{"γf,q", "γ", "f,q"},      Known{"Mg1", "M", "g1"},
    Known{"Mg2", "M", "g2"},        Known{"Mq", "M", "q"},
    Known{"Md", "M", "d"},          Known{"Mdmax", "M", "d,máx"},
    Known{"Mlim", "M", "lim"},      Known{"Mf", "M", "f"},
    Known{"Mw", "M", "w"},          Known{"Mr", "M", "r"},
    Known{"dmin", "d", "mín"},      Known{"Ecs", "E", "cs"},
    Known{"Es", "E", "s"},          Known{"αe", "α", "e"},
    Known{"εc", "ε", "c"},          Known{"εs", "ε", "s"},
    Known{"ε's", "ε'", "s"},        Known{"σ's", "σ'", "s"},
    Known{"σs", "σ", "s"},          Known{"As", "A", "s"},
    Known{"As'", "A'", "s"},        Known{"ξlim", "ξ", "lim"},
    Known{"KMDlim", "KMD", "lim"},  Known{"KZlim", "KZ", "lim"},
    Known{"bw", "b", "w"},
    Known{"bf", "b", "f"},          Known{"hf", "h", "f"},
    Known{"φt", "φ", "t"},          Known{"dmax", "d", "máx"},
    Known{"wk", "w", "k"},          Known{"w1", "w", "1"},
    Known{"w2", "w", "2"},          Known{"ψ1", "ψ", "1"},
    Known{"Ac", "A", "c"},          Known{"Acr", "A", "cr"},
    Known{"ρr", "ρ", "r"},          Known{"ρri", "ρ", "ri"},
    Known{"wk,lim", "w", "k,lim"},  Known{"Asmin", "A", "s,mín"},
    Known{"Asmax", "A", "s,máx"},   Known{"dreal", "d", "real"},
    Known{"As,mín", "A", "s,mín"},  Known{"As,máx", "A", "s,máx"},
    Known{"As,opção", "A", "s,opção"}, Known{"As',opção", "A'", "s,opção"},
    Known{"ah,mín", "a", "h,mín"},  Known{"av,mín", "a", "v,mín"},
    Known{"ah", "a", "h"},          Known{"av", "a", "v"},
    Known{"dmáx", "d", "máx"},      Known{"dmín", "d", "mín"},
    Known{"cmín", "c", "mín"},      Known{"Δc", "Δ", "c"},
    Known{"Md,máx", "M", "d,máx"},  Known{"ycg", "y", "cg"},
    Known{"y1", "y", "1"},          Known{"y2", "y", "2"},
    Known{"Aφ", "A", "φ"},          Known{"fctk,inf", "f", "ctk,inf"},
    Known{"ys,Ih", "y", "s,Ih"},    Known{"wk,máx", "w", "k,máx"},
    Known{"y3", "y", "3"},          Known{"y4", "y", "4"},
    Known{"y5", "y", "5"},          Known{"y6", "y", "6"},
    Known{"n1", "n", "1"},          Known{"n2", "n", "2"},
    Known{"n3", "n", "3"},          Known{"n4", "n", "4"},
    Known{"n5", "n", "5"},          Known{"n6", "n", "6"},
};

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// A byte of a multi-byte UTF-8 character: Greek letters and accented ones.
bool IsWide(char c) { return (static_cast<unsigned char>(c) & 0x80) != 0; }

// Whether the UTF-8 character at `i` can be part of a word. The few
// multi-byte characters that are operators or marks never are.
bool WordChar(std::string_view s, std::size_t i) {
  // A continuation byte counts as part of a word, since no listed operator begins with one. This
  // lets callers extend a word byte by byte through an accented letter, but the answer for an
  // operator holds only at its first byte.
  const char c = s[i];
  if (IsAsciiLetter(c) || IsDigit(c) || c == '_' || c == '\'') return true;
  if (!IsWide(c)) return false;
  for (std::string_view op : {"·", "−", "√", "²", "³", "⁴", "⁻", "⁸", "≤", "≥", "→", "…",
                              "‰", "°", "×", "±"}) {
    if (s.substr(i, op.size()) == op) return false;
  }
  return true;
}

// The start of the UTF-8 character before the one at `i` (i > 0).
std::size_t Previous(std::string_view s, std::size_t i) {
  do {
    --i;
  } while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80);
  return i;
}

bool LetterAt(std::string_view s, std::size_t i) {
  // Digits are left out so that a decimal comma never joins a word: in "fck,25" the word ends at
  // "fck".
  return i < s.size() && (IsAsciiLetter(s[i]) || (IsWide(s[i]) && WordChar(s, i)));
}

class Runs {
 public:
  void Add(std::string_view text, Level level) {
    if (text.empty()) return;
    if (!runs_.empty() && runs_.back().level == level) {
      runs_.back().text += text;
    } else {
      runs_.push_back({std::string(text), level});
    }
  }
  // Moves the runs out, so it must be the last call on the object.
  std::vector<TypesetRun> Take() { return std::move(runs_); }

 private:
  std::vector<TypesetRun> runs_;
};

void Word(std::string_view word, Runs& runs) {
  for (const Known& k : kKnown) {
    if (word == k.word) {
      runs.Add(k.base, Level::Base);
      runs.Add(k.index, Level::Index);
      return;
    }
  }
  const std::size_t under = word.find('_');
  // Both sides must hold something, so "_x" and "x_" stay whole. Only the first underscore
  // divides: "a_b_c" gives the index "b_c".
  if (under != std::string_view::npos && under > 0 && under + 1 < word.size()) {
    runs.Add(word.substr(0, under), Level::Base);
    runs.Add(word.substr(under + 1), Level::Index);
    return;
  }
  runs.Add(word, Level::Base);
}

}  // namespace

// "0,3·fck^(2/3)" gives "0,3·f" on the baseline, "ck" as index and "2/3" as exponent: the "f"
// joins the plain text before it, and the caret and brackets are dropped.
std::vector<TypesetRun> Typeset(std::string_view s) {
  Runs runs;
  std::size_t i = 0;
  // Everything before this position is already in the runs, so it must move together with i
  // whenever a piece is added, or text would be lost or repeated.
  std::size_t plain = 0;  // start of the text not yet added
  while (i < s.size()) {
    if (s[i] == '^' && i + 1 < s.size()) {
      const std::size_t caret = i;
      std::size_t end;
      std::string_view exponent;
      if (s[i + 1] == '(') {
        const std::size_t close = s.find(')', i + 2);
        // Without a closing bracket the exponent takes the rest of the text.
        exponent = s.substr(i + 2, close == std::string_view::npos ? close : close - (i + 2));
        end = close == std::string_view::npos ? s.size() : close + 1;
      } else {
        end = i + 1;
        // Admits a leading ASCII minus, which WordChar refuses, so that "10^-3" raises "-3".
        if (s[end] == '-') ++end;
        while (end < s.size() && WordChar(s, end)) ++end;
        exponent = s.substr(i + 1, end - (i + 1));
        if (exponent.empty() || exponent == "-") {
          ++i;  // a caret with nothing to raise stays as it is
          continue;
        }
      }
      runs.Add(s.substr(plain, caret - plain), Level::Base);
      runs.Add(exponent, Level::Exponent);
      i = plain = end;
      continue;
    }
    // Without this test the second byte of "·" would pass for the start of a word, and "·fck"
    // would be cut inside the character and miss the table.
    const bool continuation = (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80;
    // A letter straight after a digit starts no word, so a text such as "2fck" stays whole on the
    // baseline.
    const bool startsWord = !continuation && WordChar(s, i) && !IsDigit(s[i]) &&
                            (i == 0 || !WordChar(s, Previous(s, i)));
    if (!startsWord) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < s.size()) {
      if (WordChar(s, end)) {
        ++end;
      } else if (s[end] == ',' && LetterAt(s, end + 1)) {
        ++end;
      } else {
        break;
      }
    }
    runs.Add(s.substr(plain, i - plain), Level::Base);
    Word(s.substr(i, end - i), runs);
    i = plain = end;
  }
  // Adds whatever follows the last piece; when nothing does, the empty text is ignored by Add.
  runs.Add(s.substr(plain), Level::Base);
  return runs.Take();
}

}  // namespace dorva
