// A calculation memorial: the document that tells how a window reached what
// it shows, to be handed in by an engineer or read by a student.
//
// It is plain data, without any toolkit: a title (the window's caption), the
// date, warnings that come before everything else (a run that stopped with
// an error, inputs changed since the calculation), sections with their
// lines (the inputs with units; every step with its formula in symbols, the
// numbers substituted and the result as the window shows it; the case
// reached and why; the results and verdicts) and the drawings. A window's
// CalcTrace (common/calc_trace.h) builds it; a host writes it (the Qt
// program as an A4 PDF).
//
// MemorialRows lays the document out as rows of text with a style, in
// reading order: the PDF writer draws exactly these rows, so what the rows
// say is what the page says.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "common/choices.h"
#include "common/detailed_section.h"
#include "common/section_sketch.h"
#include "common/strain.h"

namespace dorva {

enum class MemorialLineKind {
  Input,    // name = result unit (what: the list item chosen, when it says more)
  Step,     // symbol = formula = substituted = result [→ shown (shownHow)] unit
  Case,     // formula (a condition) → substituted: result (the case reached)
  Note,     // result, as a sentence
  Result,   // name = result unit, as the window shows it
  Verdict,  // name: result, as the window shows it
  Warning,  // result: the run stopped, or its inputs changed
  Choice,   // result: a deliberate choice acting at this step (common/choices.h);
            // name: its item in the manual's list
};

struct MemorialLine {
  MemorialLineKind kind = MemorialLineKind::Note;
  std::string name;         // the quantity's symbol or name
  std::string what;         // Step: what the quantity is; Input: a remark
  std::string formula;      // Step: the formula in symbols; Case: the condition
  std::string substituted;  // Step, Case: the same with the numbers
  std::string result;       // the value (as stored), the text, or the conclusion
  std::string shown;        // Step: the value as the window shows it, when it
                            // differs from `result` (rounded, in ‰)
  std::string shownHow;     // Step: how `shown` follows ("arredondado a 2 casas")
  std::string unit;         // of `shown` when there is one, else of `result`
};

struct MemorialSection {
  std::string heading;
  std::vector<MemorialLine> lines;
};

// The drawings a memorial can hold: a window's own picture, or a drawing
// of what the calculation reached, held as its geometry (the strain
// diagram, the bars as detailed, the section as designed).
enum class WindowPicture {
  RectSection,   // rectangle named bw, dt, d'
  TeeSection,    // T named bf, hf, bw, dt, d'
  RectSectionD,  // rectangle named bw, d, d'
  TeeSectionD,   // T named bf, hf, bw, d, d'
  BarLayers,     // the layers of bars at the bottom of a web, a_h, a_v
  BarLayersTop,  // the same under the top face (a negative moment's bars)
};
using DrawingContent = std::variant<WindowPicture, strain::StrainGeometry,
                                    detailing::BarLayoutGeometry, SectionSketch>;

struct MemorialDrawing {
  DrawingContent content;
  std::string caption;
};

struct Memorial {
  std::string title;  // the window's caption
  std::string date;   // "dd/mm/aaaa hh:mm", local time
  std::string code;              // the edition of the code followed
  std::vector<Choice> choices;   // the deliberate choices that acted, in the manual's order
  std::vector<std::string> warnings;
  std::vector<MemorialSection> sections;
  std::vector<MemorialDrawing> drawings;
};

// The local date and time now, "dd/mm/aaaa hh:mm".
std::string MemorialDate();

// How a memorial is laid out: one row per line of text, in reading order.
enum class MemorialStyle {
  Title,     // the document's title
  Subtitle,  // the window and the date
  Warning,   // stated before anything else, framed
  Heading,   // a section
  Text,      // an input, a result, a note
  StepHead,  // a step's number, symbol and what it is
  Formula,   // a step's formula, substitution and result, one row each
  Case,      // the case reached and why
  Verdict,   // a verdict, bold
  Drawing,   // a drawing: `drawing` points into the memorial
};

struct MemorialRow {
  MemorialStyle style = MemorialStyle::Text;
  int indent = 0;  // levels
  std::string text;
  const MemorialDrawing* drawing = nullptr;
  // How many bytes at the start of `text` are symbols and formulas, to be
  // typeset with their indices and exponents (common/symbols.h); the rest
  // is prose.
  std::size_t symbols = 0;
  // A line of a list that only separates its parts ("=====..."): a writer
  // may draw it as a rule.
  bool rule = false;
};

// The rows of `memorial`; they point into it for the drawings.
std::vector<MemorialRow> MemorialRows(const Memorial& memorial);

}  // namespace dorva
