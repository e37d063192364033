/*
 * Checks saving, the question before a load, and loading, by comparing the bytes on disk, the
 * window's caption and the circuit store with what is expected. Each run starts in a new temporary
 * folder, builds a circuit on an editor bench or a bare form, and passes a scripted prompter that
 * records what the user would have been told or asked. WriteDocument doubles as a snapshot: its
 * bytes before and after a refused save or load must be equal. Good documents come from fixtures,
 * while broken ones are made on the spot.
 */
#include "documents/documents.h"

#include "documents/documentformat.h"

#include "../support/scriptedprompter.h"
#include "circuitbuilder.h"
#include "russiantext.h"
#include "scratchvolume.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using kor::documents::LoadDocument;
using kor::documents::SaveDocument;
using kor::documents::WriteDocument;
using kor::editor::Form1;
namespace test = kor::test;

// Qt Test runs each private slot as a test; a slot whose name ends in _data only fills the table
// for the slot it is named after. That test then runs once per row, with init before each run, so
// rows cannot see each other's files.
class TestDocuments : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Usable only after init has made m_dir.
    QString Folder() const { return m_dir->path(); }
    // Only builds a path and creates nothing, so a test can also name a file or folder that must
    // be missing.
    QString In(const QString& name) const { return m_dir->filePath(name); }

    // Documents that fail at a known line, and a folder where a document is expected.
    void WriteBrokenDocuments() {
        // Splitting at LF leaves the CR at the end of each line, so joining with LF again gives
        // back the same line ends.
        QList<QByteArray> lines = test::Fixture(u"resistor.kor"_s).split('\n');
        test::WriteFile(In(u"cut.kor"_s), lines.mid(0, 30).join('\n') + '\n');
        test::WriteFile(In(u"head.kor"_s), lines[0] + '\n');
        lines[11] = "-3OO \r";
        test::WriteFile(In(u"bad.kor"_s), lines.join('\n'));
        QStringList many = test::Header();
        for (int i = 0; i < 201; ++i) many += test::ElementLines(u"UU1"_s, u"1"_s, 7);
        test::WriteFile(In(u"many.kor"_s), test::DocumentBytes(many));
        // This helper is no test slot, so a folder that cannot be made ends the whole run instead
        // of failing one row.
        if (!QDir(Folder()).mkdir(u"sub"_s)) qFatal("cannot make a folder");
    }

private slots:
    // The decimal separator is set outside the form and would otherwise depend on what ran before;
    // it is fixed here because documents are compared byte by byte. Assigning a new folder to
    // m_dir deletes the previous one with all its contents.
    void init() {
        kor::SetDecimalSeparator(u'.');
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    // The name must be used exactly as given: no suffix is added to a name without one, letters
    // outside ASCII survive, and blanks at both ends are not trimmed.
    void saveWritesUnderTheNameAsTyped_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("the name box's first text") << u"Text1"_s;
        QTest::newRow("Cyrillic name") << u"схема.kor"_s;
        QTest::newRow("blanks kept") << u" two words "_s;
    }
    void saveWritesUnderTheNameAsTyped() {
        QFETCH(QString, name);
        test::EditorBench bench;
        Form1& form = bench.form;
        // This kind and position are what the fixture holds, so changing them breaks the byte
        // comparison below.
        test::AddPart(bench, u"RR1"_s, 1600, 4800);
        test::ScriptedPrompter prompter;
        QVERIFY(SaveDocument(form, prompter, Folder(), name));
        // The whole listing is compared, so a temporary file left beside the document would fail
        // the test as well.
        QCOMPARE(test::Listing(Folder()), QStringList{name});
        QCOMPARE(test::FileBytes(In(name)), test::Fixture(u"resistor.kor"_s));
        QCOMPARE(form.Caption, name);
        QVERIFY(prompter.told.isEmpty());
    }

    // Saving only reads the circuit: a selected part stays selected where it was moved to, and
    // the scrolled table stays scrolled.
    void saveLeavesTheCircuitAsItWas() {
        test::EditorBench bench;
        // Three resistors in a row, at 4800, 5600 and 6400 from the left.
        for (int i = 0; i < 3; ++i) test::AddPart(bench, u"RR1"_s, 1600, 4800 + 800 * i);
        // Part 2 is still being moved: its picture is already at 2000, while its table row keeps
        // the 1600 it was placed at. A save that dropped the part or refreshed the table would
        // make the two agree.
        test::MoveUndropped(bench, 2, 2000, 5300);
        bench.form.VScroll1.SetValue(300);
        // A copy, not a reference, since it must keep the state from before the save. It is taken
        // after the scrolling, so the tops of its boxes already include it.
        const kor::editor::CircuitStore before = bench.Store();
        test::ScriptedPrompter prompter;
        QVERIFY(SaveDocument(bench.form, prompter, Folder(), u"a.kor"_s));
        const kor::editor::CircuitStore& after = bench.Store();
        QCOMPARE(after.EditMode, kor::editor::ModeSelected);
        QCOMPARE(after.ActivePart, 2);
        QCOMPARE(after.Picture2[2].BorderStyle, 1);
        QCOMPARE(after.Picture2[2].Top, 2000.0f);
        QCOMPARE(after.Box(2, kor::editor::CellTop).Text, u"1600"_s);
        QCOMPARE(bench.form.VScroll1.Value(), 300);
        for (int row = 1; row <= 3; ++row) {
            // LastBox is an index, not a count, hence the inclusive end; rows are numbered from 1.
            for (int n = 0; n <= after.LastBox(row); ++n) {
                QCOMPARE(after.Box(row, n).Top, before.Box(row, n).Top);
                QCOMPARE(after.Box(row, n).Text, before.Box(row, n).Text);
            }
        }
        QCOMPARE(after.ParamTop, before.ParamTop);
        QCOMPARE(after.KindCounter, before.KindCounter);
    }

    void saveReplacesAnExistingDocumentWithoutAsking() {
        test::WriteFile(In(u"a.kor"_s), "an older and much longer document\r\n");
        Form1 form;
        test::ReadyForm(form);
        test::ScriptedPrompter prompter;
        QVERIFY(SaveDocument(form, prompter, Folder(), u"a.kor"_s));
        // All the bytes are compared, so any tail of the old text left behind the new document
        // would show.
        QCOMPARE(test::FileBytes(In(u"a.kor"_s)), test::Fixture(u"empty.kor"_s));
        QCOMPARE(test::Listing(Folder()), QStringList{u"a.kor"_s});
        QVERIFY(prompter.asked.isEmpty() && prompter.told.isEmpty());
    }

    // Paths that cannot be files; a full or read-only medium and missing rights are tried on a
    // file system of their own (tst_savefailures).
    void failedSaveKeepsWhatWasThere_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        // The folder part names an existing file, so nothing can be created under it; the user is
        // told the folder does not exist.
        QTest::newRow("folder is a document")
            << u"old.kor"_s << u"new.kor"_s << u"папка не существует"_s;
        // An empty folder column stands for the test's own folder. The name is taken by a folder
        // with a document in it, which the save must neither replace nor empty.
        QTest::newRow("name is a folder") << QString() << u"sub"_s << u"папка"_s;
        QTest::newRow("empty name") << QString() << QString() << u"не задано имя файла"_s;
        QTest::newRow("folder missing") << u"nowhere"_s << u"a.kor"_s << u"папка не существует"_s;
        // A file system counts a name's bytes (255 at most), not its letters; the failure may come
        // only when the written file takes its name.
        const QString tooLong = u"слишком длинное имя файла"_s;
        // 296 letters and the four characters of the suffix make 300 bytes, over the limit of 255.
        QTest::newRow("300 Latin letters")
            << QString() << QString(296, u'a') + u".kor"_s << tooLong;
        // Two bytes per Cyrillic letter in UTF-8: 296 * 2 + 4 = 596 bytes.
        QTest::newRow("300 Cyrillic letters")
            << QString() << QString(296, u'ж') + u".kor"_s << tooLong;
        // Counted in letters this name would fit the limit; only a count of bytes finds it too
        // long.
        QTest::newRow("150 Cyrillic letters, 300 bytes")
            << QString() << QString(146, u'ж') + u".kor"_s << tooLong;
    }
    void failedSaveKeepsWhatWasThere() {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(QString, reason);
        const QByteArray old = test::Fixture(u"resistor.kor"_s);
        test::WriteFile(In(u"old.kor"_s), old);
        QVERIFY(QDir(Folder()).mkdir(u"sub"_s));
        test::WriteFile(In(u"sub/inside.kor"_s), old);
        const QStringList before = test::Listing(Folder());
        test::EditorBench bench;
        Form1& form = bench.form;
        // A different kind of part from the resistor in the old documents, so writing this circuit
        // over one of them would change its bytes.
        test::AddPart(bench, u"ED1"_s, 800, 4000);
        const QByteArray circuit = WriteDocument(form);
        test::ScriptedPrompter prompter;
        const QString base = folder.isEmpty() ? Folder() : In(folder);

        QVERIFY(!SaveDocument(form, prompter, base, name));
        QCOMPARE(prompter.told.size(), 1);
        // The message must name the full path that was tried, even when the name is empty and the
        // path ends in a slash.
        QVERIFY2(prompter.told[0].contains(base + u"/"_s + name), qPrintable(prompter.told[0]));
        QVERIFY2(prompter.told[0].contains(reason), qPrintable(prompter.told[0]));
        QVERIFY2(test::IsRussian(test::ReasonOf(prompter.told[0])), qPrintable(prompter.told[0]));
        // The caption a new form starts with: only a save that succeeded may put the document's
        // name there.
        QCOMPARE(form.Caption, u"KOR1_01_DC"_s);
        QCOMPARE(WriteDocument(form), circuit);
        // The listing is compared with the one from before the save, so neither a new document nor
        // a partial one may appear.
        QCOMPARE(test::Listing(Folder()), before);
        QCOMPARE(test::Listing(In(u"sub"_s)), QStringList{u"inside.kor"_s});
        QCOMPARE(test::FileBytes(In(u"old.kor"_s)), old);
        QCOMPARE(test::FileBytes(In(u"sub/inside.kor"_s)), old);
    }

    void loadQuestion_data() {
        QTest::addColumn<bool>("answer");
        QTest::newRow("OK clears") << true;
        QTest::newRow("Cancel keeps") << false;
    }
    void loadQuestion() {
        QFETCH(bool, answer);
        test::EditorBench bench;
        Form1& form = bench.form;
        test::AddPart(bench, u"RR1"_s, 1600, 4800);
        form.Caption = u"last.kor"_s;
        // Set by hand, so that the checks at the end can tell whether clearing the circuit touches
        // them.
        form.store.EditMode = kor::editor::ModeSelected;
        form.store.ActivePart = 1;
        test::ScriptedPrompter prompter;
        prompter.answers = {answer};
        QCOMPARE(kor::documents::AskLoad(form, prompter), answer);
        QCOMPARE(prompter.asked, QStringList{u"Вы хотите загрузить новую схему ?"_s});
        // The circuit is cleared by the answer itself, before any document has been named or
        // opened.
        QCOMPARE(test::IsCleared(form.store), answer);
        QCOMPARE(form.store.PictureCount, answer ? 0 : 1);
        QCOMPARE(form.Caption, u"last.kor"_s);
        // Mode and active part stay even after OK, when the part they refer to is gone.
        QCOMPARE(form.store.EditMode, kor::editor::ModeSelected);
        QCOMPARE(form.store.ActivePart, 1);
    }

    void loadRestoresTheCircuitAndNamesTheWindow_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("parts");
        QTest::newRow("one resistor") << u"resistor.kor"_s << 1;
        QTest::newRow("header only") << u"empty.kor"_s << 0;
    }
    void loadRestoresTheCircuitAndNamesTheWindow() {
        QFETCH(QString, fixture);
        QFETCH(int, parts);
        // Stored under a name without a suffix: the content decides whether it loads, and the
        // caption takes the bare name.
        test::WriteFile(In(u"doc"_s), test::Fixture(fixture));
        Form1 form;
        test::ReadyForm(form);
        test::ScriptedPrompter prompter;
        // The question comes first, as in the program, so the document is loaded into a cleared
        // circuit.
        QVERIFY(kor::documents::AskLoad(form, prompter));
        QVERIFY(LoadDocument(form, prompter, Folder(), u"doc"_s));
        QCOMPARE(form.Caption, u"doc"_s);
        QCOMPARE(form.store.PictureCount, parts);
        QCOMPARE(form.store.PartCount, parts);
        // The counter at index 3 is the resistors' one: it must follow the loaded parts, or the
        // next resistor would get a wrong number.
        QCOMPARE(form.store.KindCounter[3], parts);
        // Writing the loaded circuit again must give the fixture's bytes, which covers the fields
        // not checked one by one.
        QCOMPARE(WriteDocument(form), test::Fixture(fixture));
        QVERIFY(prompter.told.isEmpty());
    }

    // Parts picked while the dialog stayed open, or a second press of the button.
    void loadIntoACircuitThatIsNotEmptyReplacesIt() {
        test::WriteFile(In(u"r.kor"_s), test::Fixture(u"resistor.kor"_s));
        test::EditorBench bench;
        Form1& form = bench.form;
        test::ScriptedPrompter prompter;
        // Loading directly, without AskLoad, means nothing clears the circuit beforehand; the load
        // must do it itself.
        QVERIFY(LoadDocument(form, prompter, Folder(), u"r.kor"_s));
        test::AddPart(bench, u"RR1"_s, 2400, 4800);
        QVERIFY(test::Carry(bench, u"VD1"_s, 3200, 4800));
        QVERIFY(LoadDocument(form, prompter, Folder(), u"r.kor"_s));
        QCOMPARE(form.store.PictureCount, 1);
        QCOMPARE(form.store.PartCount, 1);
        // The pictures and the table rows of the parts added in between must both be gone, not
        // just left out of the counts.
        QVERIFY(!form.store.Picture2.Exists(2) && !form.store.Prm[0].Exists(2));
        // A load that added to the circuit would leave this counter above 1.
        QCOMPARE(form.store.KindCounter[3], 1);
        QCOMPARE(form.store.KindCounter[6], 0);
    }

    void failedLoadChangesNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("cleared");
        QTest::addColumn<QString>("reason");
        // Each failure is tried on a cleared circuit, as after OK to the question, and on one that
        // still has a part to lose.
        for (const bool cleared : {true, false}) {
            const char* circuit = cleared ? "cleared" : "with parts";
            QTest::addRow("no such file, %s", circuit)
                << u"Text1"_s << cleared << u"файл не найден"_s;
            QTest::addRow("a folder, %s", circuit) << u"sub"_s << cleared << u"папка"_s;
            // With no name the path ends at the folder itself, so the reason is the one for a
            // folder; a save has a reason of its own for this case.
            QTest::addRow("no name, %s", circuit) << QString() << cleared << u"папка"_s;
            QTest::addRow("truncated, %s", circuit) << u"cut.kor"_s << cleared << u"строка 31:"_s;
            QTest::addRow("bad field, %s", circuit) << u"bad.kor"_s << cleared << u"строка 12:"_s;
            QTest::addRow("header cut, %s", circuit) << u"head.kor"_s << cleared << u"строка 2:"_s;
            QTest::addRow("201 elements, %s", circuit)
                << u"many.kor"_s << cleared << u"строка 7203:"_s;
        }
    }
    void failedLoadChangesNothing() {
        QFETCH(QString, name);
        QFETCH(bool, cleared);
        QFETCH(QString, reason);
        WriteBrokenDocuments();
        test::EditorBench bench;
        Form1& form = bench.form;
        form.Caption = u"last.kor"_s;
        if (!cleared) test::AddPart(bench, u"ED1"_s, 800, 4000);
        const QByteArray before = WriteDocument(form);
        test::ScriptedPrompter prompter;

        QVERIFY(!LoadDocument(form, prompter, Folder(), name));
        QCOMPARE(prompter.told.size(), 1);
        QVERIFY2(prompter.told[0].contains(Folder() + u"/"_s + name), qPrintable(prompter.told[0]));
        QVERIFY2(prompter.told[0].contains(reason), qPrintable(prompter.told[0]));
        // A cleared circuit must stay cleared: parts read before the bad line may not remain in
        // it.
        QCOMPARE(test::IsCleared(form.store), cleared);
        QCOMPARE(WriteDocument(form), before);
        QCOMPARE(form.Caption, u"last.kor"_s);
    }

    // The rights are tried as an ordinary user, since root reads anything.
    void unreadableDocumentSaysWhy_data() {
        QTest::addColumn<QString>("locked");
        QTest::addColumn<QString>("reason");
        QTest::newRow("document without the right to read")
            << u"sub/doc.kor"_s << u"файл не открывается (нет прав на чтение файла)"_s;
        // Its folder hides whether the document is there at all.
        QTest::newRow("folder that cannot be entered") << u"sub"_s << u"нет доступа к папке"_s;
    }
    void unreadableDocumentSaysWhy() {
        QFETCH(QString, locked);
        QFETCH(QString, reason);
        // The temporary folder is open to its owner only; another user needs the right to enter it
        // to reach anything inside.
        QVERIFY(
            QFile::setPermissions(Folder(), QFile::permissions(Folder()) | QFileDevice::ExeOther));
        QVERIFY(QDir(Folder()).mkdir(u"sub"_s));
        test::WriteFile(In(u"sub/doc.kor"_s), test::Fixture(u"resistor.kor"_s));
        QVERIFY(
            QFile::setPermissions(In(u"sub"_s), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ExeOwner | QFileDevice::ExeOther));
        // This comes last, once the document is written. Only the right to write is left, so
        // neither reading the document nor entering the folder is possible.
        QVERIFY(QFile::setPermissions(In(locked), QFileDevice::WriteOwner));
        // Runs on every way out, including a failed check or a skip, so that the temporary folder
        // can be removed. The same rights serve both rows, as a folder needs the right to enter
        // it.
        auto restore = qScopeGuard([&] {
            QFile::setPermissions(In(locked), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner);
        });
        test::EditorBench bench;
        test::AddPart(bench, u"ED1"_s, 800, 4000);
        const QByteArray before = WriteDocument(bench.form);
        test::ScriptedPrompter prompter;
        {
            // The other user's rights last only for this block; the checks and the restoring after
            // it run as before.
            test::ActingAsUser user;
            if (!user.Works()) QSKIP("root reads anything, and acting as another user failed");
            QVERIFY(!LoadDocument(bench.form, prompter, In(u"sub"_s), u"doc.kor"_s));
        }
        QCOMPARE(prompter.told, QStringList{u"Не удалось открыть документ «%1»: %2."_s.arg(
                                    In(u"sub/doc.kor"_s), reason)});
        QCOMPARE(WriteDocument(bench.form), before);
        QCOMPARE(bench.form.Caption, u"KOR1_01_DC"_s);
    }

    // Not a plain file: reading a device could never end or fill the memory.
    void deviceIsNotReadAsADocument() {
        Form1 form;
        test::ReadyForm(form);
        test::ScriptedPrompter prompter;
        // This device gives zero bytes without end, so the load must look at the kind of file
        // before it reads.
        QVERIFY(!LoadDocument(form, prompter, u"/dev"_s, u"zero"_s));
        QCOMPARE(prompter.told.size(), 1);
        QVERIFY(prompter.told[0].contains(u"не обычный файл"_s));
        QVERIFY(test::IsCleared(form.store));
    }
};

// Runs with a core application only: the form and its store are tested here without any widgets.
QTEST_GUILESS_MAIN(TestDocuments)
#include "tst_documents.moc"
