#include "documents/documentformat.h"

#include "base/numbers.h"

#include <QStringEncoder>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace kor::documents {
namespace {

using editor::CircuitStore;

// Characters outside the code page would come out as the substitute byte 0x1A; each becomes
// one "?" instead, a surrogate pair included. The encoder keeps its error once set, so each
// character gets its own.
QByteArray EncodeByCharacter(QStringView text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        // Half a pair is no character: an encoder would wait for, or drop, the other half.
        if (text[i].isSurrogate() && !pair) {
            bytes += '?';
            continue;
        }
        const qsizetype length = pair ? 2 : 1;
        QStringEncoder encoder(kDocumentCodec);
        const QByteArray one = encoder.encode(text.mid(i, length));
        bytes += encoder.hasError() ? QByteArray("?") : one;
        i += length - 1;
    }
    return bytes;
}

// A line as an encoder of its own gives it. One that ends on the first half of a surrogate pair
// goes character by character, since such an encoder would wait for the second half.
QByteArray EncodeAlone(QStringView line) {
    if (!line.isEmpty() && line.back().isHighSurrogate()) return EncodeByCharacter(line);
    QStringEncoder encoder(kDocumentCodec);
    const QByteArray bytes = encoder.encode(line);
    return encoder.hasError() ? EncodeByCharacter(line) : bytes;
}

// Builds the document's bytes line by line; CR LF ends every line, the last one too. Whole
// numbers, the truth words and plain ASCII texts skip the Windows-1251 converter, which is the
// slow part; Qt's Latin-1 encoder writes them.
class DocumentText {
public:
    explicit DocumentText(qsizetype expectedSize)
        : m_encoder(kDocumentCodec), m_ascii(QStringConverter::Latin1) {
        m_bytes.reserve(expectedSize);
    }

    bool IsValid() const { return m_encoder.isValid(); }

    // The boxes keep their texts on one line already; a line end reaching this far would still
    // split the value and shift every field after it.
    void Text(QStringView value) {
        if (IsPlainAscii(value)) {
            Keep(m_ascii.appendToBuffer(Room(value.size()), value));
        } else {
            Encode(editor::SingleLine(value.toString()));
        }
        m_bytes += "\r\n";
    }
    // " 1600 ", "-300 ", " .5 ": a blank stands for the sign of a number that is not negative,
    // and a fraction between -1 and 1 has no 0 before the separator.
    void Number(QStringView digits, QChar separator) {
        const bool negative = digits.startsWith(u'-');
        if (negative) digits = digits.sliced(1);
        if (digits.size() >= 2 && digits[0] == u'0' && digits[1] == separator) {
            digits = digits.sliced(1);
        }
        QString field = negative ? u"-"_s : u" "_s;
        field += digits;
        field += u' ';
        Text(field);
    }
    // A whole number's text is its digits, with no separator.
    void Whole(int value) {
        constexpr qsizetype kLongest = 15;  // " -2147483648 " and CR LF
        char* const first = Room(kLongest);
        char* end = first;
        if (value >= 0) *end++ = ' ';
        end = std::to_chars(end, first + kLongest, value).ptr;
        *end++ = ' ';
        *end++ = '\r';
        *end++ = '\n';
        Keep(end);
    }
    // Positions are whole twips nearly always, and in single precision a whole number of up to
    // 7 digits is written as its digits. Any other position takes as many digits as it needs to
    // read back unchanged, so that saving a loaded document gives the same document again.
    void Position(Twips value, QChar separator = DecimalSeparator()) {
        if (std::trunc(value) == value && std::fabs(value) < 1e7F) {
            Whole(static_cast<int>(value));
        } else {
            Number(ExactNumberTextSingle(value, separator), separator);
        }
    }
    // The reader takes a cell's place by LeadNumber, which knows only the point: a half twip
    // that a drag leaves written with a decimal comma would come back cut to the whole twip.
    void CellPosition(Twips value) { Position(value, u'.'); }
    void Truth(bool value) { m_bytes += value ? "True\r\n" : "False\r\n"; }

    QByteArray Bytes() && { return std::move(m_bytes); }

private:
    // The shared encoder keeps its first error for good: from then on each line gets an encoder
    // of its own, as does a line that would leave it waiting for the second half of a pair.
    void Encode(const QString& line) {
        if (m_encoder.hasError() || line.isEmpty() || line.back().isHighSurrogate()) {
            m_bytes += EncodeAlone(line);
            return;
        }
        const qsizetype start = m_bytes.size();
        Keep(m_encoder.appendToBuffer(Room(m_encoder.requiredSpace(line.size())), line));
        if (m_encoder.hasError()) {
            m_bytes.truncate(start);
            m_bytes += EncodeAlone(line);
        }
    }
    // Room for up to `size` more bytes at the end; Keep(end) keeps those written before end.
    char* Room(qsizetype size) {
        const qsizetype start = m_bytes.size();
        m_bytes.resize(start + size);
        return m_bytes.data() + start;
    }
    void Keep(const char* end) { m_bytes.truncate(end - m_bytes.constData()); }

    QStringEncoder m_encoder;
    QStringEncoder m_ascii;
    QByteArray m_bytes;
};

bool IsPresent(const CircuitStore& store, int row) {
    const auto& flags = store.Prm[editor::PresentFlag];
    return flags.Exists(row) && StrictNumber(flags[row].Text) == 1.0;
}

// The part that owns each row, the lowest index first. A row that no part owns (the earlier row
// of a part placed twice) has no cell to go with it.
std::vector<int> RowOwners(const CircuitStore& store) {
    std::vector<int> owners(std::max<int>(store.PartCount, 0) + 1, 0);
    for (int part = store.Picture2.UpperBound(); part >= 1; --part) {
        const int row = store.OwnRowOf(part);
        if (store.Picture2.Exists(part) && store.Text2.Exists(part) && row >= 1 &&
            row < static_cast<int>(owners.size())) {
            owners[row] = part;
        }
    }
    return owners;
}

void WriteElementRecord(DocumentText& out, const CircuitStore& store, int part) {
    const PictureBox& cell = store.Picture2[part];
    const TextBox& label = store.Text2[part];
    out.Whole(part);
    out.Text(cell.Tag);
    out.CellPosition(cell.Top);
    out.CellPosition(cell.Left);
    out.Text(label.Text);
    out.Position(label.Top);
    out.Position(label.Left);
    out.Truth(label.Visible);
}

// Scrolling moves boxes 1 to 7 + 3·QtyPrmV; for those ParamTop holds the unscrolled Top.
double ScrolledBoxes(const CircuitStore& store, int row) {
    const auto& qtyPrmV = store.Prm[editor::QtyPrmVBox];
    const double shown = qtyPrmV.Exists(row) ? LeadNumber(qtyPrmV[row].Text) : 0.0;
    return row <= editor::kMaxRows ? 7 + 3 * shown : 0.0;
}

// A box that the row lacks (its kind's count changed since placement) goes out as a fresh
// hidden box, so that the record count still matches what the reader expects.
void WriteBoxRecords(DocumentText& out, const CircuitStore& store, int row, int boxCount,
                     int running) {
    const double scrolled = ScrolledBoxes(store, row);
    for (int k = 1; k <= boxCount; ++k) {
        const auto& boxes = store.Prm[k];
        const TextBox& box = boxes.Exists(row) ? boxes[row] : boxes.Template();
        if (k == 1) {
            out.Whole(running);
        } else {
            out.Text(box.Text);
        }
        if (k <= scrolled) {
            out.Whole(store.ParamTop[row][k]);
        } else {
            out.Position(box.Top);
        }
        out.Position(box.Left);
        out.Truth(box.Visible);
    }
}

}  // namespace

QByteArray WriteDocument(const editor::Form1& form) {
    const CircuitStore& store = form.store;
    constexpr qsizetype kBytesPerRow = 400;  // a resistor's element takes about 340
    DocumentText out(32 + kBytesPerRow * std::max<qsizetype>(store.PartCount, 0));
    if (!out.IsValid()) return {};
    out.Text(u"/shema1.kor");
    out.Text(u"/образ схемы");
    const std::vector<int> owners = RowOwners(store);
    KindLookup kinds(form.Catalog);
    int running = 0;
    KindCounts kind;
    for (int row = 1; row <= store.PartCount; ++row) {
        const int part = owners[row];
        if (part == 0 || !IsPresent(store, row)) continue;
        WriteElementRecord(out, store, part);
        ++running;
        kind = kinds.Find(store.Picture2[part].Tag).value_or(kind);
        WriteBoxRecords(out, store, row, 7 + 3 * kind.QtyPrm, running);
    }
    return std::move(out).Bytes();
}

}  // namespace kor::documents
