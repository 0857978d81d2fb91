// The section characteristics window's side of the calculation memorial:
// the results it lists, the inputs of the reading, the section the
// formulas read, the lengths in cm and the drawing of the section type.

#include "section_props/section_steps.h"
#include "section_props/unit5.h"

namespace dorva {

// Feeds the calculation memorial from the window's fields and the stored unit values.
// SetUpMemorial ties each result field to its symbol, unit, step and two-decimal rounding. The
// other methods serve the reading and the row presses: ReadingInputs names the fields taken, Shape
// copies the stored section for the formulas, and SketchSection keeps a drawing that
// MemorialDrawings later hands out. SketchSection needs the lengths in metres and TraceCentimetres
// needs them in centimetres, so the conversion has to fall between the two.
void TForm5::SetUpMemorial() {
  UseMemorialButton(btnMemorial);
  using enum CalcTrace::Shows;
  Trace().SetOutputs({{&edtmr, "Mr", "kN.m", section::kStepMr, Rounded2},
                      {&edtA1, "A_I", "cm²", section::kStepA_I, Rounded2},
                      {&edtA2, "A_Ih", "cm²", section::kStepA_Ih, Rounded2},
                      {&edtA3, "A_II", "cm²", section::kStepA_II, Rounded2},
                      {&edtYS1, "ys_I", "cm", section::kStepYs_I, Rounded2},
                      {&edtYS2, "ys_Ih", "cm", section::kStepYs_Ih, Rounded2},
                      {&edtYS3, "x_II", "cm", section::kStepX_II, Rounded2},
                      {&edtYI1, "yi_I", "cm", section::kStepYi_I, Rounded2},
                      {&edtYI2, "yi_Ih", "cm", section::kStepYi_Ih, Rounded2},
                      {&edtYI3, "yi_II", "cm", section::kStepYi_II, Rounded2},
                      {&edtI1, "I_I", "cm⁴", section::kStepI_I, Rounded2},
                      {&edtI2, "I_Ih", "cm⁴", section::kStepI_Ih, Rounded2},
                      {&edtI3, "I_II", "cm⁴", section::kStepI_II, Rounded2}});
}

// Lists the inputs in the order the reading takes them. The combo choices are given as text,
// "nenhum" or "nenhuma" when no item was chosen. bf and hf are added just for a T, and As' just
// for double steel.
std::vector<CalcTrace::Input> TForm5::ReadingInputs() const {
  const char* kind = u_.sectionKind == 1 ? kRectangular : u_.sectionKind == 2 ? kTee : "nenhum";
  const char* steel = u_.reinforcementKind == 1 ? kSimple
                      : u_.reinforcementKind == 2 ? kDouble
                                                  : "nenhuma";
  std::vector<CalcTrace::Input> inputs{{&ComboBox2, "tipo de seção", "", kind},
                                       {&ComboBox2, "α (fator de forma de Mr)", "",
                                        Text(u_.alpha)},
                                       {&edtbw, "bw", "m"},
                                       {&edth, "h", "m"}};
  if (u_.sectionKind == 2) {
    inputs.push_back({&edtbf, "bf", "m"});
    inputs.push_back({&edthf, "hf", "m"});
  }
  inputs.push_back({&ComboBox1, "armadura", "", steel});
  inputs.push_back({&edtAS, "As", "cm²"});
  if (u_.reinforcementKind == 2) inputs.push_back({&edtASLINHA, "As'", "cm²"});
  inputs.push_back({&edtes, "Es", "MPa"});
  inputs.push_back({&edtfck, "fck", "MPa"});
  inputs.push_back({&edtd, "d", "m"});
  inputs.push_back({&edtdlinha, "d'", "m"});
  return inputs;
}

// The values go in by position, so their order must follow section::Shape. Each call makes a fresh
// copy, so a row press works on the section as it is stored at that moment.
section::Shape TForm5::Shape() const {
  return {u_.bw, u_.h, u_.bf, u_.hf, u_.d, u_.dLinha, u_.alphaE, u_.As, u_.AsLinha,
          DoubleSteel()};
}

void TForm5::TraceCentimetres() {
  CalcTrace& t = Trace();
  std::string note = "Comprimentos em cm: bw = " + t.Show(u_.bw) + "; h = " + t.Show(u_.h) +
                     "; bf = " + t.Show(u_.bf) + "; hf = " + t.Show(u_.hf) +
                     "; d = " + t.Show(u_.d) + "; d' = " + t.Show(u_.dLinha) + ".";
  if (u_.sectionKind != 2) note += " Seção retangular: bf = bw e hf = 0.";
  t.Note(note);
}

void TForm5::SketchSection() {
  SectionSketch s;
  s.bw = u_.bw.value();
  s.h = u_.h.value();
  s.d = u_.d.value();
  s.bwText = edtbw.text() + " m";
  s.hText = edth.text() + " m";
  s.dText = edtd.text() + " m";
  if (u_.sectionKind == 2) {
    s.bf = u_.bf.value();
    s.hf = u_.hf.value();
    s.bfText = edtbf.text() + " m";
    s.hfText = edthf.text() + " m";
  }
  if (DoubleSteel()) {
    s.dLinha = u_.dLinha.value();
    s.dLinhaText = edtdlinha.text() + " m";
  }
  // A section that cannot be drawn leaves sketch_ as it was; while none is stored,
  // MemorialDrawings returns an empty list.
  if (s.drawable()) sketch_ = s;
}

std::vector<MemorialDrawing> TForm5::MemorialDrawings() const {
  if (!sketch_) return {};
  const char* caption = sketch_->tee() ? "Seção T, como lida" : "Seção retangular, como lida";
  return {{*sketch_, caption}};
}

}  // namespace dorva
