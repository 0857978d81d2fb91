/*
 * Types fixed worked values into the windows, as strings with the decimal comma, and leaves
 * pressing the buttons to the caller. Some fillers build on smaller ones, which also serve alone
 * when another window has already handed over the remaining texts. After a press, RanThrough
 * judges the outcome from the host's messages and one result field.
 */
#include "bench/drive.h"

#include "crack_check/unit6.h"
#include "rect_design/unit1.h"
#include "rect_detailing/unit3.h"
#include "section_props/unit5.h"
#include "tee_design/unit2.h"

namespace dorva::bench {

void FillDesign(TForm1& f) {
  f.EditText(f.edtBw, "0,2");
  f.EditText(f.edtD, "0,45");
  f.EditText(f.edtH, "0,5");
  f.EditText(f.edtmg1, "50");
  f.EditText(f.edtmg2, "30");
  f.EditText(f.edtmq, "20");
  f.EditText(f.edtFCK, "25");
  f.EditText(f.edtGAMAC, "1,4");
  f.EditText(f.edtGAMAS, "1,15");
  f.Pick(f.ComboBox4, "1,4");
  f.Pick(f.ComboBox5, "1,4");
  f.Pick(f.ComboBox6, "1,4");
  f.Pick(f.ComboBox1, "0,628");
}

// FillDesign must come first: run last, it would put the moments back to 50, 30 and 20.
void FillDoubleDesign(TForm1& f) {
  FillDesign(f);
  f.EditText(f.edtmg1, "90");
  f.EditText(f.edtmg2, "40");
  f.EditText(f.edtmq, "60");
  f.EditText(f.edtDLINHA, "0,04");
}

// The flange alone takes about 0,85 · 25/1,4 · 1000 · 0,8 · 0,08 · (0,5 − 0,04) = 447; a moment
// below that would keep the block inside the flange.
void FillTee(TForm2& f) {
  f.EditText(f.edtBw, "0,2");
  f.EditText(f.edtD, "0,5");
  f.EditText(f.edtBf, "0,8");
  f.EditText(f.edtHf, "0,08");
  f.EditText(f.edtGAMAC, "1,4");
  f.EditText(f.edtGAMAS, "1,15");
  f.EditText(f.edtMD, "500");
  f.EditText(f.edtFCK, "25");
  f.Pick(f.ComboBox1, "positivo");
  f.Pick(f.ComboBox2, "0,5");
}

void PickDetailingSettings(TForm3& f) {
  f.EditText(f.edtFIE, "5");
  f.Pick(f.ComboBox1, "II-  Moderada");
  f.Pick(f.ComboBox2, "10 mm");
  f.Pick(f.ComboBox4, "Brita 1  (19mm)");
  f.Pick(f.ComboBox3, "Apenas porta estribos");
}

void FillDetailing(TForm3& f) {
  PickDetailingSettings(f);
  f.EditText(f.edtBw, "0,2");
  f.EditText(f.edtH, "0,5");
  f.EditText(f.edtD, "0,45");
  f.EditText(f.edtFCK, "25");
  f.EditText(f.edtGAMAC, "1,4");
  f.EditText(f.edtGAMAS, "1,15");
  f.EditText(f.edtAST, "5");
}

void FillSection(TForm5& f) {
  f.Pick(f.ComboBox2, TForm5::kRectangular);
  f.Pick(f.ComboBox1, TForm5::kSimple);
  f.EditText(f.edtbw, "0,2");
  f.EditText(f.edth, "0,6");
  f.EditText(f.edtd, "0,55");
  f.EditText(f.edtdlinha, "0,05");
  f.EditText(f.edtAS, "10");
  f.EditText(f.edtfck, "27");
  f.EditText(f.edtes, "210000");
}

void FillCrackExtras(TForm6& f) {
  f.EditText(f.edtes, "2,1E5");
  f.EditText(f.edtps1, "0,4");
  f.EditText(f.edtFIB, "16");
}

// MD is typed on its own: 70, not the 60 the three moments add up to.
void FillCrack(TForm6& f) {
  f.Pick(f.ComboBox7, "II-  Moderada");
  f.EditText(f.edtmg1, "30");
  f.EditText(f.edtmg2, "10");
  f.EditText(f.edtmq, "20");
  f.EditText(f.edtMD, "70");
  f.EditText(f.edtBw, "0,2");
  f.EditText(f.edtH, "0,5");
  f.EditText(f.edtD, "0,45");
  f.EditText(f.edtFCK, "25");
  f.EditText(f.edtGAMAC, "1,4");
  f.EditText(f.edtAS, "10");
  FillCrackExtras(f);
}

// Messages are read but not cleared, so a call after the loop also catches one left by an earlier
// press. On false the benchmark is already marked, and the caller must not go on to measure.
bool RanThrough(benchmark::State& state, testing::FakeHost& host, const Control& result,
                const char* what) {
  if (!host.messages.empty()) {
    state.SkipWithError((std::string(what) + ": " + host.messages.front()).c_str());
    return false;
  }
  // A field holding only blanks counts as no result, like an empty one.
  if (result.text().find_first_not_of(' ') == std::string::npos) {
    state.SkipWithError((std::string(what) + ": no result in " + result.name()).c_str());
    return false;
  }
  return true;
}

}  // namespace dorva::bench
