#include "shell/numbers.h"
#include "shell/widgets/app.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korwerk"));

    // Qt's own texts (the standard buttons of message boxes and dialogs) in the user's language.
    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtTranslator);
    }
    const QString separator = QLocale::system().decimalPoint();
    if (!separator.isEmpty()) kor::SetDecimalSeparator(separator.at(0));

    kor::shell::App app;
    app.Start();
    return QApplication::exec();
}
