/*
 * Writes memorial lines for results that the caller has already computed. Each template's {…}
 * placeholders are paired with a list of values in reading order, so a symbol that repeats in the
 * text repeats in the list, and an edit to one must be matched in the other. Nothing is solved
 * here except the trial root in TraceX_II. Where doubleSteel or the position of the neutral axis
 * changes the formula, the function picks the template for that case.
 */
#include "section_props/section_trace.h"

#include "section_props/section_calc.h"

namespace dorva::section {

// For fck = 25 the line reads 4760·√25 = 23800 MPa.
void TraceEcs(CalcTrace& t, Real fck, Real Ecs) {
  t.Step("Ecs", "Módulo de elasticidade secante do concreto", "4760·√{fck}", {fck}, Ecs, "MPa");
}

// Both moduli are in MPa, so the ratio has no unit and none is passed: 210000/23800 gives about
// 8.82.
void TraceAlphaE(CalcTrace& t, Real Es, Real Ecs, Real alphaE) {
  t.Step("αe", "Razão entre os módulos do aço e do concreto", "{Es}/{Ecs}", {Es, Ecs}, alphaE);
}

// For fck = 27 this is 0.3·9 = 2.7 MPa.
void TraceFctm(CalcTrace& t, Real fck, Real fctm) {
  t.Step("fct,m", "Resistência média do concreto à tração", "0.3·{fck}^(2/3)", {fck}, fctm,
         "MPa");
}

// The web runs the full height, so the flange adds only its overhang. With bw = 20, h = 50, bf =
// 100 and hf = 10: 1000 + 800 = 1800 cm².
void TraceA_I(CalcTrace& t, const Shape& s, Real A_I) {
  t.Step("A_I", "Área da seção bruta (Estádio I)", "{bw}·{h} + ({bf} − {bw})·{hf}",
         {s.bw, s.h, s.bf, s.bw, s.hf}, A_I, "cm²");
}

// Splits the section into the web below the flange and the full-width flange. The same T gives
// (16000 + 45000)/1800 = 33.89 cm.
void TraceYi_I(CalcTrace& t, const Shape& s, Real A_I, Real yi_I) {
  t.Step("yi_I", "Altura do centro de gravidade sobre a face inferior (Estádio I)",
         "[({h} − {hf})·{bw}·({h} − {hf})/2 + {hf}·{bf}·({h} − {hf}/2)]/{A_I}",
         {s.h, s.hf, s.bw, s.h, s.hf, s.hf, s.bf, s.h, s.hf, A_I}, yi_I, "cm");
}

// Splits it differently, into overhangs and full-height web: (4000 + 25000)/1800 = 16.11 cm. With
// yi_I = 33.89 that adds up to h = 50.
void TraceYs_I(CalcTrace& t, const Shape& s, Real A_I, Real ys_I) {
  t.Step("ys_I", "Profundidade do centro de gravidade a partir do topo (Estádio I)",
         "[{hf}²·({bf} − {bw})/2 + {h}²·{bw}/2]/{A_I}", {s.hf, s.bf, s.bw, s.h, s.bw, A_I}, ys_I,
         "cm");
}

// The first two terms are the inertias of overhang and web about their own centroids, the last two
// shift them to the section's centroid. The web may use yi_I because yi_I − h/2 and ys_I − h/2
// differ only in sign.
void TraceI_I(CalcTrace& t, const Shape& s, Real ys_I, Real yi_I, Real I_I) {
  t.Step("I_I", "Momento de inércia da seção bruta (Estádio I)",
         "{hf}²·({bf} − {bw})·{hf}/12 + {h}²·{bw}·{h}/12 + ({ys_I} − {hf}/2)²·({bf} − {bw})·{hf}"
         " + ({yi_I} − {h}/2)²·{bw}·{h}",
         {s.hf, s.bf, s.bw, s.hf, s.h, s.bw, s.h, ys_I, s.hf, s.bf, s.bw, s.hf, yi_I, s.h, s.bw,
          s.h},
         I_I, "cm⁴");
}

// 1000 takes MPa to kN/m², 10⁻⁸ takes cm⁴ to m⁴ and /100 takes cm to m. With α = 1.5, fct,m = 2.7,
// I_I = 208333 and yi_I = 25, Mr is about 33.75 kN.m.
void TraceMr(CalcTrace& t, Real alpha, Real fctm, Real I_I, Real yi_I, Real Mr) {
  t.Step("Mr", "Momento de fissuração", "{α}·{fct,m}·1000·{I_I}·10⁻⁸/({yi_I}/100)",
         {alpha, fctm, I_I, yi_I}, Mr, "kN.m");
}

// Steel counts with αe − 1 because bw·h already includes the concrete in its place: αe = 9 and As
// = 10 add 80 cm².
void TraceA_Ih(CalcTrace& t, const Shape& s, Real A_Ih) {
  if (s.doubleSteel) {
    t.Step("A_Ih", "Área da seção homogeneizada (Estádio I)",
           "{bw}·{h} + ({bf} − {bw})·{hf} + ({αe} − 1)·{As} + ({αe} − 1)·{As'}",
           {s.bw, s.h, s.bf, s.bw, s.hf, s.alphaE, s.As, s.alphaE, s.AsLinha}, A_Ih, "cm²");
    return;
  }
  t.Step("A_Ih", "Área da seção homogeneizada (Estádio I)",
         "{bw}·{h} + ({bf} − {bw})·{hf} + ({αe} − 1)·{As}",
         {s.bw, s.h, s.bf, s.bw, s.hf, s.alphaE, s.As}, A_Ih, "cm²");
}

void TraceYs_Ih(CalcTrace& t, const Shape& s, Real A_Ih, Real ys_Ih) {
  const char* what = "Profundidade do centro de gravidade a partir do topo (homogeneizada)";
  if (s.doubleSteel) {
    t.Step("ys_Ih", what,
           "[({bf} − {bw})·{hf}·{hf}/2 + {bw}·{h}·{h}/2 + ({αe} − 1)·{As}·{d} + ({αe} − 1)·{As'}"
           "·{d'}]/{A_Ih}",
           {s.bf, s.bw, s.hf, s.hf, s.bw, s.h, s.h, s.alphaE, s.As, s.d, s.alphaE, s.AsLinha,
            s.dLinha, A_Ih},
           ys_Ih, "cm");
    return;
  }
  t.Step("ys_Ih", what,
         "[({bf} − {bw})·{hf}·{hf}/2 + {bw}·{h}·{h}/2 + ({αe} − 1)·{As}·{d}]/{A_Ih}",
         {s.bf, s.bw, s.hf, s.hf, s.bw, s.h, s.h, s.alphaE, s.As, s.d, A_Ih}, ys_Ih, "cm");
}

// d and d' are depths from the top, so the bars enter at heights h − d and h − d'.
void TraceYi_Ih(CalcTrace& t, const Shape& s, Real A_Ih, Real yi_Ih) {
  const char* what = "Altura do centro de gravidade sobre a face inferior (homogeneizada)";
  if (s.doubleSteel) {
    t.Step("yi_Ih", what,
           "[({h} − {hf})·{bw}·({h} − {hf})/2 + {hf}·{bf}·({h} − {hf}/2) + ({αe} − 1)·{As}·({h}"
           " − {d}) + ({αe} − 1)·{As'}·({h} − {d'})]/{A_Ih}",
           {s.h, s.hf, s.bw, s.h, s.hf, s.hf, s.bf, s.h, s.hf, s.alphaE, s.As, s.h, s.d,
            s.alphaE, s.AsLinha, s.h, s.dLinha, A_Ih},
           yi_Ih, "cm");
    return;
  }
  t.Step("yi_Ih", what,
         "[({h} − {hf})·{bw}·({h} − {hf})/2 + {hf}·{bf}·({h} − {hf}/2) + ({αe} − 1)·{As}·({h}"
         " − {d})]/{A_Ih}",
         {s.h, s.hf, s.bw, s.h, s.hf, s.hf, s.bf, s.h, s.hf, s.alphaE, s.As, s.h, s.d, A_Ih},
         yi_Ih, "cm");
}

void TraceI_Ih(CalcTrace& t, const Shape& s, Real ys_Ih, Real I_Ih) {
  const std::string common =
      "{hf}²·({bf} − {bw})·{hf}/12 + {h}²·{bw}·{h}/12 + ({ys_Ih} − {hf}/2)²·({bf} − {bw})·{hf}"
      " + ({ys_Ih} − {h}/2)²·{bw}·{h} + ({ys_Ih} − {d})²·({αe} − 1)·{As}";
  // One value for each of the twenty placeholders in `common`, in the same order.
  std::vector<Ext> values{s.hf,  s.bf, s.bw, s.hf, s.h,  s.bw,     s.h,  ys_Ih, s.hf, s.bf,
                          s.bw,  s.hf, ys_Ih, s.h, s.bw, s.h,      ys_Ih, s.d,  s.alphaE, s.As};
  const char* what = "Momento de inércia da seção homogeneizada (Estádio I)";
  if (s.doubleSteel) {
    // The four values go at the end because the compression steel's term is appended to the end of
    // the text.
    values.insert(values.end(), {ys_Ih, s.dLinha, s.alphaE, s.AsLinha});
    t.Step("I_Ih", what, common + " + ({ys_Ih} − {d'})²·({αe} − 1)·{As'}", values, I_Ih,
           "cm⁴");
    return;
  }
  t.Step("I_Ih", what, common, values, I_Ih, "cm⁴");
}

namespace {

// The balance of first moments about the neutral axis of a section of web
// `bw`, flange `bf` by `hf`, whose root is x_II.
void Balance(CalcTrace& t, const std::string& what, Real bw, Real bf, Real hf, const Shape& s,
             Ext root) {
  // Tension steel counts with the full αe, as the cracked concrete around it is left out. For a
  // rectangle with bw = 20, αe = 9, As = 10, d = 40 and no As', it reads 10·x² + 90·x − 3600 = 0,
  // so x = 15.
  t.Step("x_II", what,
         "raiz positiva de {bw}/2·x² + [({bf} − {bw})·{hf} + ({αe} − 1)·{As'} + {αe}·{As}]·x +"
         " [(1 − {αe})·{d'}·{As'} − {d}·{αe}·{As} − 0.5·{hf}²·({bf} − {bw})] = 0",
         {bw, bf, bw, hf, s.alphaE, s.AsLinha, s.alphaE, s.As, s.alphaE, s.dLinha, s.AsLinha, s.d,
          s.alphaE, s.As, hf, bf, bw},
         root, "cm");
}

}  // namespace

void TraceX_II(CalcTrace& t, const Shape& s, Real x_II) {
  const char* what = "Profundidade da linha neutra no Estádio II (seção fissurada)";
  if (Ext(s.hf) == Ext(0)) {
    Balance(t, what, s.bw, s.bf, s.hf, s, x_II);
    return;
  }
  // The root with the whole flange compressed decides; it was computed
  // before, so it computes again without fault.
  const Ext root = x_IIFlangeCompressed(s.bw, s.bf, s.hf, s.d, s.dLinha, s.alphaE, s.As,
                                        s.AsLinha);
  Balance(t, std::string(what) + ", com a mesa toda comprimida", s.bw, s.bf, s.hf, s, root);
  // Equality goes to the rectangle, which changes nothing: at x = hf both balances have the same
  // root. Past the flange, the balance just written is already that of x_II.
  if (root > Ext(s.hf)) {
    t.Case("{x_II} > {hf}", {root, s.hf}, "a linha neutra passa da mesa: seção T");
    return;
  }
  t.Case("{x_II} ≤ {hf}", {root, s.hf},
         "a linha neutra fica na mesa: a zona comprimida é um retângulo de largura bf");
  // bf as both widths and hf = 0 remove the overhang. With bw = 20, bf = 100, hf = 10 and the
  // steel above, the trial root 7.85 stays within the flange and x_II becomes 7.63.
  Balance(t, what, s.bf, s.bf, 0.0, s, x_II);
}

void TraceI_II(CalcTrace& t, const Shape& s, Real x_II, Real I_II) {
  const char* what = "Momento de inércia da seção fissurada (Estádio II)";
  if (Ext(s.hf) != Ext(0) && Ext(x_II) > Ext(s.hf)) {
    t.Step("I_II", what,
           "{x}²·({bw}·{x})/3 + [({x} − {hf}/2)²·({bf} − {bw})·{hf} + {hf}³/12·({bf} − {bw})] +"
           " ({x} − {d'})²·({αe} − 1)·{As'} + ({x} − {d})²·{αe}·{As}",
           {x_II, s.bw, x_II, x_II, s.hf, s.bf, s.bw, s.hf, s.hf, s.bf, s.bw, x_II, s.dLinha,
            s.alphaE, s.AsLinha, x_II, s.d, s.alphaE, s.As},
           I_II, "cm⁴");
    return;
  }
  // Serves both a T with the axis in the flange and a plain rectangle, so a rectangle must arrive
  // with bf equal to its width.
  t.Step("I_II", what,
         "{x}²·({bf}·{x})/3 + ({x} − {d'})²·({αe} − 1)·{As'} + ({x} − {d})²·{αe}·{As}",
         {x_II, s.bf, x_II, x_II, s.dLinha, s.alphaE, s.AsLinha, x_II, s.d, s.alphaE, s.As},
         I_II, "cm⁴");
}

void TraceA_II(CalcTrace& t, const Shape& s, Real x_II, Real A_II) {
  const char* what = "Área da seção fissurada (Estádio II)";
  if (s.doubleSteel) {
    // As takes αe in full and As' takes αe − 1, as in the x_II balance.
    t.Step("A_II", what, "{bw}·{x_II} + {As}·{αe} + ({αe} − 1)·{As'}",
           {s.bw, x_II, s.As, s.alphaE, s.alphaE, s.AsLinha}, A_II, "cm²");
    return;
  }
  t.Step("A_II", what, "{bw}·{x_II} + {As}·{αe}", {s.bw, x_II, s.As, s.alphaE}, A_II, "cm²");
}

// x_II is a depth from the top here: 50 − 15 leaves 35 cm above the bottom face.
void TraceYi_II(CalcTrace& t, Real h, Real x_II, Real yi_II) {
  t.Step("yi_II", "Altura da linha neutra sobre a face inferior (Estádio II)", "{h} − {x_II}",
         {h, x_II}, yi_II, "cm");
}

}  // namespace dorva::section
