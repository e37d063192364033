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

Q_DECLARE_METATYPE(DialogKind)

namespace {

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
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
        names << model->fileName(model->index(row, 0, view->rootIndex()));
    }
    names.sort();
    return names;
}

QString ListedFolder(QWidget* dialog) {
    auto* view = Control<QListView>(dialog, u"File1"_s);
    return static_cast<QFileSystemModel*>(view->model())->filePath(view->rootIndex());
}

void Touch(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write");
}

}  // namespace

class TestDocumentDialog : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_home;
    QString Home(const QString& name = {}) const {
        return name.isEmpty() ? m_home->path() : m_home->filePath(name);
    }

private slots:
    // The dialogs open at the home folder; a fresh one keeps the test's files apart.
    void initTestCase() {
        m_home = std::make_unique<QTemporaryDir>();
        QVERIFY(m_home->isValid());
        qputenv("HOME", Home().toUtf8());
        QCOMPARE(QDir::homePath(), Home());
        Touch(Home(u"a.kor"_s));
        Touch(Home(u"b.txt"_s));
        Touch(Home(u"Text1"_s));
        QVERIFY(QDir(Home()).mkdir(u"sub"_s));
        Touch(Home(u"sub/c.kor"_s));
    }

    void freshDialog_data() {
        QTest::addColumn<DialogKind>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("action");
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
        delete dialog;
    }

    void folderChangeListsThatFolderAndKeepsTheName() {
        auto dialog = std::make_unique<DocumentDialog>(DialogKind::Load);
        dialog->show();
        Control<QLineEdit>(dialog.get(), u"Text1"_s)->setText(u"typed"_s);
        auto* folders = Control<QTreeView>(dialog.get(), u"Dir1"_s);
        auto* model = static_cast<QFileSystemModel*>(folders->model());
        folders->setCurrentIndex(model->index(Home(u"sub"_s)));
        QCOMPARE(dialog->FolderPath(), Home(u"sub"_s));
        QCOMPARE(dialog->FileListPath(), Home(u"sub"_s));
        QTRY_COMPARE(ListedFiles(dialog.get()), QStringList{u"c.kor"_s});
        QCOMPARE(Control<QLineEdit>(dialog.get(), u"Text1"_s)->text(), u"typed"_s);
    }

    void driveChangeGoesToTheDrivesRoot() {
        auto dialog = std::make_unique<DocumentDialog>(DialogKind::Save);
        dialog->show();
        auto* drives = Control<QComboBox>(dialog.get(), u"Drive1"_s);
        QCOMPARE(drives->count(), DocumentDialog::DriveRoots().size());
        QCOMPARE(dialog->Drive(), u"/"_s);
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
        QTRY_COMPARE(ListedFiles(dialog.get()), QStringList{u"a.kor"_s});
        auto* files = Control<QListView>(dialog.get(), u"File1"_s);
        const QModelIndex first = files->model()->index(0, 0, files->rootIndex());
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualRect(first).center());
        QCOMPARE(Control<QLineEdit>(dialog.get(), u"Text1"_s)->text(), u"a.kor"_s);
    }

    void actionHandsOnTheFolderAndTheNameAsTyped() {
        auto dialog = std::make_unique<DocumentDialog>(DialogKind::Save);
        dialog->show();
        QSignalSpy spy(dialog.get(), &DocumentDialog::ActionRequested);
        Control<QLineEdit>(dialog.get(), u"Text1"_s)->setText(u" схема "_s);
        Control<QPushButton>(dialog.get(), u"Command1"_s)->click();
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy[0][0].toString(), Home());
        QCOMPARE(spy[0][1].toString(), u" схема "_s);
        QVERIFY(dialog->isVisible());
    }

    void closeDestroysAndReopeningStartsAfresh_data() {
        QTest::addColumn<DialogKind>("kind");
        QTest::newRow("save") << DialogKind::Save;
        QTest::newRow("load") << DialogKind::Load;
    }
    void closeDestroysAndReopeningStartsAfresh() {
        QFETCH(DialogKind, kind);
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
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(open.isNull());

        DocumentDialog* second = DocumentDialog::ShowDialog(open, kind, wire);
        QCOMPARE(Control<QLineEdit>(second, u"Text1"_s)->text(), u"Text1"_s);
        QCOMPARE(second->FolderPath(), Home());
        QCOMPARE(wired, 2);
        delete second;
    }
};

QTEST_MAIN(TestDocumentDialog)
#include "tst_documentdialog.moc"
