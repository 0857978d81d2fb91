// The row buttons of the characteristics table. They read no field: each
// works on the unit values as they stand (as left by the last reading and by
// earlier presses), rounds what it shows to 2 decimals, keeps the rounded
// values and enables the next row's button.
#include "section_props/section_calc.h"
#include "section_props/section_trace.h"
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

void TForm5::ShowRounded(Real& value, Control& field, const char* symbol) {
  RoundInPlace(value);
  Trace().Shown(symbol, value, CalcTrace::kRounded2);
  Put(field, value);
}

void TForm5::btnAClick() {
  ContinueTrace("Áreas (cm²)", {});
  CalcTrace& t = Trace();
  u_.A_I = section::A_I(u_.bw, u_.h, u_.bf, u_.hf);
  section::TraceA_I(t, Shape(), u_.A_I);
  u_.A_Ih = section::A_Ih(u_.bw, u_.h, u_.bf, u_.hf, u_.alphaE, u_.As, u_.AsLinha,
                          DoubleSteel());
  section::TraceA_Ih(t, Shape(), u_.A_Ih);
  u_.A_II = section::A_II(u_.bw, u_.x_II, u_.alphaE, u_.As, u_.AsLinha, DoubleSteel());
  section::TraceA_II(t, Shape(), u_.x_II, u_.A_II);
  ShowRounded(u_.A_I, edtA1, "A_I");
  ShowRounded(u_.A_Ih, edtA2, "A_Ih");
  ShowRounded(u_.A_II, edtA3, "A_II");
  btnYS.setEnabled(true);
}

void TForm5::btnYSClick() {
  ContinueTrace("Linha neutra a partir do topo, LN.s (cm)", {});
  CalcTrace& t = Trace();
  u_.ys_I = section::ys_I(u_.bw, u_.h, u_.bf, u_.hf, u_.A_I);
  section::TraceYs_I(t, Shape(), u_.A_I, u_.ys_I);
  u_.ys_Ih = section::ys_Ih(u_.bw, u_.h, u_.bf, u_.hf, u_.d, u_.dLinha, u_.alphaE, u_.As,
                            u_.AsLinha, DoubleSteel(), u_.A_Ih);
  section::TraceYs_Ih(t, Shape(), u_.A_Ih, u_.ys_Ih);
  t.Constant("x_II", "Profundidade da linha neutra no Estádio II, da leitura dos dados",
             u_.x_II, "cm");
  ShowRounded(u_.ys_I, edtYS1, "ys_I");
  ShowRounded(u_.ys_Ih, edtYS2, "ys_Ih");
  ShowRounded(u_.x_II, edtYS3, "x_II");
  btnYI.setEnabled(true);
}

void TForm5::btnYIClick() {
  ContinueTrace("Linha neutra a partir da base, LN.i (cm)", {});
  CalcTrace& t = Trace();
  u_.yi_I = section::yi_I(u_.bw, u_.h, u_.bf, u_.hf, u_.A_I);
  section::TraceYi_I(t, Shape(), u_.A_I, u_.yi_I);
  u_.yi_Ih = section::yi_Ih(u_.bw, u_.h, u_.bf, u_.hf, u_.d, u_.dLinha, u_.alphaE, u_.As,
                            u_.AsLinha, DoubleSteel(), u_.A_Ih);
  section::TraceYi_Ih(t, Shape(), u_.A_Ih, u_.yi_Ih);
  u_.yi_II = section::yi_II(u_.h, u_.x_II);
  section::TraceYi_II(t, u_.h, u_.x_II, u_.yi_II);
  ShowRounded(u_.yi_I, edtYI1, "yi_I");
  ShowRounded(u_.yi_Ih, edtYI2, "yi_Ih");
  ShowRounded(u_.yi_II, edtYI3, "yi_II");
  btnI.setEnabled(true);
}

void TForm5::btnIClick() {
  ContinueTrace("Inércias (cm⁴)", {});
  CalcTrace& t = Trace();
  u_.I_I = section::I_I(u_.bw, u_.h, u_.bf, u_.hf, u_.ys_I, u_.yi_I);
  section::TraceI_I(t, Shape(), u_.ys_I, u_.yi_I, u_.I_I);
  u_.I_Ih = section::I_Ih(u_.bw, u_.h, u_.bf, u_.hf, u_.d, u_.dLinha, u_.alphaE, u_.As,
                          u_.AsLinha, DoubleSteel(), u_.ys_Ih);
  section::TraceI_Ih(t, Shape(), u_.ys_Ih, u_.I_Ih);
  t.Constant("I_II", "Momento de inércia no Estádio II, da leitura dos dados", u_.I_II, "cm⁴");
  ShowRounded(u_.I_I, edtI1, "I_I");
  ShowRounded(u_.I_Ih, edtI2, "I_Ih");
  ShowRounded(u_.I_II, edtI3, "I_II");
}

}  // namespace dorva
