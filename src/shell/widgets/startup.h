#pragma once

#include <QLocale>

class QTranslator;

namespace kor::shell {

// Qt's own texts (standard buttons of message boxes and dialogs) in the given language; returns
// the installed translator, or null when Qt has no translation for it.
QTranslator* InstallQtTranslation(const QLocale& locale);

// Numbers the program writes use the locale's decimal separator.
void UseDecimalSeparatorOf(const QLocale& locale);

}  // namespace kor::shell
