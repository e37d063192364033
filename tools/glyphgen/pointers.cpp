/*
 * Turns character drawings into square pointer images. Each drawing serves two pictures, one with
 * red fingertips and one with white. Hand checks a drawing's shape while painting it through
 * Colour, and BuildPointers gives up the whole set if one picture comes back null.
 */
#include "pointers.h"

#include <QColor>

#include <initializer_list>
#include <string_view>

using namespace Qt::StringLiterals;

namespace kor::glyphgen {
namespace {

// A hand seen from the side, its fingers curled onto the thumb at the upper left and the cuff
// at the lower right. '.' transparent, K black, W white, G grey, R red (the fingertips).
constexpr int kLargeLeft = 11;
// The offsets push the drawing against the right edge: 11 + 21 columns = 32, while 11 + 20 rows =
// 31 leaves one row free below.
constexpr int kLargeTop = 11;
constexpr std::string_view kLargeHand[] = {
    "...KKKK..............",
    "..KRRRRKKKK..........",
    ".KRRRRRWWWWKK........",
    ".KRRRK.KWWWWWK.......",
    "KWWK....KWWWWWK......",
    "KWWK....KWWWWWWK.....",
    "KWWWK..KWWKWWWWWK....",
    ".KWWWKKWWKWWWWWWWK...",
    ".KWWWWWWKWWKWWWWWK...",
    "..KWWWWWWWKWWWWWWGK..",
    "..KWWWWWKKWWWWWWGWK..",
    "...KWWWWWWWWWWWGWWWK.",
    "....KKWWWWWWWWWWWWKKK",
    "......KWWWWWWWWWWKKKK",
    ".......KWWWWWWWWKKKKK",
    "........KWWWWWWKKKKK.",
    ".........KWWWWKKKKK..",
    "..........KWWKKKKK...",
    "...........KKKKKK....",
    "............KKK......",
};

// Here both directions fit exactly, 5 + 11 = 16, so another row or column needs a smaller offset.
constexpr int kSmallLeft = 5;
constexpr int kSmallTop = 5;
constexpr std::string_view kSmallHand[] = {
    ".KKK.......",
    "KRRRKKK....",
    "KRKKWWWKK..",
    "KWK.KWKWWK.",
    ".KWKWWWKWGK",
    ".KWWWWWWGWK",
    "..KWWWWWWKK",
    "...KWWWWKKK",
    "....KWWKKKK",
    ".....KKKKK.",
    "......KKK..",
};

// A letter not listed becomes transparent like '.', so a typing slip leaves a hole rather than an
// error.
QRgb Colour(char code, bool redTips) {
    switch (code) {
    case 'K': return qRgb(0, 0, 0);
    case 'W': return qRgb(255, 255, 255);
    case 'G': return qRgb(128, 128, 128);
    case 'R': return redTips ? qRgb(255, 0, 0) : qRgb(255, 255, 255);
    default: return qRgba(0, 0, 0, 0);
    }
}

template <std::size_t N>
QImage Hand(int size, int left, int top, const std::string_view (&rows)[N], bool redTips) {
    QImage image(size, size, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels, and the loops below paint only the drawing's
    // rectangle.
    image.fill(Qt::transparent);
    for (std::size_t row = 0; row < N; ++row) {
        // Tested before the row is painted, so setPixel stays inside the image; uneven rows or an
        // overflow give a null image.
        if (rows[row].size() != rows[0].size() || left + int(rows[row].size()) > size ||
            top + int(N) > size) {
            return {};
        }
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            image.setPixel(left + int(column), top + int(row), Colour(rows[row][column], redTips));
        }
    }
    return image;
}

}  // namespace

std::vector<NamedImage> BuildPointers() {
    std::vector<NamedImage> pointers = {
        {u"PointDD"_s, Hand(32, kLargeLeft, kLargeTop, kLargeHand, true)},
        {u"PointNN"_s, Hand(32, kLargeLeft, kLargeTop, kLargeHand, false)},
        {u"PointDD16"_s, Hand(16, kSmallLeft, kSmallTop, kSmallHand, true)},
        {u"PointNN16"_s, Hand(16, kSmallLeft, kSmallTop, kSmallHand, false)},
    };
    for (const NamedImage& pointer : pointers) {
        if (pointer.image.isNull()) return {};
    }
    return pointers;
}

}  // namespace kor::glyphgen
