// The view both detailing windows share (view_form3.cpp): the rectangular
// detailing's layout, with a T's flange fields after d when there are any.
#pragma once

#include <QDialog>

#include "gui/binding.h"

namespace dorva {
class DetailingWindow;
struct ComboBox;
struct Edit;
struct Label;
}  // namespace dorva

namespace dorva::gui {

// A T's flange fields and their labels, and the list of the sign.
struct FlangeRows {
  dorva::Label& bfLabel;
  dorva::Edit& bf;
  dorva::Label& hfLabel;
  dorva::Edit& hf;
  dorva::ComboBox& sign;
};

// Lays out the detailing window `f` in `dialog`; `flange` null for a
// rectangle.
void BuildDetailing(DetailingWindow& f, Binding& binding, QDialog& dialog,
                    const FlangeRows* flange);

}  // namespace dorva::gui
