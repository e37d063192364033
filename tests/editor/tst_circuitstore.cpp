/*
 * Checks how parts get their numbers, what clearing a circuit resets and keeps, and how a pick is
 * refused once a 16-bit counter is full. Qt Test runs a test once for each row of its _data
 * function, and each run that needs a circuit builds its own EditorBench, so no state passes
 * between rows. The numbering and clearing tests write a circuit as a short step list, which the
 * bench turns into editor calls; the results are then read straight from the store.
 */
#include "editor/circuitstore.h"

#include "editorbench.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace kor::editor;
using kor::test::EditorBench;
using kor::test::Steps;

namespace {

// Every palette item can be picked here: the series go by the tag alone.
void ShowWholePalette(Form1& form) {
    // PickPart ignores a hidden item, so a step that named one would create no part and the labels
    // after it would no longer match.
    for (auto& item : form.Picture1) item.Visible = true;
}

}  // namespace

class TestCircuitStore : public QObject {
    Q_OBJECT

private slots:
    // The second letter never decides: ED1 and ES3 both give series 1. Nothing is trimmed or
    // folded to one case, so a blank or a small letter in front gives no series.
    void kindNumberIsChosenByTheExactFirstLetter_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("series");  // 0 for none
        QTest::newRow("ED") << u"ED1"_s << 1;
        QTest::newRow("ES shares E") << u"ES3"_s << 1;
        QTest::newRow("JS") << u"JS1"_s << 2;
        QTest::newRow("RR") << u"RR1"_s << 3;
        QTest::newRow("LL") << u"LL1"_s << 4;
        QTest::newRow("CC") << u"CC1"_s << 5;
        QTest::newRow("VS") << u"VS1"_s << 6;
        QTest::newRow("AD") << u"AD1"_s << 7;
        QTest::newRow("WW") << u"WW1"_s << 8;
        QTest::newRow("FI") << u"FI1"_s << 9;
        QTest::newRow("UN shares U") << u"UN1"_s << 10;
        QTest::newRow("ZZ") << u"ZZ1"_s << 11;
        QTest::newRow("OS") << u"OS1"_s << 12;
        QTest::newRow("small r") << u"rr1"_s << 0;
        // The first letter is the Cyrillic one. It looks like the Latin E of ED1 but is another
        // character, so it matches no series.
        QTest::newRow("Cyrillic Е") << u"ЕD1"_s << 0;
        QTest::newRow("leading blank") << u" RR1"_s << 0;
        QTest::newRow("empty") << QString() << 0;
    }
    void kindNumberIsChosenByTheExactFirstLetter() {
        QFETCH(QString, tag);
        QFETCH(int, series);
        // No series is numbered 0, so 0 can stand for an empty result.
        QCOMPARE(KindNumber(tag).value_or(0), series);
    }

    void partsAreNumberedBySeries_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QStringList>("labels");  // the label of each part, in creation order
        QTest::newRow("two resistors") << u"RR1,RR1"_s << Steps(u"1,2"_s);
        QTest::newRow("series apart") << u"RR1,ED1,RR1,VD1,ED1"_s << Steps(u"1,1,2,1,2"_s);
        QTest::newRow("E shared by both kinds") << u"ED1,ES1,ED1"_s << Steps(u"1,2,3"_s);
        QTest::newRow("V and A shared") << u"VS1,VD1,AD1,AS1"_s << Steps(u"1,2,1,2"_s);
        QTest::newRow("connectors and ground numbered")
            << u"UU1,UG1,ZZ1,UN1,RR1,ZZ1"_s << Steps(u"1,2,1,3,1,2"_s);
        // Deleting part 2 does not give its number back: the counter stays at 2 and the next
        // resistor gets 3.
        QTest::newRow("deleted number kept")
            << u"+RR1,+RR1,delete 2,RR1"_s << Steps(u"1,2,3"_s);
        // The second pick makes part 2 the active one, so "place" settles part 2 while part 1
        // stays loose. Part 1 still holds number 1, and the third pick gets 3.
        QTest::newRow("never placed keeps its number") << u"RR1,RR1,place,RR1"_s << Steps(u"1,2,3"_s);
        // Only the two parts picked after the clear are left to compare, so the list has two
        // labels although five parts were picked.
        QTest::newRow("restart after clear") << u"RR1,+RR1,ED1,clear,RR1,ED1"_s << Steps(u"1,1"_s);
    }
    void partsAreNumberedBySeries() {
        QFETCH(QString, steps);
        QFETCH(QStringList, labels);
        EditorBench bench;
        ShowWholePalette(bench.form);
        bench.Run(Steps(steps));
        QCOMPARE(bench.Store().PictureCount, labels.size());
        for (int i = 1; i <= labels.size(); ++i) {
            const QString& tag = bench.Cell(i).Tag;
            QCOMPARE(bench.Store().Text2[i].Text, labels[i - 1]);
            // Parts whose tag starts with U or Z are numbered like the others, but their label
            // stays hidden. The label of a deleted part is hidden with its cell.
            const bool numberShown = !tag.startsWith(u'U') && !tag.startsWith(u'Z');
            QCOMPARE(bench.Store().Text2[i].Visible, numberShown && bench.Cell(i).Visible);
        }
    }

    void clearCircuitRemovesEverything_data() {
        QTest::addColumn<QString>("steps");
        QTest::newRow("nothing yet") << QString();
        QTest::newRow("carried") << u"RR1"_s;
        QTest::newRow("placed") << u"+RR1,+UU1,+VD1"_s;
        QTest::newRow("never placed among placed") << u"+RR1,ED1,+ZZ1"_s;
        QTest::newRow("deleted") << u"+RR1,+RR1,+RR1,delete 2"_s;
        // The last "place" clicks part 3, which "+RR1" has already placed. In idle mode that click
        // selects it, so the clear meets a selected part.
        QTest::newRow("selected") << u"+RR1,+AD1,delete 1,+RR1,place"_s;
    }
    void clearCircuitRemovesEverything() {
        QFETCH(QString, steps);
        EditorBench bench;
        bench.Run(Steps(steps));
        CircuitStore& store = bench.Store();
        // Moves the bar to its end, so that a clear which reset the position would show wherever
        // that end is not 0.
        bench.form.VScroll1.SetValue(bench.form.VScroll1.Max());
        const qint16 mode = store.EditMode;
        const qint16 active = store.ActivePart;
        const int scroll = bench.form.VScroll1.Value();

        ClearCircuit(store);

        // Parts and rows are numbered from 1, so an upper bound of 0 means that none is left.
        QCOMPARE(store.Picture2.UpperBound(), 0);
        QCOMPARE(store.Text2.UpperBound(), 0);
        for (const auto& boxes : store.Prm) QCOMPARE(boxes.UpperBound(), 0);
        QCOMPARE(store.OwnRowOf(1), 0);
        QCOMPARE(store.PartCount, 0);
        QCOMPARE(store.PictureCount, 0);
        QCOMPARE(store.TableHeight, 0);
        for (const auto& row : store.ParamTop) {
            for (qint16 top : row) QCOMPARE(top, 0);
        }
        for (qint16 last : store.KindCounter) QCOMPARE(last, 0);
        // The mode, the active part and the scroll position outlive the clear. ActivePart may
        // therefore name a part that is gone until the next pick sets it.
        QCOMPARE(store.EditMode, mode);
        QCOMPARE(store.ActivePart, active);
        QCOMPARE(bench.form.VScroll1.Value(), scroll);

        // The next pick starts afresh: part 1, number 1, no row.
        QCOMPARE(bench.Pick(u"RR1"_s), 1);
        QCOMPARE(store.Text2[1].Text, u"1"_s);
        QCOMPARE(store.OwnRowOf(1), 0);
        QCOMPARE(store.ActivePart, 1);
    }

    // After the clear ActivePart is still 3 in carry mode, but element 3 no longer exists. The
    // handlers must cope with such an index.
    void clearWhileCarryingKeepsTheModeUntilTheNextPick() {
        EditorBench bench;
        bench.Run(Steps(u"+RR1,+RR1,RR1"_s));
        ClearCircuit(bench.Store());
        QCOMPARE(bench.Store().EditMode, ModeCarry);
        QCOMPARE(bench.Store().ActivePart, 3);
        // The removed part's index no longer answers events.
        DragPart(bench.form, 3, 0, 0);
        bench.Click(3);
        DeletePart(bench.form, 3, kDeleteKey, 0);
        QCOMPARE(bench.Store().PictureCount, 0);
        QCOMPARE(bench.Store().PartCount, 0);
    }

    void pickPastA16BitCounterIsRefused_data() {
        QTest::addColumn<int>("pictureCount");
        QTest::addColumn<int>("series");  // the series set to `last`
        QTest::addColumn<int>("last");
        QTest::addColumn<bool>("refused");
        // 32767 is the largest qint16. With that many parts the next index would be 32768, so the
        // pick must be refused before anything is counted.
        QTest::newRow("part 32768") << 32767 << 3 << 0 << true;
        QTest::newRow("part 32767") << 32766 << 3 << 0 << false;
        QTest::newRow("R 32768") << 0 << 3 << 32767 << true;
        QTest::newRow("R 32767") << 0 << 3 << 32766 << false;
        // A resistor draws on series 3 alone, so a full series 1 does not stop it.
        QTest::newRow("another series full") << 0 << 1 << 32767 << false;
    }
    void pickPastA16BitCounterIsRefused() {
        QFETCH(int, pictureCount);
        QFETCH(int, series);
        QFETCH(int, last);
        QFETCH(bool, refused);
        EditorBench bench;
        CircuitStore& store = bench.Store();
        // The counters are set directly, which reaches the limit without creating thousands of
        // parts.
        store.PictureCount = static_cast<qint16>(pictureCount);
        store.KindCounter[series] = static_cast<qint16>(last);
        // Mode, active part and pointer get values that a successful pick would replace, so a
        // refusal that had already changed one of them would show.
        store.EditMode = ModeSelected;
        store.ActivePart = 7;
        bench.form.MousePointer = u"PointNN"_s;
        const auto counters = store.KindCounter;

        PickPart(bench.form, bench.prompter, bench.PaletteIndex(u"RR1"_s));

        QCOMPARE(bench.prompter.told.size(), refused ? 1 : 0);
        if (refused) {
            QCOMPARE(store.PictureCount, pictureCount);
            QVERIFY(store.KindCounter == counters);
            QCOMPARE(store.Picture2.UpperBound(), 0);
            QCOMPARE(store.Text2.UpperBound(), 0);
            QCOMPARE(store.EditMode, ModeSelected);
            QCOMPARE(store.ActivePart, 7);
            QCOMPARE(bench.form.MousePointer, u"PointNN"_s);
            return;
        }
        QCOMPARE(store.PictureCount, pictureCount + 1);
        QCOMPARE(store.ActivePart, pictureCount + 1);
        // The label takes the number after `last` when `last` was set for the resistors, for
        // example 32766 gives "32767". In the row that fills series 1 the resistor is the first of
        // its own series and gets 1.
        QCOMPARE(store.Text2[pictureCount + 1].Text, QString::number(series == 3 ? last + 1 : 1));
        QVERIFY(store.KindCounter[3] > 0);
    }
};

// Needs no display: the tests call the editor functions directly, and a QCoreApplication is
// enough. The moc include belongs below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestCircuitStore)
#include "tst_circuitstore.moc"
