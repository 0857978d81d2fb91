// A detailing window's side of the calculation memorial: the results it
// lists, the inputs of "Calcular " and "Detalhar", how the bars of a row were
// arranged across the web, the centroid of the layers and the drawings.
#include <string>

#include "rect_detailing/bar_layout.h"
#include "rect_detailing/detailing_window.h"

namespace dorva {

void DetailingWindow::SetUpMemorial() {
  UseMemorialButton(btnMemorial);
  NameOutputs();
}

// Takes the memo names from Label14 and Label15 as they read at this moment. SetTensionAtTop swaps
// those texts, so it has to call this again afterwards.
void DetailingWindow::NameOutputs() {
  Trace().SetOutputs({{&edtASTTAB, "Opção para As"},
                      {&edtASTLTAB, "Opção para As'"},
                      {&edtNOTA1, "Nota", "", true},
                      {&edtNOTA2, "Nota", "", true},
                      {&Memo1, Label14.text()},
                      {&Memo2, Label15.text()},
                      {&edtdrap, "d real", "m", kStepDReal, CalcTrace::Shows::Rounded2},
                      {&edtNOTA3, "Verificação de d real", "", true},
                      {&edtdran, "d real, armadura negativa", "m"},
                      {&edtNOTA4, "Verificação de d real, armadura negativa", "", true}});
}

// As' is listed only with the choice 1, just as Button2Click reads its field only then.
std::vector<CalcTrace::Input> DetailingWindow::OptionInputs() const {
  std::vector<CalcTrace::Input> inputs{{&edtAST, "As", "cm²"}};
  if (u_.compression == 1) inputs.push_back({&edtASTLINHA, "As'", "cm²"});
  // The setting in force is given beside the combo, since a newly opened window can show its
  // initial text while u_.compression still holds an earlier choice.
  inputs.push_back({&ComboBox3, "armadura de compressão", "",
                    u_.compression == 1 ? "Armadura dupla" : "Apenas porta estribos"});
  return inputs;
}

// The three combos carry the values from u_, which the layout calculates with, rather than rely on
// the text they display.
std::vector<CalcTrace::Input> DetailingWindow::LayoutInputs() const {
  std::vector<CalcTrace::Input> inputs{{&edtBw, "bw", "m"},
                                       {&edtH, "h", "m"},
                                       {&edtD, "d (dt)", "m"},
                                       {&edtFIE, "φt (estribo)", "mm"},
                                       {&edtFCK, "fck", "MPa"},
                                       {&edtGAMAC, "γc"},
                                       {&edtGAMAS, "γs"},
                                       {&ComboBox4, "dmáx (brita)", "mm", Text(u_.dmax)},
                                       {&ComboBox1, "cmín (classe de agressividade)", "m",
                                        Text(u_.cmin)},
                                       {&ComboBox2, "Δc (tolerância de execução)", "m",
                                        Text(u_.dc)}};
  // A T's flange after d, as "Detalhar" reads it, and its sign.
  if (bfField_) {
    // Position 3 is the place right after bw, h and d, giving bw, h, d, bf, hf, φt. An entry added
    // before d in the list above would have to shift it.
    inputs.insert(inputs.begin() + 3, {{bfField_, "bf", "m"}, {hfField_, "hf", "m"}});
  }
  if (signField_) {
    inputs.push_back(CalcTrace::Input(signField_, "sinal do momento", "",
                                      tensionAtTop_ ? "negativo" : "positivo"));
  }
  return inputs;
}

// Retells in the trace an arrangement that ArrangeRow has already made, and decides nothing
// itself. It must run after ArrangeRow, because the bar count it reports is the raised one. It
// ends in one of three ways: too narrow, a single layer, or several layers with their count.
void DetailingWindow::TraceArrangement(const detailing::Arrangement& a, int row, const Term& W,
                                       Real ah, const std::string& which) {
  CalcTrace& t = Trace();
  const detailing::BarOption& option = u_.table[row - 1];
  const Term ahMin = t.In("ah,mín", ah);
  // s(k) as the arrangement compared it: extended, not rounded to double.
  auto spacing = [&](const std::string& symbol, int k) {
    return t.In(symbol, detailing::Spacing(W.value(), k, option.phi));
  };
  // Puts the count into the symbol, so a trial with 5 bars appears as s(5).
  auto tried = [&](int k) { return spacing("s(" + std::to_string(k) + ")", k); };
  if (a.m < 2) {
    // Two is the smallest count with a spacing between bars, so the failure of s(2) is enough to
    // show that nothing fits.
    t.When(!detailing::Fits<Term>(tried(2), ahMin),
           "nem duas barras de " + which + " cabem lado a lado: " + detailing::kTooNarrow);
    return;
  }
  const std::string m = std::to_string(a.m);
  t.Step("s", "Espaçamento livre de " + m + " barras de " + which + " numa camada", "mm",
         [&] { return detailing::Spacing<Term>(W, a.m, t.In("φ", option.phi)); });
  // The spacing the window shows (a.s) is the arrangement's: s itself for
  // one layer, rounded otherwise.
  if (a.L == 1) {
    t.When(detailing::Fits<Term>(spacing("s", a.m), ahMin),
           "as " + m + " barras cabem numa só camada");
    return;
  }
  // The comparison shown is that of a.k, the last count tried and one too many for the web, not
  // that of m: its failure explains why a layer stops at m bars.
  t.When(!detailing::Fits<Term>(tried(a.k), ahMin), "cabem " + m + " barras por camada");
  // option.bars already includes the added bar, so the note states the final number.
  if (a.raise) {
    t.Note("Número ímpar de barras em camadas de duas: uma barra a mais, " +
           std::to_string(option.bars) + " barras.");
  }
  t.Step("L", "Camadas de barras de " + which, "", [&] {
    return detailing::LayerCount(t.In("N", option.bars), t.In("m", a.m));
  });
}

// Builds the layer heights one upon the other and then weighs them into ycg. It reads u_.row and
// so serves the tension bars only; the result is returned, and LayOutTension copies it into u_.
detailing::Centroid DetailingWindow::TraceCentroid(Real c, Real phit, Real av,
                                                   const detailing::Arrangement& a) {
  CalcTrace& t = Trace();
  const detailing::BarOption& option = u_.table[u_.row - 1];
  const Term phi = t.In("φ", option.phi);
  detailing::Centroid cg;
  std::vector<Term> y{t.Step("y1",
                             tensionAtTop_ ? "Distância do centro da 1ª camada à face superior"
                                           : "Altura do centro da 1ª camada sobre a face inferior",
                             "cm",
                             [&] {
                               return detailing::FirstLayer<Term>(t.In("c", c), phi,
                                                                  t.In("φt", phit));
                             })};
  cg.y.at(0) = y[0].value();
  // The index counts from 0 and the names from 1: i = 1 is the second layer, traced as y2.
  for (int i = 1; i < a.L; ++i) {
    const std::string layer = std::to_string(i + 1);
    const std::string what = tensionAtTop_ ? "Distância do centro da " + layer +
                                                 "ª camada à face superior"
                                           : "Altura do centro da " + layer + "ª camada";
    // The step is evaluated before push_back changes the vector, so y.back() is still the layer
    // before. The chain runs on the Terms, while cg.y receives their values.
    y.push_back(t.Step("y" + layer, what, "cm", [&] {
      return detailing::NextLayer<Term>(y.back(), t.In("av,mín", av), phi);
    }));
    cg.y.at(i) = y.back().value();
  }
  // With one layer the centroid is the centre of that layer. The remainder is not set on this
  // path, and LayOutTension does not read it then.
  if (a.L == 1) {
    cg.ycg = t.Step("ycg", "Centro de gravidade das barras: uma camada", "cm", [&] {
                return y[0];
              }).value();
    return cg;
  }
  // 7 bars with 3 per layer leave 1, and 6 leave 0. The divisor is at least 2 here, since
  // LayOutTension returns earlier for a smaller m.
  cg.remainder = static_cast<int>(IntMod(option.bars, a.m));
  cg.ycg = t.Step("ycg",
                  "Centro de gravidade das barras de tração, medido da face tracionada",
                  "cm", [&] {
                    std::vector<Term> n;
                    // Layers are counted from 1 for BarsInLayer and the symbols, but n fills from
                    // index 0, so n1 stands beside y[0]. Both vectors must end with a.L entries in
                    // the same order.
                    for (int i = 1; i <= a.L; ++i) {
                      n.push_back(t.In("n" + std::to_string(i),
                                       detailing::BarsInLayer(i, option.bars, a.m, a.L)));
                    }
                    return detailing::CentroidOfLayers<Term>(y, t.In("A", option.area),
                                                             t.In("N", option.bars), n,
                                                             t.In("As,opção", u_.AsOpt));
                  }).value();
  return cg;
}

// The general picture is listed in every case, turned to the face in tension. The bars as laid out
// join it only when BarLayoutOf returns a geometry.
std::vector<MemorialDrawing> DetailingWindow::MemorialDrawings() const {
  std::vector<MemorialDrawing> drawings{
      tensionAtTop_ ? MemorialDrawing{WindowPicture::BarLayersTop,
                                      "Camadas de barras sob a face superior: ah, av e φ"}
                    : MemorialDrawing{WindowPicture::BarLayers, "Camadas de barras: ah, av e φ"}};
  if (std::optional<detailing::BarLayoutGeometry> g = BarLayoutOf(*this)) {
    drawings.push_back({*g, "Barras como detalhadas"});
  }
  return drawings;
}

}  // namespace dorva
