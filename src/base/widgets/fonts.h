#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace kor {

// The design fonts, with the metric-compatible Liberation faces standing in where the
// originals are not installed.
inline QFont DesignFont(const QString& family, qreal pointSize, bool bold = false) {
    QFont font;
    QStringList families{family};
    if (family == QLatin1String("Times New Roman")) families << QStringLiteral("Liberation Serif");
    if (family == QLatin1String("MS Sans Serif")) families << QStringLiteral("Liberation Sans");
    font.setFamilies(families);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

// Twips to device-independent pixels at the screen's logical DPI: 15 twips a pixel at 96 DPI.
// Positions from a document may be far off the screen; they are held where an int still serves.
inline int TwipsToPixels(double twips, qreal dpi) {
    const double pixels = twips * dpi / 1440.0;
    if (!(pixels > -1e6)) return -1000000;
    if (!(pixels < 1e6)) return 1000000;
    return qRound(pixels);
}
inline double PixelsToTwips(double pixels, qreal dpi) { return pixels * 1440.0 / dpi; }

}  // namespace kor
