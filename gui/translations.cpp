/*
 * Loads the Qt catalogue that fits a locale and installs it in the application.
 */
#include "gui/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace dorva::gui {

bool InstallQtTranslations(QCoreApplication& app, const QLocale& locale) {
  // The application owns the translator, which must outlive this call: installTranslator takes no
  // ownership.
  auto* translator = new QTranslator(&app);
  // "qt_pt_BR.qm" gathers the catalogues of Qt's modules (qtbase_pt_BR.qm).
  if (!translator->load(locale, QStringLiteral("qt"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  return true;
}

}  // namespace dorva::gui
