// The roads between windows: what a window hands over to the window it
// opens. Both ends are visible here, so no window needs another's header.
//
// Every hand-off copies texts as they stand: nothing is converted or checked
// on the way.
#include "app/road.h"

#include <stdexcept>

#include "app/program.h"
#include "crack_check/crack_calc.h"

namespace dorva {

namespace {

// Rectangular design "Detalhamento": the section, the materials and the
// steel the design asks for open the detailing window.
void DesignToDetailing(Program& program, TForm1& design, const std::string& stale) {
  program.Open<TForm3>([&design, &stale](TForm3& detail) {
    detail.edtBw.setText(design.edtBw.text());
    detail.edtH.setText(design.edtH.text());
    detail.edtD.setText(design.edtD.text());
    detail.edtFCK.setText(design.edtFCK.text());
    detail.edtGAMAC.setText(design.edtGAMAC.text());
    detail.edtGAMAS.setText(design.edtGAMAS.text());
    detail.edtASTLINHA.setText(design.edtASLINHA.text());
    // The As' of a double design in force: the compression choice starts
    // at "Armadura dupla".
    if (&design.RequiredSteelField() == &design.edtASDUPLA && design.edtASLINHA.shown()) {
      detail.ReceiveCompressionSteel(design.edtASLINHA.text());
    }
    detail.edtAST.setText(design.RequiredSteelField().text());
    detail.ReceivedFromStale(detail.edtAST, stale);
  });
}

// T design "Detalhamento": the section, the materials and the steel the
// design asks for open the T detailing window; As' only with the double
// design. The T design reads no h: the detailing's stays empty. The sign
// goes with the steel: that of the "Calcular" that designed it, which lays
// a negative moment's bars under the top face.
void TeeDesignToDetailing(Program& program, TForm2& design, const std::string& stale) {
  program.Open<TForm7>([&design, &stale](TForm7& detail) {
    detail.ComboBox5.setText(design.reachedNegative() ? TForm7::kNegative : TForm7::kPositive);
    detail.ComboBox5Change();
    detail.edtBw.setText(design.edtBw.text());
    detail.edtBf.setText(design.edtBf.text());
    detail.edtHf.setText(design.edtHf.text());
    detail.edtD.setText(design.edtD.text());
    detail.edtFCK.setText(design.edtFCK.text());
    detail.edtGAMAC.setText(design.edtGAMAC.text());
    detail.edtGAMAS.setText(design.edtGAMAS.text());
    if (design.DoubleDesignGoesOn()) detail.ReceiveCompressionSteel(design.edtASLINHA.text());
    detail.edtAST.setText(design.RequiredSteelField().text());
    detail.ReceivedFromStale(detail.edtAST, stale);
  });
}

// Detailing "ELS-W": the section and the steel laid out open the
// crack-width window, with the design's moments while a design window is
// open beneath. The class handed over sets that window's limit as if it had
// been picked there, so the first check is judged against the class shown.
void DetailingToCrackCheck(Program& program, TForm3& detail, const std::string& stale) {
  program.Open<TForm6>([&program, &detail, &stale](TForm6& crack) {
    crack.edtBw.setText(detail.edtBw.text());
    crack.edtH.setText(detail.edtH.text());
    crack.edtD.setText(detail.edtdrap.text());
    crack.edtFCK.setText(detail.edtFCK.text());
    crack.edtGAMAC.setText(detail.edtGAMAC.text());
    crack.edtAS.setText(detail.edtAST.text());
    crack.ComboBox7.setText(detail.ComboBox1.text());
    crack::WkLimOfHandedClass(detail.ComboBox1.text(), program.Values<Unit6Values>().wkLim);
    if (const TForm1* design = program.Form1()) {
      crack.edtmg1.setText(design->edtmg1.text());
      crack.edtmg2.setText(design->edtmg2.text());
      crack.edtmq.setText(design->edtmq.text());
      crack.edtMD.setText(design->edtMD.text());
    }
    crack.ReceivedFromStale(crack.edtAS, stale);
  });
}

// T detailing "ELS-W": the T section, the real effective depth and the
// steel open the T crack-width window, as the rectangle's detailing opens
// its check; the bar is left for the person, as there. The sign goes as
// the bars were laid out: a negative moment's check has its flange in
// tension.
void TeeDetailingToCrackCheck(Program& program, TForm7& detail, const std::string& stale) {
  OpenTeeCrackCheck(program, TeeCrackTexts{detail.edtBw.text(), detail.edtBf.text(),
                                           detail.edtHf.text(), detail.edtH.text(),
                                           detail.edtdrap.text(), detail.edtFCK.text(),
                                           detail.edtGAMAC.text(), detail.edtAST.text(),
                                           detail.ComboBox1.text(), "",
                                           detail.tensionAtTop() ? TForm8::kNegative
                                                                 : TForm8::kPositive},
                    stale);
}

// What was stale in what a road hands on: the window it leaves, and the
// design window beneath when the crack-width window takes its moments too;
// each origin said once (the detailing repeats what its design handed it).
std::string StaleOrigin(const Form& from, const Form* design) {
  std::string origin = from.StaleOrigin();
  if (design && design != &from) {
    const std::string more = design->StaleOrigin();
    if (!more.empty() && origin.find(more) == std::string::npos) {
      origin += (origin.empty() ? "" : "; ") + more;
    }
  }
  return origin;
}

// The road `way` out of window class From, when `from` is one; `design` is
// the design window whose moments the window at its end takes too.
template <class From, Way kWay = Way::Onward>
bool Road(Program& program, Form& from, WindowKey fromWindow, Way way,
          void (*go)(Program&, From&, const std::string&), const Form* design = nullptr) {
  if (fromWindow != WindowKeyOf<From>() || way != kWay) return false;
  go(program, static_cast<From&>(from), StaleOrigin(from, design));
  return true;
}

}  // namespace

void OpenTeeCrackCheck(Program& program, const TeeCrackTexts& texts,
                       const std::string& stale) {
  program.Open<TForm8>([&program, &texts, &stale](TForm8& crack) {
    crack.edtBw.setText(texts.bw);
    crack.edtBf.setText(texts.bf);
    crack.edtHf.setText(texts.hf);
    crack.edtH.setText(texts.h);
    crack.edtD.setText(texts.d);
    crack.edtFCK.setText(texts.fck);
    crack.edtGAMAC.setText(texts.gc);
    crack.edtAS.setText(texts.As);
    crack.edtFIB.setText(texts.phi);
    crack.ComboBox7.setText(texts.cls);
    crack::WkLimOfHandedClass(texts.cls, program.Values<Unit8Values>().wkLim);
    if (!texts.sign.empty()) {
      crack.ComboBox8.setText(texts.sign);
      crack.ComboBox8Change();
    }
    // The T design takes the magnitude of Md alone.
    if (const TForm2* design = program.Form2()) crack.edtMD.setText(design->edtMD.text());
    crack.ReceivedFromStale(crack.edtAS, stale);
  });
}

void Program::RunHandOff(Form& from, WindowKey fromWindow, Way way) {
  if (Road<TForm1>(*this, from, fromWindow, way, DesignToDetailing)) return;
  if (Road<TForm3>(*this, from, fromWindow, way, DetailingToCrackCheck, Form1())) return;
  if (Road<TForm2>(*this, from, fromWindow, way, TeeDesignToDetailing)) return;
  if (Road<TForm7>(*this, from, fromWindow, way, TeeDetailingToCrackCheck, Form2())) return;
  throw std::logic_error("no road out of this window");
}

}  // namespace dorva
