#pragma once

#include "editor/form1.h"
#include "base/numbers.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringEncoder>
#include <QStringList>
#include <QTest>

#include <cmath>

// Builds circuits directly in the store, as picking, placing, deleting and the table layout
// leave them, so that the document tests do not depend on the editor's handlers.
namespace kor::test {

using editor::CircuitStore;
using editor::Form1;

inline Form1& ReadyForm(Form1& form) {
    editor::BuildCatalog(form);
    return form;
}

// A palette pick: cell and numbered label at the palette's place, no row yet.
inline int PickPart(Form1& form, const QString& tag) {
    CircuitStore& store = form.store;
    const int part = store.CreatePart();
    PictureBox& cell = store.Picture2[part];
    cell.Tag = tag;
    cell.Picture = editor::GlyphPicture(tag).value_or(QString());
    cell.Visible = true;
    cell.Move(120, 4200);
    TextBox& label = store.Text2[part];
    label.Visible = !tag.startsWith(u'U') && !tag.startsWith(u'Z');
    label.Move(cell.Left + 600, cell.Top + 20);
    qint16& counter = store.KindCounter[editor::KindNumber(tag).value_or(0)];
    label.Text = QString::number(++counter);
    return part;
}

// The table layout: shown rows one line each per shown parameter, Tops recorded in ParamTop.
inline void LayOut(CircuitStore& store) {
    store.TableHeight = -300;
    for (int r = 1; r <= store.PartCount; ++r) {
        const int last =
            7 + 3 * static_cast<int>(LeadNumber(store.Box(r, editor::QtyPrmVBox).Text));
        const QString designation = store.Box(r, editor::Designation).Text;
        const bool laidOut = StrictNumber(store.Box(r, editor::PresentFlag).Text) == 1.0 &&
                             !designation.startsWith(u'U') && !designation.startsWith(u'Z');
        for (int n = 1; n <= last; ++n) {
            if (!laidOut) continue;
            if (n == 2 || n == 11 || n == 14 || n == 17 || n == 20) store.TableHeight += 300;
            store.Box(r, n).Top = store.TableHeight;
        }
        for (int n = 1; n <= last; ++n) {
            store.ParamTop[r][n] = static_cast<qint16>(std::lround(store.Box(r, n).Top));
        }
    }
}

// A placement at a grid position: the next row, filled from the catalogue, then the layout.
inline int PlacePart(Form1& form, int part, Twips top, Twips left) {
    CircuitStore& store = form.store;
    PictureBox& cell = store.Picture2[part];
    cell.Move(left, top);
    store.Text2[part].Move(left + 600, top + 20);
    const int kindRow = form.Catalog.FindKindRow(cell.Tag).value_or(0);
    const int qtyPrm = static_cast<int>(LeadNumber(form.Catalog.Cell(kindRow, 2)));
    const int qtyPrmV = static_cast<int>(LeadNumber(form.Catalog.Cell(kindRow, 3)));
    const int row = store.CreateRow(7 + 3 * qtyPrm);
    store.SetOwnRow(part, row);
    const QString texts[8] = {QStringLiteral("1"),
                              NumberText(row),
                              cell.Tag,
                              cell.Tag.left(1) + store.Text2[part].Text,
                              NumberText(top),
                              NumberText(left),
                              NumberText(qtyPrm),
                              NumberText(qtyPrmV)};
    for (int n = 0; n < 8; ++n) store.Box(row, n).Text = texts[n];
    const QString& designation = texts[editor::Designation];
    store.Box(row, editor::Designation).Visible =
        !designation.startsWith(u'U') && !designation.startsWith(u'Z');
    for (int n = 8; n <= 7 + 3 * qtyPrm; ++n) {
        store.Box(row, n).Text = form.Catalog.Cell(kindRow, n - 4);
        store.Box(row, n).Visible = n <= 7 + 3 * qtyPrmV;
    }
    LayOut(store);
    return row;
}

inline int AddPart(Form1& form, const QString& tag, Twips top, Twips left) {
    const int part = PickPart(form, tag);
    PlacePart(form, part, top, left);
    return part;
}

// Delete: the part hidden, its row kept but no longer present, the table laid out again.
inline void DeletePart(Form1& form, int part) {
    CircuitStore& store = form.store;
    store.Picture2[part].Visible = false;
    store.Text2[part].Visible = false;
    const int row = store.OwnRowOf(part);
    store.Box(row, editor::PresentFlag).Text = QStringLiteral("0");
    for (int n = 1; n <= store.LastBox(row); ++n) store.Box(row, n).Visible = false;
    LayOut(store);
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
