/*
 * Checks how ShowReadings turns node potentials into the value and unit texts of the meters'
 * boxes. Prepare stands in for numbering and solving: it builds the pole rows, then sets their
 * nodes and the potentials by hand, so a case needs just a meter and a potential difference.
 * ScaleValue and PrefixLetter are also checked directly on the same reading, before its sign is
 * turned for display. Further cases cover the decimal separator, parts that are not meters, and
 * readings too large to show.
 */
#include "calc/readings.h"

#include "circuitbuilder.h"

#include <QTest>

using namespace Qt::StringLiterals;
using kor::calc::Calculation;
using kor::editor::Form1;
namespace calc = kor::calc;
namespace editor = kor::editor;

namespace {

// The parts' pole rows on nodes 1, 2, 1, 2 ... with node 1 at potential d and node 2 at 0.
Calculation Prepare(Form1& form, const QString& circuit, double d) {
    kor::test::Build(form, circuit);
    Calculation result;
    if (calc::BuildPoleList(form, result)) return result;
    for (int r = 1; r <= result.PoleCount; ++r) {
        // Odd rows go to node 1 and even rows to node 2, so a two-pole part has d across it
        // wherever it lies, provided the parts before it have an even number of poles.
        form.PoleList[r][calc::NodeNo] = r % 2 == 1 ? u"1"_s : u"2"_s;
    }
    // Three nodes counting ground, whose potential is index 0. Node 2 is a separate node that also
    // lies at 0.
    result.NodeCount = 3;
    result.solver.NodePotential = {0.0, d, 0.0};
    return result;
}

}  // namespace

class TestReadings : public QObject {
    Q_OBJECT

private slots:
    // The separator is shared state. Resetting it before each test function and data row keeps the
    // comma set in systemDecimalSeparator out of the other cases.
    void init() { kor::SetDecimalSeparator(u'.'); }

    // d is the first pole row's potential minus the second's: the meter shows its negative
    // (its second pole is the PlusPole), scaled and rounded before the sign is turned.
    void readings_data() {
        QTest::addColumn<QString>("meter");
        QTest::addColumn<double>("d");
        QTest::addColumn<float>("scaled");  // ScaleValue of the reading
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("value");  // Prm9
        QTest::addColumn<QString>("unit");   // Prm10
        const QString v = u"VD1"_s;
        // Zero takes the smallest prefix, pico, and is shown as "0" for both signs of d, never as
        // "-0".
        QTest::newRow("0") << v << 0.0 << 0.0f << u"п"_s << u"0"_s << u"пВ"_s;
        QTest::newRow("-0") << v << -0.0 << 0.0f << u"п"_s << u"0"_s << u"пВ"_s;
        QTest::newRow("12.34") << v << -12.34 << -12.3f << u""_s << u"12.3"_s << u"В"_s;
        QTest::newRow("-12.34") << v << 12.34 << 12.3f << u""_s << u"-12.3"_s << u"В"_s;
        // Rounding goes down before the sign is turned, so the two directions differ: d = -123.7
        // becomes -124 and shows 124, while d = 123.7 becomes 123 and shows -123.
        QTest::newRow("123.7 down") << v << -123.7 << -124.0f << u""_s << u"124"_s << u"В"_s;
        QTest::newRow("-123.7 down") << v << 123.7 << 123.0f << u""_s << u"-123"_s << u"В"_s;
        QTest::newRow("998.9") << v << -998.9 << -999.0f << u""_s << u"999"_s << u"В"_s;
        // The step to the next prefix comes at 999, not at 1000: 998.9 stays in volts as 999,
        // while 999.0 becomes 0.999 kilo and is rounded to 1.
        QTest::newRow("999 kilo") << v << -999.0 << -1.0f << u"к"_s << u"1"_s << u"кВ"_s;
        QTest::newRow("1000") << v << -1000.0 << -1.0f << u"к"_s << u"1"_s << u"кВ"_s;
        QTest::newRow("999.5") << v << 999.5 << 1.0f << u"к"_s << u"-1"_s << u"кВ"_s;
        QTest::newRow("999999 mega") << v << 999999.0 << 1.0f << u"М"_s << u"-1"_s << u"МВ"_s;
        QTest::newRow("999999999 giga") << v << 999999999.0 << 1.0f << u"Г"_s << u"-1"_s << u"ГВ"_s;
        // Giga is the largest prefix, so the number itself grows beyond 999.
        QTest::newRow("5e12") << v << -5e12 << -5000.0f << u"Г"_s << u"5000"_s << u"ГВ"_s;
        QTest::newRow("1 no prefix") << v << -1.0 << -1.0f << u""_s << u"1"_s << u"В"_s;
        QTest::newRow("0.5 milli") << v << -0.5 << -500.0f << u"м"_s << u"500"_s << u"мВ"_s;
        QTest::newRow("0.25") << v << -0.25 << -250.0f << u"м"_s << u"250"_s << u"мВ"_s;
        QTest::newRow("0.001") << v << -0.001 << -1.0f << u"м"_s << u"1"_s << u"мВ"_s;
        QTest::newRow("micro") << v << -2.5e-6 << -2.5f << u"мк"_s << u"2.5"_s << u"мкВ"_s;
        QTest::newRow("nano") << v << -3.3e-8 << -33.0f << u"н"_s << u"33"_s << u"нВ"_s;
        // Nothing lies below pico: 4e-15 is 0.004 pico and rounds to 0.
        QTest::newRow("4e-15 pico") << v << 4e-15 << 0.0f << u"п"_s << u"0"_s << u"пВ"_s;
        QTest::newRow("1e-13") << v << 1e-13 << 0.1f << u"п"_s << u"-0.1"_s << u"пВ"_s;
        // An ammeter's current is its voltage divided by 0.001: -0.012 gives -12, shown as 12.
        QTest::newRow("ammeter d / 0.001")
            << u"AD1"_s << -0.012 << -12.0f << u""_s << u"12"_s << u"А"_s;
        QTest::newRow("ammeter milli") << u"AD1"_s << 5e-6 << 5.0f << u"м"_s << u"-5"_s << u"мА"_s;
    }
    void readings() {
        QFETCH(QString, meter);
        QFETCH(double, d);
        QFETCH(float, scaled);
        QFETCH(QString, prefix);
        QFETCH(QString, value);
        QFETCH(QString, unit);
        // Must follow the ammeter's own conversion, because ScaleValue and PrefixLetter take the
        // finished reading and not the potential difference.
        const double reading = meter == u"AD1"_s ? d / 0.001 : d;
        QCOMPARE(calc::ScaleValue(reading), scaled);
        QCOMPARE(calc::PrefixLetter(reading), prefix);
        Form1 form;
        Calculation calc = Prepare(form, meter + u" 0 0"_s, d);
        QVERIFY(!calc::ShowReadings(form.PoleList, form.store, calc));
        QCOMPARE(form.store.Box(1, editor::ValueBox(1)).Text, value);
        QCOMPARE(form.store.Box(1, editor::UnitBox(1)).Text, unit);
    }

    void systemDecimalSeparator() {
        kor::SetDecimalSeparator(u',');
        Form1 form;
        Calculation calc = Prepare(form, u"VD1 0 0"_s, -12.34);
        QVERIFY(!calc::ShowReadings(form.PoleList, form.store, calc));
        QCOMPARE(form.store.Box(1, editor::ValueBox(1)).Text, u"12,3"_s);
    }

    void otherKindsKeepTheirBoxes() {
        Form1 form;
        // VS and AS share their first letter with the meters VD and AD, and d is not 0, so a match
        // on that letter alone would overwrite their boxes.
        Calculation calc = Prepare(form, u"VS1 0 0 | AS1 1 0 | WW1 2 0 | RR1 3 0"_s, 5.0);
        QVERIFY(!calc::ShowReadings(form.PoleList, form.store, calc));
        for (int row = 1; row <= 4; ++row) {
            const int kind = *form.Catalog.FindKindRow(form.store.Box(row, editor::TagBox).Text);
            // The expected texts are the catalog's defaults for the kind; a box's catalog column
            // is its number less 4, so Prm9 is column 5.
            QCOMPARE(form.store.Box(row, editor::ValueBox(1)).Text,
                     form.Catalog.Cell(kind, editor::ValueBox(1) - 4));
            QCOMPARE(form.store.Box(row, editor::UnitBox(1)).Text,
                     form.Catalog.Cell(kind, editor::UnitBox(1) - 4));
        }
    }

    // Nothing is written when any reading cannot be shown, the first meter's included.
    void readingTooLargeWritesNothing_data() {
        QTest::addColumn<QString>("meter");
        QTest::addColumn<double>("d");
        QTest::addColumn<QString>("name");
        // Even in giga, 1e300 is 1e291, far above the float limit of about 3.4e38.
        QTest::newRow("beyond single precision") << u"VD1"_s << -1e300 << u"V2"_s;
        // 1e306 is still a valid double, but divided by 0.001 it exceeds the limit of about
        // 1.8e308 and becomes infinite.
        QTest::newRow("ammeter current overflows") << u"AD1"_s << 1e306 << u"A1"_s;
    }
    void readingTooLargeWritesNothing() {
        QFETCH(QString, meter);
        QFETCH(double, d);
        QFETCH(QString, name);
        Form1 form;
        Calculation calc = Prepare(form, u"VD1 5 5 | "_s + meter + u" 0 0"_s, d);
        // Both poles of the first meter now lie on node 2, so its own reading is showable and the
        // refusal must come from the second meter.
        form.PoleList[1][calc::NodeNo] = u"2"_s;  // the first voltmeter reads 0
        const calc::Refusal refusal = calc::ShowReadings(form.PoleList, form.store, calc);
        QCOMPARE(refusal.value_or(QString()),
                 u"Элемент "_s + name + u": показание слишком велико, расчет прерван"_s);
        QCOMPARE(form.store.Box(1, editor::ValueBox(1)).Text, u"0"_s);
        // The unit is the telling check: a written reading of 0 would also give the value "0", but
        // with the unit "пВ".
        QCOMPARE(form.store.Box(1, editor::UnitBox(1)).Text, u"В"_s);
        QCOMPARE(form.store.Box(2, editor::ValueBox(1)).Text, u"0"_s);
    }
};

QTEST_GUILESS_MAIN(TestReadings)
#include "tst_readings.moc"
