#include "documents/documentformat.h"
#include "editor/form1.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

using kor::documents::CircuitDocument;

kor::editor::Form1& Circuit() {
    static kor::editor::Form1* form = [] {
        auto* made = new kor::editor::Form1;
        kor::editor::BuildCatalog(*made);
        return made;
    }();
    return *form;
}

// Everything a document holds but its numbers: the texts, the visibilities and the number of box
// records of each element. Box 1 is the running number, whatever the first document held there.
bool SameContent(const CircuitDocument& first, const CircuitDocument& second) {
    if (first.Elements.size() != second.Elements.size()) return false;
    for (std::size_t i = 0; i < first.Elements.size(); ++i) {
        const auto& a = first.Elements[i];
        const auto& b = second.Elements[i];
        if (a.Tag != b.Tag || a.LabelText != b.LabelText || a.LabelVisible != b.LabelVisible ||
            a.Boxes.size() != b.Boxes.size()) {
            return false;
        }
        for (std::size_t k = 0; k < a.Boxes.size(); ++k) {
            const QString text = k == 0 ? QString::number(i + 1) : a.Boxes[k].Text;
            if (b.Boxes[k].Text != text || b.Boxes[k].Visible != a.Boxes[k].Visible) return false;
        }
    }
    return true;
}

}  // namespace

// Any bytes: reading must neither crash nor misbehave. A document the reader accepts must apply,
// and what the writer then makes of it must read back with the same content. Its numbers may come
// in any form the reader accepts; the first write gives them the format's own, so writing what was
// read back gives the same bytes again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kor::editor::Form1& form = Circuit();
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const kor::documents::ReadResult read = kor::documents::ReadDocument(bytes, form.Catalog);
    if (!read.Document) return 0;
    kor::documents::ApplyDocument(form, *read.Document);
    if (form.store.PictureCount != static_cast<int>(read.Document->Elements.size())) std::abort();

    const QByteArray written = kor::documents::WriteDocument(form);
    const kor::documents::ReadResult again = kor::documents::ReadDocument(written, form.Catalog);
    if (!again.Document || !SameContent(*read.Document, *again.Document)) std::abort();
    kor::documents::ApplyDocument(form, *again.Document);
    if (kor::documents::WriteDocument(form) != written) std::abort();
    return 0;
}
