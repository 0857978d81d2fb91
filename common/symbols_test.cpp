// Symbols split into the baseline, the lowered index and the raised
// exponent, as a reviewer writes them.
#include "common/symbols.h"

#include <gtest/gtest.h>

#include <string>

namespace dorva {
namespace {

// The runs written with _{…} for an index and ^{…} for an exponent.
std::string Marked(const std::string& text) {
  std::string out;
  for (const TypesetRun& run : Typeset(text)) {
    switch (run.level) {
      case TypesetRun::Level::Base: out += run.text; break;
      case TypesetRun::Level::Index: out += "_{" + run.text + "}"; break;
      case TypesetRun::Level::Exponent: out += "^{" + run.text + "}"; break;
    }
  }
  return out;
}

TEST(Typeset, IndicesAndExponentsAsAReviewerWritesThem) {
  struct Case {
    const char* text;
    const char* marked;
  };
  const Case cases[] = {
      {"Md = Mg1·γf,g1 + Mq·γf,q", "M_{d} = M_{g1}·γ_{f,g1} + M_{q}·γ_{f,q}"},
      {"fct,m = 0,3·fck^(2/3)", "f_{ct,m} = 0,3·f_{ck}^{2/3}"},
      {"x_II = 12,5 cm", "x_{II} = 12,5 cm"},
      {"I_II", "I_{II}"},
      {"a_h,mín = 22,8 mm", "a_{h,mín} = 22,8 mm"},
      {"As' = ΔM/((d − d')·σ's/γs)", "A'_{s} = ΔM/((d − d')·σ'_{s}/γ_{s})"},
      {"As,mín ≤ As,opção e As,opção + As',opção ≤ As,máx",
       "A_{s,mín} ≤ A_{s,opção} e A_{s,opção} + A'_{s,opção} ≤ A_{s,máx}"},
      {"ah,mín = máx(20; φ; 1,2·dmáx)", "a_{h,mín} = máx(20; φ; 1,2·d_{máx})"},
      {"c = (cmín + Δc)·1000", "c = (c_{mín} + Δ_{c})·1000"},
      {"ycg = y1·(A/N)·n1/As,opção", "y_{cg} = y_{1}·(A/N)·n_{1}/A_{s,opção}"},
      {"Como 0 ≤ KMD ≤ 0,1041667 (0 ≤ 0,1946 ≤ 0,1041667)",
       "Como 0 ≤ KMD ≤ 0,1041667 (0 ≤ 0,1946 ≤ 0,1041667)"},
      // Numbers, units and plain words stay on the baseline.
      {"= 14,56 cm² (arredondado a 2 casas)", "= 14,56 cm² (arredondado a 2 casas)"},
      {"1E400 kN.m", "1E400 kN.m"},
      {"d²·(0,85·fck·1000/γc·bw)", "d²·(0,85·f_{ck}·1000/γ_{c}·b_{w})"},
      {"", ""},
      {"x^", "x^"},
      {"fck^(2/3", "f_{ck}^{2/3}"},
      {"10^-8·εs", "10^{-8}·ε_{s}"},
      {"y_", "y_"},
  };
  for (const Case& c : cases) EXPECT_EQ(Marked(c.text), c.marked) << c.text;
}

}  // namespace
}  // namespace dorva
