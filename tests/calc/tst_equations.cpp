/*
 * Checks how parts enter the nodal equations: which conductances and source currents StampParts
 * adds, which parameter texts it refuses, and how UpdatePoleSign picks a pole's sign. Prepare
 * places the parts in the store and takes their pole rows from BuildPoleList, but writes the node
 * numbers itself, so a case can put a part between chosen nodes without a finished circuit. The
 * order matters: pole rows first, then node numbers, then SizeEquations, and StampParts last. The
 * row and column of node 0 must stay zero.
 */
#include "calc/equations.h"

#include "circuitbuilder.h"

#include <QTest>

using namespace Qt::StringLiterals;
using kor::calc::Calculation;
using kor::editor::Form1;
namespace calc = kor::calc;

namespace {

// The parts' pole rows as BuildPoleList gives them, then on the nodes given, in row order;
// three nodes, 0 the ground.
Calculation Prepare(Form1& form, const QString& circuit, const QString& edits,
                    const QList<int>& nodes) {
    kor::test::Build(form, circuit, edits);
    Calculation result;
    // If BuildPoleList refuses, the result goes back without node numbers and before
    // SizeEquations.
    if (calc::BuildPoleList(form, result)) return result;
    for (int r = 1; r <= result.PoleCount; ++r) {
        // `value` returns 0 past the end of the list, so a pole row without a given node lands on
        // ground.
        form.PoleList[r][calc::NodeNo] = kor::NumberText(nodes.value(r - 1));
    }
    // The cases use nodes 0 to 2, while stamps() reads row and column 0 at indices 0 to 3, so the
    // count must not be lowered without changing that loop.
    result.NodeCount = 4;
    calc::SizeEquations(result);
    return result;
}

}  // namespace

class TestEquations : public QObject {
    Q_OBJECT

private slots:
    void init() { kor::SetDecimalSeparator(u'.'); }

    // A conductance G between nodes a and b appears as G at (a, a) and (b, b) and as -G at (a, b)
    // and (b, a), without the entries that fall on node 0. So 100 ohm from node 1 to ground leaves
    // 0.01 at (1, 1) alone.
    void stamps_data() {
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("edits");
        QTest::addColumn<QList<int>>("nodes");  // of its first and second pole row
        QTest::addColumn<QList<double>>("g");   // CondMatrix(1, 1), (1, 2), (2, 1), (2, 2)
        QTest::addColumn<QList<double>>("j");   // SourceVector(1), (2)
        using L = QList<double>;
        QTest::newRow("RR 100 ohm to ground")
            << u"RR1 0 0 100"_s << u""_s << QList{1, 0} << L{0.01, 0, 0, 0} << L{0, 0};
        QTest::newRow("RR negative as it is")
            << u"RR1 0 0 -100"_s << u""_s << QList{1, 2} << L{-0.01, 0.01, 0.01, -0.01} << L{0, 0};
        QTest::newRow("RR by its leading number")
            << u"RR1 0 0 1,5"_s << u""_s << QList{0, 1} << L{1, 0, 0, 0} << L{0, 0};
        // The source counts as its inner 0.001 ohm, that is 1000 S, with a current of E * 1000
        // into the plus pole's node: 1 V gives 1000 in both places.
        QTest::newRow("ED 1, N at node 1")
            << u"ED1 0 0 1"_s << u""_s << QList{0, 1} << L{1000, 0, 0, 0} << L{1000, 0};
        QTest::newRow("ED 3, S at node 1")
            << u"ED3 0 0 1"_s << u""_s << QList{0, 1} << L{1000, 0, 0, 0} << L{1000, 0};
        QTest::newRow("ED 3, N at node 1")
            << u"ED3 0 0 1"_s << u""_s << QList{1, 0} << L{1000, 0, 0, 0} << L{-1000, 0};
        QTest::newRow("ED 1 between two nodes") << u"ED1 0 0 2"_s << u""_s << QList{1, 2}
                                                << L{1000, -1000, -1000, 1000} << L{-2000, 2000};
        // A current source adds no conductance: its 2 A leave node 1 at the minus pole and enter
        // node 2 at the plus pole.
        QTest::newRow("JD 2, W at 1 and O at 2")
            << u"JD2 0 0 2"_s << u""_s << QList{1, 2} << L{0, 0, 0, 0} << L{-2, 2};
        QTest::newRow("LL whatever its L")
            << u"LL1 0 0 5"_s << u""_s << QList{1, 2} << L{1e6, -1e6, -1e6, 1e6} << L{0, 0};
        QTest::newRow("CC open") << u"CC1 0 0"_s << u""_s << QList{1, 2} << L{0, 0, 0, 0}
                                 << L{0, 0};
        // The two dashes keep the first two catalogue values; the third is the inner resistance,
        // and 100 megaohm is 1e8 ohm or 1e-8 S.
        QTest::newRow("VD in megaohms")
            << u"VD1 0 0 - - 100"_s << u""_s << QList{1, 0} << L{1e-8, 0, 0, 0} << L{0, 0};
        QTest::newRow("AD in ohms")
            << u"AD1 0 0"_s << u""_s << QList{1, 2} << L{1000, -1000, -1000, 1000} << L{0, 0};
        // On one node the two G and two -G entries meet at (1, 1) and come to nothing.
        QTest::newRow("RR both poles on one node")
            << u"RR1 0 0 100"_s << u""_s << QList{1, 1} << L{0, 0, 0, 0} << L{0, 0};
        QTest::newRow("ED both poles on one node")
            << u"ED1 0 0 1"_s << u""_s << QList{2, 2} << L{0, 0, 0, 0} << L{0, 0};
        QTest::newRow("RR both poles on ground")
            << u"RR1 0 0 100"_s << u""_s << QList{0, 0} << L{0, 0, 0, 0} << L{0, 0};
        QTest::newRow("AC and other kinds stamp nothing")
            << u"ES1 0 0 | VS1 1 0 | AS1 2 0 | WW1 3 0 | UU1 4 0"_s << u""_s
            << QList{1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1} << L{0, 0, 0, 0} << L{0, 0};
        // Equal designations: the last pole of the first and the first of the second are no pair.
        QTest::newRow("edited equal designations")
            << u"RR1 0 0 100 | RR1 3 3 100"_s << u"2:3=R1"_s << QList{0, 1, 2, 0}
            << L{0.01, 0, 0, 0.01} << L{0, 0};
    }
    void stamps() {
        QFETCH(QString, part);
        QFETCH(QString, edits);
        QFETCH(QList<int>, nodes);
        QFETCH(QList<double>, g);
        QFETCH(QList<double>, j);
        Form1 form;
        Calculation calc = Prepare(form, part, edits, nodes);
        QVERIFY(!calc::StampParts(form.PoleList, form.store, calc));
        for (int i = 0; i < 4; ++i) {
            // Compared with 0.0, QCOMPARE's relative tolerance is of no help, so these entries
            // must be exactly zero.
            QCOMPARE(calc.CondMatrix(0, i), 0.0);
            QCOMPARE(calc.CondMatrix(i, 0), 0.0);
        }
        QCOMPARE(calc.SourceVector[0], 0.0);
        QCOMPARE(calc.CondMatrix(1, 1), g[0]);
        // For the equal designations, a pair made of pole rows 2 and 3 would show here as -0.01,
        // between nodes 1 and 2.
        QCOMPARE(calc.CondMatrix(1, 2), g[1]);
        QCOMPARE(calc.CondMatrix(2, 1), g[2]);
        QCOMPARE(calc.CondMatrix(2, 2), g[3]);
        QCOMPARE(calc.SourceVector[1], j[0]);
        QCOMPARE(calc.SourceVector[2], j[1]);
    }

    void refusals_data() {
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("edits");
        QTest::addColumn<QString>("refusal");
        const QString zero = u"сопротивление равно нулю, расчет прерван"_s;
        const QString tiny = u"сопротивление слишком мало, расчет прерван"_s;
        const QString damaged = u"строка параметров повреждена, расчет прерван"_s;
        QTest::newRow("RR 0") << u"RR1 0 0 0"_s << u""_s << u"Элемент R1: "_s + zero;
        // A text with no leading number reads as 0 and is refused like a typed zero.
        QTest::newRow("RR no number") << u"RR1 0 0 Ом"_s << u""_s << u"Элемент R1: "_s + zero;
        QTest::newRow("RR minus 0") << u"RR1 0 0 -0"_s << u""_s << u"Элемент R1: "_s + zero;
        QTest::newRow("RR too small") << u"RR1 0 0 1e-320"_s << u""_s << u"Элемент R1: "_s + tiny;
        QTest::newRow("VD 0") << u"VD1 0 0 - - 0"_s << u""_s << u"Элемент V1: "_s + zero;
        QTest::newRow("VD too small")
            << u"VD1 0 0 - - 1e-320"_s << u""_s << u"Элемент V1: "_s + tiny;
        QTest::newRow("AD 0") << u"AD1 0 0 - - 0"_s << u""_s << u"Элемент A1: "_s + zero;
        // 1e306 fits a double, but multiplied by 1000 S it would be 1e309, past the limit of about
        // 1.8e308.
        QTest::newRow("ED too large") << u"ED1 0 0 1e306"_s << u""_s
                                      << u"Элемент E1: значение источника слишком велико, "
                                         u"расчет прерван"_s;
        QTest::newRow("JD infinite") << u"JD1 0 0 1e999"_s << u""_s
                                     << u"Элемент J1: значение источника слишком велико, "
                                        u"расчет прерван"_s;
        QTest::newRow("RowNumber past the rows")
            << u"RR1 0 0"_s << u"1:1=7"_s << u"Элемент R1: "_s + damaged;
        QTest::newRow("RowNumber 0") << u"RR1 0 0"_s << u"1:1=0"_s << u"Элемент R1: "_s + damaged;
        // RowNumber 2 leads R1 to the wire's row. That row exists but has no value box, so
        // checking the row number against the row count is not enough.
        QTest::newRow("row without its value box")
            << u"RR1 0 0 | UU1 1 0"_s << u"1:1=2"_s << u"Элемент R1: "_s + damaged;
        // With an empty designation the message falls back on the row number to name the part.
        QTest::newRow("no designation")
            << u"RR1 0 0 0"_s << u"1:3="_s << u"Элемент в строке 1: "_s + zero;
    }
    void refusals() {
        QFETCH(QString, part);
        QFETCH(QString, edits);
        QFETCH(QString, refusal);
        Form1 form;
        Calculation calc = Prepare(form, part, edits, {1, 2, 1, 2});
        // When nothing is refused `value_or` gives an empty string, which differs from each
        // expected message and so fails the case.
        QCOMPARE(calc::StampParts(form.PoleList, form.store, calc).value_or(QString()), refusal);
    }

    void poleSign_data() {
        QTest::addColumn<QString>("digit");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        // In the eight rows that expect a sign to be written, `before` is the opposite of `after`,
        // so a call that did nothing would show. The plus pole moves N, O, S, W as the digit goes
        // from 1 to 4.
        QTest::newRow("1 N plus") << u"1"_s << u"N"_s << -1 << 1;
        QTest::newRow("1 S minus") << u"1"_s << u"S"_s << 1 << -1;
        QTest::newRow("2 O plus") << u"2"_s << u"O"_s << -1 << 1;
        QTest::newRow("2 W minus") << u"2"_s << u"W"_s << 1 << -1;
        QTest::newRow("3 S plus") << u"3"_s << u"S"_s << -1 << 1;
        QTest::newRow("3 N minus") << u"3"_s << u"N"_s << 1 << -1;
        QTest::newRow("4 W plus") << u"4"_s << u"W"_s << -1 << 1;
        QTest::newRow("4 O minus") << u"4"_s << u"O"_s << 1 << -1;
        // From here on the digit and letter name no pole on the part's axis, and the sign passed
        // in must come back unchanged.
        QTest::newRow("side letter kept") << u"1"_s << u"W"_s << -1 << -1;
        QTest::newRow("other digit kept") << u"5"_s << u"N"_s << -1 << -1;
        QTest::newRow("lower case kept") << u"1"_s << u"n"_s << -1 << -1;
        QTest::newRow("empty kept") << u""_s << u""_s << 1 << 1;
    }
    void poleSign() {
        QFETCH(QString, digit);
        QFETCH(QString, letter);
        QFETCH(int, before);
        QFETCH(int, after);
        int sign = before;
        calc::UpdatePoleSign(digit, letter, sign);
        QCOMPARE(sign, after);
    }
};

// Runs on a QCoreApplication, without a display. The moc include after it is needed because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestEquations)
#include "tst_equations.moc"
