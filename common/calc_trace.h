// What a window computed, recorded while its calculation runs, for the
// calculation memorial (common/memorial.h).
//
// A calculation handler begins the trace (the inputs' texts are taken as
// they stand), then records each step as it computes it: the symbol, what it
// is, the unit, and the formula itself, written once over Term
// (common/term.h). The step evaluates the formula once; the memorial's
// formula in symbols, the numbers substituted and the result come from that
// same evaluation, and the value stored is the one the window uses. Decimal
// points of numbers come out as the window's separator. A later handler that
// builds on the calculation (double reinforcement, the rows of a table)
// continues it with a part of its own, which replaces an earlier run of the
// same part and what that run wrote.
//
// The form's error boundary ends each part: normally, or stopped with the
// message the person saw. While the trace runs, the form reports every
// control a handler writes, so the memorial lists the results exactly as the
// window shows them, and only those this calculation wrote.
//
// While writing is off on the thread (WritingOff, common/term.h), the steps
// keep their values exactly as above and record no lines: a run that wants
// no memorial is spared them.
//
// Recording never changes what a handler does: a step recorded wrongly (a
// fault of the program, such as a value shown before its step) is kept as a
// fault, and the memorial says it may be incomplete.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/ext.h"
#include "common/memorial.h"
#include "common/term.h"

namespace dorva {

class Control;

class CalcTrace {
 public:
  // A field (or list) the calculation reads.
  struct Input {
    Input(const Control* field_, std::string name_, std::string unit_ = {},
          std::optional<std::string> value_ = {})
        : field(field_), name(std::move(name_)), unit(std::move(unit_)),
          value(std::move(value_)) {}
    const Control* field = nullptr;
    std::string name;  // as the memorial writes it: "bw", "γf,g1"
    std::string unit;
    // The value in use, when it is not the text itself: the value a list's
    // item stands for, kept from when it was picked ("0,6283" for "0,628").
    std::optional<std::string> value;
  };
  // The name of a step a result field shows, written once as a constant: the
  // step and the field's output take the same one, so a name mistyped is a
  // compile error and not a memorial's fault.
  struct StepName {
    const char* text;
    operator std::string() const { return text; }  // NOLINT: a step's symbol
  };
  // How a result field shows the value of its step.
  enum class Shows {
    AsIs,       // every digit of the value computed
    Rounded2,   // rounded to 2 places
    Rounded3,   // rounded to 3 places
    PerMille2,  // times 1000, in ‰, rounded to 2 places
  };
  // A field the calculation writes: its name and unit in the memorial's
  // list of results, and for a number that Form::Show writes, the step it
  // shows and how.
  struct Output {
    Output(const Control* field_, std::string name_, std::string unit_ = {},
           bool verdict_ = false)
        : field(field_), name(std::move(name_)), unit(std::move(unit_)), verdict(verdict_) {}
    Output(const Control* field_, std::string name_, std::string unit_, StepName step_,
           Shows shows_)
        : field(field_), name(std::move(name_)), unit(std::move(unit_)), shows(shows_),
          step(step_) {}
    const Control* field = nullptr;
    std::string name;
    std::string unit;
    bool verdict = false;  // a verdict or note, listed as words
    Shows shows = Shows::AsIs;
    std::string step;  // empty: no step of its own (the field is written otherwise)
  };
  // The output of `field`; null when it is none.
  const Output* OutputOf(const Control& field) const;
  // How a value shown follows from its step, as the memorial says it.
  static const char* HowShown(Shows shows);

  // The window's results, in the order the memorial lists them.
  void SetOutputs(std::vector<Output> outputs) { outputs_ = std::move(outputs); }
  const std::vector<Output>& outputs() const { return outputs_; }

  // A calculation starts: everything recorded before is forgotten, and the
  // texts of `inputs` are taken as they stand now.
  void Begin(std::string heading, char32_t separator, std::vector<Input> inputs);
  // A later handler builds on the calculation: a part of its own (replacing
  // an earlier part of the same heading), with the inputs it reads.
  void Continue(std::string heading, std::vector<Input> inputs = {});
  // The window no longer shows anything calculated.
  void Clear();

  // --- the steps, each recorded as its value is computed -------------------
  // A quantity a formula takes: `symbol` with its value as stored. The
  // memorial substitutes it as it is when short (a value typed, a constant, a
  // value the window rounded), else with four significant digits.
  Term In(std::string symbol, Ext value) const;
  // A step: `formula` is evaluated once (a function returning a Term, the
  // formula written over Terms), recorded with its symbols, the numbers it
  // used and its result, and the result stored as a double; the step's
  // Term (its symbol, the value stored) is returned for the steps after it.
  // A fault while evaluating or storing (a division by zero, an overflow)
  // stops the calculation at this step, and the memorial names it.
  template <class Formula>
  Term Step(std::string symbol, std::string what, std::string unit, Formula&& formula) {
    Pending(symbol, what);
    const Term value = formula();
    return Record(std::move(symbol), std::move(what), std::move(unit), value, true);
  }
  // The same for a value the calculation holds in extended precision
  // without storing it (fcd of the T design).
  template <class Formula>
  Term Held(std::string symbol, std::string what, std::string unit, Formula&& formula) {
    Pending(symbol, what);
    const Term value = formula();
    return Record(std::move(symbol), std::move(what), std::move(unit), value, false);
  }
  // A fixed value the calculation takes (fyk = 50).
  void Constant(std::string symbol, std::string what, Ext value, std::string unit = {});
  // The last step of `symbol` is shown as `value` (rounded, or in another
  // unit); `how` says how it follows, `unit` is the unit shown (empty: the
  // step's own).
  void Shown(std::string_view symbol, Ext value, std::string how, std::string unit = {});
  // A branch of the calculation, decided once: records the case reached (the
  // condition as it holds, with its values, or its negation) with the
  // conclusion of that case, and returns whether the condition holds:
  //   if (t.Branch(Greater(mw, mlim), "…", "…")) { … }
  bool Branch(const Condition& condition, std::string ifTrue, std::string ifFalse);
  // One case of several tried in turn (a domain of a chain): recorded with
  // `conclusion` only when the condition holds; returns whether it does.
  bool When(const Condition& condition, std::string conclusion);
  void Note(std::string text);
  // A deliberate choice acts at this step: the memorial says so here, and
  // lists it on its first page.
  void Choose(Choice choice);

  // How a value shown follows from its step.
  static constexpr const char* kRounded2 = "arredondado a 2 casas";
  static constexpr const char* kRounded3 = "arredondado a 3 casas";
  static constexpr const char* kPerMille2 = "em ‰, arredondado a 2 casas";
  static constexpr const char* kAsIs = "como a janela mostra";

  // --- from the form's error boundary -----------------------------------
  bool running() const { return running_; }
  // Whether a calculation has been recorded (and not cleared since).
  bool ran() const { return !parts_.empty(); }
  // A control was written while the trace runs.
  void Wrote(const Control& control);
  // The part ends: normally, or stopped by the error whose box showed
  // `message` (`badField` the field that was not a number, if any).
  void End();
  void Stop(const std::string& message, const Control* badField);
  // The drawings of what the window shows now.
  void SetDrawings(std::vector<MemorialDrawing> drawings) { drawings_ = std::move(drawings); }

  // An input whose text differs now from the text the calculation read.
  struct Changed {
    const Control* field;
    std::string name;  // as the memorial writes it
    std::string read;  // the text the calculation read
    std::string now;
  };
  // The inputs changed since the calculation read them, each compared with
  // the last part that read it, in the order they were read; none when
  // nothing is recorded. The results shown are then those of the earlier
  // texts.
  std::vector<Changed> ChangedInputs() const;

  // The memorial of what was recorded; the inputs' texts now are compared
  // with those the calculation read.
  Memorial Build(std::string title, std::string date) const;
  // The first step recorded wrongly (a fault of the program), if any.
  const std::optional<std::string>& fault() const { return fault_; }

  // A value as the memorial writes it: the number, whatever its size.
  std::string Show(Ext value) const;
  // A field read by the running part (its text converted, or failing to).
  void Read(const Control& field) const;

 private:
  struct Taken {
    Input input;
    std::string text;  // the field's text when the part began
  };
  struct Part {
    std::string heading;
    std::vector<Taken> inputs;
    std::vector<MemorialLine> lines;
    std::vector<Ext> values;  // each line's value, unrounded (Step lines)
    // Each line's formula as evaluated (Step lines with a formula), for its
    // numbers to be written with the digits its result, as shown, needs.
    std::vector<std::optional<Term>> formulas;
    std::optional<std::string> stopped;  // how the part stopped, if it did
    bool stepped = false;  // a step ran: the lists' values were taken
  };
  struct Written {
    std::size_t output;  // index into outputs_
    std::size_t part;    // the part that wrote it
    std::string text;
  };

  void Take(Part& part, std::vector<Input> inputs);
  // The part running (null, and a fault, when none runs).
  Part* Running();
  void Add(MemorialLine line, Ext value = Ext(), std::optional<Term> formula = {});
  // A step's numbers written to check by hand against its result as stated.
  void Substitute(MemorialLine& line, const Term& formula) const;
  void Pending(const std::string& symbol, const std::string& what);
  Term Record(std::string symbol, std::string what, std::string unit, const Term& value,
              bool store);
  // A step recorded wrongly (a fault of the program): the handler goes on
  // unharmed, and the memorial says it may be incomplete.
  void Fault(const std::string& what) const;
  std::string InputName(const Control* field) const;
  // `text` of a formula with each decimal point written as the separator.
  std::string Local(std::string_view text) const;

  char32_t separator_ = U',';
  std::vector<Output> outputs_;
  std::vector<Part> parts_;
  std::size_t current_ = 0;
  std::vector<Written> written_;
  std::vector<MemorialDrawing> drawings_;
  bool running_ = false;
  // The step being evaluated: the one that failed, if the part stops.
  std::optional<std::string> pending_;
  mutable std::vector<const Control*> read_;  // fields the running part read
  mutable std::optional<std::string> fault_;  // the first step recorded wrongly
};

}  // namespace dorva
