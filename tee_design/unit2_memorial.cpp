// The T-section design window's side of the calculation memorial: the
// results it lists, the inputs of the design and of the double
// reinforcement, the steps several paths share (the design strengths, Mlim,
// KZ), the domain reached and the drawings.

#include "common/strain.h"
#include "tee_design/strain_geometry.h"
#include "tee_design/tee_calc.h"
#include "tee_design/unit2.h"

namespace dorva {

void TForm2::SetUpMemorial() {
  UseMemorialButton(btnMemorial);
  using enum CalcTrace::Shows;
  // Both As fields are tied to the same step symbol but displayed differently: the simple design
  // shows two decimals (14,56), the double design the value as it is (36,8214285714286). The three
  // note rows hold text, so they name no step.
  Trace().SetOutputs({{&edtASSIMPLES, "As", "cm²", kStepAs, Rounded2},
                      {&edtKX, "KX (x/d)", "", kStepKX, Rounded3},
                      {&edtKZ, "KZ (z/d)", "", kStepKZ, Rounded3},
                      {&edtASLINHA, "As'", "cm²", kStepAsLinha, Rounded3},
                      {&edtASDUPLA, "As", "cm²", kStepAs, AsIs},
                      {&edtNOTA1, "Momento", "", true},
                      {&edtNOTA2, "Seção", "", true},
                      {&edtNOTA3, "Domínio", "", true}});
}

namespace {

// The moment sign in use and the text of its list.
std::string SignText(int sign) {
  if (sign == 1) return "positivo";
  if (sign == 2) return "negativo";
  return "nenhum";
}

}  // namespace

std::vector<CalcTrace::Input> TForm2::CalculationInputs() const {
  return {{&edtBw, "bw", "m"},
          {&edtBf, "bf", "m"},
          {&edtHf, "hf", "m"},
          {&edtD, "d", "m"},
          {&edtMD, "|Md|", "kN.m"},
          {&ComboBox1, "sinal de Md", "", SignText(u_.sign)},
          {&edtFCK, "fck", "MPa"},
          {&edtGAMAC, "γc"},
          {&edtGAMAS, "γs"},
          {&ComboBox2, "KXLIM", "", Text(u_.KXLIM)}};
}

std::vector<CalcTrace::Input> TForm2::DoubleInputs() const {
  std::vector<CalcTrace::Input> inputs = CalculationInputs();
  // Index 5 is the "sinal de Md" row of CalculationInputs, so a row added or moved ahead of it
  // there must change this number too.
  inputs.erase(inputs.begin() + 5);  // the sign takes no part
  inputs.push_back({&edtDLINHA, "d'", "m"});
  return inputs;
}

Term TForm2::TraceFcd() {
  CalcTrace& t = Trace();
  // For fck = 25 and γc = 1.4 this gives 25·1000/1.4 = 17857.14 kN/m².
  return t.Held("fcd", "Resistência de cálculo do concreto, em kN/m² (1 MPa = 1000 kN/m²)",
                "kN/m²", [&] { return tee::Fcd<Term>(t.In("fck", u_.fck), t.In("γc", u_.gc)); });
}

Term TForm2::TraceFyd() {
  CalcTrace& t = Trace();
  // For fyk = 50 kN/cm² and γs = 1.15 this gives 43.478 kN/cm².
  return t.Held("fyd", "Resistência de cálculo do aço, em kN/cm² (1 kN/cm² = 10 MPa)",
                "kN/cm²", [&] { return tee::Fyd<Term>(t.In("fyk", u_.fyk), t.In("γs", u_.gs)); });
}

Term TForm2::TraceMlim(const Term& fcd) {
  CalcTrace& t = Trace();
  // The caller passes in the fcd it has already traced. With d = 0.5, bw = 0.2, fcd = 17857.14 and
  // KXLIM = 0.5 the result is 892.857·0.272 = 242.857 kN.m; a KXLIM of 0 gives 0.
  const Term mlim = t.Step("Mlim", "Maior momento da alma com x/d = KXLIM", "kN.m", [&] {
    return tee::Mlim<Term>(t.In("d", u_.d), t.In("bw", u_.bw), fcd, t.In("KXLIM", u_.KXLIM));
  });
  u_.Mlim = mlim.value();
  return mlim;
}

Term TForm2::TraceKZ() {
  CalcTrace& t = Trace();
  // Reads the stored KX, so KX must be set for the current run before this is called: 0.31 gives 1
  // − 0.4·0.31 = 0.876.
  const Term kz = t.Step(kStepKZ, "Braço de alavanca relativo, z/d", "",
                         [&] { return tee::KZ<Term>(t.In("KX", u_.KX)); });
  u_.KZ = kz.value();
  return kz;
}

std::optional<strain::Domain> TForm2::TraceDomain() {
  CalcTrace& t = Trace();
  const Term kx = t.In("KX", u_.KX);
  const Term boundary(tee::kDomain23);
  if (t.When(Less(kx, boundary), "Domínio 2: o aço está a 10‰ (pivô no aço)")) {
    return strain::Domain::D2;
  }
  // Sign 2 only changes the wording, because a negative moment compresses the bottom face; the
  // boundary is the same for both signs.
  if (t.When(Greater(kx, boundary),
             u_.sign == 2 ? "Domínio 3: o concreto da face inferior está a 3,5‰ (pivô no concreto)"
                          : "Domínio 3: o concreto do topo está a 3,5‰ (pivô no concreto)")) {
    return strain::Domain::D3;
  }
  // The result is not needed here: the call records why no domain was chosen, and the caller gets
  // an empty optional.
  t.When(Equal(kx, boundary), "no limite entre os domínios 2 e 3: nenhuma nota é escrita");
  return std::nullopt;
}

std::vector<MemorialDrawing> TForm2::MemorialDrawings() const {
  std::vector<MemorialDrawing> drawings;
  if (sectionRead_) {
    // d' stays empty for simple reinforcement, and the same test on dLinha_ picks the caption
    // below.
    std::optional<double> dLinha;
    if (dLinha_) dLinha = dLinha_->value();
    SectionSketch s = SectionSketch::Of(u_.bw.value(), 0, u_.d.value(), u_.bf.value(),
                                        u_.hf.value(), dLinha, separator());
    s.compressedBelow = reachedNegative_;
    if (s.drawable()) {
      std::string caption = dLinha_ ? "Seção T dimensionada, com armadura dupla"
                                    : "Seção T dimensionada, com armadura simples";
      if (reachedNegative_) caption += " (Md negativo: comprimida a face inferior)";
      drawings.push_back({s, caption});
    }
  }
  // Does not depend on the section sketch: either drawing can appear without the other, and the
  // list may be empty.
  if (std::optional<strain::StrainGeometry> g = StrainOf(*this)) {
    drawings.push_back({*g, "Diagrama de deformações: " + g->domainName});
  }
  return drawings;
}

}  // namespace dorva
