#include "documents/documentfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

using namespace Qt::StringLiterals;

namespace kor::documents {
namespace {

FileContents Failed(const QString& reason) { return {{}, reason}; }

// Qt names a failure in its own words, in the language of its translation, and sometimes not at
// all: closing a file forgets why its last write failed. The reason is therefore read from what
// the file system shows after the failure; Qt's text is only the last resort.
QString WriteFailureReason(const QString& path, const QFileDevice& file, qint64 size) {
    const QFileInfo info(path);
    if (info.fileName().isEmpty()) return u"не задано имя файла"_s;
    if (info.isDir()) return u"под этим именем находится папка"_s;
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir()) return u"папка не существует"_s;
    const QStorageInfo storage(folder.absoluteFilePath());
    if (storage.isValid() && storage.isReadOnly()) return u"носитель защищён от записи"_s;
    if (storage.isValid() && storage.bytesAvailable() < size) {
        return u"на диске не хватает места"_s;
    }
    if (info.exists() && !info.isWritable()) return u"файл защищён от записи"_s;
    if (!folder.isWritable()) return u"нет прав на запись в эту папку"_s;
    return u"запись не удалась (%1)"_s.arg(file.errorString());
}

}  // namespace

FileContents ReadDocumentFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) return Failed(u"файл не найден"_s);
    if (info.isDir()) return Failed(u"это папка, а не файл"_s);
    // A device or a pipe might never end.
    if (!info.isFile()) return Failed(u"это не обычный файл"_s);
    if (info.size() > kMaxDocumentBytes) return Failed(u"файл слишком велик для документа"_s);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return Failed(u"файл не открывается (%1)"_s.arg(file.errorString()));
    }
    QByteArray bytes = file.read(kMaxDocumentBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        return Failed(u"ошибка чтения (%1)"_s.arg(file.errorString()));
    }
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
