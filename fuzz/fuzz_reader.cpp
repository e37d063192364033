#include "documents/documentformat.h"
#include "editor/form1.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

kor::editor::Form1& Circuit() {
    static kor::editor::Form1* form = [] {
        auto* made = new kor::editor::Form1;
        kor::editor::BuildCatalog(*made);
        return made;
    }();
    return *form;
}

}  // namespace

// Any bytes: reading must neither crash nor misbehave. A document the reader accepts must apply,
// and the writer must give back one line for each line read, so that writer and reader agree on
// every element's record count.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kor::editor::Form1& form = Circuit();
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const kor::documents::ReadResult read = kor::documents::ReadDocument(bytes, form.Catalog);
    if (!read.Document) return 0;
    kor::documents::ApplyDocument(form, *read.Document);
    if (form.store.PictureCount != static_cast<int>(read.Document->Elements.size())) std::abort();

    qsizetype lines = 2;
    for (const auto& element : read.Document->Elements) lines += 8 + 4 * element.Boxes.size();
    const QByteArray written = kor::documents::WriteDocument(form);
    if (written.count('\n') != lines) std::abort();
    const kor::documents::ReadResult again = kor::documents::ReadDocument(written, form.Catalog);
    if (again.Document && again.Document->Elements.size() != read.Document->Elements.size()) {
        std::abort();
    }
    return 0;
}
