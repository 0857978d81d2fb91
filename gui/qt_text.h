// The program's texts, UTF-8 in std::string, as Qt's strings.
#pragma once

#include <string>

#include <QString>

namespace dorva::gui {

inline QString ToQt(const std::string& text) { return QString::fromStdString(text); }

}  // namespace dorva::gui
