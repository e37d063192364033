#pragma once

#include "base/controls.h"

#include <QString>

namespace kor::shell {

// The test form for picking, dragging and snapping a picture and for filling a text box array.
// Nothing in the program shows it.
struct Form5 {
    Form5();

    QString Caption;
    Twips Width = 0;  // client area
    Twips Height = 0;

    ControlArray<PictureBox> Picture1;  // elements 0 to 5
    ControlArray<TextBox> Text1;        // elements 0 and 2; there is no element 1
    CommandButton Command1;
    Label Label1;
    Shape Shape2;  // the test field
    Shape Shape3;  // frame around the pictures

    qint16 PickedIndex = 0;
    qint16 DragMode = 0;  // 2 following the mouse, 1 snapped, 0 otherwise
    qint16 FieldLeft = 0;
    qint16 FieldTop = 0;
    qint16 PickedLeft = 0;
    qint16 PickedTop = 0;

    // The form's pointer: "PointDD" once a picture was picked, empty for the platform's arrow.
    QString MousePointer;
};

// Click of Command1: "IstText<i>" into Text1(0) to Text1(2), skipping missing elements.
void FillTestTexts(Form5& form);

// DblClick of Picture1(index): picks that picture to follow the mouse.
void DebugPickPicture(Form5& form, int index);

// MouseDown of Picture1(index): with button 1 while a picture follows the mouse, snaps the
// picked picture to the test field's 800-twip grid, moving on from half a cell.
void DebugSnapPicture(Form5& form, int index, int button, int shift, Twips x, Twips y);

// MouseMove of Picture1(index), x and y from the picture's top-left corner: the picked picture
// follows with the pointer at its centre.
void DebugDragPicture(Form5& form, int index, int button, int shift, Twips x, Twips y);

}  // namespace kor::shell
