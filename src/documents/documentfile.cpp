#include "documents/documentfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace kor::documents {
namespace {

FileContents Failed(const QString& reason) { return {{}, reason}; }

QString WriteFailureReason(const QString& path, const QFileDevice& file) {
    const QFileInfo info(path);
    if (info.fileName().isEmpty()) return u"не задано имя файла"_s;
    if (info.isDir()) return u"под этим именем находится папка"_s;
    if (!info.absoluteDir().exists()) return u"папка не существует"_s;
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
    if (!file.open(QIODevice::WriteOnly)) return WriteFailureReason(path, file);
    if (file.write(bytes) != bytes.size()) {
        const QString reason = WriteFailureReason(path, file);
        file.cancelWriting();
        return reason;
    }
    if (!file.commit()) return WriteFailureReason(path, file);
    return std::nullopt;
}

}  // namespace kor::documents
