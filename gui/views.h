// The Qt windows of the forms: one modal dialog per form instance, built
// from the model by the view registered for its class.
//
// A view is a function `void BuildFormN(TFormN&, Binding&, QDialog&)` that
// creates the widgets of the form's controls through the Binding and lays
// them out in the dialog. Each view file registers the views it defines,
// with their manual pages, as ViewOf<TFormN>(); views.cpp finds them through
// the window list (app/windows.h). Opening a form without a view is a fault
// of the program (std::logic_error), which the tests catch for every window.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QDialog>

#include "common/form.h"
#include "gui/binding.h"

class QGridLayout;
class QFrame;
class QKeyEvent;
class QLabel;
class QShowEvent;

namespace dorva::gui {

class ScreenFit;

// The dialog of one form: closing it by its close box closes the model; the
// model closing (its "&Fechar" button) closes the dialog. Esc closes nothing.
// It never gets smaller than its contents need, whatever minimum its view
// chose, as controls appear and at any font size or scale, while the screen
// has room; on a smaller screen it scrolls (ScreenFit).
class FormDialog : public QDialog {
  Q_OBJECT

 public:
  FormDialog(Form& form, QWidget* parent);
  Form& form() const { return form_; }
  Binding& binding() const { return *binding_; }

  void reject() override;

  // The field the cursor is in when the window first shows: the first of the
  // view's tab order, else the first field of the focus chain.
  QWidget* firstField() const;

  // Moves what the view laid out into a scroll area fitted to the screen;
  // the view's minimum size becomes the least size of the contents.
  void FitToScreen();
  // Null before FitToScreen.
  ScreenFit* fit() const { return fit_; }

  // A notice at the foot of the window, not modal, that a file was saved:
  // `what` ("Memorial salvo em"), the file's name and a button that opens
  // it with the desktop's viewer. It stays until closed or replaced.
  void ShowSaved(const QString& what, const QString& path);
  // The foot's texts as shown (empty when hidden), for tests.
  QString hintsText() const;
  QString noticeText() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void ShowHints(const std::vector<Hint>& hints);

  Form& form_;
  Binding* binding_;  // owned by the dialog (QObject child)
  QLabel* hints_ = nullptr;   // the hints in force, at the foot
  QFrame* notice_ = nullptr;  // the saved file's notice
  QLabel* noticeText_ = nullptr;
  QString noticePath_;
  ScreenFit* fit_ = nullptr;  // likewise
  bool shown_ = false;
};

// The view of a window class: what builds its widgets, and the page of the
// manual about it.
struct View {
  void (*build)(Form& form, Binding& binding, QDialog& dialog);
  const char* manualPage;
};

// The view of window class F, defined in F's view file:
//   template <> View ViewOf<TFormN>() { return Registered<TFormN, BuildFormN>("page.html"); }
template <class F>
View ViewOf();

// A view of class F as a View.
template <class F, void (*Build)(F&, Binding&, QDialog&)>
View Registered(const char* manualPage) {
  return {[](Form& form, Binding& binding, QDialog& dialog) {
            Build(static_cast<F&>(form), binding, dialog);
          },
          manualPage};
}

// Whether a view is registered for the class of `form`.
bool HasView(const Form& form);

// Builds, binds and syncs the dialog of `form`, not yet shown;
// std::logic_error when its class has no view. A calculation window's
// data-file buttons ("Abrir dados", "Salvar dados") are put just before its
// memorial button, wherever its view laid that out: a view places only the
// memorial button.
std::unique_ptr<FormDialog> CreateView(Form& form, QWidget* parent = nullptr);

// Lays out every control of the form in declaration order: groups as group
// boxes (captionless ones as frames) holding their own controls, a label
// followed by a field on one row with the next label (its unit) after it,
// buttons in a row at the bottom of their group. `pictures` chooses the
// drawing of each picture (blank when not listed).
void BuildGeneric(Binding& binding, QDialog& dialog,
                  const std::map<const Control*, PictureKind>& pictures = {});

// The generic layout of the controls whose parent is `group` (null: the
// top level) into `grid`, starting at `row`; returns the next free row.
// Hand-made layouts can use it for the groups they leave as they are.
int LayOutGroup(Binding& binding, Control* group, QGridLayout& grid, int row,
                const std::map<const Control*, PictureKind>& pictures = {});

}  // namespace dorva::gui
