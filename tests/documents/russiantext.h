#pragma once

#include <QString>

#include <algorithm>

namespace kor::test {

// Russian only: a Latin letter means Qt's or the C library's words came through, or a Latin
// look-alike was typed among the Cyrillic letters.
inline bool IsRussian(const QString& text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return !c.isLetter() || c.script() == QChar::Script_Cyrillic;
    });
}

// The reason at the end of "Не удалось … «path»: reason.".
inline QString ReasonOf(const QString& message) {
    const QString mark = QStringLiteral("»: ");
    return message.mid(message.lastIndexOf(mark) + mark.size()).chopped(1);
}

}  // namespace kor::test
