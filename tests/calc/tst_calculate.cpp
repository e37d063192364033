/*
 * Runs whole calculations on small circuits and compares the meter texts, messages and editor
 * state they leave behind. Most tests build a Form1 through CircuitBuilder, hand Calculate a
 * ScriptedPrompter and read the results back from the store, since a reading is written into the
 * meter's own row. A refusal lands in `prompter.told` instead, so the reading tests check that it
 * is empty. Part rows count from 1 in the order the circuit string places them, and edits such as
 * `5:9=0` depend on that order. The decimal separator is shared state, set back around each test.
 */
#include "calc/calculate.h"

#include "../editor/editorbench.h"
#include "../support/scriptedprompter.h"
#include "circuitbuilder.h"

#include <QTest>

using namespace Qt::StringLiterals;
using kor::editor::Form1;
namespace editor = kor::editor;

namespace {

const QString kNoGround = u"Схема не имеет заземления. Введите элемент 'Заземлитель'"_s;
// The space at the end belongs to the text, as the refusal tests compare the whole message.
const QString kNotComplete = u"Схема не завершена, расчет прерван "_s;
// The common tail of a message; a case puts the part in front of it, as in `Элемент C1: `.
const QString kUngrounded =
    u"часть схемы, к которой он подключен, не соединена с заземлением "
    u"через резисторы, катушки, источники ЭДС или приборы, расчет прерван"_s;

// E1 = 1 V with 0.001 ohm inside, R1 = 1000 ohm in series, R2 = 2000 ohm from the tee U1 to
// ground: 0.6667 V across R2, 0.3333 mA.
const QString kDivider =
    u"ZZ2 0 0 | ED2 1 0 1 | RR2 2 0 1000 | US3 3 0 | RR2 4 0 2000 | ZZ4 5 0 | VD1 3 1 | ZZ1 3 2"_s;

// The Prm9 and Prm10 texts of every VD and AD row, in row order.
QStringList MeterTexts(const Form1& form) {
    QStringList texts;
    // PresentFlag is not looked at here, so the row of a deleted meter is listed too.
    for (int row = 1; row <= form.store.PartCount; ++row) {
        const QString tag = form.store.Box(row, editor::TagBox).Text;
        if (!tag.startsWith(u"VD"_s) && !tag.startsWith(u"AD"_s)) continue;
        // Value and unit are joined by one space, 667 and мВ giving `667 мВ`, so an expected text
        // fixes the prefix as well as the number.
        texts << form.store.Box(row, editor::ValueBox(1)).Text + u' ' +
                     form.store.Box(row, editor::UnitBox(1)).Text;
    }
    return texts;
}

}  // namespace

class TestCalculate : public QObject {
    Q_OBJECT

private slots:
    void init() { kor::SetDecimalSeparator(u'.'); }
    // commaDesktop switches to the comma. Qt runs cleanup after each data row, even when a
    // QCOMPARE has returned early, so the switch can't reach the next test.
    void cleanup() { kor::SetDecimalSeparator(u'.'); }

    // Expected texts from the nodal equations solved by hand; a meter shows its PlusPole's
    // potential minus the other pole's, rounded down before the sign is turned.
    void readings_data() {
        QTest::addColumn<QString>("circuit");
        QTest::addColumn<QString>("edits");
        QTest::addColumn<QStringList>("texts");
        const QString vertical = kDivider;
        // `%1` takes the direction digit of the meter's tag: `horizontal.arg(4)` places a VD4
        // between the tee and the right-hand ground.
        const QString horizontal =
            u"ZZ2 0 0 | ED2 1 0 1 | RR2 2 0 1000 | US3 3 0 | RR1 3 1 2000 | ZZ1 3 2 | VD%1 4 0 | ZZ4 5 0"_s;
        const QString seriesAmmeter =
            u"ZZ2 0 0 | ED2 1 0 1 | RR2 2 0 1000 | AD%1 3 0 | US3 4 0 | RR2 5 0 2000 | ZZ4 6 0 | VD1 4 1 | ZZ1 4 2"_s;
        const QString rungAmmeter =
            u"ZZ2 0 0 | ED2 1 0 1 | RR2 2 0 1000 | US3 3 0 | AD%1 3 1 | RR1 3 2 2000 | ZZ1 3 3 | VD2 4 0 | ZZ4 5 0"_s;
        // 1 V * 2000 / 3000 is 666.67 mV. For VD1 the difference is -666.67, which rounds down to
        // -667 and is shown as 667; for VD3 it is 666.67, which rounds down to 666 and is shown as
        // -666. Two meters on the same voltage thus differ by one in the last digit.
        QTest::newRow("voltmeter 1") << vertical << u""_s << QStringList{u"667 мВ"_s};
        QTest::newRow("voltmeter 3")
            << QString(vertical).replace(u"VD1"_s, u"VD3"_s) << u""_s << QStringList{u"-666 мВ"_s};
        QTest::newRow("voltmeter 2") << horizontal.arg(2) << u""_s << QStringList{u"-666 мВ"_s};
        QTest::newRow("voltmeter 4") << horizontal.arg(4) << u""_s << QStringList{u"667 мВ"_s};
        // The same rounding on 333.33 µA: AD2 gets 333 and shows -333, while AD4 goes from -333.33
        // down to -334 and shows 334. The ammeter's text comes first because it is placed before
        // the voltmeter.
        QTest::newRow("ammeter 2")
            << seriesAmmeter.arg(2) << u""_s << QStringList{u"-333 мкА"_s, u"667 мВ"_s};
        QTest::newRow("ammeter 4")
            << seriesAmmeter.arg(4) << u""_s << QStringList{u"334 мкА"_s, u"667 мВ"_s};
        QTest::newRow("ammeter 1")
            << rungAmmeter.arg(1) << u""_s << QStringList{u"334 мкА"_s, u"-666 мВ"_s};
        QTest::newRow("ammeter 3")
            << rungAmmeter.arg(3) << u""_s << QStringList{u"-333 мкА"_s, u"-666 мВ"_s};
        // Box 9 is the first value box, here the source's voltage. A calculated zero comes out as
        // `0 пВ`, not as the `0 В` a meter holds before a calculation.
        QTest::newRow("source at 0") << kDivider << u"2:9=0"_s << QStringList{u"0 пВ"_s};
        // 10^6 S of the inductor beside the voltmeter's 10^-8 S.
        QTest::newRow("inductor beside a voltmeter")
            << u"ZZ2 0 0 | ED2 1 0 5 | LL2 2 0 | AD2 3 0 | US3 4 0 | RR2 5 0 1000 | ZZ4 6 0 | VD1 4 1 | ZZ1 4 2"_s
            << u""_s << QStringList{u"-5 мА"_s, u"5 В"_s};
        // The crossing's S-N wire takes E1 to V1; its W-O wire lies on ground between two grounds.
        QTest::newRow("crossing keeps its wires apart")
            << u"ZZ3 1 0 | VD1 1 1 | UN1 1 2 | ZZ2 0 2 | ZZ4 2 2 | ED1 1 3 10 | ZZ1 1 4"_s << u""_s
            << QStringList{u"-10 В"_s};
        // 1 mA into R2 = 1000 ohm in series with R1 = 2000 ohm; R1 comes first in the rows and
        // R2 is renamed R1: a pair of R1's grounded pole and R2's first would lead current from
        // node 1 to ground.
        QTest::newRow("equal designations make no part between them")
            << u"ZZ2 0 0 | JD2 1 0 0.001 | RR2 4 0 2000 | RR2 2 0 1000 | US3 3 0 | ZZ4 5 0 | VD1 3 1 | ZZ1 3 2"_s
            << u"4:3=R1"_s << QStringList{u"2 В"_s};
    }
    void readings() {
        QFETCH(QString, circuit);
        QFETCH(QString, edits);
        QFETCH(QStringList, texts);
        Form1 form;
        kor::test::Build(form, circuit, edits);
        kor::test::ScriptedPrompter prompter;
        kor::calc::Calculate(form, prompter);
        QCOMPARE(prompter.told, QStringList());
        QCOMPARE(MeterTexts(form), texts);
        // A second run on the same form must give the same texts, so nothing left by the first,
        // such as pole rows or written readings, may add to the next.
        kor::calc::Calculate(form, prompter);
        QCOMPARE(MeterTexts(form), texts);
        QCOMPARE(form.store.EditMode, qint16(editor::ModeCalculated));
    }

    // On a desktop with the decimal comma, parameter texts are still read with the point, a
    // comma or a unit ending the number, while readings are written with the comma.
    // J into node 1, R and the voltmeter's 100 megaohm from node 1 to ground: J / (1/R + 1e-8).
    void commaDesktop_data() {
        QTest::addColumn<QString>("j");
        QTest::addColumn<QString>("r");
        QTest::addColumn<QString>("meter");
        QTest::addColumn<QString>("text");
        QTest::newRow("point in J") << u"1.5"_s << u"2"_s << u"VD1"_s << u"3 В"_s;
        // Reading stops at the comma: `1,5` counts as 1 A, and 1 A through 2 ohm gives 2 V, where
        // 1.5 A would give 3 V.
        QTest::newRow("comma in J ends it") << u"1,5"_s << u"2"_s << u"VD1"_s << u"2 В"_s;
        QTest::newRow("comma in R ends it") << u"0.3"_s << u"2,5"_s << u"VD1"_s << u"600 мВ"_s;
        QTest::newRow("unit after R") << u"0.015"_s << u"100 Ом"_s << u"VD1"_s << u"1,5 В"_s;
        // The `k` is not taken as a thousand: 0.5 A into 1 ohm gives 500 mV.
        QTest::newRow("prefix after R") << u"0.5"_s << u"1k"_s << u"VD1"_s << u"500 мВ"_s;
        QTest::newRow("two decimals") << u"0.00125"_s << u"1000"_s << u"VD1"_s << u"1,25 В"_s;
        QTest::newRow("two decimals, negative")
            << u"0.00125"_s << u"1000"_s << u"VD3"_s << u"-1,25 В"_s;
        QTest::newRow("one decimal") << u"0.0000125"_s << u"1000"_s << u"VD1"_s << u"12,5 мВ"_s;
    }
    void commaDesktop() {
        QFETCH(QString, j);
        QFETCH(QString, r);
        QFETCH(QString, meter);
        QFETCH(QString, text);
        // Set before Build, so that filling the catalogue and placing the parts run under the
        // comma too.
        kor::SetDecimalSeparator(u',');
        Form1 form;
        kor::test::Build(form, u"ZZ2 0 0 | JD2 1 0 | US3 2 0 | RR2 3 0 | ZZ4 4 0 | "_s + meter +
                                   u" 2 1 | ZZ1 2 2"_s);
        // J and R go straight into rows 2 and 4, because PlaceAll splits its text at spaces and
        // would cut `100 Ом` in two.
        form.store.Box(2, editor::ValueBox(1)).Text = j;
        form.store.Box(4, editor::ValueBox(1)).Text = r;
        kor::test::ScriptedPrompter prompter;
        kor::calc::Calculate(form, prompter);
        QCOMPARE(prompter.told, QStringList());
        QCOMPARE(MeterTexts(form), QStringList{text});
    }

    // Every refusal tells one message, leaves EditMode at 3 and writes no reading: the
    // grounded voltmeter V added to each circuit keeps its texts.
    void refusals_data() {
        QTest::addColumn<QString>("circuit");
        QTest::addColumn<QString>("edits");
        QTest::addColumn<QString>("message");
        // The edits clear PresentFlag on each ground, including rows 9 and 11, the two grounds
        // that refusals() adds after the divider's eight parts.
        QTest::newRow("no ground") << kDivider << u"1:0=0;6:0=0;8:0=0;9:0=0;11:0=0"_s << kNoGround;
        QTest::newRow("empty but for a deleted ground") << u""_s << u"1:0=0;3:0=0"_s << kNoGround;
        QTest::newRow("not complete") << kDivider << u"5:0=0"_s << kNotComplete;
        QTest::newRow("zero resistance")
            << kDivider << u"5:9=0"_s << u"Элемент R2: сопротивление равно нулю, расчет прерван"_s;
        // 1e-320 is not zero, but its reciprocal, 1e320, is beyond the range of a double, so it
        // has a message of its own.
        QTest::newRow("resistance too small")
            << kDivider << u"3:9=1e-320"_s
            << u"Элемент R1: сопротивление слишком мало, расчет прерван"_s;
        // A capacitor stamps no conductance, so the node between C1 and C2 would have an equation
        // of zeros.
        QTest::newRow("node between capacitors")
            << u"ZZ2 0 0 | ED2 1 0 1 | US3 2 0 | CC2 3 0 | CC2 4 0 | ZZ4 5 0 | VD1 2 1 | ZZ1 2 2"_s
            << u""_s << u"Элемент C1: "_s + kUngrounded;
        QTest::newRow("node behind a current source")
            << u"ZZ2 0 0 | JD2 1 0 1 | CC2 2 0 | ZZ4 3 0"_s << u""_s
            << u"Элемент J1: "_s + kUngrounded;
        // The loop has no ground of its own. The grounds that refusals() adds carry it past the
        // no-ground check, so the search for a path to ground has to find it.
        QTest::newRow("floating loop")
            << u"UG3 0 4 | UG4 1 4 | JD1 0 5 | RR1 1 5 | UG2 0 6 | UG1 1 6"_s << u""_s
            << u"Элемент J1: "_s + kUngrounded;
        // With nothing but wires there is no part to name, so the message lacks the `Элемент`
        // opening.
        QTest::newRow("floating wires only")
            << u"UG3 0 4 | UG4 1 4 | UG2 0 5 | UG1 1 5"_s << u""_s
            << u"Часть схемы не соединена с заземлением через резисторы, катушки, источники ЭДС "
               u"или приборы, расчет прерван"_s;
        // 1/100 and 1/-100 add up to 0 S at the node, so the 1 A has nowhere to go although each
        // resistor is accepted by itself.
        QTest::newRow("conductances cancel")
            << u"ZZ2 0 0 | JD2 1 0 1 | US3 2 0 | RR2 3 0 100 | ZZ4 4 0 | RR1 2 1 -100 | ZZ1 2 2"_s
            << u""_s
            << u"Система уравнений схемы не имеет конечного решения, проверьте значения "
               u"параметров, расчет прерван"_s;
        // 1e300 V times the source's 1000 S is still a finite number, so stamping accepts it and
        // the refusal comes from the reading.
        QTest::newRow("reading too large")
            << kDivider << u"2:9=1e300"_s
            << u"Элемент V1: показание слишком велико, расчет прерван"_s;
        QTest::newRow("PresentFlag not a number")
            << kDivider << u"5:0=x"_s
            << u"Элемент R2: признак наличия в схеме не является числом, расчет прерван"_s;
        QTest::newRow("CellTop not a number")
            << kDivider << u"5:4="_s
            << u"Элемент R2: положение на поле не является числом, расчет прерван"_s;
        // Letters O stand where 2400, column 3 times 800 twips, has its zeros. A position must be
        // a number as a whole; a leading number is not enough, as it is for a parameter value.
        QTest::newRow("CellLeft not a number")
            << kDivider << u"4:5=24OO"_s
            << u"Элемент U1: положение на поле не является числом, расчет прерван"_s;
        // A CellTop that is no number must not matter once PresentFlag is 0: the open circuit is
        // reported, not the position.
        QTest::newRow("deleted part is not read") << kDivider << u"5:0=0;5:4=x"_s << kNotComplete;
        QTest::newRow("meter's RowNumber names no row")
            << kDivider << u"7:1=99"_s
            << u"Элемент V1: строка параметров повреждена, расчет прерван"_s;
    }
    void refusals() {
        QFETCH(QString, circuit);
        QFETCH(QString, edits);
        QFETCH(QString, message);
        Form1 form;
        // The added voltmeter stands in column 9, clear of the circuits above, between two
        // grounds.
        kor::test::Build(form, circuit + u"| ZZ3 9 0 | VD1 9 1 | ZZ1 9 2"_s, edits);
        // Its lower ground is placed last, so the voltmeter is the row before it: row 10 of 11
        // with the divider.
        const int meter = form.store.PartCount - 1;
        // With both poles on ground a reading would be zero, so 7 кВ is still there afterwards
        // just when nothing was written.
        form.store.Box(meter, editor::ValueBox(1)).Text = u"7"_s;
        form.store.Box(meter, editor::UnitBox(1)).Text = u"кВ"_s;
        // Starting in ModeCarry makes the change to ModeCalculated visible.
        form.store.EditMode = editor::ModeCarry;
        kor::test::ScriptedPrompter prompter;
        kor::calc::Calculate(form, prompter);
        QCOMPARE(prompter.told, QStringList{message});
        QCOMPARE(form.store.EditMode, qint16(editor::ModeCalculated));
        QCOMPARE(form.store.Box(meter, editor::ValueBox(1)).Text, u"7"_s);
        QCOMPARE(form.store.Box(meter, editor::UnitBox(1)).Text, u"кВ"_s);
    }

    // Nothing placed, or everything removed by "New": the no-ground message alone, whatever the
    // editor was doing, and no pole row left from an earlier calculation. The steps run after
    // the divider, when `divider` is set, was calculated: "RR1" picks and carries a resistor,
    // "+RR1" places one, "select N" selects part N, "clear" is "New".
    void emptyCircuit_data() {
        QTest::addColumn<bool>("divider");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<qint16>("modeBefore");
        QTest::newRow("fresh window") << false << u""_s << qint16(editor::ModeIdle);
        QTest::newRow("fresh window, part carried")
            << false << u"RR1"_s << qint16(editor::ModeCarry);
        // "New" leaves EditMode as it finds it: here the mode is still the one set by the
        // divider's calculation.
        QTest::newRow("New") << true << u"clear"_s << qint16(editor::ModeCalculated);
        QTest::newRow("New while carrying") << true << u"RR1,clear"_s << qint16(editor::ModeCarry);
        QTest::newRow("carrying after New") << true << u"clear,RR1"_s << qint16(editor::ModeCarry);
        QTest::newRow("New with a part selected")
            << true << u"+RR1,select 1,clear"_s << qint16(editor::ModeSelected);
    }
    void emptyCircuit() {
        QFETCH(bool, divider);
        QFETCH(QString, steps);
        QFETCH(qint16, modeBefore);
        kor::test::EditorBench bench;
        editor::CircuitStore& store = bench.Store();
        if (divider) {
            kor::test::CircuitBuilder(bench.form).PlaceAll(kDivider);
            kor::calc::Calculate(bench.form, bench.prompter);
            QCOMPARE(MeterTexts(bench.form), QStringList{u"667 мВ"_s});
        }
        bench.Run(kor::test::Steps(steps));
        QCOMPARE(store.PartCount, qint16(0));
        QCOMPARE(store.EditMode, modeBefore);
        // Calculate must leave the picture count and the active part alone, so both are noted
        // after the steps and compared at the end.
        const qint16 parts = store.PictureCount;
        const qint16 active = store.ActivePart;

        // A new prompter keeps messages from the steps and the divider's calculation out of the
        // check.
        kor::test::ScriptedPrompter prompter;
        kor::calc::Calculate(bench.form, prompter);
        QCOMPARE(prompter.told, QStringList{kNoGround});
        QCOMPARE(prompter.asked, QStringList());
        QCOMPARE(store.EditMode, qint16(editor::ModeCalculated));
        // PoleList may keep its length as long as each row is back to its default value.
        for (const editor::PoleListRow& row : bench.form.PoleList) {
            QCOMPARE(row, editor::PoleListRow{});
        }
        QCOMPARE(store.PartCount, qint16(0));
        QCOMPARE(store.PictureCount, parts);
        QCOMPARE(store.ActivePart, active);
    }

    // With Check1 at 0, Calculate ends without a message and writes no reading: `0 В` is the text
    // the meter had after Build, as a calculated zero would read `0 пВ`.
    void outsideDcModeNumbersOnly() {
        Form1 form;
        kor::test::Build(form, kDivider);
        form.Check1.Value = 0;
        kor::test::ScriptedPrompter prompter;
        kor::calc::Calculate(form, prompter);
        QCOMPARE(prompter.told, QStringList());
        QCOMPARE(MeterTexts(form), QStringList{u"0 В"_s});
        QCOMPARE(form.PoleList[2][6], u"0"_s);
    }

    // More than 200 pole rows.
    void twoHundredPartsOfFourPoles() {
        Form1 form;
        editor::BuildCatalog(form);
        kor::test::CircuitBuilder(form).PlaceCrossRail();
        QCOMPARE(form.store.PartCount, qint16(200));
        kor::test::ScriptedPrompter prompter;
        kor::calc::Calculate(form, prompter);
        QCOMPARE(prompter.told, QStringList());
        // The 193 crosses alone give 772 pole rows; the source, three resistors and the ammeter
        // bring 10 more, which makes 782 before the grounds.
        QVERIFY(form.PoleList.size() > 780);
        // 10 V over 3000.002 ohm, with 0.001 ohm each in source and ammeter, is 3.3333 mA, rounded
        // down to 3.33 before the sign is turned.
        QCOMPARE(MeterTexts(form), QStringList{u"-3.33 мА"_s});
    }

    void generatedLaddersCalculate_data() {
        QTest::addColumn<int>("parts");
        // 14 is the smallest ladder: four end parts and one section of ten. 25 makes two sections
        // and puts the odd part into the last wire run; a voltmeter rung first appears with the
        // second section.
        for (const int parts : {14, 25, 50, 100, 200}) QTest::addRow("%d parts", parts) << parts;
    }
    void generatedLaddersCalculate() {
        QFETCH(int, parts);
        Form1 form;
        editor::BuildCatalog(form);
        kor::test::CircuitBuilder(form).PlaceLadder(parts);
        QCOMPARE(form.store.PartCount, parts);
        kor::test::ScriptedPrompter prompter;
        kor::calc::Calculate(form, prompter);
        QCOMPARE(prompter.told, QStringList());
        // The ladder's meters are all voltmeters, so each text must end in the Cyrillic volt
        // letter, whatever its prefix.
        for (const QString& text : MeterTexts(form))
            QVERIFY2(text.endsWith(u'В'), qPrintable(text));
        // The last meter is the VD2 closing the rail; `0 В` would mean its text was left as
        // placed.
        QVERIFY(MeterTexts(form).last() != u"0 В"_s);
    }
};

QTEST_GUILESS_MAIN(TestCalculate)
#include "tst_calculate.moc"
