#pragma once

#include "calc/solver.h"
#include "editor/circuitstore.h"

#include <QString>

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace kor::calc {

// Why a calculation stopped: the text of its message box; none when it went on.
using Refusal = std::optional<QString>;

// Where a row of PoleList came from, beside its texts.
struct PoleOrigin {
    int row = 0;   // the parameter row, by position in the store, whatever its RowNumber says
    int wire = 0;  // the "&"-separated group of the pole string: the crossing's two wires
};

// The state of one press of Calculate; each press starts from a new one.
struct Calculation {
    int PoleCount = 0;
    int NodeCount = 0;               // ground included
    std::vector<PoleOrigin> Origin;  // indexed like PoleList, element 0 unused

    SquareMatrix CondMatrix;                // siemens, indexes 0 to NodeCount - 1; node 0 is ground
    std::vector<double> SourceVector;       // amperes driven into each node
    std::vector<std::pair<int, int>> Ties;  // node pairs joined by a nonzero conductance
    int PoleSign = 1;
    Solver solver;
};

// The row that a PartRow text names, when it is one of the store's rows and holds the boxes;
// a damaged document can name any other.
std::optional<int> NamedRow(const editor::CircuitStore& store, const QString& partRow,
                            std::initializer_list<int> boxes);

// How a message names a part: its designation, or its row when that is empty.
QString PartName(const editor::CircuitStore& store, int row);

// "Элемент <name>: <what>, расчет прерван".
QString PartRefusal(const editor::CircuitStore& store, int row, const QString& what);

// A row whose boxes are missing or that names no row.
QString DamagedRowRefusal(const editor::CircuitStore& store, int row);

}  // namespace kor::calc
