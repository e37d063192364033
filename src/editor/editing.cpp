/*
 * Turns mouse and key events on palette items and cells into changes of the circuit. PickPart
 * creates a part and enters ModeCarry, DragPart moves it, and ClickPart passes a left click to
 * LeftClick, which places, drops or selects depending on EditMode. A part gets its parameter row
 * when it is first placed; settling, turning or deleting it afterwards updates that row through
 * OwnRow, so cell and row agree. Limits are checked before anything is created. Wherever a cell is
 * moved, FollowCell has to run afterwards to bring its number label along.
 */
#include "editor/editing.h"

#include "editor/form1.h"
#include "editor/paramtable.h"
#include "base/numbers.h"
#include "base/prompter.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kor::editor {
namespace {

constexpr Twips kTopAboveField = 800;  // where a Top that snaps above the field lands

const QString kPartsFull =
    u"В схеме уже 32767 элементов, больше создать нельзя. Очистите схему кнопкой New."_s;
const QString kSeriesFull =
    u"Номера элементов этого типа исчерпаны (не более 32767). Очистите схему кнопкой New."_s;
const QString kRowsFull =
    u"Таблица параметров заполнена: в ней не более 200 строк. Элемент не установлен. "
    u"Очистите схему кнопкой New."_s;
const QString kLinesFull =
    u"Таблица параметров заполнена: в ней не более 110 строк. Элемент не установлен."_s;

// The catalogue values a placement works with.
struct KindValues {
    qint16 row = 0;
    qint16 qtyPrm = 0;
    qint16 qtyPrmV = 0;
};

// Works on a tag and on a designation alike, since both begin with the same letter. Such parts are
// numbered like the others, but their label and designation stay hidden.
bool IsConnectorOrGround(const QString& text) {
    return text.startsWith(u'U') || text.startsWith(u'Z');
}

// The platform gives hidden (deleted) cells no events; removed ones have none to give.
bool IsLiveCell(const CircuitStore& store, int part) {
    return store.Picture2.Exists(part) && store.Text2.Exists(part) && store.Picture2[part].Visible;
}

void FollowCell(CircuitStore& store, int part) {
    const PictureBox& cell = store.Picture2[part];
    store.Text2[part].Move(cell.Left + kLabelRight, cell.Top + kLabelDown);
}

// Has to run before CreatePart and NumberLabel: both counters are 16-bit, and 32767 is the last
// number they can hold. Tags without a known series share counter 0.
bool PickAllowed(const CircuitStore& store, int series, Prompter& prompter) {
    if (store.PictureCount >= kMaxCounter) {
        prompter.Tell(kPartsFull);
        return false;
    }
    if (store.KindCounter[series] >= kMaxCounter) {
        prompter.Tell(kSeriesFull);
        return false;
    }
    return true;
}

void DressCell(PictureBox& cell, const PictureBox& item) {
    cell.Picture = item.Picture;
    cell.Tag = item.Tag;
    cell.Visible = true;
    cell.Move(item.Left, item.Top);
    cell.BringToFront();
}

// Expects a cell already dressed, because it reads the cell's tag and place. The label is raised
// after the cell so that it lies on top of it. The counter is raised before it is shown, so the
// first part of a series gets 1.
void NumberLabel(CircuitStore& store, int part, int series) {
    TextBox& label = store.Text2[part];
    label.Visible = true;
    label.BringToFront();
    FollowCell(store, part);
    if (IsConnectorOrGround(store.Picture2[part].Tag)) label.Visible = false;
    label.Text = QString::number(++store.KindCounter[series]);
}

void SnapCell(Form1& form, int part) {
    PictureBox& cell = form.store.Picture2[part];
    Twips top = Snap(cell.Top);
    // A cell at Top -350 still passes FieldTest but snaps to -800; with the field's top at 0 it
    // therefore lands on 800.
    if (top < form.Shape2.Top) top = kTopAboveField;
    cell.Move(Snap(cell.Left), top);
    FollowCell(form.store, part);
}

// Snaps the cell and writes its place into its own row, if it has one.
void SettleCell(Form1& form, int part) {
    SnapCell(form, part);
    CircuitStore& store = form.store;
    const int row = store.OwnRowOf(part);
    // A part still being carried for the first time has no row yet, so there is nowhere to store
    // its place.
    if (row == 0) return;
    const PictureBox& cell = store.Picture2[part];
    store.Box(row, CellTop).Text = NumberTextSingle(cell.Top);
    store.Box(row, CellLeft).Text = NumberTextSingle(cell.Left);
}

void EndCarry(Form1& form) {
    form.store.EditMode = ModeIdle;
    form.MousePointer = u"PointNN"_s;
}

// An entry that yields no whole number counts as 0, which means a row without parameters.
qint16 CatalogCount(const Form1& form, int row, int column) {
    return WholeNumber(LeadNumber(form.Catalog.Cell(row, column))).value_or(0);
}

// Without a catalogue row the previous placement's values stay.
KindValues LookUpKind(const Form1& form, const QString& tag) {
    const std::optional<int> row = form.Catalog.FindKindRow(tag);
    if (!row) return {form.CurKindRow, form.CurQtyPrm, form.CurQtyPrmV};
    return {static_cast<qint16>(*row), CatalogCount(form, *row, PartCatalog::kQtyPrm),
            CatalogCount(form, *row, PartCatalog::kQtyPrmV)};
}

// Each parameter takes three boxes after Prm7: two parameters end at box 13, five at box 22.
int LastBoxOf(const KindValues& kind) { return 7 + 3 * kind.qtyPrm; }
int LastShownBox(const KindValues& kind) { return 7 + 3 * kind.qtyPrmV; }

// Checked before anything is created, so a refusal leaves the part carried and the store as it was.
bool PlacementAllowed(Form1& form, Prompter& prompter, const QString& designation,
                      const KindValues& kind) {
    if (form.store.PartCount >= kMaxRows) {
        prompter.Tell(kRowsFull);
        return false;
    }
    // A box must both exist and be shown to take up room in the table, hence the smaller of the
    // two bounds.
    const int lastLaid = std::min(LastShownBox(kind), LastBoxOf(kind));
    const int newLines = RowLines(designation, u"1"_s, lastLaid);
    // A row that adds no lines is accepted even when the table's lines are used up; it then counts
    // against kMaxRows alone.
    if (newLines > 0 && TableLines(form.store) + newLines > kMaxTableLines) {
        prompter.Tell(kLinesFull);
        return false;
    }
    return true;
}

void SetBox(TextBox& box, const QString& text, bool shown) {
    box.Text = text;
    box.Visible = shown;
}

// Needs a row created with LastBoxOf(kind) and a cell already snapped, since the cell's
// coordinates are copied here as text.
void FillRow(Form1& form, int row, int part, const QString& designation, const KindValues& kind) {
    CircuitStore& store = form.store;
    const PictureBox& cell = store.Picture2[part];
    SetBox(store.Box(row, PresentFlag), u"1"_s, false);
    SetBox(store.Box(row, RowNumber), NumberText(row), false);
    SetBox(store.Box(row, TagBox), cell.Tag, false);
    SetBox(store.Box(row, Designation), designation, !IsConnectorOrGround(designation));
    SetBox(store.Box(row, CellTop), NumberTextSingle(cell.Top), false);
    SetBox(store.Box(row, CellLeft), NumberTextSingle(cell.Left), false);
    SetBox(store.Box(row, QtyPrmBox), NumberText(kind.qtyPrm), false);
    SetBox(store.Box(row, QtyPrmVBox), NumberText(kind.qtyPrmV), false);
    // Box 8 takes catalogue column 4, box 9 column 5, and so on. With qtyPrm 3 and qtyPrmV 2,
    // boxes 8 to 16 are filled, but 14 to 16 stay hidden: their values are kept without being
    // displayed.
    for (int n = 8; n <= LastBoxOf(kind); ++n) {
        SetBox(store.Box(row, n), form.Catalog.Cell(kind.row, n - 4), n <= LastShownBox(kind));
    }
}

// Max takes the previous layout's TableHeight, so the range lags one placement behind.
void LayOutAndResetScroll(Form1& form) {
    ScrollBar& bar = form.VScroll1;
    bar.SetMax(form.store.TableHeight);
    bar.SetMin(0);
    LayoutParamTable(form);
    bar.SetValue(0);
    // Read again after the layout, so the page step follows the new height: 3000 twips give a step
    // of 300. An empty table counts as one line, which keeps the step above zero.
    const int height = form.store.TableHeight > 0 ? form.store.TableHeight : kLineHeight;
    bar.SetLargeChange(WholeNumber(height / 10.0).value_or(1));
    bar.SetSmallChange(kLineHeight);
}

void LeftClick(Form1& form, Prompter& prompter, int part) {
    switch (form.store.EditMode) {
        case ModeCarry:
            PlacePart(form, prompter, part);
            return;
        // DropPart and ToggleSelect both settle the cell. The second pass changes nothing, as Snap
        // leaves a multiple of 800 where it is.
        case ModeSelected:
            DropPart(form, part);
            ToggleSelect(form, part);
            return;
        // Covers ModeIdle and ModeCalculated; a click after a calculation thus leaves
        // ModeCalculated for ModeSelected or ModeIdle.
        default:
            ToggleSelect(form, part);
    }
}

}  // namespace

void PickPart(Form1& form, Prompter& prompter, int paletteIndex) {
    if (paletteIndex < 0 || paletteIndex >= static_cast<int>(form.Picture1.size())) return;
    const PictureBox& item = form.Picture1[paletteIndex];
    // Hidden palette items stand for kinds that cannot be picked.
    if (!item.Visible) return;
    CircuitStore& store = form.store;
    const int series = KindNumber(item.Tag).value_or(0);
    if (!PickAllowed(store, series, prompter)) return;

    store.EditMode = ModeCarry;
    const int part = store.CreatePart();
    // DragPart moves no cell but the active one. The cast fits because PickAllowed has kept the
    // part number within 32767.
    store.ActivePart = static_cast<qint16>(part);
    DressCell(store.Picture2[part], item);
    NumberLabel(store, part, series);
    form.MousePointer = u"PointDD"_s;
}

void DragPart(Form1& form, int index, Twips x, Twips y) {
    CircuitStore& store = form.store;
    if (index != store.ActivePart || !IsLiveCell(store, index)) return;
    if (store.EditMode != ModeCarry && store.EditMode != ModeSelected) return;
    PictureBox& cell = store.Picture2[index];
    // x and y are relative to the cell, so each event halves the remaining distance: with x at 600
    // the cell moves 100 right, the pointer is then at 500, and the next event moves it 50.
    cell.Move(cell.Left + (x - kHalfCell) / 2, cell.Top + (y - kHalfCell) / 2);
    FollowCell(store, index);
    form.MousePointer = u"PointDD"_s;
}

// With Shape2 at 3480, 0 and 15135 by 10815 in size, Left may run from 3880 to 17815 and Top from
// -400 to 10015. The left bound keeps the snapped cell inside: 3880 goes to 4000.
bool FieldTest(const Form1& form, int part) {
    if (!form.store.Picture2.Exists(part)) return false;
    const PictureBox& cell = form.store.Picture2[part];
    const Shape& field = form.Shape2;
    return cell.Left - kHalfCell >= field.Left &&
           cell.Left <= field.Left + field.Width - kGridStep &&
           cell.Top + kHalfCell >= field.Top && cell.Top + kGridStep <= field.Top + field.Height;
}

void ClickPart(Form1& form, Prompter& prompter, int index, int button) {
    // Clicks outside the field are ignored, so a carried part stays carried until it is clicked
    // inside it.
    if (!IsLiveCell(form.store, index) || !FieldTest(form, index)) return;
    if (button == kLeftButton) {
        LeftClick(form, prompter, index);
        return;
    }
    // A part can be turned while carried or while it has its selection border; a right click on
    // any other part does nothing.
    const bool turnable =
        form.store.EditMode == ModeCarry || form.store.Picture2[index].BorderStyle == 1;
    if (button == kRightButton && turnable) RotatePart(form, index);
}

void PlacePart(Form1& form, Prompter& prompter, int part) {
    CircuitStore& store = form.store;
    // A part that has its row already is dropped: a second row would stay present with no
    // part of its own and be calculated and saved as a phantom.
    if (store.OwnRowOf(part) != 0) {
        SettleCell(form, part);
        EndCarry(form);
        return;
    }
    const PictureBox& cell = store.Picture2[part];
    // The tag's first letter and the label's number: "RR1" with label 3 becomes R3.
    const QString designation = cell.Tag.left(1) + store.Text2[part].Text;
    const KindValues kind = LookUpKind(form, cell.Tag);
    if (!PlacementAllowed(form, prompter, designation, kind)) return;

    // Snapping comes before FillRow, which would otherwise record the place where the pointer let
    // go.
    SnapCell(form, part);
    const int row = store.CreateRow(LastBoxOf(kind));
    store.SetOwnRow(part, row);
    // Kept as the fallback for LookUpKind, and set after the checks so that a refused placement
    // does not change it.
    form.CurKindRow = kind.row;
    form.CurQtyPrm = kind.qtyPrm;
    form.CurQtyPrmV = kind.qtyPrmV;
    FillRow(form, row, part, designation, kind);
    LayOutAndResetScroll(form);
    EndCarry(form);
}

void DropPart(Form1& form, int part) { SettleCell(form, part); }

void ToggleSelect(Form1& form, int part) {
    CircuitStore& store = form.store;
    PictureBox& cell = store.Picture2[part];
    if (cell.BorderStyle != 0) {
        cell.BorderStyle = 0;
        store.EditMode = ModeIdle;
    } else {
        // The border marks the selection for ClickPart and for the next toggle, while EditMode and
        // ActivePart open the way for DragPart.
        cell.BorderStyle = 1;
        store.EditMode = ModeSelected;
        store.ActivePart = static_cast<qint16>(part);
    }
    SettleCell(form, part);
    form.MousePointer = u"PointNN"_s;
}

void RotatePart(Form1& form, int part) {
    CircuitStore& store = form.store;
    PictureBox& cell = store.Picture2[part];
    const double d = LeadNumber(cell.Tag.mid(2));
    if (d == 1 || d == 2 || d == 3 || d == 4) {
        // Steps the direction digit round from 1 to 4: "RR1" becomes "RR2", and "RR4" returns to
        // "RR1". The tag advances even when GlyphPicture has no picture for it.
        const QString tag = cell.Tag.left(2) + QString::number(static_cast<int>(d) % 4 + 1);
        cell.Picture = GlyphPicture(tag).value_or(cell.Picture);
        cell.Tag = tag;
    }
    const int row = store.OwnRowOf(part);
    // The row holds its own copy of the tag, which would keep the old direction without this.
    if (row != 0) store.Box(row, TagBox).Text = cell.Tag;
}

void DeletePart(Form1& form, int index, int keyCode, int /*shift: Shift+Delete deletes too*/) {
    CircuitStore& store = form.store;
    if (keyCode != kDeleteKey || store.EditMode != ModeSelected || !IsLiveCell(store, index)) {
        return;
    }
    // Part and row are hidden, not unloaded, so the numbers of the other parts and rows and the
    // links in OwnRow stay valid.
    store.Text2[index].Visible = false;
    store.Picture2[index].Visible = false;
    const int row = store.OwnRowOf(index);
    if (row != 0) {
        store.Box(row, PresentFlag).Text = u"0"_s;
        // The bound comes from the row's own quantity box, as the form's current values belong to
        // the latest placement. Exists ends the loop at the first box the row lacks.
        for (int n = 1; n <= store.LastBox(row) && store.Prm[n].Exists(row); ++n) {
            store.Box(row, n).Visible = false;
        }
    }
    LayoutParamTable(form);
    form.MousePointer = u"PointNN"_s;
}

}  // namespace kor::editor
