// The roads between windows: what a window hands over to the window it
// opens. Both ends are visible here, so no window needs another's header.
//
// Every hand-off copies texts as they stand: nothing is converted or checked
// on the way.
#include <stdexcept>

#include "app/program.h"
#include "crack_check/crack_calc.h"
#include "crack_check/unit6.h"
#include "rect_design/unit1.h"
#include "rect_detailing/unit3.h"
#include "tee_design/unit2.h"
#include "tee_detailing/unit7.h"

namespace dorva {

namespace {

// Rectangular design "Detalhamento": the section, the materials and the
// steel the design asks for open the detailing window.
void DesignToDetailing(Program& program, TForm1& design) {
  program.Open<TForm3>([&design](TForm3& detail) {
    detail.edtBw.setText(design.edtBw.text());
    detail.edtH.setText(design.edtH.text());
    detail.edtD.setText(design.edtD.text());
    detail.edtFCK.setText(design.edtFCK.text());
    detail.edtGAMAC.setText(design.edtGAMAC.text());
    detail.edtGAMAS.setText(design.edtGAMAS.text());
    detail.edtASTLINHA.setText(design.edtASLINHA.text());
    detail.edtAST.setText(design.RequiredSteelField().text());
  });
}

// T design "Detalhamento": the section, the materials and the steel the
// design asks for open the T detailing window; As' only with the double
// design. The T design reads no h: the detailing's stays empty.
void TeeDesignToDetailing(Program& program, TForm2& design) {
  program.Open<TForm7>([&design](TForm7& detail) {
    detail.edtBw.setText(design.edtBw.text());
    detail.edtBf.setText(design.edtBf.text());
    detail.edtHf.setText(design.edtHf.text());
    detail.edtD.setText(design.edtD.text());
    detail.edtFCK.setText(design.edtFCK.text());
    detail.edtGAMAC.setText(design.edtGAMAC.text());
    detail.edtGAMAS.setText(design.edtGAMAS.text());
    if (design.DoubleDesignGoesOn()) detail.edtASTLINHA.setText(design.edtASLINHA.text());
    detail.edtAST.setText(design.RequiredSteelField().text());
  });
}

// What either detailing's "ELS-W" hands the crack-width window: the
// section, the real effective depth, the concrete, the required steel and
// the class. The class handed over sets that window's limit as if it had
// been picked there, so the first check is judged against the class shown.
void FillCrackCheck(Program& program, const DetailingWindow& detail, TForm6& crack) {
  crack.edtBw.setText(detail.edtBw.text());
  crack.edtH.setText(detail.edtH.text());
  crack.edtD.setText(detail.edtdrap.text());
  crack.edtFCK.setText(detail.edtFCK.text());
  crack.edtGAMAC.setText(detail.edtGAMAC.text());
  crack.edtAS.setText(detail.edtAST.text());
  crack.ComboBox7.setText(detail.ComboBox1.text());
  crack::WkLimOfHandedClass(detail.ComboBox1.text(), program.Values<Unit6Values>().wkLim);
}

// Detailing "ELS-W": the section and the steel laid out open the
// crack-width window, with the design's moments while a design window is
// open beneath.
void DetailingToCrackCheck(Program& program, TForm3& detail) {
  program.Open<TForm6>([&program, &detail](TForm6& crack) {
    FillCrackCheck(program, detail, crack);
    if (const TForm1* design = program.Form1()) {
      crack.edtmg1.setText(design->edtmg1.text());
      crack.edtmg2.setText(design->edtmg2.text());
      crack.edtmq.setText(design->edtmq.text());
      crack.edtMD.setText(design->edtMD.text());
    }
  });
}

// ---------------------------------------------------------------------------
// T detailing "ELS-W": TO BE WIRED TO THE T CRACK CHECK.
// Until the crack check of a T section exists, the rectangular crack-width
// window opens with the texts both detailings hand over, and with |Md| of a
// T design open beneath. It checks a rectangle of the web's width bw, which
// is the T's check only when bf = bw. Wiring: open the T check instead and
// hand it edtBf and edtHf too.
void TeeDetailingToCrackCheck(Program& program, TForm7& detail) {
  program.Open<TForm6>([&program, &detail](TForm6& crack) {
    FillCrackCheck(program, detail, crack);
    if (const TForm2* design = program.Form2()) crack.edtMD.setText(design->edtMD.text());
  });
}
// ---------------------------------------------------------------------------

// A road from window class From to window class To.
template <class From, class To>
bool Road(Program& program, Form& from, WindowKey fromWindow, WindowKey toWindow,
          void (*go)(Program&, From&)) {
  if (fromWindow != WindowKeyOf<From>() || toWindow != WindowKeyOf<To>()) return false;
  go(program, static_cast<From&>(from));
  return true;
}

}  // namespace

void Program::RunHandOff(Form& from, WindowKey fromWindow, WindowKey toWindow) {
  if (Road<TForm1, TForm3>(*this, from, fromWindow, toWindow, DesignToDetailing)) return;
  if (Road<TForm3, TForm6>(*this, from, fromWindow, toWindow, DetailingToCrackCheck)) return;
  if (Road<TForm2, TForm7>(*this, from, fromWindow, toWindow, TeeDesignToDetailing)) return;
  if (Road<TForm7, TForm6>(*this, from, fromWindow, toWindow, TeeDetailingToCrackCheck)) return;
  throw std::logic_error("no road between these windows");
}

}  // namespace dorva
