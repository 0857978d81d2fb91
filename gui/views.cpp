#include "gui/views.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace dorva::gui {

FormDialog::FormDialog(Form& form, QWidget* parent)
    : QDialog(parent), form_(form), binding_(new Binding(form, *this)) {
  setWindowTitle(QString::fromStdString(form.caption()));
}

void FormDialog::reject() {
  form_.Close();
  QDialog::reject();
}

ViewBuilder BuilderFor(const std::string& className) {
  static const std::map<std::string, ViewBuilder> builders = {
      {"TForm1", BuildForm1}, {"TForm2", BuildForm2}, {"TForm3", BuildForm3},
      {"TForm5", BuildForm5}, {"TForm6", BuildForm6},
  };
  auto it = builders.find(className);
  if (it != builders.end()) return it->second;
  return [](Binding& binding, QDialog& dialog) { BuildGeneric(binding, dialog); };
}

std::unique_ptr<FormDialog> CreateView(Form& form, QWidget* parent) {
  auto dialog = std::make_unique<FormDialog>(form, parent);
  BuilderFor(form.className())(dialog->binding(), *dialog);
  dialog->binding().Sync();
  return dialog;
}

namespace {

constexpr int kColumns = 3;  // label, field, unit

bool IsField(const Control* c) {
  return c && (c->kind() == ControlKind::Edit || c->kind() == ControlKind::Combo);
}

QWidget* FieldWidget(Binding& binding, Control& c) {
  if (c.kind() == ControlKind::Combo) return binding.Combo(c.name().c_str());
  return binding.Edit(c.name().c_str());
}

}  // namespace

int LayOutGroup(Binding& binding, Control* group, QGridLayout& grid, int row,
                const std::map<std::string, PictureKind>& pictures) {
  std::vector<Control*> children;
  for (Control* c : binding.form().controls()) {
    if (c->parent() == group && c->kind() != ControlKind::MenuEntry) children.push_back(c);
  }
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  bool anyButton = false;

  for (std::size_t i = 0; i < children.size(); ++i) {
    Control& c = *children[i];
    Control* next = i + 1 < children.size() ? children[i + 1] : nullptr;
    const char* name = c.name().c_str();
    switch (c.kind()) {
      case ControlKind::Group: {
        QWidget* box = c.text().empty() ? static_cast<QWidget*>(binding.Panel(name))
                                        : static_cast<QWidget*>(binding.Group(name));
        auto* inner = new QGridLayout(box);
        inner->setColumnStretch(1, 1);
        LayOutGroup(binding, &c, *inner, 0, pictures);
        grid.addWidget(box, row++, 0, 1, kColumns);
        break;
      }
      case ControlKind::Label: {
        QLabel* label = binding.Label(name);
        if (!IsField(next)) {
          grid.addWidget(label, row++, 0, 1, kColumns);
          break;
        }
        QWidget* field = FieldWidget(binding, *next);
        label->setBuddy(field);
        grid.addWidget(label, row, 0);
        grid.addWidget(field, row, 1);
        ++i;
        // A label right after a field is its unit.
        Control* unit = i + 1 < children.size() ? children[i + 1] : nullptr;
        if (unit && unit->kind() == ControlKind::Label &&
            !(i + 2 < children.size() && IsField(children[i + 2]))) {
          grid.addWidget(binding.Label(unit->name().c_str()), row, 2);
          ++i;
        }
        ++row;
        break;
      }
      case ControlKind::Edit:
      case ControlKind::Combo: {
        // A field without a label of its own is named by its control name.
        auto* label = new QLabel(QString::fromStdString(c.name()));
        label->setEnabled(false);
        QWidget* field = FieldWidget(binding, c);
        grid.addWidget(label, row, 0);
        grid.addWidget(field, row++, 1);
        break;
      }
      case ControlKind::Memo:
        grid.addWidget(binding.Memo(name), row++, 0, 1, kColumns);
        break;
      case ControlKind::Picture: {
        auto it = pictures.find(c.name());
        grid.addWidget(binding.Picture(name, it == pictures.end() ? PictureKind::Blank
                                                                  : it->second),
                       row++, 0, 1, kColumns);
        break;
      }
      case ControlKind::Button:
        buttons->addWidget(binding.Button(name));
        anyButton = true;
        break;
      case ControlKind::MenuEntry:
        break;
    }
  }
  if (anyButton) grid.addLayout(buttons, row++, 0, 1, kColumns);
  else delete buttons;
  return row;
}

void BuildGeneric(Binding& binding, QDialog& dialog,
                  const std::map<std::string, PictureKind>& pictures) {
  auto* grid = new QGridLayout(&dialog);
  grid->setColumnStretch(1, 1);
  LayOutGroup(binding, nullptr, *grid, 0, pictures);
  dialog.setMinimumWidth(420);
}

}  // namespace dorva::gui
