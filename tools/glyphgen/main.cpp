/*
 * Builds the glyph and pointer images in memory and saves each set as PNG files in its own folder;
 * pointers are built only once all the glyphs are saved.
 */
#include "glyphs.h"
#include "pointers.h"

#include <QDir>
#include <QString>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

bool SaveAll(const QString& folder, const std::vector<kor::glyphgen::NamedImage>& images) {
    // An empty set counts as failure, since BuildPointers returns one for a malformed drawing; an
    // existing folder is fine.
    if (images.empty() || !QDir().mkpath(folder)) return false;
    for (const auto& [name, image] : images) {
        if (!image.save(folder + u"/"_s + name + u".png"_s, "PNG")) return false;
    }
    return true;
}

}  // namespace

// Usage: kor_glyphgen <resources folder>; writes glyphs/ and cursors/ beneath it.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <resources folder>\n", argv[0]);
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    if (!SaveAll(root + u"/glyphs"_s, kor::glyphgen::BuildGlyphs()) ||
        !SaveAll(root + u"/cursors"_s, kor::glyphgen::BuildPointers())) {
        std::fprintf(stderr, "could not write the images under %s\n", argv[1]);
        return 1;
    }
    return 0;
}
