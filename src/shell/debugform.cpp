/*
 * Builds the test form and implements its handlers for picking, dragging and snapping pictures.
 * DragMode links them: a pick sets it to 2, moves follow only while it is 2, and a snap sets it to
 * 1. PickedIndex tells the later handlers which picture is meant. A pick also records the field's
 * corner, which the snap uses as the grid's origin.
 */
#include "shell/debugform.h"

#include "base/numbers.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace kor::shell {
namespace {

constexpr Twips kGridStep = 800;
constexpr Twips kHalfCell = 400;

// Out-of-range positions keep the last whole number recorded.
void Record(qint16& field, Twips value) {
    if (const auto whole = WholeNumber(value)) field = *whole;
}

Twips SnapToGrid(Twips position, qint16 origin) {
    // Rounds to the nearest grid line counted from the origin. With origin 4440, position 5300
    // gives floor(1.075 + 0.5) = 1 and so 5240. Since floor rounds downwards, 4000 left of the
    // origin gives -1 and so 3640.
    return origin + kGridStep * std::floor((position - origin) / kGridStep + 0.5f);
}

}  // namespace

Form5::Form5() {
    Caption = u"Form5"_s;
    Width = 9705;
    Height = 7650;

    const Twips pictureAt[6][2] = {{120, 840},  {120, 2520},  {1080, 840},
                                   {120, 1680}, {1080, 1680}, {1080, 2640}};
    for (int i = 0; i < 6; ++i) {
        // Element 0 is there from the start; the others must be loaded before use.
        PictureBox& p = i == 0 ? Picture1[0] : Picture1.Load(i);
        p.Place(pictureAt[i][0], pictureAt[i][1], 800, 800);
        p.Picture = u"Part_ED1"_s;
    }
    Text1[0].Place(2400, 720, 1455, 615);
    Text1[0].Text = u"Text1"_s;
    TextBox& third = Text1.Load(2);
    third.Place(2520, 0, 1455, 615);
    third.Text = u"Text3"_s;

    Command1.Place(1080, 240, 1455, 495);
    Command1.Caption = u"Command1"_s;
    Label1.Place(360, 0, 1575, 495);
    Label1.Caption = u"Форма для отладок"_s;
    Shape2.Place(4440, 120, 4455, 6255);
    Shape2.BorderWidth = 3;
    Shape3.Place(120, -120, 2595, 6795);
    Shape3.BorderWidth = 2;
}

void FillTestTexts(Form5& form) {
    for (int i = 0; i <= 2; ++i) {
        // Looking up element 1 throws; catching it inside the loop lets element 2 still get its
        // text.
        try {
            form.Text1[i].Text = u"IstText"_s + NumberText(i);
        } catch (const MissingElement&) {
            continue;
        }
    }
}

// The form has no picture of its own to pick, so the double-clicked one is picked.
void DebugPickPicture(Form5& form, int index) {
    // Looked up first, so a missing element throws before the drag state changes.
    PictureBox& picked = form.Picture1[index];
    form.DragMode = 2;
    form.PickedIndex = static_cast<qint16>(index);
    form.MousePointer = u"PointDD"_s;
    picked.BringToFront();
    Record(form.FieldLeft, form.Shape2.Left);
    Record(form.FieldTop, form.Shape2.Top);
}

void DebugSnapPicture(Form5& form, int /*index*/, int button, int /*shift*/, Twips /*x*/,
                      Twips /*y*/) {
    if (button != 1 || form.DragMode != 2) return;
    // The picked picture snaps, whichever picture received the press.
    PictureBox& picked = form.Picture1[form.PickedIndex];
    picked.Left = SnapToGrid(picked.Left, form.FieldLeft);
    picked.Top = SnapToGrid(picked.Top, form.FieldTop);
    form.DragMode = 1;
}

void DebugDragPicture(Form5& form, int index, int /*button*/, int /*shift*/, Twips x, Twips y) {
    PictureBox& picked = form.Picture1[form.PickedIndex];
    // Records the place before the move, and also when nothing moves.
    Record(form.PickedLeft, picked.Left);
    Record(form.PickedTop, picked.Top);
    if (index != form.PickedIndex || form.DragMode != 2) return;
    // Left + x is the pointer's place on the form; half a cell less centres the picture there.
    // With Left 1000 and x 500 it moves to 1100, where the pointer is at x 400 and a further event
    // changes nothing.
    picked.Move(picked.Left + x - kHalfCell, picked.Top + y - kHalfCell);
}

}  // namespace kor::shell
