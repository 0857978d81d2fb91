// The row buttons of the characteristics table. They read no field: each
// works on the unit values as they stand (as left by the last reading and by
// earlier presses), rounds what it shows to 2 decimals, keeps the rounded
// values and enables the next row's button.
#include "section_props/section_calc.h"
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
  RoundInPlace(value);
  Put(field, value);
}

void TForm5::btnAClick() {
  u_.A_I = section::A_I(u_.bw, u_.h, u_.bf, u_.hf);
  u_.A_Ih = section::A_Ih(u_.bw, u_.h, u_.bf, u_.hf, u_.alphaE, u_.As, u_.AsLinha,
                          DoubleSteel());
  u_.A_II = section::A_II(u_.bw, u_.x_II, u_.alphaE, u_.As, u_.AsLinha, DoubleSteel());
  ShowRounded(u_.A_I, edtA1);
  ShowRounded(u_.A_Ih, edtA2);
  ShowRounded(u_.A_II, edtA3);
  btnYS.setEnabled(true);
}

void TForm5::btnYSClick() {
  u_.ys_I = section::ys_I(u_.bw, u_.h, u_.bf, u_.hf, u_.A_I);
  u_.ys_Ih = section::ys_Ih(u_.bw, u_.h, u_.bf, u_.hf, u_.d, u_.dLinha, u_.alphaE, u_.As,
                            u_.AsLinha, DoubleSteel(), u_.A_Ih);
  ShowRounded(u_.ys_I, edtYS1);
  ShowRounded(u_.ys_Ih, edtYS2);
  ShowRounded(u_.x_II, edtYS3);
  btnYI.setEnabled(true);
}

void TForm5::btnYIClick() {
  u_.yi_I = section::yi_I(u_.bw, u_.h, u_.bf, u_.hf, u_.A_I);
  u_.yi_Ih = section::yi_Ih(u_.bw, u_.h, u_.bf, u_.hf, u_.d, u_.dLinha, u_.alphaE, u_.As,
                            u_.AsLinha, DoubleSteel(), u_.A_Ih);
  u_.yi_II = section::yi_II(u_.h, u_.x_II);
  ShowRounded(u_.yi_I, edtYI1);
  ShowRounded(u_.yi_Ih, edtYI2);
  ShowRounded(u_.yi_II, edtYI3);
  btnI.setEnabled(true);
}

void TForm5::btnIClick() {
  u_.I_I = section::I_I(u_.bw, u_.h, u_.bf, u_.hf, u_.ys_I, u_.yi_I);
  u_.I_Ih = section::I_Ih(u_.bw, u_.h, u_.bf, u_.hf, u_.d, u_.dLinha, u_.alphaE, u_.As,
                          u_.AsLinha, DoubleSteel(), u_.ys_Ih);
  ShowRounded(u_.I_I, edtI1);
  ShowRounded(u_.I_Ih, edtI2);
  ShowRounded(u_.I_II, edtI3);
}

}  // namespace dorva
