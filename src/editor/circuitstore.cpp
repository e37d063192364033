/*
 * Creates, looks up and clears the numbered elements of a circuit. Parts and rows count from 1, a
 * new one taking the number after its counter, and OwnRow links a part to its row, with 0 for
 * none. Element 0 of the control arrays stays loaded even when the circuit is cleared. Text
 * entered later passes through SingleLine before it reaches a label or box.
 */
#include "editor/circuitstore.h"

#include "base/numbers.h"

#include <algorithm>

namespace kor::editor {

int CircuitStore::OwnRowOf(int part) const {
    return part > 0 && part < static_cast<int>(OwnRow.size()) ? OwnRow[part] : 0;
}

// Grows the table with zeros, so parts skipped on the way read as having no row.
void CircuitStore::SetOwnRow(int part, int row) {
    if (part >= static_cast<int>(OwnRow.size())) OwnRow.resize(part + 1, 0);
    OwnRow[part] = row;
}

int CircuitStore::LastBox(int row) const {
    // Clamped before the cast: a document may bring any number into the box.
    const double qty = std::clamp(LeadNumber(Box(row, QtyPrmBox).Text), 0.0, 5.0);
    // The quantity is cut to a whole number: 2.7 gives box 13, and the upper clamp of 5 gives 22,
    // the last index of Prm.
    return 7 + 3 * static_cast<int>(qty);
}

int CircuitStore::CreatePart() {
    const int index = PictureCount + 1;
    Picture2.Load(index);
    Text2.Load(index);
    SetOwnRow(index, 0);
    PictureCount = static_cast<qint16>(index);
    return index;
}

// With lastBox 13 the row gets Prm0 to Prm13 and no more, so code that reaches for a higher box
// must ask Exists first.
int CircuitStore::CreateRow(int lastBox) {
    const int row = PartCount + 1;
    for (int n = 0; n <= lastBox && n < kBoxCount; ++n) Prm[n].Load(row);
    PartCount = static_cast<qint16>(row);
    return row;
}

std::optional<int> KindNumber(const QString& tag) {
    if (tag.isEmpty()) return std::nullopt;
    static const QString kLetters = QStringLiteral("EJRLCVAWFUZO");
    // The order of the letters is the numbering: "RR1" finds R at position 2 and yields series 3.
    const qsizetype at = kLetters.indexOf(tag.at(0));
    if (at < 0) return std::nullopt;
    return static_cast<int>(at) + 1;
}

// Replaces character by character, so a CR LF pair leaves two blanks.
QString SingleLine(QString text) {
    for (QChar& c : text) {
        if (c == u'\r' || c == u'\n' || c == u'\u0085' || c == u'\u2028' || c == u'\u2029') {
            c = u' ';
        }
    }
    return text;
}

void EnterLabelText(CircuitStore& store, int part, const QString& text) {
    if (store.Text2.Exists(part)) store.Text2[part].Text = SingleLine(text);
}

void EnterBoxText(CircuitStore& store, int row, int n, const QString& text) {
    if (n >= 0 && n < kBoxCount && store.Prm[n].Exists(row)) {
        store.Box(row, n).Text = SingleLine(text);
    }
}

void ClearCircuit(CircuitStore& store) {
    for (int i = store.Picture2.UpperBound(); i >= 1; --i) store.Picture2.Unload(i);
    for (int i = store.Text2.UpperBound(); i >= 1; --i) store.Text2.Unload(i);
    for (auto& boxes : store.Prm) {
        for (int r = boxes.UpperBound(); r >= 1; --r) boxes.Unload(r);
    }
    store.OwnRow.assign(1, 0);
    store.PartCount = 0;
    store.PictureCount = 0;
    store.TableHeight = 0;
    for (auto& row : store.ParamTop) row.fill(0);
    store.KindCounter.fill(0);
}

}  // namespace kor::editor
