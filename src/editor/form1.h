#pragma once

#include "editor/circuitstore.h"
#include "editor/partcatalog.h"
#include "base/controls.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace kor::editor {

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
};

// One pole of one present part, filled by each calculation: PoleNo, PartRow, PartKey,
// PoleLetter, PoleX, PoleY, NodeNo. Index 0 stays empty.
using PoleListRow = std::array<QString, 7>;

// The circuit window: its design controls (twips, relative to the client area or to the
// frame named), the circuit store and the two fixed tables.
struct Form1 {
    Form1();
    // VScroll1.Change captures this window.
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    QString Caption;
    Rgb BackColor{192, 255, 255};
    bool Maximized = false;
    // Placement inside the frame when restored from maximised.
    Twips Left = 0;
    Twips Top = 0;
    Twips Width = 0;
    Twips Height = 0;

    Shape Shape3;                       // palette frame
    std::array<Label, 4> Label2;        // group headings, 3 the palette title
    std::array<PictureBox, 20> Picture1;  // the palette
    CommandButton Command1;             // Calculate
    CommandButton Command2;             // Quit
    CommandButton Command3;             // New
    CommandButton Command4;             // Help
    CommandButton Command5;             // Save
    CommandButton Command6;             // Load
    CommandButton Command7;             // language switch, hidden
    Rgb Command1BackColor{255, 192, 192};
    Frame Frame2;                       // hidden mode frame holding Check1 and Check2
    CheckBox Check1;                    // direct current
    CheckBox Check2;
    CheckBox Check3;                    // hide R, L, C rows
    CheckBox Check4;                    // hide E, J rows
    Shape Shape2;                       // the field's border; its bounds are the field
    Shape Shape4;                       // around the parameter table
    Label Label1;                       // table header
    LineShape Line1;
    Frame Frame1;                       // holds the boxes of every parameter row
    ScrollBar VScroll1;

    PartCatalog Catalog;
    PoleTable Poles;
    CircuitStore store;
    std::vector<PoleListRow> PoleList = std::vector<PoleListRow>(1);

    // Working values of the last placement.
    qint16 CurKindRow = 0;
    qint16 CurQtyPrm = 0;
    qint16 CurQtyPrmV = 0;

    // The one pointer of all windows: "PointDD", "PointNN", or empty for the platform's arrow.
    QString MousePointer;
};

// The window's load handler: fills the tables, sets the scroll bar's Min and maximises the
// window with its restored placement.
void BuildCatalog(Form1& form);

// Clicks of the two mode boxes: each sets the other so that exactly one stays checked.
void SetDcMode(Form1& form);
void SetAcMode(Form1& form);

// Name of the glyph picture of an oriented name ("Part_RR2"), none for kinds without glyphs.
std::optional<QString> GlyphPicture(const QString& tag);

}  // namespace kor::editor
