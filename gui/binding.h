// The link between a form model and the Qt widgets that show it.
//
// A view creates each widget through the binding, by the name of the model
// control it shows. From then on the binding carries a person's actions to
// the model (typing into a field, pressing a button, picking or typing in a
// combo) and, after every such event, copies the model's whole state back to
// the widgets with their signals blocked, so that a text set by code never
// looks like a person's edit. When the model reports that it has been
// closed, the binding closes the window.
#pragma once

#include <deque>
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

  // Each creates the widget of the named control (which must exist in the
  // form and be of the matching kind: std::logic_error otherwise) and binds
  // it. The widget has no parent yet; the caller puts it in a layout.
  QLineEdit* Edit(const char* name);
  QComboBox* Combo(const char* name);
  QPlainTextEdit* Memo(const char* name);
  QPushButton* Button(const char* name);
  // A label; `richText`, when given, is shown in place of the model's
  // caption (for subscripts and symbols), while the model still decides
  // whether it is shown and enabled.
  QLabel* Label(const char* name, const QString& richText = {});
  QGroupBox* Group(const char* name);
  // A group without a caption, drawn as a frame.
  QFrame* Panel(const char* name);
  QWidget* Picture(const char* name, PictureKind kind);
  QWidget* Picture(const char* name, PictureFn paint, QSize sizeHint);
  // Fills `bar` with every menu entry of the form: top-level entries with
  // sub-entries become menus, the others act when chosen.
  void Menu(QMenuBar& bar);

  // The widget bound to a control name (null when it has none).
  QWidget* WidgetOf(const std::string& name) const;
  QAction* ActionOf(const std::string& name) const;

  // Copies the model's state to every bound widget, signals blocked; closes
  // the window once the model has been closed.
  void Sync();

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
  };

  Control& Need(const char* name, ControlKind kind) const;
  Entry& Add(Control& control, QWidget* widget, QAction* action = nullptr);
  Entry* EntryFor(const QObject* object);
  void SyncEntry(Entry& entry);

  // Widget to model.
  void OnEdited(Entry& entry, const QString& text);
  void OnComboEdited(Entry& entry, QComboBox& combo, const QString& text);
  void OnComboPicked(Entry& entry, const QString& text);
  void OnClicked(Control& control);
  // Runs after every event from a person.
  void AfterEvent() { Sync(); }

  Form& form_;
  QWidget& window_;
  std::deque<Entry> entries_;  // a deque: entries keep their address
  // Text and selection of a combo just before a key changed it: telling a
  // typed character from a deletion decides whether to complete.
  QString keyText_;
  int keySelected_ = -1;
};

// `text` without its accelerator marks ("&&" stays as one "&").
QString StripAccelerator(const QString& text);

}  // namespace dorva::gui
