#include "documents/fileerrors.h"

#include <QStringView>

#include <algorithm>
#include <cerrno>
#include <span>

using namespace Qt::StringLiterals;

namespace kor::documents {
namespace {

// Far above the highest number the system gives (133 on Linux), so a newer one still matches.
constexpr int kLastErrorCode = 255;

struct Cause {
    int Code;
    QStringView Reason;
};

// What open(2), read(2), write(2), fsync(2), rename(2), linkat(2) and close(2) can give on a
// local or network file system, in words that fit reading and writing alike.
constexpr Cause kEitherWay[] = {
    {ENOTDIR, u"часть пути не является папкой"},
    {ENAMETOOLONG, u"слишком длинное имя файла"},
    {ELOOP, u"в пути слишком много символических ссылок"},
    {EILSEQ, u"в имени есть знаки, которых этот носитель не принимает"},
    {EIO, u"ошибка ввода-вывода на носителе"},
    {EUCLEAN, u"файловая система повреждена"},
    {EMFILE, u"программа открыла слишком много файлов"},
    {ENFILE, u"в системе открыто слишком много файлов"},
    {ENOMEM, u"не хватает памяти"},
    {ENOBUFS, u"не хватает памяти"},
    {EAGAIN, u"файл временно недоступен"},
    {EBUSY, u"файл занят системой"},
    {ETXTBSY, u"файл занят выполняемой программой"},
    {ENXIO, u"устройство недоступно"},
    {ENODEV, u"устройство недоступно"},
    {EFBIG, u"файл слишком велик"},
    {EOVERFLOW, u"файл слишком велик"},
    {EOPNOTSUPP, u"носитель не поддерживает это действие"},
    {ENOKEY, u"папка зашифрована, а её ключ не загружен"},
    {ESTALE, u"файл на сетевом диске больше недоступен"},
    {ETIMEDOUT, u"сетевой диск не ответил вовремя"},
    {ENOTCONN, u"нет связи с сетевым диском"},
    {ENETDOWN, u"нет связи с сетевым диском"},
    {ENETUNREACH, u"нет связи с сетевым диском"},
    {EHOSTDOWN, u"нет связи с сетевым диском"},
    {EHOSTUNREACH, u"нет связи с сетевым диском"},
    {ECONNREFUSED, u"нет связи с сетевым диском"},
    {ECONNRESET, u"нет связи с сетевым диском"},
    {ECONNABORTED, u"нет связи с сетевым диском"},
};

constexpr Cause kReading[] = {
    {EACCES, u"нет прав на чтение файла"}, {EPERM, u"система не разрешает читать этот файл"},
    {ENOENT, u"файл не найден"},           {EISDIR, u"это папка, а не файл"},
    {EINVAL, u"файл не допускает чтения"}, {EINTR, u"чтение прервано"},
};

// A document is first written as a temporary file in its folder, which then takes its name.
constexpr Cause kWriting[] = {
    {EACCES, u"нет прав на запись в эту папку"},
    {EPERM, u"система не разрешает записать файл в эту папку"},
    {ENOENT, u"папка не существует"},
    {EISDIR, u"под этим именем находится папка"},
    {EINVAL, u"носитель не принимает такое имя или такую запись"},
    {EINTR, u"запись прервана"},
    {EROFS, u"носитель защищён от записи"},
    {ENOSPC, u"на диске не хватает места"},
    {EDQUOT, u"исчерпана дисковая квота"},
    {EEXIST, u"имя уже занято другим файлом"},
    {EXDEV, u"временный файл оказался на другом носителе"},
    {EMLINK, u"у файла слишком много ссылок"},
};

QString ReasonFor(int code, std::span<const Cause> own) {
    for (const std::span<const Cause> table : {own, std::span<const Cause>(kEitherWay)}) {
        const auto found = std::ranges::find(table, code, &Cause::Code);
        if (found != table.end()) return found->Reason.toString();
    }
    return u"ошибка системы с кодом %1"_s.arg(code);
}

}  // namespace

// Qt keeps a failed call's errno only as qt_error_string(errno), and errno itself is overwritten
// by the calls Qt makes afterwards; the system's text of each number is its own.
std::optional<int> SystemErrorOf(const QString& errorString) {
    if (errorString.isEmpty()) return std::nullopt;
    for (int code = 1; code <= kLastErrorCode; ++code) {
        if (qt_error_string(code) == errorString) return code;
    }
    return std::nullopt;
}

QString ReadErrorReason(int code) { return ReasonFor(code, kReading); }

QString WriteErrorReason(int code) { return ReasonFor(code, kWriting); }

}  // namespace kor::documents
