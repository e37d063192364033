#pragma once

#include "calc/calculation.h"
#include "calc/polelist.h"

#include <QString>

namespace kor::calc {

// a scaled to the range of its magnitude (see PrefixLetter) and rounded: down to a whole
// number toward minus infinity from 100, to one decimal from 10, else to two decimals.
float ScaleValue(double a);

// The Cyrillic SI prefix of |a|: "Г" from 999999999, "М" from 999999, "к" from 999, none from
// 1, "м" from 0.001, "мк" from 10^-6, "н" from 10^-9, "п" below (zero included).
QString PrefixLetter(double a);

// The node potentials must all be finite before anything is shown.
Refusal CheckPotentials(const Solver& solver);

// Writes each DC voltmeter's and ammeter's reading into Prm9 and its prefix and unit into
// Prm10 of the row its PartRow names. A reading too large to show refuses, naming the meter,
// before any box is written.
Refusal ShowReadings(const PoleRows& list, editor::CircuitStore& store, Calculation& calc);

}  // namespace kor::calc
