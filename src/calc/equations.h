#pragma once

#include "calc/calculation.h"
#include "calc/polelist.h"

#include <QString>

namespace kor::calc {

// Rows f - 1 and f are two poles of one part: equal PartKey and equal PartRow texts, so two
// parts whose designations were edited to be equal do not pair across.
bool PolePair(const PoleRows& list, int f);

// The pair's KindCode: the first two characters of PartKey(f).
QString PairKind(const PoleRows& list, int f);

// The sign rule of sources and meters: digit "1" to "4" and the letter of the PlusPole ("N",
// "O", "S", "W") set +1, the opposite letter -1; anything else leaves poleSign as it is.
void UpdatePoleSign(const QString& digit, const QString& letter, int& poleSign);

// CondMatrix and SourceVector made anew for calc.NodeCount nodes, all zero.
void SizeEquations(Calculation& calc);

// Stamps the DC parts' conductances and source currents. Refuses, naming the part, a
// resistance that reads 0 or gives no finite conductance, a source current that is not finite
// and a row that the pole rows name but that does not hold the value.
Refusal StampParts(const PoleRows& list, const editor::CircuitStore& store, Calculation& calc);

// Every node must be tied to ground through stamped conductances; otherwise the system is
// singular (a node reached through capacitors or current sources only, a floating part of the
// circuit).
Refusal CheckGrounding(const PoleRows& list, const editor::CircuitStore& store,
                       const Calculation& calc);

}  // namespace kor::calc
