#pragma once

#include <QLocale>

class QTranslator;

namespace kor::shell {

// Qt's own texts (standard buttons of message boxes and dialogs) in the given language; returns
// the installed translator, or null when Qt has no translation for it.
QTranslator* InstallQtTranslation(const QLocale& locale);

// Numbers the program writes use the locale's decimal separator.
void UseDecimalSeparatorOf(const QLocale& locale);

// Both of the above for the desktop's locale, on Linux the one that LC_ALL, LANG and the like
// name; the program does this once at start.
void FollowSystemLocale();

}  // namespace kor::shell
