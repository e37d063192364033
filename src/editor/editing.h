#pragma once

#include "editor/circuitstore.h"
#include "base/controls.h"

namespace kor {
class Prompter;
}

namespace kor::editor {

struct Form1;

inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kDeleteKey = 46;

// Rounded down in single precision, for coordinates on the field (far inside long long).
constexpr Twips FloorTwips(Twips x) {
    const auto whole = static_cast<long long>(x);
    return static_cast<Twips>(static_cast<Twips>(whole) > x ? whole - 1 : whole);
}

// The grid coordinate of v: the multiple of 800 at or below it, the next one from 0.6 cell on.
// Single precision throughout, so that -320 stays on 0.
constexpr Twips Snap(Twips v) { return FloorTwips(v / kGridStep + 0.4f) * kGridStep; }
static_assert(Snap(0) == 0 && Snap(800) == 800 && Snap(-800) == -800);
static_assert(Snap(479) == 0 && Snap(480) == 800);
static_assert(Snap(-320) == 0 && Snap(-321) == -800);

// MouseDown of palette item paletteIndex, any button: a new part, numbered in its series,
// carried over the item. Refused with a message when part or series 32768 would be made.
void PickPart(Form1& form, Prompter& prompter, int paletteIndex);

// MouseMove over cell index, x and y from the cell's top-left corner: the carried or selected
// part moves half-way towards centring itself under the pointer.
void DragPart(Form1& form, int index, Twips x, Twips y);

// Whether the part's cell lies in the field bounded by Shape2 (up to 400 twips above it).
bool FieldTest(const Form1& form, int part);

// MouseDown on cell index; button 1 left, 2 right.
void ClickPart(Form1& form, Prompter& prompter, int index, int button);

// The phases of ClickPart, each on the clicked part.
// Puts the carried part on the grid with a new row filled from the catalogue; refused with a
// message when the row or its table lines would pass the table's bounds.
void PlacePart(Form1& form, Prompter& prompter, int part);
void DropPart(Form1& form, int part);
void ToggleSelect(Form1& form, int part);
// A quarter turn clockwise; a kind without glyphs keeps its picture.
void RotatePart(Form1& form, int part);

// KeyDown on cell index: the Delete key, with or without Shift, in ModeSelected hides the part
// and marks its row deleted.
void DeletePart(Form1& form, int index, int keyCode, int shift);

}  // namespace kor::editor
