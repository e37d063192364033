/*
 * Drives the document dialog with clicks and keys and compares what its controls show with a small
 * folder tree on disk. initTestCase builds that tree in a temporary folder and points HOME at it,
 * so it has to run before a dialog is created. The helpers find the dialog's controls by object
 * name and read the listed files from the model behind the list view. That model reads folders in
 * the background, so file names are compared with retries, while paths and texts are compared at
 * once.
 */
#include "documents/widgets/documentdialog.h"

#include "base/widgets/fonts.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <memory>

using namespace Qt::StringLiterals;
using kor::documents::DialogKind;
using kor::documents::DocumentDialog;

// Gives the enum a meta type, which the data tables need for their DialogKind columns; the macro
// has to stand outside any namespace.
Q_DECLARE_METATYPE(DialogKind)

namespace {

// Looks through the dialog's whole child tree for a W with this object name. A miss aborts the
// run, so callers use the result without a null check; renaming a control in the dialog shows up
// here.
template <class W>
W* Control(QWidget* dialog, const QString& name) {
    W* widget = dialog->findChild<W*>(name);
    if (!widget) qFatal("control missing");
    return widget;
}

// The names the file list shows, once its folder has been read.
QStringList ListedFiles(QWidget* dialog) {
    auto* view = Control<QListView>(dialog, u"File1"_s);
    auto* model = static_cast<QFileSystemModel*>(view->model());
    QStringList names;
    // The model fills in later, so the count may be 0 or partial on an early call; callers that
    // need the final list poll with QTRY_COMPARE.
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
        names << model->fileName(model->index(row, 0, view->rootIndex()));
    }
    // Sorted here so that a comparison does not depend on the order of the view's rows.
    names.sort();
    return names;
}

// Reads the folder from the view's root index, so it tells what the list really shows, apart from
// the path the dialog reports in FileListPath.
QString ListedFolder(QWidget* dialog) {
    auto* view = Control<QListView>(dialog, u"File1"_s);
    return static_cast<QFileSystemModel*>(view->model())->filePath(view->rootIndex());
}

// Where folder `path` shows in the dialog's folder list, in the dialog's window; its parent is
// unfolded first. Null while the list has not read it.
QPoint FolderSpot(QWidget* dialog, const QString& path) {
    auto* folders = Control<QTreeView>(dialog, u"Dir1"_s);
    auto* model = static_cast<QFileSystemModel*>(folders->model());
    const QModelIndex index = model->index(path);
    folders->expand(index.parent());
    QRect rect;
    // A row that is not laid out yet has an empty rectangle, so scrolling and measuring are
    // repeated until it has one or the wait times out. Rows that arrive in between can move the
    // target, hence a new scrollTo on every try.
    const bool shown = QTest::qWaitFor([&] {
        folders->scrollTo(index);
        rect = folders->visualRect(index);
        return !rect.isEmpty();
    });
    // The rectangle is in viewport coordinates, while the clicks go to the dialog's window, so the
    // centre is mapped up to the dialog.
    return shown ? folders->viewport()->mapTo(dialog, rect.center()) : QPoint();
}

// Opening for writing creates the file empty, and the destructor closes it; the tests depend on
// names alone, not on content.
void Touch(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write");
}

}  // namespace

class TestDocumentDialog : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_home;
    // With no name it gives the home folder itself. The data rows use that: an empty folder column
    // means that the dialog has stayed at home.
    QString Home(const QString& name = {}) const {
        return name.isEmpty() ? m_home->path() : m_home->filePath(name);
    }

private slots:
    // The dialogs open at the home folder; a fresh one keeps the test's files apart.
    void initTestCase() {
        m_home = std::make_unique<QTemporaryDir>();
        QVERIFY(m_home->isValid());
        // QDir::homePath takes the folder from HOME, and the comparison below confirms that the
        // change took effect before a dialog depends on it.
        qputenv("HOME", Home().toUtf8());
        QCOMPARE(QDir::homePath(), Home());
        // Of these entries the tests expect a.kor alone in the file list: b.txt, Text1 without an
        // extension and the two folders must stay out. Text1 is also the text a fresh name box
        // holds.
        Touch(Home(u"a.kor"_s));
        Touch(Home(u"b.txt"_s));
        Touch(Home(u"Text1"_s));
        QVERIFY(QDir(Home()).mkdir(u"sub"_s));
        Touch(Home(u"sub/c.kor"_s));
        QVERIFY(QDir(Home()).mkdir(u"pair"_s));
        Touch(Home(u"pair/p.kor"_s));
        Touch(Home(u"pair/q.kor"_s));
    }

    void freshDialog_data() {
        QTest::addColumn<DialogKind>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("action");
        // The rectangle and the size are in twips, 1440 to the inch. At 96 dots per inch 15 twips
        // make a pixel, so the save button at 3720, 3600 stands at pixel 248, 240 and measures 77
        // by 25.
        QTest::addColumn<QRect>("command1");
        QTest::addColumn<QSize>("inner");
        QTest::newRow("save") << DialogKind::Save << u"Запись документа"_s << u"Запись"_s
                              << QRect(3720, 3600, 1155, 375) << QSize(7005, 4305);
        QTest::newRow("load") << DialogKind::Load << u"Загрузка документа"_s << u"Загрузка"_s
                              << QRect(3060, 3540, 1155, 375) << QSize(6285, 4200);
    }
    void freshDialog() {
        QFETCH(DialogKind, kind);
        QFETCH(QString, title);
        QFETCH(QString, action);
        QFETCH(QRect, command1);
        QFETCH(QSize, inner);
        auto* dialog = new DocumentDialog(kind);
        dialog->show();
        QVERIFY(dialog->isWindow());
        QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(dialog->windowTitle(), title);
        QCOMPARE(Control<QPushButton>(dialog, u"Command1"_s)->text(), action);
        QCOMPARE(Control<QPushButton>(dialog, u"Command2"_s)->text(), u"Закрыть"_s);
        QCOMPARE(Control<QLineEdit>(dialog, u"Text1"_s)->text(), u"Text1"_s);
        QCOMPARE(Control<QComboBox>(dialog, u"Drive1"_s)->itemText(0), u"/"_s);

        // The expected pixels use the density of the dialog's own screen, so the comparison holds
        // on displays other than 96 dots per inch.
        const qreal dpi = dialog->screen()->logicalDotsPerInch();
        auto px = [dpi](int twips) { return kor::TwipsToPixels(twips, dpi); };
        QCOMPARE(
            Control<QPushButton>(dialog, u"Command1"_s)->geometry(),
            QRect(px(command1.x()), px(command1.y()), px(command1.width()), px(command1.height())));
        QCOMPARE(dialog->size(), QSize(px(inner.width()), px(inner.height())));

        QCOMPARE(dialog->FolderPath(), Home());
        QCOMPARE(dialog->FileListPath(), Home());
        QCOMPARE(ListedFolder(dialog), Home());
        QTRY_COMPARE(ListedFiles(dialog), QStringList{u"a.kor"_s});
        // The dialog is deleted by hand because it was never closed, and WA_DeleteOnClose acts on
        // closing alone.
        delete dialog;
    }

    // Only opening a folder changes the folder list's path; a highlight does not.
    void folderChangeListsThatFolderAndKeepsTheName_data() {
        QTest::addColumn<bool>("doubleClick");
        QTest::addColumn<int>("key");  // pressed after the click, 0 for none
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QStringList>("listed");
        const QStringList home{u"a.kor"_s};
        const QStringList sub{u"c.kor"_s};
        QTest::newRow("a click highlights") << false << 0 << QString() << home;
        QTest::newRow("an arrow key highlights") << false << int(Qt::Key_Up) << QString() << home;
        QTest::newRow("a double click opens") << true << 0 << u"sub"_s << sub;
        QTest::newRow("Return opens") << false << int(Qt::Key_Return) << u"sub"_s << sub;
        QTest::newRow("Enter opens") << false << int(Qt::Key_Enter) << u"sub"_s << sub;
    }
    void folderChangeListsThatFolderAndKeepsTheName() {
        QFETCH(bool, doubleClick);
        QFETCH(int, key);
        QFETCH(QString, folder);
        QFETCH(QStringList, listed);
        auto dialog = std::make_unique<DocumentDialog>(DialogKind::Load);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        // A text unlike the initial one, so that the last comparison can tell a name left alone
        // from a name reset to Text1.
        Control<QLineEdit>(dialog.get(), u"Text1"_s)->setText(u"typed"_s);
        const QPoint spot = FolderSpot(dialog.get(), Home(u"sub"_s));
        QVERIFY(!spot.isNull());
        // Events go to the window, not to a widget, so Qt routes them as it does real input: the
        // click gives the folder list the focus, and the key that follows lands there.
        QWindow* window = dialog->windowHandle();
        if (doubleClick) {
            QTest::mouseDClick(window, Qt::LeftButton, {}, spot);
        } else {
            QTest::mouseClick(window, Qt::LeftButton, {}, spot);
        }
        if (key) QTest::keyClick(window, Qt::Key(key));
        // Both paths must have changed by the time the event call returns; the file names alone
        // may arrive later.
        QCOMPARE(dialog->FolderPath(), Home(folder));
        QCOMPARE(dialog->FileListPath(), Home(folder));
        QTRY_COMPARE(ListedFiles(dialog.get()), listed);
        QCOMPARE(Control<QLineEdit>(dialog.get(), u"Text1"_s)->text(), u"typed"_s);
    }

    void driveChangeGoesToTheDrivesRoot() {
        auto dialog = std::make_unique<DocumentDialog>(DialogKind::Save);
        dialog->show();
        auto* drives = Control<QComboBox>(dialog.get(), u"Drive1"_s);
        QCOMPARE(drives->count(), DocumentDialog::DriveRoots().size());
        QCOMPARE(dialog->Drive(), u"/"_s);
        // The handler is called directly while "/" is already the chosen drive. It must take both
        // lists from home to the root and leave the name box alone.
        dialog->DriveChange();
        QCOMPARE(dialog->FolderPath(), u"/"_s);
        QCOMPARE(dialog->FileListPath(), u"/"_s);
        QCOMPARE(ListedFolder(dialog.get()), u"/"_s);
        QCOMPARE(Control<QLineEdit>(dialog.get(), u"Text1"_s)->text(), u"Text1"_s);
    }

    void fileClickPutsTheBareNameInTheNameBox() {
        auto dialog = std::make_unique<DocumentDialog>(DialogKind::Load);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        // Waits for the file to arrive, since index(0, 0) is invalid while the list is empty and
        // its rectangle would give no place to click.
        QTRY_COMPARE(ListedFiles(dialog.get()), QStringList{u"a.kor"_s});
        auto* files = Control<QListView>(dialog.get(), u"File1"_s);
        const QModelIndex first = files->model()->index(0, 0, files->rootIndex());
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualRect(first).center());
        QCOMPARE(Control<QLineEdit>(dialog.get(), u"Text1"_s)->text(), u"a.kor"_s);
    }

    void fileListFollowsTheArrowKeys() {
        auto dialog = std::make_unique<DocumentDialog>(DialogKind::Save);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QWindow* window = dialog->windowHandle();
        const QPoint spot = FolderSpot(dialog.get(), Home(u"pair"_s));
        QVERIFY(!spot.isNull());
        QTest::mouseDClick(window, Qt::LeftButton, {}, spot);
        auto* files = Control<QListView>(dialog.get(), u"File1"_s);
        QTRY_COMPARE(ListedFiles(dialog.get()), (QStringList{u"p.kor"_s, u"q.kor"_s}));
        // ListedFiles sorts its result, so it says nothing about the order in the view. The click
        // and the arrow keys below need p.kor really on the first row, and the model may sort
        // after it has read the names.
        QTRY_COMPARE(files->model()->index(0, 0, files->rootIndex()).data().toString(), u"p.kor"_s);
        auto* name = Control<QLineEdit>(dialog.get(), u"Text1"_s);
        QCOMPARE(name->text(), u"Text1"_s);

        // The focus alone selects no file.
        files->setFocus(Qt::TabFocusReason);
        QCOMPARE(name->text(), u"Text1"_s);
        const QModelIndex first = files->model()->index(0, 0, files->rootIndex());
        QTest::mouseClick(
            window, Qt::LeftButton, {},
            files->viewport()->mapTo(dialog.get(), files->visualRect(first).center()));
        QCOMPARE(name->text(), u"p.kor"_s);
        // From p.kor the first Down goes to q.kor, the second stays there because it is the last
        // row, and Up returns to p.kor.
        const QList<std::pair<Qt::Key, QString>> keys{
            {Qt::Key_Down, u"q.kor"_s}, {Qt::Key_Down, u"q.kor"_s}, {Qt::Key_Up, u"p.kor"_s}};
        for (const auto& [key, expected] : keys) {
            QTest::keyClick(window, key);
            QCOMPARE(name->text(), expected);
        }
        // Another folder starts the list unselected and leaves the name as it is.
        dialog->DriveChange();
        QCOMPARE(name->text(), u"p.kor"_s);
    }

    void actionHandsOnTheFolderAndTheNameAsTyped() {
        auto dialog = std::make_unique<DocumentDialog>(DialogKind::Save);
        dialog->show();
        QSignalSpy spy(dialog.get(), &DocumentDialog::ActionRequested);
        // The blanks around the name must reach the signal untrimmed.
        Control<QLineEdit>(dialog.get(), u"Text1"_s)->setText(u" схема "_s);
        Control<QPushButton>(dialog.get(), u"Command1"_s)->click();
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy[0][0].toString(), Home());
        QCOMPARE(spy[0][1].toString(), u" схема "_s);
        // Asking for the action does not close the dialog.
        QVERIFY(dialog->isVisible());
    }

    void closeDestroysAndReopeningStartsAfresh_data() {
        QTest::addColumn<DialogKind>("kind");
        QTest::newRow("save") << DialogKind::Save;
        QTest::newRow("load") << DialogKind::Load;
    }
    void closeDestroysAndReopeningStartsAfresh() {
        QFETCH(DialogKind, kind);
        // ShowDialog keeps the open dialog in this pointer, which turns null by itself when the
        // dialog is destroyed. The counter shows that the wiring callback runs once for a created
        // dialog and not again when an open one is brought up.
        QPointer<DocumentDialog> open;
        int wired = 0;
        auto wire = [&wired](DocumentDialog&) { ++wired; };
        DocumentDialog* first = DocumentDialog::ShowDialog(open, kind, wire);
        Control<QLineEdit>(first, u"Text1"_s)->setText(u"mine"_s);
        first->DriveChange();
        QCOMPARE(DocumentDialog::ShowDialog(open, kind, wire), first);  // open: only brought up
        QCOMPARE(Control<QLineEdit>(first, u"Text1"_s)->text(), u"mine"_s);
        QCOMPARE(first->FolderPath(), u"/"_s);
        QCOMPARE(wired, 1);

        Control<QPushButton>(first, u"Command2"_s)->click();
        QVERIFY(first->isHidden());
        // Closing only hides the dialog and posts its deletion. The test does not return to the
        // event loop here, so the posted deletion has to be delivered by hand before the pointer
        // can be null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(open.isNull());

        DocumentDialog* second = DocumentDialog::ShowDialog(open, kind, wire);
        QCOMPARE(Control<QLineEdit>(second, u"Text1"_s)->text(), u"Text1"_s);
        QCOMPARE(second->FolderPath(), Home());
        QCOMPARE(wired, 2);
        delete second;
    }
};

// Creates the QApplication that widgets need, then runs the slots. The moc include has to follow
// because a class with Q_OBJECT is defined in a source file.
QTEST_MAIN(TestDocumentDialog)
#include "tst_documentdialog.moc"
