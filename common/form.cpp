/*
 * Runs a window's handlers behind one error boundary and keeps the record of its calculation.
 * Dispatch calls a handler, which can read fields with Num, start a trace with BeginTrace and put
 * results with Show; Dispatch then closes the trace through EndTrace, with the message when the
 * handler threw. trace_ feeds the hints about stale results, the memorial and the enabled state of
 * its button, while badField_ carries the field that failed to parse from Num to Dispatch.
 */
#include "common/form.h"

#include <cstdio>
#include <exception>
#include <new>
#include <stdexcept>

#include "common/errors.h"
#include "common/term.h"
#include "common/utf8.h"

namespace dorva {

Form::Form(WindowHost& host, const NumberFormat& format, std::string className,
           std::string caption)
    : host_(host), format_(format), className_(std::move(className)),
      caption_(std::move(caption)) {
  // Built now, so that the error boundary never allocates to show them.
  OutOfMemoryText();
  InternalErrorText();
}

namespace {

// "Mq: 20 → 60; bw: 0,2 → 0,25", the texts as read and as they are now.
std::string ChangedList(const std::vector<CalcTrace::Changed>& changed) {
  std::string list;
  for (const CalcTrace::Changed& c : changed) {
    list += (list.empty() ? "" : "; ") + c.name + ": " + (c.read.empty() ? "vazio" : c.read) +
            " → " + (c.now.empty() ? "vazio" : c.now);
  }
  return list;
}

}  // namespace

// Only the address is kept, so the control must stay alive while Find may walk the list.
void Form::Register(Control& control) { controls_.push_back(&control); }

std::vector<Hint> Form::Hints() const noexcept {
  std::vector<Hint> hints;
  try {
    if (receivedField_) {
      hints.push_back(
          {receivedField_, "Recebido de um cálculo desatualizado: " + receivedOrigin_, true});
    }
    ListHints(hints);
    if (const std::vector<CalcTrace::Changed> changed = StaleInputs(); !changed.empty()) {
      // One hint covers the whole list of changes and hangs on the first changed field.
      hints.push_back({changed.front().field,
                       "Dados alterados depois do cálculo: os resultados são do cálculo "
                       "anterior (" + ChangedList(changed) + ")"});
    }
  } catch (...) {
    // Out of memory while listing: what was listed stands.
  }
  return hints;
}

bool Form::IsResult(const Control& control) const {
  for (const CalcTrace::Output& out : trace_.outputs()) {
    if (out.field == &control) return true;
  }
  return false;
}

bool Form::ShowsStaleResult(const Control& control) const {
  return trace_.ran() && IsResult(control) && !StaleInputs().empty();
}

// Empty when this window's inputs are unchanged and nothing stale was received; ReceivedFromStale
// ignores an empty origin. The text includes the origin this window itself received, joined with
// "; ", so the trail is kept when a value goes through several windows.
std::string Form::StaleOrigin() const {
  std::string origin;
  if (const std::vector<CalcTrace::Changed> changed = StaleInputs(); !changed.empty()) {
    // "DORVA - Dimensionamento da Seção Retangular" is named by what follows the dash.
    std::string window = caption_;
    if (std::size_t dash = window.find(" - "); dash != std::string::npos) window.erase(0, dash + 3);
    origin = "em \"" + window + "\", dados alterados depois do cálculo (" +
             ChangedList(changed) + ")";
  }
  if (receivedField_) origin += (origin.empty() ? "" : "; ") + receivedOrigin_;
  return origin;
}

void Form::ReceivedFromStale(const Control& field, std::string origin) {
  if (origin.empty()) return;
  receivedField_ = &field;
  receivedOrigin_ = std::move(origin);
}

void Form::BeginTrace(std::string heading, std::vector<CalcTrace::Input> inputs) {
  trace_.Begin(std::move(heading), separator(), std::move(inputs));
  // The memorial states what the window says beside its fields (when the
  // calculation is written out at all).
  if (Writing()) {
    for (const Hint& hint : Hints()) trace_.Note("Aviso: " + hint.text);
  }
  if (memorialButton_) memorialButton_->setEnabled(true);
}

void Form::ContinueTrace(std::string heading, std::vector<CalcTrace::Input> inputs) {
  if (!trace_.ran()) return BeginTrace(std::move(heading), std::move(inputs));
  trace_.Continue(std::move(heading), std::move(inputs));
}

void Form::ClearTrace() {
  trace_.Clear();
  if (memorialButton_) memorialButton_->setEnabled(false);
}

void Form::UseMemorialButton(Control& button) {
  memorialButton_ = &button;
  button.setEnabled(trace_.ran());
  button.handler = [this] { SaveMemorial(); };
  // A later call moves the memorial to another button but keeps the two data buttons already made.
  if (saveDataButton_) return;
  saveDataButton_ = std::make_unique<Button>(*this, "btnSalvarDados", nullptr, "Salvar dados");
  saveDataButton_->setTip(
      "Salva os textos dos campos e das listas desta janela num arquivo (Ctrl+S)");
  saveDataButton_->handler = [this] { SaveData(); };
  openDataButton_ = std::make_unique<Button>(*this, "btnAbrirDados", nullptr, "Abrir dados");
  openDataButton_->setTip(
      "Preenche os campos e as listas desta janela com os de um arquivo de dados (Ctrl+O)");
  openDataButton_->handler = [this] { OpenData(); };
}

void Form::EndTrace(const std::string* message) noexcept {
  // Nothing to close when the handler began no trace.
  if (!trace_.running()) return;
  try {
    if (message) {
      // Num may have marked a control that belongs to another window; the trace is given only a
      // field of this one.
      const Control* field = badField_ && &badField_->owner() == this ? badField_ : nullptr;
      trace_.Stop(*message, field);
    } else {
      trace_.End();
    }
    if (Writing()) trace_.SetDrawings(MemorialDrawings());
  } catch (...) {
    // Nothing reliable can be said of this calculation any longer.
    trace_.Clear();
    if (memorialButton_) memorialButton_->setEnabled(false);
  }
}

Memorial Form::MemorialOf() const { return trace_.Build(caption_, MemorialDate()); }

void Form::SaveMemorial() {
  if (!trace_.ran()) return;
  const Memorial memorial = MemorialOf();
  // "DORVA - Dimensionamento da Seção T" offers "Memorial - Dimensionamento da Seção T.pdf".
  std::string name = caption_;
  if (std::size_t dash = name.find(" - "); dash != std::string::npos) name.erase(0, dash + 3);
  const std::optional<std::string> path =
      host_.AskSavePath("Salvar memorial de cálculo", "Memorial - " + name + ".pdf");
  if (!path) return;
  const WriteResult result = host_.WriteMemorial(memorial, WithPdfSuffix(*path));
  // A failed write comes back as a result, not an exception, so the box is shown from here and
  // Dispatch sees a handler that ended normally.
  if (!result) ShowErrorSafely(MemorialNotWrittenText(result.failure));
}

Control* Form::Find(std::string_view name) const {
  for (Control* c : controls_) {
    if (c->name() == name) return c;
  }
  return nullptr;
}

// Called from the catch blocks of Dispatch, where a second exception would escape the boundary.
void Form::ShowErrorSafely(const std::string& text) noexcept {
  try {
    host_.ShowError(text);
  } catch (...) {
    // The box itself could not be shown (no memory left for it): the
    // program goes on without it rather than end.
    std::fputs("dorva: an error message could not be shown\n", stderr);
  }
}

Ext Form::Num(const Control& control) const {
  // Noted before parsing, so the trace hears of the field even when its text is refused.
  trace_.Read(control);
  try {
    return ReadNumber(control.text(), separator());
  } catch (const DorvaError&) {
    badField_ = &control;
    throw;
  }
}

// `value` is changed in place, so what the caller computes next starts from the figure shown. The
// field must be an output tied to a step of the trace; otherwise a logic_error is thrown, which
// Dispatch reports as an internal error.
void Form::Show(Control& field, Real& value) {
  const CalcTrace::Output* output = trace_.OutputOf(field);
  if (!output || output->step.empty()) {
    throw std::logic_error(className_ + "." + field.name() + " is not a result of a step");
  }
  using Shows = CalcTrace::Shows;
  switch (output->shows) {
    case Shows::AsIs: break;
    case Shows::Rounded2: value = RoundTo2(value); break;
    case Shows::Rounded3: value = RoundTo3(value); break;
    case Shows::PerMille2:
      // 0.00215 becomes 2.15 before RoundTo2, and the caller's variable keeps the thousandfold
      // figure.
      value = value * 1000;
      value = RoundTo2(value);
      break;
  }
  trace_.Shown(output->step, value, CalcTrace::HowShown(output->shows),
               output->shows == Shows::PerMille2 ? output->unit : std::string());
  Put(field, value);
}

void Form::Dispatch(const std::function<void()>& handler) {
  if (!handler) return;
  // Forgets a field left by an earlier handler, which could otherwise get the focus for an
  // unrelated error.
  badField_ = nullptr;
  try {
    handler();
    EndTrace(nullptr);
  } catch (const DorvaError& e) {
    std::string text;
    try {
      // Building the text may itself run out of memory; the text prepared in the constructor is
      // used then.
      text = MessageBoxText(e.message());
    } catch (...) {
      EndTrace(&OutOfMemoryText());
      ShowErrorSafely(OutOfMemoryText());
      return;
    }
    // EndTrace reads badField_, so it comes before the reset below.
    EndTrace(&text);
    ShowErrorSafely(text);
    // Only a field of this window that is still there to type into.
    const Control* field = badField_;
    badField_ = nullptr;
    // A conversion error that did not come through Num leaves field null, and then the focus is
    // not moved.
    if (e.kind() == ErrorKind::Conversion && field && &field->owner() == this) {
      try {
        host_.FocusField(*field);
      } catch (...) {
        std::fputs("dorva: the field could not take the focus\n", stderr);
      }
    }
  } catch (const std::bad_alloc&) {
    EndTrace(&OutOfMemoryText());
    ShowErrorSafely(OutOfMemoryText());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "dorva: internal error in %s: %s\n", className_.c_str(), e.what());
    EndTrace(&InternalErrorText());
    ShowErrorSafely(InternalErrorText());
  } catch (...) {
    std::fprintf(stderr, "dorva: internal error in %s\n", className_.c_str());
    EndTrace(&InternalErrorText());
    ShowErrorSafely(InternalErrorText());
  }
}

void Form::Click(Control& control) { Dispatch(control.handler); }

// Replaces the text in one go, so a combo's handler runs once; for other kinds no handler runs.
void Form::EditText(Control& control, std::string text) {
  control.setText(std::move(text));
  if (control.kind() == ControlKind::Combo) Dispatch(control.handler);
}

void Form::TypeText(Control& control, std::string_view text) {
  // Goes by code point, not by byte, so an accented letter is not split. A combo's handler runs
  // after each one: typing "12" into an empty combo runs it with "1", then with "12".
  for (char32_t c : Utf8ToU32(text)) {
    if (control.kind() == ControlKind::Memo) {
      std::string all = control.text() + CharToUtf8(c);
      control.setText(all);
      continue;
    }
    // The text is read afresh each time, so typing goes on from whatever the handler left there.
    control.setText(control.text() + CharToUtf8(c));
    if (control.kind() == ControlKind::Combo) Dispatch(control.handler);
  }
}

void Form::Pick(Control& combo, const std::string& item) {
  combo.setText(item);
  Dispatch(combo.handler);
}

}  // namespace dorva
