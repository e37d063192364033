#pragma once

#include "../editor/editorbench.h"
#include "base/numbers.h"
#include "editor/circuitstore.h"
#include "editor/editing.h"
#include "editor/form1.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringEncoder>
#include <QStringList>

// Circuits for the document tests, made the way a user makes them: a palette pick, a drag, a
// left click that places, right clicks that turn, Delete on a selected part, texts typed into the
// labels and boxes. Numbering, rows and the table layout are the editor's own.
namespace kor::test {

using editor::CircuitStore;
using editor::Form1;

inline Form1& ReadyForm(Form1& form) {
    editor::BuildCatalog(form);
    return form;
}

// The carried or selected part's cell moved so that its corner lands on (top, left): a cell moves
// half-way towards centring itself under the pointer, so the pointer stands twice as far off.
inline void DragTo(EditorBench& bench, int part, Twips top, Twips left) {
    const PictureBox& cell = bench.Cell(part);
    constexpr Twips kHalfCell = 400;
    editor::DragPart(bench.form, part, 2 * (left - cell.Left) + kHalfCell,
                     2 * (top - cell.Top) + kHalfCell);
}

// A pick from the palette item of the tag's kind, dragged to (top, left) and turned until it
// carries the tag's orientation digit; not placed.
inline int Carry(EditorBench& bench, const QString& tag, Twips top, Twips left) {
    const int before = bench.Store().PictureCount;
    editor::PickPart(bench.form, bench.prompter, bench.PaletteIndex(tag.left(2) + u'1'));
    const int part = bench.Store().PictureCount;
    if (part == before) return 0;
    DragTo(bench, part, top, left);
    for (int turn = 0; turn < 3 && bench.Cell(part).Tag != tag; ++turn) {
        bench.Click(part, editor::kRightButton);
    }
    return part;
}

// Carried to a grid place and placed there.
inline int AddPart(EditorBench& bench, const QString& tag, Twips top, Twips left) {
    const int part = Carry(bench, tag, top, left);
    bench.Click(part);
    return part;
}

// Selected, dragged and left there without a drop.
inline void MoveUndropped(EditorBench& bench, int part, Twips top, Twips left) {
    if (bench.Cell(part).BorderStyle == 0) bench.Click(part);
    DragTo(bench, part, top, left);
}

// Typed or pasted, whole, over what the label or the box held.
inline void TypeLabel(EditorBench& bench, int part, const QString& text) {
    editor::EnterLabelText(bench.Store(), part, text);
}
inline void TypeBox(EditorBench& bench, int row, int n, const QString& text) {
    editor::EnterBoxText(bench.Store(), row, n, text);
}

// Every counter at 0 and no part, label or row left: the state of a cleared circuit.
inline bool IsCleared(const CircuitStore& store) {
    bool boxes = true;
    for (const auto& box : store.Prm) boxes = boxes && box.UpperBound() == 0;
    bool tops = true;
    for (const auto& row : store.ParamTop) {
        for (qint16 top : row) tops = tops && top == 0;
    }
    bool counters = true;
    for (qint16 counter : store.KindCounter) counters = counters && counter == 0;
    return boxes && tops && counters && store.Picture2.UpperBound() == 0 &&
           store.Text2.UpperBound() == 0 && store.PartCount == 0 && store.PictureCount == 0 &&
           store.TableHeight == 0;
}

inline QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
        qFatal("cannot write");
    }
}

// Every name in a folder, hidden ones too: a partial file would show here.
inline QStringList Listing(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                  QDir::Name);
}

inline QByteArray Fixture(const QString& name) {
    QFile file(QStringLiteral(KOR_TEST_DATA "/") + name);
    if (!file.open(QIODevice::ReadOnly)) qFatal("missing fixture");
    return file.readAll();
}

// Hand-made documents: the lines of one element with `boxes` box records.
inline QStringList ElementLines(const QString& tag, const QString& label, int boxes) {
    QStringList lines{QStringLiteral(" 1 "),
                      tag,
                      QStringLiteral(" 800 "),
                      QStringLiteral(" 4000 "),
                      label,
                      QStringLiteral(" 820 "),
                      QStringLiteral(" 4600 "),
                      QStringLiteral("True")};
    for (int k = 1; k <= boxes; ++k) {
        lines << (k == 1 ? QStringLiteral(" 1 ") : QStringLiteral("b%1").arg(k))
              << QStringLiteral(" 0 ") << QStringLiteral(" 60 ") << QStringLiteral("False");
    }
    return lines;
}

inline QStringList Header() {
    return {QStringLiteral("/shema1.kor"), QStringLiteral("/образ схемы")};
}

inline QByteArray DocumentBytes(const QStringList& lines,
                                const QString& end = QStringLiteral("\r\n")) {
    QStringEncoder encoder("windows-1251");
    QByteArray bytes;
    for (const QString& line : lines) bytes += encoder.encode(line + end);
    return bytes;
}

}  // namespace kor::test
