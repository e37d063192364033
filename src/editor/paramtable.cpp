#include "editor/paramtable.h"

#include "editor/form1.h"
#include "base/numbers.h"

#include <algorithm>
#include <limits>

namespace kor::editor {
namespace {

// Boxes 2 to 10 share a row's first line; parameters 2 to 5 each start one of their own.
bool StartsLine(int n) { return n == 2 || n == 11 || n == 14 || n == 17 || n == 20; }

bool MakesLine(const QString& designation, const QString& presentFlag) {
    if (designation.startsWith(u'U') || designation.startsWith(u'Z')) return false;
    const std::optional<double> flag = StrictNumber(presentFlag);
    return flag && *flag == 1;
}

bool HiddenByFilter(const Form1& form, const QString& designation) {
    const QChar first = designation.isEmpty() ? QChar() : designation.front();
    if (form.Check3.Value != 0 && (first == u'R' || first == u'L' || first == u'C')) return true;
    return form.Check4.Value != 0 && (first == u'E' || first == u'J');
}

// Saturates: the Tops of rows that make no line drift with every scroll and layout.
qint16 Whole16(double x) {
    return WholeNumber(x).value_or(x < 0 ? std::numeric_limits<qint16>::min()
                                         : std::numeric_limits<qint16>::max());
}

// Boxes 1 to limit of row r, as far as the row has them: a document may claim more shown
// parameters in QtyPrmV than the kind has boxes.
int BoxBound(const CircuitStore& store, int r, double limit) {
    int n = 0;
    while (n + 1 < kBoxCount && n + 1 <= limit && store.Prm[n + 1].Exists(r)) ++n;
    return n;
}

double ShownParams(const CircuitStore& store, int r) {
    return LeadNumber(store.Box(r, QtyPrmVBox).Text);
}

int LayoutBound(const CircuitStore& store, int r) {
    return BoxBound(store, r, 7 + 3 * ShownParams(store, r));
}

int RowsInTable(const CircuitStore& store) { return std::min<int>(store.PartCount, kMaxRows); }

void LayOutRow(Form1& form, int r, int& cursor) {
    CircuitStore& store = form.store;
    const QString designation = store.Box(r, Designation).Text;
    const bool laidOut = MakesLine(designation, store.Box(r, PresentFlag).Text);
    const bool hidden = HiddenByFilter(form, designation);
    const int last = LayoutBound(store, r);
    for (int n = 1; n <= last; ++n) {
        TextBox& box = store.Box(r, n);
        if (laidOut) {
            // Past the 110th line (only a document brings so many) lines share its Top.
            if (StartsLine(n) && cursor < kLastLineTop) cursor += kLineHeight;
            box.Top = static_cast<Twips>(cursor);
        }
        if (hidden) box.Visible = false;
    }
}

void RecordParamTop(CircuitStore& store) {
    for (int r = 1; r <= RowsInTable(store); ++r) {
        const int last = LayoutBound(store, r);
        for (int n = 1; n <= last; ++n) store.ParamTop[r][n] = Whole16(store.Box(r, n).Top);
    }
}

}  // namespace

int RowLines(const QString& designation, const QString& presentFlag, int lastLaidBox) {
    if (!MakesLine(designation, presentFlag)) return 0;
    int lines = 0;
    for (int n = 1; n <= lastLaidBox; ++n) lines += StartsLine(n) ? 1 : 0;
    return lines;
}

int TableLines(const CircuitStore& store) {
    int lines = 0;
    for (int r = 1; r <= RowsInTable(store); ++r) {
        lines += RowLines(store.Box(r, Designation).Text, store.Box(r, PresentFlag).Text,
                          LayoutBound(store, r));
    }
    return lines;
}

void LayoutParamTable(Form1& form) {
    int cursor = -kLineHeight;
    for (int r = 1; r <= RowsInTable(form.store); ++r) LayOutRow(form, r, cursor);
    form.store.TableHeight = static_cast<qint16>(cursor);
    RecordParamTop(form.store);
}

void ScrollParamTable(Form1& form) {
    CircuitStore& store = form.store;
    const int v = form.VScroll1.Value();
    for (int r = 1; r <= RowsInTable(store); ++r) {
        const double limit = ShownParams(store, r) * 3 + 7;
        const int last = BoxBound(store, r, WholeNumber(limit).value_or(limit < 0 ? 0 : kBoxCount));
        for (int n = 1; n <= last; ++n) {
            store.Box(r, n).Top = static_cast<Twips>(Whole16(store.ParamTop[r][n] - v));
        }
    }
}

}  // namespace kor::editor
