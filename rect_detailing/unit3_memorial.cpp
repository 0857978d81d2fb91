// The detailing window's side of the calculation memorial: the results it
// lists, the inputs of "Calcular " and "Detalhar", how the bars of a row were
// arranged across the web, the centroid of the layers and the drawings.
#include <memory>
#include <string>

#include "rect_detailing/bar_layout.h"
#include "rect_detailing/unit3.h"

namespace dorva {

// edtdran and edtNOTA4 are not among the results, as LayOutCompression works out no depth for
// them.
void TForm3::SetUpMemorial() {
  UseMemorialButton(btnMemorial);
  Trace().SetOutputs({{&edtASTTAB, "Opção para As"},
                      {&edtASTLTAB, "Opção para As'"},
                      {&edtNOTA1, "Nota", "", true},
                      {&edtNOTA2, "Nota", "", true},
                      {&Memo1, "Detalhamento da armadura positiva"},
                      {&Memo2, "Detalhamento da armadura negativa"},
                      {&edtdrap, "d real", "m"},
                      {&edtNOTA3, "Verificação de d real", "", true}});
}

std::vector<CalcTrace::Input> TForm3::OptionInputs() const {
  std::vector<CalcTrace::Input> inputs{{&edtAST, "As", "cm²"}};
  if (u_.compression == 1) inputs.push_back({&edtASTLINHA, "As'", "cm²"});
  // The text comes from the stored choice because the combo can differ from it: in a reopened
  // window it shows its caption again while the choice is still 1.
  inputs.push_back({&ComboBox3, "armadura de compressão", "",
                    u_.compression == 1 ? "Armadura dupla" : "Apenas porta estribos"});
  return inputs;
}

// The last three entries carry the stored numbers beside their combos, since a text that equals no
// item leaves the value unchanged: "10mm" typed after "5 mm" still means 0.005 m.
std::vector<CalcTrace::Input> TForm3::LayoutInputs() const {
  return {{&edtBw, "bw", "m"},
          {&edtH, "h", "m"},
          {&edtD, "d (dt)", "m"},
          {&edtFIE, "φt (estribo)", "mm"},
          {&edtFCK, "fck", "MPa"},
          {&edtGAMAC, "γc"},
          {&edtGAMAS, "γs"},
          {&ComboBox4, "dmáx (brita)", "mm", Text(u_.dmax)},
          {&ComboBox1, "cmín (classe de agressividade)", "m", Text(u_.cmin)},
          {&ComboBox2, "Δc (tolerância de execução)", "m", Text(u_.dc)}};
}

// Call it after ArrangeRow, because the bar count is read from the table and has to include a
// raised bar.
void TForm3::TraceArrangement(const detailing::Arrangement& a, int row, Ext W, Real ah,
                              const std::string& which) {
  CalcTrace& t = Trace();
  const detailing::BarOption& option = u_.table[row - 1];
  const std::string k = std::to_string(a.k);
  if (a.m < 2) {
    // With W 0 and 16 mm bars, s(2) = 0 − 2·1.04·16 = −33.28 mm, so a negative spacing also ends
    // up here.
    t.Case("{s(2)} < {ah,mín}", {detailing::Spacing(W, 2, option.phi), ah},
           "nem duas barras de " + which + " cabem lado a lado: " + detailing::kTooNarrow);
    return;
  }
  const std::string m = std::to_string(a.m);
  // The count m is written into the formula as a number, while W and φ are filled in from the
  // list. For 4 bars of 12.5 mm across 130 mm: (130 − 52)/3 = 26 mm.
  t.Step("s", "Espaçamento livre de " + m + " barras de " + which + " numa camada",
         "({W} − " + m + "·1.04·{φ})/(" + m + " − 1)", {W, option.phi}, a.s, "mm");
  if (a.L == 1) {
    t.Case("{s} ≥ {ah,mín}", {a.s, ah}, "as " + m + " barras cabem numa só camada");
    return;
  }
  // Here a.k is the count that no longer fits, so its spacing is worked out again to show why.
  // Across 60 mm, three 8 mm bars leave (60 − 24.96)/2 = 17.52 mm, below 22.8, and two go in a
  // layer.
  t.Case("{s(" + k + ")} < {ah,mín}", {detailing::Spacing(W, a.k, option.phi), ah},
         "cabem " + m + " barras por camada");
  if (a.raise) {
    t.Note("Número ímpar de barras em camadas de duas: uma barra a mais, " +
           std::to_string(option.bars) + " barras.");
  }
  t.Step("L", "Camadas de barras de " + which, "⌈{N}/{m}⌉", {option.bars, a.m}, a.L);
}

void TForm3::TraceCentroid(const detailing::Centroid& cg, Real c, Real phit, Real av,
                           const detailing::Arrangement& a) {
  CalcTrace& t = Trace();
  const detailing::BarOption& option = u_.table[u_.row - 1];
  // Inputs are in mm and heights in cm, so φ/20 is half a bar: 30/10 + 12.5/20 + 5/10 = 4.125 cm.
  t.Step("y1", "Altura do centro da 1ª camada sobre a face inferior", "{c}/10 + {φ}/20 + {φt}/10",
         {c, option.phi, phit}, cg.y[0], "cm");
  // Each height builds on the one before: 3.5 cm, 20 mm clear and a 10 mm bar give 6.5 cm.
  for (int i = 1; i < a.L; ++i) {
    const std::string y = "y" + std::to_string(i + 1);
    t.Step(y, "Altura do centro da " + std::to_string(i + 1) + "ª camada",
           "{y" + std::to_string(i) + "} + {av,mín}/10 + {φ}/10", {cg.y[i - 1], av, option.phi},
           cg.y[i], "cm");
  }
  if (a.L == 1) {
    t.Step("ycg", "Centro de gravidade das barras: uma camada", "{y1}", {cg.y[0]}, cg.ycg, "cm");
    return;
  }
  std::string formula;
  std::vector<Ext> values;
  for (int i = 1; i <= a.L; ++i) {
    // Takes the bars as the memo lists them, not as full layers: 7 bars at 3 to a layer count as
    // 3, 2 and 2. At 3.5, 6.5 and 9.5 cm that gives 42.5/7, about 6.07 cm.
    const int n = detailing::BarsInLayer(i, option.bars, a.m, a.L);
    if (i > 1) formula += " + ";
    formula += "{y" + std::to_string(i) + "}·({A}/{N})·{n" + std::to_string(i) + "}/{As,opção}";
    // Five values per layer, in the order of the placeholders in the formula; a change to one
    // needs the same change in the other.
    values.insert(values.end(), {cg.y[i - 1], option.area, option.bars, n, u_.AsOpt});
  }
  t.Step("ycg", "Centro de gravidade das barras de tração", formula, values, cg.ycg, "cm");
}

std::vector<MemorialDrawing> TForm3::MemorialDrawings() const {
  std::vector<MemorialDrawing> drawings{
      {DrawingKind::BarLayers, "Camadas de barras: ah, av e φ", nullptr, nullptr}};
  if (std::optional<detailing::BarLayoutGeometry> g = BarLayoutOf(*this)) {
    // The drawing owns a copy of the geometry, so it stays valid after the local `g` is gone.
    drawings.push_back({DrawingKind::BarLayout, "Barras como detalhadas", nullptr,
                        std::make_shared<const detailing::BarLayoutGeometry>(*g)});
  }
  return drawings;
}

}  // namespace dorva
