/*
 * Opens the PNG files of the glyphs and pointers and checks them pixel by pixel: format, colours,
 * leads, direction of the symbols, places of the letters and signs, and hot spots. Expected sides
 * come from PoleTable and file names from GlyphPicture or the form, so the pictures are held
 * against the editor's own tables. SortOut is the base of the shape tests: it floods from the
 * leads, then splits the remaining black into enclosed and outside marks. Later orientations are
 * compared with marks cut from the orientation 1 picture. The tests share no changing state.
 */
#include "editor/form1.h"
#include "editor/partcatalog.h"
#include "editor/widgets/pointers.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTest>

#include <cstdlib>
#include <vector>

using namespace Qt::StringLiterals;
using kor::editor::PoleTable;

namespace {

// The odd size gives the cell a true middle: 28 has 28 pixels on either side, 0 to 27 and 29 to
// 56. An even size would leave no single middle pixel for a lead.
constexpr int kSize = 57;
constexpr int kMid = 28;
constexpr int kLast = kSize - 1;

QString Resources() {
    // The path climbs three levels from the test data directory: a/b/c/data leads to a/resources.
    // cleanPath resolves the dots as text, without looking at the disk.
    return QDir::cleanPath(QString::fromUtf8(KOR_TEST_DATA) + u"/../../../resources"_s);
}

QString GlyphPath(const QString& name) { return Resources() + u"/glyphs/"_s + name + u".png"_s; }

QString CursorPath(const QString& name) { return Resources() + u"/cursors/"_s + name + u".png"_s; }

// A file that cannot be opened gives an empty array. The callers notice it by a size check or by
// the null image decoded from it.
QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The comparison includes alpha, since qRgb sets it to 255; a transparent pixel with black colour
// values does not count as black. The point must lie inside the image.
bool IsBlack(const QImage& image, int x, int y) { return image.pixel(x, y) == qRgb(0, 0, 0); }

// These 15 kinds come in four orientations each, which makes the 60 Part_ names.
QStringList GlyphKinds() {
    return {u"ED"_s, u"ES"_s, u"JD"_s, u"JS"_s, u"RR"_s, u"VD"_s, u"VS"_s, u"AD"_s,
            u"AS"_s, u"UU"_s, u"UG"_s, u"US"_s, u"UX"_s, u"ZZ"_s, u"UN"_s};
}

// Every picture file of the glyph folder: the 60 oriented glyphs, then the palette-only ones.
QStringList AllGlyphNames() {
    QStringList names;
    for (const QString& kind : GlyphKinds()) {
        for (int digit = 1; digit <= 4; ++digit) {
            names << u"Part_"_s + kind + QString::number(digit);
        }
    }
    // JD is in both groups because its palette picture is a drawing of its own, apart from
    // Part_JD1. With these six the list has 66 names.
    for (const char16_t* kind : {u"JD", u"LL", u"CC", u"WW", u"FI", u"OS"}) {
        names << u"Palette_"_s + QString::fromUtf16(kind) + u"1"_s;
    }
    return names;
}

// The pictures that must be one and the same bitmap; every other glyph stands alone.
QString SameAs(const QString& name) {
    static const QSet<QString> kHalfTurnSame{u"Part_RR"_s, u"Part_VS"_s, u"Part_AS"_s,
                                             u"Part_UU"_s};
    // Seven characters cover "Part_" and the kind, so "Part_RR3" gives "Part_RR". A "Palette_"
    // name gives "Palette", matches nothing below and is returned whole.
    const QString stem = name.left(7);
    // These two look alike in all four orientations, so the digit is dropped and they share one
    // key.
    if (stem == u"Part_UX"_s || stem == u"Part_UN"_s) return stem;
    if (kHalfTurnSame.contains(stem)) {
        // A half turn adds 2 to the digit, so 1 pairs with 3 and 2 with 4: Part_RR3 gets the key
        // Part_RR1, and Part_RR4 gets Part_RR2.
        const bool odd = name.back() == u'1' || name.back() == u'3';
        return stem + (odd ? u"1"_s : u"2"_s);
    }
    return name;
}

// One edge of the cell, named by the letter used in the pole strings; W is the left edge, N the
// top, O the right and S the bottom.
struct Side {
    QChar letter;
    int x;  // the middle of the edge
    int y;
};

const Side kSides[] = {{u'W', 0, kMid}, {u'N', kMid, 0}, {u'O', kLast, kMid}, {u'S', kMid, kLast}};

// Walks the whole edge, corners included, so a black corner pixel would count for two sides.
std::vector<QPoint> EdgePixels(const Side& side) {
    std::vector<QPoint> edge;
    for (int i = 0; i < kSize; ++i) {
        const bool vertical = side.letter == u'W' || side.letter == u'O';
        edge.emplace_back(vertical ? side.x : i, vertical ? i : side.y);
    }
    return edge;
}

// The black pixels 8-connected to the start pixel.
QSet<QPoint> ConnectedBlack(const QImage& image, QPoint start) {
    // The start is taken without a look at its colour, so callers must pass a black pixel.
    QSet<QPoint> seen{start};
    std::vector<QPoint> todo{start};
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        // The step (0, 0) is harmless, because p itself is already in seen.
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint q = p + QPoint(dx, dy);
                if (!image.rect().contains(q) || seen.contains(q)) continue;
                if (!IsBlack(image, q.x(), q.y())) continue;
                // Marking a pixel when it is queued, not when it is taken out, keeps it from being
                // queued again by another neighbour.
                seen.insert(q);
                todo.push_back(q);
            }
        }
    }
    return seen;
}

QImage Glyph(const QString& name) { return QImage(GlyphPath(name)); }

// The black pixels of a glyph sorted out: the drawing its leads belong to, and the marks apart
// from it, those enclosed by the symbol and those outside it.
struct GlyphParts {
    // The three sets never overlap, and together they hold all black pixels of the picture.
    QSet<QPoint> drawing;
    QSet<QPoint> inside;
    QSet<QPoint> outside;
};

// The white ground that a 4-connected walk reaches from the picture's border.
QSet<QPoint> OpenGround(const QImage& image) {
    QSet<QPoint> seen;
    std::vector<QPoint> todo;
    for (int i = 0; i < kSize; ++i) {
        for (const QPoint p : {QPoint(i, 0), QPoint(i, kLast), QPoint(0, i), QPoint(kLast, i)}) {
            // A corner turns up more than once among the four border points, so seen is checked
            // here as well.
            if (!IsBlack(image, p.x(), p.y()) && !seen.contains(p)) {
                seen.insert(p);
                todo.push_back(p);
            }
        }
    }
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        // Diagonal steps are left out on purpose. Outlines may join only at pixel corners: with
        // (10, 11) and (11, 10) black, a step from (10, 10) to (11, 11) would leak through the
        // line and open the inside of a symbol.
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint q = p + step;
            if (!image.rect().contains(q) || seen.contains(q) || IsBlack(image, q.x(), q.y())) {
                continue;
            }
            seen.insert(q);
            todo.push_back(q);
        }
    }
    return seen;
}

// A mark is enclosed when none of its pixels borders the open ground.
bool Enclosed(const QSet<QPoint>& mark, const QSet<QPoint>& ground) {
    // Points beyond the picture are never in the ground, so the step needs no range check. An
    // empty mark would count as enclosed, but Components does not produce one.
    for (const QPoint p : mark) {
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            if (ground.contains(p + step)) return false;
        }
    }
    return true;
}

// The set is taken by value because it is used up. Each round removes at least the pixel it
// started from, so the loop ends. The order of the parts is not fixed, as it follows the iteration
// order of a QSet.
std::vector<QSet<QPoint>> Components(const QImage& image, QSet<QPoint> pixels) {
    std::vector<QSet<QPoint>> parts;
    while (!pixels.isEmpty()) {
        QSet<QPoint> part = ConnectedBlack(image, *pixels.begin());
        // The flood runs over the whole image and could reach black pixels that the caller left
        // out of the set; the intersection drops them.
        part.intersect(pixels);
        pixels.subtract(part);
        parts.push_back(part);
    }
    return parts;
}

// The drawing must be complete before the marks are gathered, since a mark is defined as black
// that no lead reaches. A letter touching a lead would therefore merge into the drawing and be
// missing from the marks.
GlyphParts SortOut(const QImage& image) {
    GlyphParts parts;
    for (const Side& side : kSides) {
        // A side without a lead has a white middle and is skipped, because the flood would
        // otherwise accept that white pixel as its start.
        if (IsBlack(image, side.x, side.y))
            parts.drawing.unite(ConnectedBlack(image, {side.x, side.y}));
    }
    QSet<QPoint> marks;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            if (IsBlack(image, x, y) && !parts.drawing.contains({x, y})) marks.insert({x, y});
        }
    }
    // All black stops this walk, so the white inside a closed outline stays out of the ground.
    // That is what tells a letter in a circle from one beside it.
    const QSet<QPoint> ground = OpenGround(image);
    for (const QSet<QPoint>& mark : Components(image, marks)) {
        (Enclosed(mark, ground) ? parts.inside : parts.outside).unite(mark);
    }
    return parts;
}

// The union starts from a null rectangle, which takes on the first pixel's box; an empty set gives
// the null rectangle back.
QRect Bounds(const QSet<QPoint>& pixels) {
    QRect box;
    for (const QPoint p : pixels) box |= QRect(p, QSize(1, 1));
    return box;
}

QSet<QPoint> Within(const QSet<QPoint>& pixels, const QRect& box) {
    QSet<QPoint> found;
    for (const QPoint p : pixels) {
        if (box.contains(p)) found.insert(p);
    }
    return found;
}

// The pixels moved so that their bounding box starts at (0, 0): the shape alone.
QSet<QPoint> Shape(const QSet<QPoint>& pixels) {
    // Pixels (32, 5) and (37, 13) become (0, 0) and (5, 8). Shapes are only shifted, never turned,
    // so a letter rotated with its symbol does not match.
    const QPoint origin = Bounds(pixels).topLeft();
    QSet<QPoint> shape;
    for (const QPoint p : pixels) shape.insert(p - origin);
    return shape;
}

QString Listed(const QSet<QPoint>& pixels) {
    QStringList points;
    for (const QPoint p : pixels) points << u"(%1, %2)"_s.arg(p.x()).arg(p.y());
    // A QSet has no stable order, so the points are sorted to make failure texts repeatable. The
    // sort is by text: "(10, 5)" comes before "(9, 5)".
    points.sort();
    return points.join(u' ');
}

// One letter or sign of a glyph: where it must stand, and the picture and box that show it in
// orientation 1, so that its shape can be compared.
struct Mark {
    QString what;
    QRect place;
    QString reference;
    QRect referenceBox;
    // Initialisers with four values leave this false, and the mark is then looked for among the
    // outside pixels.
    bool inside = false;  // within the symbol's circle
};

// Both corners belong to the box, so Box(32, 5, 37, 13) is 6 pixels wide and 9 high.
QRect Box(int left, int top, int right, int bottom) {
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The band cut to the side of the cell's middle toward the given pole.
QRect TowardPole(const QRect& band, QChar pole) {
    // Row and column 28 belong to neither half. The band Box(6, 0, 13, 56) cut toward N becomes
    // (6, 0) to (13, 27), and toward S it becomes (6, 29) to (13, 56).
    const QRect half = pole == u'N'   ? Box(0, 0, kLast, kMid - 1)
                       : pole == u'S' ? Box(0, kMid + 1, kLast, kLast)
                       : pole == u'W' ? Box(0, 0, kMid - 1, kLast)
                                      : Box(kMid + 1, 0, kLast, kLast);
    return band & half;
}

QChar OppositePole(QChar pole) {
    // The letters go round the cell clockwise, so two places on is the opposite side: W at 3 gives
    // (3 + 2) % 4 = 1, which is O. The argument must be one of the four letters.
    const QString poles = u"NOSW"_s;
    return poles.at((poles.indexOf(pole) + 2) % 4);
}

// The plus pole is the second letter of the tag's pole string, so "SN" gives N. The tag needs a
// row with at least two letters, because at(1) requires that index to exist.
QChar PlusPole(const QString& tag) {
    PoleTable table;
    table.Fill();
    return table.FindPoleRow(tag).value_or(QString()).at(1);
}

// Matches the exact value with alpha, so with a qRgb colour transparent pixels are not counted.
int CountPixels(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == colour ? 1 : 0;
    }
    return count;
}

}  // namespace

// The macro has to stand at global scope, outside the unnamed namespace. It makes Mark known to
// the meta-type system, through which the test columns pass a QList<Mark>.
Q_DECLARE_METATYPE(Mark)

class TestGlyphs : public QObject {
    Q_OBJECT

private slots:
    void leadsReachThePoleSides_data() {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("poles");
        PoleTable table;
        table.Fill();
        // The rows come from the table itself, so a pole string changed there is checked against
        // the picture at once. Row 0 is left out, and a tag for which GlyphPicture gives nothing
        // adds no test.
        for (int row = 1; row < PoleTable::kRows; ++row) {
            const QString tag = table.Cell(row, PoleTable::kNamePart);
            const auto picture = kor::editor::GlyphPicture(tag);
            if (!picture) continue;
            QTest::newRow(qPrintable(tag)) << *picture << table.Cell(row, PoleTable::kPolus);
        }
    }
    // A side with a pole has one black pixel, in its middle; a side without one stays white.
    // All leads belong to one drawing, so none stops short of its symbol.
    void leadsReachThePoleSides() {
        QFETCH(QString, picture);
        QFETCH(QString, poles);
        const QImage image(GlyphPath(picture));
        QVERIFY2(!image.isNull(), qPrintable(picture));
        std::vector<QPoint> leads;
        for (const Side& side : kSides) {
            int black = 0;
            for (const QPoint& p : EdgePixels(side)) black += IsBlack(image, p.x(), p.y()) ? 1 : 0;
            const bool hasPole = poles.contains(side.letter);
            QVERIFY2(black == (hasPole ? 1 : 0), qPrintable(QString(side.letter)));
            if (!hasPole) continue;
            QVERIFY2(IsBlack(image, side.x, side.y), qPrintable(QString(side.letter)));
            leads.emplace_back(side.x, side.y);
        }
        // A failed QVERIFY leaves the function, so front() below is not reached with an empty
        // list.
        QVERIFY(!leads.empty());
        const QSet<QPoint> drawing = ConnectedBlack(image, leads.front());
        for (const QPoint& lead : leads) QVERIFY(drawing.contains(lead));
    }

    void glyphsAreBlackOnWhite_data() {
        QTest::addColumn<QString>("picture");
        for (const QString& name : AllGlyphNames()) QTest::newRow(qPrintable(name)) << name;
    }
    void glyphsAreBlackOnWhite() {
        QFETCH(QString, picture);
        const QByteArray png = Bytes(GlyphPath(picture));
        // The two bytes read below are found by adding up the signature, the chunk's length and
        // type, and the width and height: 8 + 4 + 4 + 4 + 4 = 24. The size is checked before at()
        // is used, and a file that could not be read fails here too.
        QVERIFY2(png.size() > 26, qPrintable(picture));
        // IHDR: bit depth 8 and colour type 2, plain RGB without alpha or palette.
        QCOMPARE(int(png.at(24)), 8);
        QCOMPARE(int(png.at(25)), 2);
        const QImage image = QImage::fromData(png);
        QCOMPARE(image.size(), QSize(kSize, kSize));
        QVERIFY(!image.hasAlphaChannel());
        const int black = CountPixels(image, qRgb(0, 0, 0));
        // Black and white together must make up all 57 x 57 = 3249 pixels, so a single grey pixel
        // from smoothing fails the test.
        QCOMPARE(black + CountPixels(image, qRgb(255, 255, 255)), kSize * kSize);
        QVERIFY(black > 0);
    }

    // Turned pictures that look the same are the same file; all others differ as pictures.
    void identicalPicturesAndNoOthers() {
        const QStringList names = AllGlyphNames();
        std::vector<QByteArray> files;
        std::vector<QImage> images;
        for (const QString& name : names) {
            files.push_back(Bytes(GlyphPath(name)));
            images.push_back(QImage::fromData(files.back()));
            QVERIFY2(!images.back().isNull(), qPrintable(name));
        }
        for (int a = 0; a < names.size(); ++a) {
            // Starting at a + 1 visits each pair once and never compares a picture with itself; 66
            // names make 2145 pairs.
            for (int b = a + 1; b < names.size(); ++b) {
                const QString pair = names[a] + u" and "_s + names[b];
                if (SameAs(names[a]) == SameAs(names[b])) {
                    // Pictures meant to be the same are compared byte by byte, for example
                    // Part_RR1 and Part_RR3.
                    QVERIFY2(files[a] == files[b], qPrintable(pair + u" should be one file"_s));
                } else {
                    // Here the decoded pixels count, because files with different bytes can still
                    // hold the same picture.
                    QVERIFY2(images[a] != images[b], qPrintable(pair + u" should differ"_s));
                }
            }
        }
    }

    // Each row is the one before turned clockwise, (x, y) to (56 - y, x). The lead of ZZ1 at (28,
    // 0) to (28, 27) lands on (56, 28) to (29, 28), and its bar in rows 28 and 29 lands in columns
    // 28 and 27.
    void groundTurnsWithItsPole_data() {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QRect>("lead");
        QTest::addColumn<QRect>("bar");
        QTest::newRow("ZZ1 top") << u"Part_ZZ1"_s << QRect(QPoint(28, 0), QPoint(28, 27))
                                 << QRect(QPoint(10, 28), QPoint(46, 29));
        QTest::newRow("ZZ2 right") << u"Part_ZZ2"_s << QRect(QPoint(29, 28), QPoint(56, 28))
                                   << QRect(QPoint(27, 10), QPoint(28, 46));
        QTest::newRow("ZZ3 bottom") << u"Part_ZZ3"_s << QRect(QPoint(28, 29), QPoint(28, 56))
                                    << QRect(QPoint(10, 27), QPoint(46, 28));
        QTest::newRow("ZZ4 left") << u"Part_ZZ4"_s << QRect(QPoint(0, 28), QPoint(27, 28))
                                  << QRect(QPoint(28, 10), QPoint(29, 46));
    }
    // The ground is nothing but its lead and its bar two pixels thick.
    void groundTurnsWithItsPole() {
        QFETCH(QString, picture);
        QFETCH(QRect, lead);
        QFETCH(QRect, bar);
        const QImage image(GlyphPath(picture));
        QVERIFY(!image.isNull());
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                // Each pixel is checked both ways, so a gap in the lead or bar fails as surely as
                // an extra black pixel.
                const bool expected = lead.contains(x, y) || bar.contains(x, y);
                QVERIFY2(IsBlack(image, x, y) == expected,
                         qPrintable(u"pixel %1, %2"_s.arg(x).arg(y)));
            }
        }
    }

    void junctionDot_data() {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<bool>("dot");
        for (int digit = 1; digit <= 4; ++digit) {
            const QString tee = u"Part_US"_s + QString::number(digit);
            QTest::newRow(qPrintable(tee)) << tee << true;
        }
        QTest::newRow("cross") << u"Part_UX1"_s << true;
        QTest::newRow("crossing without junction") << u"Part_UN1"_s << false;
        QTest::newRow("corner") << u"Part_UG1"_s << false;
    }
    // The dot is 5 x 5 about (28, 28) with its corners white; wires that do not join have none.
    void junctionDot() {
        QFETCH(QString, picture);
        QFETCH(bool, dot);
        const QImage image(GlyphPath(picture));
        QVERIFY(!image.isNull());
        for (int y = kMid - 2; y <= kMid + 2; ++y) {
            for (int x = kMid - 2; x <= kMid + 2; ++x) {
                // Of the 25 pixels 4 are corners and 9 lie on the middle row or column. The other
                // 12 tell whether there is a dot; those on the wires are skipped, since wires
                // blacken them without a dot.
                const bool corner = std::abs(x - kMid) == 2 && std::abs(y - kMid) == 2;
                const bool onWire = x == kMid || y == kMid;
                if (corner) {
                    QVERIFY(!IsBlack(image, x, y));
                } else if (!onWire) {
                    QCOMPARE(IsBlack(image, x, y), dot);
                }
            }
        }
    }

    void marksStandInTheirPlaces_data() {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QList<Mark>>("marks");
        // Sources: in orientation 1 at their drawn boxes, turned near the top and bottom right.
        const QRect letterPlace = Box(30, 4, 37, 14);
        // The places for orientations 2 to 4 are a little larger than the marks: the E of 6 x 9
        // has to fit in 8 x 11 pixels, and the signs in 13 x 9.
        const QRect signPlace = Box(29, 40, 41, 48);
        struct Source {
            QString kind;
            QString letter;
            QRect letterBox;
            QString sign;
            QRect signBox;
        };
        const Source sources[] = {
            {u"ED"_s, u"E"_s, Box(32, 5, 37, 13), u"="_s, Box(33, 42, 39, 45)},
            {u"ES"_s, u"E"_s, Box(32, 5, 37, 13), u"~"_s, Box(33, 43, 41, 45)},
            {u"JD"_s, u"J"_s, Box(31, 5, 34, 12), u"="_s, Box(36, 46, 40, 48)},
            {u"JS"_s, u"J"_s, Box(32, 5, 35, 13), u"~"_s, Box(31, 43, 39, 45)},
        };
        for (const Source& source : sources) {
            const QString drawn = u"Part_"_s + source.kind + u"1"_s;
            for (int digit = 1; digit <= 4; ++digit) {
                const QString picture = u"Part_"_s + source.kind + QString::number(digit);
                // In orientation 1 the place is the mark's own box, which fixes its position
                // exactly. The others may put the same shape anywhere within the larger place.
                const bool first = digit == 1;
                QTest::newRow(qPrintable(picture))
                    << picture
                    << QList<Mark>{{source.letter, first ? source.letterBox : letterPlace, drawn,
                                    source.letterBox},
                                   {source.sign, first ? source.signBox : signPlace, drawn,
                                    source.signBox}};
            }
        }
        // This picture is its own reference: its J is 9 pixels high, while that of Part_JD1 is 8,
        // so the shapes could not match.
        QTest::newRow("Palette_JD1")
            << u"Palette_JD1"_s
            << QList<Mark>{{u"J"_s, Box(32, 5, 35, 13), u"Palette_JD1"_s, Box(32, 5, 35, 13)},
                           {u"="_s, Box(32, 43, 38, 46), u"Palette_JD1"_s, Box(32, 43, 38, 46)}};

        // The resistor's R: left of the upper lead upright, above the lying rectangle across.
        const QRect rUpright = Box(19, 5, 24, 13);
        for (int digit = 1; digit <= 4; ++digit) {
            const QString picture = u"Part_RR"_s + QString::number(digit);
            // Both boxes measure 6 x 9, the size of the R itself, so its position is fixed to the
            // pixel in all four orientations.
            const QRect place = digit % 2 == 1 ? rUpright : Box(30, 5, 35, 13);
            QTest::newRow(qPrintable(picture))
                << picture << QList<Mark>{{u"R"_s, place, u"Part_RR1"_s, rUpright}};
        }

        // Meters: the letter in the circle; the signs beside the leads of their poles, left of
        // the circle when the leads stand upright, above them when they lie.
        struct Meter {
            QString kind;
            QString letter;
            QRect letterBox;
            QString reference;  // the orientation-1 picture of the letter and the signs
        };
        // The box is centred on 28, since 15 and 41 are both 13 away from it.
        const QRect circle = Box(15, 15, 41, 41);
        const Meter meters[] = {
            {u"VD"_s, u"V"_s, Box(23, 24, 32, 36), u"Part_VD1"_s},
            {u"AD"_s, u"A"_s, Box(24, 22, 33, 34), u"Part_AD1"_s},
            {u"VS"_s, u"V"_s, Box(23, 24, 32, 36), u"Part_VS1"_s},
            {u"AS"_s, u"A"_s, Box(24, 22, 33, 34), u"Part_AS1"_s},
        };
        const QRect plusBox = Box(7, 14, 13, 20);
        const QRect minusBox = Box(8, 39, 13, 39);
        for (const Meter& meter : meters) {
            // Kinds ending in D carry a plus and a minus; the other two carry a single tilde.
            const bool direct = meter.kind.back() == u'D';
            const QRect tildeBox = meter.kind == u"VS"_s ? Box(5, 27, 13, 29) : Box(6, 27, 14, 29);
            for (int digit = 1; digit <= 4; ++digit) {
                const QString tag = meter.kind + QString::number(digit);
                const QString picture = u"Part_"_s + tag;
                const bool upright = digit % 2 == 1;
                QList<Mark> marks{{meter.letter, digit == 1 ? meter.letterBox : circle,
                                   meter.reference, meter.letterBox, true}};
                if (direct) {
                    const QChar plus = PlusPole(tag);
                    // The band says on which side of the leads the signs stand, and TowardPole
                    // then picks the half by pole. With upright leads and the plus at S, the plus
                    // belongs in (6, 29) to (13, 56) and the minus in (6, 0) to (13, 27).
                    const QRect band = upright ? Box(6, 0, 13, kLast) : Box(0, 16, kLast, 22);
                    const QRect plusPlace = digit == 1 ? plusBox : TowardPole(band, plus);
                    const QRect minusPlace =
                        digit == 1 ? minusBox : TowardPole(band, OppositePole(plus));
                    marks << Mark{u"+"_s, plusPlace, meter.reference, plusBox}
                          << Mark{u"-"_s, minusPlace, meter.reference, minusBox};
                } else {
                    // With the leads lying, the place is 9 x 4 for a tilde of 9 x 3, which leaves
                    // one row of play.
                    const QRect place = upright ? tildeBox : Box(41, 20, 49, 23);
                    marks << Mark{u"~"_s, place, meter.reference, tildeBox};
                }
                QTest::newRow(qPrintable(picture)) << picture << marks;
            }
        }
    }
    // Each mark stands within its place, upright, in the shape it has where orientation 1 draws
    // it, and no other mark is drawn.
    void marksStandInTheirPlaces() {
        QFETCH(QString, picture);
        QFETCH(QList<Mark>, marks);
        const QImage image = Glyph(picture);
        QVERIFY2(!image.isNull(), qPrintable(picture));
        const GlyphParts parts = SortOut(image);
        QSet<QPoint> outside;
        QSet<QPoint> inside;
        for (const Mark& mark : marks) {
            const QImage referenceImage = Glyph(mark.reference);
            const GlyphParts reference = SortOut(referenceImage);
            const QSet<QPoint> expected =
                Within(mark.inside ? reference.inside : reference.outside, mark.referenceBox);
            // The reference box must fit its mark tightly. This also proves that the reference is
            // not empty; otherwise an empty find would match it and a missing letter would pass.
            QCOMPARE(Bounds(expected), mark.referenceBox);
            const QSet<QPoint> found =
                Within(mark.inside ? parts.inside : parts.outside, mark.place);
            QVERIFY2(Shape(found) == Shape(expected),
                     qPrintable(mark.what + u" in its place: "_s + Listed(found)));
            (mark.inside ? inside : outside).unite(found);
        }
        // Whatever is left after removing the marks found is a stray. The sets are gathered over
        // the whole loop, so this check has to come after it.
        QVERIFY2(outside == parts.outside,
                 qPrintable(u"stray marks: "_s + Listed(parts.outside - outside)));
        // Only meters list a mark inside. Sources have their arrow or chevrons there, which are
        // not in the list and are checked by sourcesPointToThePlusPole.
        if (!inside.isEmpty()) {
            QVERIFY2(inside == parts.inside,
                     qPrintable(u"stray marks in the circle: "_s + Listed(parts.inside - inside)));
        }
    }

    void sourcesPointToThePlusPole_data() {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QChar>("plus");
        QTest::addColumn<int>("strokes");
        QTest::addColumn<int>("shaft");  // pixels on the middle line, the tip included
        for (const QString& kind : {u"ED"_s, u"ES"_s, u"JD"_s, u"JS"_s}) {
            // Kinds starting with E have one stroke with a shaft of 12 pixels; those starting with
            // J have two strokes whose shaft is the tip alone.
            const bool arrow = kind.front() == u'E';
            for (int digit = 1; digit <= 4; ++digit) {
                const QString tag = kind + QString::number(digit);
                QTest::newRow(qPrintable(tag))
                    << u"Part_"_s + tag << PlusPole(tag) << (arrow ? 1 : 2) << (arrow ? 12 : 1);
            }
        }
        QTest::newRow("Palette_JD1") << u"Palette_JD1"_s << PlusPole(u"JD1"_s) << 2 << 1;
    }
    // An EMF source's arrow and a current source's two chevrons point to the lead of the pole
    // the source drives its current into: each has its tip on the middle line toward that lead,
    // its shaft behind the tip, and two 4-pixel diagonals running back from the tip.
    void sourcesPointToThePlusPole() {
        QFETCH(QString, picture);
        QFETCH(QChar, plus);
        QFETCH(int, strokes);
        QFETCH(int, shaft);
        const QImage image = Glyph(picture);
        QVERIFY2(!image.isNull(), qPrintable(picture));
        // Rows count downward, so N is (0, -1) and S is (0, 1).
        const QPoint ahead = plus == u'N'   ? QPoint(0, -1)
                             : plus == u'S' ? QPoint(0, 1)
                             : plus == u'W' ? QPoint(-1, 0)
                                            : QPoint(1, 0);
        const QPoint across(std::abs(ahead.y()), std::abs(ahead.x()));  // perpendicular to the line
        // The projection on the pointing direction is largest at the tip. For N, (28, 20) gives
        // -20 and (28, 24) gives -24, so the upper pixel wins.
        const auto along = [&](QPoint p) { return p.x() * ahead.x() + p.y() * ahead.y(); };
        const std::vector<QSet<QPoint>> found = Components(image, SortOut(image).inside);
        // The count is exact, so any further enclosed mark in the symbol fails here.
        QCOMPARE(int(found.size()), strokes);
        for (const QSet<QPoint>& stroke : found) {
            QPoint tip = *stroke.begin();
            for (const QPoint p : stroke) {
                if (along(p) > along(tip)) tip = p;
            }
            // This picks the x of a tip on an upright line and the y on a lying one; either must
            // be 28.
            QCOMPARE(tip.x() * across.x() + tip.y() * across.y(), kMid);
            QSet<QPoint> expected;
            for (int k = 0; k < shaft; ++k) expected.insert(tip - k * ahead);
            // From a tip at (28, 20) pointing to N, the diagonals run to (24, 24) and (32, 24). An
            // arrow thus has 12 + 8 = 20 pixels and a chevron 1 + 8 = 9, and the stroke must equal
            // that set exactly.
            for (int k = 1; k <= 4; ++k) {
                expected << tip - k * ahead + k * across << tip - k * ahead - k * across;
            }
            QVERIFY2(stroke == expected, qPrintable(Listed(stroke)));
        }
    }

    void paletteItemsHaveTheirPictures() {
        const kor::editor::Form1 form;
        // Hidden items are included, so their picture files must exist and load as well.
        for (const auto& item : form.Picture1) {
            QVERIFY2(!QImage(GlyphPath(item.Picture)).isNull(), qPrintable(item.Picture));
        }
    }

    void pointerImages_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("redTips");
        QTest::addColumn<QPoint>("hotSpot");
        // The hot spots are the editor's own constants, so moving one without redrawing the hand
        // makes the colour check at the end fail.
        const QPoint hot(kor::editor::kPointerHotSpotX, kor::editor::kPointerHotSpotY);
        const QPoint hot16(kor::editor::kPointerHotSpot16X, kor::editor::kPointerHotSpot16Y);
        QTest::newRow("PointDD") << u"PointDD"_s << 32 << true << hot;
        QTest::newRow("PointNN") << u"PointNN"_s << 32 << false << hot;
        QTest::newRow("PointDD16") << u"PointDD16"_s << 16 << true << hot16;
        QTest::newRow("PointNN16") << u"PointNN16"_s << 16 << false << hot16;
    }
    // A black-outlined white hand with some grey on a transparent ground; the red fingertips,
    // where the hot spot is, only on the carrying hand.
    void pointerImages() {
        QFETCH(QString, name);
        QFETCH(int, size);
        QFETCH(bool, redTips);
        QFETCH(QPoint, hotSpot);
        const QImage image = QImage(CursorPath(name)).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(size, size));
        // The file is loaded again for this check because the converted image has an alpha channel
        // in any case.
        QVERIFY(QImage(CursorPath(name)).hasAlphaChannel());
        QRect opaque;
        int transparent = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const int alpha = qAlpha(image.pixel(x, y));
                // Half-transparent edges are refused; the counts below match fully opaque colours
                // only.
                QVERIFY(alpha == 0 || alpha == 255);
                if (alpha == 0) {
                    ++transparent;
                } else {
                    opaque |= QRect(x, y, 1, 1);
                }
            }
        }
        QVERIFY(transparent > 0);
        // The exact box of the hand, 21 x 20 pixels, is laid down for the large pointers alone.
        if (size == 32) QCOMPARE(opaque, QRect(QPoint(11, 11), QPoint(31, 30)));
        QVERIFY(CountPixels(image, qRgb(0, 0, 0)) > 0);
        QVERIFY(CountPixels(image, qRgb(255, 255, 255)) > 0);
        QVERIFY(CountPixels(image, qRgb(128, 128, 128)) > 0);
        const int red = CountPixels(image, qRgb(255, 0, 0));
        if (!redTips) {
            QCOMPARE(red, 0);
        } else if (size == 32) {
            QCOMPARE(red, 12);
        } else {
            QVERIFY(red > 0);
        }
        // On the carrying hand the hot spot must hit a red fingertip, and on the plain hand the
        // same point is white.
        QCOMPARE(image.pixel(hotSpot), redTips ? qRgb(255, 0, 0) : qRgb(255, 255, 255));
    }

    void plainHandIsTheCarryingHandWithoutRed_data() {
        QTest::addColumn<QString>("carrying");
        QTest::addColumn<QString>("plain");
        QTest::newRow("32") << u"PointDD"_s << u"PointNN"_s;
        QTest::newRow("16") << u"PointDD16"_s << u"PointNN16"_s;
    }
    void plainHandIsTheCarryingHandWithoutRed() {
        QFETCH(QString, carrying);
        QFETCH(QString, plain);
        const QImage dd = QImage(CursorPath(carrying)).convertToFormat(QImage::Format_ARGB32);
        const QImage nn = QImage(CursorPath(plain)).convertToFormat(QImage::Format_ARGB32);
        // The loops below take their limits from dd but read nn at the same points, so the sizes
        // must agree first.
        QCOMPARE(nn.size(), dd.size());
        for (int y = 0; y < dd.height(); ++y) {
            for (int x = 0; x < dd.width(); ++x) {
                // Red becomes white and the rest stays as it is. Alpha is part of the comparison,
                // so the outline and the transparent ground of both hands must coincide too.
                const QRgb expected =
                    dd.pixel(x, y) == qRgb(255, 0, 0) ? qRgb(255, 255, 255) : dd.pixel(x, y);
                QVERIFY2(nn.pixel(x, y) == expected, qPrintable(u"pixel %1, %2"_s.arg(x).arg(y)));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestGlyphs)
#include "tst_glyphs.moc"
