// Headless controls: the state a window shows, without any toolkit.
//
// A control has a name (as the window names it), a kind, a text (the caption
// of a label, button, group or menu entry; the contents of an edit field or
// combo; the lines of a memo), and its own shown and enabled flags. Groups
// (panels, group boxes) hold other controls: a person can reach a control
// only when it and every group around it are shown and enabled.
//
// Handlers change controls through these setters; the Qt binding and the
// scenario runner read them. Setting a text from code never runs a handler;
// it tells the owning form (Form::Wrote), whose calculation trace keeps the
// results a calculation wrote.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace dorva {

class Form;

enum class ControlKind { Edit, Combo, Memo, Button, Label, Group, Picture, MenuEntry };

const char* KindName(ControlKind kind);

class Control {
 public:
  Control(Form& owner, ControlKind kind, std::string name, Control* parent);
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control() = default;

  const std::string& name() const { return name_; }
  ControlKind kind() const { return kind_; }
  Control* parent() const { return parent_; }
  Form& owner() const { return owner_; }

  // The text; for a memo, its lines joined with line feeds.
  std::string text() const;
  void setText(std::string text);

  bool shown() const { return shown_; }
  bool enabled() const { return enabled_; }
  void Show() { shown_ = true; }
  void Hide() { shown_ = false; }
  void setShown(bool shown) { shown_ = shown; }
  void setEnabled(bool enabled) { enabled_ = enabled; }

  // Shown and enabled, with every group around it.
  bool reachable() const;

  // Memo lines (a memo's text is made of them).
  const std::vector<std::string>& lines() const { return lines_; }
  void clearLines();
  void addLine(std::string line);
  void setLines(std::vector<std::string> lines);

  // Combo items, in order.
  const std::vector<std::string>& items() const { return items_; }
  void setItems(std::vector<std::string> items) { items_ = std::move(items); }

  // The text it starts with (a combo's "Selecionar").
  const std::string& initialText() const { return initialText_; }

  // What pointing at it tells a person (a tooltip); empty for nothing.
  const std::string& tip() const { return tip_; }
  void setTip(std::string tip) { tip_ = std::move(tip); }

  // The handler a person's action runs: a button's or menu entry's click, a
  // combo's change. Empty when the control has none.
  std::function<void()> handler;

  // Whether a person can type into it (edit fields, combos, editable memos).
  bool editable() const;
  bool readOnly() const { return readOnly_; }
  void setReadOnly(bool readOnly) { readOnly_ = readOnly; }

 protected:
  // Sets the text it starts with (constructors only).
  void Start(std::string text) {
    initialText_ = text;
    setText(std::move(text));
  }

 private:
  Form& owner_;
  ControlKind kind_;
  std::string name_;
  Control* parent_;
  std::string text_;
  std::vector<std::string> lines_;
  std::vector<std::string> items_;
  std::string initialText_;
  std::string tip_;
  bool shown_ = true;
  bool enabled_ = true;
  bool readOnly_ = false;
};

// Kinds with their usual starting state. `parent` is the group they sit in.
struct Edit : Control {
  Edit(Form& f, std::string name, Control* parent = nullptr, std::string text = {});
};
struct ComboBox : Control {
  ComboBox(Form& f, std::string name, Control* parent, std::string text,
           std::vector<std::string> items);
};
struct Memo : Control {
  Memo(Form& f, std::string name, Control* parent = nullptr, bool readOnly = false);
};
struct Button : Control {
  Button(Form& f, std::string name, Control* parent, std::string caption);
};
struct Label : Control {
  Label(Form& f, std::string name, Control* parent, std::string caption);
};
struct Group : Control {
  Group(Form& f, std::string name, Control* parent = nullptr, std::string caption = {});
};
struct Picture : Control {
  Picture(Form& f, std::string name, Control* parent = nullptr);
};
struct MenuEntry : Control {
  MenuEntry(Form& f, std::string name, Control* parent, std::string caption);
};

}  // namespace dorva
