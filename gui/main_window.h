// The main window: the launcher of the analysis windows, shown as a
// QMainWindow with the menu of its model. Closing it ends the program. A
// data file dropped on it, or named on the command line, opens in its
// window.
#pragma once

#include <QMainWindow>

namespace dorva {
class TForm4;
}

namespace dorva::gui {

class Binding;
class ScreenFit;

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(TForm4& form, QWidget* parent = nullptr);

  TForm4& form() const { return form_; }
  Binding& binding() const { return *binding_; }
  ScreenFit& fit() const { return *fit_; }

  // Opens the data file at `path` once the events waiting have been
  // handled (TForm4::OpenFile), unless a window is open above this one.
  void OpenDataFile(const QString& path);

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  QWidget* BuildColumns();
  QWidget* BuildInformation();
  QWidget* BuildCredits();

  TForm4& form_;
  Binding* binding_;  // a child of the window
  ScreenFit* fit_;    // likewise
};

}  // namespace dorva::gui
