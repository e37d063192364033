#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace kor::glyphgen {

struct NamedImage {
    QString name;  // file name without ".png"
    QImage image;
};

// The 60 oriented glyphs "Part_<kind><digit>" and the palette pictures that are not one of them.
std::vector<NamedImage> BuildGlyphs();

}  // namespace kor::glyphgen
