#include "calc/solver.h"

#include <cmath>
#include <utility>

namespace kor::calc {
namespace {

void SwapRows(Solver& s, int k, int i) {
    for (int w = 1; w <= s.QtyEq; ++w) std::swap(s.WorkMatrix(k, w), s.WorkMatrix(i, w));
    std::swap(s.WorkVector[k], s.WorkVector[i]);
}

// No search for the largest pivot and no tolerance: rows move only at a pivot of exactly 0,
// and then every later row with a nonzero entry in column k is exchanged with row k in its
// turn, so that row k ends up holding the last of them.
void SettlePivot(Solver& s, int k) {
    if (!(s.WorkMatrix(k, k) == 0.0)) return;
    for (int i = k + 1; i <= s.QtyEq; ++i) {
        if (std::fabs(s.WorkMatrix(i, k)) > 0.0) SwapRows(s, k, i);
    }
}

// Row k of F depends only on row k of A, which the elimination below leaves alone, so it is
// computed once rather than again for every row i: the values are the same.
void NormalisePivotRow(Solver& s, int k) {
    const double pivot = s.WorkMatrix(k, k);
    for (int w = s.QtyEq; w >= k; --w) s.PivotRows(k, w) = s.WorkMatrix(k, w) / pivot;
    s.PivotRhs[k] = s.WorkVector[k] / pivot;
}

// While row k of F and the factor are finite, a zero term subtracts an exact zero, so the
// zero factors and the zero columns of F are passed over; circuits give sparse, banded
// matrices. Otherwise every column is updated, as non-finite values must spread.
void EliminateBelow(Solver& s, int k, std::vector<int>& columns) {
    const int n = s.QtyEq;
    bool finite = std::isfinite(s.PivotRhs[k]);
    columns.clear();
    for (int w = n; w >= k; --w) {
        finite = finite && std::isfinite(s.PivotRows(k, w));
        if (s.PivotRows(k, w) != 0.0) columns.push_back(w);
    }
    for (int i = k + 1; i <= n; ++i) {
        const double factor = s.WorkMatrix(i, k);  // w runs down to k: A(i, k) changes last
        const bool sparse = finite && std::isfinite(factor);
        if (sparse && factor == 0.0) continue;
        s.WorkVector[i] -= factor * s.PivotRhs[k];
        if (sparse) {
            for (const int w : columns) s.WorkMatrix(i, w) -= s.PivotRows(k, w) * factor;
        } else {
            for (int w = n; w >= k; --w) s.WorkMatrix(i, w) -= s.PivotRows(k, w) * factor;
        }
    }
}

void BackSubstitute(Solver& s) {
    const int n = s.QtyEq;
    s.NodePotential[n] = s.WorkVector[n] / s.WorkMatrix(n, n);
    for (int i = n - 1; i >= 1; --i) {
        double sum = 0.0;
        for (int j = i + 1; j <= n; ++j) sum += s.PivotRows(i, j) * s.NodePotential[j];
        s.NodePotential[i] = s.PivotRhs[i] - sum;
    }
}

}  // namespace

void SolveSystem(Solver& solver, const SquareMatrix& condMatrix,
                 const std::vector<double>& sourceVector, qint16 n, int dcMode) {
    solver.QtyEq = n;
    if (dcMode != 1) return;
    const int size = n + 1;
    solver.WorkMatrix.Reset(size);
    solver.PivotRows.Reset(size);
    solver.WorkVector.assign(size, 0.0);
    solver.PivotRhs.assign(size, 0.0);
    solver.NodePotential.assign(size, 0.0);
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) solver.WorkMatrix(i, j) = condMatrix(i, j);
        solver.WorkVector[i] = sourceVector[i];
    }
    GaussEliminate(solver);
}

void GaussEliminate(Solver& solver) {
    if (solver.QtyEq < 1) return;  // the ground alone: X(0) is 0
    std::vector<int> columns;
    for (int k = 1; k <= solver.QtyEq - 1; ++k) {
        SettlePivot(solver, k);
        NormalisePivotRow(solver, k);
        EliminateBelow(solver, k, columns);
    }
    BackSubstitute(solver);
}

}  // namespace kor::calc
