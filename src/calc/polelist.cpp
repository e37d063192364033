#include "calc/polelist.h"

#include "base/numbers.h"

#include <QHash>

#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace kor::calc {
namespace {

using editor::CircuitStore;

const QString kNoGround = u"Схема не имеет заземления. Введите элемент 'Заземлитель'"_s;
const QString kNotComplete = u"Схема не завершена, расчет прерван "_s;
const QString kUnnumbered = u"-1"_s;
constexpr double kHalf = 400;
constexpr double kStep = 800;

struct CellCorner {
    QString top;
    QString left;
    double topValue = 0;
    double leftValue = 0;
};

bool HasBoxes(const CircuitStore& store, int row) {
    for (int n = editor::PresentFlag; n <= editor::CellLeft; ++n) {
        if (!store.Prm[n].Exists(row)) return false;
    }
    return true;
}

std::optional<CellCorner> ReadCorner(const CircuitStore& store, int row) {
    CellCorner corner{store.Box(row, editor::CellTop).Text, store.Box(row, editor::CellLeft).Text};
    const auto top = StrictNumber(corner.top);
    const auto left = StrictNumber(corner.left);
    if (!top || !left) return std::nullopt;
    corner.topValue = *top;
    corner.leftValue = *left;
    return corner;
}

// The side's own coordinate is the box text unchanged, so a pole point equals, as text, the
// one computed for the neighbour's touching pole.
std::pair<QString, QString> PolePoint(QChar letter, const CellCorner& c) {
    if (letter == u'W') return {c.left, NumberText(c.topValue + kHalf)};
    if (letter == u'N') return {NumberText(c.leftValue + kHalf), c.top};
    if (letter == u'O') return {NumberText(c.leftValue + kStep), NumberText(c.topValue + kHalf)};
    if (letter == u'S') return {NumberText(c.leftValue + kHalf), NumberText(c.topValue + kStep)};
    return {};
}

void AddPoleRows(editor::Form1& form, Calculation& calc, int row, const QString& polus,
                 const CellCorner& corner) {
    const CircuitStore& store = form.store;
    const QString partRow = store.Box(row, editor::RowNumber).Text;
    const QString partKey =
        store.Box(row, editor::TagBox).Text + u'/' +
        (store.Prm[editor::Designation].Exists(row) ? store.Box(row, editor::Designation).Text
                                                    : QString());
    int wire = 0;
    for (const QChar letter : polus) {
        if (letter == u'&') {  // the crossing: "WO&SN" is two wires that do not meet
            ++wire;
            continue;
        }
        const auto [x, y] = PolePoint(letter, corner);
        ++calc.PoleCount;
        form.PoleList.push_back(
            {NumberText(calc.PoleCount), partRow, partKey, QString(letter), x, y, kUnnumbered});
        calc.Origin.push_back({row, wire});
    }
}

Refusal AddPoles(editor::Form1& form, Calculation& calc, int row) {
    const CircuitStore& store = form.store;
    if (!HasBoxes(store, row)) return DamagedRowRefusal(store, row);
    const auto present = StrictNumber(store.Box(row, editor::PresentFlag).Text);
    if (!present) {
        return PartRefusal(store, row, u"признак наличия в схеме не является числом"_s);
    }
    if (*present == 0) return {};
    const auto polus = form.Poles.FindPoleRow(store.Box(row, editor::TagBox).Text);
    if (!polus || polus->isEmpty()) return {};
    const auto corner = ReadCorner(store, row);
    if (!corner) return PartRefusal(store, row, u"положение на поле не является числом"_s);
    AddPoleRows(form, calc, row, *polus, *corner);
    return {};
}

// Rows sharing a key. A group is spent once flooded: all its unnumbered rows then take the
// node, so it can give nothing later.
template <class Key>
class RowGroups {
public:
    template <class KeyOf>
    RowGroups(int poleCount, KeyOf keyOf) : m_groupOf(poleCount + 1, -1) {
        QHash<Key, int> index;
        index.reserve(poleCount);
        for (int r = 1; r <= poleCount; ++r) {
            auto it = index.constFind(keyOf(r));
            if (it == index.constEnd()) {
                it = index.insert(keyOf(r), static_cast<int>(m_members.size()));
                m_members.emplace_back();
            }
            m_groupOf[r] = *it;
            m_members[*it].push_back(r);
        }
        m_spent.assign(m_members.size(), false);
    }

    // The rows of row's group, the first time it is asked for; none after.
    const std::vector<int>* Open(int row) {
        const int group = m_groupOf[row];
        if (m_spent[group]) return nullptr;
        m_spent[group] = true;
        return &m_members[group];
    }

private:
    std::vector<int> m_groupOf;
    std::vector<std::vector<int>> m_members;
    std::vector<bool> m_spent;
};

// What the numbering's sweeps give, without their cost of sweeps × poles²: the sweeps repeat
// until nothing changes, so a node gets exactly the unnumbered rows reachable from its rows
// through equal pole points and, from a connector's pole ("U"), through the rows of the same
// PartRow text and wire.
class Flood {
public:
    Flood(const PoleRows& list, const Calculation& calc)
        : m_list(list),
          m_node(calc.PoleCount + 1, -1),
          m_points(calc.PoleCount,
                   [&](int r) { return std::pair(list[r][PoleX], list[r][PoleY]); }),
          m_wires(calc.PoleCount,
                  [&](int r) { return std::pair(list[r][PartRow], calc.Origin[r].wire); }) {}

    int NodeOf(int row) const { return m_node[row]; }

    void Take(int row, int node) {
        if (m_node[row] != -1) return;
        m_node[row] = node;
        m_pending.push_back(row);
    }

    void Spread(int node) {
        while (!m_pending.empty()) {
            const int row = m_pending.back();
            m_pending.pop_back();
            TakeAll(m_points.Open(row), node);
            if (m_list[row][PartKey].startsWith(u'U')) TakeAll(m_wires.Open(row), node);
        }
    }

private:
    void TakeAll(const std::vector<int>* rows, int node) {
        if (rows == nullptr) return;
        for (const int v : *rows) Take(v, node);
    }

    const PoleRows& m_list;
    std::vector<int> m_node;
    std::vector<int> m_pending;
    RowGroups<std::pair<QString, QString>> m_points;
    RowGroups<std::pair<QString, int>> m_wires;
};

void WriteNodeNumbers(PoleRows& list, const Calculation& calc, const Flood& flood) {
    std::vector<QString> texts;
    texts.reserve(calc.NodeCount);
    for (int n = 0; n < calc.NodeCount; ++n) texts.push_back(NumberText(n));
    for (int r = 1; r <= calc.PoleCount; ++r) list[r][NodeNo] = texts[flood.NodeOf(r)];
}

}  // namespace

Refusal BuildPoleList(editor::Form1& form, Calculation& calc) {
    form.PoleList.assign(1, editor::PoleListRow{});
    calc.Origin.assign(1, PoleOrigin{});
    calc.PoleCount = 0;
    const int partCount = form.store.PartCount;
    for (int row = 1; row <= partCount; ++row) {
        if (Refusal refusal = AddPoles(form, calc, row)) return refusal;
    }
    return std::nullopt;
}

Refusal NumberNodes(PoleRows& list, Calculation& calc) {
    const auto isGround = [&](int r) { return list[r][PartKey].startsWith(u'Z'); };
    bool grounded = false;
    for (int r = 1; r <= calc.PoleCount && !grounded; ++r) grounded = isGround(r);
    if (!grounded) return kNoGround;
    Flood flood(list, calc);
    for (int r = 1; r <= calc.PoleCount; ++r) {
        if (isGround(r)) flood.Take(r, 0);  // all ground parts share node 0, touching or not
    }
    flood.Spread(0);
    int current = 0;
    for (int r = 1; r <= calc.PoleCount; ++r) {
        if (flood.NodeOf(r) != -1) continue;
        flood.Take(r, ++current);
        flood.Spread(current);
    }
    calc.NodeCount = current + 1;
    WriteNodeNumbers(list, calc, flood);
    return std::nullopt;
}

Refusal CheckNodeParity(const PoleRows& list, const Calculation& calc) {
    std::vector<int> count(calc.NodeCount, 0);
    for (int r = 1; r <= calc.PoleCount; ++r) {
        const int node = static_cast<int>(LeadNumber(list[r][NodeNo]));
        if (node >= 0 && node < calc.NodeCount) ++count[node];
    }
    for (const int poles : count) {
        if (poles % 2 != 0) return kNotComplete;
    }
    return std::nullopt;
}

}  // namespace kor::calc
