/*
 * Checks saving and loading of circuits by comparing document lines, and the store behind the
 * form, with expected values. A document has two header lines, then for a written part eight lines
 * (index, tag, cell top and left, label text, top, left and visibility) and four per box (text,
 * top, left, visibility). ReadDocument parses bytes without a form, ApplyDocument puts the result
 * into one, and WriteDocument turns a form back into bytes. The decimal separator is shared by the
 * whole process, so it is reset around each test.
 */
#include "documents/documentformat.h"

#include "circuitbuilder.h"

#include <QTest>

using namespace Qt::StringLiterals;
using kor::documents::ApplyDocument;
using kor::documents::ReadDocument;
using kor::documents::WriteDocument;
using kor::editor::Form1;
namespace test = kor::test;

namespace {

// Splits at LF and drops one CR per line, so a CR elsewhere in a line survives for the tests that
// look for it.
QList<QByteArray> Lines(const QByteArray& document) {
    QList<QByteArray> lines = document.split('\n');
    // The line end that closes the document leaves one empty piece after the split. Just that one
    // is removed, so a real empty line before it still counts.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    for (QByteArray& line : lines) {
        if (line.endsWith('\r')) line.chop(1);
    }
    return lines;
}

// The resistor fixture with its line `line`, counted from 1, replaced by `text`.
QByteArray ResistorWithLine(int line, const QByteArray& text) {
    QList<QByteArray> lines = Lines(test::Fixture(u"resistor.kor"_s));
    // The index is not checked, so `line` must lie between 1 and 62, the length of the fixture.
    // Replacing keeps the number of lines, which lets a test expect the error on the very line it
    // changed.
    lines[line - 1] = text;
    return lines.join("\r\n") + "\r\n";
}

// Read and applied; a failure to read fails the test.
bool Load(Form1& form, const QByteArray& bytes) {
    // Reading takes the catalogue alone and leaves the form untouched. The form changes in
    // ApplyDocument, which is reached only when the whole document has been read.
    const auto read = ReadDocument(bytes, form.Catalog);
    if (!read.Document) {
        qWarning("line %d: %s", read.Error.Line, qPrintable(read.Error.Reason));
        return false;
    }
    ApplyDocument(form, *read.Document);
    return true;
}

// For tests that read a document without needing a form. It is filled on the first call and shared
// afterwards, const so that no test can change it for the next.
const kor::editor::PartCatalog& Catalog() {
    static const kor::editor::PartCatalog catalog = [] {
        kor::editor::PartCatalog filled;
        filled.Fill();
        return filled;
    }();
    return catalog;
}

// What line n of the resistor document sets: the cell's, the label's or the designation box's
// Top or Left.
float PositionOfLine(const Form1& form, int line) {
    const kor::editor::CircuitStore& store = form.store;
    const kor::TextBox& box = store.Box(1, kor::editor::Designation);
    switch (line) {
        case 5:
            return store.Picture2[1].Top;
        case 6:
            return store.Picture2[1].Left;
        case 8:
            return store.Text2[1].Top;
        case 9:
            return store.Text2[1].Left;
        case 20:
            return box.Top;
        case 21:
            return box.Left;
    }
    // A line number that sets no position is a mistake in a data row, so the run ends instead of
    // comparing a made-up value.
    qFatal("no position on line %d", line);
}

// Loads into a new form and saves from it, so nothing of an earlier circuit can leak into the
// result. Empty bytes mean that the document was refused; even a circuit without parts gives a
// header.
QByteArray RoundTrip(const QByteArray& bytes) {
    Form1 form;
    test::ReadyForm(form);
    if (!Load(form, bytes)) return {};
    return WriteDocument(form);
}

// Resistor 1, resistor 2 deleted, resistor 3, in a new circuit.
void ThreeResistorsSecondDeleted(test::EditorBench& bench) {
    test::AddPart(bench, u"RR1"_s, 1600, 4800);
    const int second = test::AddPart(bench, u"RR1"_s, 2400, 4800);
    test::AddPart(bench, u"RR1"_s, 3200, 4800);
    bench.Delete(second);
}

void MixedCircuit(test::EditorBench& bench) {
    test::AddPart(bench, u"ED1"_s, 1600, 4000);
    test::AddPart(bench, u"UG2"_s, 800, 4000);
    test::AddPart(bench, u"VD3"_s, 1600, 5600);
    // Row 3 belongs to VD3, the third part added. The comma in its value has to pass through a
    // save as plain text.
    test::TypeBox(bench, 3, kor::editor::ValueBox(1), u"0,5"_s);
    test::AddPart(bench, u"ZZ1"_s, 2400, 4000);
    test::AddPart(bench, u"RR4"_s, 800, 4800);
}

// The lines of element n (from 0) of a document whose elements are all resistors.
QList<QByteArray> ResistorLines(const QByteArray& document, int n) {
    // Skips the header and n elements of 8 + 4 * 13 = 60 lines. With n = 2 the slice begins at
    // index 122.
    return Lines(document).mid(2 + 60 * n, 60);
}

}  // namespace

// In the zero-based lists from Lines, the text of box n of the first element stands at index 4 * n
// + 6, followed by its top, left and visibility. So 10 is the running number in box 1, 18 the
// designation in box 3, 42 the value in box 9 and 46 its unit in box 10. Data rows that name a
// line, and Error.Line, count from 1 instead.
class TestDocumentFormat : public QObject {
    Q_OBJECT

private slots:
    // Tests and single data rows switch the separator to a comma. Resetting it before and after
    // each run keeps a test that stops early from changing how the next one writes and reads
    // numbers.
    void init() { kor::SetDecimalSeparator(u'.'); }
    void cleanup() { kor::SetDecimalSeparator(u'.'); }

    void writesTheResistorDocumentByteForByte() {
        test::EditorBench bench;
        test::AddPart(bench, u"RR1"_s, 1600, 4800);
        // Ties the writer to the fixture from which many reading tests start. A deliberate change
        // of the format has to change the fixture too, or those tests go on checking the old
        // layout.
        QCOMPARE(WriteDocument(bench.form), test::Fixture(u"resistor.kor"_s));
    }

    void circuitWithoutPresentPartsGivesTheHeaderOnly_data() {
        QTest::addColumn<int>("placed");
        QTest::addColumn<bool>("deleteAll");
        QTest::addColumn<bool>("carrying");
        QTest::newRow("new circuit") << 0 << false << false;
        QTest::newRow("every part deleted") << 2 << true << false;
        QTest::newRow("a carried part never placed") << 0 << false << true;
    }
    void circuitWithoutPresentPartsGivesTheHeaderOnly() {
        QFETCH(int, placed);
        QFETCH(bool, deleteAll);
        QFETCH(bool, carrying);
        test::EditorBench bench;
        for (int i = 0; i < placed; ++i) test::AddPart(bench, u"RR1"_s, 800, 4000 + 800 * i);
        // With deleteAll false the loop ends before its first pass, so the parts placed above
        // stay.
        for (int i = 1; deleteAll && i <= placed; ++i) bench.Delete(i);
        // A carried part is already in the store but has no place in the circuit yet, and the
        // writer must leave it out just as it does deleted ones.
        if (carrying) QVERIFY(test::Carry(bench, u"RR1"_s, 800, 4000));
        const QByteArray document = WriteDocument(bench.form);
        QCOMPARE(document, test::Fixture(u"empty.kor"_s));

        Form1 loaded;
        QVERIFY(Load(test::ReadyForm(loaded), document));
        // A header alone is a valid document: it loads, and the store is as empty as that of a new
        // circuit.
        QVERIFY(test::IsCleared(loaded.store));
    }

    void deletedRowsAreSkippedAndRunningNumbersCloseUp() {
        test::EditorBench bench;
        ThreeResistorsSecondDeleted(bench);
        const QList<QByteArray> lines = Lines(WriteDocument(bench.form));
        // Two elements of 60 lines are left; the deleted one leaves neither a placeholder nor
        // blank lines.
        QCOMPARE(lines.size(), 2 + 2 * 60);
        const qsizetype second = 2 + 60;
        QCOMPARE(lines[second], " 3 ");         // the part's own index
        QCOMPARE(lines[second + 4], "3");       // its label
        QCOMPARE(lines[second + 8], " 2 ");     // the running number in box 1
        QCOMPARE(lines[second + 16], "R3");     // its designation
        // Rows lie 300 apart, so the second written row has its top at 300 although its part is
        // the third.
        QCOMPARE(lines[second + 17], " 300 ");  // laid out on the second line
    }

    void deletedSecondOfThreeReadsBackRenumbered() {
        test::EditorBench saved;
        ThreeResistorsSecondDeleted(saved);
        test::EditorBench bench;
        QVERIFY(Load(bench.form, WriteDocument(saved.form)));
        const auto& store = bench.Store();
        QCOMPARE(store.PictureCount, 2);
        QCOMPARE(store.PartCount, 2);
        // Loading numbers parts in document order, so the part saved with index 3 is now part 2 in
        // row 2. Its label and designation are texts and keep the 3.
        QCOMPARE(store.OwnRowOf(2), 2);
        QCOMPARE(store.Text2[2].Text, u"3"_s);
        QCOMPARE(store.Box(2, kor::editor::Designation).Text, u"R3"_s);
        QCOMPARE(store.Box(2, kor::editor::RowNumber).Text, u"2"_s);
        // The counter follows the highest label, not the number of parts. With two resistors left
        // it is still 3, so the next one picked is 4 and no label is given twice.
        QCOMPARE(store.KindCounter[3], 3);
        QCOMPARE(store.Text2[test::Carry(bench, u"RR1"_s, 800, 4000)].Text, u"4"_s);
    }

    void numberForms_data() {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<float>("left");
        QTest::addColumn<QByteArray>("line");
        // A number has a blank or a minus in front and a blank behind. A zero before the separator
        // is dropped, so 0.5 gives " .5 ", and a whole number needs an exponent from ten million
        // on, where seven digits no longer hold it.
        QTest::newRow("whole") << u"."_s << 1600.0f << QByteArray(" 1600 ");
        QTest::newRow("zero") << u"."_s << 0.0f << QByteArray(" 0 ");
        QTest::newRow("negative") << u"."_s << -300.0f << QByteArray("-300 ");
        QTest::newRow("half") << u"."_s << 0.5f << QByteArray(" .5 ");
        QTest::newRow("negative half") << u"."_s << -0.5f << QByteArray("-.5 ");
        QTest::newRow("half, comma system") << u","_s << 0.5f << QByteArray(" ,5 ");
        QTest::newRow("off the grid, comma system")
            << u","_s << 5400.25f << QByteArray(" 5400,25 ");
        QTest::newRow("ten and a half") << u"."_s << 10.5f << QByteArray(" 10.5 ");
        QTest::newRow("seven digits") << u"."_s << -9999999.0f << QByteArray("-9999999 ");
        QTest::newRow("ten million") << u"."_s << 1e7f << QByteArray(" 1E+07 ");
    }
    void numberForms() {
        QFETCH(QString, separator);
        QFETCH(float, left);
        QFETCH(QByteArray, line);
        kor::SetDecimalSeparator(separator.at(0));
        test::EditorBench bench;
        const int part = test::AddPart(bench, u"RR1"_s, 1600, 4800);
        // The label is tested, not the cell, because a cell's place is written with a point even
        // on a comma system. For 10.5 the cell goes to -589.5, and the label 600 further right
        // stands at 10.5 again. The values in the table survive this detour exactly in single
        // precision.
        test::MoveUndropped(bench, part, 1600, left - 600);  // the label stands 600 to the right
        const QByteArray document = WriteDocument(bench.form);
        QCOMPARE(Lines(document)[8], line);

        Form1 loaded;
        QVERIFY(Load(test::ReadyForm(loaded), document));
        QCOMPARE(loaded.store.Text2[1].Left, left);
    }

    // A position read from a document is written so that it reads back as the same single: its
    // seven digits where they carry it, else the fewest further digits that do. A cell's place
    // is read by LeadNumber, which knows only the point, so it is written with the point.
    void positionsReadBackUnchanged_data() {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<int>("line");
        QTest::addColumn<QByteArray>("read");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("box left past seven digits")
            << u"."_s << 33 << QByteArray(" 1.0000002E+28 ") << QByteArray(" 1.0000002E+28 ");
        // Here seven digits are enough: the two texts differ by 4E+20, less than one step between
        // singles, and both read as the same one.
        QTest::newRow("the single seven digits make of it")
            << u"."_s << 33 << QByteArray(" 9.9999994E+27 ") << QByteArray(" 9.999999E+27 ");
        QTest::newRow("cell top of eight whole digits")
            << u"."_s << 5 << QByteArray(" 12345678 ") << QByteArray(" 12345678 ");
        // Above 2^24 = 16777216 singles go in steps of 2. 16777217 lies halfway and goes to the
        // even neighbour, 16777216, which needs its eight digits to read back.
        QTest::newRow("label top above 2^24")
            << u"."_s << 8 << QByteArray(" 16777217 ") << QByteArray(" 16777216 ");
        QTest::newRow("label left, the largest single")
            << u"."_s << 9 << QByteArray("-3.4028234E+38 ") << QByteArray("-3.4028235E+38 ");
        // The largest single is about 3.40282347E+38, and texts up to half a step above it still
        // round down to it. 2^128 is already refused, as fieldThatDoesNotConvertIsRefused shows.
        QTest::newRow("label left, half a step past the largest single")
            << u"."_s << 9 << QByteArray(" 3.40282356E+38 ") << QByteArray(" 3.4028235E+38 ");
        QTest::newRow("cell left just above 1")
            << u"."_s << 6 << QByteArray(" 1.0000001 ") << QByteArray(" 1.0000001 ");
        QTest::newRow("a tenth") << u"."_s << 33 << QByteArray(" 0.1 ") << QByteArray(" .1 ");
        QTest::newRow("seven digits carry it")
            << u"."_s << 33 << QByteArray(" 1234.567 ") << QByteArray(" 1234.567 ");
        // Seven digits are written where they suffice, even if fewer would do: 1E-45 reads as the
        // same single as 1.401298E-45, but the writer does not look for the shorter form.
        QTest::newRow("the smallest single")
            << u"."_s << 33 << QByteArray(" 1E-45 ") << QByteArray(" 1.401298E-45 ");
        QTest::newRow("cell top, comma system")
            << u","_s << 5 << QByteArray(" 1234.5 ") << QByteArray(" 1234.5 ");
        QTest::newRow("cell left, comma system")
            << u","_s << 6 << QByteArray("-.5 ") << QByteArray("-.5 ");
        QTest::newRow("label top, comma system")
            << u","_s << 8 << QByteArray(" 1234,5 ") << QByteArray(" 1234,5 ");
        QTest::newRow("box left past seven digits, comma system")
            << u","_s << 33 << QByteArray(" 1,0000002E+28 ") << QByteArray(" 1,0000002E+28 ");
    }
    void positionsReadBackUnchanged() {
        QFETCH(QString, separator);
        QFETCH(int, line);
        QFETCH(QByteArray, read);
        QFETCH(QByteArray, written);
        kor::SetDecimalSeparator(separator.at(0));
        const QByteArray saved = RoundTrip(ResistorWithLine(line, read));
        // value() gives an empty line when the list is too short, so a refused document fails the
        // comparison here instead of indexing past the end.
        QCOMPARE(Lines(saved).value(line - 1), written);
        // A second trip must change nothing; otherwise a document would drift a little with each
        // save.
        QCOMPARE(RoundTrip(saved), saved);
    }

    void scrolledTableWritesTheUnscrolledTops() {
        test::EditorBench bench;
        for (int i = 0; i < 3; ++i) test::AddPart(bench, u"RR1"_s, 1600, 4800 + 800 * i);
        const QByteArray unscrolled = WriteDocument(bench.form);
        bench.form.VScroll1.SetValue(300);
        // Makes sure that scrolling has really moved the boxes: the third row's value box goes
        // from 600 to 300. Without that, the equal documents below would prove nothing.
        QCOMPARE(bench.Box(3, kor::editor::ValueBox(1)).Top, 300.0f);
        QCOMPARE(WriteDocument(bench.form), unscrolled);
        QCOMPARE(ResistorLines(unscrolled, 2)[41], " 600 ");  // the third row's value box
    }

    // Written where the part stands now, while its row keeps the place of the last drop.
    void partMovedButNotDroppedIsWrittenWhereItStands() {
        test::EditorBench bench;
        const int part = test::AddPart(bench, u"RR1"_s, 1600, 4800);
        test::MoveUndropped(bench, part, 1712.5f, 5030);
        const QList<QByteArray> lines = Lines(WriteDocument(bench.form));
        // Numbers are padded with blanks, box texts are not. Cell and label follow the part to
        // 1712.5 and 5030, the label 20 lower and 600 further right, while boxes 4 and 5 still
        // hold 1600 and 4800 from the last drop.
        QCOMPARE(lines.mid(4, 2), (QList<QByteArray>{" 1712.5 ", " 5030 "}));
        QCOMPARE(lines.mid(7, 2), (QList<QByteArray>{" 1732.5 ", " 5630 "}));
        QCOMPARE(lines[22], "1600");
        QCOMPARE(lines[26], "4800");
    }

    // Every text that holds such a character, not only the first; the others stay as they are.
    void charactersOutsideTheCodePageBecomeQuestionMarks() {
        test::EditorBench bench;
        test::AddPart(bench, u"RR1"_s, 1600, 4800);
        test::TypeBox(bench, 1, kor::editor::ValueBox(1), u"Ω1😀ё€"_s);
        test::TypeBox(bench, 1, kor::editor::UnitBox(2), u"мΩ"_s);
        const QByteArray document = WriteDocument(bench.form);
        const QList<QByteArray> lines = Lines(document);
        // Ω becomes one question mark, and so does the emoji although it takes two QChars; ё and €
        // have bytes of their own. Written per QChar, the emoji would give two marks.
        QCOMPARE(lines[42], QByteArray("?1?\xB8\x88"));
        // The unit beside it has no foreign character and must come through untouched.
        QCOMPARE(lines[46], QByteArray("\xCE\xEC"));
        QCOMPARE(lines[58], QByteArray("\xEC?"));

        Form1 loaded;
        QVERIFY(Load(test::ReadyForm(loaded), document));
        // The loss is final: a question mark reads back as a question mark, not as the character
        // it stood for.
        QCOMPARE(loaded.store.Box(1, kor::editor::ValueBox(1)).Text, u"?1?ё€"_s);
        QCOMPARE(loaded.store.Box(1, kor::editor::UnitBox(2)).Text, u"м?"_s);
    }

    // Half a surrogate pair, which a paste can bring, is one character that the code page lacks,
    // wherever it stands in the text.
    void halfASurrogatePairBecomesAQuestionMark_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("written");
        // The two halves of one emoji. In the order high, low they make a single character; alone
        // or reversed each half is an invalid character of its own, so the reversed pair gives two
        // question marks.
        const QChar high(0xD83D);
        const QChar low(0xDE00);
        QTest::newRow("first half at the end") << u"ё"_s + high << QByteArray("\xB8?");
        QTest::newRow("first half alone") << QString(high) << QByteArray("?");
        QTest::newRow("first half inside") << u"1"_s + high + u"2"_s << QByteArray("1?2");
        QTest::newRow("second half alone") << u"1"_s + low << QByteArray("1?");
        QTest::newRow("halves reversed") << QString(low) + high << QByteArray("??");
    }
    void halfASurrogatePairBecomesAQuestionMark() {
        QFETCH(QString, typed);
        QFETCH(QByteArray, written);
        test::EditorBench bench;
        test::AddPart(bench, u"RR1"_s, 1600, 4800);
        test::TypeBox(bench, 1, kor::editor::ValueBox(1), typed);
        const QList<QByteArray> lines = Lines(WriteDocument(bench.form));
        // 2 + 60 lines: the odd character has neither swallowed a line end nor added one.
        QCOMPARE(lines.size(), 62);
        QCOMPARE(lines[42], written);
        QCOMPARE(lines[46], QByteArray("\xCE\xEC"));
    }

    // Line ends never enter a box or a label; should one still reach the writer, it must not
    // split the value and shift every field after it.
    void lineEndThatReachesTheWriterIsABlank() {
        test::EditorBench bench;
        test::AddPart(bench, u"RR1"_s, 1600, 4800);
        // The texts are set in the store directly, since typing would not let a line end through.
        bench.Store().Text2[1].Text = u"1\n"_s;
        bench.Box(1, kor::editor::ValueBox(1)).Text = u"100\r\n5\u2028"_s;
        bench.Box(1, kor::editor::UnitBox(1)).Text = u"\u0085Ом\u2029"_s;
        const QByteArray document = WriteDocument(bench.form);
        const QList<QByteArray> lines = Lines(document);
        QCOMPARE(lines.size(), 62);
        QCOMPARE(lines[6], "1 ");
        // CR and LF turn into a blank each, so "100", CR, LF, "5" gets two blanks inside, and
        // U+2028 adds the one at the end.
        QCOMPARE(lines[42], "100  5 ");
        QCOMPARE(lines[46], " \xCE\xEC ");
        // Reading trims the blanks at both ends, so label and unit are back to the fixture's
        // texts. The two blanks inside the value stay, which makes line index 42 the one
        // difference.
        QList<QByteArray> loadedAndSaved = Lines(test::Fixture(u"resistor.kor"_s));
        loadedAndSaved[42] = "100  5";
        QCOMPARE(Lines(RoundTrip(document)), loadedAndSaved);
    }

    // A document from elsewhere may hold a lone CR: no value can, so it reads as a blank.
    void carriageReturnInsideALineReadsAsABlank() {
        QList<QByteArray> lines = Lines(test::Fixture(u"resistor.kor"_s));
        // Joined with CR LF, this line ends in two CRs. The last belongs to the line end and the
        // others read as blanks, which trimming removes, so the label is 7 and counts as a number.
        lines[6] = "\r7\r";
        lines[42] = "1\r00";
        Form1 form;
        QVERIFY(Load(test::ReadyForm(form), lines.join("\r\n") + "\r\n"));
        QCOMPARE(form.store.Text2[1].Text, u"7"_s);
        QCOMPARE(form.store.KindCounter[3], 7);
        QCOMPARE(form.store.Box(1, kor::editor::ValueBox(1)).Text, u"1 00"_s);
        QCOMPARE(Lines(WriteDocument(form))[42], "1 00");
    }

    // The editor drops a part placed a second time instead of giving it a further row, but a
    // store may still hold a present row that no part owns: it has no cell to be written with.
    void rowThatNoPartOwnsIsLeftOut() {
        test::EditorBench bench;
        const int first = test::AddPart(bench, u"RR1"_s, 1600, 4800);
        test::AddPart(bench, u"RR1"_s, 2400, 4800);
        // Row 0 means that the part has no row. Its first row still says it is present, so the
        // writer has to go by ownership and not by that flag alone.
        bench.Store().SetOwnRow(first, 0);
        const QList<QByteArray> lines = Lines(WriteDocument(bench.form));
        QCOMPARE(lines.size(), 62);
        // The second part keeps its index 2, but its running number is 1, because the row left out
        // is not counted.
        QCOMPARE(lines[2], " 2 ");
        QCOMPARE(lines[4], " 2400 ");
        QCOMPARE(lines[10], " 1 ");
    }

    // A tag changed into another kind behind the editor's back asks for boxes its row never had.
    void boxesTheRowLacksAreWrittenAsHiddenBlanks() {
        test::EditorBench bench;
        const int part = test::AddPart(bench, u"RR1"_s, 1600, 4800);
        bench.Cell(part).Tag = u"ED1"_s;
        const QByteArray document = WriteDocument(bench.form);
        const QList<QByteArray> lines = Lines(document);
        // The count follows the tag: ED1 has 16 boxes, so the element takes 8 + 4 * 16 = 72 lines.
        // The reader derives the same count from the tag, and with fewer lines it would take the
        // next element's lines for this one's boxes.
        QCOMPARE(lines.size(), 2 + 8 + 4 * 16);
        // Boxes 14 to 16, from index 4 * 14 + 6 = 62 on. The row has no such boxes, so they get an
        // empty text, a default place and False.
        QCOMPARE(lines.mid(62),
                 (QList<QByteArray>{"", " 720 ", " 540 ", "False", "", " 720 ", " 1140 ", "False",
                                    "", " 720 ", " 1980 ", "False"}));
        Form1 loaded;
        QVERIFY(Load(test::ReadyForm(loaded), document));
        // The last box comes from the number of parameters in the row, 7 + 3 * 2 = 13, while the
        // boxes created follow the lines read, up to 16. The two can differ, as they do here.
        QCOMPARE(loaded.store.LastBox(1), 13);  // QtyPrm box still says 2
        QVERIFY(loaded.store.Prm[16].Exists(1));
    }

    void readsTheResistorDocument_data() {
        QTest::addColumn<QByteArray>("document");
        const QByteArray crlf = test::Fixture(u"resistor.kor"_s);
        QTest::newRow("CR LF") << crlf;
        // LF alone ends a line as well, the last line may lack its end, and the content of the
        // header is not checked; its two lines just have to be there.
        QTest::newRow("LF") << QByteArray(crlf).replace("\r\n", "\n");
        QTest::newRow("no line end at the end") << crlf.chopped(2);
        QTest::newRow("any header") << QByteArray(crlf).replace("/shema1.kor", "x, \"y\"");
    }
    void readsTheResistorDocument() {
        QFETCH(QByteArray, document);
        Form1 form;
        test::ReadyForm(form);
        // Mode, active part and scroll position belong to the editor and not to the document. They
        // get unusual values here so that the end of the test can see that loading leaves them
        // alone.
        form.store.EditMode = kor::editor::ModeCarry;
        form.store.ActivePart = 5;
        form.VScroll1.SetValue(600);
        QVERIFY(Load(form, document));
        const auto& store = form.store;
        QCOMPARE(store.PictureCount, 1);
        QCOMPARE(store.PartCount, 1);
        QCOMPARE(store.OwnRowOf(1), 1);
        const kor::PictureBox& cell = store.Picture2[1];
        QCOMPARE(cell.Tag, u"RR1"_s);
        QCOMPARE(cell.Picture, u"Part_RR1"_s);
        QVERIFY(cell.Visible);
        QCOMPARE(cell.BorderStyle, 0);
        QCOMPARE(cell.Top, 1600.0f);
        QCOMPARE(cell.Left, 4800.0f);
        const kor::TextBox& label = store.Text2[1];
        QCOMPARE(label.Text, u"1"_s);
        QCOMPARE(label.Top, 1620.0f);
        QCOMPARE(label.Left, 5400.0f);
        QVERIFY(label.Visible);
        // The label has to lie above its cell, or the cell's picture would cover it.
        QVERIFY(label.ZOrder > cell.ZOrder);
        QCOMPARE(store.Box(1, kor::editor::PresentFlag).Text, u"1"_s);
        QCOMPARE(store.Box(1, kor::editor::RowNumber).Text, u"1"_s);
        QCOMPARE(store.Box(1, kor::editor::Designation).Text, u"R1"_s);
        QVERIFY(store.Box(1, kor::editor::Designation).Visible);
        QCOMPARE(store.Box(1, 13).Text, u"Вт"_s);
        QVERIFY(!store.Box(1, 13).Visible);
        QCOMPARE(store.Box(1, 13).Left, 1980.0f);
        // A resistor's boxes end at 13, so the next box array must have no element for this row.
        QVERIFY(!store.Prm[14].Exists(1));
        // The rounded tops of the boxes: box 1 lies above the table at -300, boxes 2 to 10 on the
        // first line, and the hidden boxes 11 to 13 at 420.
        QCOMPARE(store.ParamTop[1][1], -300);
        for (int n = 2; n <= 10; ++n) QCOMPARE(store.ParamTop[1][n], 0);
        for (int n = 11; n <= 13; ++n) QCOMPARE(store.ParamTop[1][n], 420);
        // The box has the top from the document even though the scroll bar stands at 600: applying
        // does not shift boxes by the scroll position.
        QCOMPARE(store.Box(1, 1).Top, -300.0f);
        // The last shown box lies at 0 and a line is 300 high; the hidden boxes at 420 add
        // nothing.
        QCOMPARE(store.TableHeight, 300);
        QCOMPARE(store.KindCounter[3], 1);
        QCOMPARE(store.EditMode, kor::editor::ModeCarry);
        QCOMPARE(store.ActivePart, 5);
        QCOMPARE(form.VScroll1.Value(), 600);
    }

    void saveLoadSaveGivesTheSameBytes_data() {
        QTest::addColumn<int>("circuit");
        QTest::addColumn<bool>("renumbered");
        QTest::newRow("one resistor") << 0 << false;
        QTest::newRow("second of three deleted") << 1 << true;
        QTest::newRow("sources, meters, connectors, ground") << 2 << false;
    }
    void saveLoadSaveGivesTheSameBytes() {
        QFETCH(int, circuit);
        QFETCH(bool, renumbered);
        test::EditorBench bench;
        if (circuit == 0) test::AddPart(bench, u"RR1"_s, 1600, 4800);
        if (circuit == 1) ThreeResistorsSecondDeleted(bench);
        if (circuit == 2) MixedCircuit(bench);
        const QByteArray once = WriteDocument(bench.form);
        const QByteArray twice = RoundTrip(once);
        // Empty bytes would mean that the saved document was refused. Two failed trips would
        // compare equal below, so that case is excluded first.
        QVERIFY(!twice.isEmpty());
        // Loading makes part indices equal to row numbers, so only a renumbered circuit changes.
        QCOMPARE(twice == once, !renumbered);
        // After one load indices and row numbers agree, so from then on even the renumbered
        // circuit keeps its bytes.
        QCOMPARE(RoundTrip(twice), twice);
    }

    // Source, connector, voltmeter, ground, a deleted resistor, an inductor and an ammeter.
    void readsTheMixedDocument() {
        Form1 form;
        QVERIFY(Load(test::ReadyForm(form), test::Fixture(u"mixed.kor"_s)));
        const auto& store = form.store;
        QCOMPARE(store.PictureCount, 6);
        QCOMPARE(store.PartCount, 6);
        QCOMPARE(store.Box(3, kor::editor::ValueBox(1)).Text, u"0,5"_s);
        // A value is text: the comma and the exponent are kept as written and not turned into a
        // number.
        QCOMPARE(store.Box(6, kor::editor::ValueBox(1)).Text, u"1,25E-03"_s);
        QVERIFY(!store.Prm[8].Exists(2));  // a connector has boxes 0 to 7
        QCOMPARE(store.ParamTop[2][3], 120);
        QCOMPARE(store.Picture2[2].Picture, u"Part_UG2"_s);
        QCOMPARE(store.Picture2[5].Tag, u"LL2"_s);
        // LL2 has no picture of its own, so the cell shows the palette picture, whose name has the
        // digit 1 whatever the tag says.
        QCOMPARE(store.Picture2[5].Picture, u"Palette_LL1"_s);
        QCOMPARE(store.Box(5, kor::editor::RowNumber).Text, u"5"_s);
        QVERIFY(!store.Text2[4].Visible);
        QCOMPARE(store.TableHeight, 1200);
        // Pairs of kind and expected counter. Kind 3, the resistors, stays at 0 because the
        // deleted resistor is not in the document; a counter is rebuilt from the labels read.
        const std::pair<int, int> series[] = {{1, 1}, {3, 0},  {4, 1}, {6, 1},
                                              {7, 1}, {10, 1}, {11, 1}};
        for (const auto& [kind, number] : series) QCOMPARE(store.KindCounter[kind], number);
    }

    void seriesCounterKeepsTheHighestLabel() {
        Form1 form;
        test::ReadyForm(form);
        const QByteArray document = test::DocumentBytes(
            test::Header() + test::ElementLines(u"RR1"_s, u"5"_s, 13) +
            test::ElementLines(u"RR2"_s, u"2"_s, 13) + test::ElementLines(u"ED1"_s, u"-4"_s, 16));
        QVERIFY(Load(form, document));
        // Labels 5 and 2 in this order: the counter takes the higher one, not the last. The label
        // -4 lies below the starting 0 and raises nothing.
        QCOMPARE(form.store.KindCounter[3], 5);
        QCOMPARE(form.store.KindCounter[1], 0);
    }

    // Whatever a user typed over a number label loads as it is; only a whole number that 16 bits
    // hold raises the series, so that the next part picked follows it.
    void labelIsAnyTextAndRaisesItsSeriesOnlyAsAWholeNumber_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("counter");
        // The first resistor is labelled 2, so 2 in this column means that the second label had no
        // effect. 2.6 rounds to 3 and raises the series, though the label still shows 2.6.
        QTest::newRow("a letter") << u"x"_s << u"x"_s << 2;
        QTest::newRow("empty") << QString() << QString() << 2;
        QTest::newRow("digits and a letter") << u"1a"_s << u"1a"_s << 2;
        QTest::newRow("a foreign separator") << u"1,5"_s << u"1,5"_s << 2;
        QTest::newRow("past 16 bits") << u"40000"_s << u"40000"_s << 2;
        QTest::newRow("negative") << u"-4"_s << u"-4"_s << 2;
        QTest::newRow("higher") << u" 7 "_s << u"7"_s << 7;
        QTest::newRow("a fraction, rounded") << u"2.6"_s << u"2.6"_s << 3;
        QTest::newRow("the highest 16 bits hold") << u"32767"_s << u"32767"_s << 32767;
    }
    void labelIsAnyTextAndRaisesItsSeriesOnlyAsAWholeNumber() {
        QFETCH(QString, line);
        QFETCH(QString, shown);
        QFETCH(int, counter);
        test::EditorBench bench;
        const QByteArray document =
            test::DocumentBytes(test::Header() + test::ElementLines(u"RR1"_s, u"2"_s, 13) +
                                test::ElementLines(u"RR1"_s, line, 13));
        QVERIFY(Load(bench.form, document));
        QCOMPARE(bench.Store().Text2[2].Text, shown);
        QCOMPARE(bench.Store().KindCounter[3], counter);
        // The second element starts at index 62 and its label is the fifth line there, index 66.
        // It is saved as shown, so " 7 " loses its blanks.
        QCOMPARE(Lines(WriteDocument(bench.form))[2 + 60 + 4], shown.toLatin1());
        // After 32767 no further number fits into 16 bits, so picking another part is tried only
        // below that.
        if (counter < 32767) {
            const int next = test::Carry(bench, u"RR1"_s, 800, 4000);
            QCOMPARE(bench.Store().Text2[next].Text, QString::number(counter + 1));
        }
    }

    void valueWithACommaIsReadBackWhole_data() {
        QTest::addColumn<QString>("separator");
        QTest::newRow("point system") << u"."_s;
        QTest::newRow("comma system") << u","_s;
    }
    void valueWithACommaIsReadBackWhole() {
        QFETCH(QString, separator);
        kor::SetDecimalSeparator(separator.at(0));
        test::EditorBench bench;
        test::AddPart(bench, u"RR1"_s, 1600, 4800);
        test::TypeBox(bench, 1, kor::editor::ValueBox(1), u" 0,5 "_s);
        const QByteArray document = WriteDocument(bench.form);
        QCOMPARE(Lines(document)[42], " 0,5 ");  // a text goes out as it is, blanks and all
        Form1 loaded;
        QVERIFY(Load(test::ReadyForm(loaded), document));
        QCOMPARE(loaded.store.Box(1, kor::editor::ValueBox(1)).Text, u"0,5"_s);
        // The box after the value still has its own text, so the comma has not split the line and
        // shifted the fields behind it.
        QCOMPARE(loaded.store.Box(1, kor::editor::NameBox(2)).Text, u"Pn"_s);
    }

    void tagsWithoutGlyphs_data() {
        QTest::addColumn<QString>("tag");
        // The box count is 7 plus 3 per parameter: a capacitor with two has 13, a wattmeter with
        // five has 22. A first tag that the catalogue lacks gets the bare 7. ElementLines has to
        // write just as many boxes as the reader expects for the tag.
        QTest::addColumn<int>("boxes");
        QTest::addColumn<QString>("picture");
        QTest::newRow("inductor") << u"LL1"_s << 16 << u"Palette_LL1"_s;
        QTest::newRow("capacitor turned") << u"CC3"_s << 13 << u"Palette_CC1"_s;
        QTest::newRow("wattmeter") << u"WW2"_s << 22 << u"Palette_WW1"_s;
        QTest::newRow("phase meter") << u"FI1"_s << 16 << u"Palette_FI1"_s;
        QTest::newRow("oscilloscope, no catalogue row") << u"OS1"_s << 7 << u"Palette_OS1"_s;
        // A digit out of range falls back to the picture of digit 1, while the tag itself is kept
        // as read.
        QTest::newRow("resistor, digit out of range") << u"RR9"_s << 13 << u"Part_RR1"_s;
        QTest::newRow("foreign tag") << u"XX1"_s << 7 << QString();
        QTest::newRow("one letter") << u"R"_s << 7 << QString();
        QTest::newRow("empty tag") << QString() << 7 << QString();
    }
    void tagsWithoutGlyphs() {
        QFETCH(QString, tag);
        QFETCH(int, boxes);
        QFETCH(QString, picture);
        Form1 form;
        test::ReadyForm(form);
        QVERIFY(Load(form,
                     test::DocumentBytes(test::Header() + test::ElementLines(tag, u"1"_s, boxes))));
        QCOMPARE(form.store.Picture2[1].Tag, tag);
        QCOMPARE(form.store.Picture2[1].Picture, picture);
        QVERIFY(form.store.Prm[boxes].Exists(1));
        QCOMPARE(form.store.PartCount, 1);
    }

    void tagWithoutCatalogueRowTakesThePreviousBoxCount() {
        Form1 form;
        test::ReadyForm(form);
        QVERIFY(Load(form,
                     test::DocumentBytes(test::Header() + test::ElementLines(u"ED1"_s, u"1"_s, 16) +
                                         test::ElementLines(u"XX1"_s, u"1"_s, 16))));
        // After an element of 16 boxes the unknown tag XX1 has 16 too, whereas as the first
        // element it has 7. Its meaning thus depends on the element before it, and reader and
        // writer must follow the same rule.
        QVERIFY(form.store.Prm[16].Exists(2));
        // One LF per line: 2 + 2 * (8 + 4 * 16) = 146.
        QCOMPARE(WriteDocument(form).count('\n'), 2 + 2 * (8 + 4 * 16));
    }

    // A box keeps the Top read; the table records it rounded to a whole number, halves to the
    // even one, and scrolls the box from there.
    void boxTopIsRoundedIntoTheTable_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<float>("top");
        QTest::addColumn<int>("recorded");
        QTest::newRow("whole") << QByteArray(" 120 ") << 120.0f << 120;
        QTest::newRow("above a half") << QByteArray(" 100.7 ") << 100.7f << 101;
        QTest::newRow("below a half") << QByteArray(" 100.2 ") << 100.2f << 100;
        // 100.5 goes down to 100 and 101.5 up to 102, the even neighbour in both cases. Plain
        // rounding away from zero would give 101 for the first.
        QTest::newRow("a half, to the even") << QByteArray(" 100.5 ") << 100.5f << 100;
        QTest::newRow("a half, up to the even") << QByteArray(" 101.5 ") << 101.5f << 102;
        QTest::newRow("negative half") << QByteArray("-300.5 ") << -300.5f << -300;
        // The limit of 16 bits applies after rounding: 32767.4 becomes 32767 and still fits.
        QTest::newRow("the top of 16 bits") << QByteArray(" 32767.4 ") << 32767.4f << 32767;
    }
    void boxTopIsRoundedIntoTheTable() {
        QFETCH(QByteArray, line);
        QFETCH(float, top);
        QFETCH(int, recorded);
        Form1 form;
        // The Top of box 3, the designation.
        QVERIFY(Load(test::ReadyForm(form), ResistorWithLine(2 + 8 + 4 * 2 + 2, line)));
        QCOMPARE(form.store.Box(1, kor::editor::Designation).Top, top);
        QCOMPARE(form.store.ParamTop[1][kor::editor::Designation], recorded);
    }

    // The table's height is a line below the last shown box, the value box of a resistor, but
    // never past the 110th line at 32700: a table saved full loads again.
    void tableHeightStopsAtTheLastLine_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("height");
        QTest::newRow("the first line") << QByteArray(" 0 ") << 300;
        // The height comes from the last shown box alone: with box 10 at -300 it is -300 + 300 =
        // 0, although box 9 beside it stays on the first line.
        QTest::newRow("above the table") << QByteArray("-300 ") << 0;
        QTest::newRow("the 109th line") << QByteArray(" 32400 ") << 32700;
        QTest::newRow("the 110th line") << QByteArray(" 32700 ") << 32700;
        // 32600 + 300 = 32900 is past the limit and is cut to 32700. From 32767 the sum would be
        // 33067, more than 16 bits hold.
        QTest::newRow("between lines, past the last") << QByteArray(" 32600 ") << 32700;
        QTest::newRow("the top of 16 bits") << QByteArray(" 32767 ") << 32700;
        // There is no limit at the lower end: -32768 + 300 = -32468 is kept.
        QTest::newRow("the foot of 16 bits") << QByteArray("-32768 ") << -32468;
    }
    void tableHeightStopsAtTheLastLine() {
        QFETCH(QByteArray, line);
        QFETCH(int, height);
        Form1 form;
        // The Top of box 10, the unit of the shown parameter.
        QVERIFY(Load(test::ReadyForm(form), ResistorWithLine(2 + 8 + 4 * 9 + 2, line)));
        QCOMPARE(form.store.TableHeight, height);
    }

    void cellPositionThatIsNotANumberPutsTheCellAtZero() {
        QByteArray document = test::Fixture(u"resistor.kor"_s);
        // The blanks in the pattern pick out the cell's top. Box 4 holds 1600 without blanks and
        // is not touched.
        document.replace("\r\n 1600 \r\n", "\r\nabc\r\n");
        Form1 form;
        QVERIFY(Load(test::ReadyForm(form), document));
        // A cell's place is read leniently: text with no number at its start counts as 0. Label
        // and box positions are refused in the same case.
        QCOMPARE(form.store.Picture2[1].Top, 0.0f);
        QCOMPARE(form.store.Picture2[1].Left, 4800.0f);
    }

    void truncatedDocumentIsRefused_data() {
        QTest::addColumn<int>("kept");
        QTest::addColumn<QString>("reason");
        for (int kept = 0; kept < 62; ++kept) {
            // Two lines are a complete header and so a valid document without parts, the one
            // length below 62 that is not refused.
            if (kept == 2) continue;
            QTest::addRow("%d lines", kept)
                << kept << (kept < 2 ? u"в заголовке"_s : u"внутри элемента"_s);
        }
    }
    void truncatedDocumentIsRefused() {
        QFETCH(int, kept);
        QFETCH(QString, reason);
        const QList<QByteArray> lines = Lines(test::Fixture(u"resistor.kor"_s));
        QByteArray document;
        for (int i = 0; i < kept; ++i) document += lines[i] + "\r\n";
        const auto read = ReadDocument(document, Catalog());
        QVERIFY(!read.Document);
        QCOMPARE(read.Error.Line, kept + 1);
        QVERIFY2(read.Error.Reason.contains(reason), qPrintable(read.Error.Reason));
    }

    // On a desktop with the decimal comma, label and box positions take the comma and refuse the
    // point, while cell positions take the point and end at the comma.
    void positionsOnACommaDesktop_data() {
        QTest::addColumn<int>("line");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<float>("position");
        QTest::newRow("cell top, point") << 5 << QByteArray(" 1.5 ") << true << 1.5f;
        // Reading stops at the comma, so " 1,5 " gives 1 and no error. The same text two lines
        // further down, as the label's top, gives 1.5.
        QTest::newRow("cell top, comma") << 5 << QByteArray(" 1,5 ") << true << 1.0f;
        QTest::newRow("cell left, point") << 6 << QByteArray(" 1.5 ") << true << 1.5f;
        QTest::newRow("cell left, comma") << 6 << QByteArray(" 1,5 ") << true << 1.0f;
        QTest::newRow("label top, comma") << 8 << QByteArray(" 1,5 ") << true << 1.5f;
        QTest::newRow("label left, comma") << 9 << QByteArray(" 1,5 ") << true << 1.5f;
        QTest::newRow("box top, comma") << 20 << QByteArray(" 1,5 ") << true << 1.5f;
        QTest::newRow("box left, comma") << 21 << QByteArray("-,5 ") << true << -0.5f;
        QTest::newRow("label top, point") << 8 << QByteArray(" 1.5 ") << false << 0.0f;
        QTest::newRow("label left, point") << 9 << QByteArray(" 1.5 ") << false << 0.0f;
        QTest::newRow("box top, point") << 20 << QByteArray(" 1.5 ") << false << 0.0f;
        QTest::newRow("box left, point") << 21 << QByteArray("-.5 ") << false << 0.0f;
    }
    void positionsOnACommaDesktop() {
        QFETCH(int, line);
        QFETCH(QByteArray, text);
        QFETCH(bool, accepted);
        QFETCH(float, position);
        kor::SetDecimalSeparator(u',');
        const QByteArray document = ResistorWithLine(line, text);
        // A refused document is checked for its error alone; there is nothing to apply and so no
        // position to compare.
        if (!accepted) {
            const auto read = ReadDocument(document, Catalog());
            QVERIFY(!read.Document);
            QCOMPARE(read.Error.Line, line);
            QVERIFY2(read.Error.Reason.contains(u"не является числом"_s),
                     qPrintable(read.Error.Reason));
            return;
        }
        Form1 form;
        QVERIFY(Load(test::ReadyForm(form), document));
        QCOMPARE(PositionOfLine(form, line), position);
    }

    void fieldThatDoesNotConvertIsRefused_data() {
        QTest::addColumn<int>("line");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("reason");
        const QString notANumber = u"не является числом"_s;
        const QString notTruth = u"вместо True или False"_s;
        QTest::newRow("cell position beyond single precision")
            << 5 << QByteArray("1e999") << u"слишком велико"_s;
        QTest::newRow("label top with letters") << 8 << QByteArray(" 1620x ") << notANumber;
        QTest::newRow("label left empty") << 9 << QByteArray("") << notANumber;
        QTest::newRow("label left beyond single precision")
            << 9 << QByteArray("1e39") << u"слишком велико"_s;
        QTest::newRow("label left where single precision ends")
            << 9 << QByteArray("-340282366920938463463374607431768211456") << u"слишком велико"_s;
        // Only the exact spellings True and False pass; lower case, numbers and an empty line do
        // not.
        QTest::newRow("label visible in lower case") << 10 << QByteArray("true") << notTruth;
        QTest::newRow("label visible as a number") << 10 << QByteArray("-1") << notTruth;
        QTest::newRow("box top with letters") << 12 << QByteArray("top") << notANumber;
        QTest::newRow("box top past 16 bits")
            << 12 << QByteArray(" 32768 ") << u"от -32768 до 32767"_s;
        QTest::newRow("box top below 16 bits")
            << 12 << QByteArray("-32769 ") << u"от -32768 до 32767"_s;
        QTest::newRow("box left with a foreign separator")
            << 13 << QByteArray(" 60,5 ") << notANumber;
        QTest::newRow("box visible empty") << 14 << QByteArray("") << notTruth;
        QTest::newRow("last box visible") << 62 << QByteArray("Fals") << notTruth;
    }
    void fieldThatDoesNotConvertIsRefused() {
        QFETCH(int, line);
        QFETCH(QByteArray, text);
        QFETCH(QString, reason);
        const auto read = ReadDocument(ResistorWithLine(line, text), Catalog());
        QVERIFY(!read.Document);
        QCOMPARE(read.Error.Line, line);
        QVERIFY2(read.Error.Reason.contains(reason), qPrintable(read.Error.Reason));
    }

    void atMost200Elements_data() {
        QTest::addColumn<int>("elements");
        QTest::newRow("200") << 200;
        QTest::newRow("201") << 201;
    }
    void atMost200Elements() {
        QFETCH(int, elements);
        QStringList lines = test::Header();
        // UU1 has 7 boxes, so an element takes 8 + 4 * 7 = 36 lines.
        for (int i = 0; i < elements; ++i) lines += test::ElementLines(u"UU1"_s, u"1"_s, 7);
        Form1 form;
        test::ReadyForm(form);
        const auto read = ReadDocument(test::DocumentBytes(lines), form.Catalog);
        if (elements > 200) {
            QVERIFY(!read.Document);
            // The first line of element 201: 2 + 200 * 36 + 1 = 7203. The limit is reported where
            // the excess begins, not at the end of the document.
            QCOMPARE(read.Error.Line, 2 + 200 * 36 + 1);
            QVERIFY(read.Error.Reason.contains(u"больше 200"_s));
            return;
        }
        QVERIFY(read.Document);
        ApplyDocument(form, *read.Document);
        QCOMPARE(form.store.PartCount, 200);
        QCOMPARE(form.store.PictureCount, 200);
        QCOMPARE(form.store.OwnRowOf(200), 200);
    }

    // Blank lines after the last element, as a stray Enter in a text editor leaves them, end the
    // document; anything else there begins an element.
    void blankLinesAfterTheLastElement_data() {
        QTest::addColumn<int>("elements");
        QTest::addColumn<QByteArray>("tail");
        QTest::addColumn<int>("failingLine");  // 0: the document loads
        const int end = 2 + 200 * 36;
        QTest::newRow("one empty line") << 1 << QByteArray("\r\n") << 0;
        QTest::newRow("blanks and empty lines") << 1 << QByteArray("   \r\n\r\n\n \r\n") << 0;
        // A CR without LF ends no line, so it reads as a line holding one blank.
        QTest::newRow("a lone CR") << 1 << QByteArray("\r") << 0;
        QTest::newRow("200 elements, one empty line") << 200 << QByteArray("\r\n") << 0;
        QTest::newRow("an empty line, then a text") << 1 << QByteArray("\r\nUU1\r\n") << 2 + 36 + 3;
        QTest::newRow("200 elements, then a text") << 200 << QByteArray(" 201 \r\n") << end + 1;
        // The empty lines count as part of the excess element here too, so the error stands on the
        // first of them and not on the line with the text.
        QTest::newRow("200 elements, an empty line, then a text")
            << 200 << QByteArray("\r\n\r\nx\r\n") << end + 1;
    }
    void blankLinesAfterTheLastElement() {
        QFETCH(int, elements);
        QFETCH(QByteArray, tail);
        QFETCH(int, failingLine);
        QStringList lines = test::Header();
        for (int i = 0; i < elements; ++i) lines += test::ElementLines(u"UU1"_s, u"1"_s, 7);
        const QByteArray document = test::DocumentBytes(lines);
        const auto read = ReadDocument(document + tail, Catalog());
        if (failingLine != 0) {
            QVERIFY(!read.Document);
            QCOMPARE(read.Error.Line, failingLine);
            return;
        }
        QVERIFY(read.Document);
        QCOMPARE(read.Document->Elements.size(), std::size_t(elements));
        // Compares what both documents become after loading and saving: the tail leaves no trace
        // in the circuit and is not written again.
        QCOMPARE(RoundTrip(document + tail), RoundTrip(document));
    }

    // Applying replaces what was there: no part or row lands on an index in use.
    void applyingReplacesACircuitThatIsNotEmpty() {
        test::EditorBench bench;
        Form1& form = bench.form;
        MixedCircuit(bench);
        // A part is still being carried when the document is applied, and it has to go along with
        // the placed ones.
        QVERIFY(test::Carry(bench, u"AD1"_s, 3200, 4000));
        QVERIFY(Load(form, test::Fixture(u"resistor.kor"_s)));
        QCOMPARE(form.store.PictureCount, 1);
        QCOMPARE(form.store.PartCount, 1);
        // The upper bounds show that the old cells and boxes are unloaded, not merely hidden. A
        // leftover at index 2 or above would be in the way of the next part placed.
        QCOMPARE(form.store.Picture2.UpperBound(), 1);
        QCOMPARE(form.store.Prm[0].UpperBound(), 1);
        // Counters of kinds absent from the new document go back to 0 and do not keep the old
        // circuit's numbers.
        QCOMPARE(form.store.KindCounter[1], 0);
        QCOMPARE(form.store.KindCounter[7], 0);
        QCOMPARE(WriteDocument(form), test::Fixture(u"resistor.kor"_s));
    }
};

// Runs with a QCoreApplication, without a display: the form used here is a plain object and opens
// no window.
QTEST_GUILESS_MAIN(TestDocumentFormat)
#include "tst_documentformat.moc"
