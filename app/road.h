// A road into a window by texts alone: what a window hands over and the
// function that opens the window at the other end with them. The road from
// a window (road.cpp) gathers that window's texts and calls it.
#pragma once

#include <string>

namespace dorva {

class Program;

// What the T detailing window's "ELS-W" hands to the T crack-width window:
// the texts of its fields as they stand, nothing converted or checked. Its
// road fills it from edtBw, edtBf, edtHf, edtH, edtdrap, edtFCK, edtGAMAC,
// edtAST and the class combo's text.
struct TeeCrackTexts {
  std::string bw, bf, hf, h;  // m
  std::string d;              // the real effective depth laid out, m
  std::string fck;            // MPa
  std::string gc;             // γc
  std::string As;             // the required As typed or handed in, cm²
  std::string cls;            // the aggressiveness class as its combo shows it
  std::string phi;            // the bar diameter, mm; empty leaves the field empty
  // The sign as the T crack check's list names it ("Momento negativo");
  // empty leaves the list's initial "Momento positivo".
  std::string sign;
};

// Opens the T crack-width window with `texts`: the section, the concrete,
// the steel, the bar, the sign and the class, which sets that window's limit as if it
// had been picked there (the detailing's spelling of class I included), and
// the T design's |Md| while a T design window is open beneath. Mg1, Mg2, Mq,
// Es and ψ1 are left for the person to type. `stale`, when not empty, says
// that the texts come from a calculation whose inputs changed since.
void OpenTeeCrackCheck(Program& program, const TeeCrackTexts& texts,
                       const std::string& stale = {});

}  // namespace dorva
