/*
 * Checks where the layout puts the boxes of each table row, which rows it hides and how the scroll
 * bar shifts them. Each test builds its own EditorBench, so no state passes from one to the next.
 * A test drives the bench by placing and deleting parts or by writing box texts directly; after a
 * direct write it must call LayoutParamTable itself. Box tops, TableHeight, ParamTop and the
 * VScroll1 values are then compared with literal numbers. A line is 300 high and TableHeight is
 * the top of the last line, so two lines give 300 and a table without lines gives -300.
 */
#include "editor/paramtable.h"

#include "editorbench.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace kor::editor;
using kor::PictureBox;
using kor::TextBox;
using kor::Twips;
using kor::test::EditorBench;
using kor::test::Steps;

namespace {

// Rows that make no line are listed too, so comparing the list also checks PartCount. The tops are
// the current ones, with any scrolling already applied.
QList<int> FirstLineTops(EditorBench& bench) {
    QList<int> tops;
    for (int r = 1; r <= bench.Store().PartCount; ++r) {
        tops << static_cast<int>(bench.Box(r, TagBox).Top);
    }
    return tops;
}

// Every box of every row stands where ParamTop says, less the scroll value.
void VerifyRecorded(EditorBench& bench) {
    CircuitStore& store = bench.Store();
    const int v = bench.form.VScroll1.Value();
    for (int r = 1; r <= store.PartCount; ++r) {
        // A row has seven fixed boxes and three more per shown parameter: one shown parameter
        // gives boxes 1 to 10, a connector with none gives 1 to 7.
        for (int n = 1; n <= 7 + 3 * bench.Box(r, QtyPrmVBox).Text.toInt(); ++n) {
            QCOMPARE(bench.Box(r, n).Top, static_cast<Twips>(store.ParamTop[r][n] - v));
        }
    }
}

}  // namespace

// Qt Test runs the private slots as tests and feeds each one from the slot of the same name ending
// in _data, so such a pair must be renamed together.
class TestParamTable : public QObject {
    Q_OBJECT

private slots:
    // In the steps, "+RR1" places a part and adds a row, a bare "RR1" adds none, and "delete 2"
    // takes row 2 out of the lines but leaves it counted in PartCount.
    void shownRowsStandInLines_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("editRow");  // its designation is rewritten, then laid out again
        QTest::addColumn<QString>("designation");
        QTest::addColumn<QList<int>>("tops");  // box 2 of each row
        QTest::addColumn<int>("tableHeight");
        QTest::newRow("one resistor") << u"+RR1"_s << 0 << QString() << QList<int>{0} << 0;
        QTest::newRow("two resistors")
            << u"+RR1,+RR1"_s << 0 << QString() << QList<int>{0, 300} << 300;
        QTest::newRow("resistor, connector, resistor")
            << u"+RR1,+UU1,+RR1"_s << 0 << QString() << QList<int>{0, 480, 300} << 300;
        // The deleted row 2 keeps its old top of 300 while row 3 moves up from 600 to 300, so both
        // report 300.
        QTest::newRow("deleted row closes up")
            << u"+RR1,+VD1,+AD1,delete 2"_s << 0 << QString() << QList<int>{0, 300, 300} << 300;
        QTest::newRow("deleted connector")
            << u"+RR1,+UG1,+RR1,delete 2"_s << 0 << QString() << QList<int>{0, 480, 300} << 300;
        // Row 1 stops making a line but is not moved: it stays at 0, and rows 2 and 3 close up to
        // 0 and 300.
        QTest::newRow("designation edited to U")
            << u"+RR1,+RR1,+RR1"_s << 1 << u"U7"_s << QList<int>{0, 0, 300} << 300;
        QTest::newRow("designation edited to Z")
            << u"+RR1,+ED1,+RR1"_s << 2 << u"Zz"_s << QList<int>{0, 300, 300} << 300;
        // Only a capital U takes the row out of the lines; the comparison is case-sensitive.
        QTest::newRow("designation edited, still a line")
            << u"+RR1,+RR1"_s << 1 << u"u1"_s << QList<int>{0, 300} << 300;
        QTest::newRow("only connectors and ground")
            << u"+UU1,+ZZ1,+UX1"_s << 0 << QString() << QList<int>{480, 480, 480} << -300;
        QTest::newRow("never placed parts make no rows")
            << u"RR1,+RR1,ED1"_s << 0 << QString() << QList<int>{0} << 0;
    }
    void shownRowsStandInLines() {
        QFETCH(QString, steps);
        QFETCH(int, editRow);
        QFETCH(QString, designation);
        QFETCH(QList<int>, tops);
        QFETCH(int, tableHeight);
        EditorBench bench;
        bench.Run(Steps(steps));
        // Rows count from 1, so 0 can stand for no edit.
        if (editRow != 0) {
            bench.Box(editRow, Designation).Text = designation;
            LayoutParamTable(bench.form);
        }
        QCOMPARE(FirstLineTops(bench), tops);
        QCOMPARE(bench.Store().TableHeight, tableHeight);
        // Turns the top of the last line back into a count: 300 gives 2 lines, -300 gives 0. This
        // holds only while the lines have tops of their own; see linesPastTheLastShareItsTop.
        QCOMPARE(TableLines(bench.Store()), (tableHeight + 300) / 300);
        for (int r = 1; r <= tops.size(); ++r) {
            // A top of 480 marks a row that never had a line, so its boxes need not be aligned. A
            // row that lost its line later keeps the aligned tops and is still checked.
            if (tops[r - 1] == 480) continue;  // never moved
            // The row's first line carries boxes 2 to 10; box 1 stands on the line before.
            for (int n = 3; n <= 10; ++n) QCOMPARE(bench.Box(r, n).Top, bench.Box(r, 2).Top);
            QCOMPARE(bench.Box(r, RowNumber).Top, bench.Box(r, 2).Top - 300);
        }
        VerifyRecorded(bench);
    }

    // Boxes 11 to 13 and 14 to 16 hold the second and third shown parameters, at 300 and 600.
    // Boxes 17 to 22 belong to the two parameters not shown, and must keep their template's top
    // and stay invisible.
    void rowWithThreeShownParametersTakesThreeLines() {
        EditorBench bench;
        bench.form.Picture1[bench.PaletteIndex(u"ES1"_s)].Visible = true;
        bench.Run(Steps(u"+ES1,+RR1"_s));
        // Element 0 is a filler, so that the index is the box number.
        const int tops[] = {0, -300, 0, 0, 0, 0, 0, 0, 0, 0, 0, 300, 300, 300, 600, 600, 600};
        for (int n = 1; n <= 16; ++n) QCOMPARE(bench.Box(1, n).Top, static_cast<Twips>(tops[n]));
        for (int n = 17; n <= 22; ++n) {
            QCOMPARE(bench.Box(1, n).Top, bench.Store().Prm[n].Template().Top);
            QVERIFY(!bench.Box(1, n).Visible);
        }
        QCOMPARE(bench.Box(2, TagBox).Top, 900.0f);
        QCOMPARE(bench.Store().TableHeight, 900);
        // LargeChange is a tenth of the current TableHeight, 900 / 10. Max is still 600, the
        // height the table had with the first part alone.
        QCOMPARE(bench.form.VScroll1.LargeChange(), 90);
        QCOMPARE(bench.form.VScroll1.Max(), 600);
    }

    // Only a document brings a row that shows all five parameters: each after the first starts
    // a line of its own.
    void fifthShownParameterTakesALineOfItsOwn() {
        EditorBench bench;
        bench.form.Picture1[bench.PaletteIndex(u"WW1"_s)].Visible = true;
        bench.Place(u"WW1"_s);
        bench.Box(1, QtyPrmVBox).Text = u"5"_s;
        LayoutParamTable(bench.form);
        const int tops[] = {0,   -300, 0,   0,   0,   0,   0,   0,   0,    0,    0,   300,
                            300, 300,  600, 600, 600, 900, 900, 900, 1200, 1200, 1200};
        for (int n = 1; n <= 22; ++n) QCOMPARE(bench.Box(1, n).Top, static_cast<Twips>(tops[n]));
        QCOMPARE(bench.Store().TableHeight, 1200);
    }

    void hideRuleFollowsCheck3AndCheck4_data() {
        QTest::addColumn<int>("check3");
        QTest::addColumn<int>("check4");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("designation");  // null: as numbered
        QTest::addColumn<QString>("present");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<bool>("line");
        const QString keep;
        QTest::newRow("neither") << 0 << 0 << u"RR1"_s << keep << u"1"_s << false << true;
        QTest::newRow("Check3 hides R") << 1 << 0 << u"RR1"_s << keep << u"1"_s << true << true;
        QTest::newRow("Check3 hides L") << 1 << 0 << u"LL1"_s << keep << u"1"_s << true << true;
        QTest::newRow("Check3 leaves E") << 1 << 0 << u"ED1"_s << keep << u"1"_s << false << true;
        QTest::newRow("Check4 hides E") << 0 << 1 << u"ED1"_s << keep << u"1"_s << true << true;
        QTest::newRow("Check4 hides J") << 0 << 1 << u"JD1"_s << keep << u"1"_s << true << true;
        QTest::newRow("Check4 leaves R") << 0 << 1 << u"RR1"_s << keep << u"1"_s << false << true;
        QTest::newRow("both leave V") << 1 << 1 << u"VD1"_s << keep << u"1"_s << false << true;
        // ED1 alone would escape Check3, but the designation C5 starts with C, which Check3 hides
        // along with R and L.
        QTest::newRow("the designation decides, not the tag")
            << 1 << 0 << u"ED1"_s << u"C5"_s << u"1"_s << true << true;
        // Rows that make no line are hidden by the same rule.
        QTest::newRow("Check3 hides R not present")
            << 1 << 0 << u"RR1"_s << keep << u"0"_s << true << false;
        QTest::newRow("Check4 hides J not present")
            << 0 << 1 << u"JD1"_s << keep << u"0"_s << true << false;
        QTest::newRow("both leave a connector")
            << 1 << 1 << u"UU1"_s << keep << u"1"_s << false << false;
        QTest::newRow("both leave ground")
            << 1 << 1 << u"ZZ1"_s << keep << u"1"_s << false << false;
        QTest::newRow("Check3 leaves R renamed U")
            << 1 << 0 << u"RR1"_s << u"U7"_s << u"1"_s << false << false;
    }
    void hideRuleFollowsCheck3AndCheck4() {
        QFETCH(int, check3);
        QFETCH(int, check4);
        QFETCH(QString, tag);
        QFETCH(QString, designation);
        QFETCH(QString, present);
        QFETCH(bool, hidden);
        QFETCH(bool, line);
        EditorBench bench;
        bench.form.Picture1[bench.PaletteIndex(tag)].Visible = true;
        bench.Place(tag);
        // The test is for null, not for empty, so a data row could also ask for an empty
        // designation.
        if (!designation.isNull()) bench.Box(1, Designation).Text = designation;
        bench.Box(1, PresentFlag).Text = present;
        // Every box the layout goes through shown, so that whatever the rule hides can be seen.
        const int last = 7 + 3 * bench.Box(1, QtyPrmVBox).Text.toInt();
        for (int n = 1; n <= last; ++n) bench.Box(1, n).Visible = true;
        // Read after the placement and before the second layout: a row without a line must come
        // out of that layout with exactly this top.
        const Twips untouched = bench.Box(1, TagBox).Top;
        bench.form.Check3.Value = check3;
        bench.form.Check4.Value = check4;
        LayoutParamTable(bench.form);
        for (int n = 1; n <= last; ++n) QCOMPARE(bench.Box(1, n).Visible, !hidden);
        // Hidden rows still take their lines.
        QCOMPARE(bench.Store().TableHeight, line ? 0 : -300);
        QCOMPARE(bench.Box(1, TagBox).Top, line ? 0 : untouched);
    }

    // Rows without a line scroll as well: the connector goes from 480 to 180. Going back to 0 must
    // restore the first tops, which shows that the shift is taken from the recorded tops and does
    // not add up.
    void scrollMovesEveryRowByTheValue() {
        EditorBench bench;
        bench.Run(Steps(u"+RR1,+UU1,+RR1,+RR1"_s));
        QCOMPARE(bench.form.VScroll1.Max(), 300);
        QCOMPARE(bench.form.VScroll1.LargeChange(), 60);
        bench.form.VScroll1.SetValue(300);
        QCOMPARE(FirstLineTops(bench), (QList<int>{-300, 180, 0, 300}));
        QCOMPARE(bench.Box(1, RowNumber).Top, -600.0f);
        VerifyRecorded(bench);
        bench.form.VScroll1.SetValue(0);
        QCOMPARE(FirstLineTops(bench), (QList<int>{0, 480, 300, 600}));
    }

    // Max after a placement is the TableHeight from before it. Four resistors give heights 0, 300,
    // 600, 900 but maxima 0, 0, 300, 600; with ground first, the height of -300 shows up as the
    // maximum one placement later.
    void scrollMaxLagsOnePlacement_data() {
        QTest::addColumn<QString>("tags");
        QTest::addColumn<QList<int>>("maxima");  // after each placement
        QTest::newRow("resistors") << u"RR1,RR1,RR1,RR1"_s << QList<int>{0, 0, 300, 600};
        QTest::newRow("ground first") << u"ZZ1,RR1,VD1"_s << QList<int>{0, -300, 0};
        QTest::newRow("connector between") << u"RR1,UU1,RR1"_s << QList<int>{0, 0, 0};
    }
    void scrollMaxLagsOnePlacement() {
        QFETCH(QString, tags);
        QFETCH(QList<int>, maxima);
        EditorBench bench;
        QList<int> seen;
        for (const QString& tag : Steps(tags)) {
            bench.Place(tag);
            seen << bench.form.VScroll1.Max();
        }
        QCOMPARE(seen, maxima);
    }

    void placementOnAScrolledTableResetsIt() {
        EditorBench bench;
        bench.Run(Steps(u"+RR1,+RR1,+RR1"_s));
        bench.form.VScroll1.SetValue(300);
        // The fourth part must be laid out from scroll value 0, so its recorded top is 900 and not
        // 600.
        bench.Place(u"AD1"_s);
        QCOMPARE(bench.form.VScroll1.Value(), 0);
        QCOMPARE(bench.form.VScroll1.Max(), 600);
        QCOMPARE(FirstLineTops(bench), (QList<int>{0, 300, 600, 900}));
        QCOMPARE(bench.Store().ParamTop[4][TagBox], 900);
        VerifyRecorded(bench);
    }

    // Deleting lays the remaining rows out at unscrolled tops although the value stays 600, so the
    // boxes match the value again only after the next scroll. Row 2 stood at 300 - 600 = -300 when
    // deleted; that top becomes its recorded one, and scrolling to 300 takes it to -600.
    void deleteOnAScrolledTableKeepsTheValue() {
        EditorBench bench;
        bench.Run(Steps(u"+RR1,+RR1,+RR1,+RR1"_s));
        bench.form.VScroll1.SetValue(600);
        bench.Delete(2);
        QCOMPARE(bench.form.VScroll1.Value(), 600);
        QCOMPARE(FirstLineTops(bench), (QList<int>{0, -300, 300, 600}));
        bench.form.VScroll1.SetValue(300);
        QCOMPARE(FirstLineTops(bench), (QList<int>{-300, -600, 0, 300}));
    }

    void shownParametersBeyondTheRowsBoxesAreSkipped() {
        EditorBench bench;
        bench.Place(u"RR1"_s);
        // A resistor has two parameters, so its boxes end at 7 + 3 * 2 = 13. The layout must stop
        // there instead of reaching for box 14, and the three further parameters add no lines.
        bench.Box(1, QtyPrmVBox).Text = u"5"_s;  // only a document brings this
        LayoutParamTable(bench.form);
        QCOMPARE(bench.Store().TableHeight, 300);
        QCOMPARE(TableLines(bench.Store()), 2);
        QCOMPARE(bench.Box(1, 13).Top, 300.0f);
        QCOMPARE(bench.Store().ParamTop[1][13], 300);
        QCOMPARE(bench.Store().ParamTop[1][14], 0);
        // Max is raised by hand so that 300 lies within the scroll range. Scrolling must pass over
        // the boxes the row does not have, too.
        bench.form.VScroll1.SetMax(300);
        bench.form.VScroll1.SetValue(300);
        QCOMPARE(bench.Box(1, 13).Top, 0.0f);
        QVERIFY(!bench.Store().Prm[14].Exists(1));
    }

    void linesPastTheLastShareItsTop() {
        EditorBench bench;
        CircuitStore& store = bench.Store();
        // As a document could bring them: more one-line rows than the table has lines.
        for (int i = 1; i <= 112; ++i) {
            const int r = store.CreateRow(10);
            bench.Box(r, PresentFlag).Text = u"1"_s;
            bench.Box(r, Designation).Text = u"R"_s + QString::number(r);
            bench.Box(r, QtyPrmBox).Text = u"1"_s;
            bench.Box(r, QtyPrmVBox).Text = u"1"_s;
        }
        LayoutParamTable(bench.form);
        QCOMPARE(store.TableHeight, 32700);
        QCOMPARE(bench.Box(109, TagBox).Top, 32400.0f);
        for (int r : {110, 111, 112}) QCOMPARE(bench.Box(r, TagBox).Top, 32700.0f);
        QCOMPARE(TableLines(store), 112);
    }
};

QTEST_GUILESS_MAIN(TestParamTable)
#include "tst_paramtable.moc"
