// The T-section design window's side of the calculation memorial: the
// results it lists, the inputs of "Calcular" and of the double
// reinforcement, the design strengths, the domain reached and the drawings.
#include <memory>

#include "common/strain.h"
#include "tee_design/strain_geometry.h"
#include "tee_design/unit2.h"

namespace dorva {

void TForm2::SetUpMemorial() {
  UseMemorialButton(btnMemorial);
  Trace().SetOutputs({{&edtASSIMPLES, "As", "cm²"},
                      {&edtKX, "KX (x/d)"},
                      {&edtKZ, "KZ (z/d)"},
                      {&edtASLINHA, "As'", "cm²"},
                      {&edtASDUPLA, "As", "cm²"},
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
  inputs.erase(inputs.begin() + 5);  // the sign takes no part
  inputs.push_back({&edtDLINHA, "d'", "m"});
  return inputs;
}

void TForm2::TraceFcd(Ext fcd) {
  Trace().Step("fcd", "Resistência de cálculo do concreto", "1000·{fck}/{γc}", {u_.fck, u_.gc},
               fcd, "kN/m²");
}

void TForm2::TraceFyd(Ext fyd) {
  Trace().Step("fyd", "Resistência de cálculo do aço", "{fyk}/{γs}", {u_.fyk, u_.gs}, fyd,
               "kN/cm²");
}

void TForm2::TraceDomain() {
  CalcTrace& t = Trace();
  if (u_.KX < 0.259L) {
    t.Case("{KX} < 0.259", {u_.KX}, "Domínio 2: o aço está a 10‰ (pivô no aço)");
  } else if (u_.KX > 0.259L) {
    t.Case("{KX} > 0.259", {u_.KX},
           u_.sign == 2 ? "Domínio 3: o concreto da face inferior está a 3,5‰ (pivô no concreto)"
                        : "Domínio 3: o concreto do topo está a 3,5‰ (pivô no concreto)");
  } else {
    t.Case("{KX} = 0.259", {u_.KX}, "no limite entre os domínios 2 e 3: nenhuma nota é escrita");
  }
}

std::vector<MemorialDrawing> TForm2::MemorialDrawings() const {
  std::vector<MemorialDrawing> drawings{
      {DrawingKind::TeeSection, "Seção T: bf, hf, bw, dt e d'", nullptr, nullptr}};
  if (std::optional<strain::StrainGeometry> g = StrainOf(*this)) {
    drawings.push_back({DrawingKind::StrainDiagram, "Diagrama de deformações: " + g->domainName,
                        std::make_shared<const strain::StrainGeometry>(*g), nullptr});
  }
  return drawings;
}

}  // namespace dorva
