#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace kor::documents {

// Far above any document of 200 elements; keeps a wrong choice from filling the memory.
inline constexpr qint64 kMaxDocumentBytes = 64 * 1024 * 1024;

struct FileContents {
    QByteArray Bytes;
    std::optional<QString> Error;  // Russian reason: missing, behind a closed folder, a folder,
                                   // not a plain file, too large, unreadable and why
};

FileContents ReadDocumentFile(const QString& path);

// Replaces the file at path in one step: on failure the file that was there stays whole and no
// partial file is left. Returns the Russian reason of a failure: a name that is empty, too long
// or a folder, a folder that does not exist, cannot be entered or takes no files (/proc, /sys),
// a read-only medium, a full disk, a read-only file, a folder without the right to write, or
// whatever else the system names; never Qt's or the system's English words.
std::optional<QString> WriteDocumentFile(const QString& path, const QByteArray& bytes);

}  // namespace kor::documents
