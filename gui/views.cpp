/*
 * Turns a form into a Qt dialog and gives it what these windows share: help on F1, a foot for
 * hints and saved files, data buttons and a fit to the screen. CreateView picks the builder
 * registered for the form's class, lets it place the controls through the dialog's Binding, adds
 * the data buttons, widens result fields, and then calls FitToScreen and Sync. The order counts,
 * because FitToScreen moves the finished layout into an inner widget and creates the foot; until
 * then ShowHints and ShowSaved do nothing. BuildGeneric, with LayOutGroup, is the other way to a
 * layout: it derives one from the order and kinds of the form's controls.
 */
#include "gui/views.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFontMetrics>
#include <QUrl>
#include <QKeyEvent>
#include <QKeySequence>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <stdexcept>
#include <typeindex>

#include "app/windows.h"
#include "gui/layout.h"
#include "gui/manual.h"
#include "gui/qt_text.h"
#include "gui/screen_fit.h"

namespace dorva::gui {

// Holds the form by reference, so the form must outlive the dialog. No controls are laid out yet:
// CreateView runs the builder on binding() afterwards.
FormDialog::FormDialog(Form& form, QWidget* parent)
    : QDialog(parent), form_(form), binding_(new Binding(form, *this)) {
  setWindowTitle(QString::fromStdString(form.caption()));
  binding_->onHints = [this](const std::vector<Hint>& hints) { ShowHints(hints); };
  // F1, wherever the focus is in the window: the manual at this window's page.
  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(help, &QShortcut::activated, this,
          [this] { ShowManual(*this, ManualPage(form_.className())); });
}

namespace {

// The foot's strips: a pale band with dark text, readable in any theme.
QString StripStyle(const char* background, const char* border) {
  // The border is tied to the object name "strip". QLabel is itself a QFrame, so a border on plain
  // QFrame would also be drawn round the label inside the notice.
  return QStringLiteral("QFrame, QLabel { background: %1; color: #202020; }"
                        "QFrame#strip { border: 1px solid %2; border-radius: 3px; }")
      .arg(QLatin1String(background), QLatin1String(border));
}

}  // namespace

// Runs whenever the Binding reports hints, and rebuilds the whole text from the list it is given.
void FormDialog::ShowHints(const std::vector<Hint>& hints) {
  if (!hints_) return;
  // Before any calculation the marks in the fields say it (and the foot
  // what was handed in stale); with results, the foot says what they rest
  // on.
  QStringList lines;
  for (const Hint& h : hints) {
    // Until the form has calculated, only hints marked atOnce pass; afterwards all of them do.
    if (!form_.calculated() && !h.atOnce) continue;
    // The strip shows rich text, so a "<" in a hint would otherwise start a tag.
    const QString line = ToQt(h.text).toHtmlEscaped();
    // A text repeated by several hints is shown once, at its first place: A, B, A gives the two
    // lines A and B.
    if (!lines.contains(line)) lines << line;
  }
  hints_->setText(lines.isEmpty() ? QString()
                                  : QStringLiteral("⚠ ") + lines.join(QStringLiteral("<br>⚠ ")));
  hints_->setVisible(!lines.isEmpty());
}

// Asks isHidden, not isVisible: a strip that is switched on counts even while the window itself is
// not on the screen.
QString FormDialog::hintsText() const {
  return hints_ && !hints_->isHidden() ? hints_->text() : QString();
}

QString FormDialog::noticeText() const {
  return notice_ && !notice_->isHidden() ? noticeText_->text() : QString();
}

void FormDialog::ShowSaved(const QString& what, const QString& path) {
  if (!notice_) return;
  // Kept for the "Abrir" button, which therefore opens the file of the latest notice.
  noticePath_ = path;
  noticeText_->setText(what + QStringLiteral(" <b>") +
                       QFileInfo(path).fileName().toHtmlEscaped() + QStringLiteral("</b>"));
  noticeText_->setToolTip(path);
  notice_->show();
}

// Qt sends the close box of a visible dialog through reject() too, so the form is told of the
// closing on either way, before the dialog goes.
void FormDialog::reject() {
  form_.Close();
  QDialog::reject();
}

void FormDialog::FitToScreen() {
  // `fit_` makes a second call harmless: wrapping twice would put the foot inside the scrolled
  // content. Without a layout there is nothing to wrap.
  if (fit_ || !layout()) return;
  auto* content = new QWidget;
  // Read before it is cleared. The dialog itself must be free to become smaller than its content,
  // while ScreenFit still needs the size the builder asked for.
  const QSize minimum = minimumSize();
  setMinimumSize(0, 0);
  // This also leaves the dialog without a layout, which the new outer one below requires: Qt
  // refuses a second layout on the same widget.
  content->setLayout(layout());  // takes the layout over with its widgets
  fit_ = ScreenFit::Wrap(*this, content, minimum, [this](QWidget* area) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(area);
    // The foot, below what scrolls: the hints and the saved file's notice.
    hints_ = new QLabel;
    hints_->setObjectName(QStringLiteral("hints"));
    hints_->setTextFormat(Qt::RichText);
    hints_->setWordWrap(true);
    hints_->setContentsMargins(8, 4, 8, 4);
    hints_->setStyleSheet(StripStyle("#fff4ce", "#e0b000"));
    hints_->hide();
    outer->addWidget(hints_);

    notice_ = new QFrame;
    notice_->setObjectName(QStringLiteral("strip"));
    notice_->setStyleSheet(StripStyle("#e3f1e3", "#6aa86a"));
    auto* row = new QHBoxLayout(notice_);
    row->setContentsMargins(8, 2, 4, 2);
    noticeText_ = new QLabel;
    noticeText_->setTextFormat(Qt::RichText);
    row->addWidget(noticeText_, 1);
    auto* open = new QPushButton(QStringLiteral("Abrir"));
    open->setObjectName(QStringLiteral("noticeOpen"));
    // Push buttons in a QDialog are auto-default, so without this Enter could press "Abrir"
    // instead of the button the view chose. The same holds for the dismiss button.
    open->setAutoDefault(false);
    connect(open, &QPushButton::clicked, this, [this] {
      if (!QDesktopServices::openUrl(QUrl::fromLocalFile(noticePath_))) {
        noticeText_->setText(QStringLiteral("Não foi possível abrir ") +
                             QFileInfo(noticePath_).fileName().toHtmlEscaped() +
                             QStringLiteral(": nenhum programa para PDF encontrado"));
      }
    });
    row->addWidget(open);
    auto* dismiss = new QPushButton(QStringLiteral("×"));
    dismiss->setObjectName(QStringLiteral("noticeClose"));
    dismiss->setAutoDefault(false);
    dismiss->setToolTip(QStringLiteral("Fechar o aviso"));
    dismiss->setFixedWidth(dismiss->sizeHint().height());
    // Only hides the strip; the next ShowSaved fills and shows it again.
    connect(dismiss, &QPushButton::clicked, notice_, &QWidget::hide);
    row->addWidget(dismiss);
    notice_->hide();
    outer->addWidget(notice_);
  });
}

// Prefers the first control of the view's own tab order. Without one it walks Qt's focus chain,
// which is a ring, so coming back to the dialog ends the search. Null if no line edit or list can
// take the focus.
QWidget* FormDialog::firstField() const {
  if (QWidget* first = binding_->FirstInTabOrder()) return first;
  for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
    const bool field = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w);
    if (field && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->isHidden()) {
      return w;
    }
  }
  return nullptr;
}

void FormDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Only the first showing moves the focus; a window shown again keeps it where the user left it.
  if (shown_) return;
  shown_ = true;
  // Typing at once goes into the first field.
  if (QWidget* first = firstField()) first->setFocus(Qt::OtherFocusReason);
}

void FormDialog::keyPressEvent(QKeyEvent* event) {
  // The windows have no cancel button: Esc must not throw away what was
  // typed. Closing stays with "&Fechar", Alt+F and the close box.
  if (event->key() == Qt::Key_Escape) {
    // QDialog's own handler would call reject() on Esc, so the key is consumed before reaching it.
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

namespace {

using AnyView = void (*)(Form&, Binding&, QDialog&);

// The view registered for the exact class of `form`, if it is listed.
AnyView BuildOf(const Form& form) {
  AnyView build = nullptr;
  // The pointers passed in only carry a type and are never followed. The comparison is on the
  // exact class because forms derive from one another: a TForm8 is also a TForm6, yet must get its
  // own view with the flange's fields.
  Windows::ForEach([&](auto* none) {
    using F = std::remove_pointer_t<decltype(none)>;
    if (std::type_index(typeid(form)) == std::type_index(typeid(F))) build = ViewOf<F>().build;
  });
  return build;
}

}  // namespace

// Lets a caller ask first, since CreateView throws for a form without a view.
bool HasView(const Form& form) { return BuildOf(form) != nullptr; }

namespace {

// A calculation window's foot: "Abrir dados" and "Salvar dados" (Ctrl+O,
// Ctrl+S) just before its memorial button, wherever its view put that
// button, and next to it in the tab order.
void AddDataButtons(Form& form, Binding& binding, QDialog& dialog) {
  // Applies only to forms with both a memorial and a save button. Such a form must have an open
  // button too, as it is dereferenced below.
  if (!form.memorialButton() || !form.saveDataButton()) return;
  // A view that laid them out itself has put them where it wanted.
  if (auto* open = qobject_cast<QPushButton*>(binding.WidgetOf(*form.openDataButton()))) {
    open->setShortcut(QKeySequence::Open);
    if (auto* save = qobject_cast<QPushButton*>(binding.WidgetOf(*form.saveDataButton()))) {
      save->setShortcut(QKeySequence::Save);
    }
    return;
  }
  QWidget* memorial = binding.WidgetOf(*form.memorialButton());
  auto* foot = new QWidget;
  // replaceWidget searches nested layouts as well, so the button may sit in any row of the view.
  // It returns the old layout item, which the caller owns; deleting that leaves the button itself
  // alive.
  std::unique_ptr<QLayoutItem> replaced(
      memorial && dialog.layout() ? dialog.layout()->replaceWidget(memorial, foot) : nullptr);
  // `foot` has no parent yet at this point, so it has to be deleted by hand before the throw.
  if (!replaced) {
    delete foot;
    throw std::logic_error("the memorial button of " + form.className() + " is not laid out");
  }
  auto* row = new QHBoxLayout(foot);
  row->setContentsMargins(0, 0, 0, 0);
  QPushButton* open = binding.Button(*form.openDataButton());
  QPushButton* save = binding.Button(*form.saveDataButton());
  open->setShortcut(QKeySequence::Open);
  save->setShortcut(QKeySequence::Save);
  // Taken before the order is changed: X, memorial becomes X, open, save, memorial.
  QWidget* before = memorial->previousInFocusChain();
  row->addWidget(open);
  row->addWidget(save);
  row->addWidget(memorial);
  QWidget::setTabOrder(before, open);
  QWidget::setTabOrder(open, save);
  QWidget::setTabOrder(save, memorial);
}

}  // namespace

std::unique_ptr<FormDialog> CreateView(Form& form, QWidget* parent) {
  AnyView build = BuildOf(form);
  if (!build) throw std::logic_error("no view for the window " + form.className());
  auto dialog = std::make_unique<FormDialog>(form, parent);
  build(form, dialog->binding(), *dialog);
  // Has to come before FitToScreen: afterwards the memorial button lies inside a child widget,
  // where a search from the dialog's layout does not find it.
  AddDataButtons(form, dialog->binding(), *dialog);
  // Each result field wide enough for the widest text it can show.
  for (const Form::FieldTexts& field : form.TextsWritten()) {
    auto* edit = qobject_cast<QLineEdit*>(dialog->binding().WidgetOf(*field.field));
    if (!edit) continue;
    const QFontMetrics metrics(edit->font());
    QString widest;
    for (const std::string& text : field.texts) {
      const QString shown = ToQt(text);
      // Compares drawn width in the field's own font, not the number of characters, as a short
      // text of wide letters can need more room.
      if (metrics.horizontalAdvance(shown) > metrics.horizontalAdvance(widest)) widest = shown;
    }
    WideFor(edit, widest);
  }
  dialog->FitToScreen();
  dialog->binding().Sync();
  return dialog;
}

namespace {

constexpr int kColumns = 3;  // label, field, unit

bool IsField(const Control* c) {
  return c && (c->kind() == ControlKind::Edit || c->kind() == ControlKind::Combo);
}

QWidget* FieldWidget(Binding& binding, Control& c) { return binding.Bind(c); }

}  // namespace

// Places the children of `group` (null for those at the top level) from `row` down and returns the
// next free row. Roles are read from neighbours in the form's control order, so that order decides
// which label goes with which field.
int LayOutGroup(Binding& binding, Control* group, QGridLayout& grid, int row,
                const std::map<const Control*, PictureKind>& pictures) {
  std::vector<Control*> children;
  for (Control* c : binding.form().controls()) {
    if (c->parent() == group && c->kind() != ControlKind::MenuEntry) children.push_back(c);
  }
  // Buttons are gathered while walking and set in one row under everything else, wherever they
  // stand among the controls.
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  bool anyButton = false;

  for (std::size_t i = 0; i < children.size(); ++i) {
    Control& c = *children[i];
    Control* next = i + 1 < children.size() ? children[i + 1] : nullptr;
    switch (c.kind()) {
      case ControlKind::Group: {
        QWidget* box = binding.Bind(c);
        auto* inner = new QGridLayout(box);
        inner->setColumnStretch(1, 1);
        // The inner group has its own grid, so its rows start at 0 and the returned row is not
        // needed.
        LayOutGroup(binding, &c, *inner, 0, pictures);
        grid.addWidget(box, row++, 0, 1, kColumns);
        break;
      }
      case ControlKind::Label: {
        auto* label = static_cast<QLabel*>(binding.Bind(c));
        if (!IsField(next)) {
          grid.addWidget(label, row++, 0, 1, kColumns);
          break;
        }
        QWidget* field = FieldWidget(binding, *next);
        label->setBuddy(field);
        grid.addWidget(label, row, 0);
        grid.addWidget(field, row, 1);
        // The field has been placed with its label; skip it, or the loop would lay it out again.
        ++i;
        // A label right after a field is its unit.
        Control* unit = i + 1 < children.size() ? children[i + 1] : nullptr;
        // Unless a field follows that label, in which case it names the next field. Label, Edit,
        // Label, Label, Edit: the second label is a unit and the third starts a new row. Label,
        // Edit, Label, Edit: no unit, two rows.
        if (unit && unit->kind() == ControlKind::Label &&
            !(i + 2 < children.size() && IsField(children[i + 2]))) {
          grid.addWidget(binding.Bind(*unit), row, 2);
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
        grid.addWidget(binding.Bind(c), row++, 0, 1, kColumns);
        break;
      case ControlKind::Picture: {
        auto it = pictures.find(&c);
        grid.addWidget(binding.Picture(static_cast<dorva::Picture&>(c),
                                       it == pictures.end() ? PictureKind::Blank : it->second),
                       row++, 0, 1, kColumns);
        break;
      }
      case ControlKind::Button:
        buttons->addWidget(binding.Bind(c));
        anyButton = true;
        break;
      case ControlKind::MenuEntry:
        break;
    }
  }
  // Without a button this layout was never given to the grid, so nothing else would free it.
  if (anyButton) grid.addLayout(buttons, row++, 0, 1, kColumns);
  else delete buttons;
  return row;
}

void BuildGeneric(Binding& binding, QDialog& dialog,
                  const std::map<const Control*, PictureKind>& pictures) {
  auto* grid = new QGridLayout(&dialog);
  grid->setColumnStretch(1, 1);
  LayOutGroup(binding, nullptr, *grid, 0, pictures);
  dialog.setMinimumWidth(420);
}

}  // namespace dorva::gui
