#include "documents/fileerrors.h"

#include "russiantext.h"

#include <QTest>

using namespace Qt::StringLiterals;
using kor::documents::ReadErrorReason;
using kor::documents::SystemErrorOf;
using kor::documents::WriteErrorReason;
using kor::test::IsRussian;

class TestFileErrors : public QObject {
    Q_OBJECT

private slots:
    // Every number Linux has (EPERM 1 to EHWPOISON 133), as Qt writes it into errorString().
    void everySystemErrorIsKnownAgainAndReadInRussian_data() {
        QTest::addColumn<int>("code");
        for (int code = 1; code <= 133; ++code) QTest::addRow("errno %d", code) << code;
    }
    void everySystemErrorIsKnownAgainAndReadInRussian() {
        QFETCH(int, code);
        const QString qtText = qt_error_string(code);
        QCOMPARE(SystemErrorOf(qtText), std::optional<int>(code));
        QVERIFY2(IsRussian(ReadErrorReason(code)), qPrintable(ReadErrorReason(code)));
        QVERIFY2(IsRussian(WriteErrorReason(code)), qPrintable(WriteErrorReason(code)));
    }

    // Qt's own texts name no system error; taking one for a number would give a false reason.
    void qtsOwnTextsAreNoSystemError_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << QString();
        QTest::newRow("read-only file") << u"Existing file /home/a/a.kor is not writable"_s;
        QTest::newRow("folder") << u"Filename refers to a directory"_s;
        QTest::newRow("cancelled") << u"Writing canceled by application"_s;
        QTest::newRow("no text") << u"Unknown error"_s;
        QTest::newRow("opened a folder") << u"file to open is a directory"_s;
    }
    void qtsOwnTextsAreNoSystemError() {
        QFETCH(QString, text);
        QCOMPARE(SystemErrorOf(text), std::nullopt);
    }

    // A number no table knows still tells the user something to pass on.
    void unknownNumberIsShown() {
        QVERIFY(ReadErrorReason(4000).contains(u"4000"_s));
        QVERIFY(WriteErrorReason(4000).contains(u"4000"_s));
    }
};

QTEST_GUILESS_MAIN(TestFileErrors)
#include "tst_fileerrors.moc"
