#pragma once

#include "editor/circuitstore.h"
#include "editor/form1.h"
#include "editor/partcatalog.h"
#include "base/numbers.h"

#include <QString>
#include <QStringList>

namespace kor::test {

// Puts parts straight into the store as a placement would, without the editor: a new row
// with PresentFlag "1", RowNumber, Tag, Designation (first letter and the series' next
// number), the cell's corner on the 800-twip grid, and the kind's catalogue columns.
class CircuitBuilder {
public:
    explicit CircuitBuilder(editor::Form1& form) : m_form(form) {}

    int Place(const QString& tag, int column, int line) {
        editor::CircuitStore& store = m_form.store;
        const auto kindRow = m_form.Catalog.FindKindRow(tag);
        const int qtyPrm = kindRow ? static_cast<int>(LeadNumber(m_form.Catalog.Cell(
                                         *kindRow, editor::PartCatalog::kQtyPrm)))
                                   : 0;
        const int row = store.CreateRow(7 + 3 * qtyPrm);
        const int number = ++store.KindCounter[editor::KindNumber(tag).value_or(0)];
        Set(row, editor::PresentFlag, QStringLiteral("1"));
        Set(row, editor::RowNumber, NumberText(row));
        Set(row, editor::TagBox, tag);
        Set(row, editor::Designation, tag.left(1) + NumberText(number));
        Set(row, editor::CellTop, NumberText(editor::kGridStep * line));
        Set(row, editor::CellLeft, NumberText(editor::kGridStep * column));
        for (int n = editor::QtyPrmBox; kindRow && n <= 7 + 3 * qtyPrm; ++n) {
            Set(row, n, m_form.Catalog.Cell(*kindRow, n - 4));
        }
        return row;
    }

    void Set(int row, int box, const QString& text) { m_form.store.Box(row, box).Text = text; }

    // Parts as "tag column line [value1 [value2 [value3]]]", separated by "|"; a value "-"
    // keeps the catalogue's default.
    void PlaceAll(const QString& circuit) {
        for (const QString& part : circuit.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
            const QStringList f = part.simplified().split(QLatin1Char(' '));
            const int row = Place(f[0], f[1].toInt(), f[2].toInt());
            for (int k = 1; k + 2 < f.size(); ++k) {
                if (f[k + 2] != QLatin1String("-")) Set(row, editor::ValueBox(k), f[k + 2]);
            }
        }
    }

    // Box edits as "row:box=text", separated by ";".
    void Edit(const QString& edits) {
        for (const QString& edit : edits.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const qsizetype colon = edit.indexOf(QLatin1Char(':'));
            const qsizetype equals = edit.indexOf(QLatin1Char('='));
            Set(edit.left(colon).trimmed().toInt(), edit.mid(colon + 1, equals - colon - 1).toInt(),
                edit.mid(equals + 1));
        }
    }

    // A ladder of exactly `parts` parts (at least 14) for sizing: an EMF source, then sections
    // of a series resistor, a long run of wire pieces and a tee whose rung, a resistor or a
    // voltmeter, goes down to its own ground; a voltmeter closes the rail.
    void PlaceLadder(int parts) {
        constexpr int kRun = 6;
        const int sections = (parts - 4) / (kRun + 4);
        const int extra = parts - 4 - sections * (kRun + 4);
        Place(QStringLiteral("ZZ2"), 0, 1);
        Set(Place(QStringLiteral("ED2"), 1, 1), editor::ValueBox(1), QStringLiteral("12"));
        int column = 2;
        for (int s = 0; s < sections; ++s) {
            Place(QStringLiteral("RR2"), column++, 1);
            for (int w = (s + 1 == sections ? kRun + extra : kRun); w > 0; --w) {
                Place(QStringLiteral("UU1"), column++, 1);
            }
            Place(QStringLiteral("US3"), column, 1);
            const int rung =
                Place(s % 2 == 0 ? QStringLiteral("RR1") : QStringLiteral("VD1"), column, 2);
            if (s % 2 == 0) Set(rung, editor::ValueBox(1), QStringLiteral("1000"));
            Place(QStringLiteral("ZZ1"), column++, 3);
        }
        Place(QStringLiteral("VD2"), column++, 1);
        Place(QStringLiteral("ZZ4"), column, 1);
    }

    // 200 parts on one rail, most of them four-pole crosses: E1 = 10 V, three 1000-ohm
    // resistors and an ammeter in series, 3.333 mA.
    void PlaceCrossRail() {
        Place(QStringLiteral("ZZ2"), 0, 0);
        Set(Place(QStringLiteral("ED2"), 1, 0), editor::ValueBox(1), QStringLiteral("10"));
        int column = 2;
        for (const char* tag : {"RR2", "RR2", "RR2", "AD2"}) {
            const QString kind = QLatin1String(tag);
            for (int w = kind == QLatin1String("AD2") ? 49 : 48; w > 0; --w) {
                Place(QStringLiteral("UX1"), column++, 0);
            }
            const int row = Place(kind, column++, 0);
            if (kind == QLatin1String("RR2")) Set(row, editor::ValueBox(1), QStringLiteral("1000"));
        }
        Place(QStringLiteral("ZZ4"), column, 0);
    }

private:
    editor::Form1& m_form;
};

// The window loaded, then the parts as for PlaceAll and the box edits as for Edit.
inline void Build(editor::Form1& form, const QString& circuit, const QString& edits = {}) {
    editor::BuildCatalog(form);
    CircuitBuilder builder(form);
    builder.PlaceAll(circuit);
    builder.Edit(edits);
}

}  // namespace kor::test
