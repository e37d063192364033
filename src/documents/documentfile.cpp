#include "documents/documentfile.h"

#include "documents/fileerrors.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

using namespace Qt::StringLiterals;

namespace kor::documents {
namespace {

FileContents Failed(const QString& reason) { return {{}, reason}; }

// stat() fails alike for a missing file and for one behind a folder the user may not enter; the
// nearest folder that can be seen tells the two apart.
bool BehindClosedFolder(const QFileInfo& info) {
    QFileInfo folder(info.absolutePath());
    while (!folder.isDir() && !folder.isRoot()) folder.setFile(folder.absolutePath());
    return folder.isDir() && !folder.isExecutable();
}

// What the name and its folder show, before any error number: a missing folder gives ENOENT
// like a /proc folder does, and an empty name or a folder gives Qt's own text.
std::optional<QString> PlaceReason(const QFileInfo& info) {
    if (info.fileName().isEmpty()) return u"не задано имя файла"_s;
    if (info.isDir()) return u"под этим именем находится папка"_s;
    if (BehindClosedFolder(info)) return u"нет доступа к папке"_s;
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir()) return u"папка не существует"_s;
    // proc, sysfs, devpts have no room at all and refuse new files each in its own way (ENOENT,
    // EPERM, EACCES), none of which names the cause.
    const QStorageInfo storage(folder.absoluteFilePath());
    if (storage.isValid() && storage.bytesTotal() == 0) {
        return u"эта папка не принимает документы"_s;
    }
    return std::nullopt;
}

// Qt's own texts carry no cause ("Existing file … is not writable"): what the file system shows
// now names it. Protections come before room, since Qt refuses a protected file before it writes.
QString ShownReason(const QFileInfo& info, qint64 size) {
    const QFileInfo folder(info.absolutePath());
    const QStorageInfo storage(folder.absoluteFilePath());
    if (storage.isValid() && storage.isReadOnly()) return u"носитель защищён от записи"_s;
    if (info.exists() && !info.isWritable()) return u"файл защищён от записи"_s;
    if (!folder.isWritable()) return u"нет прав на запись в эту папку"_s;
    if (storage.isValid() && storage.bytesAvailable() < size) return u"на диске не хватает места"_s;
    return u"причина неизвестна"_s;
}

QString WriteFailureReason(const QString& path, const QFileDevice& file, qint64 size) {
    const QFileInfo info(path);
    if (std::optional<QString> reason = PlaceReason(info)) return *reason;
    if (const std::optional<int> code = SystemErrorOf(file.errorString())) {
        return WriteErrorReason(*code);
    }
    return ShownReason(info, size);
}

// `what` failed; the cause follows when the system gave one.
FileContents ReadFailed(const QString& what, const QFileDevice& file) {
    const std::optional<int> code = SystemErrorOf(file.errorString());
    return Failed(code ? u"%1 (%2)"_s.arg(what, ReadErrorReason(*code)) : what);
}

}  // namespace

FileContents ReadDocumentFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) {
        return Failed(BehindClosedFolder(info) ? u"нет доступа к папке"_s : u"файл не найден"_s);
    }
    if (info.isDir()) return Failed(u"это папка, а не файл"_s);
    // A device or a pipe might never end.
    if (!info.isFile()) return Failed(u"это не обычный файл"_s);
    if (info.size() > kMaxDocumentBytes) return Failed(u"файл слишком велик для документа"_s);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return ReadFailed(u"файл не открывается"_s, file);
    QByteArray bytes = file.read(kMaxDocumentBytes + 1);
    if (file.error() != QFileDevice::NoError) return ReadFailed(u"ошибка чтения"_s, file);
    if (bytes.size() > kMaxDocumentBytes) return Failed(u"файл слишком велик для документа"_s);
    return {std::move(bytes), std::nullopt};
}

std::optional<QString> WriteDocumentFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    const qint64 size = bytes.size();
    if (!file.open(QIODevice::WriteOnly)) return WriteFailureReason(path, file, size);
    // Flushed before the commit, which would close the file and forget why a write failed.
    if (file.write(bytes) != size || !file.flush()) {
        const QString reason = WriteFailureReason(path, file, size);
        file.cancelWriting();
        return reason;
    }
    if (!file.commit()) return WriteFailureReason(path, file, size);
    return std::nullopt;
}

}  // namespace kor::documents
