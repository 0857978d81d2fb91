// The link between a form model and the Qt widgets that show it.
//
// A view creates each widget through the binding, from the model control it
// shows (`b.Edit(form.edtBw)`, so the compiler checks the name). From then
// on the binding carries a person's actions to the model (typing into a
// field, pressing a button, picking or typing in a combo) and, after every
// such event, copies the model's whole state back to the widgets with their
// signals blocked, so that a text set by code never looks like a person's
// edit. When the model reports that it has been closed, the binding closes
// the window.
//
// Keys and the mouse follow one rule in every window: Enter in a field
// presses the calculation button that field belongs to (once an open list
// or a pending completion has taken it); Esc only dismisses an open list or
// a completion and closes nothing; the wheel changes a combo only while it
// has the focus.
//
// A disabled group (a results panel, say) is not drawn grey: the controls
// inside it keep their full-contrast look and take no input. A control
// disabled on its own (a button not yet usable) looks disabled.
#pragma once

#include <deque>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include <QObject>
#include <QString>

#include "common/form.h"
#include "gui/pictures.h"

class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace dorva::gui {

class Binding : public QObject {
  Q_OBJECT

 public:
  // `window` is the top-level widget the form is shown in.
  Binding(Form& form, QWidget& window);

  Form& form() const { return form_; }
  QWidget& window() const { return window_; }

  // Each creates the widget of `control` (a control of this binding's form:
  // std::logic_error otherwise, or when it is bound twice) and binds it. The
  // widget has no parent yet; the caller puts it in a layout.
  QLineEdit* Edit(dorva::Edit& control);
  QComboBox* Combo(dorva::ComboBox& control);
  QPlainTextEdit* Memo(dorva::Memo& control);
  QPushButton* Button(dorva::Button& control);
  // A label; `richText`, when given, is shown in place of the model's
  // caption (for subscripts and symbols), while the model still decides
  // whether it is shown and enabled.
  QLabel* Label(dorva::Label& control, const QString& richText = {});
  QGroupBox* Group(dorva::Group& control);
  // A group without a caption, drawn as a frame.
  QFrame* Panel(dorva::Group& control);
  QWidget* Picture(dorva::Picture& control, PictureKind kind);
  QWidget* Picture(dorva::Picture& control, PictureFn paint, QSize sizeHint);
  // The widget of a control of any kind but a menu entry, chosen by its
  // kind (a group with a caption as a group box, without one as a panel).
  QWidget* Bind(Control& control);
  // Fills `bar` with every menu entry of the form: top-level entries with
  // sub-entries become menus, the others act when chosen.
  void Menu(QMenuBar& bar);

  // The button that Enter in any field presses, and the one that Enter in
  // `field` presses instead.
  void SetEnterButton(dorva::Button& button);
  void SetEnterButton(const Control& field, dorva::Button& button);
  // Tab moves through the controls' widgets in this order (each must be
  // bound: std::logic_error otherwise). The first is where the cursor is
  // when the window opens.
  void TabOrder(const std::vector<const Control*>& order);
  // The widget of the first control of the tab order (null before any).
  QWidget* FirstInTabOrder() const { return firstInTabOrder_; }

  // The widget bound to a control (null when it has none).
  QWidget* WidgetOf(const Control& control) const;
  QAction* ActionOf(const Control& control) const;
  // The same by control name, for tests and tools.
  QWidget* WidgetOf(const std::string& name) const;
  QAction* ActionOf(const std::string& name) const;
  // The controls of the form that have no widget or menu action.
  std::vector<const Control*> Unbound() const;

  // Copies the model's state to every bound widget, signals blocked, marks
  // the fields the form's hints are about (a warning sign in the field, the
  // hint as its tip) and passes the hints to `onHints`; closes the window
  // once the model has been closed.
  void Sync();
  std::function<void(const std::vector<Hint>&)> onHints;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Entry {
    Control* control;
    QWidget* widget;   // null for menu entries
    QAction* action;   // menu entries only
    QString richText;
    std::optional<std::string> text;             // the model text last shown
    std::optional<std::vector<std::string>> items;  // combo items last shown
    Qt::FocusPolicy focus = Qt::NoFocus;  // the widget's own, while it takes input
    bool inert = false;                   // inside a disabled group, drawn as it is
    QAction* hintMark = nullptr;  // the warning sign in a field with a hint
    QString hint;                 // the hint it shows
    std::optional<std::string> tip;  // the model tip last shown
    bool greyed = false;  // a stale result, its text drawn grey
  };

  // `control` itself, checked to belong to this form and to be of `kind`.
  Control& Own(Control& control, ControlKind kind) const;
  Entry& Add(Control& control, QWidget* widget, QAction* action = nullptr);
  Entry* EntryFor(const QObject* object);
  void SyncEntry(Entry& entry);
  // Whether the form's results are stale, as of the last Sync.
  bool stale_ = false;
  void SyncHints();
  // A control inside a disabled group is drawn as it is (full contrast) but
  // takes no input: no focus, no editing, no clicks.
  void SetInert(Entry& entry, bool inert);
  // A result of a calculation whose inputs changed since is drawn grey.
  void SetGreyed(Entry& entry, bool greyed);

  // Widget to model.
  void OnEdited(Entry& entry, const QString& text);
  void OnComboEdited(Entry& entry, QComboBox& combo, const QString& text);
  void OnComboPicked(Entry& entry, const QString& text);
  void OnClicked(Control& control);
  // Enter in a field: presses its button when a person could press it.
  void PressEnterButton(const QObject* field);
  // Esc in a combo with a completion pending: the completed part goes.
  bool DismissCompletion(QComboBox& combo);
  // Runs after every event from a person.
  void AfterEvent() { Sync(); }

  Form& form_;
  QWidget& window_;
  QWidget* firstInTabOrder_ = nullptr;
  std::deque<Entry> entries_;  // a deque: entries keep their address
  dorva::Button* enterButton_ = nullptr;
  std::vector<std::pair<const Control*, dorva::Button*>> enterButtons_;
  // Text and selection of a combo just before a key changed it: telling a
  // typed character from a deletion decides whether to complete.
  QString keyText_;
  int keySelected_ = -1;
};

// `text` without its accelerator marks ("&&" stays as one "&").
QString StripAccelerator(const QString& text);

}  // namespace dorva::gui
