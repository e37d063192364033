#pragma once

#include <QtGlobal>

#include <cstddef>
#include <vector>

namespace kor::calc {

// Square table of doubles with indexes 0 to Size() - 1 in both directions.
class SquareMatrix {
public:
    // Every element 0.
    void Reset(int size) {
        m_size = size;
        m_cells.assign(static_cast<std::size_t>(size) * static_cast<std::size_t>(size), 0.0);
    }
    int Size() const { return m_size; }
    double& operator()(int i, int j) { return m_cells[Index(i, j)]; }
    double operator()(int i, int j) const { return m_cells[Index(i, j)]; }

private:
    std::size_t Index(int i, int j) const {
        return static_cast<std::size_t>(i) * static_cast<std::size_t>(m_size) +
               static_cast<std::size_t>(j);
    }

    int m_size = 0;
    std::vector<double> m_cells;
};

// The solver's arrays, indexes 0 to QtyEq; row and column 0 (the ground) are never filled.
struct Solver {
    qint16 QtyEq = 0;
    SquareMatrix WorkMatrix;            // A, eliminated in place
    std::vector<double> WorkVector;     // B, reduced in place
    SquareMatrix PivotRows;             // F(k, w) = A(k, w) / A(k, k)
    std::vector<double> PivotRhs;       // Y(k) = B(k) / A(k, k)
    std::vector<double> NodePotential;  // X, volts; X(0) is the ground's 0
};

// Solves the nodes 1 to n of condMatrix · X = sourceVector, the ground's row and column left
// out. Changes nothing but QtyEq unless the DC box's value dcMode is 1. A singular system gives
// non-finite potentials; the caller checks them.
void SolveSystem(Solver& solver, const SquareMatrix& condMatrix,
                 const std::vector<double>& sourceVector, qint16 n, int dcMode);

// Gaussian elimination without a search for the largest pivot, then back substitution.
void GaussEliminate(Solver& solver);

}  // namespace kor::calc
