#pragma once

#include <QImage>

#include <array>
#include <initializer_list>
#include <string_view>

namespace kor::glyphgen {

// A square two-colour bitmap drawn pixel by pixel, so that every glyph comes out the same on
// any machine: no anti-aliasing, no fonts, no platform painter.
class Canvas {
public:
    static constexpr int kSize = 57;
    static constexpr int kLast = kSize - 1;

    bool At(int x, int y) const;
    void Set(int x, int y);
    void Line(int x0, int y0, int x1, int y1);
    void Rect(int left, int top, int right, int bottom);  // outline, corners inclusive
    void Fill(int left, int top, int right, int bottom);

    // Quadrants of an ellipse outline, any combination of the flags below.
    enum Quadrant { kUpperRight = 1, kLowerRight = 2, kLowerLeft = 4, kUpperLeft = 8, kWhole = 15 };
    void Ellipse(int cx, int cy, int rx, int ry, int quadrants = kWhole);

    // Copies a picture of rows of 'X' (black) and '.' (white) with its top-left at (x, y).
    void Stamp(int x, int y, std::initializer_list<std::string_view> rows);

    // The drawing turned by quarter turns clockwise about pixel (28, 28).
    Canvas Turned(int quarterTurns) const;

    // 24-bit RGB: black lines on a white ground.
    QImage ToImage() const;

private:
    std::array<bool, kSize * kSize> m_black{};
};

}  // namespace kor::glyphgen
