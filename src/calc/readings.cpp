/*
 * Turns solved node potentials into the texts that the meters show. ShowReadings walks the pole
 * list for voltmeter and ammeter pairs, and ReadMeter takes each reading from the potential
 * difference of the pair's nodes. ScaleValue and PrefixLetter both choose through RangeOf, so
 * number and prefix agree. Nodes must be numbered and the system solved first, because the node
 * texts index NodePotential.
 */
#include "calc/readings.h"

#include "calc/equations.h"
#include "base/numbers.h"

#include <cmath>
#include <iterator>
#include <limits>
#include <vector>

using namespace Qt::StringLiterals;

namespace kor::calc {
namespace {

using editor::CircuitStore;

constexpr double kAmmeterResistance = 0.001;

// Lower bounds of the magnitude, from the top; each bound belongs to its own range. The upper
// thresholds sit just below 1000, 10^6 and 10^9.
struct Range {
    double from;
    double factor;
    bool divide;  // the large ranges divide, the small ones multiply
    const char16_t* prefix;
};

// Must stay in descending order of the lower bound, as RangeOf takes the first match.
constexpr Range kRanges[] = {
    {999999999, 1e9, true, u"Г"}, {999999, 1e6, true, u"М"}, {999, 1e3, true, u"к"},
    {1, 1, false, u""},           {0.001, 1e3, false, u"м"}, {1e-6, 1e6, false, u"мк"},
    {1e-9, 1e9, false, u"н"},     {0, 1e12, false, u"п"},
};

const Range& RangeOf(double a) {
    const double m = std::fabs(a);
    for (const Range& range : kRanges) {
        if (m >= range.from) return range;
    }
    // Reached only by NaN, which fails every comparison, even the one with 0.
    return kRanges[std::size(kRanges) - 1];
}

// From 100 up the floor is not symmetric: 123.9 gives 123, but -123.4 gives -124.
double Rounded(double b) {
    const double m = std::fabs(b);
    if (m >= 100) return std::floor(b);
    if (m >= 10) return std::floor(b * 10 + 0.5) / 10;
    return std::floor(b * 100 + 0.5) / 100;
}

struct Shown {
    int row = 0;
    QString value;
    QString unit;
};

// The reading of the meter pair (f - 1, f), or why it cannot be shown.
Refusal ReadMeter(const PoleRows& list, const CircuitStore& store, Calculation& calc, int f,
                  std::vector<Shown>& shown) {
    const bool voltmeter = PairKind(list, f) == u"VD"_s;
    const auto& first = list[f - 1];
    // The sign must be set before the value is computed below; a digit or letter that sets none
    // leaves the one from an earlier call in force.
    UpdatePoleSign(first[PartKey].mid(2, 1), first[PoleLetter], calc.PoleSign);
    const auto& x = calc.solver.NodePotential;
    const double d = x[static_cast<int>(LeadNumber(first[NodeNo]))] -
                     x[static_cast<int>(LeadNumber(list[f][NodeNo]))];
    // An ammeter's current follows from its voltage drop by Ohm's law: 0.002 V across 0.001 ohm
    // reads 2 A.
    const double reading = voltmeter ? d : d / kAmmeterResistance;
    const int origin = calc.Origin[f - 1].row;
    const auto row = NamedRow(store, first[PartRow], {editor::ValueBox(1), editor::UnitBox(1)});
    if (!row) return DamagedRowRefusal(store, origin);
    const float value = static_cast<float>(calc.PoleSign) * ScaleValue(reading);
    if (!std::isfinite(reading) || !std::isfinite(value)) {
        return PartRefusal(store, origin, u"показание слишком велико"_s);
    }
    // The prefix comes from the unscaled reading; taken from the scaled value it would name the
    // wrong range.
    shown.push_back(
        {*row, NumberTextSingle(value), PrefixLetter(reading) + (voltmeter ? u"В"_s : u"А"_s)});
    return std::nullopt;
}

}  // namespace

float ScaleValue(double a) {
    const Range& range = RangeOf(a);
    const double b = range.divide ? a / range.factor : a * range.factor;
    const double rounded = Rounded(b);
    // Converting a value beyond the single range is undefined; infinity lets the caller refuse.
    if (std::fabs(rounded) > std::numeric_limits<float>::max()) {
        const float infinity = std::numeric_limits<float>::infinity();
        return rounded < 0 ? -infinity : infinity;
    }
    return static_cast<float>(rounded);
}

QString PrefixLetter(double a) { return QString::fromUtf16(RangeOf(a).prefix); }

Refusal CheckPotentials(const Solver& solver) {
    for (const double potential : solver.NodePotential) {
        if (!std::isfinite(potential)) {
            return u"Система уравнений схемы не имеет конечного решения, проверьте значения "
                   u"параметров, расчет прерван"_s;
        }
    }
    return std::nullopt;
}

Refusal ShowReadings(const PoleRows& list, CircuitStore& store, Calculation& calc) {
    // Readings are collected first and written after the loop, so a refusal at a later meter
    // leaves every box unchanged.
    std::vector<Shown> shown;
    for (int f = 1; f <= calc.PoleCount; ++f) {
        if (!PolePair(list, f)) continue;
        const QString kind = PairKind(list, f);
        if (kind != u"VD"_s && kind != u"AD"_s) continue;
        if (Refusal refusal = ReadMeter(list, store, calc, f, shown)) return refusal;
    }
    for (const Shown& s : shown) {
        store.Box(s.row, editor::ValueBox(1)).Text = s.value;  // Prm9 before Prm10
        store.Box(s.row, editor::UnitBox(1)).Text = s.unit;
    }
    return std::nullopt;
}

}  // namespace kor::calc
