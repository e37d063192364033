#include "calc/polelist.h"

#include "base/numbers.h"

#include <QHash>

#include <array>
#include <numeric>
#include <optional>
#include <span>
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

// A cell's corner as its boxes give it, and the pole coordinates made from it: each text is
// made once, since a part's poles share their sides' middles.
class CellCorner {
public:
    CellCorner(QString top, QString left, double topValue, double leftValue)
        : m_top(std::move(top)), m_left(std::move(left)), m_value{topValue, leftValue} {}

    const QString& Top(double offset) { return Text(0, m_top, offset); }
    const QString& Left(double offset) { return Text(1, m_left, offset); }

private:
    // The side's own coordinate is the box text unchanged, so a pole point equals, as text,
    // the one computed for the neighbour's touching pole.
    const QString& Text(int axis, const QString& own, double offset) {
        if (offset == 0) return own;
        std::optional<QString>& made = m_made[axis][offset == kStep ? 1 : 0];
        if (!made) made = NumberText(m_value[axis] + offset);
        return *made;
    }

    QString m_top;
    QString m_left;
    std::array<double, 2> m_value;
    std::array<std::array<std::optional<QString>, 2>, 2> m_made;  // + kHalf, + kStep
};

bool HasBoxes(const CircuitStore& store, int row) {
    for (int n = editor::PresentFlag; n <= editor::CellLeft; ++n) {
        if (!store.Prm[n].Exists(row)) return false;
    }
    return true;
}

std::optional<CellCorner> ReadCorner(const CircuitStore& store, int row) {
    const QString& top = store.Box(row, editor::CellTop).Text;
    const QString& left = store.Box(row, editor::CellLeft).Text;
    const auto topValue = StrictNumber(top);
    const auto leftValue = StrictNumber(left);
    if (!topValue || !leftValue) return std::nullopt;
    return CellCorner(top, left, *topValue, *leftValue);
}

std::pair<QString, QString> PolePoint(QChar letter, CellCorner& c) {
    if (letter == u'W') return {c.Left(0), c.Top(kHalf)};
    if (letter == u'N') return {c.Left(kHalf), c.Top(0)};
    if (letter == u'O') return {c.Left(kStep), c.Top(kHalf)};
    if (letter == u'S') return {c.Left(kHalf), c.Top(kStep)};
    return {};
}

// The letter as a text; the four pole letters share theirs.
QString LetterText(QChar letter) {
    static const std::array<QString, 4> kLetters = {u"N"_s, u"S"_s, u"W"_s, u"O"_s};
    for (const QString& text : kLetters) {
        if (text.front() == letter) return text;
    }
    return QString(letter);
}

// FindPoleRow, asked once per tag in one calculation: most parts share a handful of tags.
class PoleLookup {
public:
    explicit PoleLookup(const editor::PoleTable& table) : m_table(table) {}

    const std::optional<QString>& Find(const QString& tag) {
        auto it = m_found.constFind(tag);
        if (it == m_found.constEnd()) it = m_found.insert(tag, m_table.FindPoleRow(tag));
        return *it;
    }

private:
    const editor::PoleTable& m_table;
    QHash<QString, std::optional<QString>> m_found;
};

void AddPoleRows(editor::Form1& form, Calculation& calc, int row, const QString& polus,
                 CellCorner& corner) {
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
        auto [x, y] = PolePoint(letter, corner);
        ++calc.PoleCount;
        editor::PoleListRow& pole = form.PoleList.emplace_back();
        pole[PoleNo] = NumberText(calc.PoleCount);
        pole[PartRow] = partRow;
        pole[PartKey] = partKey;
        pole[PoleLetter] = LetterText(letter);
        pole[PoleX] = std::move(x);
        pole[PoleY] = std::move(y);
        pole[NodeNo] = kUnnumbered;
        calc.Origin.push_back({row, wire});
    }
}

Refusal AddPoles(editor::Form1& form, Calculation& calc, PoleLookup& poles, int row) {
    const CircuitStore& store = form.store;
    if (!HasBoxes(store, row)) return DamagedRowRefusal(store, row);
    const auto present = StrictNumber(store.Box(row, editor::PresentFlag).Text);
    if (!present) {
        return PartRefusal(store, row, u"признак наличия в схеме не является числом"_s);
    }
    if (*present == 0) return {};
    const std::optional<QString>& polus = poles.Find(store.Box(row, editor::TagBox).Text);
    if (!polus || polus->isEmpty()) return {};
    auto corner = ReadCorner(store, row);
    if (!corner) return PartRefusal(store, row, u"положение на поле не является числом"_s);
    AddPoleRows(form, calc, row, *polus, *corner);
    return {};
}

// Rows sharing a key, each group's rows in increasing order. A group is spent once flooded: all
// its unnumbered rows then take the node, so it can give nothing later.
template <class Key>
class RowGroups {
public:
    template <class KeyOf>
    RowGroups(int poleCount, KeyOf keyOf) : m_groupOf(poleCount + 1, -1) {
        QHash<Key, int> index;
        index.reserve(poleCount);
        int groups = 0;
        for (int r = 1; r <= poleCount; ++r) {
            const Key key = keyOf(r);
            auto it = index.constFind(key);
            if (it == index.constEnd()) it = index.insert(key, groups++);
            m_groupOf[r] = *it;
        }
        // All groups' rows in one array, group g from m_start[g] on.
        m_start.assign(groups + 1, 0);
        for (int r = 1; r <= poleCount; ++r) ++m_start[m_groupOf[r] + 1];
        std::partial_sum(m_start.begin(), m_start.end(), m_start.begin());
        std::vector<int> next(m_start.begin(), m_start.end() - 1);
        m_rows.resize(poleCount);
        for (int r = 1; r <= poleCount; ++r) m_rows[next[m_groupOf[r]]++] = r;
        m_spent.assign(groups, false);
    }

    // The rows of row's group, the first time it is asked for; none after.
    std::span<const int> Open(int row) {
        const int group = m_groupOf[row];
        if (m_spent[group]) return {};
        m_spent[group] = true;
        return std::span<const int>(m_rows).subspan(m_start[group],
                                                    m_start[group + 1] - m_start[group]);
    }

private:
    std::vector<int> m_groupOf;
    std::vector<int> m_start;
    std::vector<int> m_rows;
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
                   [&](int r) {
                       return std::pair<QStringView, QStringView>(list[r][PoleX], list[r][PoleY]);
                   }),
          m_wires(calc.PoleCount, [&](int r) {
              return std::pair<QStringView, int>(list[r][PartRow], calc.Origin[r].wire);
          }) {}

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
    void TakeAll(std::span<const int> rows, int node) {
        for (const int v : rows) Take(v, node);
    }

    const PoleRows& m_list;
    std::vector<int> m_node;
    std::vector<int> m_pending;
    RowGroups<std::pair<QStringView, QStringView>> m_points;  // the list outlives the flood
    RowGroups<std::pair<QStringView, int>> m_wires;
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
    PoleLookup poles(form.Poles);
    for (int row = 1; row <= partCount; ++row) {
        if (Refusal refusal = AddPoles(form, calc, poles, row)) return refusal;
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
