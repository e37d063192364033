#pragma once

#include "calc/calculation.h"
#include "editor/form1.h"

#include <vector>

namespace kor::calc {

// Columns of a PoleList row.
enum PoleColumn : int {
    PoleNo = 0,
    PartRow = 1,     // the part's RowNumber text
    PartKey = 2,     // Tag & "/" & Designation
    PoleLetter = 3,  // "N", "S", "W" or "O"
    PoleX = 4,       // twips, as text
    PoleY = 5,
    NodeNo = 6,  // "-1" until numbered; "0" is the ground
};

using PoleRows = std::vector<editor::PoleListRow>;

// One row of form.PoleList for every pole of every present part, in row order; the list is
// sized by the circuit. A damaged row (PresentFlag, CellTop or CellLeft not a number, boxes
// missing) refuses the calculation, naming the part.
Refusal BuildPoleList(editor::Form1& form, Calculation& calc);

// Floods node 0 from the ground poles, then each further node from the lowest unnumbered row,
// through text-equal pole points and through the poles of one wire of a connector part.
// Refuses a circuit without ground; sets calc.NodeCount otherwise.
Refusal NumberNodes(PoleRows& list, Calculation& calc);

// Every node must join an even number of poles.
Refusal CheckNodeParity(const PoleRows& list, const Calculation& calc);

}  // namespace kor::calc
