/*
 * Checks SolveSystem on small systems with known answers, on the work arrays it leaves behind, and
 * on random systems against a plain elimination. Make and the random case build matrices with rows
 * 1 to n in use and ground's row and column 0 left zero. One Solver may serve several calls, so
 * its state after a smaller second call and after a call outside DC mode is checked too. In the
 * calls here the last argument is 1 for DC mode and 0 outside it.
 */
#include "calc/solver.h"

#include <QList>
#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <utility>

using kor::calc::Solver;
using kor::calc::SquareMatrix;
namespace calc = kor::calc;

namespace {

// The equations of nodes 1 to n, ground row and column 0 left zero.
struct System {
    SquareMatrix g;
    std::vector<double> j;
};

// Takes the coefficients row by row in one flat list: for n = 3, g(2, 1) is rows[3]. The list must
// hold n * n values and rhs n.
System Make(int n, const QList<double>& rows, const QList<double>& rhs) {
    System s;
    s.g.Reset(n + 1);
    s.j.assign(n + 1, 0.0);
    for (int i = 1; i <= n; ++i) {
        for (int k = 1; k <= n; ++k) s.g(i, k) = rows[(i - 1) * n + (k - 1)];
        s.j[i] = rhs[i - 1];
    }
    return s;
}

// The elimination word for word, row k of F computed again for every row i and no term
// passed over: the reference for the solver's shortcuts.
std::vector<double> LiteralElimination(const System& s, int n) {
    std::vector<std::vector<double>> a(n + 1, std::vector<double>(n + 1)), f = a;
    std::vector<double> b(s.j), y(n + 1), x(n + 1);
    for (int i = 1; i <= n; ++i) {
        for (int k = 1; k <= n; ++k) a[i][k] = s.g(i, k);
    }
    for (int k = 1; k <= n - 1; ++k) {
        // Rows are exchanged only for a pivot of exactly 0, not for a small one. If no later row
        // helps, the division by 0 below yields infinities or NaN, which are carried on.
        if (a[k][k] == 0) {
            // There is no break after an exchange: row k is swapped with each later row that has a
            // nonzero entry in column k, and so ends up holding the last of them. Stopping at the
            // first would give another row order and other rounding.
            for (int i = k + 1; i <= n; ++i) {
                if (std::fabs(a[i][k]) > 0) {
                    std::swap(a[k], a[i]);
                    std::swap(b[k], b[i]);
                }
            }
        }
        y[k] = b[k] / a[k][k];
        for (int i = k + 1; i <= n; ++i) {
            b[i] = b[i] - a[i][k] * y[k];
            // Column k must come last, as every term of the row needs the old a[i][k]. Going
            // upwards would turn it to 0 at once and leave the other columns unreduced.
            for (int w = n; w >= k; --w) {
                f[k][w] = a[k][w] / a[k][k];
                a[i][w] = a[i][w] - f[k][w] * a[i][k];
            }
        }
    }
    // The last row gets no pivot step, so its unknown comes straight from a and b while y[n] stays
    // 0. The guard keeps n = 0 from dividing entries of row 0.
    if (n >= 1) x[n] = b[n] / a[n][n];
    for (int i = n - 1; i >= 1; --i) {
        double sum = 0;
        for (int j = i + 1; j <= n; ++j) sum += f[i][j] * x[j];
        x[i] = y[i] - sum;
    }
    return x;
}

}  // namespace

class TestSolver : public QObject {
    Q_OBJECT

private slots:
    void solves_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QList<double>>("rows");
        QTest::addColumn<QList<double>>("rhs");
        QTest::addColumn<QList<double>>("x");  // X(1) to X(N)
        QTest::newRow("N 1") << 1 << QList<double>{1000.01} << QList<double>{1000}
                             << QList<double>{1000 / 1000.01};
        // The zero pivot swaps the rows: x1 + x2 = 3 comes first, then x2 = 1, which gives x1 = 2.
        QTest::newRow("N 2 exchange at a zero pivot")
            << 2 << QList<double>{0, 1, 1, 1} << QList<double>{1, 3} << QList<double>{2, 1};
        QTest::newRow("N 3 exchanged with every later row")
            << 3 << QList<double>{0, 1, 2, 1, 1, 0, 2, 0, 1} << QList<double>{5, 3, 4}
            << QList<double>{1.2, 1.8, 1.6};
    }
    void solves() {
        QFETCH(int, n);
        QFETCH(QList<double>, rows);
        QFETCH(QList<double>, rhs);
        QFETCH(QList<double>, x);
        const System s = Make(n, rows, rhs);
        Solver solver;
        calc::SolveSystem(solver, s.g, s.j, static_cast<qint16>(n), 1);
        QCOMPARE(solver.QtyEq, n);
        QCOMPARE(solver.NodePotential.size(), std::size_t(n + 1));
        QCOMPARE(solver.NodePotential[0], 0.0);
        for (int i = 1; i <= n; ++i) {
            // The tolerance is relative, so an expected 0 would demand an exact 0.
            QVERIFY2(std::fabs(solver.NodePotential[i] - x[i - 1]) <= 1e-6 * std::fabs(x[i - 1]),
                     qPrintable(QString::number(solver.NodePotential[i], 'g', 17)));
        }
    }

    void rowKHoldsTheLastExchangedRow() {
        // Column 1 is 0, 1, 2. Row 1 is first swapped with row 2, then with row 3, and ends as 2 0
        // 1 with right side 4. Dividing by the pivot 2 gives PivotRhs 4 / 2 = 2 and PivotRows(1,
        // 3) = 1 / 2 = 0.5.
        const System s = Make(3, {0, 1, 2, 1, 1, 0, 2, 0, 1}, {5, 3, 4});
        Solver solver;
        calc::SolveSystem(solver, s.g, s.j, 3, 1);
        QCOMPARE(solver.WorkMatrix(1, 1), 2.0);
        QCOMPARE(solver.WorkMatrix(1, 2), 0.0);
        QCOMPARE(solver.WorkMatrix(1, 3), 1.0);
        QCOMPARE(solver.WorkVector[1], 4.0);
        QCOMPARE(solver.PivotRhs[1], 2.0);
        QCOMPARE(solver.PivotRows(1, 3), 0.5);
        QCOMPARE(solver.PivotRhs[3], 0.0);  // row N is never normalised
    }

    void groundOnly() {
        SquareMatrix g;
        g.Reset(1);
        Solver solver;
        // With no equations the arrays still keep index 0, so ground's potential can be read as
        // usual.
        calc::SolveSystem(solver, g, {0.0}, 0, 1);
        QCOMPARE(solver.QtyEq, qint16(0));
        QCOMPARE(solver.NodePotential, std::vector<double>{0.0});
        QCOMPARE(solver.WorkMatrix.Size(), 1);
    }

    void secondSmallerCallStartsAfresh() {
        const System big = Make(3, {0, 1, 2, 1, 1, 0, 2, 0, 1}, {5, 3, 4});
        const System small = Make(1, {4}, {2});
        Solver solver;
        calc::SolveSystem(solver, big.g, big.j, 3, 1);
        // The second system is 4x = 2. A single equation has no pivot step, so PivotRhs must be
        // all 0; the 2 left in PivotRhs[1] by the first call would show here if the arrays were
        // not cleared.
        calc::SolveSystem(solver, small.g, small.j, 1, 1);
        QCOMPARE(solver.WorkMatrix.Size(), 2);
        QCOMPARE(solver.PivotRows.Size(), 2);
        QCOMPARE(solver.NodePotential, (std::vector<double>{0.0, 0.5}));
        QCOMPARE(solver.WorkVector, (std::vector<double>{0.0, 2.0}));
        QCOMPARE(solver.PivotRhs, (std::vector<double>{0.0, 0.0}));
        QCOMPARE(solver.PivotRows(1, 1), 0.0);
        QCOMPARE(solver.WorkMatrix(0, 0), 0.0);
    }

    void outsideDcModeOnlyTheCountChanges() {
        const System first = Make(1, {4}, {2});
        const System second = Make(2, {1, 0, 0, 1}, {7, 8});
        Solver solver;
        calc::SolveSystem(solver, first.g, first.j, 1, 1);
        // Mode 0 must leave the first solution in place: solving the second system would give 7
        // and 8 instead of 0.5.
        calc::SolveSystem(solver, second.g, second.j, 2, 0);
        QCOMPARE(solver.QtyEq, qint16(2));
        QCOMPARE(solver.NodePotential, (std::vector<double>{0.0, 0.5}));
    }

    // Sparse and banded systems with zero pivots on the way, as circuits give them.
    void sameResultsAsTheLiteralElimination() {
        QRandomGenerator random(7);
        for (int round = 0; round < 400; ++round) {
            const int n = 1 + random.bounded(12);
            System s;
            s.g.Reset(n + 1);
            s.j.assign(n + 1, 0.0);
            for (int i = 1; i <= n; ++i) {
                for (int k = 1; k <= n; ++k) {
                    // About two thirds of the entries stay 0. Quarters are exact in binary, so
                    // terms can cancel to an exact 0 and trigger exchanges.
                    if (random.bounded(3) == 0) s.g(i, k) = random.bounded(-9, 10) / 4.0;
                }
                s.j[i] = random.bounded(-20, 20) / 3.0;
            }
            Solver solver;
            calc::SolveSystem(solver, s.g, s.j, static_cast<qint16>(n), 1);
            const std::vector<double> expected = LiteralElimination(s, n);
            for (int i = 0; i <= n; ++i) {
                const double got = solver.NodePotential[i];
                // The match must be exact, not close, so a shortcut in the solver may not change
                // the rounding. Singular systems are not filtered out: equal infinities pass
                // through ==, but NaN differs from itself and needs its own test.
                QVERIFY((std::isnan(got) && std::isnan(expected[i])) || got == expected[i]);
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestSolver)
#include "tst_solver.moc"
