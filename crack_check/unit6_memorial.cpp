// The crack-width window's side of the calculation memorial: the results
// it lists, the inputs of "Verificar" and the section the formulas read.
#include "crack_check/unit6.h"
#include "section_props/section_steps.h"

namespace dorva {

// Called from the constructor, before any check, so it hands over field addresses and step names,
// not results.
void TForm6::SetUpMemorial() {
  UseMemorialButton(btnMemorial);
  using enum CalcTrace::Shows;
  Trace().SetOutputs({{&edtmr, "Mr", "kN.m", section::kStepMr, Rounded2},
                      {&edtNOTA1, "Fissuração", "", true},
                      {&edtwk, "wk", "mm", kStepWk, AsIs},
                      {&edtwklim, "wk,máx", "mm"},
                      {&edtNOTA2, "Verificação", "", true}});
}

// The class limit is taken from u_.wkLim, not from the combo's text, because the check uses the
// stored limit even when the combo shows another class or none.
std::vector<CalcTrace::Input> TForm6::CheckInputs() const {
  return {{&edtmg1, "Mg1", "kN.m"},
          {&edtmg2, "Mg2", "kN.m"},
          {&edtmq, "Mq", "kN.m"},
          {&edtMD, "Md", "kN.m"},
          {&edtBw, "bw", "m"},
          {&edtH, "h", "m"},
          {&edtD, "d", "m"},
          {&edtFCK, "fck", "MPa"},
          {&edtGAMAC, "γc"},
          {&edtes, "Es", "MPa"},
          {&ComboBox7, "wk,máx (classe de agressividade)", "mm", Text(u_.wkLim)},
          {&edtps1, "ψ1"},
          {&edtFIB, "φ (barra)", "mm"},
          {&edtAS, "As", "cm²"}};
}

// Built afresh from u_ at each call, so call it only once the lengths are in cm and SettleSection
// has run.
section::Shape TForm6::Shape() const {
  return {u_.bw, u_.h, u_.bf, u_.hf, u_.d, u_.dLinha, u_.alphaE, u_.As, u_.AsLinha, false,
          u_.flangeInTension};
}

}  // namespace dorva
