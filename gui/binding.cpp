/*
 * Ties the controls of a Form, the model, to Qt widgets and menu actions. A binding method makes
 * the widget, Add records it in entries_ and syncs it once, and its signals are connected after
 * that. What the person does goes from the signal to the form's EditText, Pick or Click and then
 * to AfterEvent; Sync brings the model's state back into the entries with signals blocked, so
 * nothing runs in a circle. An entry remembers the text last shown, so a field is rewritten only
 * when the model's text differs. Enter, Esc and completion keys are dealt with in eventFilter.
 */
#include "gui/binding.h"
#include "gui/qt_text.h"

#include <stdexcept>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>

namespace dorva::gui {

namespace {

QStringList ToList(const std::vector<std::string>& items) {
  QStringList out;
  for (const std::string& item : items) out << ToQt(item);
  return out;
}

}  // namespace

// Drops the mark of an accelerator and keeps its letter: "&Abrir" gives "Abrir". A doubled mark
// stands for the character itself, so "a && b" gives "a & b", and a single one at the very end is
// dropped.
QString StripAccelerator(const QString& text) {
  QString out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    // Steps onto the character after the mark, which is then added unseen; that is how the second
    // of two marks survives.
    if (text[i] == u'&' && i + 1 < text.size()) ++i;
    else if (text[i] == u'&') continue;
    out += text[i];
  }
  return out;
}

// The window is the parent and deletes the binding with itself. The form is only referenced and
// must live as long. The filter on the window is there for its Close event.
Binding::Binding(Form& form, QWidget& window) : QObject(&window), form_(form), window_(window) {
  window_.installEventFilter(this);
}

// Every binding method passes through here before it makes a widget. A control of another form, or
// of another kind, is a mistake in the program and throws, so the casts by kind further down can
// rely on it.
Control& Binding::Own(Control& control, ControlKind kind) const {
  if (&control.owner() != &form_) {
    throw std::logic_error("Binding: " + control.name() + " is not a control of " +
                           form_.className());
  }
  if (control.kind() != kind) {
    throw std::logic_error("Binding: " + form_.className() + "." + control.name() + " is a " +
                           KindName(control.kind()) + ", not a " + KindName(kind));
  }
  return control;
}

// Records one control with either its widget or its action; a second binding of the same control
// throws. The focus policy is remembered here for SetInert to restore, so a method that changes it
// must do so before calling Add. Signal handlers keep references to the entry, so entries_ must
// not move its elements when it grows.
Binding::Entry& Binding::Add(Control& control, QWidget* widget, QAction* action) {
  for (const Entry& e : entries_) {
    if (e.control == &control) {
      throw std::logic_error("Binding: " + form_.className() + "." + control.name() +
                             " is bound twice");
    }
  }
  if (widget) widget->setObjectName(ToQt(control.name()));
  if (action) action->setObjectName(ToQt(control.name()));
  entries_.push_back(Entry{&control, widget, action, {}, {}, {},
                           widget ? widget->focusPolicy() : Qt::NoFocus, false, nullptr, {}, {}});
  // Shows the model's state at once, before the caller connects any signals.
  SyncEntry(entries_.back());
  return entries_.back();
}

Binding::Entry* Binding::EntryFor(const QObject* object) {
  for (Entry& e : entries_) {
    if (e.widget == object) return &e;
  }
  return nullptr;
}

// Null for a menu entry, which has only an action, and for a control not bound yet.
QWidget* Binding::WidgetOf(const Control& control) const {
  for (const Entry& e : entries_) {
    if (e.control == &control) return e.widget;
  }
  return nullptr;
}

QAction* Binding::ActionOf(const Control& control) const {
  for (const Entry& e : entries_) {
    if (e.control == &control) return e.action;
  }
  return nullptr;
}

// An unknown name and a control without a widget both give null.
QWidget* Binding::WidgetOf(const std::string& name) const {
  const Control* control = form_.Find(name);
  return control ? WidgetOf(*control) : nullptr;
}

QAction* Binding::ActionOf(const std::string& name) const {
  const Control* control = form_.Find(name);
  return control ? ActionOf(*control) : nullptr;
}

// A menu entry counts as bound through its action, so this is complete only after Menu() has run.
std::vector<const Control*> Binding::Unbound() const {
  std::vector<const Control*> out;
  for (const Control* c : form_.controls()) {
    if (!WidgetOf(*c) && !ActionOf(*c)) out.push_back(c);
  }
  return out;
}

// The button for Enter in every field that has none of its own.
void Binding::SetEnterButton(dorva::Button& button) {
  enterButton_ = static_cast<dorva::Button*>(&Own(button, ControlKind::Button));
}

void Binding::SetEnterButton(const Control& field, dorva::Button& button) {
  Own(button, ControlKind::Button);
  if (&field.owner() != &form_) {
    throw std::logic_error("Binding: " + field.name() + " is not a control of " +
                           form_.className());
  }
  // The field need not be bound yet; it is matched by its control when Enter is pressed. If a
  // field is given twice, the later button wins.
  enterButtons_.emplace_back(&field, &button);
}

// Chains the widgets pair by pair, so all controls of the list must be bound to widgets before.
void Binding::TabOrder(const std::vector<const Control*>& order) {
  QWidget* previous = nullptr;
  for (const Control* c : order) {
    QWidget* w = WidgetOf(*c);
    if (!w) {
      throw std::logic_error("Binding: " + form_.className() + "." + c->name() +
                             " is in the tab order but has no widget");
    }
    if (previous) QWidget::setTabOrder(previous, w);
    else firstInTabOrder_ = w;
    previous = w;
  }
}

// Picks the widget by the control's kind, for callers that need nothing special. Menu entries have
// no widget and throw; Menu() binds them.
QWidget* Binding::Bind(Control& control) {
  switch (control.kind()) {
    case ControlKind::Edit: return Edit(static_cast<dorva::Edit&>(control));
    case ControlKind::Combo: return Combo(static_cast<dorva::ComboBox&>(control));
    case ControlKind::Memo: return Memo(static_cast<dorva::Memo&>(control));
    case ControlKind::Button: return Button(static_cast<dorva::Button&>(control));
    case ControlKind::Label: return Label(static_cast<dorva::Label&>(control));
    case ControlKind::Group: {
      auto& group = static_cast<dorva::Group&>(control);
      // Decided once, from the text at binding time: a group without a title becomes a plain
      // frame, and a title given later would not show there.
      if (control.text().empty()) return Panel(group);
      return Group(group);
    }
    case ControlKind::Picture:
      return Picture(static_cast<dorva::Picture&>(control), PictureKind::Blank);
    case ControlKind::MenuEntry: break;
  }
  throw std::logic_error("Binding: " + control.name() + " is a menu entry, not a widget");
}

QLineEdit* Binding::Edit(dorva::Edit& field) {
  Control& control = Own(field, ControlKind::Edit);
  auto* edit = new QLineEdit;
  edit->installEventFilter(this);
  Entry& entry = Add(control, edit);
  // textEdited comes only from the person's typing, not from setText, so what SyncEntry writes
  // does not come back as an edit.
  connect(edit, &QLineEdit::textEdited, this,
          [this, &entry](const QString& text) { OnEdited(entry, text); });
  return edit;
}

QComboBox* Binding::Combo(dorva::ComboBox& box) {
  Control& control = Own(box, ControlKind::Combo);
  auto* combo = new QComboBox;
  // Comes first, as a combo has a line edit only while it is editable, and the calls below need
  // one.
  combo->setEditable(true);
  // Completion is done here, by the program's own rule.
  combo->setCompleter(nullptr);
  // Typed text goes to the model only and is not added to the list.
  combo->setInsertPolicy(QComboBox::NoInsert);
  // The wheel over a combo without the focus neither focuses nor changes it.
  combo->setFocusPolicy(Qt::StrongFocus);
  // The combo, not its line edit, has the focus and gets the keys first.
  combo->installEventFilter(this);
  Entry& entry = Add(control, combo);
  connect(combo->lineEdit(), &QLineEdit::textEdited, this,
          [this, &entry, combo](const QString& text) { OnComboEdited(entry, *combo, text); });
  // Sent only when the person picks an item, also when it is the current one again.
  connect(combo, &QComboBox::textActivated, this,
          [this, &entry](const QString& text) { OnComboPicked(entry, text); });
  return combo;
}

QPlainTextEdit* Binding::Memo(dorva::Memo& memoControl) {
  Control& control = Own(memoControl, ControlKind::Memo);
  // No event filter here: Enter makes a new line and does not press a button.
  auto* memo = new QPlainTextEdit;
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Entry& entry = Add(control, memo);
  // Unlike textEdited, textChanged is also sent for setPlainText; SyncEntry blocks the memo's
  // signals around its own writing, so only the person's changes arrive here.
  connect(memo, &QPlainTextEdit::textChanged, this, [this, &entry, memo] {
    form_.EditText(*entry.control, memo->toPlainText().toStdString());
    // The model keeps lines; what it made of the text is what is shown now,
    // so the person's unfinished line is not written back over.
    entry.text = entry.control->text();
    AfterEvent();
  });
  return memo;
}

QPushButton* Binding::Button(dorva::Button& buttonControl) {
  Control& control = Own(buttonControl, ControlKind::Button);
  auto* button = new QPushButton;
  // Enter is dealt with by the field it is pressed in, never by a default
  // button of the dialog.
  button->setAutoDefault(false);
  button->setDefault(false);
  Add(control, button);
  connect(button, &QPushButton::clicked, this, [this, &control] { OnClicked(control); });
  return button;
}

QLabel* Binding::Label(dorva::Label& labelControl, const QString& richText) {
  Control& control = Own(labelControl, ControlKind::Label);
  auto* label = new QLabel;
  // The format is set outright, so a plain text that happens to look like markup is shown as it
  // stands.
  if (!richText.isEmpty()) label->setTextFormat(Qt::RichText);
  else label->setTextFormat(Qt::PlainText);
  Entry& entry = Add(control, label);
  entry.richText = richText;
  // Add has already synced the label with the control's own text, as the rich text was not known
  // there. The entry is synced again now that it is.
  entry.text.reset();
  SyncEntry(entry);
  return label;
}

QGroupBox* Binding::Group(dorva::Group& groupControl) {
  Control& control = Own(groupControl, ControlKind::Group);
  auto* group = new QGroupBox;
  Add(control, group);
  return group;
}

QFrame* Binding::Panel(dorva::Group& groupControl) {
  Control& control = Own(groupControl, ControlKind::Group);
  auto* frame = new QFrame;
  frame->setFrameShape(QFrame::StyledPanel);
  frame->setFrameShadow(QFrame::Raised);
  Add(control, frame);
  return frame;
}

QWidget* Binding::Picture(dorva::Picture& pictureControl, PictureKind kind) {
  // The kind gives both the drawing function and the preferred size.
  return Picture(pictureControl, PainterFor(kind), PictureSizeHint(kind));
}

QWidget* Binding::Picture(dorva::Picture& pictureControl, PictureFn paint, QSize sizeHint) {
  Control& control = Own(pictureControl, ControlKind::Picture);
  auto* picture = new PictureWidget(std::move(paint), sizeHint);
  Add(control, picture);
  return picture;
}

void Binding::Menu(QMenuBar& bar) {
  // Sub-entries of `parent` go into `menu`; a top-level entry with none is
  // an action of the bar itself.
  std::function<void(Control*, QMenu*)> fill = [&](Control* parent, QMenu* menu) {
    // One level of the menu per call: only the entries whose parent is `parent` are taken, in the
    // order of the form's controls. The first call has neither parent nor menu and so fills the
    // bar.
    for (Control* c : form_.controls()) {
      if (c->kind() != ControlKind::MenuEntry || c->parent() != parent) continue;
      bool hasChildren = false;
      // An entry that others name as their parent becomes a sub-menu; it opens and sends no click
      // to the model.
      for (Control* d : form_.controls()) hasChildren |= d->parent() == c;
      QAction* action = nullptr;
      if (hasChildren) {
        QMenu* sub = menu ? menu->addMenu(ToQt(c->text())) : bar.addMenu(ToQt(c->text()));
        sub->setObjectName(ToQt(c->name()) + QStringLiteral("Menu"));
        sub->setToolTipsVisible(true);
        action = sub->menuAction();
        // The sub-menu's own action stands for the control, so hiding, disabling or renaming the
        // control acts on the whole sub-menu.
        Add(*c, nullptr, action);
        fill(c, sub);
      } else {
        action = menu ? menu->addAction(ToQt(c->text())) : bar.addAction(ToQt(c->text()));
        Add(*c, nullptr, action);
        // `c` is captured by value, as the loop variable changes with each turn.
        connect(action, &QAction::triggered, this, [this, c] { OnClicked(*c); });
      }
    }
  };
  fill(nullptr, nullptr);
}

void Binding::OnEdited(Entry& entry, const QString& text) {
  // Noted before the model sees it: if the model keeps the text as typed, the next sync finds no
  // difference and leaves the cursor alone; if it changes the text, the difference is written.
  entry.text = text.toStdString();
  form_.EditText(*entry.control, text.toStdString());
  AfterEvent();
}

void Binding::OnComboEdited(Entry& entry, QComboBox& combo, const QString& typed) {
  // Example: "C25" with "25" selected keeps 1 character. Typing 3 gives "C3", longer than 1, so a
  // completion is looked for; Backspace gives "C", not longer, so the deleted part is not
  // completed again. With no key measured, as when pasting by mouse, the length of the model's
  // text is compared.
  QLineEdit* line = combo.lineEdit();
  // How much of the old text the edit kept: a typed character replaces the
  // selection (the completed part), a deletion removes it.
  const qsizetype kept = keySelected_ >= 0
                             ? keyText_.size() - keySelected_
                             : ToQt(entry.control->text()).size();
  // Used up: one key's measure serves one edit only.
  keySelected_ = -1;
  QString text = typed;
  // Only text added at the end is completed; typing in the middle leaves the rest alone.
  if (typed.size() > kept && line->cursorPosition() == typed.size()) {
    // The first match in list order wins, whatever the case of the letters.
    for (const std::string& item : entry.control->items()) {
      const QString candidate = ToQt(item);
      if (candidate.startsWith(typed, Qt::CaseInsensitive)) {
        // The typed letters keep their own case: "ca" with the item "CA-50" becomes "ca-50".
        text = typed + candidate.mid(typed.size());
        break;
      }
    }
  }
  if (text != typed) {
    const QSignalBlocker block(line);
    line->setText(text);
    // The added part is selected, so the next typed character replaces it, and CompletionPending
    // recognises it.
    line->setSelection(int(typed.size()), int(text.size() - typed.size()));
  }
  entry.text = text.toStdString();
  // The model gets the completed text, not only what was typed.
  form_.EditText(*entry.control, text.toStdString());
  AfterEvent();
}

void Binding::OnComboPicked(Entry& entry, const QString& text) {
  entry.text = text.toStdString();
  form_.Pick(*entry.control, text.toStdString());
  AfterEvent();
}

void Binding::OnClicked(Control& control) {
  form_.Click(control);
  AfterEvent();
}

namespace {

bool IsEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// A completion pending in a combo: the completed part is selected up to the
// end of the text.
bool CompletionPending(const QComboBox& combo) {
  const QLineEdit* line = combo.lineEdit();
  // With "C2" typed and "5" completed, start 2 plus length 1 is 3, the length of the text. A
  // selection the person made up to the end counts as well.
  return line && line->hasSelectedText() &&
         line->selectionStart() + line->selectedText().size() == line->text().size();
}

}  // namespace

// Goes back to the typed part and tells the model, which already had the completed text. False
// when nothing is pending or the combo is not bound.
bool Binding::DismissCompletion(QComboBox& combo) {
  Entry* entry = EntryFor(&combo);
  if (!entry || !CompletionPending(combo)) return false;
  QLineEdit* line = combo.lineEdit();
  const QString kept = line->text().left(line->selectionStart());
  {
    const QSignalBlocker block(line);
    line->setText(kept);
  }
  entry->text = kept.toStdString();
  form_.EditText(*entry->control, kept.toStdString());
  AfterEvent();
  return true;
}

// The field's own button goes before the general one; with neither, Enter does nothing.
void Binding::PressEnterButton(const QObject* field) {
  dorva::Button* button = enterButton_;
  for (const Entry& e : entries_) {
    if (e.widget != field) continue;
    for (const auto& [control, target] : enterButtons_) {
      if (control == e.control) button = target;
    }
  }
  // The button must be open to the person in the model and in the window: a hidden or disabled one
  // is not pressed. One without a widget is judged by the model alone.
  if (!button || !button->reachable()) return;
  QWidget* widget = WidgetOf(*button);
  if (widget && (!widget->isVisible() || !widget->isEnabled())) return;
  OnClicked(*button);
}

bool Binding::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_) {
    // The close box (or any close) closes the model too.
    if (event->type() == QEvent::Close && !form_.closed()) form_.Close();
    // The event goes on, so the window itself still closes. When Sync closes the window, the model
    // is already closed and is not closed twice.
    return false;
  }
  auto* combo = qobject_cast<QComboBox*>(watched);
  // A combo that is not bound here is left to Qt.
  if (combo && !EntryFor(combo)) combo = nullptr;

  switch (event->type()) {
    case QEvent::Wheel:
      if (combo && !combo->hasFocus()) {
        // Ignored as well as stopped, so the wheel goes on to the widget around the combo, which
        // may scroll.
        event->ignore();
        return true;
      }
      return false;
    case QEvent::KeyRelease:
      // The key's edit is done; an edit by mouse (paste) compares with the
      // model's text instead.
      if (combo) keySelected_ = -1;
      return false;
    case QEvent::KeyPress:
      break;
    default:
      return false;
  }
  const auto* key = static_cast<QKeyEvent*>(event);
  if (combo) {
    if (key->key() == Qt::Key_Escape) {
      // Esc is taken even when there is no completion to dismiss, so it does not reach the dialog
      // and close it.
      DismissCompletion(*combo);
      return true;
    }
    if (IsEnter(key->key())) {
      if (CompletionPending(*combo)) {
        // Enter takes the completion; the next Enter presses the button.
        combo->lineEdit()->deselect();
        combo->lineEdit()->end(false);
      } else {
        PressEnterButton(combo);
      }
      return true;
    }
    // Noted before the key takes effect: OnComboEdited needs the text and selection as they were
    // to tell typing from deleting.
    keyText_ = combo->lineEdit()->text();
    keySelected_ = int(combo->lineEdit()->selectedText().size());
    return false;
  }
  // Bound fields only. The line edit inside a combo is not an entry; its combo was dealt with
  // above.
  if (qobject_cast<QLineEdit*>(watched) && EntryFor(watched)) {
    if (IsEnter(key->key())) {
      PressEnterButton(watched);
      // Taken here, so the dialog does not act on the same Enter.
      return true;
    }
    // Esc in a field closes nothing.
    if (key->key() == Qt::Key_Escape) return true;
  }
  return false;
}

void Binding::Sync() {
  // Worked out before the entries, as SyncEntry greys the results by it.
  stale_ = form_.calculated() && !form_.StaleInputs().empty();
  for (Entry& e : entries_) SyncEntry(e);
  // After the entries, so that a field's hint replaces the tip that SyncEntry may just have set.
  SyncHints();
  // Last, as the close event comes back to eventFilter, which finds the form already closed.
  if (form_.closed() && window_.isVisible()) window_.close();
}

namespace {

// The warning sign drawn once for every field of the run.
const QIcon& HintIcon() {
  // Made at first use, when the application and its style exist, and never deleted, so no icon is
  // destroyed after the application at exit.
  static const QIcon* const icon = new QIcon(QApplication::style()->standardIcon(
      QStyle::SP_MessageBoxWarning));
  return *icon;
}

}  // namespace

// Gathers the hints of each edit and combo into one text, a line per hint, and touches the widget
// only when that text has changed. Other kinds of control show no mark.
void Binding::SyncHints() {
  const std::vector<Hint> hints = form_.Hints();
  for (Entry& e : entries_) {
    if (e.control->kind() != ControlKind::Edit && e.control->kind() != ControlKind::Combo) continue;
    QString text;
    for (const Hint& h : hints) {
      if (h.field != e.control) continue;
      if (!text.isEmpty()) text += QLatin1Char('\n');
      text += ToQt(h.text);
    }
    if (text == e.hint) continue;
    e.hint = text;
    QLineEdit* line = qobject_cast<QLineEdit*>(e.widget);
    if (auto* combo = qobject_cast<QComboBox*>(e.widget)) line = combo->lineEdit();
    if (!line) continue;
    if (text.isEmpty()) {
      if (e.hintMark) e.hintMark->setVisible(false);
      e.widget->setToolTip({});
      continue;
    }
    // The mark is made at the field's first hint and afterwards only shown or hidden, so a field
    // never gets two.
    if (!e.hintMark) e.hintMark = line->addAction(HintIcon(), QLineEdit::TrailingPosition);
    e.hintMark->setToolTip(text);
    e.hintMark->setVisible(true);
    e.widget->setToolTip(text);
  }
  // Called at each sync, also when the hints are the same as before.
  if (onHints) onHints(hints);
}

// Takes mouse and focus from a widget without greying it, for controls inside a disabled group.
// Groups, labels and pictures are left out. Read-only fields are the caller's part: SyncEntry sets
// them from e.inert afterwards.
void Binding::SetInert(Entry& e, bool inert) {
  QWidget* w = e.widget;
  if (!w || e.control->kind() == ControlKind::Group || e.control->kind() == ControlKind::Label ||
      e.control->kind() == ControlKind::Picture) {
    return;
  }
  // Only a change is acted on.
  if (inert == e.inert) return;
  e.inert = inert;
  if (inert) {
    // Given up first, since changing the policy does not take the focus from a widget that already
    // has it.
    if (w->hasFocus()) w->clearFocus();
    w->setFocusPolicy(Qt::NoFocus);
  } else {
    w->setFocusPolicy(e.focus);
  }
  w->setAttribute(Qt::WA_TransparentForMouseEvents, inert);
  // The inner line edit of a combo and the viewport of a memo take input
  // of their own.
  for (QWidget* child : w->findChildren<QWidget*>()) {
    child->setAttribute(Qt::WA_TransparentForMouseEvents, inert);
    if (inert) child->setFocusPolicy(Qt::NoFocus);
  }
  if (!inert) {
    if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->lineEdit()) {
      // The loop above took this policy away too; typing in the combo needs it back.
      combo->lineEdit()->setFocusPolicy(Qt::StrongFocus);
    }
  }
}

// Shows a result that no longer fits the inputs in the disabled text colour, while the field stays
// enabled and can still be selected and copied.
void Binding::SetGreyed(Entry& e, bool greyed) {
  if (greyed == e.greyed) return;
  e.greyed = greyed;
  QWidget* w = e.widget;
  // The text of a combo is drawn by its line edit, so that palette is the one to change.
  if (auto* combo = qobject_cast<QComboBox*>(w)) w = combo->lineEdit();
  if (!w) return;
  QPalette palette = w->palette();
  // Colours come from the application's palette, not the widget's own, which may already be
  // changed; otherwise the normal colour could not be restored.
  const QPalette base = QApplication::palette(w);
  palette.setColor(QPalette::Active, QPalette::Text,
                   greyed ? base.color(QPalette::Disabled, QPalette::Text)
                          : base.color(QPalette::Active, QPalette::Text));
  palette.setColor(QPalette::Inactive, QPalette::Text,
                   greyed ? base.color(QPalette::Disabled, QPalette::Text)
                          : base.color(QPalette::Inactive, QPalette::Text));
  w->setPalette(palette);
}

// Brings one entry to the model's state. The order counts: SetInert comes before the read-only
// flags that use e.inert, and `changed` is worked out before e.text is renewed at the end.
void Binding::SyncEntry(Entry& e) {
  const Control& c = *e.control;
  if (e.tip.value_or(std::string()) != c.tip()) {
    // A menu entry shows its tip in the menu and in the status bar.
    if (e.action) {
      e.action->setToolTip(ToQt(c.tip()));
      e.action->setStatusTip(ToQt(c.tip()));
    }
    if (e.widget) e.widget->setToolTip(ToQt(c.tip()));
    e.tip = c.tip();
  }
  // A menu entry has no widget, so its part ends with this block.
  if (e.action) {
    const QSignalBlocker block(e.action);
    e.action->setVisible(c.shown());
    e.action->setEnabled(c.enabled());
    if (e.text != c.text()) {
      e.action->setText(ToQt(c.text()));
      e.text = c.text();
    }
    return;
  }
  QWidget* w = e.widget;
  const QSignalBlocker block(w);
  // A widget not yet placed in its window would become a window of its own
  // if shown; it shows with its parent unless hidden here.
  if (!c.shown() || !w->isWindow()) w->setHidden(!c.shown());
  // Groups are never greyed: what they hold is made inert instead.
  w->setEnabled(c.kind() == ControlKind::Group || c.enabled());
  // One disabled group anywhere above is enough to make the control inert.
  bool groupsEnabled = true;
  for (const Control* g = c.parent(); g; g = g->parent()) groupsEnabled &= g->enabled();
  SetInert(e, !groupsEnabled);
  // e.text starts unset, which differs from every text, so the first sync writes even an empty
  // one.
  const bool changed = e.text != c.text();
  if (c.kind() == ControlKind::Edit || c.kind() == ControlKind::Memo ||
      c.kind() == ControlKind::Combo) {
    SetGreyed(e, stale_ && form_.IsResult(c));
  }
  switch (c.kind()) {
    case ControlKind::Edit: {
      auto* edit = static_cast<QLineEdit*>(w);
      edit->setReadOnly(c.readOnly() || e.inert);
      // Writing an equal text would still move the cursor and drop the selection while the person
      // types.
      if (changed) edit->setText(ToQt(c.text()));
      break;
    }
    case ControlKind::Combo: {
      auto* combo = static_cast<QComboBox*>(w);
      // Blocking the combo does not block its line edit, which is an object of its own.
      const QSignalBlocker blockLine(combo->lineEdit());
      combo->lineEdit()->setReadOnly(c.readOnly() || e.inert);
      const bool itemsChanged = e.items != c.items();
      if (itemsChanged) {
        combo->clear();
        combo->addItems(ToList(c.items()));
        // Adding to an empty list makes the first item current; a combo shows the model's text,
        // not a choice of its own.
        combo->setCurrentIndex(-1);
        e.items = c.items();
      }
      // Rebuilding the list also wiped the edit text, so it is written again even when it has not
      // changed.
      if (changed || itemsChanged) combo->setEditText(ToQt(c.text()));
      break;
    }
    case ControlKind::Memo: {
      auto* memo = static_cast<QPlainTextEdit*>(w);
      memo->setReadOnly(c.readOnly() || e.inert);
      if (changed) memo->setPlainText(ToQt(c.text()));
      break;
    }
    case ControlKind::Button:
      if (changed) static_cast<QPushButton*>(w)->setText(AsEngineersWrite(c.text()));
      break;
    case ControlKind::Label: {
      auto* label = static_cast<QLabel*>(w);
      if (!e.richText.isEmpty()) {
        if (label->text() != e.richText) label->setText(e.richText);
      } else {
        // Without a buddy a label would show the "&" itself.
        const QString text = AsEngineersWrite(c.text());
        // Done at every sync, not only on a change, because a buddy can be set after the label was
        // bound.
        label->setText(label->buddy() ? text : StripAccelerator(text));
      }
      break;
    }
    case ControlKind::Group:
      // A frame made by Panel() fails this cast and has no title to set.
      if (auto* group = qobject_cast<QGroupBox*>(w); group && changed) {
        group->setTitle(ToQt(c.text()));
      }
      break;
    case ControlKind::Picture:
      // A drawing may show the model's state: it is drawn again after every
      // event (update() only schedules it).
      w->update();
      break;
    case ControlKind::MenuEntry:
      break;
  }
  // From here on this is the text that later syncs compare with.
  e.text = c.text();
}

}  // namespace dorva::gui
