#pragma once

#include "glyphs.h"

#include <vector>

namespace kor::glyphgen {

// The carrying hand "PointDD" with its red fingertips and the plain hand "PointNN", each at
// 32 x 32 and 16 x 16. Empty when a drawing below is malformed.
std::vector<NamedImage> BuildPointers();

}  // namespace kor::glyphgen
