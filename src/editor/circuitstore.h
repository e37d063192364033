#pragma once

#include "base/controls.h"

#include <array>
#include <optional>
#include <vector>

namespace kor::editor {

enum EditModes : qint16 { ModeIdle = 0, ModeCarry = 1, ModeSelected = 2, ModeCalculated = 3 };

// Boxes of a parameter row: Prm0 to Prm7, then name, value and unit of each parameter.
enum RowBox : int {
    PresentFlag = 0,
    RowNumber = 1,
    TagBox = 2,
    Designation = 3,
    CellTop = 4,
    CellLeft = 5,
    QtyPrmBox = 6,
    QtyPrmVBox = 7,
};
inline constexpr int kBoxCount = 23;  // Prm0 to Prm22
constexpr int NameBox(int k) { return 3 * k + 5; }
constexpr int ValueBox(int k) { return 3 * k + 6; }
constexpr int UnitBox(int k) { return 3 * k + 7; }

inline constexpr int kMaxRows = 200;        // the rows of ParamTop
inline constexpr int kMaxCounter = 32767;   // PictureCount and each series are 16-bit
inline constexpr int kKindCounterSize = 51;
inline constexpr Twips kGridStep = 800;
inline constexpr Twips kHalfCell = 400;
inline constexpr Twips kLabelDown = 20;
inline constexpr Twips kLabelRight = 600;
inline constexpr int kLineHeight = 300;

// Everything known of the circuit: parts (cell, number label, own row), parameter rows,
// counters and the editor's mode. Part i is Picture2[i] with Text2[i]; box n of row r is Prm[n][r].
struct CircuitStore {
    ControlArray<PictureBox> Picture2;
    ControlArray<TextBox> Text2;
    std::array<ControlArray<TextBox>, kBoxCount> Prm;
    std::vector<int> OwnRow = std::vector<int>(1, 0);  // OwnRow[i]: row of part i, 0 for none

    qint16 PartCount = 0;     // rows
    qint16 PictureCount = 0;  // parts
    qint16 TableHeight = 0;   // twips, the table layout's cursor
    std::array<std::array<qint16, kBoxCount>, kMaxRows + 1> ParamTop{};
    std::array<qint16, kKindCounterSize> KindCounter{};

    qint16 EditMode = ModeIdle;
    qint16 ActivePart = 0;

    int OwnRowOf(int part) const;
    void SetOwnRow(int part, int row);
    // Last box of row r: 7 + 3·QtyPrm, read from the row's own QtyPrm box.
    int LastBox(int row) const;
    TextBox& Box(int row, int n) { return Prm.at(n)[row]; }
    const TextBox& Box(int row, int n) const { return Prm.at(n)[row]; }

    // A new part i = PictureCount + 1 (cell and label, hidden copies of their templates);
    // the caller checks the limit first.
    int CreatePart();
    // Boxes 0 to lastBox of row PartCount + 1; the caller checks the limit first.
    int CreateRow(int lastBox);
};

// The series of a tag, by its first letter (E 1 ... O 12); nullopt for any other letter.
std::optional<int> KindNumber(const QString& tag);

// A value is one line of a document: CR, LF, U+0085, U+2028 and U+2029 each become a blank.
QString SingleLine(QString text);

// Text typed or pasted into part's number label or into box n of row r, kept as one line. An
// element that no longer exists is left alone: the widget may outlive it by an event.
void EnterLabelText(CircuitStore& store, int part, const QString& text);
void EnterBoxText(CircuitStore& store, int row, int n, const QString& text);

// "New": removes every part and row and zeroes the counters and tables; leaves EditMode,
// ActivePart, the scroll bar and the caption as they are.
void ClearCircuit(CircuitStore& store);

}  // namespace kor::editor
