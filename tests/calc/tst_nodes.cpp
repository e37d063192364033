/*
 * Builds small circuits in a Form1, turns them into pole rows with BuildPoleList and checks the
 * node numbers NumberNodes writes there, along with the refusals of NumberNodes and
 * CheckNodeParity. Fixed circuits spell out their expected numbers; random ones are numbered
 * twice, by NumberNodes and by the slow SweepNumbering on a copy, and must agree row for row. Rows
 * count from 1, -1 marks a pole without a node, and node 0 is ground. BuildPoleList has to run
 * first, because it supplies the rows and the PoleCount that numbering works on.
 */
#include "calc/polelist.h"

#include "circuitbuilder.h"

#include <QRandomGenerator>
#include <QStringList>
#include <QTest>

using namespace Qt::StringLiterals;
using kor::calc::Calculation;
using kor::calc::PoleRows;
using kor::editor::Form1;
namespace calc = kor::calc;

namespace {

const QString kNoGround = u"Схема не имеет заземления. Введите элемент 'Заземлитель'"_s;
// The trailing blank belongs to the expected text, since refusals are compared whole.
const QString kNotComplete = u"Схема не завершена, расчет прерван "_s;

// The numbering by sweeps, as it is defined: the reference for the flood. Node numbers are
// kept beside the texts so that the quadratic passes stay affordable in a debug build.
class SweepNumbering {
public:
    // The list is held by reference and its NodeNo texts are overwritten by Run, so callers pass a
    // copy. Slot 0 of both vectors is unused, which lets them share the 1-based row index.
    SweepNumbering(PoleRows& list, int count, const kor::editor::PoleTable& poles)
        : m_list(list), m_count(count), m_node(count + 1, -1), m_wire(count + 1, 0) {
        for (int r = 1; r <= count; ++r) {
            // the crossing "WO&SN" has two wires
            const QString polus =
                poles.FindPoleRow(list[r][calc::PartKey].section(u'/', 0, 0)).value_or(QString());
            // The wire number is the count of '&' before the pole's letter: in "WO&SN", W and O
            // get 0, S and N get 1. A tag without an entry gives an empty text and therefore wire
            // 0.
            m_wire[r] =
                static_cast<int>(polus.left(polus.indexOf(list[r][calc::PoleLetter])).count(u'&'));
        }
    }

    // NodeCount, or 0 for a circuit without ground.
    int Run() {
        bool grounded = false;
        for (int j = 1; j <= m_count; ++j) {
            // Every ground pole starts on node 0, so separate grounds become one node without
            // touching.
            if (m_list[j][calc::PartKey].startsWith(u'Z')) grounded = Give(j, 0);
        }
        if (!grounded) return 0;
        for (int current = 0;; ++current) {
            // Sweeps repeat until neither pass changes a row, because a pole reached by contact
            // can open a connector and the reverse. This ends, as a row is numbered only while it
            // holds -1.
            bool changed = true;
            while (changed) {
                changed = ConnectorPass(current);
                // The call stands left of || so that the contact sweep runs even when the
                // connector sweep has already changed something.
                changed = ContactPass(current) || changed;
            }
            // The next node starts at the lowest row still without a number, which fixes the order
            // of the numbers and not just the grouping. With no such row left, the numbers run
            // from 0 to current, hence current + 1 nodes.
            int next = 1;
            while (next <= m_count && m_node[next] != -1) ++next;
            if (next > m_count) return current + 1;
            Give(next, current + 1);
        }
    }

private:
    // Writes number and text together, as the sweeps read m_node while the test compares NodeNo.
    // The constant true lets callers record the change in the same statement.
    bool Give(int row, int node) {
        m_node[row] = node;
        m_list[row][calc::NodeNo] = kor::NumberText(node);
        return true;
    }

    // Only the row the spread starts from must belong to a connector (key beginning with U). The
    // rows reached are chosen by PartRow and wire alone, so a resistor with an equal PartRow is
    // taken too, but does not pass the node back this way.
    bool ConnectorPass(int current) {
        bool changed = false;
        for (int i = 1; i <= m_count; ++i) {
            if (m_node[i] != current || !m_list[i][calc::PartKey].startsWith(u'U')) continue;
            for (int v = 1; v <= m_count; ++v) {
                if (m_list[v][calc::PartRow] == m_list[i][calc::PartRow] && m_node[v] == -1 &&
                    m_wire[v] == m_wire[i]) {
                    changed = Give(v, current);
                }
            }
        }
        return changed;
    }

    // Joins poles whose coordinates are equal as texts: "800" and "800.0" do not touch.
    bool ContactPass(int current) {
        bool changed = false;
        for (int i = 1; i <= m_count; ++i) {
            for (int v = 1; v <= m_count; ++v) {
                if (m_node[i] == current && m_node[v] == -1 &&
                    m_list[v][calc::PoleX] == m_list[i][calc::PoleX] &&
                    m_list[v][calc::PoleY] == m_list[i][calc::PoleY]) {
                    changed = Give(v, current);
                }
            }
        }
        return changed;
    }

    PoleRows& m_list;
    int m_count;
    std::vector<int> m_node;
    std::vector<int> m_wire;
};

QString Column(const PoleRows& list, int count, int column) {
    QStringList texts;
    for (int r = 1; r <= count; ++r) texts << list[r][column];
    return texts.join(u' ');
}

// UU and UG are listed twice, so each is drawn twice as often as another kind: 8 of the 68 entries
// instead of 4.
const QStringList kTags = [] {
    QStringList tags;
    for (const QString& kind :
         {u"ED"_s, u"JD"_s, u"RR"_s, u"CC"_s, u"VD"_s, u"AD"_s, u"WW"_s, u"FI"_s, u"UU"_s, u"UG"_s,
          u"US"_s, u"UX"_s, u"UN"_s, u"ZZ"_s, u"UU"_s, u"UG"_s, u"OS"_s}) {
        for (int d = 1; d <= 4; ++d) tags << kind + QString::number(d);
    }
    return tags;
}();

// A random heap of parts on a small grid, so that poles often touch, with the damage a
// document or the editor can leave: deleted parts, equal RowNumber texts, equal
// designations, a position written with a decimal point.
void RandomCircuit(Form1& form, QRandomGenerator& random) {
    kor::test::CircuitBuilder builder(form);
    const int parts = 1 + random.bounded(30);
    for (int p = 0; p < parts; ++p) {
        builder.Place(kTags[random.bounded(kTags.size())], random.bounded(5), random.bounded(5));
    }
    // Store rows count from 1, hence 1 to parts. An edit may hit the same row again or copy a
    // row's own number, which is harmless here because both numberings see the same result.
    auto someRow = [&] { return 1 + random.bounded(parts); };
    // Zero to three edits, so some circuits stay undamaged.
    for (int e = random.bounded(4); e > 0; --e) {
        switch (random.bounded(4)) {
            case 0:
                builder.Set(someRow(), kor::editor::PresentFlag, u"0"_s);
                break;
            case 1:
                builder.Set(someRow(), kor::editor::RowNumber, kor::NumberText(someRow()));
                break;
            case 2:
                builder.Set(someRow(), kor::editor::Designation, u"R1"_s);
                break;
            default:
                builder.Set(someRow(), kor::editor::CellLeft, u"800.0"_s);
                break;
        }
    }
}

}  // namespace

class TestNodes : public QObject {
    Q_OBJECT

private slots:
    void init() { kor::SetDecimalSeparator(u'.'); }

    void poleRowsOfAPart() {
        Form1 form;
        kor::editor::BuildCatalog(form);
        kor::test::CircuitBuilder builder(form);
        builder.Place(u"CC1"_s, 0, 0);
        // Row 1 is marked deleted but keeps its place: the connector's poles still carry PartRow
        // 2, while their own numbering starts at 1.
        builder.Set(1, kor::editor::PresentFlag, u"0"_s);
        builder.Place(u"UX3"_s, 5, 1);
        Calculation calc;
        QVERIFY(!calc::BuildPoleList(form, calc));
        QCOMPARE(calc.PoleCount, 4);
        QCOMPARE(form.PoleList.size(), std::size_t{5});
        // Grid place (5, 1) puts the cell's corner at 4000, 800. The poles sit at the middles of
        // its 800-wide sides, so W is at 4000, 1200 and O at 4800, 1200. NodeNo starts at -1.
        const kor::editor::PoleListRow expected[] = {
            {u"1"_s, u"2"_s, u"UX3/U1"_s, u"W"_s, u"4000"_s, u"1200"_s, u"-1"_s},
            {u"2"_s, u"2"_s, u"UX3/U1"_s, u"N"_s, u"4400"_s, u"800"_s, u"-1"_s},
            {u"3"_s, u"2"_s, u"UX3/U1"_s, u"O"_s, u"4800"_s, u"1200"_s, u"-1"_s},
            {u"4"_s, u"2"_s, u"UX3/U1"_s, u"S"_s, u"4400"_s, u"1600"_s, u"-1"_s},
        };
        for (int r = 1; r <= 4; ++r) QCOMPARE(form.PoleList[r], expected[r - 1]);
        QCOMPARE(form.PoleList[0], kor::editor::PoleListRow{});
    }

    void numbering_data() {
        QTest::addColumn<QString>("circuit");
        QTest::addColumn<QString>("edits");
        QTest::addColumn<QString>("nodes");  // NodeNo of rows 1 to PoleCount
        QTest::addColumn<QString>("refusal");
        // Each part gives its tag, column and row on the grid. The six pole rows are one for ZZ2,
        // two each for ED2 and RR2, and one for ZZ4.
        const QString chain = u"ZZ2 0 0 | ED2 1 0 | RR2 2 0 | ZZ4 3 0"_s;
        QTest::newRow("two grounds share node 0") << chain << u""_s << u"0 0 1 1 0 0"_s << u""_s;
        // In these rows an accepted circuit has an even number of poles on every node, and one
        // refused as not complete has an odd number on some node. Here node 0 has four poles and
        // node 1 two.
        QTest::newRow("order of the lowest unnumbered row")
            << u"RR2 3 0 | RR2 2 0 | RR2 1 0 | ZZ2 0 0 | ZZ4 4 0"_s << u""_s << u"1 0 2 1 0 2 0 0"_s
            << u""_s;
        // RR1's upper pole, the four sides of UX1 and RR2's left pole make six poles on node 1,
        // although the sides of UX1 lie at different points.
        QTest::newRow("connector joins all its sides")
            << u"ZZ1 1 3 | RR1 1 2 | UX1 1 1 | RR2 2 1 | ZZ4 3 1"_s << u""_s
            << u"0 0 1 1 1 1 1 1 0 0"_s << u""_s;
        QTest::newRow("each free side of a connector adds one pole")
            << u"ZZ1 1 3 | RR1 1 2 | UX1 1 1"_s << u""_s << u"0 0 1 1 1 1 1"_s << kNotComplete;
        // An edit reads row:column=text. Without part 2 its neighbours lose their partner: node 1
        // has the single pole of row 2, and node 0 has three.
        QTest::newRow("deleted part has no poles")
            << chain << u"2:0=0"_s << u"0 1 0 0"_s << kNotComplete;
        QTest::newRow("tag without poles")
            << chain + u"| OS1 1 1 | XX2 2 2"_s << u""_s << u"0 0 1 1 0 0"_s << u""_s;
        // Only the pole on the cell's left edge loses its contact: row 2 stands alone on node 1,
        // while rows 3 and 4 still meet on node 2.
        QTest::newRow("points equal only as texts")
            << chain << u"2:5=800.0"_s << u"0 1 2 2 0 0"_s << kNotComplete;
        // Without ground nothing is numbered, so the rows keep their -1.
        QTest::newRow("no ground")
            << u"RR2 1 0 | RR2 2 0"_s << u""_s << u"-1 -1 -1 -1"_s << kNoGround;
        QTest::newRow("empty circuit") << u""_s << u""_s << u""_s << kNoGround;
        QTest::newRow("ground beside a dangling resistor")
            << u"ZZ1 0 1 | RR1 0 0"_s << u""_s << u"0 0 1"_s << kNotComplete;
        // W-O and S-N of the crossing are two wires: R1 and E1 share node 1, R2 lies on ground.
        QTest::newRow("crossing keeps its wires apart")
            << u"ZZ3 1 0 | RR1 1 1 | UN1 1 2 | ZZ2 0 2 | RR2 2 2 | ZZ4 3 2 | ED1 1 3 | ZZ1 1 4"_s
            << u""_s << u"0 1 0 0 0 1 1 0 0 0 0 0 1 0"_s << u""_s;
        QTest::newRow("connector reaches rows of an equal PartRow")
            << u"ZZ2 0 0 | UU1 1 0 | RR1 3 3"_s << u"3:1=2"_s << u"0 0 0 0 0"_s << kNotComplete;
        // RR1's grounded pole shares PartRow 2 with the connector but is no connector itself, so
        // UU1 is not reached and later gets node 2 of its own.
        QTest::newRow("but not back from them")
            << u"ZZ1 3 4 | RR1 3 3 | UU1 1 0"_s << u"3:1=2"_s << u"0 0 1 2 2"_s << kNotComplete;
    }
    void numbering() {
        QFETCH(QString, circuit);
        QFETCH(QString, edits);
        QFETCH(QString, nodes);
        QFETCH(QString, refusal);
        Form1 form;
        kor::test::Build(form, circuit, edits);
        Calculation calc;
        QVERIFY(!calc::BuildPoleList(form, calc));
        calc::Refusal result = calc::NumberNodes(form.PoleList, calc);
        // Parity is checked only after a successful numbering, so a missing ground is reported as
        // such.
        if (!result) result = calc::CheckNodeParity(form.PoleList, calc);
        QCOMPARE(Column(form.PoleList, calc.PoleCount, calc::NodeNo), nodes);
        QCOMPARE(result.value_or(QString()), refusal);
    }

    void floodNumbersAsTheSweepsDo() {
        // The fixed seed repeats the same 3000 circuits in every run, so a failure can be
        // reproduced.
        QRandomGenerator random(20240611);
        for (int n = 0; n < 3000; ++n) {
            Form1 form;
            kor::editor::BuildCatalog(form);
            RandomCircuit(form, random);
            Calculation calc;
            QVERIFY(!calc::BuildPoleList(form, calc));
            // The copy must be taken before NumberNodes, which writes its numbers into
            // form.PoleList.
            PoleRows reference = form.PoleList;
            const int referenceCount = SweepNumbering(reference, calc.PoleCount, form.Poles).Run();
            const bool grounded = !calc::NumberNodes(form.PoleList, calc);
            // A grounded circuit has at least node 0, so a reference count of 0 can only mean that
            // ground is missing.
            QCOMPARE(grounded, referenceCount > 0);
            if (grounded) QCOMPARE(calc.NodeCount, referenceCount);
            QCOMPARE(Column(form.PoleList, calc.PoleCount, calc::NodeNo),
                     Column(reference, calc.PoleCount, calc::NodeNo));
        }
    }
};

QTEST_GUILESS_MAIN(TestNodes)
#include "tst_nodes.moc"
