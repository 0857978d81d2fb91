// The detailing window of a rectangular section (DetailingWindow): its
// caption, its unit's values and its road to the crack-width check.
#pragma once

#include "rect_detailing/detailing_window.h"

namespace dorva {

class TForm3 final : public DetailingWindow {
 public:
  // The class's name, as data files and the manual name it.
  static constexpr const char* kClassName = "TForm3";

  explicit TForm3(Session& session);

  // Opens the crack-width window with this window's texts (app/road.cpp).
  void Button3Click() override;
};

}  // namespace dorva
