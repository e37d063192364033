#pragma once

#include "base/controls.h"

#include <QByteArray>
#include <QString>

#include <array>

namespace kor::shell {

// A word-wrapped, left-aligned label with a font of its own.
struct HelpLabel : Label {
    QString FontName;
    double FontSize = 0;  // points
    bool FontBold = false;
};

// The help window: a fixed page of labels, no other controls.
struct Form6 {
    Form6();  // design places and fonts; the texts come from ReadHelpTexts

    QString Caption;
    Twips Width = 0;  // client area
    Twips Height = 0;
    std::array<HelpLabel, 18> Label1;
};

// Sets the labels' captions from a JSON object mapping each label number ("0" to "17") to its
// text; labels it does not name, and all of them when the bytes are no such object, keep
// their captions.
void ReadHelpTexts(Form6& form, const QByteArray& json);

}  // namespace kor::shell
