/*
 * Finds the store row that a text names and words the refusals about a part, all through one
 * naming rule.
 */
#include "calc/calculation.h"

#include "base/numbers.h"

using namespace Qt::StringLiterals;

namespace kor::calc {

std::optional<int> NamedRow(const editor::CircuitStore& store, const QString& partRow,
                            std::initializer_list<int> boxes) {
    // A text with no leading number reads as 0, which the range test rejects; "2.5" rounds to row
    // 2.
    const auto row = WholeNumber(LeadNumber(partRow));
    if (!row || *row < 1 || *row > store.PartCount) return std::nullopt;
    for (const int box : boxes) {
        if (!store.Prm[box].Exists(*row)) return std::nullopt;
    }
    return *row;
}

QString PartName(const editor::CircuitStore& store, int row) {
    const auto& boxes = store.Prm[editor::Designation];
    // Exists accepts 0, the hidden template, so row > 0 keeps its text from passing as a
    // designation.
    if (boxes.Exists(row) && row > 0 && !boxes[row].Text.isEmpty()) return boxes[row].Text;
    return u"в строке %1"_s.arg(row);
}

QString PartRefusal(const editor::CircuitStore& store, int row, const QString& what) {
    return u"Элемент %1: %2, расчет прерван"_s.arg(PartName(store, row), what);
}

QString DamagedRowRefusal(const editor::CircuitStore& store, int row) {
    return PartRefusal(store, row, u"строка параметров повреждена"_s);
}

}  // namespace kor::calc
