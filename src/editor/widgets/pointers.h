#pragma once

namespace kor::editor {

// Hot spot of the hand pointers ":/cursors/PointDD.png" and "PointNN.png": the fingertips,
// in pixels from the image's top-left corner.
inline constexpr int kPointerHotSpotX = 13;
inline constexpr int kPointerHotSpotY = 13;

// The same for the 16 x 16 images "PointDD16.png" and "PointNN16.png".
inline constexpr int kPointerHotSpot16X = 6;
inline constexpr int kPointerHotSpot16Y = 6;

}  // namespace kor::editor
