// A window as a plain object: its controls by name, its handlers, and the
// one error boundary every handler runs in.
//
// A person's actions come in through Click, EditText, TypeText and Pick
// (from the Qt view or the scenario runner). Each runs the control's handler
// inside the error boundary: an error ends the handler at the failing step,
// what it wrote before stays, and the message goes to the host's message box.
//
// A calculation handler records what it computes in the form's trace
// (common/calc_trace.h); the boundary ends the trace's part, normally or
// stopped with the message shown, and the memorial button saves the
// memorial of the calculation the window shows.
//
// A calculation window (one with a memorial button) also saves and opens
// its data file (common/data_file.h): the form adds the buttons "Salvar
// dados" and "Abrir dados" itself, when the memorial button is set up.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/calc_trace.h"
#include "common/controls.h"
#include "common/ext.h"
#include "common/host.h"
#include "common/hints.h"
#include "common/number.h"

namespace dorva {

struct DataFile;

class Form {
 public:
  Form(WindowHost& host, const NumberFormat& format, std::string className,
       std::string caption);
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;
  virtual ~Form() = default;

  const std::string& className() const { return className_; }
  const std::string& caption() const { return caption_; }

  // Every control, in the order the form declared them.
  const std::vector<Control*>& controls() const { return controls_; }
  Control* Find(std::string_view name) const;

  // --- what a person does ---------------------------------------------
  // Presses a button or chooses a menu entry.
  void Click(Control& control);
  // Replaces the whole text of an edit field, memo or combo in one change;
  // a combo's change handler runs once.
  void EditText(Control& control, std::string text);
  // Types `text` at the end, one character at a time; a combo's handler
  // runs after each character.
  void TypeText(Control& control, std::string_view text);
  // Picks an item of a combo; its change handler runs.
  void Pick(Control& combo, const std::string& item);
  // Closes the window (its close button or close box).
  void Close() { closed_ = true; }
  bool closed() const { return closed_; }

  // Runs `handler` inside the error boundary: the program's own errors show
  // their fixed messages, running out of memory shows a text built in
  // advance, and anything else (a fault of the program itself) shows one
  // internal-error message. The program goes on in every case.
  void Dispatch(const std::function<void()>& handler);

  // What the window says beside its fields now (common/hints.h); never
  // throws (a hint that cannot be built is left out).
  std::vector<Hint> Hints() const noexcept;
  // Whether a calculation of this window has run (its memorial exists).
  bool calculated() const { return trace_.ran(); }

  // --- stale results ----------------------------------------------------
  // Inputs changed since the calculation the window shows read them: its
  // results are then those of the earlier texts (none when nothing is
  // calculated).
  std::vector<CalcTrace::Changed> StaleInputs() const { return trace_.ChangedInputs(); }
  // Whether `control` is a result the window's calculation writes.
  bool IsResult(const Control& control) const;
  // Whether `control` shows a result of a calculation whose inputs have
  // changed since: the view greys it.
  bool ShowsStaleResult(const Control& control) const;
  // What a road hands on besides texts: where they came from was stale
  // (its own inputs changed since its calculation, or it had itself been
  // handed stale results). Empty when all is current.
  std::string StaleOrigin() const;
  // A road filled this window from a stale calculation (`origin` says which
  // and what changed): said beside `field`, among the hints and so in the
  // memorial, for as long as the window is open.
  void ReceivedFromStale(const Control& field, std::string origin);

  WindowHost& host() const { return host_; }
  char32_t separator() const { return format_.separator; }

  // The texts a result field can show, beyond numbers: every field is laid
  // out wide enough for the widest of them.
  struct FieldTexts {
    const Control* field;
    std::vector<std::string> texts;
  };
  virtual std::vector<FieldTexts> TextsWritten() const { return {}; }

  // The hints of this window's state, in the order of its fields.
  virtual void ListHints(std::vector<Hint>& hints) const { (void)hints; }

  // Called by each control's constructor.
  void Register(Control& control);
  // Called by a control whose text or lines a handler (or anyone) set.
  void Wrote(const Control& control) {
    if (trace_.running()) trace_.Wrote(control);
  }

  // The calculation memorial of what the window shows: the calculation its
  // trace recorded, warned when it stopped or its inputs changed since.
  Memorial MemorialOf() const;
  const CalcTrace& trace() const { return trace_; }

  // --- data files (form_data.cpp) --------------------------------------
  // What a data file of this window holds: its edit fields and combos in
  // the order the window declared them, but not the results its
  // calculation writes (the trace's outputs).
  std::vector<Control*> DataFields() const;
  // Opens `file`, read from `path`, in this window: checked whole first
  // (ProblemFor); when it does not fit, its message shows, nothing changes
  // and the answer is false. Else it is applied (ApplyData) and becomes the
  // window's file.
  bool OpenDataFile(const DataFile& file, const std::string& path);
  // The buttons at the foot of a calculation window (null in other windows).
  Control* memorialButton() const { return memorialButton_; }
  Button* saveDataButton() const { return saveDataButton_.get(); }
  Button* openDataButton() const { return openDataButton_.get(); }

 protected:
  // Reads a control's text as a number (conversion error naming the text;
  // the boundary then points the person at that control).
  Ext Num(const Control& control) const;
  // Writes a value in the general format.
  void Put(Control& control, Real value) const {
    control.setText(ShowNumber(value, separator()));
  }
  // A value as the window writes it.
  std::string Text(Real value) const { return ShowNumber(value, separator()); }
  // A result: `value`, the value of its step, becomes what `field` shows as
  // its output declares (rounded, in ‰), the memorial's step says so, and
  // `field` shows it. A field that is no output of the trace is a fault of
  // the program (std::logic_error).
  void Show(Control& field, Real& value);

  // The trace a calculation handler records its steps in.
  CalcTrace& Trace() { return trace_; }
  // A calculation starts (common/calc_trace.h): the memorial button, when
  // the window has one, becomes usable.
  void BeginTrace(std::string heading, std::vector<CalcTrace::Input> inputs);
  // A later handler builds on the calculation (CalcTrace::Continue); with no
  // calculation recorded it begins one.
  void ContinueTrace(std::string heading, std::vector<CalcTrace::Input> inputs);
  // The window no longer shows a calculation: the memorial button is
  // disabled again.
  void ClearTrace();
  // `button` saves the memorial: disabled until a calculation has run. The
  // data-file buttons are added beside it.
  void UseMemorialButton(Control& button);
  // The drawings of what the window shows now, for the memorial.
  virtual std::vector<MemorialDrawing> MemorialDrawings() const { return {}; }

 private:
  void ShowErrorSafely(const std::string& text) noexcept;
  // The part of the trace a handler ran ends, normally or stopped.
  void EndTrace(const std::string* message) noexcept;
  // The memorial button: asks the host where to save, and writes.
  void SaveMemorial();
  // The data-file buttons: ask the host where, and write or read.
  void SaveData();
  void OpenData();

  WindowHost& host_;
  const NumberFormat& format_;
  // The field whose text failed to read in the handler running now.
  mutable const Control* badField_ = nullptr;
  std::string className_;
  std::string caption_;
  std::vector<Control*> controls_;
  bool closed_ = false;
  CalcTrace trace_;
  Control* memorialButton_ = nullptr;
  std::unique_ptr<Button> saveDataButton_;
  std::unique_ptr<Button> openDataButton_;
  // The data file last opened or saved in this window: the name offered.
  std::string dataPath_;
  // Handed stale results by a road: the field and what was stale.
  const Control* receivedField_ = nullptr;
  std::string receivedOrigin_;
};

}  // namespace dorva
