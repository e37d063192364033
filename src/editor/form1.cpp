/*
 * Builds the main form's contents in twips: the palette, the buttons, the field, the parameter
 * table and the hidden templates that parts and rows are copied from. The constructor places the
 * controls and ties the scroll bar to the table; BuildCatalog then fills the catalogue, which
 * placements search by tag, and sets the window's size. SetDcMode and SetAcMode keep the two mode
 * boxes opposite to each other. GlyphPicture turns a tag into a picture name for the kinds that
 * can be drawn in four directions.
 */
#include "editor/form1.h"

#include "editor/paramtable.h"

using namespace Qt::StringLiterals;

namespace kor::editor {
namespace {

QString Blanks(int n) { return QString(n, QLatin1Char(' ')); }

struct PaletteItem {
    const char16_t* tag;
    Twips left;
    Twips top;
    bool shown;
    const char16_t* picture;
};

// The position in this list is the palette index that PickPart receives. The tag's last digit is
// the starting direction, and the tag is copied to each part picked. An item with shown false
// keeps its index but cannot be picked.
const PaletteItem kPalette[20] = {
    {u"ED1", 120, 840, true, u"Part_ED1"},      {u"ES1", 120, 1680, false, u"Part_ES1"},
    {u"JD1", 120, 2520, true, u"Palette_JD1"},  {u"JS1", 120, 3360, false, u"Part_JS1"},
    {u"RR1", 120, 4200, true, u"Part_RR1"},     {u"LL1", 120, 5040, false, u"Palette_LL1"},
    {u"CC1", 120, 5880, false, u"Palette_CC1"}, {u"UU1", 960, 840, true, u"Part_UU1"},
    {u"UG1", 960, 1680, true, u"Part_UG1"},     {u"US1", 960, 2520, true, u"Part_US1"},
    {u"UX1", 960, 3360, true, u"Part_UX1"},     {u"VD1", 1800, 840, true, u"Part_VD1"},
    {u"VS1", 1800, 1680, false, u"Part_VS1"},   {u"AD1", 1800, 2520, true, u"Part_AD1"},
    {u"AS1", 1800, 3360, false, u"Part_AS1"},   {u"WW1", 1800, 4200, false, u"Palette_WW1"},
    {u"FI1", 1800, 5040, false, u"Palette_FI1"}, {u"OS1", 1800, 5880, false, u"Palette_OS1"},
    {u"ZZ1", 960, 4200, true, u"Part_ZZ1"},     {u"UN1", 960, 5040, true, u"Part_UN1"},
};

struct BoxTemplate {
    Twips left;
    Twips top;
    Twips width;
    Twips height;
};

// Entry n is the template of box n. From entry 8 on they come in threes, name, value and unit, one
// parameter to a line: the lines start at 120, 420, 720, 1020 and 1320, which is kLineHeight apart
// and makes room for five parameters.
const BoxTemplate kBoxes[kBoxCount] = {
    {0, 480, 435, 315},     {60, 480, 255, 315},    {120, 480, 255, 315},   {60, 120, 435, 315},
    {180, 480, 195, 285},   {180, 480, 255, 285},   {240, 480, 255, 285},   {240, 480, 255, 285},
    {540, 120, 555, 285},   {1140, 120, 795, 315},  {1980, 120, 615, 285},  {540, 420, 555, 285},
    {1140, 420, 795, 285},  {1980, 420, 555, 285},  {540, 720, 555, 285},   {1140, 720, 795, 285},
    {1980, 720, 555, 285},  {540, 1020, 555, 285},  {1140, 1020, 795, 285}, {1980, 1020, 555, 285},
    {540, 1320, 555, 285},  {1140, 1320, 795, 285}, {1980, 1320, 555, 285},
};

// The template is hidden, so a box copied from it stays unseen until FillRow decides whether to
// show it.
ControlArray<TextBox> BoxArray(const BoxTemplate& t) {
    TextBox box;
    box.Place(t.left, t.top, t.width, t.height, false);
    return ControlArray<TextBox>(box);
}

}  // namespace

Form1::Form1() {
    Caption = u"KOR1_01_DC"_s;

    Shape3.Place(60, 0, 2595, 6795);
    Shape3.BorderWidth = 2;
    Label2[3].Caption = u"К А С С А  "_s;
    Label2[3].Place(840, 60, 1395, 255);
    Label2[0].Caption = u"Элементы"_s;
    Label2[0].Place(120, 360, 975, 255);
    Label2[1].Caption = u"Соединители"_s;
    Label2[1].Place(720, 540, 1275, 315);
    Label2[2].Caption = u"Приборы"_s;
    Label2[2].Place(1740, 360, 915, 255);

    for (int i = 0; i < 20; ++i) {
        const PaletteItem& item = kPalette[i];
        PictureBox& p = Picture1[i];
        p.Place(item.left, item.top, 800, 800, item.shown);
        p.Tag = QString::fromUtf16(item.tag);
        p.Picture = QString::fromUtf16(item.picture);
    }

    Command3.Caption = u"New"_s;
    Command3.Place(2745, 120, 675, 615);
    Command6.Caption = u"Load"_s;
    Command6.Place(2745, 840, 675, 615);
    Command1.Caption = u"Calcu-  late"_s;
    Command1.Place(2745, 1560, 675, 675);
    Command5.Caption = u"Save"_s;
    Command5.Place(2745, 2400, 675, 555);
    Command4.Caption = u"Help"_s;
    Command4.Place(2745, 3120, 675, 495);
    Command2.Caption = u"Quit"_s;
    Command2.Place(2745, 3840, 675, 555);
    Command7.Caption = u"Deu"_s;
    Command7.Place(2760, 4560, 495, 495, false);

    Frame2.Caption = u"Режим"_s;
    Frame2.Place(2640, 4800, 735, 1035, false);
    Check2.Caption = u"\\/\\"_s;
    Check2.Place(60, 600, 615, 255);
    Check1.Caption = u"="_s;
    Check1.Place(60, 840, 615, 255);
    // The form starts in the mode of Check1.
    Check1.Value = 1;
    Check4.Caption = u"Параметры E,J не показывать"_s;
    Check4.Place(2760, 6000, 1815, 495, false);
    Check3.Caption = u"Параметры R,L,C не показывать"_s;
    Check3.Place(2760, 6360, 1935, 495, false);

    // More than a drawn frame: FieldTest and SnapCell read these bounds, so changing them changes
    // where parts can be placed.
    Shape2.Place(3480, 0, 15135, 10815);
    Shape2.BorderWidth = 3;

    Shape4.Place(60, 7020, 3135, 3855);
    Shape4.BorderWidth = 2;
    Label1.Caption = u" Элемент"_s + Blanks(10) + u"Значение"_s + Blanks(45) + u"Параметр"_s +
                     Blanks(14) + u"Единица"_s;
    Label1.Place(60, 7080, 3315, 495);
    Line1 = {60, 7500, 3180, 7500};
    Frame1.Place(120, 7560, 2955, 3255);
    VScroll1.Place(2760, 7560, 255, 3255);

    // Template of every part's cell, as large as one grid step. Its place does not matter for a
    // picked part, because DressCell moves the copy over the palette item and makes it visible.
    PictureBox cell;
    cell.Place(960, 5880, 800, 800, false);
    store.Picture2 = ControlArray<PictureBox>(cell);
    TextBox label;
    label.Place(1380, 6180, 315, 255, false);
    // A placeholder: NumberLabel overwrites it with the number from the series.
    label.Text = u"1"_s;
    store.Text2 = ControlArray<TextBox>(label);
    for (int n = 0; n < kBoxCount; ++n) store.Prm[n] = BoxArray(kBoxes[n]);

    // The handler holds this form's address, so the form must stay where it was constructed for as
    // long as the scroll bar can call it.
    VScroll1.Change = [this] { ScrollParamTable(*this); };
}

// Has to run before the first placement, since LookUpKind takes a new row's parameter counts and
// texts from the catalogue.
void BuildCatalog(Form1& form) {
    form.Catalog.Fill();
    form.Poles.Fill();
    form.VScroll1.SetMin(0);
    form.Maximized = true;
    form.Left = 1000;
    form.Top = 1000;
    form.Width = 10000;
    form.Height = 11500;
}

// Reads Check1 and writes Check2: 1 gives 0, and anything else gives 1. SetAcMode does the same
// the other way round, so each must be called after its own box has changed.
void SetDcMode(Form1& form) { form.Check2.Value = form.Check1.Value == 1 ? 0 : 1; }

void SetAcMode(Form1& form) { form.Check1.Value = form.Check2.Value == 1 ? 0 : 1; }

std::optional<QString> GlyphPicture(const QString& tag) {
    // Kinds missing here, such as LL or CC, have no directional pictures; RotatePart then keeps
    // the one they have.
    static const QString kKinds[] = {u"ED"_s, u"ES"_s, u"JD"_s, u"JS"_s, u"RR"_s,
                                     u"VD"_s, u"VS"_s, u"AD"_s, u"AS"_s, u"UU"_s,
                                     u"UG"_s, u"US"_s, u"UX"_s, u"ZZ"_s, u"UN"_s};
    // The length is tested first, which makes reading tag[2] valid for an empty or short tag.
    if (tag.size() != 3 || tag[2] < QLatin1Char('1') || tag[2] > QLatin1Char('4')) {
        return std::nullopt;
    }
    for (const QString& kind : kKinds) {
        // "RR2" gives "Part_RR2". A part picked as "Palette_JD1" likewise changes to "Part_JD2" at
        // its first turn.
        if (tag.startsWith(kind)) return u"Part_"_s + tag;
    }
    return std::nullopt;
}

}  // namespace kor::editor
