// The program's texts, UTF-8 in std::string, as Qt's strings.
#pragma once

#include <string>

#include <QString>

namespace dorva::gui {

inline QString ToQt(const std::string& text) { return QString::fromStdString(text); }

// A caption as engineers write its units ("kN.m", "cm⁴"), for the screen
// only: the window's own text, which scenarios and the memorial read, stays
// as it is.
inline QString AsEngineersWrite(const std::string& caption) {
  QString text = ToQt(caption);
  text.replace(QStringLiteral("(KN.m)"), QStringLiteral("(kN.m)"));
  text.replace(QStringLiteral("(cm4)"), QStringLiteral("(cm⁴)"));
  text.replace(QStringLiteral("(cm3)"), QStringLiteral("(cm³)"));
  text.replace(QStringLiteral("(cm2)"), QStringLiteral("(cm²)"));
  return text;
}

}  // namespace dorva::gui
