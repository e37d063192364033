/*
 * Draws shapes into a square array of black flags using inclusive pixel coordinates, with y
 * growing downwards. Outlines and fills all end in Set(), which drops points outside the square,
 * so a shape may run over the edge. Turning yields a new canvas, and the conversion to an image
 * comes last.
 */
#include "canvas.h"

#include <cstdlib>

namespace kor::glyphgen {

bool Canvas::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= kSize || y >= kSize) return false;
    return m_black[y * kSize + x];
}

void Canvas::Set(int x, int y) {
    if (x < 0 || y < 0 || x >= kSize || y >= kSize) return;
    m_black[y * kSize + x] = true;
}

void Canvas::Line(int x0, int y0, int x1, int y1) {
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    // Bresenham's method with dy kept negative. Both ends are drawn, and ties depend on direction:
    // (0,0) to (2,1) passes (1,1), but the reverse passes (1,0). Swapping the ends can therefore
    // change a glyph.
    int err = dx + dy;
    for (;;) {
        Set(x0, y0);
        if (x0 == x1 && y0 == y1) return;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void Canvas::Rect(int left, int top, int right, int bottom) {
    Line(left, top, right, top);
    Line(left, bottom, right, bottom);
    Line(left, top, left, bottom);
    Line(right, top, right, bottom);
}

void Canvas::Fill(int left, int top, int right, int bottom) {
    // Bottom above top draws nothing, while left and right may come in either order.
    for (int y = top; y <= bottom; ++y) Line(left, y, right, y);
}

// Midpoint ellipse; the decision values stay multiples of a quarter, so doubles are exact.
void Canvas::Ellipse(int cx, int cy, int rx, int ry, int quadrants) {
    const auto plot = [&](int x, int y) {
        if (quadrants & kUpperRight) Set(cx + x, cy - y);
        if (quadrants & kLowerRight) Set(cx + x, cy + y);
        if (quadrants & kLowerLeft) Set(cx - x, cy + y);
        if (quadrants & kUpperLeft) Set(cx - x, cy - y);
    };
    const double rx2 = double(rx) * rx;
    const double ry2 = double(ry) * ry;
    int x = 0;
    int y = ry;
    double px = 0;
    double py = 2 * rx2 * y;
    double p = ry2 - rx2 * ry + 0.25 * rx2;
    // While px < py the outline is flatter than 45 degrees, so x advances each time and y only
    // sometimes. With both radii 3 this loop plots (0,3) and (1,3).
    while (px < py) {
        plot(x, y);
        ++x;
        px += 2 * ry2;
        if (p < 0) {
            p += ry2 + px;
        } else {
            --y;
            py -= 2 * rx2;
            p += ry2 + px - py;
        }
    }
    // The decision value is computed afresh for the steep part, where y steps each time; radius 3
    // continues with (2,2), (3,1) and (3,0).
    p = ry2 * (x + 0.5) * (x + 0.5) + rx2 * (y - 1) * (y - 1) - rx2 * ry2;
    while (y >= 0) {
        plot(x, y);
        --y;
        py -= 2 * rx2;
        if (p > 0) {
            p += rx2 - py;
        } else {
            ++x;
            px += 2 * ry2;
            p += rx2 - py + px;
        }
    }
}

void Canvas::Stamp(int x, int y, std::initializer_list<std::string_view> rows) {
    int row = y;
    for (std::string_view line : rows) {
        for (int i = 0; i < int(line.size()); ++i) {
            if (line[i] == 'X') Set(x + i, row);
        }
        ++row;
    }
}

Canvas Canvas::Turned(int quarterTurns) const {
    Canvas turned = *this;
    // The remainder is brought into 0 to 3 for negative turns too: -1 becomes three clockwise
    // turns. Each turn fills an empty canvas, because writing into the one being read would mix
    // old and new pixels.
    for (int t = 0; t < ((quarterTurns % 4) + 4) % 4; ++t) {
        Canvas next;
        // Clockwise: the top moves to the right, so (x, y) goes to (56 - y, x).
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                if (turned.At(x, y)) next.Set(kLast - y, x);
            }
        }
        turned = next;
    }
    return turned;
}

QImage Canvas::ToImage() const {
    QImage image(kSize, kSize, QImage::Format_RGB888);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) image.setPixel(x, y, At(x, y) ? 0xff000000u : 0xffffffffu);
    }
    return image;
}

}  // namespace kor::glyphgen
