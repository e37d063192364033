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

constexpr int kSize = 57;
constexpr int kMid = 28;
constexpr int kLast = kSize - 1;

QString Resources() {
    return QDir::cleanPath(QString::fromUtf8(KOR_TEST_DATA) + u"/../../../resources"_s);
}

QString GlyphPath(const QString& name) { return Resources() + u"/glyphs/"_s + name + u".png"_s; }

QString CursorPath(const QString& name) { return Resources() + u"/cursors/"_s + name + u".png"_s; }

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool IsBlack(const QImage& image, int x, int y) { return image.pixel(x, y) == qRgb(0, 0, 0); }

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
    for (const char16_t* kind : {u"JD", u"LL", u"CC", u"WW", u"FI", u"OS"}) {
        names << u"Palette_"_s + QString::fromUtf16(kind) + u"1"_s;
    }
    return names;
}

// The pictures that must be one and the same bitmap; every other glyph stands alone.
QString SameAs(const QString& name) {
    static const QSet<QString> kHalfTurnSame{u"Part_RR"_s, u"Part_VS"_s, u"Part_AS"_s,
                                             u"Part_UU"_s};
    const QString stem = name.left(7);
    if (stem == u"Part_UX"_s || stem == u"Part_UN"_s) return stem;
    if (kHalfTurnSame.contains(stem)) {
        const bool odd = name.back() == u'1' || name.back() == u'3';
        return stem + (odd ? u"1"_s : u"2"_s);
    }
    return name;
}

struct Side {
    QChar letter;
    int x;  // the middle of the edge
    int y;
};

const Side kSides[] = {{u'W', 0, kMid}, {u'N', kMid, 0}, {u'O', kLast, kMid}, {u'S', kMid, kLast}};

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
    QSet<QPoint> seen{start};
    std::vector<QPoint> todo{start};
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint q = p + QPoint(dx, dy);
                if (!image.rect().contains(q) || seen.contains(q)) continue;
                if (!IsBlack(image, q.x(), q.y())) continue;
                seen.insert(q);
                todo.push_back(q);
            }
        }
    }
    return seen;
}

int CountPixels(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == colour ? 1 : 0;
    }
    return count;
}

}  // namespace

class TestGlyphs : public QObject {
    Q_OBJECT

private slots:
    void leadsReachThePoleSides_data() {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("poles");
        PoleTable table;
        table.Fill();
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
        QVERIFY2(png.size() > 26, qPrintable(picture));
        // IHDR: bit depth 8 and colour type 2, plain RGB without alpha or palette.
        QCOMPARE(int(png.at(24)), 8);
        QCOMPARE(int(png.at(25)), 2);
        const QImage image = QImage::fromData(png);
        QCOMPARE(image.size(), QSize(kSize, kSize));
        QVERIFY(!image.hasAlphaChannel());
        const int black = CountPixels(image, qRgb(0, 0, 0));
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
            for (int b = a + 1; b < names.size(); ++b) {
                const QString pair = names[a] + u" and "_s + names[b];
                if (SameAs(names[a]) == SameAs(names[b])) {
                    QVERIFY2(files[a] == files[b], qPrintable(pair + u" should be one file"_s));
                } else {
                    QVERIFY2(images[a] != images[b], qPrintable(pair + u" should differ"_s));
                }
            }
        }
    }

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

    void paletteItemsHaveTheirPictures() {
        const kor::editor::Form1 form;
        for (const auto& item : form.Picture1) {
            QVERIFY2(!QImage(GlyphPath(item.Picture)).isNull(), qPrintable(item.Picture));
        }
    }

    void pointerImages_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("redTips");
        QTest::addColumn<QPoint>("hotSpot");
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
        QVERIFY(QImage(CursorPath(name)).hasAlphaChannel());
        QRect opaque;
        int transparent = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const int alpha = qAlpha(image.pixel(x, y));
                QVERIFY(alpha == 0 || alpha == 255);
                if (alpha == 0) {
                    ++transparent;
                } else {
                    opaque |= QRect(x, y, 1, 1);
                }
            }
        }
        QVERIFY(transparent > 0);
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
        QCOMPARE(nn.size(), dd.size());
        for (int y = 0; y < dd.height(); ++y) {
            for (int x = 0; x < dd.width(); ++x) {
                const QRgb expected = dd.pixel(x, y) == qRgb(255, 0, 0) ? qRgb(255, 255, 255)
                                                                         : dd.pixel(x, y);
                QVERIFY2(nn.pixel(x, y) == expected, qPrintable(u"pixel %1, %2"_s.arg(x).arg(y)));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestGlyphs)
#include "tst_glyphs.moc"
