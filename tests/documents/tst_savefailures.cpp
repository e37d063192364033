#include "documents/documents.h"

#include "documents/documentformat.h"

#include "../support/scriptedprompter.h"
#include "circuitbuilder.h"
#include "scratchvolume.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using kor::documents::SaveDocument;
using kor::documents::WriteDocument;
namespace test = kor::test;

namespace {

enum class Trouble {
    FullDisk,
    TooLittleRoom,
    ReadOnlyMedium,
    ReadOnlyFolder,
    ReadOnlyDocument,
};

}  // namespace

Q_DECLARE_METATYPE(Trouble)

class TestSaveFailures : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

private slots:
    void init() {
        kor::SetDecimalSeparator(u'.');
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // An ordinary user must reach the folders inside.
        QVERIFY(QFile::setPermissions(m_dir->path(), QFile::permissions(m_dir->path()) |
                                                         QFileDevice::ExeOther |
                                                         QFileDevice::ReadOther));
    }

    // The reason in Russian, never Qt's words; the document that was there stays whole and no
    // partial file is left behind.
    void failedSaveNamesItsReason_data() {
        QTest::addColumn<Trouble>("trouble");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        const QString full = u"на диске не хватает места"_s;
        const QString readOnly = u"носитель защищён от записи"_s;
        QTest::newRow("full disk, new document") << Trouble::FullDisk << u"new.kor"_s << full;
        QTest::newRow("full disk, over the document") << Trouble::FullDisk << u"old.kor"_s << full;
        QTest::newRow("too little room left") << Trouble::TooLittleRoom << u"new.kor"_s << full;
        QTest::newRow("read-only medium, new document")
            << Trouble::ReadOnlyMedium << u"new.kor"_s << readOnly;
        QTest::newRow("read-only medium, over the document")
            << Trouble::ReadOnlyMedium << u"old.kor"_s << readOnly;
        QTest::newRow("read-only folder, new document")
            << Trouble::ReadOnlyFolder << u"new.kor"_s << u"нет прав на запись в эту папку"_s;
        QTest::newRow("read-only document")
            << Trouble::ReadOnlyDocument << u"old.kor"_s << u"файл защищён от записи"_s;
    }
    void failedSaveNamesItsReason() {
        QFETCH(Trouble, trouble);
        QFETCH(QString, name);
        QFETCH(QString, reason);
        const QString folder = m_dir->filePath(u"folder"_s);
        QVERIFY(QDir(m_dir->path()).mkdir(u"folder"_s));
        test::EditorBench bench;
        for (int i = 0; i < 60; ++i) {
            test::AddPart(bench, u"RR1"_s, 800 * (i / 15), 4000 + 800 * (i % 15));
        }
        const QByteArray circuit = WriteDocument(bench.form);
        QVERIFY(circuit.size() > 16 * 1024);

        std::optional<test::ScratchVolume> volume;
        if (trouble == Trouble::FullDisk || trouble == Trouble::TooLittleRoom ||
            trouble == Trouble::ReadOnlyMedium) {
            volume.emplace(folder);
            if (volume->Failure()) QSKIP(qPrintable(*volume->Failure()));
        }
        const QByteArray old = test::Fixture(u"resistor.kor"_s);
        test::WriteFile(folder + u"/old.kor"_s, old);
        if (trouble == Trouble::FullDisk) QVERIFY(volume->Fill(0));
        if (trouble == Trouble::TooLittleRoom) QVERIFY(volume->Fill(8192));
        if (trouble == Trouble::ReadOnlyMedium) QVERIFY(volume->MakeReadOnly());
        const auto everyoneWrites = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                    QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                    QFileDevice::WriteOther | QFileDevice::ExeOther;
        const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                              QFileDevice::ReadOther | QFileDevice::ExeOther;
        auto restore = qScopeGuard([&] { QFile::setPermissions(folder, everyoneWrites); });
        if (trouble == Trouble::ReadOnlyFolder) QVERIFY(QFile::setPermissions(folder, readOnly));
        if (trouble == Trouble::ReadOnlyDocument) {
            QVERIFY(QFile::setPermissions(folder, everyoneWrites));
            QVERIFY(QFile::setPermissions(folder + u"/old.kor"_s,
                                          QFileDevice::ReadOwner | QFileDevice::ReadOther));
        }
        const QStringList before = test::Listing(folder);
        test::ScriptedPrompter prompter;
        {
            std::optional<test::ActingAsUser> user;
            if (trouble == Trouble::ReadOnlyFolder || trouble == Trouble::ReadOnlyDocument) {
                user.emplace();
                if (!user->Works())
                    QSKIP("root writes anywhere, and acting as another user failed");
            }
            QVERIFY(!SaveDocument(bench.form, prompter, folder, name));
        }

        const QString path = folder + u"/"_s + name;
        QCOMPARE(prompter.told,
                 QStringList{u"Не удалось записать документ «%1»: %2."_s.arg(path, reason)});
        QCOMPARE(bench.form.Caption, u"KOR1_01_DC"_s);
        QCOMPARE(WriteDocument(bench.form), circuit);
        QCOMPARE(test::Listing(folder), before);
        QCOMPARE(test::FileBytes(folder + u"/old.kor"_s), old);
    }
};

QTEST_GUILESS_MAIN(TestSaveFailures)
#include "tst_savefailures.moc"
