/*
 * Keeps a written record of a calculation and turns it into a Memorial. Begin starts the record
 * with one part, Continue adds a part or redoes one, and both snapshot the text of the input
 * fields; the steps, cases, notes and choices that follow go to the current part until End or Stop
 * closes the run. Shown goes back to a step already recorded to add the value as the window rounds
 * it, and Wrote snapshots the text of an output. Build may come later, so it compares these
 * snapshots with what the fields hold by then and warns of differences. A step recorded outside a
 * run sets a fault, which Build also prints as a warning.
 */
#include "common/calc_trace.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/controls.h"
#include "common/number.h"
#include "common/utf8.h"

namespace dorva {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// `text` with each decimal point between two digits written as `separator`.
std::string WithSeparator(std::string_view text, char32_t separator) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only a point with a digit on both sides changes: with ',' as separator "1.5" becomes "1,5",
    // while "2." and "a.b" stay as they are. The bounds are tested before the neighbours are read.
    if (text[i] == '.' && i > 0 && i + 1 < text.size() && IsDigit(text[i - 1]) &&
        IsDigit(text[i + 1])) {
      out += CharToUtf8(separator);
    } else {
      out += text[i];
    }
  }
  return out;
}

bool Blank(const std::string& text) {
  return text.find_first_not_of(" \t\n") == std::string::npos;
}

// Shown, with every group around it.
bool Visible(const Control& control) {
  for (const Control* c = &control; c; c = c->parent()) {
    if (!c->shown()) return false;
  }
  return true;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// `text`, a number written plainly, cut after `decimals` decimals (not
// rounded); empty for a number in powers of ten, or when nothing but zeros
// would be left.
std::string CutDecimals(const std::string& text, int decimals) {
  // Cutting decimals off a number in powers of ten would cut the exponent too, and change its
  // size.
  if (text.find('E') != std::string::npos) return {};
  std::size_t point = std::string::npos;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // The first byte that is neither a minus nor a digit is taken as the start of the separator,
    // whichever character it is.
    if (c != '-' && (c < '0' || c > '9')) {
      point = i;
      break;
    }
  }
  if (point == std::string::npos) return text;
  // The separator may take several bytes.
  std::size_t digits = point;
  while (digits < text.size() && !(text[digits] >= '0' && text[digits] <= '9')) ++digits;
  // The decimals are counted from the first digit after the separator: "1,48493" cut after 4 gives
  // "1,4849".
  const std::string cut = text.substr(0, std::min(text.size(), digits + decimals));
  // "0,000012" cut after 4 would read "0,0000", as if the value were zero; the empty text tells
  // Shown to keep the result it has.
  if (cut.find_first_of("123456789") == std::string::npos) return {};
  return cut;
}

// A line as the memorial prints its numbers (common/term.h Typographic).
MemorialLine Printed(MemorialLine line) {
  for (std::string* text : {&line.formula, &line.substituted, &line.result, &line.shown}) {
    *text = Typographic(*text);
  }
  return line;
}

// The value of a text as the memorial wrote it ("29,333"), to tell whether
// it is exact; NaN when it cannot be read.
long double ReadNumberOr(const std::string& text, char32_t separator) {
  try {
    return ReadNumber(text, separator).value();
  } catch (...) {
    // NaN differs from every number, so Shown treats a text it cannot read back as not exact.
    return std::numeric_limits<long double>::quiet_NaN();
  }
}

}  // namespace

void CalcTrace::Begin(std::string heading, char32_t separator, std::vector<Input> inputs) {
  separator_ = separator;
  fault_.reset();
  parts_.clear();
  written_.clear();
  drawings_.clear();
  pending_.reset();
  read_.clear();
  parts_.push_back(Part{std::move(heading), {}, {}, {}, {}, {}, false});
  current_ = 0;
  Take(parts_.back(), std::move(inputs));
  running_ = true;
}

// The heading is the key of a part: a known heading is redone in its old place, a new one goes to
// the end. With parts A, B and C, continuing "B" empties and refills the second part and leaves A
// and C as they were. The separator stays the one given to Begin.
void CalcTrace::Continue(std::string heading, std::vector<Input> inputs) {
  if (parts_.empty()) {
    Fault("um cálculo continuado antes de começar");
    return;
  }
  // One past the last part stands for "not found" until a heading matches.
  current_ = parts_.size();
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    if (parts_[i].heading == heading) current_ = i;
  }
  if (current_ == parts_.size()) {
    parts_.push_back(Part{std::move(heading), {}, {}, {}, {}, {}, false});
  }
  Part& part = parts_[current_];
  part.inputs.clear();
  part.lines.clear();
  part.values.clear();
  part.formulas.clear();
  part.stopped.reset();
  part.stepped = false;
  // What the replaced run wrote goes with it: the window may still show it,
  // but this run did not compute it.
  std::erase_if(written_, [&](const Written& w) { return w.part == current_; });
  pending_.reset();
  read_.clear();
  Take(part, std::move(inputs));
  running_ = true;
}

void CalcTrace::Clear() {
  fault_.reset();
  parts_.clear();
  written_.clear();
  drawings_.clear();
  pending_.reset();
  read_.clear();
  running_ = false;
}

// Each text is copied now, because ChangedInputs and Build later compare it with what the field
// then holds. An input without a field gets an empty text.
void CalcTrace::Take(Part& part, std::vector<Input> inputs) {
  for (Input& input : inputs) {
    std::string text = input.field ? input.field->text() : std::string();
    part.inputs.push_back(Taken{std::move(input), std::move(text)});
  }
}

void CalcTrace::Fault(const std::string& what) const {
  // The first fault is kept; later ones are often only its consequences.
  if (!fault_) fault_ = what;
}

// The current part, or null with a fault set when no run is open, so callers must test the result.
CalcTrace::Part* CalcTrace::Running() {
  if (!running_ || current_ >= parts_.size()) {
    Fault("um passo registrado fora de um cálculo");
    return nullptr;
  }
  return &parts_[current_];
}

// The three vectors grow together, so that one index finds the line, the value and the formula of
// the same step; Shown relies on this.
void CalcTrace::Add(MemorialLine line, Ext value, std::optional<Term> formula) {
  if (Part* part = Running()) {
    part->lines.push_back(std::move(line));
    part->values.push_back(value);
    part->formulas.push_back(std::move(formula));
  }
}

void CalcTrace::Substitute(MemorialLine& line, const Term& formula) const {
  // A formula that is a single quantity (KX = ξ) is its result: its value,
  // written again, says nothing more.
  if (IsOneValue(formula.numbers())) {
    line.substituted.clear();
    return;
  }
  // The number of digits depends on line.result, so the result must be set before this call, and
  // Substitute must be called again whenever the result changes, as Shown does. The formula must
  // be set too, for the comparison below.
  line.substituted = Local(Render(formula.numbers(), DigitsToCheck(formula, line.result, separator_)));
  // A formula that is a single name or number says nothing more.
  if (line.substituted == line.formula) line.substituted.clear();
}

std::string CalcTrace::Show(Ext value) const { return Present(value, separator_); }

std::string CalcTrace::Local(std::string_view text) const {
  return WithSeparator(text, separator_);
}

// Notes that the running calculation has read this field; Stop uses the list to drop the inputs
// that were never reached. The pointer is kept, so the field must outlive the run.
void CalcTrace::Read(const Control& field) const {
  if (running_) read_.push_back(&field);
}

// The term for a known quantity, to be used in the next formulas. While nothing is being written
// it carries the value without a name, and the arithmetic stays the same.
Term CalcTrace::In(std::string symbol, Ext value) const {
  if (!Writing()) return Term::Named({}, value, {});
  return Term::Substituted(std::move(symbol), value);
}

// Names the step about to be computed, so that Stop can say where the calculation failed if it
// throws before Record is done.
void CalcTrace::Pending(const std::string& symbol, const std::string& what) {
  if (!Writing()) return;
  pending_ = symbol + " (" + what + ")";
}

// Adds a computed step and returns it as a term under its own symbol, for the formulas after it.
// With `store` the term carries the value after Store, while the line and the values kept for
// Shown have the value before it.
Term CalcTrace::Record(std::string symbol, std::string what, std::string unit,
                       const Term& value, bool store) {
  if (!Writing()) {
    // The same value kept as below, with no line.
    if (Part* part = Running()) part->stepped = true;
    // Store is applied here as well, so the figures do not depend on whether a memorial is being
    // written.
    return Term::Named({}, store ? Ext(Store(value.value())) : value.value(), {});
  }
  MemorialLine line;
  line.kind = MemorialLineKind::Step;
  line.name = symbol;
  line.what = std::move(what);
  line.formula = Local(value.symbols());
  line.result = Show(value.value());
  // Comes after the formula and the result are set, since Substitute reads both.
  Substitute(line, value);
  line.unit = std::move(unit);
  if (Part* part = Running()) part->stepped = true;
  Add(std::move(line), value.value(), value);
  // Storing may overflow: the step is recorded, and still the one that fails.
  const Ext kept = store ? Ext(Store(value.value())) : value.value();
  // Cleared only once Store has returned: if it throws, the pending step is still there for Stop
  // to name.
  pending_.reset();
  return In(std::move(symbol), kept);
}

// A given value, with no formula to substitute. It does not mark the part as stepped, so Stop does
// not take it as a sign that the list inputs were used.
void CalcTrace::Constant(std::string symbol, std::string what, Ext value, std::string unit) {
  if (!Writing()) return;
  MemorialLine line;
  line.kind = MemorialLineKind::Step;
  line.name = std::move(symbol);
  line.what = std::move(what);
  line.result = Show(value);
  line.unit = std::move(unit);
  Add(std::move(line), value);
}

const CalcTrace::Output* CalcTrace::OutputOf(const Control& field) const {
  for (const Output& o : outputs_) {
    if (o.field == &field) return &o;
  }
  return nullptr;
}

// The texts returned are the ones Shown compares `how` with to choose the number of decimals.
const char* CalcTrace::HowShown(Shows shows) {
  switch (shows) {
    case Shows::AsIs: return kAsIs;
    case Shows::Rounded2: return kRounded2;
    case Shows::Rounded3: return kRounded3;
    case Shows::PerMille2: return kPerMille2;
  }
  return kAsIs;
}

// Completes the line of a step already recorded with the value the window shows and how it was
// rounded. The step must come first; otherwise a fault is set.
void CalcTrace::Shown(std::string_view symbol, Ext value, std::string how, std::string unit) {
  if (!Writing()) return;
  Part* part = Running();
  if (!part) return;
  // Searched from the end, so a symbol recorded more than once in the part gets its latest step.
  for (std::size_t i = part->lines.size(); i-- > 0;) {
    MemorialLine& line = part->lines[i];
    if (line.kind != MemorialLineKind::Step || line.name != symbol) continue;
    if (how == kAsIs) {
      // Shown with every digit: the value computed is stated exactly so.
      line.shown = ShowNumber(static_cast<double>(value.value()), separator_);
      line.result = line.shown;
      line.shownHow = std::move(how);
      if (!unit.empty()) line.unit = std::move(unit);
      if (part->formulas[i]) Substitute(line, *part->formulas[i]);
      return;
    }
    // The value shown is the window's text.
    line.shown = ShowNumber(static_cast<double>(value.value()), separator_);
    // The value computed is stated unrounded, cut two decimals past the
    // rounding (in the unit shown): the digits that decide it, as "1,4849…
    // → 1,48" and never "1,485… → 1,48".
    const Ext raw = part->values[i];
    // Rounded2 keeps 2 + 2 = 4 decimals and Rounded3 keeps 5. PerMille2 keeps 7, as the raw value
    // is a thousandth of the figure shown: 0,0012345678 is cut to 0,0012345, which is 1,2345 per
    // mille.
    const int decimals = (how == kRounded3 ? 3 : 2) + 2 + (how == kPerMille2 ? 3 : 0);
    if (std::string cut = CutDecimals(ShowSignificant(raw, 15, separator_), decimals);
        !cut.empty()) {
      line.result = std::move(cut);
    }
    line.shownHow = std::move(how);
    if (!unit.empty()) line.unit = std::move(unit);
    // Else with as many digits as it takes to differ from the value shown,
    // when it does.
    for (int digits = 4; digits <= 15 && line.result == line.shown; ++digits) {
      // Stops at the first text that differs from the value shown. If none does up to 15 digits,
      // the two stay equal and no ellipsis is added below.
      line.result = ShowSignificant(raw, digits, separator_);
    }
    // Exact when it reads back as the same double (the values stored are).
    const long double back = ReadNumberOr(line.result, separator_);
    // One third cut to "0,3333" reads back as another double and gets the ellipsis; 0,125 stated
    // in full reads back the same and does not.
    if (line.result != line.shown &&
        static_cast<double>(back) != static_cast<double>(raw.value())) {
      line.result += "…";
    }
    // The result has changed, and with it the digits the substituted formula needs.
    if (part->formulas[i]) Substitute(line, *part->formulas[i]);
    return;
  }
  Fault("um valor mostrado antes do seu passo: " + std::string(symbol));
}

// Records one line whichever way it goes: the condition with `ifTrue`, or its negation with
// `ifFalse`. The memorial thus states a condition that holds, and the return value is that of the
// original condition.
bool CalcTrace::Branch(const Condition& condition, std::string ifTrue, std::string ifFalse) {
  if (condition.holds()) return When(condition, std::move(ifTrue));
  When(!condition, std::move(ifFalse));
  return false;
}

// A condition that does not hold leaves no line. The answer is the same whether or not the
// memorial is being written, so callers can branch on it.
bool CalcTrace::When(const Condition& condition, std::string conclusion) {
  if (!condition.holds()) return false;
  if (!Writing()) return true;
  MemorialLine line;
  line.kind = MemorialLineKind::Case;
  line.formula = Local(condition.symbols());
  line.substituted = Local(condition.numbers());
  line.result = std::move(conclusion);
  Add(std::move(line));
  return true;
}

void CalcTrace::Note(std::string text) {
  if (!Writing()) return;
  MemorialLine line;
  line.kind = MemorialLineKind::Note;
  line.result = std::move(text);
  Add(std::move(line));
}

void CalcTrace::Choose(Choice choice) {
  if (!Writing()) return;
  MemorialLine line;
  line.kind = MemorialLineKind::Choice;
  // The name of a Choice line is the number of the choice, not text to read: Build converts it
  // back with std::stoi.
  line.name = std::to_string(static_cast<int>(choice));
  line.result = ChoiceLine(choice);
  Add(std::move(line));
}

// Takes the text of an output field as the calculation has just written it. Controls that are not
// among the outputs are ignored.
void CalcTrace::Wrote(const Control& control) {
  if (!running_) return;
  for (std::size_t i = 0; i < outputs_.size(); ++i) {
    if (outputs_[i].field != &control) continue;
    // An output has at most one entry, its last text, credited to the part that wrote it. Continue
    // uses that part to discard the texts of a run it replaces.
    std::erase_if(written_, [&](const Written& w) { return w.output == i; });
    written_.push_back(Written{i, current_, control.text()});
    return;
  }
}

// Closes the run but keeps the record for Build. A Stop that comes after it does nothing.
void CalcTrace::End() {
  if (!running_) return;
  running_ = false;
  pending_.reset();
}

// The name the memorial gives the input, from the first part that took it; the control's own name
// when no part did.
std::string CalcTrace::InputName(const Control* field) const {
  for (const Part& part : parts_) {
    for (const Taken& t : part.inputs) {
      if (t.input.field == field) return t.input.name;
    }
  }
  return field->name();
}

// Closes a run that failed. The place is given by the best clue there is: the field that could not
// be read, then the pending step, then the last step recorded, and failing all these, "before the
// first step".
void CalcTrace::Stop(const std::string& message, const Control* badField) {
  if (!running_) return;
  Part& part = parts_[current_];
  std::string where;
  if (badField) {
    where = "ao ler " + InputName(badField) + " (texto " + Quoted(badField->text()) + ")";
  } else if (pending_) {
    where = "no passo " + *pending_;
  } else {
    const MemorialLine* last = nullptr;
    for (const MemorialLine& line : part.lines) {
      if (line.kind == MemorialLineKind::Step) last = &line;
    }
    where = last ? "depois do passo " + last->name : "antes do primeiro passo";
  }
  const std::string how = where + ", com a mensagem " + Quoted(message) +
                          " Nada depois desse ponto foi calculado.";
  MemorialLine line;
  line.kind = MemorialLineKind::Warning;
  line.result = "O cálculo parou aqui, " + how;
  // Pushed to all three vectors, to keep their indexes in step.
  part.lines.push_back(std::move(line));
  part.values.push_back(Ext());
  part.formulas.emplace_back();
  // Kept without the opening words of the line above, because Build puts the heading of the part
  // and "parou" before it.
  part.stopped = how;
  // Only what this part read before it stopped counts as its input.
  std::vector<Taken> kept;
  for (Taken& t : part.inputs) {
    const bool read = t.input.field && std::find(read_.begin(), read_.end(), t.input.field) !=
                                           read_.end();
    const bool list = t.input.value.has_value();
    // A list input has a value of its own, so it also counts without having been read, provided
    // the part recorded at least one step.
    if (read || (list && part.stepped)) kept.push_back(std::move(t));
  }
  part.inputs = std::move(kept);
  running_ = false;
  pending_.reset();
}

// The inputs whose field no longer holds the text the calculation took.
std::vector<CalcTrace::Changed> CalcTrace::ChangedInputs() const {
  std::vector<Changed> changed;
  for (std::size_t p = 0; p < parts_.size(); ++p) {
    for (const Taken& t : parts_[p].inputs) {
      if (!t.input.field) continue;
      bool later = false;
      for (std::size_t q = p + 1; q < parts_.size() && !later; ++q) {
        for (const Taken& u : parts_[q].inputs) later |= u.input.field == t.input.field;
      }
      // Only the last part that took a field is compared. If part 1 read "20" and part 2 read "25"
      // and the field still shows "25", nothing has changed since; Build reports the difference
      // between the parts separately.
      if (later) continue;
      const std::string& now = t.input.field->text();
      if (now != t.text) changed.push_back({t.input.field, t.input.name, t.text, now});
    }
  }
  return changed;
}

// Puts the record together without altering it, so it can be called again. It reads the output
// fields and the input fields as they are now, and these must still exist.
Memorial CalcTrace::Build(std::string title, std::string date) const {
  Memorial m;
  m.title = std::move(title);
  m.date = std::move(date);
  m.code = kCodeEdition;
  for (const Part& part : parts_) {
    for (const MemorialLine& line : part.lines) {
      if (line.kind != MemorialLineKind::Choice) continue;
      const auto choice = static_cast<Choice>(std::stoi(line.name));
      if (std::find(m.choices.begin(), m.choices.end(), choice) == m.choices.end()) {
        m.choices.push_back(choice);
      }
    }
  }
  // In the order of the enumeration, not the order in which the calculation met them.
  std::sort(m.choices.begin(), m.choices.end());
  if (fault_) {
    m.warnings.push_back("o registro deste cálculo falhou por um erro interno do programa (" +
                         *fault_ + "): este memorial pode estar incompleto.");
  }
  bool anyStopped = false;
  for (const Part& part : parts_) {
    if (!part.stopped) continue;
    anyStopped = true;
    m.warnings.push_back("o cálculo \"" + part.heading + "\" parou " + *part.stopped);
  }
  // Said here, once it is known that there is such a value to list.
  const std::size_t earlierWarningAt = m.warnings.size();

  // Inputs changed since the calculation read them, and inputs that two
  // parts read with different texts.
  std::string changed;
  for (const Changed& c : ChangedInputs()) {
    changed += (changed.empty() ? "" : "; ") + c.name + " (lido " + Quoted(c.read) +
               ", agora " + Quoted(c.now) + ")";
  }
  std::string differ;
  for (std::size_t p = 0; p < parts_.size(); ++p) {
    for (const Taken& t : parts_[p].inputs) {
      if (!t.input.field) continue;
      // Starting at p + 1 compares each pair of parts once.
      for (std::size_t q = p + 1; q < parts_.size(); ++q) {
        for (const Taken& u : parts_[q].inputs) {
          if (u.input.field != t.input.field || u.text == t.text) continue;
          differ += (differ.empty() ? "" : "; ") + t.input.name + " foi lido como " +
                    Quoted(t.text) + " em \"" + parts_[p].heading + "\" e como " +
                    Quoted(u.text) + " em \"" + parts_[q].heading + "\"";
        }
      }
    }
  }
  if (!changed.empty()) {
    m.warnings.push_back("os dados de entrada foram alterados depois do cálculo: " + changed +
                         ". Este memorial documenta o cálculo feito com os dados lidos, "
                         "não os textos que a janela mostra agora.");
  }
  if (!differ.empty()) {
    m.warnings.push_back("partes do cálculo leram dados diferentes: " + differ + ".");
  }

  for (const Part& part : parts_) {
    MemorialSection section{part.heading, {}};
    for (const Taken& t : part.inputs) {
      MemorialLine line;
      line.kind = MemorialLineKind::Input;
      line.name = t.input.name;
      line.unit = t.input.unit;
      if (t.input.value) {
        // The value the calculation used takes precedence; the text of the list is mentioned only
        // when it differs.
        line.result = *t.input.value;
        if (t.text != *t.input.value) line.what = "a lista mostra " + Quoted(t.text);
      } else {
        line.result = Typographic(t.text);
      }
      section.lines.push_back(std::move(line));
    }
    for (const MemorialLine& line : part.lines) section.lines.push_back(Printed(line));
    m.sections.push_back(std::move(section));
  }

  auto resultLine = [&](std::size_t i, const std::string& text) {
    const Output& out = outputs_[i];
    MemorialLine line;
    line.kind = out.verdict ? MemorialLineKind::Verdict : MemorialLineKind::Result;
    line.name = out.name;
    line.result = Typographic(text);
    line.unit = out.unit;
    return line;
  };
  MemorialSection results{anyStopped ? "Resultados escritos antes da parada"
                                     : "Resultados, como a janela os mostra",
                          {}};
  MemorialSection earlier{"Textos de cálculos anteriores que a janela ainda mostra (não "
                          "fazem parte deste cálculo)",
                          {}};
  std::string typedOver;
  for (std::size_t i = 0; i < outputs_.size(); ++i) {
    bool written = false;
    for (const Written& w : written_) {
      if (w.output != i) continue;
      // Set before the tests below, so an output this run wrote blank, or one since typed over, is
      // not listed as left from an earlier calculation.
      written = true;
      // Listed as the window shows it now: a result hidden since the
      // calculation is not, one shown since (an option of compression
      // steel chosen while its field was hidden) is.
      if (!Visible(*outputs_[i].field) || Blank(w.text)) continue;
      // A result typed over since: the window no longer shows what this
      // calculation wrote, and the memorial does not pretend it does.
      const std::string now = outputs_[i].field->text();
      if (now != w.text) {
        typedOver += (typedOver.empty() ? "" : "; ") + outputs_[i].name + " (calculado " +
                     Quoted(w.text) + ", agora " + Quoted(now) + ")";
        continue;
      }
      results.lines.push_back(resultLine(i, w.text));
    }
    const Control& field = *outputs_[i].field;
    // Text in a visible output that no part of this run wrote must come from before it, and goes
    // in a section of its own.
    if (!written && Visible(field) && !Blank(field.text())) {
      earlier.lines.push_back(resultLine(i, field.text()));
    }
  }
  if (anyStopped && !earlier.lines.empty()) {
    // Known only after the outputs were gone through, but inserted right after the warnings about
    // stopped parts, ahead of those on changed data added meanwhile.
    m.warnings.insert(
        m.warnings.begin() + static_cast<std::ptrdiff_t>(earlierWarningAt),
        "Os valores que a janela mostra e que nenhuma parte deste cálculo escreveu vêm de "
        "cálculos anteriores: estão listados à parte, ao fim.");
  }
  if (!typedOver.empty()) {
    m.warnings.push_back("resultados alterados na janela depois do cálculo: " + typedOver +
                         ". Estes textos não são resultados deste cálculo.");
  }
  // The results follow the parts, with the earlier texts last; a section without lines is left
  // out.
  if (!results.lines.empty()) m.sections.push_back(std::move(results));
  if (!earlier.lines.empty()) m.sections.push_back(std::move(earlier));
  m.drawings = drawings_;
  return m;
}

}  // namespace dorva
