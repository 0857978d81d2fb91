/*
 * Evaluates the section formulas over Terms inside a CalcTrace, so a single evaluation gives both
 * the number and its memorial line. A Shape first becomes a Named, whose Terms feed the step
 * functions, and each returned Term is an input of later steps: area before centroids, centroids
 * before inertia, inertia before the cracking moment. ReadingSteps fixes that order for a reading,
 * with the cracked section first, and copies the results out through Kept. The neutral axis
 * depends on a choice of case, which StepI_II must settle the same way from x_II, hf and the
 * flange flag.
 */
#include "section_props/section_steps.h"

#include <string>

#include "section_props/section_calc.h"

namespace dorva::section {

// The two flags stay plain bools because they select terms and cases and are not quantities with a
// symbol. The steps take their inputs from here, so the symbol given to In is the name the
// formulas carry for that value.
Named::Named(const CalcTrace& t, const Shape& s)
    : bw(t.In("bw", s.bw)), h(t.In("h", s.h)), bf(t.In("bf", s.bf)), hf(t.In("hf", s.hf)),
      d(t.In("d", s.d)), dLinha(t.In("d'", s.dLinha)), alphaE(t.In("αe", s.alphaE)),
      As(t.In("As", s.As)), AsLinha(t.In("As'", s.AsLinha)), doubleSteel(s.doubleSteel),
      flangeInTension(s.flangeInTension) {}

Term StepEcs(CalcTrace& t, Real fck) {
  const Term ecs = t.Step("Ecs", "Módulo de elasticidade secante do concreto", "MPa",
                          [&] { return Ecs<Term>(t.In("fck", fck)); });
  // Recorded after the step, so a formula that throws leaves no choice behind. StepFctm keeps the
  // same order.
  t.Choose(Choice::Ecs);
  return ecs;
}

Term StepAlphaE(CalcTrace& t, Real Es, Real Ecs) {
  return t.Step("αe", "Razão entre os módulos do aço e do concreto", "",
                [&] { return AlphaE<Term>(t.In("Es", Es), t.In("Ecs", Ecs)); });
}

Term StepFctm(CalcTrace& t, Real fck) {
  const Term fctm = t.Step("fct,m", "Resistência média do concreto à tração", "MPa",
                           [&] { return Fctm<Term>(t.In("fck", fck)); });
  t.Choose(Choice::CrackingMomentFctm);
  return fctm;
}

Term StepA_I(CalcTrace& t, const Named& s) {
  return t.Step(kStepA_I, "Área da seção bruta (Estádio I)", "cm²",
                [&] { return A_I<Term>(s.bw, s.h, s.bf, s.hf); });
}

// The area comes in as the Term of its own step, so the formula refers to A_I instead of working
// it out again. The parameter hides the formula template A_I inside this function.
Term StepYi_I(CalcTrace& t, const Named& s, const Term& A_I) {
  return t.Step(kStepYi_I, "Altura do centro de gravidade sobre a face inferior (Estádio I)", "cm",
                [&] { return yi_I<Term>(s.bw, s.h, s.bf, s.hf, A_I); });
}

Term StepYs_I(CalcTrace& t, const Named& s, const Term& A_I) {
  return t.Step(kStepYs_I, "Profundidade do centro de gravidade a partir do topo (Estádio I)",
                "cm", [&] { return ys_I<Term>(s.bw, s.h, s.bf, s.hf, A_I); });
}

// Both distances are Terms, so swapping them would still compile: ys_I goes first, then yi_I.
Term StepI_I(CalcTrace& t, const Named& s, const Term& ys_I, const Term& yi_I) {
  return t.Step(kStepI_I, "Momento de inércia da seção bruta (Estádio I)", "cm⁴",
                [&] { return I_I<Term>(s.bw, s.h, s.bf, s.hf, ys_I, yi_I); });
}

// The last argument of the formula is the distance from the centroid to the face in tension. Here
// that is the bottom face, hence yi_I.
Term StepMr(CalcTrace& t, const Term& alpha, const Term& fctm, const Term& I_I,
            const Term& yi_I) {
  return t.Step(kStepMr, "Momento de fissuração", "kN.m",
                [&] { return Mr<Term>(alpha, fctm, I_I, yi_I); });
}

namespace {

// Mr with the top face in tension: the centroid's depth ys_I is its
// distance from the tension face.
Term StepMrTopInTension(CalcTrace& t, const Term& alpha, const Term& fctm, const Term& I_I,
                        const Term& ys_I) {
  // Uses the same kStepMr as StepMr, so whatever shows Mr need not know which face was in tension.
  return t.Step(kStepMr, "Momento de fissuração, a face superior (a mesa) tracionada: yt = ys_I",
                "kN.m", [&] { return Mr<Term>(alpha, fctm, I_I, ys_I); });
}

}  // namespace

Term StepA_Ih(CalcTrace& t, const Named& s) {
  return t.Step(kStepA_Ih, "Área da seção homogeneizada (Estádio I)", "cm²", [&] {
    // doubleSteel travels with As' because the flag, not a nonzero As', says whether the
    // compression steel counts in the homogenised section.
    return A_Ih<Term>(s.bw, s.h, s.bf, s.hf, s.alphaE, s.As, s.AsLinha, s.doubleSteel);
  });
}

Term StepYs_Ih(CalcTrace& t, const Named& s, const Term& A_Ih) {
  return t.Step(kStepYs_Ih, "Profundidade do centro de gravidade a partir do topo (homogeneizada)",
                "cm", [&] {
                  return ys_Ih<Term>(s.bw, s.h, s.bf, s.hf, s.d, s.dLinha, s.alphaE, s.As,
                                     s.AsLinha, s.doubleSteel, A_Ih);
                });
}

Term StepYi_Ih(CalcTrace& t, const Named& s, const Term& A_Ih) {
  return t.Step(kStepYi_Ih, "Altura do centro de gravidade sobre a face inferior (homogeneizada)",
                "cm", [&] {
                  return yi_Ih<Term>(s.bw, s.h, s.bf, s.hf, s.d, s.dLinha, s.alphaE, s.As,
                                     s.AsLinha, s.doubleSteel, A_Ih);
                });
}

// Needs only the depth ys_Ih, unlike StepI_I, which takes both centroid distances.
Term StepI_Ih(CalcTrace& t, const Named& s, const Term& ys_Ih) {
  return t.Step(kStepI_Ih, "Momento de inércia da seção homogeneizada (Estádio I)", "cm⁴", [&] {
    return I_Ih<Term>(s.bw, s.h, s.bf, s.hf, s.d, s.dLinha, s.alphaE, s.As, s.AsLinha,
                      s.doubleSteel, ys_Ih);
  });
}

// Replaces StepYi_Ih when d and d' are measured up from the bottom face. With h = 50 and d = 45
// the bars stand 45 cm above that face, while the usual h − d would put them at 5.
Term StepYi_IhFlangeInTension(CalcTrace& t, const Named& s, const Term& A_Ih) {
  return t.Step(kStepYi_Ih,
                "Altura do centro de gravidade sobre a face inferior, a comprimida "
                "(homogeneizada, a mesa tracionada)",
                "cm", [&] {
                  return yi_IhFlangeInTension<Term>(s.bw, s.h, s.bf, s.hf, s.d, s.dLinha,
                                                    s.alphaE, s.As, s.AsLinha, s.doubleSteel,
                                                    A_Ih);
                });
}

namespace {

// The balance of first moments about the neutral axis, a·x² + b·x + c = 0,
// of a section of web `bw` and flange `bf` by `hf` (for the rectangle of
// width bf: bf, bf and 0), its coefficients held unrounded, and its root
// with the plus sign: stored as x_II, or held as the trial root `symbol`.
Term Balance(CalcTrace& t, const Named& s, const Term& bw, const Term& bf, const Term& hf,
             const std::string& symbol, const std::string& what, bool store) {
  // The coefficients are held before the root, so the root's line can refer to a, b and c by
  // symbol.
  const Term a = t.Held("a", "Coeficiente de x² do equilíbrio dos momentos estáticos", "cm",
                        [&] { return BalanceA<Term>(bw); });
  const Term b = t.Held("b", "Coeficiente de x do equilíbrio dos momentos estáticos", "cm²",
                        [&] { return BalanceB<Term>(bw, bf, hf, s.alphaE, s.As, s.AsLinha); });
  const Term c = t.Held("c", "Termo independente do equilíbrio dos momentos estáticos", "cm³",
                        [&] {
                          return BalanceC<Term>(bw, bf, hf, s.d, s.dLinha, s.alphaE, s.As,
                                                s.AsLinha);
                        });
  const std::string root = what + ": a raiz com o sinal + de a·x² + b·x + c = 0";
  // One lambda serves both outcomes, so a trial root and a stored root come from the same
  // expression. Only the way the trace keeps the result differs.
  auto formula = [&] { return PositiveRoot<Term>(a, b, c); };
  return store ? t.Step(symbol, root, "cm", formula) : t.Held(symbol, root, "cm", formula);
}

}  // namespace

Term StepX_II(CalcTrace& t, const Named& s) {
  const std::string what = "Profundidade da linha neutra no Estádio II (seção fissurada)";
  // Tested before the flange flag: without a flange the flag has no meaning, and the cases below
  // can rely on a nonzero hf.
  if (ValueOf(s.hf) == Ext(0)) return Balance(t, s, s.bw, s.bf, s.hf, "x_II", what, true);
  if (s.flangeInTension) {
    t.Note("Momento negativo: a mesa está tracionada e a zona comprimida é a parte de baixo "
           "da alma, um retângulo de largura bw; x_II e d medidos a partir da face inferior.");
    // Passing bw twice with hf = 0 cancels the flange terms, which leaves the balance of a plain
    // rectangle.
    return Balance(t, s, s.bw, s.bw, Term(0), "x_II",
                   what + ", a partir da face inferior, retângulo de largura bw", true);
  }
  // The root with the whole flange compressed decides, compared unrounded
  // (hf is not 0 here: WithinFlange is its negation).
  const Term trial = Balance(t, s, s.bw, s.bf, s.hf, "x_II,T",
                             "Profundidade da linha neutra com a mesa toda comprimida", false);
  // Branch both records the comparison and returns its outcome, so the case written is the case
  // taken.
  if (t.Branch(RootPastFlange<Term>(trial, s.hf), "a linha neutra passa da mesa: seção T",
               "a linha neutra fica na mesa: a zona comprimida é um retângulo de largura bf, "
               "calculado com bf no lugar de bw e hf = 0")) {
    // The trial already is the answer, so it is stored as x_II without solving again, which would
    // write the same three coefficients twice.
    return t.Step(kStepX_II, what, "cm", [&] { return trial; });
  }
  // The trial root assumed more compressed flange than there is, so it is dropped. a, b and c are
  // held a second time, now for width bf.
  return Balance(t, s, s.bf, s.bf, Term(0), "x_II", what + ", retângulo de largura bf", true);
}

Term StepI_II(CalcTrace& t, const Named& s, const Term& x_II) {
  std::string what = "Momento de inércia da seção fissurada (Estádio II)";
  // Must agree with the case StepX_II took for the same section: flag set and hf not 0 means x_II
  // was found for width bw, so the inertia uses that width too.
  if (s.flangeInTension && ValueOf(s.hf) != Ext(0)) {
    return t.Step(kStepI_II, what + ", retângulo de largura bw (a mesa tracionada)", "cm⁴", [&] {
      return I_II<Term>(x_II, s.bw, s.bw, Term(0), s.d, s.dLinha, s.alphaE, s.As, s.AsLinha);
    });
  }
  // This test only picks the wording. I_II receives the same arguments whichever text is chosen.
  if (TeeBelowFlange(x_II.value(), s.hf.value())) {
    what += ", seção T com a linha neutra abaixo da mesa";
  } else if (ValueOf(s.hf) != Ext(0)) {
    what += ", retângulo de largura bf (a linha neutra na mesa)";
  }
  return t.Step(kStepI_II, what, "cm⁴", [&] {
                  return I_II<Term>(x_II, s.bw, s.bf, s.hf, s.d, s.dLinha, s.alphaE, s.As,
                                    s.AsLinha);
                });
}

Term StepA_II(CalcTrace& t, const Named& s, const Term& x_II) {
  return t.Step(kStepA_II, "Área da seção fissurada (Estádio II)", "cm²", [&] {
    return A_II<Term>(s.bw, x_II, s.alphaE, s.As, s.AsLinha, s.doubleSteel);
  });
}

// Expects x_II as a depth from the top face.
Term StepYi_II(CalcTrace& t, const Named& s, const Term& x_II) {
  return t.Step(kStepYi_II, "Altura da linha neutra sobre a face inferior (Estádio II)", "cm",
                [&] { return yi_II<Term>(s.h, x_II); });
}

Term ReadingSteps(CalcTrace& t, const Shape& shape, const Real& alpha, Real fck, Kept kept,
                  const std::function<void()>& cracked) {
  const Named s(t, shape);
  // The cracked section does not use the gross one, so it can come first and be kept before
  // `cracked` runs.
  const Term x = StepX_II(t, s);
  kept.x_II = x.value();
  const Term inertiaII = StepI_II(t, s, x);
  kept.I_II = inertiaII.value();
  // Tested because the default is an empty std::function, and calling one throws. alpha is a
  // reference so that a value set in this call is seen by the Mr step below.
  if (cracked) cracked();

  const Term fctm = StepFctm(t, fck);
  kept.fctm = fctm.value();
  // Both centroid steps divide by this area, and the inertia then needs both centroids, so these
  // steps cannot be reordered.
  const Term area = StepA_I(t, s);
  kept.A_I = area.value();
  const Term yi = StepYi_I(t, s, area);
  kept.yi_I = yi.value();
  const Term ys = StepYs_I(t, s, area);
  kept.ys_I = ys.value();
  const Term inertia = StepI_I(t, s, ys, yi);
  kept.I_I = inertia.value();
  // Picks the distance to the face that cracks. Mr varies inversely with it: for ys_I = 20 and
  // yi_I = 30, tension at the top gives 1.5 times the moment of tension at the bottom.
  if (s.flangeInTension) return StepMrTopInTension(t, t.In("α", alpha), fctm, inertia, ys);
  return StepMr(t, t.In("α", alpha), fctm, inertia, yi);
}

}  // namespace dorva::section
