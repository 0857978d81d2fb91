// Small pieces the window layouts share: static captions with symbols,
// headings, label-field-unit rows, combos wide enough for their texts,
// framed boxes and the close button.
#pragma once

#include <QString>

class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace dorva::gui {

// A static caption that the window never changes (symbols as rich text:
// "γ<sub>c</sub>").
QLabel* Caption(const QString& richText);

// Makes `label` a heading: bold, a little larger, centred. Returns it.
QLabel* Heading(QLabel* label, double scale = 1.0);

// label | field | unit at `row` from column `col` of `grid`; the label is
// right-aligned and, when it is a QLabel, becomes the field's buddy.
void Line(QGridLayout& grid, int row, int col, QWidget* label, QWidget* field,
          QWidget* unit = nullptr);

// A combo wide enough for `chars` characters of its texts. Returns it.
QComboBox* Wide(QComboBox* combo, int chars = 10);

// A field at least wide enough for `sample`. Returns it.
QLineEdit* WideFor(QLineEdit* edit, const QString& sample);
// The width `edit` needs to show `sample` whole: its frame and margins
// around the text.
int WidthFor(const QLineEdit& edit, const QString& sample);

// Two widgets side by side with no gap, as one (a letter and its subscript
// drawn by two labels).
QWidget* SideBySide(QWidget* first, QWidget* second);

// Draws `frame` as a sunken box around what it holds. Returns it.
QFrame* Bevel(QFrame* frame);

// Gives the window's close button its icon: a drawn cross. Returns it.
QPushButton* CloseButton(QPushButton* button);

}  // namespace dorva::gui
