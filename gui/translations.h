// Qt's own texts (the standard dialogs' buttons and labels, the context
// menus of fields) in the language of the locale in force. The program's
// own texts are Portuguese already and are not translated.
#pragma once

#include <QLocale>

class QCoreApplication;

namespace dorva::gui {

// Installs Qt's translation for `locale` from the folder Qt's packages put
// them in; false (and nothing installed) when there is none, and Qt speaks
// English.
bool InstallQtTranslations(QCoreApplication& app, const QLocale& locale = QLocale());

}  // namespace dorva::gui
