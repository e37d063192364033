/*
 * Turns the pole rows into nodal equations: two adjacent rows of one part form a pair, whose kind
 * decides the conductance added to CondMatrix and the current added to SourceVector. SizeEquations
 * must run before StampParts, which indexes both by node. CheckGrounding comes after the stamping,
 * because it works on the Ties left by the stamps.
 */
#include "calc/equations.h"

#include "base/numbers.h"

#include <cmath>
#include <numeric>
#include <optional>

using namespace Qt::StringLiterals;

namespace kor::calc {
namespace {

using editor::CircuitStore;

// A coil at DC is close to a short, so it counts as one microohm, which keeps the matrix entry
// finite.
constexpr double kInductorConductance = 1e6;
constexpr double kSourceResistance = 0.001;
constexpr double kMicro = 1e-6;  // a voltmeter's R is in megaohms: g = 10^-6 / R

struct Poles {
    int a = 0;  // node of row f - 1
    int b = 0;  // node of row f
    bool aGrounded = false;
    bool bGrounded = false;
};

// Ground is decided by the text itself, not by the parsed number. Row f - 1 is read too, so f must
// be at least 1.
Poles PolesOf(const PoleRows& list, int f) {
    return {static_cast<int>(LeadNumber(list[f - 1][NodeNo])),
            static_cast<int>(LeadNumber(list[f][NodeNo])), list[f - 1][NodeNo] == u"0"_s,
            list[f][NodeNo] == u"0"_s};
}

// The number in box `box` of the row that the pair's PartRow names.
Refusal ReadValue(const PoleRows& list, const CircuitStore& store, const Calculation& calc, int f,
                  int box, double& value) {
    const auto row = NamedRow(store, list[f - 1][PartRow], {box});
    // Names the row by its Origin, since the PartRow text has just failed to lead to a usable one.
    if (!row) return DamagedRowRefusal(store, calc.Origin[f - 1].row);
    value = LeadNumber(store.Box(*row, box).Text);
    return std::nullopt;
}

// The three steps of StampConductance; an ED puts its source currents between them.
void StampOwn(Calculation& calc, int node, bool grounded, double g) {
    if (!grounded) calc.CondMatrix(node, node) += g;
}

void StampMutual(Calculation& calc, const Poles& p, double g) {
    if (!p.aGrounded && !p.bGrounded) {
        calc.CondMatrix(p.a, p.b) -= g;
        calc.CondMatrix(p.b, p.a) -= g;
    }
    // Noted for grounded poles too, since those ties are what link a set to node 0. A resistance
    // too large for a double reads as infinity, gives g = 0 and so ties nothing.
    if (g != 0.0) calc.Ties.emplace_back(p.a, p.b);
}

void StampConductance(Calculation& calc, const Poles& p, double g) {
    StampOwn(calc, p.a, p.aGrounded, g);
    StampMutual(calc, p, g);
    StampOwn(calc, p.b, p.bGrounded, g);
}

void StampSourceCurrent(const PoleRows& list, Calculation& calc, int row, double current) {
    if (list[row][NodeNo] == u"0"_s) return;
    UpdatePoleSign(list[row][PartKey].mid(2, 1), list[row][PoleLetter], calc.PoleSign);
    calc.SourceVector[static_cast<int>(LeadNumber(list[row][NodeNo]))] += calc.PoleSign * current;
}

// RR, VD and AD: g = scale / R.
Refusal StampResistance(const PoleRows& list, const CircuitStore& store, Calculation& calc, int f,
                        int box, double scale) {
    double resistance = 0;
    if (Refusal refusal = ReadValue(list, store, calc, f, box, resistance)) return refusal;
    const int row = calc.Origin[f - 1].row;
    // A box with no leading number reads as 0, so it ends here as well.
    if (resistance == 0) return PartRefusal(store, row, u"сопротивление равно нулю"_s);
    const double g = scale / resistance;
    if (!std::isfinite(g)) return PartRefusal(store, row, u"сопротивление слишком мало"_s);
    StampConductance(calc, PolesOf(list, f), g);
    return std::nullopt;
}

// ED: an ideal EMF behind 0.001 ohm, as a current source E / 0.001 in parallel with it.
// JD: an ideal current source.
Refusal StampSource(const PoleRows& list, const CircuitStore& store, Calculation& calc, int f,
                    bool emf) {
    double value = 0;
    if (Refusal refusal = ReadValue(list, store, calc, f, editor::ValueBox(1), value)) {
        return refusal;
    }
    // With E = 12 this is 12000 A beside 1000 siemens, which gives 12 V across the poles when
    // nothing else is connected.
    const double current = emf ? value / kSourceResistance : value;
    if (!std::isfinite(current)) {
        return PartRefusal(store, calc.Origin[f - 1].row, u"значение источника слишком велико"_s);
    }
    const Poles p = PolesOf(list, f);
    // An ideal current source has no conductance: it leaves the matrix and Ties alone, so it
    // cannot count as a path to ground.
    if (!emf) {
        StampSourceCurrent(list, calc, f - 1, current);
        StampSourceCurrent(list, calc, f, current);
        return std::nullopt;
    }
    const double g = 1 / kSourceResistance;
    StampOwn(calc, p.a, p.aGrounded, g);
    StampSourceCurrent(list, calc, f - 1, current);
    StampMutual(calc, p, g);
    StampOwn(calc, p.b, p.bGrounded, g);
    StampSourceCurrent(list, calc, f, current);
    return std::nullopt;
}

Refusal StampPair(const PoleRows& list, const CircuitStore& store, Calculation& calc, int f) {
    const QString kind = PairKind(list, f);
    if (kind == u"RR"_s) return StampResistance(list, store, calc, f, editor::ValueBox(1), 1);
    if (kind == u"LL"_s) StampConductance(calc, PolesOf(list, f), kInductorConductance);
    if (kind == u"ED"_s) return StampSource(list, store, calc, f, true);
    if (kind == u"VD"_s) return StampResistance(list, store, calc, f, editor::ValueBox(3), kMicro);
    if (kind == u"AD"_s) return StampResistance(list, store, calc, f, editor::ValueBox(3), 1);
    if (kind == u"JD"_s) return StampSource(list, store, calc, f, false);
    return std::nullopt;  // CC is an open circuit; every other kind stamps nothing
}

// Union-find over the nodes: two nodes are connected when Find gives the same root. Find also
// shortens the chain it climbs, so it writes to m_parent and is not const.
class NodeSets {
public:
    explicit NodeSets(int count) : m_parent(count) {
        std::iota(m_parent.begin(), m_parent.end(), 0);
    }
    int Find(int n) {
        while (m_parent[n] != n) n = m_parent[n] = m_parent[m_parent[n]];
        return n;
    }
    void Join(int a, int b) { m_parent[Find(a)] = Find(b); }

private:
    std::vector<int> m_parent;
};

}  // namespace

// An f out of range is simply no pair. Each row is compared only with the one before it, so the
// two poles of a pair must be neighbours in the list.
bool PolePair(const PoleRows& list, int f) {
    return f >= 1 && f < static_cast<int>(list.size()) &&
           list[f - 1][PartKey] == list[f][PartKey] && list[f - 1][PartRow] == list[f][PartRow];
}

QString PairKind(const PoleRows& list, int f) { return list[f][PartKey].left(2); }

// With digit 1, N gives 1 and S gives -1; digit 3 swaps them, and digits 2 and 4 do the same with
// O and W. Any other digit or letter leaves poleSign as it was.
void UpdatePoleSign(const QString& digit, const QString& letter, int& poleSign) {
    static const QString kPlus[] = {u"N"_s, u"O"_s, u"S"_s, u"W"_s};
    static const QString kMinus[] = {u"S"_s, u"W"_s, u"N"_s, u"O"_s};
    static const QString kDigits[] = {u"1"_s, u"2"_s, u"3"_s, u"4"_s};
    for (int d = 0; d < 4; ++d) {
        if (digit != kDigits[d]) continue;
        if (letter == kPlus[d]) poleSign = 1;
        if (letter == kMinus[d]) poleSign = -1;
    }
}

void SizeEquations(Calculation& calc) {
    calc.CondMatrix.Reset(calc.NodeCount);
    calc.SourceVector.assign(calc.NodeCount, 0.0);
    calc.Ties.clear();
}

Refusal StampParts(const PoleRows& list, const CircuitStore& store, Calculation& calc) {
    for (int f = 1; f <= calc.PoleCount; ++f) {
        if (!PolePair(list, f)) continue;
        if (Refusal refusal = StampPair(list, store, calc, f)) return refusal;
    }
    return std::nullopt;
}

// Nodes with no chain of ties to node 0 have no fixed potential, so their equations have no single
// solution. With Ties (0,1), (1,2) and (3,4), nodes 1 and 2 share ground's set while 3 and 4
// float.
Refusal CheckGrounding(const PoleRows& list, const CircuitStore& store, const Calculation& calc) {
    NodeSets sets(calc.NodeCount);
    for (const auto& [a, b] : calc.Ties) sets.Join(a, b);
    bool floating = false;
    for (int r = 1; r <= calc.PoleCount; ++r) {
        const int node = static_cast<int>(LeadNumber(list[r][NodeNo]));
        if (sets.Find(node) == sets.Find(0)) continue;
        floating = true;
        // Connectors show no designation: name the first other part on a floating node.
        if (!list[r][PartKey].startsWith(u'U')) {
            return PartRefusal(store, calc.Origin[r].row,
                               u"часть схемы, к которой он подключен, не соединена с заземлением "
                               u"через резисторы, катушки, источники ЭДС или приборы"_s);
        }
    }
    // Past this test, only connectors were found on floating nodes, so the message names no part.
    if (!floating) return std::nullopt;
    return u"Часть схемы не соединена с заземлением через резисторы, катушки, источники ЭДС или "
           u"приборы, расчет прерван"_s;
}

}  // namespace kor::calc
