#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QComboBox;
class QFileSystemModel;
class QLineEdit;
class QListView;
class QModelIndex;
class QTreeView;

namespace kor::documents {

enum class DialogKind { Save, Load };

// The save dialog Form3 and the load dialog Form4: a drive list, a folder list, a file list of
// "*.kor" documents and a name box. The action button hands the file list's folder and the name
// on; the dialog knows nothing of the circuit.
class DocumentDialog : public QWidget {
    Q_OBJECT

public:
    // Top-level and modeless; destroyed when closed.
    explicit DocumentDialog(DialogKind kind);

    // Brings up the dialog that is open, as the user left it, or creates one afresh and hands
    // it to wire first, for its action to be connected once.
    static DocumentDialog* ShowDialog(QPointer<DocumentDialog>& open, DialogKind kind,
                                      const std::function<void(DocumentDialog&)>& wire = {});

    // The roots of the mounted volumes, "/" first: the drives of this platform.
    static QStringList DriveRoots();

    QString Drive() const;
    QString FolderPath() const { return m_folderPath; }
    QString FileListPath() const { return m_fileListPath; }

signals:
    void ActionRequested(const QString& folder, const QString& name);

public slots:
    void DriveChange();
    void FolderChange();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls(DialogKind kind);
    void DialogInit();
    void ShowDriveInFolderList(const QString& root);
    void SetFolderPath(const QString& path);
    void SetFileListPath(const QString& path);
    void OpenFolder(const QModelIndex& index);
    void FileClick(const QModelIndex& index);

    QComboBox* m_drive = nullptr;
    QTreeView* m_folders = nullptr;
    QFileSystemModel* m_folderModel = nullptr;
    QListView* m_files = nullptr;
    QFileSystemModel* m_fileModel = nullptr;
    QLineEdit* m_name = nullptr;
    QString m_folderPath;
    QString m_fileListPath;
};

}  // namespace kor::documents
