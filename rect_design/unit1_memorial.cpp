// The rectangular design window's side of the calculation memorial: the
// results it lists, the inputs "Calcular" reads, the domain reached and why,
// the bisection and the lever arm of each domain, and the drawings.

#include "common/strain.h"
#include "rect_design/strain_geometry.h"
#include "rect_design/unit1.h"

namespace dorva {

void TForm1::SetUpMemorial() {
  UseMemorialButton(btnMemorial);
  using enum CalcTrace::Shows;
  // Each row ties a result field to the step that feeds it and to the rounding it is shown with.
  // The two As fields share kStepAs because both designs record their tension steel under that
  // name. The double design's areas are AsIs, so they keep all their digits.
  Trace().SetOutputs({{&edtASSIMPLES, "As", "cm²", kStepAs, Rounded2},
                      {&edtMD, "Md", "kN.m", kStepMd, Rounded2},
                      {&edtKX, "KX (x/d)", "", kStepKX, Rounded3},
                      {&edtx, "x", "m", kStepX, Rounded3},
                      {&edtKZ, "KZ (z/d)", "", kStepKZ, Rounded3},
                      {&edtz, "z", "m", kStepZ, Rounded3},
                      {&edtEPSONC, "εc", "‰", kStepEpsC, PerMille2},
                      {&edtEPSONS, "εs", "‰", kStepEpsS, PerMille2},
                      {&edtMDMAX, "Mdmax", "kN.m", kStepMdmax, Rounded2},
                      {&edtDMIN, "dmin", "m", kStepDmin, Rounded2},
                      {&edtMD2, "Md", "kN.m"},
                      {&edtASLINHA, "As'", "cm²", kStepAsLinha, AsIs},
                      {&edtASDUPLA, "As", "cm²", kStepAs, AsIs},
                      {&edtNOTA, "Nota", "", true}});
}

std::vector<CalcTrace::Input> TForm1::CalculationInputs() const {
  // The combo rows also carry the stored value, because that is what the calculation uses. It can
  // differ from the text: the item "0,628" stands for 0,6283, and a blank combo in a reopened
  // window still has its earlier factor.
  return {{&edtmg1, "Mg1", "kN.m"},
          {&ComboBox4, "γf,g1", "", Text(u_.gfg1)},
          {&edtmg2, "Mg2", "kN.m"},
          {&ComboBox5, "γf,g2", "", Text(u_.gfg2)},
          {&edtmq, "Mq", "kN.m"},
          {&ComboBox6, "γf,q", "", Text(u_.gfq)},
          {&edtBw, "bw", "m"},
          {&edtH, "h", "m"},
          {&edtD, "d (dt)", "m"},
          {&edtFCK, "fck", "MPa"},
          {&edtGAMAC, "γc"},
          {&edtGAMAS, "γs"},
          {&ComboBox1, "x/d lim (ξlim)", "", Text(u_.xilim)}};
}

rect::Domain TForm1::TraceDomain(const Term& KMD, const Term& KMDlim) {
  // Indexed by the numeric value of rect::Domain, so the texts must stay in the enum's order and
  // each domain in kDomains needs one.
  static const char* const kWhy[] = {
      "Sub-domínio 2a: o aço está a 10‰ (pivô no aço) e o concreto do topo, abaixo de 2‰",
      "Sub-domínio 2b: o aço está a 10‰ (pivô no aço) e o concreto do topo, entre 2‰ e "
      "3,5‰",
      "Domínio 3: o concreto do topo está a 3,5‰ (pivô no concreto) e o aço escoa"};
  for (const rect::Domain domain : rect::kDomains) {
    // The first range that holds KMD wins, so the order of kDomains matters wherever two ranges
    // touch.
    if (Trace().When(rect::InDomain<Term>(domain, KMD, KMDlim),
                     kWhy[static_cast<int>(domain)])) {
      return domain;
    }
  }
  return rect::Domain::None;
}

bool TForm1::TraceAtLimitRatio(const Term& KMD, const Term& KMDlim) {
  CalcTrace& t = Trace();
  // Reached only when Md is not past the rounded Mdmax but KMD lies in no range. With ξlim 0,5 the
  // exact limit is 197,0697 and Mdmax is 197,07, so an Md of 197,07 ends up here and takes the
  // first text.
  return t.Branch(
      rect::AtLimitRatio<Term>(t.In("Md", u_.Md), KMD, KMDlim, t.In("Mdmax", u_.Mdmax)),
      "Md passa do momento limite exato, mas não de Mdmax arredondado: a seção é "
      "dimensionada no limite, x/d = ξlim, no domínio 3",
      "nenhum domínio: nada é dimensionado e os resultados não são escritos");
}

Term TForm1::TraceXi(rect::Domain domain, const Term& KMD, bool atLimit) {
  CalcTrace& t = Trace();
  const Term xilim = t.In("ξlim", u_.xilim);
  // Returns before the bisection because the solution would lie just beyond ξlim, outside the
  // bracket. The limit itself is taken as ξ.
  if (atLimit) return t.Step("ξ", "x/d no limite", "", [&] { return xilim; });
  // ξ is found by bisection, not by a formula: the step states the equation
  // it solves (the row's KMD(ξ), as evaluated), with the value of KMD it was
  // solved for, and the bracket it searched.
  const Real xi = rect::Bisect(domain, KMD.value(), u_.xilim);
  const Term kmd = rect::KMDOf<Term>(domain, Term::Named("ξ", xi, "ξ"));
  const std::string bracket = "[" + rect::LowerBound<Term>(domain).symbols() + "; " +
                              rect::UpperBound<Term>(domain, xilim).symbols() + "]";
  return t.Step("ξ",
                "x/d em que KMD(ξ) = KMD, por bisseção em " + bracket +
                    " até a diferença ficar abaixo de 10⁻⁷",
                "", [&] {
                  // Carries the solved number together with the equation in symbols and in
                  // figures, as no closed formula produces ξ.
                  return Term::Written(xi, "solução de " + kmd.symbols() + " = " + KMD.symbols(),
                                       "solução de " + kmd.symbols() + " = " + KMD.numbers(),
                                       Term::Rank::Sum);
                });
}

Term TForm1::TraceKZ(rect::Domain domain, const Term& xi) {
  return Trace().Step(kStepKZ, "Braço de alavanca relativo, z/d", "",
                      [&] { return rect::KZOf<Term>(domain, xi); });
}

std::vector<MemorialDrawing> TForm1::MemorialDrawings() const {
  std::vector<MemorialDrawing> drawings;
  // Depends on the inputs having been read, not on the run having finished: a "Calcular" that
  // failed in a later step still has its section drawn.
  if (sectionRead_) {
    std::optional<double> dLinha;
    if (dLinha_) dLinha = dLinha_->value();
    const SectionSketch s = SectionSketch::Of(u_.bw.value(), u_.h.value(), u_.d.value(), 0, 0,
                                              dLinha, separator());
    if (s.drawable()) {
      drawings.push_back({s, dLinha_ ? "Seção dimensionada, com armadura dupla"
                                     : "Seção dimensionada, com armadura simples"});
    }
  }
  // Independent of the section above: the diagram is added only when StrainOf returns one, so the
  // list may hold none, one or both.
  if (std::optional<strain::StrainGeometry> g = StrainOf(*this)) {
    drawings.push_back({*g, "Diagrama de deformações: " + g->domainName});
  }
  return drawings;
}

}  // namespace dorva
