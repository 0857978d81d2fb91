/*
 * Builds the program's launcher window over a TForm4 model and turns files dropped on it into
 * calls on that model. The constructor has the Binding make widgets for the model's controls, lets
 * three Build methods arrange them, hands the result to ScreenFit and syncs last. Dropped files
 * pass through DraggedFile to OpenDataFile, which queues the opening on the event loop. The form
 * is held by reference and must outlive the window.
 */
#include "gui/main_window.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QAction>
#include <QFontDatabase>
#include <QKeySequence>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "app/unit4.h"
#include "gui/batch_dialog.h"
#include "gui/binding.h"
#include "gui/layout.h"
#include "gui/manual.h"
#include "gui/screen_fit.h"

namespace dorva::gui {

MainWindow::MainWindow(TForm4& form, QWidget* parent)
    : QMainWindow(parent), form_(form), binding_(new Binding(form, *this)) {
  setWindowTitle(QString::fromStdString(form.caption()));
  binding_->Menu(*menuBar());
  binding_->ActionOf(form_.Abrir1)->setShortcut(QKeySequence::Open);
  setAcceptDrops(true);
  // "Manual" opens the manual at its front page; F1 at this window's page.
  connect(binding_->ActionOf(form.Manual1), &QAction::triggered, this,
          [this] { ShowManual(*this, QString::fromLatin1(kManualIndex)); });
  // "Processar planilha de vigas…" runs a table of beams in a dialog of its own.
  connect(binding_->ActionOf(form.Planilha1), &QAction::triggered, this,
          [this] { ProcessBeamTable(this); });
  // With the default shortcut context this fires only while the main window is the active one. The
  // page is looked up at each press; for TForm4 the chapter table gives principal.html.
  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(help, &QShortcut::activated, this,
          [this] { ShowManual(*this, ManualPage(form_.className())); });

  auto* central = new QWidget;
  auto* layout = new QVBoxLayout(central);

  auto* topRow = new QHBoxLayout;
  QPushButton* info = binding_->Button(form_.Button1);
  QPushButton* close = CloseButton(binding_->Button(form_.BitBtn1));
  topRow->addWidget(info);
  topRow->addStretch();
  topRow->addWidget(close);
  layout->addLayout(topRow);

  // Stretch 0 keeps the columns at their natural width, so the information panel with stretch 1
  // takes extra width.
  auto* middle = new QHBoxLayout;
  middle->addWidget(BuildColumns(), 0);
  middle->addWidget(BuildInformation(), 1);
  layout->addLayout(middle, 1);
  layout->addWidget(BuildCredits());

  // Never narrower or lower than the contents need, at any font or scale,
  // while the screen has room; scrolling on a smaller one.
  const QSize least = QSize(820, 560) - QSize(0, menuBar()->sizeHint().height());
  // `central` has no parent until here. The callback makes the area ScreenFit passes to it the
  // central widget, so nothing else here calls setCentralWidget. The least size covers only what
  // lies below the menu bar: a bar 22 pixels high leaves 820 by 538.
  fit_ = ScreenFit::Wrap(*this, central, least,
                         [this](QWidget* area) { setCentralWidget(area); });
  fit_->Prefer(QSize(960, 620));
  info->setFocus();
  // Comes after every Build method, so that all the widgets made through the binding exist when it
  // runs.
  binding_->Sync();
}

namespace {

// The local file a drag brings, if it brings one.
QString DraggedFile(const QMimeData* data) {
  // Only the first URL counts when several files are dragged. A web link gives an empty string,
  // which both callers take as no file.
  if (!data || !data->hasUrls() || data->urls().isEmpty()) return {};
  const QUrl& url = data->urls().first();
  return url.isLocalFile() ? url.toLocalFile() : QString();
}

}  // namespace

void MainWindow::OpenDataFile(const QString& path) {
  // Not inside the event that brought it (a drop ends only when its event
  // returns): the window opened runs an event loop of its own.
  QTimer::singleShot(0, this, [this, path] {
    // Checked when the timer fires, not when the file was dropped: a modal window opened in
    // between makes the request lapse silently.
    if (QApplication::activeModalWidget()) return;
    const std::string file = QFile::encodeName(path).toStdString();
    // `file` is captured by reference, so this relies on Dispatch running the function before it
    // returns.
    form_.Dispatch([this, &file] { form_.OpenFile(file); });
    binding_->Sync();
  });
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  // Qt delivers the drop only if the enter event was accepted, so dropEvent depends on this.
  if (!DraggedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
  const QString path = DraggedFile(event->mimeData());
  if (path.isEmpty()) return;
  event->acceptProposedAction();
  OpenDataFile(path);
}

QWidget* MainWindow::BuildColumns() {
  auto* columns = new QWidget;
  auto* grid = new QGridLayout(columns);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(12);

  struct Column {
    dorva::Label& heading;
    dorva::Group& picturePanel;
    dorva::Picture& picture;
    PictureKind kind;
    dorva::Group& buttonPanel;
    std::vector<dorva::Button*> buttons;
  };
  TForm4& f = form_;
  // Entries go left to right and the buttons in each top to bottom. They refer to the form's own
  // controls, not to copies.
  const Column both[] = {
      {f.Label1, f.Panel2, f.Image1, PictureKind::RectSection, f.Panel7,
       {&f.btnDIMRET, &f.btnDETREC, &f.btnVERRET, &f.Button2}},
      {f.Label2, f.Panel3, f.Image2, PictureKind::TeeSection, f.Panel8,
       {&f.btnDIMTE, &f.btnDETTE, &f.btnVERTE, &f.Button3}},
  };
  int column = 0;
  for (const Column& c : both) {
    QLabel* heading = binding_->Label(c.heading);
    QFont font = heading->font();
    font.setBold(true);
    // Relative to the heading's own font: 10 points become 12.5.
    font.setPointSizeF(font.pointSizeF() * 1.25);
    heading->setFont(font);
    heading->setAlignment(Qt::AlignCenter);
    grid->addWidget(heading, 0, column);

    QFrame* picturePanel = binding_->Panel(c.picturePanel);
    auto* pictureLayout = new QVBoxLayout(picturePanel);
    QWidget* picture = binding_->Picture(c.picture, c.kind);
    picture->setMinimumSize(150, 150);
    pictureLayout->addWidget(picture);
    grid->addWidget(picturePanel, 1, column);

    QFrame* buttonPanel = binding_->Panel(c.buttonPanel);
    auto* buttonLayout = new QVBoxLayout(buttonPanel);
    for (dorva::Button* b : c.buttons) {
      QPushButton* button = binding_->Button(*b);
      button->setMinimumHeight(30);
      buttonLayout->addWidget(button);
    }
    grid->addWidget(buttonPanel, 2, column);
    ++column;
  }
  // Only the picture row grows with the window; headings and buttons keep their height.
  grid->setRowStretch(1, 1);
  return columns;
}

QWidget* MainWindow::BuildInformation() {
  // The information text lies over the picture, in the same cell, and
  // covers it exactly when shown.
  QFrame* panel = binding_->Panel(form_.Panel4);
  auto* grid = new QGridLayout(panel);
  QWidget* picture = binding_->Picture(form_.Image3, PictureKind::BeamElevation);
  QPlainTextEdit* memo = binding_->Memo(form_.Memo1);
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fixed.setPointSizeF(9);
  memo->setFont(fixed);
  // The framing lines of asterisks fit on one line.
  picture->setMinimumWidth(QFontMetrics(fixed).horizontalAdvance(QString(66, u'*')) + 30);
  // Sharing the cell, the memo gets the picture's minimum width too: with asterisks 7 pixels wide,
  // 66 * 7 + 30 = 492.
  grid->addWidget(picture, 0, 0);
  grid->addWidget(memo, 0, 0);
  // Overlapping siblings paint in stacking order, so this keeps the text above the picture
  // whichever was made first.
  memo->raise();
  return panel;
}

QWidget* MainWindow::BuildCredits() {
  QGroupBox* group = binding_->Group(form_.GroupBox2);
  auto* row = new QHBoxLayout(group);
  QWidget* icon = binding_->Picture(form_.Image4, PictureKind::CreditsIcon);
  icon->setFixedSize(40, 40);
  row->addWidget(icon);
  auto* labels = new QVBoxLayout;
  labels->addWidget(binding_->Label(form_.Label3));
  labels->addWidget(binding_->Label(form_.Label4));
  row->addLayout(labels, 1);
  return group;
}

}  // namespace dorva::gui
