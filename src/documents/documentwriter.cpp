#include "documents/documentformat.h"

#include "base/numbers.h"

#include <QStringEncoder>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace kor::documents {
namespace {

using editor::CircuitStore;

// Characters outside the code page would come out as the substitute byte 0x1A; each becomes
// one "?" instead, a surrogate pair included. The encoder keeps its error once set, so each
// character gets its own.
QByteArray EncodeByCharacter(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const qsizetype length = pair ? 2 : 1;
        QStringEncoder encoder(kDocumentCodec);
        const QByteArray one = encoder.encode(QStringView(text).mid(i, length));
        bytes += encoder.hasError() ? QByteArray("?") : one;
        i += length - 1;
    }
    return bytes;
}

class DocumentText {
public:
    // The boxes keep their texts on one line already; a line end reaching this far would still
    // split the value and shift every field after it.
    void Text(const QString& value) { m_lines << editor::SingleLine(value); }
    // " 1600 ", "-300 ", " .5 ": a blank stands for the sign of a number that is not negative,
    // and a fraction between -1 and 1 has no 0 before the separator.
    void Number(const QString& digits) {
        const bool negative = digits.startsWith(u'-');
        const qsizetype at = negative ? 1 : 0;
        QString field = digits;
        if (QStringView(field).mid(at).startsWith(u"0"_s + DecimalSeparator())) field.remove(at, 1);
        Text((negative ? QString() : u" "_s) + field + u" "_s);
    }
    void Whole(int value) { Number(NumberText(value)); }
    void Position(Twips value) { Number(NumberTextSingle(value)); }
    void Truth(bool value) { Text(value ? u"True"_s : u"False"_s); }

    // CR LF ends every line, the last one too.
    QByteArray Encode() const {
        QStringEncoder encoder(kDocumentCodec);
        if (!encoder.isValid()) return {};
        QByteArray bytes = encoder.encode(m_lines.join(u"\r\n"_s) + u"\r\n"_s);
        if (!encoder.hasError()) return bytes;
        bytes.clear();
        for (const QString& line : m_lines) {
            QStringEncoder lineEncoder(kDocumentCodec);
            const QByteArray encoded = lineEncoder.encode(line);
            bytes += lineEncoder.hasError() ? EncodeByCharacter(line) : encoded;
            bytes += "\r\n";
        }
        return bytes;
    }

private:
    QStringList m_lines;
};

bool IsPresent(const CircuitStore& store, int row) {
    const auto& flags = store.Prm[editor::PresentFlag];
    return flags.Exists(row) && StrictNumber(flags[row].Text) == 1.0;
}

// A row that no part owns (the earlier row of a part placed twice) has no cell to go with it.
std::optional<int> OwnerOf(const CircuitStore& store, int row) {
    for (int part = 1; part <= store.Picture2.UpperBound(); ++part) {
        if (store.Picture2.Exists(part) && store.Text2.Exists(part) &&
            store.OwnRowOf(part) == row) {
            return part;
        }
    }
    return std::nullopt;
}

void WriteElementRecord(DocumentText& out, const CircuitStore& store, int part) {
    const PictureBox& cell = store.Picture2[part];
    const TextBox& label = store.Text2[part];
    out.Whole(part);
    out.Text(cell.Tag);
    out.Position(cell.Top);
    out.Position(cell.Left);
    out.Text(label.Text);
    out.Position(label.Top);
    out.Position(label.Left);
    out.Truth(label.Visible);
}

// Scrolling moves boxes 1 to 7 + 3·QtyPrmV; for those ParamTop holds the unscrolled Top.
bool IsScrolled(const CircuitStore& store, int row, int k) {
    const auto& qtyPrmV = store.Prm[editor::QtyPrmVBox];
    const double shown = qtyPrmV.Exists(row) ? LeadNumber(qtyPrmV[row].Text) : 0.0;
    return row <= editor::kMaxRows && k <= 7 + 3 * shown;
}

// A box that the row lacks (its kind's count changed since placement) goes out as a fresh
// hidden box, so that the record count still matches what the reader expects.
void WriteBoxRecord(DocumentText& out, const CircuitStore& store, int row, int k, int running) {
    const auto& boxes = store.Prm[k];
    const TextBox& box = boxes.Exists(row) ? boxes[row] : boxes.Template();
    if (k == 1) {
        out.Whole(running);
    } else {
        out.Text(box.Text);
    }
    if (IsScrolled(store, row, k)) {
        out.Whole(store.ParamTop[row][k]);
    } else {
        out.Position(box.Top);
    }
    out.Position(box.Left);
    out.Truth(box.Visible);
}

}  // namespace

QByteArray WriteDocument(const editor::Form1& form) {
    const CircuitStore& store = form.store;
    DocumentText out;
    out.Text(u"/shema1.kor"_s);
    out.Text(u"/образ схемы"_s);
    int running = 0;
    KindCounts kind;
    for (int row = 1; row <= store.PartCount; ++row) {
        const std::optional<int> part = IsPresent(store, row) ? OwnerOf(store, row) : std::nullopt;
        if (!part) continue;
        WriteElementRecord(out, store, *part);
        ++running;
        kind = FindKindCounts(form.Catalog, store.Picture2[*part].Tag).value_or(kind);
        for (int k = 1; k <= 7 + 3 * kind.QtyPrm; ++k) WriteBoxRecord(out, store, row, k, running);
    }
    return out.Encode();
}

}  // namespace kor::documents
