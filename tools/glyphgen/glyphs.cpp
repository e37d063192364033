/*
 * Builds the named bitmaps for the circuit parts and the palette out of canvas strokes and small
 * letter patterns. A part's body is drawn once in orientation 1 and turned; letters and signs are
 * added after the turn, so that they stay upright. Their positions are therefore fixed coordinates
 * on the finished picture, some chosen by orientation. Kinds whose pictures repeat are first
 * mapped to a smaller orientation, and each result is converted to an image under its name.
 */
#include "glyphs.h"

#include "canvas.h"

#include <cmath>
#include <numbers>
#include <string_view>
#include <utility>

using namespace Qt::StringLiterals;

namespace kor::glyphgen {
namespace {

using Point = std::pair<int, int>;

// Orientation-1 symbols, drawn before turning. A two-pole body sits between the N and S leads.

constexpr Point kCircleCentre{28, 29};  // 23 pixels across: x 17 to 39, y 18 to 40
// Changing this also means changing rows 18 and 40 in CircleWithLeads(), which are 29 - 11 and 29
// + 11, where the leads meet the outline.
constexpr int kCircleRadius = 11;

// The N lead down to row top and the S lead up to row bottom.
void UprightLeads(Canvas& c, int top, int bottom) {
    c.Line(28, 0, 28, top);
    c.Line(28, bottom, 28, 56);
}

void CircleWithLeads(Canvas& c) {
    c.Ellipse(kCircleCentre.first, kCircleCentre.second, kCircleRadius, kCircleRadius);
    UprightLeads(c, 18, 40);
}

void BoxWithLeads(Canvas& c) {
    c.Rect(23, 18, 33, 40);
    UprightLeads(c, 18, 40);
}

// A circle about (28, 28) with a lead from each named side (pole letters) to its outline.
void CircleWithSideLeads(Canvas& c, int radius, std::string_view sides) {
    // With radius 9 the W lead runs from x 0 to 19 and the O lead from 37 to 56. The order of the
    // letters does not matter, and other characters draw nothing.
    c.Ellipse(28, 28, radius, radius);
    for (char side : sides) {
        if (side == 'W') c.Line(0, 28, 28 - radius, 28);
        if (side == 'O') c.Line(28 + radius, 28, 56, 28);
        if (side == 'N') c.Line(28, 0, 28, 28 - radius);
        if (side == 'S') c.Line(28, 28 + radius, 28, 56);
    }
}

void ArrowUp(Canvas& c) {
    c.Line(28, 24, 28, 35);
    c.Line(27, 25, 24, 28);
    c.Line(29, 25, 32, 28);
}

void ChevronsUp(Canvas& c) {
    for (int top : {24, 30}) {
        c.Line(28, top, 24, top + 4);
        c.Line(28, top, 32, top + 4);
    }
}

void JunctionDot(Canvas& c) {
    // Three full rows and two shortened ones give a 5 x 5 dot without its corners, centred on (28,
    // 28), so turning leaves it unchanged.
    c.Fill(26, 27, 30, 29);
    c.Line(27, 26, 29, 26);
    c.Line(27, 30, 29, 30);
}

Point TurnPoint(Point p, int quarterTurns) {
    // The same mapping as Canvas::Turned(), so a point follows the drawing. The circle centre (28,
    // 29) goes to (27, 28), (28, 27) and (29, 28) in turn.
    for (int t = 0; t < quarterTurns; ++t) p = {Canvas::kLast - p.second, p.first};
    return p;
}

// Upright letters and signs, placed after turning.

void LetterE(Canvas& c, int x, int y) {
    c.Stamp(x, y, {"XXXXXX", "X.....", "X.....", "X.....", "XXXXX.", "X.....", "X.....",
                   "X.....", "XXXXXX"});
}

void LetterR(Canvas& c, int x, int y) {
    c.Stamp(x, y, {"XXXXX.", "X....X", "X....X", "X....X", "XXXXX.", "X..X..", "X...X.",
                   "X....X", "X....X"});
}

void LetterJShort(Canvas& c, int x, int y) {
    c.Stamp(x, y, {"...X", "...X", "...X", "...X", "...X", "...X", "X..X", ".XX."});
}

void LetterJTall(Canvas& c, int x, int y) {
    c.Stamp(x, y, {"...X", "...X", "...X", "...X", "...X", "...X", "...X", "X..X", ".XX."});
}

void LetterJBarred(Canvas& c, int x, int y) {
    c.Stamp(x, y, {".XXX", "..X.", "..X.", "..X.", "..X.", "..X.", "..X.", "X.X.", ".X.."});
}

// 10 x 13, drawn as strokes so that the diagonals stay single pixels.
void LetterV(Canvas& c, int x, int y) {
    c.Line(x, y, x + 4, y + 12);
    c.Line(x + 9, y, x + 5, y + 12);
}

void LetterA(Canvas& c, int x, int y) {
    c.Line(x + 4, y, x, y + 12);
    c.Line(x + 5, y, x + 9, y + 12);
    c.Line(x + 2, y + 8, x + 7, y + 8);
}

void Tilde(Canvas& c, int x, int y) { c.Stamp(x, y, {".XXX.....", "X...X...X", ".....XXX."}); }

void EqualsSign(Canvas& c, int x, int top, int width, int gap) {
    // The width counts pixels, hence the -1, while gap is the distance between the two rows: 3
    // leaves two white rows between them.
    c.Line(x, top, x + width - 1, top);
    c.Line(x, top + gap, x + width - 1, top + gap);
}

void PlusSign(Canvas& c, int x, int y, int size) {
    // An odd size puts the crossing in the middle: 7 gives 3 pixels on each side.
    c.Line(x, y + size / 2, x + size - 1, y + size / 2);
    c.Line(x + size / 2, y, x + size / 2, y + size - 1);
}

void MinusSign(Canvas& c, int x, int y) { c.Line(x, y, x + 5, y); }

// The inner letter keeps its place relative to the circle, which moves a pixel as it turns.
Point InnerLetterAt(int orientation, Point offset) {
    // For orientation 2 the centre is (27, 28), so an offset of (-5, -5) puts the letter's corner
    // at (22, 23).
    const Point centre = TurnPoint(kCircleCentre, orientation - 1);
    return {centre.first + offset.first, centre.second + offset.second};
}

Canvas Source(int orientation, void (*inner)(Canvas&)) {
    Canvas symbol;
    CircleWithLeads(symbol);
    // The arrow or chevrons are drawn before the turn because they show direction and must turn
    // with the leads; callers add the letters afterwards.
    inner(symbol);
    return symbol.Turned(orientation - 1);
}

Canvas Meter(std::string_view kind, int orientation) {
    Canvas c;
    CircleWithLeads(c);
    // The turn has to come before the letter is drawn, or the letter would lie on its side.
    c = c.Turned(orientation - 1);
    const bool volts = kind[0] == 'V';
    const auto [x, y] = InnerLetterAt(orientation, volts ? Point{-5, -5} : Point{-4, -7});
    if (volts) {
        LetterV(c, x, y);
    } else {
        LetterA(c, x, y);
    }
    // Odd orientations have vertical leads, leaving room for the tilde to the left of the circle;
    // otherwise it goes above the right-hand lead.
    const bool upright = orientation % 2 == 1;
    if (kind[1] == 'S') {
        if (upright) {
            Tilde(c, volts ? 5 : 6, 27);
        } else {
            Tilde(c, 41, 21);
        }
        return c;
    }
    // The plus sign marks the lead of the second pole letter: N, O, S, W for orientations 1 to 4.
    static constexpr Point kPlus[] = {{7, 14}, {42, 16}, {7, 36}, {6, 16}};
    static constexpr Point kMinus[] = {{8, 39}, {5, 19}, {8, 17}, {45, 19}};
    // The orientation must be 1 to 4, since it indexes both tables directly.
    PlusSign(c, kPlus[orientation - 1].first, kPlus[orientation - 1].second, 7);
    MinusSign(c, kMinus[orientation - 1].first, kMinus[orientation - 1].second);
    return c;
}

Canvas Connector(std::string_view kind) {
    Canvas c;
    // UN and UX are both full crossings, told apart only by the dot; US is the corner of UG with a
    // third arm and a dot. A kind that matches no branch leaves the canvas blank.
    if (kind == "UU") {
        c.Line(0, 28, 56, 28);
    } else if (kind == "UG" || kind == "US") {
        c.Line(0, 28, 28, 28);
        c.Line(28, 0, 28, 28);
        if (kind == "US") {
            c.Line(28, 28, 56, 28);
            JunctionDot(c);
        }
    } else if (kind == "UX" || kind == "UN") {
        c.Line(0, 28, 56, 28);
        c.Line(28, 0, 28, 56);
        if (kind == "UX") JunctionDot(c);
    } else if (kind == "ZZ") {
        c.Line(28, 0, 28, 27);
        c.Fill(10, 28, 46, 29);
    }
    return c;
}

Canvas Glyph(std::string_view kind, int orientation) {
    if (kind == "ED" || kind == "ES") {
        Canvas c = Source(orientation, ArrowUp);
        LetterE(c, 32, 5);
        if (kind == "ED") {
            EqualsSign(c, 33, 42, 7, 3);
        } else {
            Tilde(c, 33, 43);
        }
        return c;
    }
    if (kind == "JD" || kind == "JS") {
        Canvas c = Source(orientation, ChevronsUp);
        if (kind == "JD") {
            LetterJShort(c, 31, 5);
            EqualsSign(c, 36, 46, 5, 2);
        } else {
            LetterJTall(c, 32, 5);
            Tilde(c, 31, 43);
        }
        return c;
    }
    if (kind == "RR") {
        Canvas c;
        BoxWithLeads(c);
        c = c.Turned(orientation - 1);
        // The letter stands beside the upper lead when the box is upright, and further right above
        // the box when it lies sideways.
        LetterR(c, orientation % 2 == 1 ? 19 : 30, 5);
        return c;
    }
    if (kind[0] == 'V' || kind[0] == 'A') return Meter(kind, orientation);
    // Connectors carry no letters, so the finished drawing can be turned as a whole.
    return Connector(kind).Turned(orientation - 1);
}

// Kinds whose turned pictures repeat: a half turn, or any turn, shows the same bitmap again.
int DrawnOrientation(std::string_view kind, int orientation) {
    if (kind == "RR" || kind == "VS" || kind == "AS" || kind == "UU") {
        // Orientations 3 and 4 become 1 and 2. The bodies of RR, VS and AS are centred on row 29,
        // not 28, so actually turning them by a half turn would shift them: the RR box would go
        // from rows 18 to 40 to rows 16 to 38.
        return (orientation - 1) % 2 + 1;
    }
    if (kind == "UX" || kind == "UN") return 1;
    return orientation;
}

Canvas PaletteCurrentSource() {
    Canvas c = Source(1, ChevronsUp);
    LetterJBarred(c, 32, 5);
    EqualsSign(c, 32, 43, 7, 3);
    return c;
}

Canvas PaletteInductor() {
    Canvas c;
    UprightLeads(c, 13, 43);
    // Each right-hand half ellipse reaches 5 rows up and down, so neighbours share rows 23 and 33,
    // and the outer ends at rows 13 and 43 meet the leads.
    for (int centre : {18, 28, 38}) {
        c.Ellipse(28, centre, 6, 5, Canvas::kUpperRight | Canvas::kLowerRight);
    }
    c.Stamp(32, 3, {"X......", "X......", "X......", "X......", "X......", "X......", "X......",
                    "X......", "XXXXXXX"});
    return c;
}

Canvas PaletteCapacitor() {
    Canvas c;
    UprightLeads(c, 25, 30);
    c.Line(16, 25, 39, 25);
    c.Line(16, 30, 39, 30);
    c.Stamp(31, 6, {".XXXX.", "X....X", "X.....", "X.....", "X.....", "X.....", "X.....",
                    "X....X", ".XXXX."});
    return c;
}

void Star(Canvas& c, int x, int y) { c.Stamp(x, y, {"..X..", "X.X.X", ".XXX.", "X.X.X", "..X.."}); }

void SmallU(Canvas& c, int x, int y) {
    c.Stamp(x, y, {"X..X", "X..X", "X..X", "X..X", "X..X", ".XX."});
}

// The current circuit runs W to O through the circle; the voltage loop leaves the W lead at the
// dot and enters the circle from the top.
Canvas PaletteWattmeter() {
    Canvas c;
    CircleWithSideLeads(c, 9, "WOS");
    // The dot is centred at (10, 28) on the W lead. The loop climbs from it to row 8, goes right
    // to x 28 and comes down to row 19, the top of the circle of radius 9.
    c.Fill(8, 27, 12, 29);
    c.Line(9, 26, 11, 26);
    c.Line(9, 30, 11, 30);
    c.Line(10, 26, 10, 8);
    c.Line(10, 8, 28, 8);
    c.Line(28, 8, 28, 19);
    c.Stamp(26, 26, {"X...X", "X...X", "X.X.X", "X.X.X", ".X.X."});
    Star(c, 13, 20);
    Star(c, 31, 11);
    c.Stamp(46, 20, {"XXX", ".X.", ".X.", ".X.", ".X.", "XXX"});
    c.Stamp(32, 45, {"X...X", "X...X", "X...X", "X...X", "X...X", ".XXX."});
    return c;
}

Canvas PalettePhaseMeter() {
    Canvas c;
    CircleWithSideLeads(c, 10, "WONS");
    // A ring of radius 3 with a vertical stroke through it, both centred on (27, 29).
    c.Ellipse(27, 29, 3, 3);
    c.Line(27, 23, 27, 35);
    c.Stamp(32, 22, {".X.", "X.X", ".X."});
    SmallU(c, 2, 20);
    c.Stamp(7, 20, {".X.", "XX.", ".X.", ".X.", ".X.", "XXX"});
    SmallU(c, 31, 3);
    c.Stamp(36, 3, {".XX.", "X..X", "...X", "..X.", ".X..", "XXXX"});
    PlusSign(c, 45, 20, 5);
    c.Line(32, 47, 36, 47);
    return c;
}

Canvas PaletteOscilloscope() {
    Canvas c;
    c.Rect(10, 12, 47, 43);
    UprightLeads(c, 12, 43);
    c.Line(17, 16, 40, 16);
    c.Line(17, 39, 40, 39);
    c.Line(14, 19, 14, 36);
    c.Line(43, 19, 43, 36);
    // Each arc replaces one corner of the inner frame. The upper left one runs from (14, 19) to
    // (17, 16), exactly where the left and top sides begin.
    c.Ellipse(17, 19, 3, 3, Canvas::kUpperLeft);
    c.Ellipse(40, 19, 3, 3, Canvas::kUpperRight);
    c.Ellipse(17, 36, 3, 3, Canvas::kLowerLeft);
    c.Ellipse(40, 36, 3, 3, Canvas::kLowerRight);
    c.Line(17, 28, 40, 28);
    c.Line(19, 19, 19, 37);
    constexpr int kStart = 19;
    constexpr int kPeriod = 20;
    int lastY = 28;
    for (int x = kStart + 1; x <= kStart + kPeriod; ++x) {
        const double phase = 2 * std::numbers::pi * (x - kStart) / kPeriod;
        // Subtracted because y grows downwards. The curve starts at (19, 28), peaks at (24, 21),
        // dips to (34, 35) and is back on row 28 at x 39.
        const int y = 28 - int(std::lround(7 * std::sin(phase)));
        // Joining each sample to the one before closes the gaps where the curve moves more than
        // one row per column.
        c.Line(x - 1, lastY, x, y);
        lastY = y;
    }
    c.Stamp(32, 3, {".XXX.", "X...X", "X...X", "X...X", "X...X", "X...X", ".XXX."});
    return c;
}

}  // namespace

std::vector<NamedImage> BuildGlyphs() {
    static constexpr std::string_view kKinds[] = {"ED", "ES", "JD", "JS", "RR", "VD", "VS", "AD",
                                                  "AS", "UU", "UG", "US", "UX", "ZZ", "UN"};
    std::vector<NamedImage> glyphs;
    for (std::string_view kind : kKinds) {
        for (int orientation = 1; orientation <= 4; ++orientation) {
            // The length is passed explicitly, because a string_view does not promise a
            // terminating zero.
            const QLatin1StringView code(kind.data(), qsizetype(kind.size()));
            const QString name = u"Part_"_s + code + QString::number(orientation);
            // The name keeps the requested orientation even when the picture is shared, so
            // Part_RR3 exists and equals Part_RR1. With 15 kinds in 4 orientations and 6 palette
            // pictures, the list holds 66 images.
            glyphs.push_back({name, Glyph(kind, DrawnOrientation(kind, orientation)).ToImage()});
        }
    }
    glyphs.push_back({u"Palette_JD1"_s, PaletteCurrentSource().ToImage()});
    glyphs.push_back({u"Palette_LL1"_s, PaletteInductor().ToImage()});
    glyphs.push_back({u"Palette_CC1"_s, PaletteCapacitor().ToImage()});
    glyphs.push_back({u"Palette_WW1"_s, PaletteWattmeter().ToImage()});
    glyphs.push_back({u"Palette_FI1"_s, PalettePhaseMeter().ToImage()});
    glyphs.push_back({u"Palette_OS1"_s, PaletteOscilloscope().ToImage()});
    return glyphs;
}

}  // namespace kor::glyphgen
