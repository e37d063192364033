#include "documents/documentformat.h"
#include "documents/documents.h"
#include "editor/paramtable.h"

#include "../support/scriptedprompter.h"
#include "circuitbuilder.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;
using kor::editor::Form1;
namespace editor = kor::editor;
namespace test = kor::test;

namespace {

// What a user types or pastes, and what the circuit shows of it once saved and loaded: a line end
// is a blank from the moment it is typed, the blanks around a value are lost on the way through a
// document, and a character that Windows-1251 lacks comes back as "?". As a number label, only a
// whole number that 16 bits hold raises its series (the last column, none for the others).
struct TypedText {
    QString typed;
    QString shown;
    std::optional<int> series;
};

const std::vector<TypedText>& Texts() {
    static const std::vector<TypedText> texts = {
        {u""_s, u""_s, {}},
        {u"   "_s, u""_s, {}},
        {u" 12 "_s, u"12"_s, 12},
        {u"+7"_s, u"+7"_s, 7},
        {u"Резистор нагрузки"_s, u"Резистор нагрузки"_s, {}},
        {u"Ω1😀ё€"_s, u"?1?ё€"_s, {}},
        {u"100\n5"_s, u"100 5"_s, {}},
        {u"100\r\n5"_s, u"100  5"_s, {}},
        {u"\r\n7"_s, u"7"_s, 7},
        {u"a\u0085b\u2028c\u2029d"_s, u"a b c d"_s, {}},
        {u"\tx\t"_s, u"\tx\t"_s, {}},
        {u"\"1,5\"; 2"_s, u"\"1,5\"; 2"_s, {}},
        {QString(600, u'ж') + u"end"_s, QString(600, u'ж') + u"end"_s, {}},
        {u"40000"_s, u"40000"_s, {}},
        {u"-32769"_s, u"-32769"_s, {}},
        {u"-5"_s, u"-5"_s, {}},
        {u"1E+300"_s, u"1E+300"_s, {}},
        {u"2.5e-3"_s, u"2.5e-3"_s, {}},
        {u"0,5"_s, u"0,5"_s, {}},
        {u"0.5"_s, u"0.5"_s, {}},
        {u"1a"_s, u"1a"_s, {}},
        {u"Z9"_s, u"Z9"_s, {}},
        {u"x"_s, u"x"_s, {}},
    };
    return texts;
}

// The highest number a series counter holds.
const TypedText kTopNumber = {u"32767"_s, u"32767"_s, 32767};

// The kinds the palette shows.
const std::array<QString, 11> kPaletteKinds = {u"ED"_s, u"JD"_s, u"RR"_s, u"UU"_s, u"UG"_s, u"US"_s,
                                               u"UX"_s, u"VD"_s, u"AD"_s, u"ZZ"_s, u"UN"_s};

// The series of a tag's first letter: E 1, J 2, R 3, ... O 12.
int Series(const QString& tag) {
    return static_cast<int>(u"EJRLCVAWFUZO"_s.indexOf(tag.at(0))) + 1;
}

// Types into the labels and boxes of a circuit and remembers what was typed where.
class Typist {
public:
    explicit Typist(test::EditorBench& bench) : m_bench(bench) {}

    void TypeLabel(int part, const TypedText* text) {
        test::TypeLabel(m_bench, part, text->typed);
        m_labels[part] = text;
    }
    void TypeBox(int row, int n, const TypedText* text) {
        test::TypeBox(m_bench, row, n, text->typed);
        m_boxes[{row, n}] = text;
    }
    void Forget() {
        m_boxes.clear();
        m_labels.clear();
    }

    // The text a box or a label should show after loading, when one was typed into it.
    std::optional<const TypedText*> TypedInBox(int row, int n) const {
        const auto it = m_boxes.find({row, n});
        return it == m_boxes.end() ? std::nullopt : std::optional(it->second);
    }
    std::optional<const TypedText*> TypedInLabel(int part) const {
        const auto it = m_labels.find(part);
        return it == m_labels.end() ? std::nullopt : std::optional(it->second);
    }

private:
    test::EditorBench& m_bench;
    std::map<std::pair<int, int>, const TypedText*> m_boxes;
    std::map<int, const TypedText*> m_labels;
};

// A user at work on a new circuit, through the editor's handlers only. A plain user never leaves
// a part unplaced, deletes or clears, and types only texts that come back as they are.
class RandomUser {
public:
    RandomUser(test::EditorBench& bench, quint32 seed, bool plain)
        : m_bench(bench), m_typist(bench), m_random(seed), m_plain(plain) {}

    void Work(int steps) {
        for (int i = 0; i < steps; ++i) Step();
    }

    const Typist& Typed() const { return m_typist; }

private:
    int Below(int bound) { return static_cast<int>(m_random.bounded(bound)); }
    bool Chance(int percent) { return Below(100) < percent; }
    kor::Twips GridLeft() { return static_cast<kor::Twips>(4000 + 800 * Below(18)); }
    kor::Twips GridTop() { return static_cast<kor::Twips>(800 * Below(13)); }

    void Step() {
        const int choice = Below(100);
        if (choice < 30) return Pick();
        if (choice < 45) return Move();
        if (choice < 52) return Turn();
        if (choice < 85) return Type();
        if (choice < 92) return Scroll();
        if (m_plain) return Pick();
        if (choice < 99) return Delete();
        Clear();
    }

    void Pick() {
        const QString tag =
            kPaletteKinds[Below(kPaletteKinds.size())] + QString::number(1 + Below(4));
        const int part = test::Carry(m_bench, tag, GridTop(), GridLeft());
        if (part != 0 && (m_plain || Chance(85))) m_bench.Click(part);
    }

    // A part on the field, visible, or none.
    int AnyLivePart() {
        std::vector<int> live;
        m_bench.Store().Picture2.ForEach([&](int part, const kor::PictureBox& cell) {
            if (cell.Visible && editor::FieldTest(m_bench.form, part)) live.push_back(part);
        });
        return live.empty() ? 0 : live[Below(static_cast<int>(live.size()))];
    }

    // Off the grid, a drag leaves a cell on whole or half twips: it moves half the way.
    kor::Twips OffGrid(int from, int span) { return from + Below(2 * span) / 2.0F; }

    // Selected, dragged on or off the grid, and dropped or left where it is.
    void Move() {
        const int part = AnyLivePart();
        if (part == 0) return;
        const bool onGrid = Chance(50);
        const kor::Twips top = onGrid ? GridTop() : OffGrid(0, 9000);
        const kor::Twips left = onGrid ? GridLeft() : OffGrid(4000, 13000);
        test::MoveUndropped(m_bench, part, top, left);
        if (Chance(70)) m_bench.Click(part);
    }

    void Turn() {
        if (const int part = AnyLivePart()) m_bench.Click(part, editor::kRightButton);
    }

    void Delete() {
        const int part = AnyLivePart();
        if (part != 0 && m_bench.Store().OwnRowOf(part) != 0) m_bench.Delete(part);
    }

    void Clear() {
        editor::ClearCircuit(m_bench.Store());
        m_typist.Forget();
    }

    void Scroll() {
        const kor::ScrollBar& bar = m_bench.form.VScroll1;
        const int low = std::min(bar.Min(), bar.Max());
        const int high = std::max(bar.Min(), bar.Max());
        m_bench.form.VScroll1.SetValue(low + Below(high - low + 1));
    }

    const TypedText* AnyText() {
        const std::vector<TypedText>& texts = Texts();
        for (;;) {
            const TypedText& text = texts[Below(static_cast<int>(texts.size()))];
            if (!m_plain || text.typed == text.shown) return &text;
        }
    }

    // Into a shown box of the table, or the shown label of a placed part.
    void Type() {
        editor::CircuitStore& store = m_bench.Store();
        std::vector<std::pair<int, int>> boxes;
        for (int n = 1; n < editor::kBoxCount; ++n) {
            store.Prm[n].ForEach([&](int row, const kor::TextBox& box) {
                if (box.Visible) boxes.emplace_back(row, n);
            });
        }
        std::vector<int> labels;
        store.Text2.ForEach([&](int part, const kor::TextBox& label) {
            if (label.Visible && store.OwnRowOf(part) != 0) labels.push_back(part);
        });
        const TypedText* text = AnyText();
        if (!labels.empty() && (boxes.empty() || Chance(25))) {
            m_typist.TypeLabel(labels[Below(static_cast<int>(labels.size()))], text);
        } else if (!boxes.empty()) {
            const auto [row, n] = boxes[Below(static_cast<int>(boxes.size()))];
            m_typist.TypeBox(row, n, text);
        }
    }

    test::EditorBench& m_bench;
    Typist m_typist;
    QRandomGenerator m_random;
    bool m_plain;
};

// The part that owns a row, 0 for none.
int Owner(const editor::CircuitStore& store, int row) {
    for (int part = 1; part <= store.PictureCount; ++part) {
        if (store.OwnRowOf(part) == row) return part;
    }
    return 0;
}

}  // namespace

class TestDocumentRoundTrip : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

    // Saved and loaded through the commands of the two dialogs, which must say nothing.
    bool SaveAndLoad(Form1& from, Form1& into, const QString& name) {
        test::ScriptedPrompter prompter;
        const bool done = kor::documents::SaveDocument(from, prompter, m_dir->path(), name) &&
                          kor::documents::LoadDocument(into, prompter, m_dir->path(), name);
        if (!prompter.told.isEmpty()) qWarning("%s", qPrintable(prompter.told.join(u'\n')));
        return done && prompter.told.isEmpty();
    }

    QByteArray Saved(const QString& name) { return test::FileBytes(m_dir->filePath(name)); }

    struct Comparison {
        bool matches = false;    // every element as saved, showing what was typed
        bool asWritten = false;  // nothing renumbered, every text typed back as it is
    };

    // Element n of the loaded circuit is the n-th present row of the saved one, with its part.
    static Comparison CompareLoaded(const Form1& saved, const Form1& loaded, const Typist& user) {
        const editor::CircuitStore& before = saved.store;
        const editor::CircuitStore& after = loaded.store;
        bool same = true;
        int n = 0;
        std::array<int, 13> series{};
        kor::Twips tableHeight = 0;
        for (int row = 1; row <= before.PartCount; ++row) {
            const int part = Owner(before, row);
            if (part == 0 || before.Box(row, editor::PresentFlag).Text != u"1"_s) continue;
            ++n;
            same = same && part == n;
            const kor::PictureBox& cell = before.Picture2[part];
            const kor::TextBox& label = before.Text2[part];
            const auto typedLabel = user.TypedInLabel(part);
            const QString labelShown = typedLabel ? (*typedLabel)->shown : label.Text;
            same = same && labelShown == label.Text;
            const std::optional<int> number =
                typedLabel ? (*typedLabel)->series : std::optional(label.Text.toInt());
            if (number) series[Series(cell.Tag)] = std::max(series[Series(cell.Tag)], *number);

            if (after.OwnRowOf(n) != n || after.Picture2[n].Tag != cell.Tag ||
                after.Picture2[n].Top != cell.Top || after.Picture2[n].Left != cell.Left ||
                after.Text2[n].Text != labelShown || after.Text2[n].Top != label.Top ||
                after.Text2[n].Left != label.Left || after.Text2[n].Visible != label.Visible) {
                qWarning("element %d: part %d differs", n, part);
                return {};
            }
            const int shownBoxes = 7 + 3 * before.Box(row, editor::QtyPrmVBox).Text.toInt();
            const int lastBox = before.LastBox(row);
            for (int k = 1; k <= lastBox; ++k) {
                const kor::TextBox& box = before.Box(row, k);
                const auto typed = user.TypedInBox(row, k);
                QString text = k == 1 ? QString::number(n) : box.Text;
                if (typed) text = (*typed)->shown;
                same = same && (!typed || (*typed)->typed == text);
                const bool scrolls = k <= shownBoxes;
                const kor::Twips top = scrolls ? before.ParamTop[row][k] : box.Top;
                const kor::TextBox& back = after.Box(n, k);
                if (back.Text != text || back.Top != top || back.Left != box.Left ||
                    back.Visible != box.Visible ||
                    (scrolls && after.ParamTop[n][k] != before.ParamTop[row][k])) {
                    qWarning("element %d: box %d differs: «%s» at %g", n, k, qPrintable(back.Text),
                             double(back.Top));
                    return {};
                }
                // No line below the table's 110th, at 32700.
                if (k == shownBoxes) tableHeight = std::min<kor::Twips>(top + 300, 32700);
            }
        }
        if (after.PartCount != n || after.PictureCount != n || after.TableHeight != tableHeight) {
            qWarning("%d elements, counts %d %d, table height %d", n, after.PartCount,
                     after.PictureCount, after.TableHeight);
            return {};
        }
        for (int s = 1; s < static_cast<int>(series.size()); ++s) {
            if (after.KindCounter[s] != series[s]) {
                qWarning("series %d at %d, not %d", s, after.KindCounter[s], series[s]);
                return {};
            }
        }
        return {true, same};
    }

    // The property of every circuit the editor makes: it saves and loads with no message and
    // shows what was typed; saving what was loaded gives the same document from then on, and
    // from the first save when nothing was renumbered and every text comes back as typed.
    void SavedLoadsBackAndSavesTheSame(Form1& circuit, const Typist& user, bool plain) {
        Form1 loaded;
        test::ReadyForm(loaded);
        QVERIFY(SaveAndLoad(circuit, loaded, u"first.kor"_s));
        const Comparison comparison = CompareLoaded(circuit, loaded, user);
        QVERIFY(comparison.matches);
        QVERIFY(!plain || comparison.asWritten);
        Form1 again;
        test::ReadyForm(again);
        QVERIFY(SaveAndLoad(loaded, again, u"second.kor"_s));
        Form1 last;
        test::ReadyForm(last);
        QVERIFY(SaveAndLoad(again, last, u"third.kor"_s));

        QCOMPARE(Saved(u"third.kor"_s), Saved(u"second.kor"_s));
        if (comparison.asWritten) QCOMPARE(Saved(u"second.kor"_s), Saved(u"first.kor"_s));
    }

    // Placed one after the other, row after row of the field.
    static int AddNext(test::EditorBench& bench, const QString& tag) {
        const int i = bench.Store().PictureCount;
        return test::AddPart(bench, tag, 800.0F * ((i / 18) % 13), 4000.0F + 800.0F * (i % 18));
    }

    // A further part of the tag, picked and placed, is refused with a message that says why.
    static bool Refused(test::EditorBench& bench, const QString& tag, const QString& why) {
        bench.prompter.told.clear();
        if (const int part = test::Carry(bench, tag, 8000, 4000)) bench.Click(part);
        const QStringList told = std::exchange(bench.prompter.told, {});
        return told.size() == 1 && told.front().contains(why);
    }

private slots:
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }
    void cleanup() { kor::SetDecimalSeparator(u'.'); }

    void whatIsSavedLoadsBackAndSavesTheSame_data() {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<bool>("plain");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<int>("steps");
        for (quint32 i = 0; i < 300; ++i) {
            QTest::addRow("circuit %u", i) << 0x6b6f72u + i << (i % 3 == 0)
                                           << QChar(i % 4 == 1 ? u',' : u'.') << int(5 + i % 40);
        }
    }
    void whatIsSavedLoadsBackAndSavesTheSame() {
        QFETCH(quint32, seed);
        QFETCH(bool, plain);
        QFETCH(QChar, separator);
        QFETCH(int, steps);
        kor::SetDecimalSeparator(separator);
        test::EditorBench bench;
        RandomUser user(bench, seed, plain);
        user.Work(steps);
        SavedLoadsBackAndSavesTheSame(bench.form, user.Typed(), plain);
    }

    // The largest circuits the editor makes: a table of 110 lines, completed after a load of 108
    // as a user would, all 200 rows, and number labels with their series at the top of 16 bits.
    void circuitsAtTheLimits_data() {
        QTest::addColumn<bool>("fullTable");
        QTest::addColumn<bool>("everyRow");
        QTest::addColumn<bool>("topLabels");
        QTest::newRow("110 lines") << true << false << false;
        QTest::newRow("200 rows") << false << true << false;
        QTest::newRow("labels at 32767") << false << false << true;
        QTest::newRow("all at once") << true << true << true;
    }
    void circuitsAtTheLimits() {
        QFETCH(bool, fullTable);
        QFETCH(bool, everyRow);
        QFETCH(bool, topLabels);
        test::EditorBench bench;
        Typist typist(bench);
        if (topLabels) {
            // Resistors stay free to fill the table.
            for (const QString& tag : {u"ED1"_s, u"JD1"_s, u"VD1"_s, u"AD1"_s}) {
                typist.TypeLabel(AddNext(bench, tag), &kTopNumber);
            }
        }
        if (fullTable) {
            while (editor::TableLines(bench.Store()) < 108) AddNext(bench, u"RR1"_s);
            // Loading changes no row or part number here, so what was typed stays where it was.
            QVERIFY(SaveAndLoad(bench.form, bench.form, u"108 lines.kor"_s));
            AddNext(bench, u"RR1"_s);
            AddNext(bench, u"RR1"_s);
            QCOMPARE(editor::TableLines(bench.Store()), 110);
        }
        if (everyRow) {
            while (bench.Store().PartCount < 200) AddNext(bench, u"ZZ1"_s);
        }
        QCOMPARE(bench.prompter.told, QStringList());
        // Truly at the limits: the next part would not fit, and the rows are the first to say so.
        if (everyRow) {
            QVERIFY(Refused(bench, u"ZZ1"_s, u"200 строк"_s));
        } else if (fullTable) {
            QVERIFY(Refused(bench, u"RR1"_s, u"110 строк"_s));
        }

        SavedLoadsBackAndSavesTheSame(bench.form, typist, true);

        test::EditorBench reloaded;
        test::ScriptedPrompter prompter;
        QVERIFY(kor::documents::LoadDocument(reloaded.form, prompter, m_dir->path(),
                                             u"first.kor"_s));
        // The last element is a resistor on the 110th line; ground rows make no line.
        if (fullTable && !everyRow) QCOMPARE(reloaded.Store().TableHeight, 32700);
        if (topLabels) QVERIFY(Refused(reloaded, u"VD1"_s, u"32767"_s));
    }
};

QTEST_GUILESS_MAIN(TestDocumentRoundTrip)
#include "tst_documentroundtrip.moc"
