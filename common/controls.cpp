/*
 * Keeps the state of a window's controls and tells the owning form about changes to it. A control
 * registers itself while it is constructed, and a later change of its text or lines ends in
 * Form::Wrote. The concrete kinds only choose a starting state, and they set it through the same
 * setters, so the form also hears of starting texts. Shown, enabled and read-only flags are kept
 * without telling the form.
 */
#include "common/controls.h"

#include "common/form.h"

namespace dorva {

const char* KindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::Edit: return "edit";
    case ControlKind::Combo: return "combo";
    case ControlKind::Memo: return "memo";
    case ControlKind::Button: return "button";
    case ControlKind::Label: return "label";
    case ControlKind::Group: return "group";
    case ControlKind::Picture: return "picture";
    case ControlKind::MenuEntry: return "menu";
  }
  return "control";
}

Control::Control(Form& owner, ControlKind kind, std::string name, Control* parent)
    : owner_(owner), kind_(kind), name_(std::move(name)), parent_(parent) {
  // Runs before the derived constructor body, so at this point the control has its name, kind and
  // parent but no starting text yet.
  owner_.Register(*this);
}

// A memo without lines and a memo with one empty line both give an empty text.
std::string Control::text() const {
  if (kind_ != ControlKind::Memo) return text_;
  std::string out;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (i) out += '\n';
    out += lines_[i];
  }
  return out;
}

void Control::clearLines() {
  lines_.clear();
  owner_.Wrote(*this);
}

void Control::addLine(std::string line) {
  lines_.push_back(std::move(line));
  // The form is told after the change, so that it finds the new contents if it reads the control.
  owner_.Wrote(*this);
}

void Control::setLines(std::vector<std::string> lines) {
  lines_ = std::move(lines);
  owner_.Wrote(*this);
}

void Control::setText(std::string text) {
  if (kind_ != ControlKind::Memo) {
    text_ = std::move(text);
    owner_.Wrote(*this);
    return;
  }
  // A memo's text is split at line feeds, and a carriage return before one is dropped. The form is
  // told once, after the last line.
  lines_.clear();
  std::size_t start = 0;
  while (true) {
    std::size_t nl = text.find('\n', start);
    std::string line = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (nl == std::string::npos) {
      // A final line feed ends the last line and starts no new one: "a\nb\n" gives "a" and "b". So
      // lines ending in an empty one do not survive a round trip through text().
      if (!line.empty() || start == 0) lines_.push_back(line);
      break;
    }
    lines_.push_back(line);
    start = nl + 1;
  }
  // The loop stores one empty line for an empty text; a memo set to nothing must have none.
  if (text.empty()) lines_.clear();
  owner_.Wrote(*this);
}

bool Control::reachable() const {
  for (const Control* c = this; c; c = c->parent_) {
    if (!c->shown_ || !c->enabled_) return false;
  }
  return true;
}

// Looks only at the kind and the read-only flag; whether a person can get to the control is for
// reachable() to say.
bool Control::editable() const {
  switch (kind_) {
    case ControlKind::Edit:
    case ControlKind::Combo: return !readOnly_;
    case ControlKind::Memo: return !readOnly_;
    default: return false;
  }
}

Edit::Edit(Form& f, std::string name, Control* parent, std::string text)
    : Control(f, ControlKind::Edit, std::move(name), parent) {
  Start(std::move(text));
}

ComboBox::ComboBox(Form& f, std::string name, Control* parent, std::string text,
                   std::vector<std::string> items)
    : Control(f, ControlKind::Combo, std::move(name), parent) {
  // The starting text is not looked up in the items, so it may be a prompt that is not among them.
  Start(std::move(text));
  setItems(std::move(items));
}

Memo::Memo(Form& f, std::string name, Control* parent, bool readOnly)
    : Control(f, ControlKind::Memo, std::move(name), parent) {
  setReadOnly(readOnly);
}

Button::Button(Form& f, std::string name, Control* parent, std::string caption)
    : Control(f, ControlKind::Button, std::move(name), parent) {
  setText(std::move(caption));
}

Label::Label(Form& f, std::string name, Control* parent, std::string caption)
    : Control(f, ControlKind::Label, std::move(name), parent) {
  setText(std::move(caption));
}

Group::Group(Form& f, std::string name, Control* parent, std::string caption)
    : Control(f, ControlKind::Group, std::move(name), parent) {
  setText(std::move(caption));
}

Picture::Picture(Form& f, std::string name, Control* parent)
    : Control(f, ControlKind::Picture, std::move(name), parent) {}

MenuEntry::MenuEntry(Form& f, std::string name, Control* parent, std::string caption)
    : Control(f, ControlKind::MenuEntry, std::move(name), parent) {
  setText(std::move(caption));
}

}  // namespace dorva
