#pragma once

#include <QString>

#include <array>
#include <optional>

namespace kor::editor {

// The element catalogue: one row per kind, with its parameters' names, defaults and units.
// Rows 0 to 25, columns 0 to 20; defaults use "." as the decimal point whatever the locale.
class PartCatalog {
public:
    static constexpr int kRows = 26;
    static constexpr int kColumns = 21;
    static constexpr int kShNamePart = 1;
    static constexpr int kQtyPrm = 2;
    static constexpr int kQtyPrmV = 3;
    // Parameter k (1 to 5): name in column 3k + 1, default value 3k + 2, unit 3k + 3.
    static constexpr int NamePrm(int k) { return 3 * k + 1; }
    static constexpr int ValuePrm(int k) { return 3 * k + 2; }
    static constexpr int EachPrm(int k) { return 3 * k + 3; }

    void Fill();
    const QString& Cell(int row, int column) const { return m_cells.at(row).at(column); }

    // The row of the tag's kind (its first two characters); the last match wins, so the empty
    // tag finds the empty row 25.
    std::optional<int> FindKindRow(const QString& tag) const;

private:
    std::array<std::array<QString, kColumns>, kRows> m_cells;
};

// Oriented name to pole letters in order; rows 0 to 100, columns 0 to 2.
class PoleTable {
public:
    static constexpr int kRows = 101;
    static constexpr int kNamePart = 1;
    static constexpr int kPolus = 2;

    void Fill();
    const QString& Cell(int row, int column) const { return m_cells.at(row).at(column); }

    // The Polus of the first row whose NamePart equals the tag exactly; the empty tag finds the
    // first empty row and so the empty pole string.
    std::optional<QString> FindPoleRow(const QString& tag) const;

private:
    std::array<std::array<QString, 3>, kRows> m_cells;
};

}  // namespace kor::editor
