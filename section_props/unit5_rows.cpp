// The row buttons of the characteristics table. They read no field: each
// works on the unit values as they stand (as left by the last reading and by
// earlier presses), rounds what it shows to 2 decimals, keeps the rounded
// values and enables the next row's button.
#include "section_props/section_calc.h"
#include "section_props/section_steps.h"
#include "section_props/unit5.h"

namespace dorva {

namespace {

// Rounds a calculation value to 2 decimals in place, in three stored steps:
// p = v·100, then n = p to the nearest integer (a half to the even one), then
// v = n/100. A step that fails leaves the value of the step before.
void RoundInPlace(Real& v) {
  v = v * 100;
  v = static_cast<double>(RoundHalfEven(v));
  v = v / 100;
}

}  // namespace

void TForm5::ShowRounded(Real& value, Control& field) {
  // Rounded here in its own steps; showing it rounds it again to no change.
  RoundInPlace(value);
  Show(field, value);
}

void TForm5::btnAClick() {
  ContinueTrace("Áreas das seções bruta, homogeneizada e fissurada (cm²)", {});
  CalcTrace& t = Trace();
  const section::Named s(t, Shape());
  u_.A_I = section::StepA_I(t, s).value();
  u_.A_Ih = section::StepA_Ih(t, s).value();
  u_.A_II = section::StepA_II(t, s, t.In("x_II", u_.x_II)).value();
  ShowRounded(u_.A_I, edtA1);
  ShowRounded(u_.A_Ih, edtA2);
  ShowRounded(u_.A_II, edtA3);
  btnYS.setEnabled(true);
}

void TForm5::btnYSClick() {
  ContinueTrace("Profundidades do centro de gravidade e da linha neutra a partir do topo (cm)",
                {});
  CalcTrace& t = Trace();
  const section::Named s(t, Shape());
  u_.ys_I = section::StepYs_I(t, s, t.In("A_I", u_.A_I)).value();
  u_.ys_Ih = section::StepYs_Ih(t, s, t.In("A_Ih", u_.A_Ih)).value();
  t.Constant("x_II", "Profundidade da linha neutra no Estádio II, da leitura dos dados",
             u_.x_II, "cm");
  ShowRounded(u_.ys_I, edtYS1);
  ShowRounded(u_.ys_Ih, edtYS2);
  ShowRounded(u_.x_II, edtYS3);
  btnYI.setEnabled(true);
}

void TForm5::btnYIClick() {
  ContinueTrace("Alturas do centro de gravidade e da linha neutra sobre a face inferior (cm)",
                {});
  CalcTrace& t = Trace();
  const section::Named s(t, Shape());
  u_.yi_I = section::StepYi_I(t, s, t.In("A_I", u_.A_I)).value();
  u_.yi_Ih = section::StepYi_Ih(t, s, t.In("A_Ih", u_.A_Ih)).value();
  u_.yi_II = section::StepYi_II(t, s, t.In("x_II", u_.x_II)).value();
  ShowRounded(u_.yi_I, edtYI1);
  ShowRounded(u_.yi_Ih, edtYI2);
  ShowRounded(u_.yi_II, edtYI3);
  btnI.setEnabled(true);
}

void TForm5::btnIClick() {
  ContinueTrace("Momentos de inércia das seções bruta, homogeneizada e fissurada (cm⁴)", {});
  CalcTrace& t = Trace();
  const section::Named s(t, Shape());
  u_.I_I = section::StepI_I(t, s, t.In("ys_I", u_.ys_I), t.In("yi_I", u_.yi_I)).value();
  u_.I_Ih = section::StepI_Ih(t, s, t.In("ys_Ih", u_.ys_Ih)).value();
  t.Constant("I_II", "Momento de inércia no Estádio II, da leitura dos dados", u_.I_II, "cm⁴");
  ShowRounded(u_.I_I, edtI1);
  ShowRounded(u_.I_Ih, edtI2);
  ShowRounded(u_.I_II, edtI3);
}

}  // namespace dorva
