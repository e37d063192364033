#include "documents/documentformat.h"

#include "base/numbers.h"
#include "editor/paramtable.h"

#include <QHash>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

using namespace Qt::StringLiterals;

namespace kor::documents {
namespace {

struct ReadFailure {
    int line;
    QString reason;
};

// The offending text, cut short so that a line of garbage still gives a readable message.
QString Quoted(QStringView text) {
    constexpr qsizetype kShown = 40;
    const QString shown =
        text.size() > kShown ? text.left(kShown).toString() + u"…"_s : text.toString();
    return u"«"_s + shown + u"»"_s;
}

// Hands out the lines one field at a time; every failure names the line it met.
class FieldReader {
public:
    explicit FieldReader(QString text) : m_text(std::move(text)), m_rest(m_text) {}

    bool AtEnd() const { return m_rest.isEmpty(); }
    // Blank lines after the last element, as an editor's stray Enter leaves them.
    bool OnlyBlankLinesLeft() const {
        return std::all_of(m_rest.begin(), m_rest.end(),
                           [](QChar c) { return c == u' ' || c == u'\r' || c == u'\n'; });
    }
    int Line() const { return m_line; }
    void SetEndReason(const QString& reason) { m_endReason = reason; }
    [[noreturn]] void Fail(const QString& reason) const { throw ReadFailure{m_line, reason}; }

    // The line without its blanks, valid until the next call; LF and CR LF both end a line. A CR
    // left inside the line is a line end that no value can hold: it counts as a blank, as it
    // would have been typed. Plain ASCII holds none, so only the other lines are copied.
    QStringView Next() {
        if (AtEnd()) throw ReadFailure{m_line + 1, m_endReason};
        ++m_line;
        const QChar* const end = std::find(m_rest.begin(), m_rest.end(), u'\n');
        QStringView line(m_rest.begin(), end);
        m_rest = end == m_rest.end() ? QStringView() : QStringView(end + 1, m_rest.end());
        if (line.endsWith(u'\r')) line.chop(1);
        if (!IsPlainAscii(line)) {
            m_single = editor::SingleLine(line.toString());
            line = m_single;
        }
        while (line.startsWith(u' ')) line = line.sliced(1);
        while (line.endsWith(u' ')) line.chop(1);
        return line;
    }
    // Tags, names, units and defaults repeat from element to element: equal texts share one
    // string, which spares an allocation for most of them.
    QString Text() {
        const QStringView line = Next();
        auto found = m_texts.constFind(line);
        if (found == m_texts.cend()) {
            const QString text = line.toString();
            found = m_texts.insert(text, text);
        }
        return *found;
    }

    double Strict(const QString& what) {
        const QStringView line = Next();
        const std::optional<double> value = StrictNumber(line);
        if (!value) Fail(what + u" "_s + Quoted(line) + u" не является числом"_s);
        return *value;
    }
    // A control cannot stand at a position that single precision cannot hold.
    Twips Position(const QString& what) { return Finite(Strict(what), what); }
    Twips Lead(const QString& what) { return Finite(LeadNumber(Next()), what); }
    Twips Finite(double value, const QString& what) const {
        constexpr double kLargest = std::numeric_limits<Twips>::max();
        // Half a step (2^103) past the largest single still rounds to it: the shortest text of
        // the largest single ("3.4028235E+38") lies there.
        constexpr double kLimit = kLargest + 0x1p103;
        if (!(std::fabs(value) < kLimit)) Fail(what + u" слишком велико"_s);
        if (std::fabs(value) > kLargest) value = std::copysign(kLargest, value);
        return static_cast<Twips>(value);
    }
    bool Truth() {
        const QStringView line = Next();
        if (line == u"True") return true;
        if (line == u"False") return false;
        Fail(Quoted(line) + u" вместо True или False"_s);
    }

private:
    QString m_text;
    QStringView m_rest;  // of m_text, from the next line on
    QString m_single;    // the last line, when it needed its line ends made blanks
    int m_line = 0;
    QString m_endReason;
    QHash<QStringView, QString> m_texts;  // each key views the characters of its own value
};

ParamBoxRecord ReadBox(FieldReader& in, bool lastShown, qint16& tableHeight) {
    ParamBoxRecord box;
    box.Text = in.Text();
    const double top = in.Strict(u"положение поля таблицы"_s);
    const std::optional<qint16> paramTop = WholeNumber(top);
    if (!paramTop) in.Fail(u"положение поля таблицы выходит за пределы от -32768 до 32767"_s);
    box.Top = static_cast<Twips>(top);
    box.ParamTop = *paramTop;
    if (lastShown) {
        // One line below the last shown box, as far as the layout's cursor ever goes: a table
        // saved full would otherwise claim a line past 16 bits.
        const double height = std::min<double>(static_cast<double>(box.Top) + editor::kLineHeight,
                                               editor::kLastLineTop);
        tableHeight = *WholeNumber(height);
    }
    box.Left = in.Position(u"положение поля таблицы"_s);
    box.Visible = in.Truth();
    return box;
}

ElementRecord ReadElement(FieldReader& in, KindLookup& kinds, KindCounts& kind,
                          qint16& tableHeight) {
    ElementRecord element;
    in.Next();  // the part's index in the saved circuit
    element.Tag = in.Text();
    element.CellTop = in.Lead(u"положение элемента"_s);
    element.CellLeft = in.Lead(u"положение элемента"_s);
    element.LabelText = in.Text();  // any text: a user may type anything over the number
    element.LabelTop = in.Position(u"положение номера"_s);
    element.LabelLeft = in.Position(u"положение номера"_s);
    element.LabelVisible = in.Truth();
    kind = kinds.Find(element.Tag).value_or(kind);
    element.Boxes.reserve(7 + 3 * kind.QtyPrm);
    for (int k = 1; k <= 7 + 3 * kind.QtyPrm; ++k) {
        element.Boxes.push_back(ReadBox(in, k == 7 + 3 * kind.QtyPrmV, tableHeight));
    }
    return element;
}

CircuitDocument ReadElements(FieldReader& in, const editor::PartCatalog& catalog) {
    CircuitDocument document;
    in.SetEndReason(u"документ обрывается в заголовке"_s);
    in.Next();  // the header's two lines mark a document but say nothing
    in.Next();
    in.SetEndReason(u"документ обрывается внутри элемента"_s);
    KindLookup kinds(catalog);
    KindCounts kind;
    while (!in.OnlyBlankLinesLeft()) {
        if (document.Elements.size() == kMaxElements) {
            throw ReadFailure{in.Line() + 1, u"в документе больше 200 элементов"_s};
        }
        document.Elements.push_back(ReadElement(in, kinds, kind, document.TableHeight));
    }
    return document;
}

QString CellPicture(const editor::Form1& form, const QString& tag) {
    if (const std::optional<QString> glyph = editor::GlyphPicture(tag)) return *glyph;
    // Kinds without turned glyphs show their palette picture, whatever the orientation digit.
    if (tag.size() >= 2) {
        for (const PictureBox& item : form.Picture1) {
            if (item.Tag.startsWith(tag.left(2))) return item.Picture;
        }
    }
    return {};
}

int CreatePart(editor::Form1& form, ElementRecord& element) {
    editor::CircuitStore& store = form.store;
    const int part = store.CreatePart();
    PictureBox& cell = store.Picture2[part];
    cell.Visible = true;
    cell.Picture = CellPicture(form, element.Tag);
    cell.Tag = std::move(element.Tag);
    cell.Move(element.CellLeft, element.CellTop);
    TextBox& label = store.Text2[part];
    label.BringToFront();
    label.Text = std::move(element.LabelText);
    label.Move(element.LabelLeft, element.LabelTop);
    label.Visible = element.LabelVisible;
    return part;
}

void CreateOwnRow(editor::CircuitStore& store, int part, ElementRecord& element) {
    const int lastBox = static_cast<int>(element.Boxes.size());
    const int row = store.CreateRow(lastBox);
    store.Box(row, editor::PresentFlag).Text = u"1"_s;
    for (int k = 1; k <= lastBox; ++k) {
        ParamBoxRecord& record = element.Boxes[k - 1];
        TextBox& box = store.Box(row, k);
        box.Text = std::move(record.Text);
        box.Move(record.Left, record.Top);
        box.Visible = record.Visible;
        store.ParamTop[row][k] = record.ParamTop;
    }
    store.SetOwnRow(part, row);
}

}  // namespace

ReadResult ReadDocument(QByteArrayView bytes, const editor::PartCatalog& catalog) {
    QStringDecoder decoder(kDocumentCodec);
    if (!decoder.isValid()) return {std::nullopt, {0, u"кодировка Windows-1251 недоступна"_s}};
    FieldReader in(decoder.decode(bytes));
    try {
        return {ReadElements(in, catalog), {}};
    } catch (const ReadFailure& failure) {
        return {std::nullopt, {failure.line, failure.reason}};
    }
}

void ApplyDocument(editor::Form1& form, CircuitDocument document) {
    editor::CircuitStore& store = form.store;
    editor::ClearCircuit(store);
    for (ElementRecord& element : document.Elements) {
        const int part = CreatePart(form, element);
        CreateOwnRow(store, part, element);
        UpdateKindCounter(store, part);
    }
    store.TableHeight = document.TableHeight;
}

void UpdateKindCounter(editor::CircuitStore& store, int part) {
    const std::optional<int> series = editor::KindNumber(store.Picture2[part].Tag);
    const std::optional<double> number = StrictNumber(store.Text2[part].Text);
    if (!series || !number) return;
    qint16& counter = store.KindCounter[*series];
    if (*number > counter) counter = WholeNumber(*number).value_or(counter);
}

}  // namespace kor::documents
