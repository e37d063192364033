/*
 * Holds the fixed data of the part kinds and copies it into two string grids that are then
 * searched by a part's tag. PartCatalog::Fill writes one row per kind with its default parameters;
 * PoleTable::Fill writes four rows per kind, one for each orientation digit. For a tag such as
 * "RR2", FindKindRow compares the first two characters and FindPoleRow the whole tag. Both Fill
 * methods must run before a lookup can find a kind, and the two source tables must list the same
 * codes, or a kind would have parameters but no pole letters.
 */
#include "editor/partcatalog.h"

#include <initializer_list>

using namespace Qt::StringLiterals;

namespace kor::editor {
namespace {

// The initializer_list does not own its texts. They live as long as kKinds because each row is
// brace-initialised in place; a row built as a temporary and copied elsewhere would keep a list of
// texts that are gone.
struct KindRow {
    QString code;
    QString qtyPrm;
    QString qtyPrmV;
    std::initializer_list<QString> params;  // name, value, unit for each parameter
};

// "Uн" ends in a Cyrillic н; the voltmeters' "MОм" starts with a Latin M, while the
// wattmeter's and phase meter's "МОм" is Cyrillic throughout.
const KindRow kKinds[] = {
    {u"ED"_s, u"3"_s, u"1"_s, {u"E"_s, u"1"_s, u"В"_s, u"Pn"_s, u"100"_s, u"Вт"_s, u"Ri"_s, u"0.001"_s, u"Ом"_s}},
    {u"ES"_s, u"5"_s, u"3"_s,
     {u"Em"_s, u"1"_s, u"В"_s, u"f"_s, u"50"_s, u"Гц"_s, u"fi"_s, u"0"_s, u"град"_s, u"Sn"_s, u"100"_s,
      u"ВА"_s, u"Ri"_s, u"0.001"_s, u"Ом"_s}},
    {u"JD"_s, u"3"_s, u"1"_s, {u"J"_s, u"1"_s, u"А"_s, u"Pn"_s, u"100"_s, u"Вт"_s, u"Ri"_s, u"100"_s, u"мОм"_s}},
    {u"JS"_s, u"5"_s, u"3"_s,
     {u"Jm"_s, u"1"_s, u"А"_s, u"f"_s, u"50"_s, u"Гц"_s, u"fi"_s, u"0"_s, u"град"_s, u"Sn"_s, u"100"_s,
      u"ВА"_s, u"Ri"_s, u"100"_s, u"мОм"_s}},
    {u"RR"_s, u"2"_s, u"1"_s, {u"R"_s, u"100"_s, u"Ом"_s, u"Pn"_s, u"100"_s, u"Вт"_s}},
    {u"LL"_s, u"3"_s, u"1"_s, {u"L"_s, u"1"_s, u"Гн"_s, u"In"_s, u"1"_s, u"А"_s, u"Ri"_s, u"0.001"_s, u"Ом"_s}},
    {u"CC"_s, u"2"_s, u"1"_s, {u"C"_s, u"1"_s, u"мкФ"_s, u"Un"_s, u"1000"_s, u"В"_s}},
    {u"VD"_s, u"3"_s, u"1"_s,
     {u"U"_s, u"0"_s, u"В"_s, u"U\u043D"_s, u"1000"_s, u"В"_s, u"R"_s, u"100"_s, u"M\u041E\u043C"_s}},
    {u"VS"_s, u"3"_s, u"1"_s,
     {u"U"_s, u"0"_s, u"В"_s, u"Un"_s, u"1000"_s, u"В"_s, u"R"_s, u"100"_s, u"M\u041E\u043C"_s}},
    {u"AD"_s, u"3"_s, u"1"_s, {u"I"_s, u"0"_s, u"А"_s, u"In"_s, u"10"_s, u"А"_s, u"R"_s, u"0.001"_s, u"Ом"_s}},
    {u"AS"_s, u"3"_s, u"1"_s, {u"I"_s, u"0"_s, u"А"_s, u"In"_s, u"10"_s, u"А"_s, u"R"_s, u"0.001"_s, u"Ом"_s}},
    {u"WW"_s, u"5"_s, u"1"_s,
     {u"P"_s, u"0"_s, u"Вт"_s, u"In"_s, u"100"_s, u"А"_s, u"Un"_s, u"1000"_s, u"В"_s, u"RA"_s, u"0.001"_s,
      u"Ом"_s, u"RV"_s, u"1"_s, u"\u041C\u041E\u043C"_s}},
    {u"FI"_s, u"3"_s, u"1"_s,
     {u"Fi"_s, u"0"_s, u"Град"_s, u"Un"_s, u"1000"_s, u"В"_s, u"RV"_s, u"1"_s, u"\u041C\u041E\u043C"_s}},
    {u"UU"_s, u"0"_s, u"0"_s, {}},
    {u"UG"_s, u"0"_s, u"0"_s, {}},
    {u"US"_s, u"0"_s, u"0"_s, {}},
    {u"UX"_s, u"0"_s, u"0"_s, {}},
    {u"ZZ"_s, u"0"_s, u"0"_s, {}},
    {u"UN"_s, u"0"_s, u"0"_s, {}},
};

// One heading per column from 0 to 18, where the unit of parameter 5 stands; columns 19 and 20
// have none.
const QString kCatalogHeaders[] = {
    u"Касса элементов"_s, u"ShNamePart"_s, u"QtyPrm"_s,   u"QtyPrmV"_s,  u"NamePrm1"_s,
    u"ValuePrm1"_s,       u"EachPrm1"_s,   u"NamePrm2"_s, u"ValuePrm2"_s, u"EachPrm2"_s,
    u"NamePrm3"_s,        u"ValuePrm3"_s,  u"EachPrm3"_s, u"NamePrm4"_s,  u"ValuePrm4"_s,
    u"EachPrm4"_s,        u"NamePrm5"_s,   u"ValuePrm5"_s, u"EachPrm5"_s,
};

// polus[d] belongs to the tag ending in d + 1, so the order of the four strings matters.
struct PoleRows {
    QString code;
    QString polus[4];
};

const PoleRows kPoles[] = {
    {u"ED"_s, {u"SN"_s, u"WO"_s, u"NS"_s, u"OW"_s}},      {u"ES"_s, {u"SN"_s, u"WO"_s, u"NS"_s, u"OW"_s}},
    {u"JD"_s, {u"SN"_s, u"WO"_s, u"NS"_s, u"OW"_s}},      {u"JS"_s, {u"SN"_s, u"WO"_s, u"NS"_s, u"OW"_s}},
    {u"RR"_s, {u"SN"_s, u"WO"_s, u"NS"_s, u"OW"_s}},      {u"LL"_s, {u"SN"_s, u"WO"_s, u"NS"_s, u"OW"_s}},
    {u"CC"_s, {u"SN"_s, u"WO"_s, u"NS"_s, u"OW"_s}},      {u"VD"_s, {u"SN"_s, u"WO"_s, u"NS"_s, u"OW"_s}},
    {u"VS"_s, {u"SN"_s, u"WO"_s, u"NS"_s, u"OW"_s}},      {u"AD"_s, {u"SN"_s, u"WO"_s, u"NS"_s, u"OW"_s}},
    {u"AS"_s, {u"SN"_s, u"WO"_s, u"NS"_s, u"OW"_s}},      {u"WW"_s, {u"WOS"_s, u"OWS"_s, u"WON"_s, u"OWN"_s}},
    {u"FI"_s, {u"WONS"_s, u"WONS"_s, u"WONS"_s, u"WONS"_s}}, {u"UU"_s, {u"WO"_s, u"NS"_s, u"WO"_s, u"NS"_s}},
    {u"UG"_s, {u"WN"_s, u"NO"_s, u"OS"_s, u"SW"_s}},      {u"US"_s, {u"WNO"_s, u"NOS"_s, u"OSW"_s, u"SWN"_s}},
    {u"UX"_s, {u"WNOS"_s, u"WNOS"_s, u"WNOS"_s, u"WNOS"_s}}, {u"ZZ"_s, {u"N"_s, u"O"_s, u"S"_s, u"W"_s}},
    {u"UN"_s, {u"WO&SN"_s, u"WO&SN"_s, u"WO&SN"_s, u"WO&SN"_s}},
};

}  // namespace

// Clears the grid first, so a second call gives the same result. The position in kKinds becomes
// the row number: "ED" is row 1, "RR" row 5, "UN" row 19, and rows 20 to 25 stay empty.
void PartCatalog::Fill() {
    for (auto& row : m_cells) row.fill(QString());
    int column = 0;
    for (const QString& header : kCatalogHeaders) m_cells[0][column++] = header;
    int row = 1;
    for (const KindRow& kind : kKinds) {
        auto& cells = m_cells[row++];
        cells[kShNamePart] = kind.code;
        cells[kQtyPrm] = kind.qtyPrm;
        cells[kQtyPrmV] = kind.qtyPrmV;
        // Texts run on from column 4 in threes. The five parameters of "ES" end at column 18; a
        // seventh text group could not fit, and even a sixth would overrun column 20.
        int c = NamePrm(1);
        for (const QString& text : kind.params) cells[c++] = text;
    }
}

std::optional<int> PartCatalog::FindKindRow(const QString& tag) const {
    const QString kind = tag.left(2);
    std::optional<int> found;
    for (int r = 1; r < kRows; ++r) {
        if (m_cells[r][kShNamePart] == kind) found = r;
    }
    // Codes in kKinds are unique, so only an empty kind matches several rows. A one-character tag
    // such as "R" matches none and gives nullopt.
    return found;
}

void PoleTable::Fill() {
    for (auto& row : m_cells) row.fill(QString());
    m_cells[0][0] = u"Полюса элементов"_s;
    m_cells[0][kNamePart] = u"NamePart"_s;
    m_cells[0][kPolus] = u"Polus"_s;
    int row = 1;
    for (const PoleRows& kind : kPoles) {
        // The row number runs on across kinds: "ED1" to "ED4" take rows 1 to 4 and "RR2" row 18.
        // The 19 kinds fill rows 1 to 76.
        for (int d = 0; d < 4; ++d, ++row) {
            m_cells[row][kNamePart] = kind.code + QString::number(d + 1);
            m_cells[row][kPolus] = kind.polus[d];
        }
    }
}

std::optional<QString> PoleTable::FindPoleRow(const QString& tag) const {
    for (int r = 1; r < kRows; ++r) {
        if (m_cells[r][kNamePart] == tag) return m_cells[r][kPolus];
    }
    // Reached for an unknown code and for a digit outside 1 to 4, such as "RR5".
    return std::nullopt;
}

}  // namespace kor::editor
