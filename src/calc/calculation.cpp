#include "calc/calculation.h"

using namespace Qt::StringLiterals;

namespace kor::calc {

QString PartName(const editor::CircuitStore& store, int row) {
    const auto& boxes = store.Prm[editor::Designation];
    if (boxes.Exists(row) && row > 0 && !boxes[row].Text.isEmpty()) return boxes[row].Text;
    return u"в строке %1"_s.arg(row);
}

QString PartRefusal(const editor::CircuitStore& store, int row, const QString& what) {
    return u"Элемент %1: %2, расчет прерван"_s.arg(PartName(store, row), what);
}

}  // namespace kor::calc
