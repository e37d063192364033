/*
 * Makes saves fail for reasons that lie in the medium or in access rights, and checks the exact
 * message, the unchanged circuit and the untouched document. Each row names its troubles as bits;
 * the test sets them up in a fixed order, mounting first, then writing files, then filling or
 * locking, and saves with the rights of an ordinary user where rights matter. A second test tries
 * folders of system file systems, where no document can be created.
 */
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

// What goes wrong at once: a disk may be full and the document read-only as well.
enum Trouble {
    // Each trouble is one bit, so a row can combine them: ReadOnlyDocument | FullDisk is 16 + 1 =
    // 17.
    FullDisk = 1,
    TooLittleRoom = 2,
    ReadOnlyMedium = 4,
    ReadOnlyFolder = 8,
    ReadOnlyDocument = 16,
    ClosedFolder = 32,
    // A mask of 1 + 2 + 4 = 7: any of these needs a file system of its own, since the real disk
    // cannot be filled or made read-only for a test.
    OnScratchVolume = FullDisk | TooLittleRoom | ReadOnlyMedium,
    // A mask of 8 + 16 + 32 = 56: any of these means something only to a user who is not root. The
    // combined 17 meets both masks, so that row gets a volume and another user.
    AboutRights = ReadOnlyFolder | ReadOnlyDocument | ClosedFolder,
};

}  // namespace

// Shares only the temporary folder between its slots, and init replaces it before each row.
class TestSaveFailures : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

private slots:
    // The separator is fixed so that the written bytes do not depend on earlier settings.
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
        // The column is an int because combined flags are one; single flags are cast, as Qt Test
        // wants each value to have its column's type.
        QTest::addColumn<int>("trouble");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        const QString full = u"на диске не хватает места"_s;
        const QString readOnly = u"носитель защищён от записи"_s;
        QTest::newRow("full disk, new document") << int(FullDisk) << u"new.kor"_s << full;
        QTest::newRow("full disk, over the document") << int(FullDisk) << u"old.kor"_s << full;
        QTest::newRow("too little room left") << int(TooLittleRoom) << u"new.kor"_s << full;
        QTest::newRow("read-only medium, new document")
            << int(ReadOnlyMedium) << u"new.kor"_s << readOnly;
        QTest::newRow("read-only medium, over the document")
            << int(ReadOnlyMedium) << u"old.kor"_s << readOnly;
        QTest::newRow("read-only folder, new document")
            << int(ReadOnlyFolder) << u"new.kor"_s << u"нет прав на запись в эту папку"_s;
        QTest::newRow("read-only document")
            << int(ReadOnlyDocument) << u"old.kor"_s << u"файл защищён от записи"_s;
        // Qt refuses a read-only file before it writes anything: the full disk is not why.
        QTest::newRow("read-only document on a full disk")
            << int(ReadOnlyDocument | FullDisk) << u"old.kor"_s << u"файл защищён от записи"_s;
        // The folder under it cannot be seen, so whether it exists is not known either.
        QTest::newRow("folder behind one that cannot be entered")
            << int(ClosedFolder) << u"sub/new.kor"_s << u"нет доступа к папке"_s;
    }
    void failedSaveNamesItsReason() {
        QFETCH(int, trouble);
        QFETCH(QString, name);
        QFETCH(QString, reason);
        const QString folder = m_dir->filePath(u"folder"_s);
        // Made before the volume, which needs an existing folder to be mounted on.
        QVERIFY(QDir(m_dir->path()).mkdir(u"folder"_s));
        test::EditorBench bench;
        for (int i = 0; i < 60; ++i) {
            // Four rows of fifteen parts. For i = 37, 37 / 15 = 2 gives top 1600, and 37 % 15 = 7
            // gives left 9600.
            test::AddPart(bench, u"RR1"_s, 800 * (i / 15), 4000 + 800 * (i % 15));
        }
        const QByteArray circuit = WriteDocument(bench.form);
        // The document must be well over the 8192 bytes of the row with too little room, or that
        // save could succeed.
        QVERIFY(circuit.size() > 16 * 1024);

        // Declared before the guard that restores the rights, so it is destroyed after it: the
        // rights are put back while the volume is still there.
        std::optional<test::ScratchVolume> volume;
        if (trouble & OnScratchVolume) {
            volume.emplace(folder);
            // Without the means to mount a volume the row is skipped, not failed.
            if (volume->Failure()) QSKIP(qPrintable(*volume->Failure()));
        }
        const QByteArray old = test::Fixture(u"resistor.kor"_s);
        // Written after mounting, so that it lies on the volume and not in the folder hidden
        // beneath it, and before the disk is filled or made read-only, when it could no longer be
        // written.
        test::WriteFile(folder + u"/old.kor"_s, old);
        if (trouble & ClosedFolder) QVERIFY(QDir(folder).mkdir(u"sub"_s));
        if (trouble & FullDisk) QVERIFY(volume->Fill(0));
        // Some room is left, so the save can begin and must fail on the way, unlike on a disk that
        // is full from the start.
        if (trouble & TooLittleRoom) QVERIFY(volume->Fill(8192));
        if (trouble & ReadOnlyMedium) QVERIFY(volume->MakeReadOnly());
        // Taken after the setup but before the rights are closed, while the folder can still be
        // listed.
        const QStringList before = test::Listing(folder);
        const auto everyoneWrites = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                    QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                    QFileDevice::WriteOther | QFileDevice::ExeOther;
        // Others may list and enter the folder but create nothing in it.
        const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                              QFileDevice::ReadOther | QFileDevice::ExeOther;
        const auto restore = [&] { QFile::setPermissions(folder, everyoneWrites); };
        // Covers the early ways out through a failed check or a skip. On the normal way the rights
        // are restored twice, which changes nothing.
        auto restoreAtEnd = qScopeGuard(restore);
        if (trouble & ReadOnlyFolder) QVERIFY(QFile::setPermissions(folder, readOnly));
        // With no right to enter, names under the folder cannot be looked up, even by its owner.
        if (trouble & ClosedFolder) {
            QVERIFY(
                QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        }
        if (trouble & ReadOnlyDocument) {
            // The folder is opened to everyone so that the document's own rights are the only
            // obstacle.
            QVERIFY(QFile::setPermissions(folder, everyoneWrites));
            QVERIFY(QFile::setPermissions(folder + u"/old.kor"_s,
                                          QFileDevice::ReadOwner | QFileDevice::ReadOther));
        }
        test::ScriptedPrompter prompter;
        {
            // Optional, because only the rows about rights change the user; leaving the block
            // brings the old user back before the rights are restored.
            std::optional<test::ActingAsUser> user;
            if (trouble & AboutRights) {
                user.emplace();
                if (!user->Works())
                    QSKIP("root writes anywhere, and acting as another user failed");
            }
            QVERIFY(!SaveDocument(bench.form, prompter, folder, name));
        }
        restore();  // what the save left is read with every right back

        const QString path = folder + u"/"_s + name;
        // The whole list is compared: exactly one message, with the full path and nothing after
        // the reason.
        QCOMPARE(prompter.told,
                 QStringList{u"Не удалось записать документ «%1»: %2."_s.arg(path, reason)});
        QCOMPARE(bench.form.Caption, u"KOR1_01_DC"_s);
        QCOMPARE(WriteDocument(bench.form), circuit);
        // Together with the bytes below, this shows that the save left no partial file and did not
        // touch the old document.
        QCOMPARE(test::Listing(folder), before);
        QCOMPARE(test::FileBytes(folder + u"/old.kor"_s), old);
    }

    // Folders of file systems that hold no files (the folder list offers them like any other):
    // each refuses in a way of its own, and not for want of room, though none has any.
    void systemFolderTakesNoDocuments_data() {
        QTest::addColumn<QString>("folder");
        QTest::newRow("proc") << u"/proc"_s;
        QTest::newRow("a process's folder in proc") << u"/proc/self"_s;
        QTest::newRow("sysfs") << u"/sys"_s;
        QTest::newRow("terminals") << u"/dev/pts"_s;
    }
    void systemFolderTakesNoDocuments() {
        QFETCH(QString, folder);
        // These folders are Linux's own, and a container may lack some of them.
        if (!QFileInfo(folder).isDir()) QSKIP("this machine has no such folder");
        test::EditorBench bench;
        test::AddPart(bench, u"RR1"_s, 1600, 4800);
        const QByteArray circuit = WriteDocument(bench.form);
        test::ScriptedPrompter prompter;

        QVERIFY(!SaveDocument(bench.form, prompter, folder, u"new.kor"_s));
        // All the folders must give the same reason, however differently the system refuses.
        QCOMPARE(prompter.told, QStringList{u"Не удалось записать документ «%1/new.kor»: эта папка "
                                            u"не принимает документы."_s.arg(folder)});
        QCOMPARE(bench.form.Caption, u"KOR1_01_DC"_s);
        QCOMPARE(WriteDocument(bench.form), circuit);
        // Such a folder changes by itself (processes, terminals): only names of ours count.
        QCOMPARE(
            QDir(folder).entryList({u"new.kor*"_s}, QDir::AllEntries | QDir::Hidden | QDir::System),
            QStringList());
    }
};

// No widgets are used, so a core application is enough.
QTEST_GUILESS_MAIN(TestSaveFailures)
#include "tst_savefailures.moc"
