// "Detalhar": the limits of reinforcement, the arrangement of the chosen
// options in layers, the real effective depth and its verdict.
#include "rect_detailing/detailing_window.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace dorva {

namespace {

// The second list comes by value so that its strings can be moved out instead of copied; both
// lists keep their order.
void Append(std::vector<std::string>& lines, std::vector<std::string> more) {
  for (std::string& line : more) lines.push_back(std::move(line));
}

}  // namespace

// Runs in a fixed order: read the fields, trace the two steel limits, leave if either is broken,
// then lay out the tension bars before the compression bars. The geometry is gathered in
// layoutRunning_ and reaches layoutShown_ only at the end, so an early return leaves nothing to
// draw.
void DetailingWindow::Button1Click() {
  // The bars of an earlier layout go at once: they return only if this one
  // lays the tension bars out.
  layoutShown_.reset();
  layoutRunning_.reset();
  // Taken before ContinueTrace, so it tells of the trace as it stood when the button was pressed.
  const bool continuing = Trace().ran();
  ContinueTrace("Disposição das barras e altura útil real", LayoutInputs());
  if (continuing) NoteNewHints();
  CalcTrace& t = Trace();
  if (tensionAtTop_) {
    t.Note(std::string(detailing::kNegativeSteel) +
           ": momento negativo, as barras de tração ficam sob a face superior. Cobrimento, "
           "estribo e camadas medidos a partir da face superior (yi abaixo dela); "
           "d real = h − ycg é a altura útil a partir da face inferior, a comprimida.");
  }
  const Real bw = Num(edtBw);
  const Real h = Num(edtH);
  const Real d = Num(edtD);
  std::optional<Real> bf, hf;
  // Testing bfField_ alone is enough, because UseFlange sets both flange pointers together.
  if (bfField_) {
    bf = Num(*bfField_);
    hf = Num(*hfField_);
  }
  const Real phit = Num(edtFIE);
  const Real fck = Num(edtFCK);
  const Real gc = Num(edtGAMAC);
  const Real gs = Num(edtGAMAS);

  // The concrete area of the limits: the web, and a T's overhangs.
  auto area = [&] {
    // Called inside each of the two limit steps, so the t.In calls are made once for As,mín and
    // once for As,máx.
    detailing::ConcreteArea<Term> Ac{t.In("bw", bw), t.In("h", h), {}, {}};
    if (bf) {
      Ac.bf = t.In("bf", *bf);
      Ac.hf = t.In("hf", *hf);
    }
    return Ac;
  };
  const Real AsMin = t.Step("As,mín", "Armadura mínima", "cm²", [&] {
                        return detailing::AsMin<Term>(area(), t.In("fck", fck),
                                                      t.In("γs", gs), t.In("γc", gc));
                      }).value();
  t.Choose(Choice::MinimumSteel);
  const Real AsMax = t.Step("As,máx", "Armadura máxima", "cm²", [&] {
                        return detailing::AsMax<Term>(area());
                      }).value();

  // The button is enabled only while a tension option is chosen.
  if (u_.row == 0) return;
  // Rows count from 1 and 0 means none, hence the return above and the −1 here: row 5 reads
  // table[4].
  const Real phi = u_.table[u_.row - 1].phi;
  t.Constant("φ", "Diâmetro das barras de tração escolhidas", phi, "mm");

  const Real ah = t.Step("ah,mín", "Espaçamento horizontal livre mínimo", "mm", [&] {
                    return detailing::MinSpacingH<Term>(t.In("φ", phi), t.In("dmáx", u_.dmax));
                  }).value();
  const Real c = t.Step("c", "Cobrimento nominal, em mm (cmín e Δc em m)", "mm", [&] {
                   return detailing::Cover<Term>(t.In("cmín", u_.cmin), t.In("Δc", u_.dc));
                 }).value();
  const Real av = t.Step("av,mín", "Espaçamento vertical livre mínimo", "mm", [&] {
                    return detailing::MinSpacingV<Term>(t.In("φ", phi), t.In("dmáx", u_.dmax));
                  }).value();

  const Term asMin = t.In("As,mín", AsMin);
  const Term asMax = t.In("As,máx", AsMax);
  const Term asOpt = t.In("As,opção", u_.AsOpt);
  // The minimum is held against the tension option alone, the maximum against both. Options of 10
  // and 4 cm² are tested as 10 and as 14. Button2Click sets AsLOpt to 0 when no compression steel
  // is chosen, and the sum is then the tension area.
  const Term both = asOpt + t.In("As',opção", u_.AsLOpt);
  const Condition aboveMinimum = AtMost(asMin, asOpt);
  const Condition belowMaximum = AtMost(both, asMax);
  if (t.When(!aboveMinimum, "a opção escolhida fica abaixo da armadura mínima: nada é detalhado")) {
    edtNOTA1.Show();
    edtNOTA2.Show();
    edtNOTA1.setText(detailing::kBelowMinimum);
    edtNOTA2.setText(detailing::MinimumNote(AsMin, separator()));
    return;
  }
  if (t.When(!belowMaximum, "as opções escolhidas passam da armadura máxima: nada é detalhado")) {
    edtNOTA1.Show();
    edtNOTA2.Show();
    edtNOTA1.setText(detailing::kAboveMaximum);
    edtNOTA2.setText(detailing::MaximumNote(AsMax, separator()));
    return;
  }
  // Within both limits: an earlier note no longer applies.
  edtNOTA1.Hide();
  edtNOTA2.Hide();
  t.When(Both(aboveMinimum, belowMaximum), "dentro dos limites de armadura");

  // W stays a Term, because ArrangeRow and the traced comparisons use its extended value; only the
  // geometry takes it as a double.
  const Term W = t.Held("W", "Largura livre entre os ramos do estribo", "mm", [&] {
    return detailing::ClearWidth<Term>(t.In("bw", bw), t.In("c", c), t.In("φt", phit));
  });
  // Created only past every early return. LayOutTension may empty it again, so nothing after that
  // call may write to it untested.
  layoutRunning_.emplace();
  layoutRunning_->fromTop = tensionAtTop_;
  layoutRunning_->bw = bw.value();
  layoutRunning_->h = h.value();
  if (bf) {
    layoutRunning_->bf = bf->value();
    layoutRunning_->hf = hf->value();
  }
  layoutRunning_->c = c.value();
  layoutRunning_->phit = phit.value();
  layoutRunning_->av = av.value();
  layoutRunning_->W = static_cast<double>(W.value().value());
  // ArrangeRow writes u_.k and u_.m for both kinds of bars, so after a double layout they hold the
  // values of the compression row.
  LayOutTension(W, ah, av, c, phit, h, d);
  // Without a compression option chosen during the run there is nothing to
  // lay out, and Memo2 keeps its lines.
  if (u_.compression == 1 && u_.rowL != 0) LayOutCompression(W, ah, av);
  // Moving from an optional leaves it engaged with a moved-from value, hence the reset below. If
  // the tension bars did not fit, an empty optional is moved and nothing is shown.
  layoutShown_ = std::move(layoutRunning_);
  layoutRunning_.reset();
}

// Writes back to the shared table: with a.raise the row gains a bar, so 5 bars in layers of two
// become 6. Callers must therefore read option.bars after this call. The raised count stays until
// Button2Click rewrites the table, so another press starts from 6, and so does the compression
// call if it chose the same row.
detailing::Arrangement DetailingWindow::ArrangeRow(int row, Ext W, Real ah) {
  detailing::BarOption& option = u_.table[row - 1];
  const detailing::Arrangement a = detailing::Arrange(W, option.bars, option.phi, ah);
  u_.k = a.k;
  u_.m = a.m;
  if (a.raise) ++option.bars;
  return a;
}

void DetailingWindow::LayOutTension(const Term& W, Real ah, Real av, Real c, Real phit, Real h,
                                    Real d) {
  CalcTrace& t = Trace();
  const detailing::Arrangement a = ArrangeRow(u_.row, W.value(), ah);
  TraceArrangement(a, u_.row, W, ah, "tração");
  // Without room for two bars side by side there is no layout. Dropping layoutRunning_ here is
  // what keeps the drawing empty, although Button1Click still goes on to the compression row.
  if (a.m < 2) {
    Memo1.clearLines();
    Memo1.addLine(detailing::kTooNarrow);
    layoutRunning_.reset();
    return;
  }
  const detailing::BarOption& option = u_.table[u_.row - 1];
  const int N = option.bars;
  const char32_t sep = separator();
  std::vector<std::string> lines = detailing::HeadLines(N, option.phi, a.m, a.s, av, sep);
  Append(lines, detailing::CoverLines(c, sep));
  Append(lines, detailing::LayerLines(N, option.phi, a.m, a.L, sep));
  Memo1.setLines(std::move(lines));
  t.Shown("s", a.s, a.L == 1 ? CalcTrace::kAsIs : CalcTrace::kRounded2);
  t.Shown("av,mín", av, CalcTrace::kAsIs);
  t.Shown("c", c, CalcTrace::kAsIs);

  const detailing::Centroid cg = TraceCentroid(c, phit, av, a);
  // Only the first a.L entries are written; those above may date from a deeper layout, so readers
  // must stop at the layer count. The remainder is likewise updated only with several layers.
  for (int i = 0; i < a.L; ++i) u_.y.at(i) = cg.y.at(i);
  if (a.L > 1) u_.remainder = cg.remainder;
  u_.ycg = cg.ycg;
  // h is in metres and ycg in centimetres: 0.50 m and 4 cm give 0.46 m.
  const Real depth = t.Step(kStepDReal, "Altura útil real", "m", [&] {
                       return detailing::DepthOfCentroid<Term>(t.In("h", h),
                                                               t.In("ycg", u_.ycg));
                     }).value();
  u_.dreal = depth;
  Show(edtdrap, u_.dreal);
  if (layoutRunning_) {
    layoutRunning_->tension = {N, option.phi.value(), a.m, a.L, a.s.value()};
    for (int i = 0; i < a.L; ++i) layoutRunning_->y.at(i) = u_.y.at(i).value();
    layoutRunning_->ycg = u_.ycg.value();
    layoutRunning_->dreal = u_.dreal.value();
  }
  // One layer gets its verdict too, so that no verdict of an earlier layout
  // stands beside a new d_real.
  edtNOTA3.setText(detailing::Verdict(u_.dreal, d));
  const Term dreal = t.In("d real", u_.dreal);
  const Term dd = t.In("d", d);
  // Verdict has already picked the words, so both outcomes carry the same text and the condition
  // only adds the comparison to the trace.
  t.Branch(detailing::DeeperThanDesign<Term>(dreal, dd), edtNOTA3.text(), edtNOTA3.text());
}

// Follows the path of the tension bars but stops at the memo lines: cover, centroid and real depth
// belong to the tension side. The caller makes sure that rowL is not 0.
void DetailingWindow::LayOutCompression(const Term& W, Real ah, Real av) {
  const detailing::Arrangement a = ArrangeRow(u_.rowL, W.value(), ah);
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
  // The window keeps this memo hidden: only a spacing it rounds is stated
  // as rounded, for the bars drawn.
  if (a.L > 1) Trace().Shown("s", a.s, CalcTrace::kRounded2);
  // Empty when the tension bars did not fit: Memo2 then has its lines, but no geometry is kept.
  if (layoutRunning_) layoutRunning_->compression = {option.bars, option.phi.value(), a.m, a.L, a.s.value()};
}

}  // namespace dorva
