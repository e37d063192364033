/*
 * Turns a tag into the parameter counts from which WriteDocument and ReadDocument both derive an
 * element's number of box records, 7 + 3 * QtyPrm.
 */
#include "documents/documentformat.h"

#include "base/numbers.h"

#include <algorithm>

namespace kor::documents {
namespace {

// A row has boxes up to Prm22, so at most five parameters.
int CatalogCount(const editor::PartCatalog& catalog, int row, int column) {
    const int count = WholeNumber(LeadNumber(catalog.Cell(row, column))).value_or(0);
    return std::clamp(count, 0, (editor::kBoxCount - 8) / 3);
}

}  // namespace

std::optional<KindCounts> FindKindCounts(const editor::PartCatalog& catalog, const QString& tag) {
    const std::optional<int> row = catalog.FindKindRow(tag);
    if (!row) return std::nullopt;
    return KindCounts{CatalogCount(catalog, *row, editor::PartCatalog::kQtyPrm),
                      CatalogCount(catalog, *row, editor::PartCatalog::kQtyPrmV)};
}

std::optional<KindCounts> KindLookup::Find(const QString& tag) {
    auto found = m_found.constFind(tag);
    // A tag without a catalogue row is stored too, as an empty optional, so the catalogue is not
    // searched for it again.
    if (found == m_found.cend()) found = m_found.insert(tag, FindKindCounts(m_catalog, tag));
    return *found;
}

}  // namespace kor::documents
