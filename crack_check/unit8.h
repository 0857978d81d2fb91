// The crack-width window of a T section: the check of the rectangular
// window (unit6.h) on a section with a flange bf × hf over a web bw, the
// flange compressed (a positive moment). "Verificar" reads bf and hf after
// h; the cracked section takes the neutral axis in the flange or in the web
// (section_props/section_calc.h, with its flange mend), the cracking moment
// the T's gross section and the T's shape factor α = 1.2.
//
// The sign of the moment is a list, ComboBox8: "Momento positivo" (its
// initial text, the flange compressed) or "Momento negativo", handed by the
// T road or chosen here. With a negative moment the flange is in tension:
// the cracked section is the rectangle of width bw at the bottom of the web,
// d and x_II measured up from the bottom face, and the cracking moment has
// its tension fibre at the top face (section_calc.h); α stays the T's 1.2.
// "Verificar" reads the list's text; a text other than its two items is
// taken as the positive moment, and a hint says so.
//
// A T without a flange (hf = 0, or bf = bw) is the rectangle, and gives the
// rectangular window's results to the last digit for either sign: its
// lengths are settled as the rectangle's (bf = bw, hf = 0) and α is the
// rectangle's 1.5.
//
// It is TForm6 with a flange: the same controls, handlers and memorial,
// its own class name, caption, unit values, fields bf and hf and drawing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/section_sketch.h"
#include "crack_check/unit6.h"
#include "crack_check/unit8_values.h"

namespace dorva {

class Session;

class TForm8 : public TForm6 {
 public:
  // The class's name, as data files and the manual name it.
  static constexpr const char* kClassName = "TForm8";

  explicit TForm8(Session& session);

  // The flange, beside the rectangle's inputs.
  Label Label80{*this, "Label80", &Panel1, "bf ="};
  Edit edtBf{*this, "edtBf", &Panel1};
  Label Label81{*this, "Label81", &Panel1, "m"};
  Label Label82{*this, "Label82", &Panel1, "hf ="};
  Edit edtHf{*this, "edtHf", &Panel1};
  Label Label83{*this, "Label83", &Panel1, "m"};

  // The drawing of the section, and what it assumes.
  Group Panel3{*this, "Panel3"};
  Picture Image1{*this, "Image1", &Panel3};
  Label Label84{*this, "Label84", &Panel3, kFlangeCompressed};

  // The sign of the moment.
  ComboBox ComboBox8{*this, "ComboBox8", &Panel1, kPositive, {kPositive, kNegative}};
  static constexpr const char* kPositive = "Momento positivo";
  static constexpr const char* kNegative = "Momento negativo";
  static constexpr const char* kFlangeCompressed = "Mesa comprimida (momento positivo)";
  static constexpr const char* kFlangeInTension = "Mesa tracionada (momento negativo)";
  static constexpr const char* kSignNotAnItem =
      "sinal do momento fora da lista: verificado como momento positivo";

  // Whether the list's text is the negative moment.
  bool NegativeChosen() const { return ComboBox8.text() == kNegative; }
  // The sign's caption beside the drawing, as the list stands: the list's
  // change runs it, and the road after handing the sign over.
  void ComboBox8Change();

  // The section as the last "Verificar" read it (lengths in m), with its
  // Stage II neutral axis once that was computed; nothing before a check
  // got past its reading, or when it cannot be drawn.
  std::optional<SectionSketch> Drawn() const;

  // The section drawn as read, for the memorial.
  std::vector<MemorialDrawing> MemorialDrawings() const override;
  // The rectangle's hints and the flange's.
  void ListHints(std::vector<Hint>& hints) const override;

 protected:
  void ReadFlange() override;
  void SettleSection(CalcTrace& t) override;
  void TakeShapeFactor(CalcTrace& t) override;
  std::vector<CalcTrace::Input> CheckInputs() const override;

 private:
  // How far the running or last check got: the section settled (lengths in
  // cm), then the cracked section kept.
  bool sectionRead_ = false;
  bool axisKept_ = false;
  bool negativeRead_ = false;  // the sign the running or last check read
};

}  // namespace dorva
