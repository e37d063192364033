/*
 * Checks that the start-up code takes the Qt translation and the decimal separator from a locale,
 * using number formatting and parsing as the probe. Both settings belong to the whole process, so
 * tests must undo them or run last.
 */
#include "base/numbers.h"
#include "shell/widgets/startup.h"

#include <QApplication>
#include <QTest>
#include <QTranslator>

using namespace Qt::StringLiterals;

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    // Runs after a failed test too, so a comma left by one locale cannot spoil the next test.
    void cleanup() { kor::SetDecimalSeparator(u'.'); }

    void standardButtonsSpeakRussianOnARussianDesktop() {
        QTranslator* translator = kor::shell::InstallQtTranslation(QLocale(QLocale::Russian, QLocale::Russia));
        QVERIFY(translator);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Отмена"_s);
        // Until the translator is removed the lookup stays Russian; the check after it shows the
        // source text again.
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

    // The start-up of main() on the desktop that ctest gives: C, and Russian for
    // tst_startup_russian. Last, since it may install a translation.
    void separatorComesFromTheDesktop() {
        const bool russian = qEnvironmentVariable("LC_ALL").startsWith(u"ru_RU"_s);
        kor::shell::FollowSystemLocale();
        QCOMPARE(kor::NumberText(-0.25), russian ? u"-0,25"_s : u"-0.25"_s);
        QCOMPARE(kor::StrictNumber(u" 1,5 "_s), russian ? std::optional(1.5) : std::nullopt);
        // Unlike StrictNumber(), this reads 1 and stops at the comma on either desktop.
        QCOMPARE(kor::LeadNumber(u"1,5"_s), 1.0);
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
