/*
 * Lays out the help page from a fixed table and fills in its texts from JSON. The label number
 * ties everything together: it is the row in kLabels, the index in Label1 and the key in the JSON
 * object. The constructor sets places and fonts, and ReadHelpTexts changes only captions, so texts
 * can be read again without disturbing the layout.
 */
#include "shell/form6.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace kor::shell {
namespace {

// Used as the index into kSizes in SetFont, so both must keep the same order.
enum Style { kTitle, kHeading, kBody };

// Rows give top before left, while Move takes left first.
struct LabelPlace {
    Twips top;
    Twips left;
    Twips width;
    Twips height;
    Style style;
};

// By label number; the numbers do not follow the reading order.
const LabelPlace kLabels[18] = {
    {120, 360, 10935, 495, kTitle},    {720, 0, 4455, 255, kHeading},
    {1200, 0, 11775, 375, kBody},      {1560, 0, 11895, 375, kBody},
    {1920, 0, 11895, 495, kBody},      {2280, 0, 11895, 615, kBody},
    {2880, 0, 11895, 495, kBody},      {3360, 0, 11775, 255, kBody},
    {4080, 0, 11895, 495, kBody},      {5040, 0, 11895, 375, kBody},
    {3720, 120, 4455, 255, kHeading},  {4680, 0, 11895, 375, kBody},
    {5400, 120, 4455, 255, kHeading},  {5880, 0, 11895, 375, kBody},
    {6240, 0, 11895, 375, kBody},      {6960, 0, 11895, 975, kBody},
    {6600, 120, 4455, 375, kHeading},  {7440, 0, 11895, 1095, kBody},
};

void SetFont(HelpLabel& label, Style style) {
    static const double kSizes[] = {13.5, 12, 9.75};
    label.FontName = u"MS Sans Serif"_s;
    label.FontSize = kSizes[style];
    label.FontBold = style != kBody;
}

}  // namespace

Form6::Form6() {
    Caption = u"Справка к программе KOR1"_s;
    Width = 11910;
    Height = 8610;
    for (int i = 0; i < 18; ++i) {
        const LabelPlace& place = kLabels[i];
        HelpLabel& label = Label1[i];
        label.Move(place.left, place.top);
        label.Width = place.width;
        label.Height = place.height;
        SetFont(label, place.style);
    }
    // The about line covers the end of the box above it.
    Label1[17].BringToFront();
}

void ReadHelpTexts(Form6& form, const QByteArray& json) {
    // Bytes that do not parse, or that hold something other than an object, give an empty object
    // here, so no label is changed.
    const QJsonObject texts = QJsonDocument::fromJson(json).object();
    for (int i = 0; i < 18; ++i) {
        const QJsonValue text = texts.value(QString::number(i));
        // Numbers and nulls are skipped like missing keys, but an empty string is a string and
        // clears the caption.
        if (text.isString()) form.Label1[i].Caption = text.toString();
    }
}

}  // namespace kor::shell
