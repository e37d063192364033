/*
 * Applies a locale to Qt's own texts and to the decimal separator of the program's numbers.
 */
#include "shell/widgets/startup.h"

#include "base/numbers.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace kor::shell {

QTranslator* InstallQtTranslation(const QLocale& locale) {
    // The application object owns the translator, so it must exist before this call.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

void UseDecimalSeparatorOf(const QLocale& locale) {
    const QString separator = locale.decimalPoint();
    if (!separator.isEmpty()) SetDecimalSeparator(separator.at(0));
}

void FollowSystemLocale() {
    const QLocale system = QLocale::system();
    // The result is not needed: without a translation Qt's texts stay as they are and the
    // separator is still set.
    InstallQtTranslation(system);
    UseDecimalSeparatorOf(system);
}

}  // namespace kor::shell
