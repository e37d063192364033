#include "documents/documents.h"

#include "documents/documentformat.h"

#include "../support/scriptedprompter.h"
#include "circuitbuilder.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>

#include <sys/mount.h>
#include <unistd.h>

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

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

QStringList Listing(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                  QDir::Name);
}

// A small file system of its own, that can really be filled or made read-only. Mounting needs
// root; the reason is kept when it fails.
class ScratchVolume {
public:
    explicit ScratchVolume(const QString& path) : m_path(path) {
        if (geteuid() != 0) {
            m_failure = u"only root can mount the small tmpfs that this case fills or locks"_s;
        } else if (mount("tmpfs", qPrintable(path), "tmpfs", 0, "size=64k") != 0) {
            m_failure = u"mounting a tmpfs failed: "_s + QString::fromLocal8Bit(strerror(errno));
        }
    }
    ~ScratchVolume() {
        if (!m_failure) umount(qPrintable(m_path));
    }
    const std::optional<QString>& Failure() const { return m_failure; }

    bool MakeReadOnly() {
        return mount(nullptr, qPrintable(m_path), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    // Leaves `room` bytes free, in whole pages: a filler file takes the rest.
    bool Fill(qint64 room) {
        QFile filler(m_path + u"/filler"_s);
        if (!filler.open(QIODevice::WriteOnly)) return false;
        const QByteArray page(4096, 'x');
        while (QStorageInfo(m_path).bytesAvailable() > room) {
            if (filler.write(page) != page.size() || !filler.flush()) break;
        }
        return QStorageInfo(m_path).bytesAvailable() <= room;
    }

private:
    QString m_path;
    std::optional<QString> m_failure;
};

// Root may write anywhere: a case about rights acts as an ordinary user while the save runs. The
// real ids change too, since access() asks about them; the saved ones let root come back.
class ActingAsUser {
public:
    ActingAsUser() {
        if (geteuid() != 0) return;
        m_switched = setresgid(kNobody, kNobody, 0) == 0 && setresuid(kNobody, kNobody, 0) == 0;
        if (!m_switched) setresgid(0, 0, 0);
    }
    ~ActingAsUser() {
        if (m_switched) {
            setresuid(0, 0, 0);
            setresgid(0, 0, 0);
        }
    }
    bool Works() const { return geteuid() != 0 && getuid() != 0; }

private:
    static constexpr uid_t kNobody = 65534;
    bool m_switched = false;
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

        std::optional<ScratchVolume> volume;
        if (trouble == Trouble::FullDisk || trouble == Trouble::TooLittleRoom ||
            trouble == Trouble::ReadOnlyMedium) {
            volume.emplace(folder);
            if (volume->Failure()) QSKIP(qPrintable(*volume->Failure()));
        }
        const QByteArray old = test::Fixture(u"resistor.kor"_s);
        QVERIFY(WriteFile(folder + u"/old.kor"_s, old));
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
        const QStringList before = Listing(folder);
        test::ScriptedPrompter prompter;
        {
            std::optional<ActingAsUser> user;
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
        QCOMPARE(Listing(folder), before);
        QCOMPARE(FileBytes(folder + u"/old.kor"_s), old);
    }
};

QTEST_GUILESS_MAIN(TestSaveFailures)
#include "tst_savefailures.moc"
