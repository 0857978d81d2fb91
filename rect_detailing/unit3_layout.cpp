// "Detalhar": the limits of reinforcement, the arrangement of the chosen
// options in layers, the real effective depth and its verdict.
#include "rect_detailing/unit3.h"

#include <string>
#include <utility>
#include <vector>

namespace dorva {

namespace {

// Takes `more` by value so that its strings can be moved out; their order is kept.
void Append(std::vector<std::string>& lines, std::vector<std::string> more) {
  for (std::string& line : more) lines.push_back(std::move(line));
}

}  // namespace

void TForm3::Button1Click() {
  // The bars of an earlier layout go at once: they return only if this one
  // lays the tension bars out.
  laidOut_.reset();
  // An exception after laying_ was started would leave a half-built record here.
  laying_.reset();
  ContinueTrace("Detalhamento (Detalhar)", LayoutInputs());
  CalcTrace& t = Trace();
  // Every field is read before anything is written to the results, so a text that fails to read
  // ends the press with the memos, notes and depth as they were.
  const Real bw = Num(edtBw);
  const Real h = Num(edtH);
  const Real d = Num(edtD);
  const Real phit = Num(edtFIE);
  const Real fck = Num(edtFCK);
  const Real gc = Num(edtGAMAC);
  const Real gs = Num(edtGAMAS);

  const Real AsMin = detailing::AsMin(bw, h, fck, gs, gc);
  t.Step("As,mín", "Armadura mínima", "0.035·{bw}·{h}·{fck}·1000·{γs}/(50·{γc})",
         {bw, h, fck, gs, gc}, AsMin, "cm²");
  const Real AsMax = detailing::AsMax(bw, h);
  t.Step("As,máx", "Armadura máxima", "0.04·{bw}·{h}·10000", {bw, h}, AsMax, "cm²");

  // The button is enabled only while a tension option is chosen.
  if (u_.row == 0) return;
  // Rows count from 1 and 0 means no option, hence the test above and the −1 here.
  const Real phi = u_.table[u_.row - 1].phi;
  t.Constant("φ", "Diâmetro das barras de tração escolhidas", phi, "mm");

  // Both spacings follow the tension bar and also serve the compression steel. With 12.5 mm bars
  // and 19 mm aggregate, ah = max(20; 12.5; 22.8) = 22.8 mm and av = max(20; 12.5; 9.5) = 20 mm.
  const Real ah = detailing::MinSpacingH(phi, u_.dmax);
  t.Step("ah,mín", "Espaçamento horizontal livre mínimo", "máx(20; {φ}; 1.2·{dmáx})",
         {phi, u_.dmax}, ah, "mm");
  const Real c = detailing::Cover(u_.cmin, u_.dc);
  t.Step("c", "Cobrimento", "({cmín} + {Δc})·1000", {u_.cmin, u_.dc}, c, "mm");
  const Real av = detailing::MinSpacingV(phi, u_.dmax);
  t.Step("av,mín", "Espaçamento vertical livre mínimo", "máx(20; {φ}; 0.5·{dmáx})",
         {phi, u_.dmax}, av, "mm");

  // Compares the area of the chosen option, not the As typed, and equality passes: 3.5 cm² against
  // a minimum of 3.5 goes on. Stopping here leaves the memo and depth of an earlier layout on
  // show, though laidOut_ is already empty.
  if (Ext(AsMin) > Ext(u_.AsOpt)) {
    t.Case("{As,mín} > {As,opção}", {AsMin, u_.AsOpt},
           "a opção escolhida fica abaixo da armadura mínima: nada é detalhado");
    edtNOTA1.Show();
    edtNOTA2.Show();
    edtNOTA1.setText(detailing::kBelowMinimum);
    edtNOTA2.setText(detailing::MinimumNote(AsMin, separator()));
    return;
  }
  // Both areas are those stored by "Calcular ". Options of 8 and 7.5 cm² give 15.5, above the 14.4
  // allowed for bw 0.12 and h 0.3, although 8 alone would pass.
  if (u_.AsOpt + u_.AsLOpt > Ext(AsMax)) {
    t.Case("{As,opção} + {As',opção} > {As,máx}", {u_.AsOpt, u_.AsLOpt, AsMax},
           "as opções escolhidas passam da armadura máxima: nada é detalhado");
    edtNOTA1.Show();
    edtNOTA2.Show();
    edtNOTA1.setText(detailing::kAboveMaximum);
    edtNOTA2.setText(detailing::MaximumNote(AsMax, separator()));
    return;
  }
  // Within both limits: an earlier note no longer applies.
  edtNOTA1.Hide();
  edtNOTA2.Hide();
  t.Case("{As,mín} ≤ {As,opção} e {As,opção} + {As',opção} ≤ {As,máx}",
         {AsMin, u_.AsOpt, u_.AsOpt, u_.AsLOpt, AsMax}, "dentro dos limites de armadura");

  // For bw 0.2, c 30 and φt 5: W = 200 − 2·(30 + 5) = 130 mm.
  const Ext W = detailing::ClearWidth(bw, c, phit);
  t.Step("W", "Largura livre entre os ramos do estribo", "1000·{bw} − 2·({c} + {φt})",
         {bw, c, phit}, W, "mm");
  // Must exist before the two layouts run, since they add their bars to it only if it is there.
  laying_.emplace();
  laying_->bw = bw.value();
  laying_->h = h.value();
  laying_->c = c.value();
  laying_->phit = phit.value();
  laying_->av = av.value();
  laying_->W = static_cast<double>(W.value());
  LayOutTension(W, ah, av, c, phit, h, d);
  // Without a compression option chosen during the run there is nothing to
  // lay out, and Memo2 keeps its lines.
  if (u_.compression == 1 && u_.rowL != 0) LayOutCompression(W, ah, av);
  // If the tension bars did not fit, laying_ is empty by now and so laidOut_ stays empty. Moving
  // from an optional leaves it engaged, so the reset below is still needed.
  laidOut_ = std::move(laying_);
  laying_.reset();
}

// Works on the table entry itself, so a raised count outlasts the press: 3 bars of 8 mm in pairs
// become 4, and the next press finds 4 and raises nothing. If both steels use the same row, the
// compression layout sees the count the tension layout raised. Only `bars` changes here; the
// entry's area stays as it was.
detailing::Arrangement TForm3::ArrangeRow(int row, Ext W, Real ah) {
  detailing::BarOption& option = u_.table[row - 1];
  const detailing::Arrangement a = detailing::Arrange(W, option.bars, option.phi, ah);
  // The compression layout, which runs second, overwrites the tension values of k and m.
  u_.k = a.k;
  u_.m = a.m;
  if (a.raise) ++option.bars;
  return a;
}

void TForm3::LayOutTension(Ext W, Real ah, Real av, Real c, Real phit, Real h, Real d) {
  const detailing::Arrangement a = ArrangeRow(u_.row, W, ah);
  TraceArrangement(a, u_.row, W, ah, "tração");
  // The memo then holds this one line, and the depth and verdict fields are not touched. Dropping
  // the record keeps these bars from being drawn.
  if (a.m < 2) {
    Memo1.clearLines();
    Memo1.addLine(detailing::kTooNarrow);
    laying_.reset();
    return;
  }
  // Looked up after ArrangeRow, so that N includes a bar it added.
  const detailing::BarOption& option = u_.table[u_.row - 1];
  const int N = option.bars;
  const char32_t sep = separator();
  std::vector<std::string> lines = detailing::HeadLines(N, option.phi, a.m, a.s, av, sep);
  Append(lines, detailing::CoverLines(c, sep));
  Append(lines, detailing::LayerLines(N, option.phi, a.m, a.L, sep));
  Memo1.setLines(std::move(lines));

  const detailing::Centroid cg =
      detailing::LayerCentroid(c, option.phi, phit, av, N, a.m, a.L, option.area, u_.AsOpt);
  // Only the first a.L heights are written; entries beyond them keep the values of an earlier
  // layout, as does the remainder when there is one layer.
  for (int i = 0; i < a.L; ++i) u_.y.at(i) = cg.y.at(i);
  if (a.L > 1) u_.remainder = cg.remainder;
  u_.ycg = cg.ycg;
  TraceCentroid(cg, c, phit, av, a);
  // Heights are in cm and h in m: with h 0.5 and ycg 4.125, (50 − 4.125)/100 = 0.45875, stored as
  // 0.46. The verdict uses this rounded value, so 0.4539 becomes 0.45 and does not exceed a d of
  // 0.45.
  u_.dreal = detailing::RealDepth(h, u_.ycg);
  Trace().Step("d real", "Altura útil real, arredondada a 2 casas", "(100·{h} − {ycg})/100",
               {h, u_.ycg}, u_.dreal, "m");
  Put(edtdrap, u_.dreal);
  if (laying_) {
    laying_->tension = {N, option.phi.value(), a.m, a.L, a.s.value()};
    for (int i = 0; i < a.L; ++i) laying_->y.at(i) = u_.y.at(i).value();
    laying_->ycg = u_.ycg.value();
    laying_->dreal = u_.dreal.value();
  }
  // One layer gets its verdict too, so that no verdict of an earlier layout
  // stands beside a new d_real.
  edtNOTA3.setText(detailing::Verdict(u_.dreal, d));
  if (Ext(u_.dreal) > Ext(d)) {
    Trace().Case("{d real} > {d}", {u_.dreal, d}, edtNOTA3.text());
  } else {
    Trace().Case("{d real} ≤ {d}", {u_.dreal, d}, edtNOTA3.text());
  }
}

// Spacings come from the tension bar, so 25 mm compression bars may stand 24 mm apart when ah is
// 22.8. Neither cover nor depth is worked out.
void TForm3::LayOutCompression(Ext W, Real ah, Real av) {
  const detailing::Arrangement a = ArrangeRow(u_.rowL, W, ah);
  TraceArrangement(a, u_.rowL, W, ah, "compressão");
  if (a.m < 2) {
    Memo2.clearLines();
    Memo2.addLine(detailing::kTooNarrow);
    return;
  }
  const detailing::BarOption& option = u_.table[u_.rowL - 1];
  const char32_t sep = separator();
  std::vector<std::string> lines =
      detailing::HeadLines(option.bars, option.phi, a.m, a.s, av, sep);
  Append(lines, detailing::LayerLines(option.bars, option.phi, a.m, a.L, sep));
  Memo2.setLines(std::move(lines));
  // The record is missing when the tension bars did not fit; Memo2 is written all the same.
  if (laying_) laying_->compression = {option.bars, option.phi.value(), a.m, a.L, a.s.value()};
}

}  // namespace dorva
