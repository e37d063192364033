#include "documents/widgets/documentdialog.h"

#include "base/widgets/fonts.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QStorageInfo>
#include <QTreeView>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kor::documents {
namespace {

struct TwipRect {
    int left;
    int top;
    int width;
    int height;
};

// Places inside the window's inner area, in twips.
struct DialogLayout {
    int width;
    int height;
    TwipRect label2, drive1, dir1, file1, label1, text1, command1, command2;
};

const DialogLayout kSaveLayout{7005,
                               4305,
                               {660, 60, 2235, 315},
                               {660, 420, 2655, 315},
                               {660, 1080, 2655, 2115},
                               {3540, 480, 2895, 2625},
                               {720, 3300, 2535, 195},
                               {660, 3600, 2655, 375},
                               {3720, 3600, 1155, 375},
                               {5220, 3600, 1215, 375}};
const DialogLayout kLoadLayout{6285,
                               4200,
                               {0, 0, 2235, 315},
                               {0, 360, 2655, 315},
                               {0, 1020, 2655, 2115},
                               {2880, 420, 2895, 2625},
                               {60, 3240, 2535, 195},
                               {0, 3540, 2655, 375},
                               {3060, 3540, 1155, 375},
                               {4560, 3540, 1215, 375}};

template <class W>
W* Placed(W* widget, const QString& name, const TwipRect& place, qreal dpi) {
    widget->setObjectName(name);
    widget->setGeometry(TwipsToPixels(place.left, dpi), TwipsToPixels(place.top, dpi),
                        TwipsToPixels(place.width, dpi),
                        TwipsToPixels(place.height, dpi));
    return widget;
}

}  // namespace

DocumentDialog::DocumentDialog(DialogKind kind) : QWidget(nullptr, Qt::Window) {
    setAttribute(Qt::WA_DeleteOnClose);
    const bool save = kind == DialogKind::Save;
    setObjectName(save ? u"Form3"_s : u"Form4"_s);
    setWindowTitle(save ? u"Запись документа"_s : u"Загрузка документа"_s);
    setFont(DesignFont(u"MS Sans Serif"_s, 8));
    CreateControls(kind);
    DialogInit();
}

void DocumentDialog::CreateControls(DialogKind kind) {
    const bool save = kind == DialogKind::Save;
    const DialogLayout& at = save ? kSaveLayout : kLoadLayout;
    const qreal dpi = screen() ? screen()->logicalDotsPerInch() : 96.0;
    resize(TwipsToPixels(at.width, dpi), TwipsToPixels(at.height, dpi));

    Placed(new QLabel(u"Папка"_s, this), u"Label2"_s, at.label2, dpi);
    m_drive = Placed(new QComboBox(this), u"Drive1"_s, at.drive1, dpi);
    m_drive->addItems(DriveRoots());

    m_folderModel = new QFileSystemModel(this);
    m_folderModel->setFilter(QDir::Dirs | QDir::NoDotAndDotDot);
    m_folders = Placed(new QTreeView(this), u"Dir1"_s, at.dir1, dpi);
    m_folders->setModel(m_folderModel);
    m_folders->setHeaderHidden(true);
    for (int column = 1; column < m_folderModel->columnCount(); ++column) {
        m_folders->hideColumn(column);
    }

    m_fileModel = new QFileSystemModel(this);
    m_fileModel->setFilter(QDir::Files);
    m_fileModel->setNameFilters({u"*.kor"_s});
    m_fileModel->setNameFilterDisables(false);
    m_files = Placed(new QListView(this), u"File1"_s, at.file1, dpi);
    m_files->setModel(m_fileModel);

    Placed(new QLabel(u"Имя файла"_s, this), u"Label1"_s, at.label1, dpi);
    m_name = Placed(new QLineEdit(u"Text1"_s, this), u"Text1"_s, at.text1, dpi);
    auto* action = Placed(new QPushButton(save ? u"Запись"_s : u"Загрузка"_s, this), u"Command1"_s,
                          at.command1, dpi);
    auto* close = Placed(new QPushButton(u"Закрыть"_s, this), u"Command2"_s, at.command2, dpi);

    connect(m_drive, &QComboBox::currentIndexChanged, this, &DocumentDialog::DriveChange);
    // A click only highlights a folder; a double click or Enter opens it (eventFilter).
    connect(m_folders, &QTreeView::doubleClicked, this, &DocumentDialog::OpenFolder);
    m_folders->installEventFilter(this);
    // The model reads and sorts folders in the background: the current one is shown once its
    // rows have arrived and settled.
    auto showCurrent = [this] {
        const QModelIndex current = m_folders->currentIndex();
        for (QModelIndex up = current.parent(); up.isValid(); up = up.parent()) m_folders->expand(up);
        m_folders->scrollTo(current);
    };
    connect(m_folderModel, &QFileSystemModel::directoryLoaded, this, showCurrent, Qt::QueuedConnection);
    connect(m_folderModel, &QFileSystemModel::layoutChanged, this, showCurrent, Qt::QueuedConnection);
    // The file list's Click follows its selection, by the mouse and by the keyboard alike; the
    // mere focus frame that the list puts on its first file when it gets the focus is none.
    connect(m_files, &QListView::clicked, this, &DocumentDialog::FileClick);
    connect(m_files->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected) {
                if (!selected.isEmpty()) FileClick(selected.indexes().constFirst());
            });
    connect(action, &QPushButton::clicked, this,
            [this] { emit ActionRequested(m_fileListPath, m_name->text()); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
}

// The user's home folder stands in for the root of the system drive, which this platform lacks.
void DocumentDialog::DialogInit() {
    const QString home = QDir::homePath();
    m_drive->setCurrentIndex(std::max(0, m_drive->findText(QStorageInfo(home).rootPath())));
    ShowDriveInFolderList(Drive());
    SetFolderPath(home);
    SetFileListPath(m_folderPath);
}

DocumentDialog* DocumentDialog::ShowDialog(QPointer<DocumentDialog>& open, DialogKind kind,
                                           const std::function<void(DocumentDialog&)>& wire) {
    // A closed dialog may still wait for its deletion; it counts as gone.
    if (!open || open->isHidden()) {
        open = new DocumentDialog(kind);
        if (wire) wire(*open);
    }
    open->show();
    open->raise();
    open->activateWindow();
    return open;
}

QStringList DocumentDialog::DriveRoots() {
    QStringList roots{u"/"_s};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady() && !roots.contains(volume.rootPath())) {
            roots << volume.rootPath();
        }
    }
    return roots;
}

QString DocumentDialog::Drive() const { return m_drive->currentText(); }

void DocumentDialog::DriveChange() {
    ShowDriveInFolderList(Drive());
    SetFolderPath(Drive());
    SetFileListPath(m_folderPath);
}

void DocumentDialog::FolderChange() { SetFileListPath(m_folderPath); }

// The tree starts at the drive's root item, so that the root itself can be chosen.
void DocumentDialog::ShowDriveInFolderList(const QString& root) {
    m_folderModel->setRootPath(root);
    m_folders->setRootIndex(m_folderModel->index(root).parent());
}

void DocumentDialog::SetFolderPath(const QString& path) {
    if (path == m_folderPath) return;
    m_folderPath = path;
    const QModelIndex index = m_folderModel->index(path);
    m_folders->setCurrentIndex(index);  // its handler now finds the path unchanged
    m_folders->scrollTo(index);
    FolderChange();
}

// A new folder in the file list starts without a selected file.
void DocumentDialog::SetFileListPath(const QString& path) {
    m_fileListPath = path;
    m_fileModel->setRootPath(path);
    m_files->setRootIndex(m_fileModel->index(path));
    m_files->selectionModel()->clear();
}

bool DocumentDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_folders && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OpenFolder(m_folders->currentIndex());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void DocumentDialog::OpenFolder(const QModelIndex& index) {
    if (index.isValid()) SetFolderPath(m_folderModel->filePath(index));
}

// Only a file listed in the file list's folder names the document; a selection cleared by a
// change of folder leaves the name box as it is.
void DocumentDialog::FileClick(const QModelIndex& index) {
    if (!index.isValid() || index.parent() != m_files->rootIndex()) return;
    m_name->setText(m_fileModel->fileName(index));
}

}  // namespace kor::documents
