/*
 * Checks the part catalogue and the pole table cell by cell against tables written out here, and
 * then the lookups by tag. Both objects are filled once before the first test and only read
 * afterwards. The expected tables list only the filled part; Mismatches walks the full grid and
 * takes whatever lies beyond them as empty, so stray content is found too. Differences are
 * reported with their code points, because Latin and Cyrillic letters can look the same in a
 * message.
 */
#include "editor/partcatalog.h"

#include <QTest>

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;
using kor::editor::PartCatalog;
using kor::editor::PoleTable;

namespace {

// The catalogue's units and names, every Cyrillic letter written as its code point so that no
// look-alike of the other script can slip in.
const QString kVolt = u"\u0412"_s;                             // В
const QString kAmpere = u"\u0410"_s;                           // А
const QString kWatt = u"\u0412\u0442"_s;                       // Вт
const QString kOhm = u"\u041E\u043C"_s;                        // Ом
// Differs from the megohm only in the case of the first letter, U+043C here and U+041C there, so a
// change of case would change the value by a factor of 10^9.
const QString kMilliOhm = u"\u043C\u041E\u043C"_s;             // мОм
const QString kMegOhm = u"\u041C\u041E\u043C"_s;               // МОм, Cyrillic throughout
// VD and VS carry this mixed spelling, WW and FI the all-Cyrillic one. The two look alike but
// compare unequal, so they must not be merged.
const QString kMegOhmLatinM = u"\u004D\u041E\u043C"_s;         // MОм, a Latin M
const QString kHertz = u"\u0413\u0446"_s;                      // Гц
const QString kDegree = u"\u0433\u0440\u0430\u0434"_s;         // град
// Used by FI alone; ES and JS have the lower-case form.
const QString kDegreeCapital = u"\u0413\u0440\u0430\u0434"_s;  // Град
const QString kVoltAmpere = u"\u0412\u0410"_s;                 // ВА
const QString kHenry = u"\u0413\u043D"_s;                      // Гн
const QString kMicroFarad = u"\u043C\u043A\u0424"_s;           // мкФ
// Only VD has this spelling; the same column of VS holds "Un" in Latin letters throughout.
const QString kRatedVoltageDc = u"\u0055\u043D"_s;             // Uн: a Latin U, a Cyrillic н

// Rows from 0, each from column 0; cells beyond a row's end are empty.
using Table = std::vector<QStringList>;

// Rows 0 to 19; rows 20 to 25 and columns 19 and 20 are empty.
Table ExpectedCatalogue() {
    // Column 1 holds the kind code, column 2 the number of parameters and column 3 how many of
    // them are shown. Parameter p then takes three columns from 4 + 3 * (p - 1): the third one of
    // ED stands in columns 10 to 12 as Ri, 0.001 and the ohm. Five parameters end at column 18.
    // The order of the rows matters, since findKindRow expects fixed row numbers.
    const QString title =
        u"\u041A\u0430\u0441\u0441\u0430 \u044D\u043B\u0435\u043C\u0435\u043D\u0442\u043E\u0432"_s;
    // clang-format off
    return {
        {title, u"ShNamePart"_s, u"QtyPrm"_s, u"QtyPrmV"_s,
         u"NamePrm1"_s, u"ValuePrm1"_s, u"EachPrm1"_s, u"NamePrm2"_s, u"ValuePrm2"_s, u"EachPrm2"_s,
         u"NamePrm3"_s, u"ValuePrm3"_s, u"EachPrm3"_s, u"NamePrm4"_s, u"ValuePrm4"_s, u"EachPrm4"_s,
         u"NamePrm5"_s, u"ValuePrm5"_s, u"EachPrm5"_s},
        {{}, u"ED"_s, u"3"_s, u"1"_s, u"E"_s, u"1"_s, kVolt, u"Pn"_s, u"100"_s, kWatt,
         u"Ri"_s, u"0.001"_s, kOhm},
        {{}, u"ES"_s, u"5"_s, u"3"_s, u"Em"_s, u"1"_s, kVolt, u"f"_s, u"50"_s, kHertz,
         u"fi"_s, u"0"_s, kDegree, u"Sn"_s, u"100"_s, kVoltAmpere, u"Ri"_s, u"0.001"_s, kOhm},
        {{}, u"JD"_s, u"3"_s, u"1"_s, u"J"_s, u"1"_s, kAmpere, u"Pn"_s, u"100"_s, kWatt,
         u"Ri"_s, u"100"_s, kMilliOhm},
        {{}, u"JS"_s, u"5"_s, u"3"_s, u"Jm"_s, u"1"_s, kAmpere, u"f"_s, u"50"_s, kHertz,
         u"fi"_s, u"0"_s, kDegree, u"Sn"_s, u"100"_s, kVoltAmpere, u"Ri"_s, u"100"_s, kMilliOhm},
        {{}, u"RR"_s, u"2"_s, u"1"_s, u"R"_s, u"100"_s, kOhm, u"Pn"_s, u"100"_s, kWatt},
        {{}, u"LL"_s, u"3"_s, u"1"_s, u"L"_s, u"1"_s, kHenry, u"In"_s, u"1"_s, kAmpere,
         u"Ri"_s, u"0.001"_s, kOhm},
        {{}, u"CC"_s, u"2"_s, u"1"_s, u"C"_s, u"1"_s, kMicroFarad, u"Un"_s, u"1000"_s, kVolt},
        {{}, u"VD"_s, u"3"_s, u"1"_s, u"U"_s, u"0"_s, kVolt, kRatedVoltageDc, u"1000"_s, kVolt,
         u"R"_s, u"100"_s, kMegOhmLatinM},
        {{}, u"VS"_s, u"3"_s, u"1"_s, u"U"_s, u"0"_s, kVolt, u"Un"_s, u"1000"_s, kVolt,
         u"R"_s, u"100"_s, kMegOhmLatinM},
        {{}, u"AD"_s, u"3"_s, u"1"_s, u"I"_s, u"0"_s, kAmpere, u"In"_s, u"10"_s, kAmpere,
         u"R"_s, u"0.001"_s, kOhm},
        {{}, u"AS"_s, u"3"_s, u"1"_s, u"I"_s, u"0"_s, kAmpere, u"In"_s, u"10"_s, kAmpere,
         u"R"_s, u"0.001"_s, kOhm},
        {{}, u"WW"_s, u"5"_s, u"1"_s, u"P"_s, u"0"_s, kWatt, u"In"_s, u"100"_s, kAmpere,
         u"Un"_s, u"1000"_s, kVolt, u"RA"_s, u"0.001"_s, kOhm, u"RV"_s, u"1"_s, kMegOhm},
        {{}, u"FI"_s, u"3"_s, u"1"_s, u"Fi"_s, u"0"_s, kDegreeCapital, u"Un"_s, u"1000"_s, kVolt,
         u"RV"_s, u"1"_s, kMegOhm},
        {{}, u"UU"_s, u"0"_s, u"0"_s},
        {{}, u"UG"_s, u"0"_s, u"0"_s},
        {{}, u"US"_s, u"0"_s, u"0"_s},
        {{}, u"UX"_s, u"0"_s, u"0"_s},
        {{}, u"ZZ"_s, u"0"_s, u"0"_s},
        {{}, u"UN"_s, u"0"_s, u"0"_s},
    };
    // clang-format on
}

// Rows 0 to 76; rows 77 to 100 and column 0 below the title are empty.
Table ExpectedPoleTable() {
    // After the title row come 19 kinds with four rows each, 76 in all. Digit d of the k-th kind
    // stands in row 4 * (k - 1) + d, so RR2, of the fifth kind, is in row 18.
    Table rows{
        {u"\u041F\u043E\u043B\u044E\u0441\u0430 "
         u"\u044D\u043B\u0435\u043C\u0435\u043D\u0442\u043E\u0432"_s,
         u"NamePart"_s, u"Polus"_s}};
    // Shared by the first eleven kinds. The position is the digit less one: RR2 takes "WO".
    const QStringList twoPoles{u"SN"_s, u"WO"_s, u"NS"_s, u"OW"_s};
    // Kinds in catalogue order, the pole strings of the digits 1 to 4.
    // clang-format off
    const std::pair<QString, QStringList> kinds[] = {
        {u"ED"_s, twoPoles}, {u"ES"_s, twoPoles}, {u"JD"_s, twoPoles}, {u"JS"_s, twoPoles},
        {u"RR"_s, twoPoles}, {u"LL"_s, twoPoles}, {u"CC"_s, twoPoles}, {u"VD"_s, twoPoles},
        {u"VS"_s, twoPoles}, {u"AD"_s, twoPoles}, {u"AS"_s, twoPoles},
        {u"WW"_s, {u"WOS"_s, u"OWS"_s, u"WON"_s, u"OWN"_s}},
        {u"FI"_s, {u"WONS"_s, u"WONS"_s, u"WONS"_s, u"WONS"_s}},
        {u"UU"_s, {u"WO"_s, u"NS"_s, u"WO"_s, u"NS"_s}},
        {u"UG"_s, {u"WN"_s, u"NO"_s, u"OS"_s, u"SW"_s}},
        {u"US"_s, {u"WNO"_s, u"NOS"_s, u"OSW"_s, u"SWN"_s}},
        {u"UX"_s, {u"WNOS"_s, u"WNOS"_s, u"WNOS"_s, u"WNOS"_s}},
        {u"ZZ"_s, {u"N"_s, u"O"_s, u"S"_s, u"W"_s}},
        {u"UN"_s, {u"WO&SN"_s, u"WO&SN"_s, u"WO&SN"_s, u"WO&SN"_s}},
    };
    // clang-format on
    for (const auto& [code, polus] : kinds) {
        // Adding d to the character '1' gives the digits 1 to 4. Each list above must hold four
        // strings, or polus[d] would read past its end.
        for (int d = 0; d < 4; ++d) rows.push_back({{}, code + QChar(u'1' + d), polus[d]});
    }
    return rows;
}

// Puts the code points behind the text, each as at least four hexadecimal digits: a Latin M gives
// U+004D, the Cyrillic one U+041C. An empty text shows as a pair of quotes and empty brackets.
QString CodePoints(const QString& text) {
    QStringList points;
    for (const QChar c : text) points << u"U+%1"_s.arg(c.unicode(), 4, 16, QChar(u'0')).toUpper();
    return u"\""_s + text + u"\" ("_s + points.join(u' ') + u")"_s;
}

// The cells of rows 0 to rows - 1 and columns 0 to columns - 1 that differ from the table.
template <typename Cells>
QStringList Mismatches(const Cells& cells, int rows, int columns, const Table& expected) {
    // An empty list means that the tables agree. Only cells inside rows and columns are compared,
    // so callers must pass the full size of the grid; an expected row beyond it would go
    // unnoticed.
    QStringList wrong;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const QStringList row = r < int(expected.size()) ? expected[r] : QStringList();
            const QString want = c < row.size() ? row[c] : QString();
            const QString& got = cells.Cell(r, c);
            // QString treats null and empty as equal, so the {} cells of the expected tables match
            // either.
            if (got == want) continue;
            // The two texts go in through one arg call, which fills %3 and %4 in a single pass; a
            // percent sign with a digit inside a cell would not be taken for a placeholder.
            wrong << u"row %1, column %2: %3, expected %4"_s.arg(r).arg(c).arg(CodePoints(got),
                                                                               CodePoints(want));
        }
    }
    return wrong;
}

}  // namespace

// The two members are shared by all the tests, so a test that changed them would affect those
// after it.
class TestPartCatalog : public QObject {
    Q_OBJECT

    PartCatalog catalog;
    PoleTable poles;

private slots:
    // Qt Test calls this slot by its name before the first test, even when a single test is picked
    // on the command line.
    void initTestCase() {
        catalog.Fill();
        poles.Fill();
    }

    // A tag is found by its first two characters, so "ED1" and a bare "RR" both match, while "R"
    // is too short to equal a code. The empty tag matches the empty rows 20 to 25, and the
    // expected 25 shows that the last match wins.
    void findKindRow_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("row");  // -1: none
        QTest::newRow("ED1") << u"ED1"_s << 1;
        QTest::newRow("FI1") << u"FI1"_s << 13;
        QTest::newRow("UX3") << u"UX3"_s << 17;
        QTest::newRow("UN4") << u"UN4"_s << 19;
        QTest::newRow("kind code alone") << u"RR"_s << 5;
        QTest::newRow("OS1 has no row") << u"OS1"_s << -1;
        QTest::newRow("case matters") << u"rr1"_s << -1;
        QTest::newRow("one letter") << u"R"_s << -1;
        QTest::newRow("empty tag finds the last empty row") << u""_s << 25;
    }
    void findKindRow() {
        QFETCH(QString, tag);
        QFETCH(int, row);
        // Rows count from 0, so -1 cannot be mistaken for a row that was found.
        const auto found = catalog.FindKindRow(tag);
        QCOMPARE(found.value_or(-1), row);
    }

    // Every cell, code point by code point, the ones that stay empty included.
    void catalogueCellByCell() {
        const QStringList wrong = Mismatches(catalog, 26, 21, ExpectedCatalogue());
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    }

    // Unlike the kind lookup, this one compares the whole tag: a trailing blank or a digit outside
    // 1 to 4 finds nothing. The empty tag does find a row, one of the empty ones after row 76, and
    // so gives an empty string and not a missing result.
    void findPoleRow_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("polus");
        QTest::newRow("ED1") << u"ED1"_s << true << u"SN"_s;
        QTest::newRow("JD4") << u"JD4"_s << true << u"OW"_s;
        QTest::newRow("RR2") << u"RR2"_s << true << u"WO"_s;
        QTest::newRow("ZZ3") << u"ZZ3"_s << true << u"S"_s;
        QTest::newRow("UN2") << u"UN2"_s << true << u"WO&SN"_s;
        QTest::newRow("WW3") << u"WW3"_s << true << u"WON"_s;
        QTest::newRow("UG4") << u"UG4"_s << true << u"SW"_s;
        QTest::newRow("US2") << u"US2"_s << true << u"NOS"_s;
        QTest::newRow("OS1") << u"OS1"_s << false << QString();
        QTest::newRow("digit 5") << u"RR5"_s << false << QString();
        QTest::newRow("digit 0") << u"RR0"_s << false << QString();
        QTest::newRow("trailing blank") << u"RR1 "_s << false << QString();
        QTest::newRow("empty tag") << u""_s << true << u""_s;
    }
    void findPoleRow() {
        QFETCH(QString, tag);
        QFETCH(bool, found);
        QFETCH(QString, polus);
        const auto result = poles.FindPoleRow(tag);
        QCOMPARE(result.has_value(), found);
        // The comparison above returns from the test on a mismatch, so the result is dereferenced
        // only when it holds a value.
        if (found) QCOMPARE(*result, polus);
    }

    void poleTableCellByCell() {
        // Covers rows 0 to 100, so the 24 rows after the last kind are checked to be empty as
        // well.
        const QStringList wrong = Mismatches(poles, 101, 3, ExpectedPoleTable());
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(TestPartCatalog)
#include "tst_partcatalog.moc"
