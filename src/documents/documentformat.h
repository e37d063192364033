#pragma once

#include "editor/form1.h"
#include "editor/partcatalog.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <optional>
#include <vector>

namespace kor::documents {

// The format is fixed: Windows-1251 text with CR LF after every line, one value per line, so
// that documents stay byte for byte what earlier saves wrote and what earlier readers expect.
inline constexpr char kDocumentCodec[] = "windows-1251";
inline constexpr int kMaxElements = editor::kMaxRows;

// Box k of a part's own row, as a document holds it.
struct ParamBoxRecord {
    QString Text;
    Twips Top = 0;        // unscrolled
    qint16 ParamTop = 0;  // the same Top as the table records it
    Twips Left = 0;
    bool Visible = false;
};

// One part: its cell, its number label and boxes 1 to F of its row.
struct ElementRecord {
    QString Tag;
    Twips CellTop = 0;
    Twips CellLeft = 0;
    QString LabelText;
    Twips LabelTop = 0;
    Twips LabelLeft = 0;
    bool LabelVisible = false;
    std::vector<ParamBoxRecord> Boxes;
};

// A document that has been read and checked whole; applying it cannot fail.
struct CircuitDocument {
    std::vector<ElementRecord> Elements;  // at most kMaxElements
    qint16 TableHeight = 0;
};

struct DocumentError {
    int Line = 0;    // counted from 1; 0 when no line is at fault
    QString Reason;  // Russian, for the message box
};

struct ReadResult {
    std::optional<CircuitDocument> Document;
    DocumentError Error;  // meaningful when Document is empty
};

// QtyPrm and QtyPrmV of a tag's kind, kept within the boxes a row can have.
struct KindCounts {
    int QtyPrm = 0;
    int QtyPrmV = 0;
};

// Printable ASCII: the same bytes in the code page, and never a line end.
inline bool IsPlainAscii(QStringView text) {
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= u' ' && c.unicode() < 0x7F; });
}

// None for a tag whose kind has no catalogue row; writer and reader then keep the counts of the
// element before, so that both agree on the number of box records.
std::optional<KindCounts> FindKindCounts(const editor::PartCatalog& catalog, const QString& tag);

// FindKindCounts asked once for each tag: a document holds many parts of few kinds.
class KindLookup {
public:
    explicit KindLookup(const editor::PartCatalog& catalog) : m_catalog(catalog) {}
    std::optional<KindCounts> Find(const QString& tag);

private:
    const editor::PartCatalog& m_catalog;
    QHash<QString, std::optional<KindCounts>> m_found;
};

// Every present row that a part owns, in row order. Empty only when the system has no
// Windows-1251 codec: a document always holds its two header lines.
QByteArray WriteDocument(const editor::Form1& form);

// Parses and checks the whole document without touching any circuit. Fails on a document that
// ends early, a field that does not convert, or more than kMaxElements elements; blank lines
// after the last element end the document.
ReadResult ReadDocument(QByteArrayView bytes, const editor::PartCatalog& catalog);

// Clears the circuit and re-creates element n as part n with row n. EditMode, ActivePart, the
// scroll bar and the caption stay as they are. Taken by value, so that a caller done with the
// document moves it in, texts and all.
void ApplyDocument(editor::Form1& form, CircuitDocument document);

// Raises the series counter of part's kind to the part's label number. A label is any text: one
// that is no number, or a number past 16 bits, leaves the counter as it is.
void UpdateKindCounter(editor::CircuitStore& store, int part);

}  // namespace kor::documents
