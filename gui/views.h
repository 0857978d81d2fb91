// The Qt windows of the forms: one modal dialog per form instance, built
// from the model by the builder registered for its class.
//
// A builder creates the widgets through the Binding (by control name) and
// lays them out in the dialog. BuildGeneric lays out every control of a
// form, group by group, and serves any class without a builder of its own.
#pragma once

#include <map>
#include <memory>
#include <string>

#include <QDialog>

#include "common/form.h"
#include "gui/binding.h"

class QGridLayout;

namespace dorva::gui {

// The dialog of one form: closing it by its close box or Esc closes the
// model; the model closing (its "&Fechar" button) closes the dialog.
class FormDialog : public QDialog {
  Q_OBJECT

 public:
  FormDialog(Form& form, QWidget* parent);
  Form& form() const { return form_; }
  Binding& binding() const { return *binding_; }

  void reject() override;

 private:
  Form& form_;
  Binding* binding_;  // owned by the dialog (QObject child)
};

using ViewBuilder = void (*)(Binding&, QDialog&);

void BuildForm1(Binding& binding, QDialog& dialog);
void BuildForm2(Binding& binding, QDialog& dialog);
void BuildForm3(Binding& binding, QDialog& dialog);
void BuildForm5(Binding& binding, QDialog& dialog);
void BuildForm6(Binding& binding, QDialog& dialog);

// The builder for a form class ("TForm1" ...), or BuildGeneric.
ViewBuilder BuilderFor(const std::string& className);

// Builds, binds and syncs the dialog of `form`, not yet shown.
std::unique_ptr<FormDialog> CreateView(Form& form, QWidget* parent = nullptr);

// Lays out every control of the form in declaration order: groups as group
// boxes (captionless ones as frames) holding their own controls, a label
// followed by a field on one row with the next label (its unit) after it,
// buttons in a row at the bottom of their group. `pictures` chooses the
// drawing of each picture by name (blank when not listed).
void BuildGeneric(Binding& binding, QDialog& dialog,
                  const std::map<std::string, PictureKind>& pictures = {});

// The generic layout of the controls whose parent is `group` (null: the
// top level) into `grid`, starting at `row`; returns the next free row.
// Hand-made layouts can use it for the groups they leave as they are.
int LayOutGroup(Binding& binding, Control* group, QGridLayout& grid, int row,
                const std::map<std::string, PictureKind>& pictures = {});

}  // namespace dorva::gui
