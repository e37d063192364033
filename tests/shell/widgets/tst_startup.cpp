#include "base/numbers.h"
#include "shell/widgets/startup.h"

#include <QApplication>
#include <QTest>
#include <QTranslator>

using namespace Qt::StringLiterals;

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void standardButtonsSpeakRussianOnARussianDesktop() {
        QTranslator* translator = kor::shell::InstallQtTranslation(QLocale(QLocale::Russian, QLocale::Russia));
        QVERIFY(translator);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Отмена"_s);
        QCoreApplication::removeTranslator(translator);
        delete translator;
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Cancel"_s);
    }

    void decimalSeparatorFollowsTheLocale_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Russian") << QLocale(QLocale::Russian, QLocale::Russia) << u"0,5"_s;
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << u"0.5"_s;
    }
    void decimalSeparatorFollowsTheLocale() {
        QFETCH(QLocale, locale);
        QFETCH(QString, expected);
        kor::shell::UseDecimalSeparatorOf(locale);
        QCOMPARE(kor::NumberText(0.5), expected);
        kor::SetDecimalSeparator(QLatin1Char('.'));
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
