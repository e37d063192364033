#pragma once

#include <QFile>
#include <QStorageInfo>
#include <QString>

#include <cerrno>
#include <cstring>
#include <optional>

#include <sys/mount.h>
#include <unistd.h>

namespace kor::test {

// A small file system of its own, that can really be filled or made read-only. Mounting needs
// root; the reason is kept when it fails.
class ScratchVolume {
public:
    explicit ScratchVolume(const QString& path) : m_path(path) {
        if (geteuid() != 0) {
            m_failure =
                QStringLiteral("only root can mount the small tmpfs that this case fills or locks");
        } else if (mount("tmpfs", qPrintable(path), "tmpfs", 0, "size=64k") != 0) {
            m_failure = QStringLiteral("mounting a tmpfs failed: ") +
                        QString::fromLocal8Bit(strerror(errno));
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
        QFile filler(m_path + QStringLiteral("/filler"));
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

}  // namespace kor::test
