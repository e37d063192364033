/*
 * Checks the editing rules of the circuit window by calling its pick, drag, click and delete
 * handlers directly and reading the form and store afterwards. A part is picked from the palette,
 * carried, placed by a click that gives it a table row, and from then on selected, turned, dropped
 * or deleted, with EditMode and ActivePart deciding what each event does. Tests often set EditMode
 * by hand to reach a combination that clicks alone would not give. Where an event must be ignored
 * or refused, a Snapshot taken before it is compared with one taken after it.
 */
#include "editor/editing.h"

#include "editor/paramtable.h"
#include "editorbench.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace kor::editor;
using kor::PictureBox;
using kor::TextBox;
using kor::Twips;
using kor::test::EditorBench;

namespace {

// Stands for a button that is neither left nor right, to show that such clicks change nothing.
constexpr int kMiddleButton = 4;

// The grid step is 800 both ways. The casts drop fractions, so this tells the offset of 100 used
// below from a settled part, but not an offset of 0.5.
bool OnGrid(const PictureBox& cell) {
    return static_cast<int>(cell.Left) % 800 == 0 && static_cast<int>(cell.Top) % 800 == 0;
}

// What a click or key may change, to show that a refused or ignored event changed nothing.
struct Snapshot {
    // The texts and visibility of the table boxes and the series counters are not held here. A
    // test that cares about those has to check them apart from the comparison.
    qint16 mode, active, partCount, pictureCount, tableHeight;
    qint16 kindRow, qtyPrm, qtyPrmV;
    QString pointer;
    // One entry for each part: place, tag, selection mark and visibility of the cell, then place
    // and visibility of its label.
    std::vector<std::tuple<Twips, Twips, QString, int, bool, Twips, Twips, bool>> parts;
    int scrollMax, scrollValue, largeChange;
    // A full copy of the stored box tops, so a table that was laid out anew shows up even when its
    // height is unchanged.
    decltype(CircuitStore::ParamTop) paramTop;

    explicit Snapshot(const Form1& form)
        : mode(form.store.EditMode), active(form.store.ActivePart),
          partCount(form.store.PartCount), pictureCount(form.store.PictureCount),
          tableHeight(form.store.TableHeight), kindRow(form.CurKindRow), qtyPrm(form.CurQtyPrm),
          qtyPrmV(form.CurQtyPrmV), pointer(form.MousePointer), scrollMax(form.VScroll1.Max()),
          scrollValue(form.VScroll1.Value()), largeChange(form.VScroll1.LargeChange()),
          paramTop(form.store.ParamTop) {
        // A label has the same index as its cell, so both can be read in one pass. An added or
        // removed part changes the length of the list and makes the snapshots differ.
        form.store.Picture2.ForEach([&](int i, const PictureBox& c) {
            const TextBox& label = form.store.Text2[i];
            parts.emplace_back(c.Left, c.Top, c.Tag, c.BorderStyle, c.Visible, label.Left,
                               label.Top, label.Visible);
        });
    }
    // The defaulted comparison takes in every member, so a field added above is compared without
    // further work here. Places are compared exactly, with no tolerance.
    bool operator==(const Snapshot&) const = default;
};

}  // namespace

class TestEditing : public QObject {
    Q_OBJECT

private slots:
    // The switch to the next grid line comes at 480 of the 800, not at the middle. This matches
    // rounding (v + 320) / 800 down: 479 gives 799 / 800, so 0, and 480 gives 800 / 800, so 800.
    void snapKeepsToTheGrid_data() {
        QTest::addColumn<float>("v");
        QTest::addColumn<float>("snapped");
        QTest::newRow("479") << 479.0f << 0.0f;
        QTest::newRow("480") << 480.0f << 800.0f;
        QTest::newRow("-320") << -320.0f << 0.0f;
        // Rounding goes down below zero too, not towards zero: -321 + 320 is -1, which belongs to
        // the step that starts at -800.
        QTest::newRow("-321") << -321.0f << -800.0f;
        // Fractions count: the next switch is at 800 + 480 = 1280, and 1279.5 is still below it.
        QTest::newRow("1279.5") << 1279.5f << 800.0f;
        QTest::newRow("17600") << 17600.0f << 17600.0f;
    }
    void snapKeepsToTheGrid() {
        QFETCH(float, v);
        QFETCH(float, snapped);
        QCOMPARE(Snap(v), snapped);
    }

    // The rows stand on both sides of each limit. The limits themselves belong to the field: left
    // from 3880 to 17815 and top from -400 to 10015.
    void cellOutsideTheFieldIgnoresEveryButton_data() {
        QTest::addColumn<float>("left");
        QTest::addColumn<float>("top");
        QTest::addColumn<bool>("inField");
        QTest::newRow("left 3879") << 3879.0f << 800.0f << false;
        QTest::newRow("left 3880") << 3880.0f << 800.0f << true;
        QTest::newRow("left 17815") << 17815.0f << 800.0f << true;
        QTest::newRow("left 17816") << 17816.0f << 800.0f << false;
        QTest::newRow("top -401") << 4000.0f << -401.0f << false;
        QTest::newRow("top -400") << 4000.0f << -400.0f << true;
        QTest::newRow("top 10015") << 4000.0f << 10015.0f << true;
        QTest::newRow("top 10016") << 4000.0f << 10016.0f << false;
        QTest::newRow("over the palette") << 120.0f << 4200.0f << false;
    }
    void cellOutsideTheFieldIgnoresEveryButton() {
        QFETCH(float, left);
        QFETCH(float, top);
        QFETCH(bool, inField);
        EditorBench bench;
        // Pick moves the new part to the tested place without clicking it, so it is still carried
        // when the clicks below arrive.
        const int part = bench.Pick(u"RR1"_s, left, top);
        QCOMPARE(FieldTest(bench.form, part), inField);
        // Inside the field a left click would place the part, so the rest applies only to places
        // outside.
        if (inField) return;
        const Snapshot before(bench.form);
        for (int button : {kLeftButton, kRightButton, kMiddleButton}) bench.Click(part, button);
        QVERIFY(Snapshot(bench.form) == before);
    }

    // The limits follow Shape2 and must not be worked out once and kept. At 3000 the part is left
    // of the field until Shape2 moves to 2600, and the next call already sees that.
    void fieldTestReadsShape2AtEachUse() {
        EditorBench bench;
        const int part = bench.Pick(u"RR1"_s, 3000, 800);
        QVERIFY(!FieldTest(bench.form, part));
        bench.form.Shape2.Left = 2600;
        QVERIFY(FieldTest(bench.form, part));
    }

    void partsLandOnTheGrid_data() {
        QTest::addColumn<QString>("phase");
        QTest::addColumn<float>("left");
        QTest::addColumn<float>("top");
        QTest::addColumn<float>("gridLeft");
        QTest::addColumn<float>("gridTop");
        // Three clicks settle a part on the grid: placing a carried one, selecting a placed one
        // and dropping a selected one. All three must give the same cell, label and row.
        for (const char* phase : {"place", "select", "drop"}) {
            const QString p = QString::fromLatin1(phase);
            // The left edge snaps plainly: 3880 + 320 = 4200, which holds five steps, so 4000. The
            // top of -400 would snap to -800, above the field, and the part lands at 800 instead.
            QTest::addRow("%s at field corner", phase) << p << 3880.0f << -400.0f << 4000.0f << 800.0f;
            QTest::addRow("%s top -321", phase) << p << 5000.0f << -321.0f << 4800.0f << 800.0f;
            // -320 is the last top that snaps to 0, so the part stays in the first grid row and is
            // not sent to 800.
            QTest::addRow("%s top -320", phase) << p << 5200.0f << -320.0f << 4800.0f << 0.0f;
            QTest::addRow("%s far corner", phase) << p << 17815.0f << 10015.0f << 17600.0f << 9600.0f;
        }
    }
    void partsLandOnTheGrid() {
        QFETCH(QString, phase);
        QFETCH(float, left);
        QFETCH(float, top);
        QFETCH(float, gridLeft);
        QFETCH(float, gridTop);
        EditorBench bench;
        int part = 0;
        if (phase == u"place") {
            part = bench.Place(u"RR1"_s, left, top);
        } else {
            // Placed at the bench's default of 4000, 800, which is on the grid already. The move
            // below is what the tested click has to settle.
            part = bench.Place(u"RR1"_s);
            if (phase == u"drop") bench.Click(part);  // selected: follows the pointer
            bench.Cell(part).Move(left, top);
            bench.Click(part);
        }
        const PictureBox& cell = bench.Cell(part);
        QCOMPARE(cell.Left, gridLeft);
        QCOMPARE(cell.Top, gridTop);
        // A label sits 600 to the right of its cell's left edge and 20 below its top. It has to
        // follow the snapped place, not the place of the click.
        QCOMPARE(bench.Store().Text2[part].Left, gridLeft + 600);
        QCOMPARE(bench.Store().Text2[part].Top, gridTop + 20);
        // The row stores the place as text, and it must be the grid place too, or the table and
        // the drawing would disagree.
        QCOMPARE(bench.Box(1, CellLeft).Text, QString::number(gridLeft));
        QCOMPARE(bench.Box(1, CellTop).Text, QString::number(gridTop));
        QCOMPARE(bench.form.MousePointer, u"PointNN"_s);
    }

    // Each row is one case of mode, button and selection mark. The mark on the clicked part
    // decides between selecting and deselecting, whereas the mode decides whether a carried part
    // is placed.
    void clickFollowsTheTransitionTable_data() {
        QTest::addColumn<int>("mode");        // EditMode before the click
        QTest::addColumn<bool>("selectA");    // part 1 shows the selection mark
        QTest::addColumn<int>("clicked");     // 1 and 2 placed, 3 carried (ModeCarry only)
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("modeAfter");
        QTest::addColumn<int>("markAfter");   // the clicked part's BorderStyle
        QTest::addColumn<QString>("tagAfter");
        QTest::addColumn<bool>("snapped");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("activeAfter");
        QTest::addColumn<bool>("pointerSet");  // PointNN set

        const int L = kLeftButton;
        const int R = kRightButton;
        const QString r1 = u"RR1"_s;
        const QString r2 = u"RR2"_s;
        // The only case here that adds a row: parts 1 and 2 have theirs, and the carried part 3
        // gets the third.
        QTest::newRow("carry, left: place") << 1 << false << 3 << L << 0 << 0 << r1 << true << 3 << 3 << true;
        QTest::newRow("selected, left, selected: drop, deselect")
            << 2 << true << 1 << L << 0 << 0 << r1 << true << 2 << 1 << true;
        // Part 2 becomes the selected and active part, but part 1 keeps its mark. Two parts can
        // therefore show the mark at once while only ActivePart follows the pointer.
        QTest::newRow("selected, left, other: drop, select")
            << 2 << true << 2 << L << 2 << 1 << r1 << true << 2 << 2 << true;
        QTest::newRow("idle, left, selected: deselect")
            << 0 << true << 1 << L << 0 << 0 << r1 << true << 2 << 1 << true;
        // The calculated mode does not survive a left click: it ends idle after deselecting and
        // selected after selecting.
        QTest::newRow("calculated, left, selected: deselect")
            << 3 << true << 1 << L << 0 << 0 << r1 << true << 2 << 1 << true;
        QTest::newRow("idle, left, not selected: select")
            << 0 << false << 2 << L << 2 << 1 << r1 << true << 2 << 2 << true;
        QTest::newRow("calculated, left, not selected: select")
            << 3 << true << 2 << L << 2 << 1 << r1 << true << 2 << 2 << true;
        QTest::newRow("carry, right, carried: turn") << 1 << false << 3 << R << 1 << 0 << r2 << false << 2 << 3 << false;
        // In carry mode the right button turns the part under the pointer even if that is a placed
        // one without the mark. In the other modes only a marked part is turned.
        QTest::newRow("carry, right, placed: turn") << 1 << false << 1 << R << 1 << 0 << r2 << false << 2 << 3 << false;
        // Turning changes the tag alone. Mode, mark, active part and pointer stay, and the part is
        // not brought to the grid.
        QTest::newRow("selected, right, selected: turn") << 2 << true << 1 << R << 2 << 1 << r2 << false << 2 << 1 << false;
        QTest::newRow("idle, right, selected: turn") << 0 << true << 1 << R << 0 << 1 << r2 << false << 2 << 1 << false;
        QTest::newRow("calculated, right, selected: turn")
            << 3 << true << 1 << R << 3 << 1 << r2 << false << 2 << 1 << false;
        QTest::newRow("selected, right, not selected: nothing")
            << 2 << true << 2 << R << 2 << 0 << r1 << false << 2 << 1 << false;
        QTest::newRow("idle, right, not selected: nothing")
            << 0 << false << 2 << R << 0 << 0 << r1 << false << 2 << 0 << false;
        QTest::newRow("carry, middle: nothing")
            << 1 << false << 3 << kMiddleButton << 1 << 0 << r1 << false << 2 << 3 << false;
        QTest::newRow("selected, middle: nothing")
            << 2 << true << 1 << kMiddleButton << 2 << 1 << r1 << false << 2 << 1 << false;
    }
    void clickFollowsTheTransitionTable() {
        QFETCH(int, mode);
        QFETCH(bool, selectA);
        QFETCH(int, clicked);
        QFETCH(int, button);
        QFETCH(int, modeAfter);
        QFETCH(int, markAfter);
        QFETCH(QString, tagAfter);
        QFETCH(bool, snapped);
        QFETCH(int, rows);
        QFETCH(int, activeAfter);
        QFETCH(bool, pointerSet);

        EditorBench bench;
        CircuitStore& store = bench.Store();
        bench.Place(u"RR1"_s, 4000, 800);
        bench.Place(u"RR1"_s, 5600, 800);
        // Placing left ActivePart at 2. With 0 the rows without a selection can show that an
        // ignored click leaves it alone.
        store.ActivePart = 0;
        // Done while the mode is still idle, so this click selects part 1 and makes it active. The
        // mode under test is set only afterwards.
        if (selectA) bench.Click(1);
        // A third part exists only in carry mode, so the other rows must not click part 3.
        if (mode == ModeCarry) bench.Pick(u"RR1"_s, 7200, 800);
        store.EditMode = static_cast<qint16>(mode);
        // An offset of 100 takes the part off the grid, and a click that snaps brings it back:
        // 4100 returns to 4000 and 900 to 800. A click that does not snap leaves the offset in
        // place.
        bench.Cell(clicked).Move(bench.Cell(clicked).Left + 100, bench.Cell(clicked).Top + 100);
        // Empty beforehand, so that PointNN afterwards can only come from the tested click.
        bench.form.MousePointer.clear();

        bench.Click(clicked, button);

        const PictureBox& cell = bench.Cell(clicked);
        QCOMPARE(store.EditMode, modeAfter);
        QCOMPARE(cell.BorderStyle, markAfter);
        QCOMPARE(cell.Tag, tagAfter);
        QCOMPARE(OnGrid(cell), snapped);
        QCOMPARE(store.PartCount, rows);
        QCOMPARE(store.ActivePart, activeAfter);
        QCOMPARE(bench.form.MousePointer, pointerSet ? u"PointNN"_s : QString());
        // Clicking another part must not touch the mark of part 1.
        QCOMPARE(bench.Cell(1).BorderStyle, clicked == 1 ? markAfter : (selectA ? 1 : 0));
        // A carried part that was not placed has no row, and then there is nothing to compare.
        const int row = store.OwnRowOf(clicked);
        if (row != 0) {
            QCOMPARE(bench.Box(row, TagBox).Text, tagAfter);
            // The row holds the place only once the part settles on the grid.
            QCOMPARE(bench.Box(row, CellLeft).Text == QString::number(cell.Left), snapped);
        }
    }

    // One row for each of the 14 boxes of a resistor's table row, with the text, visibility and
    // top expected after the first placement.
    void firstResistorRow_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("top");
        // The part is dropped at left 4100, top 700 and snaps to 4000, 800. The top comes before
        // the left in the row, hence "800" and then "4000".
        const QString texts[] = {u"1"_s,   u"1"_s,  u"RR1"_s, u"R1"_s, u"800"_s, u"4000"_s, u"2"_s,
                                 u"1"_s,   u"R"_s,  u"100"_s, u"Ом"_s, u"Pn"_s,  u"100"_s,  u"Вт"_s};
        const int tops[] = {480, -300, 0, 0, 0, 0, 0, 0, 0, 0, 0, 420, 420, 420};
        for (int n = 0; n < 14; ++n) {
            // A resistor's line shows four boxes: 3, 8, 9 and 10. The others exist and hold values
            // but stay hidden.
            const bool shown = n == 3 || (n >= 8 && n <= 10);
            QTest::addRow("Prm%d", n) << n << texts[n] << shown << tops[n];
        }
    }
    void firstResistorRow() {
        QFETCH(int, n);
        QFETCH(QString, text);
        QFETCH(bool, shown);
        QFETCH(int, top);
        EditorBench bench;
        const int part = bench.Place(u"RR1"_s, 4100, 700);
        QCOMPARE(bench.Store().OwnRowOf(part), 1);
        QCOMPARE(bench.Store().PartCount, 1);
        // Boxes are created only as far as the part needs them, so a resistor has none with number
        // 14.
        QVERIFY(!bench.Store().Prm[14].Exists(1));
        const TextBox& box = bench.Box(1, n);
        QCOMPARE(box.Text, text);
        QCOMPARE(box.Visible, shown);
        QCOMPARE(box.Top, static_cast<Twips>(top));
        // A new box takes its column from the template of its array; only the top depends on the
        // row.
        QCOMPARE(box.Left, bench.Store().Prm[n].Template().Left);
        QCOMPARE(bench.form.VScroll1.Max(), 0);
        QCOMPARE(bench.form.VScroll1.Min(), 0);
        QCOMPARE(bench.form.VScroll1.Value(), 0);
        QCOMPARE(bench.form.VScroll1.LargeChange(), 30);
        QCOMPARE(bench.form.VScroll1.SmallChange(), 300);
        // The height is that of the last line's top: 300 for each line after the first, so one
        // line gives 0.
        QCOMPARE(bench.Store().TableHeight, 0);
        QCOMPARE(bench.form.CurKindRow, 5);
        QCOMPARE(bench.form.CurQtyPrm, 2);
        QCOMPARE(bench.form.CurQtyPrmV, 1);
        QCOMPARE(bench.Store().EditMode, ModeIdle);
    }

    // These kinds get a table row, which holds their tag and place, but no visible line in the
    // table.
    void connectorAndGroundRowsHaveNoLine_data() {
        QTest::addColumn<QString>("tag");
        QTest::newRow("straight") << u"UU1"_s;
        QTest::newRow("cross") << u"UX1"_s;
        QTest::newRow("crossing") << u"UN1"_s;
        QTest::newRow("ground") << u"ZZ1"_s;
    }
    void connectorAndGroundRowsHaveNoLine() {
        QFETCH(QString, tag);
        EditorBench bench;
        bench.Place(tag);
        for (int n = 0; n <= 7; ++n) QVERIFY(!bench.Box(1, n).Visible);
        // With no parameters there is no first parameter box either, so code that reads box 8 of a
        // row has to check that it exists.
        QVERIFY(!bench.Store().Prm[8].Exists(1));
        QCOMPARE(bench.Box(1, Designation).Text, tag.left(1) + u"1"_s);
        QCOMPARE(bench.Box(1, QtyPrmBox).Text, u"0"_s);
        // No line at all is one step less than the 0 of a single line, so the height is -300.
        QCOMPARE(bench.Store().TableHeight, -300);
        QCOMPARE(bench.form.VScroll1.LargeChange(), 30);

        bench.Place(u"RR1"_s);
        QCOMPARE(bench.form.VScroll1.Max(), -300);
        QCOMPARE(bench.form.VScroll1.Min(), 0);
        QCOMPARE(bench.form.VScroll1.Value(), 0);
        // Row number and line position differ: the resistor has row 2, but the connector above
        // takes no line, so its boxes start at the top.
        QCOMPARE(bench.Box(2, TagBox).Top, 0.0f);
    }

    // The picture is looked up from the tag after each turn. The last digit runs 1, 2, 3, 4 and
    // back to 1.
    void turningFourTimesComesBack_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QStringList>("pictures");  // after each turn
        QTest::newRow("resistor") << u"RR1"_s
                                  << QStringList{u"Part_RR2"_s, u"Part_RR3"_s, u"Part_RR4"_s, u"Part_RR1"_s};
        // A picked current source shows Palette_JD1, but after four turns it shows Part_JD1: the
        // tag comes back, the palette picture does not.
        QTest::newRow("current source leaves the palette variant")
            << u"JD1"_s << QStringList{u"Part_JD2"_s, u"Part_JD3"_s, u"Part_JD4"_s, u"Part_JD1"_s};
        QTest::newRow("ground") << u"ZZ1"_s
                                << QStringList{u"Part_ZZ2"_s, u"Part_ZZ3"_s, u"Part_ZZ4"_s, u"Part_ZZ1"_s};
        // Without pictures for its orientations the part keeps the one it has. The tag is turned
        // all the same, so the table still learns the orientation.
        QTest::newRow("inductor has no glyphs")
            << u"LL1"_s << QStringList(4, u"Palette_LL1"_s);
    }
    void turningFourTimesComesBack() {
        QFETCH(QString, tag);
        QFETCH(QStringList, pictures);
        EditorBench bench;
        // The palette may start with this item hidden, and a hidden item cannot be picked.
        bench.form.Picture1[bench.PaletteIndex(tag)].Visible = true;
        const int part = bench.Place(tag);
        // After placing the mode is idle and the part has no mark, so the right button would do
        // nothing without this click.
        bench.Click(part);  // selected
        const QString kind = tag.left(2);
        for (int turn = 1; turn <= 4; ++turn) {
            bench.Click(part, kRightButton);
            // Turn 1 gives 1 % 4 + 1 = 2, turn 3 gives 4, and turn 4 gives 0 + 1 = 1.
            const QString expected = kind + QString::number(turn % 4 + 1);
            QCOMPARE(bench.Cell(part).Tag, expected);
            QCOMPARE(bench.Box(1, TagBox).Text, expected);
            QCOMPARE(bench.Cell(part).Picture, pictures[turn - 1]);
        }
        QCOMPARE(bench.Store().EditMode, ModeSelected);
        QCOMPARE(bench.Cell(part).BorderStyle, 1);
    }

    // A carried part has no row to write to, so its turns live in the cell's tag alone. Placing it
    // copies the tag it has by then, here RR3 after two turns.
    void carriedPartTakesItsTurnsIntoItsRow() {
        EditorBench bench;
        const int part = bench.Pick(u"RR1"_s);
        bench.Click(part, kRightButton);
        bench.Click(part, kRightButton);
        QCOMPARE(bench.Store().PartCount, 0);
        QCOMPARE(bench.Cell(part).Picture, u"Part_RR3"_s);
        bench.Click(part);
        QCOMPARE(bench.Box(1, TagBox).Text, u"RR3"_s);
    }

    // Only the digits 1 to 4 are orientations. With 7 the right click leaves tag and picture
    // alone, yet it still copies the cell's tag to the row, which held RR1 until then.
    void tagWithoutOrientationIsNotTurned() {
        EditorBench bench;
        const int part = bench.Place(u"RR1"_s);
        bench.Click(part);
        bench.Cell(part).Tag = u"RR7"_s;
        bench.Click(part, kRightButton);
        QCOMPARE(bench.Cell(part).Tag, u"RR7"_s);
        QCOMPARE(bench.Cell(part).Picture, u"Part_RR1"_s);
        QCOMPARE(bench.Box(1, TagBox).Text, u"RR7"_s);
    }

    // The row belongs to the part by the store's own link, not by any text. Row 2 is given the
    // designation of row 1 and the label a number that fits neither, and still each write must
    // reach row 2.
    void editedDesignationStillWritesTheOwnRow() {
        EditorBench bench;
        bench.Place(u"RR1"_s);
        const int part = bench.Place(u"RR1"_s, 5600, 800);
        bench.Box(2, Designation).Text = u"R1"_s;
        bench.Store().Text2[part].Text = u"9"_s;
        bench.Click(part);
        bench.Click(part, kRightButton);
        // Snaps to 7200, 1600: 7250 + 320 = 7570 holds nine steps of 800, and 1650 + 320 = 1970
        // holds two.
        bench.Cell(part).Move(7250, 1650);
        bench.Click(part);
        QCOMPARE(bench.Box(2, TagBox).Text, u"RR2"_s);
        QCOMPARE(bench.Box(2, CellLeft).Text, u"7200"_s);
        QCOMPARE(bench.Box(1, TagBox).Text, u"RR1"_s);
        QCOMPARE(bench.Box(1, CellLeft).Text, u"4000"_s);
        DeletePart(bench.form, part, kDeleteKey, 0);  // deselected by the drop: ModeIdle
        QCOMPARE(bench.Box(2, PresentFlag).Text, u"1"_s);
        // The drop took the selection away and the key press just before was ignored, so the part
        // has to be selected again before Delete works.
        bench.Click(part);
        DeletePart(bench.form, part, kDeleteKey, 0);
        QCOMPARE(bench.Box(2, PresentFlag).Text, u"0"_s);
        QCOMPARE(bench.Box(1, PresentFlag).Text, u"1"_s);
    }

    // Two things must hold: the mode is ModeSelected and the key is 46. The shift state is passed
    // on but makes no difference.
    void deleteActsOnlyOnDeleteInModeSelected_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("shift");
        QTest::addColumn<bool>("deletes");
        QTest::newRow("selected, Delete") << 2 << 46 << 0 << true;
        QTest::newRow("selected, Shift+Delete") << 2 << 46 << 1 << true;
        QTest::newRow("selected, Ctrl+Delete") << 2 << 46 << 2 << true;
        QTest::newRow("selected, A") << 2 << 65 << 0 << false;
        QTest::newRow("selected, key 45") << 2 << 45 << 0 << false;
        QTest::newRow("idle, Delete") << 0 << 46 << 0 << false;
        QTest::newRow("carry, Delete") << 1 << 46 << 0 << false;
        QTest::newRow("calculated, Delete") << 3 << 46 << 0 << false;
    }
    void deleteActsOnlyOnDeleteInModeSelected() {
        QFETCH(int, mode);
        QFETCH(int, key);
        QFETCH(int, shift);
        QFETCH(bool, deletes);
        EditorBench bench;
        CircuitStore& store = bench.Store();
        bench.Place(u"RR1"_s);
        bench.Place(u"VD1"_s, 4800, 800);
        // The mark is there in all rows, so it is the mode and not the mark that lets Delete
        // through.
        bench.Click(1);  // shows the mark in every mode
        // Shown as a document may show them: Delete hides every box of the row.
        for (int n = 11; n <= 13; ++n) bench.Box(1, n).Visible = true;
        store.EditMode = static_cast<qint16>(mode);
        bench.form.MousePointer.clear();
        const Snapshot before(bench.form);

        DeletePart(bench.form, 1, key, shift);

        if (!deletes) {
            QVERIFY(Snapshot(bench.form) == before);
            // The snapshot holds no box texts, so the flag in the row needs its own check.
            QCOMPARE(bench.Box(1, PresentFlag).Text, u"1"_s);
            return;
        }
        QVERIFY(!bench.Cell(1).Visible);
        QVERIFY(!store.Text2[1].Visible);
        // Delete hides the cell but does not take the mark off.
        QCOMPARE(bench.Cell(1).BorderStyle, 1);
        // The row is kept with its number and only marked as absent, so the row numbers of the
        // other parts do not move.
        QCOMPARE(bench.Box(1, PresentFlag).Text, u"0"_s);
        QCOMPARE(bench.Box(1, RowNumber).Text, u"1"_s);
        for (int n = 1; n <= 13; ++n) QVERIFY(!bench.Box(1, n).Visible);
        // The lines below close up: the diode's row moves from 300 to 0, both in the box and in
        // the stored top.
        QCOMPARE(bench.Box(2, Designation).Top, 0.0f);
        QCOMPARE(store.ParamTop[2][Designation], 0);
        // Both counts include deleted parts, so they can serve as the highest index but not as the
        // number of parts still shown.
        QCOMPARE(store.PartCount, 2);
        QCOMPARE(store.PictureCount, 2);
        QCOMPARE(store.EditMode, ModeSelected);
        QCOMPARE(store.ActivePart, 1);
        QCOMPARE(bench.form.MousePointer, u"PointNN"_s);
        // A hidden cell receives no more events.
        bench.Click(1);
        // A click that got through would have taken the mark off, so the 1 shows that it was
        // ignored.
        QCOMPARE(bench.Cell(1).BorderStyle, 1);
    }

    // A part that was never placed has row 0, meaning none. Delete must then leave the table alone
    // and not change the row of another part.
    void deletingAPartWithoutARowHidesOnlyItsCell() {
        EditorBench bench;
        bench.Place(u"RR1"_s);
        const int loose = bench.Pick(u"RR1"_s, 5600, 800);
        // Set by hand, because the pick left the carry mode, in which Delete is ignored.
        bench.Store().EditMode = ModeSelected;
        DeletePart(bench.form, loose, kDeleteKey, 0);
        QVERIFY(!bench.Cell(loose).Visible);
        QVERIFY(!bench.Store().Text2[loose].Visible);
        QCOMPARE(bench.Box(1, PresentFlag).Text, u"1"_s);
        QVERIFY(bench.Box(1, Designation).Visible);
        QCOMPARE(bench.Store().PartCount, 1);
    }

    // A pick is accepted in every mode and ends in the same state, so an unfinished carry or
    // selection cannot block it.
    void pickCarriesANewPartOverThePaletteItem_data() {
        QTest::addColumn<int>("modeBefore");
        QTest::newRow("idle") << 0;
        QTest::newRow("carry") << 1;
        QTest::newRow("selected") << 2;
        QTest::newRow("calculated") << 3;
    }
    void pickCarriesANewPartOverThePaletteItem() {
        QFETCH(int, modeBefore);
        EditorBench bench;
        CircuitStore& store = bench.Store();
        bench.Place(u"RR1"_s);
        bench.Click(1);                                    // part 1 selected
        const int loose = bench.Pick(u"ED1"_s, 6000, 900);  // part 2, never placed
        store.EditMode = static_cast<qint16>(modeBefore);
        // For the selected mode part 1 is active, for the other modes the loose part 2. Either way
        // the pick has to hand over to part 3.
        store.ActivePart = static_cast<qint16>(modeBefore == ModeSelected ? 1 : loose);

        // Called directly and not through the bench's Pick, which would move the part and hide
        // where PickPart put it.
        PickPart(bench.form, bench.prompter, bench.PaletteIndex(u"JD1"_s));

        QCOMPARE(store.PictureCount, 3);
        QCOMPARE(bench.Cell(3).Left, 120.0f);
        QCOMPARE(bench.Cell(3).Top, 2520.0f);
        QCOMPARE(store.EditMode, ModeCarry);
        QCOMPARE(store.ActivePart, 3);
        // A row is made only when the part is placed, so a pick leaves PartCount at 1.
        QCOMPARE(store.OwnRowOf(3), 0);
        QCOMPARE(store.PartCount, 1);
        QCOMPARE(bench.Cell(3).Tag, u"JD1"_s);
        QCOMPARE(bench.Cell(3).Picture, u"Palette_JD1"_s);
        QVERIFY(bench.Cell(3).Visible);
        QCOMPARE(store.Text2[3].Text, u"1"_s);
        QVERIFY(store.Text2[3].Visible);
        // The label must lie above its own cell and the new cell above the older ones, or the
        // carried part would slip behind them.
        QVERIFY(store.Text2[3].ZOrder > bench.Cell(3).ZOrder);
        QVERIFY(bench.Cell(3).ZOrder > bench.Cell(2).ZOrder);
        QCOMPARE(bench.form.MousePointer, u"PointDD"_s);
        // Earlier parts stay as they were and no longer follow.
        QCOMPARE(bench.Cell(1).BorderStyle, 1);
        QCOMPARE(bench.Cell(2).Left, 6000.0f);
        QCOMPARE(store.Text2[2].Text, u"1"_s);
        // Only the active part follows the pointer. Part 2, which was carried before, and part 1,
        // which still shows its mark, stay where they are.
        DragPart(bench.form, 2, 0, 0);
        DragPart(bench.form, 1, 0, 0);
        QCOMPARE(bench.Cell(2).Left, 6000.0f);
        QCOMPARE(bench.Cell(1).Left, 4000.0f);
    }

    // The new cell lies exactly over its palette item at 960, 1680. The label is placed with it,
    // at 960 + 600 and 1680 + 20, although it stays hidden for this kind.
    void pickTakesThePaletteItemsPlace() {
        EditorBench bench;
        PickPart(bench.form, bench.prompter, bench.PaletteIndex(u"UG1"_s));
        const PictureBox& cell = bench.Cell(1);
        QCOMPARE(cell.Left, 960.0f);
        QCOMPARE(cell.Top, 1680.0f);
        QCOMPARE(bench.Store().Text2[1].Left, 1560.0f);
        QCOMPARE(bench.Store().Text2[1].Top, 1700.0f);
        QVERIFY(!bench.Store().Text2[1].Visible);
        QCOMPARE(bench.Store().KindCounter[10], 1);
    }

    // The handler checks the index as well as the visibility, so -1 and 20 are ignored like a
    // hidden item and nothing is read outside the palette.
    void pickOnAHiddenOrMissingItemDoesNothing_data() {
        QTest::addColumn<int>("index");
        QTest::newRow("ES1 hidden") << 1;
        QTest::newRow("OS1 hidden") << 17;
        QTest::newRow("below") << -1;
        QTest::newRow("above") << 20;
    }
    void pickOnAHiddenOrMissingItemDoesNothing() {
        QFETCH(int, index);
        EditorBench bench;
        const Snapshot before(bench.form);
        PickPart(bench.form, bench.prompter, index);
        QVERIFY(Snapshot(bench.form) == before);
        // Counters are compared with a zeroed array because the snapshot does not hold them. An
        // ignored pick must not use up a number.
        QVERIFY(bench.Store().KindCounter == decltype(bench.Store().KindCounter){});
    }

    // The pointer is given relative to the cell, whose centre is 400, 400, and the part moves by
    // half the distance from there. For x = 799 that is (799 - 400) / 2 = 199.5, and for y = 650
    // it is 125.
    void dragMovesHalfWayToThePointer_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<float>("dx");
        QTest::addColumn<float>("dy");
        for (int mode : {1, 2}) {
            const char* name = mode == 1 ? "carried" : "selected";
            QTest::addRow("%s at centre", name) << mode << 400.0f << 400.0f << 0.0f << 0.0f;
            QTest::addRow("%s at corner", name) << mode << 0.0f << 0.0f << -200.0f << -200.0f;
            QTest::addRow("%s right, below", name) << mode << 799.0f << 650.0f << 199.5f << 125.0f;
        }
    }
    void dragMovesHalfWayToThePointer() {
        QFETCH(int, mode);
        QFETCH(float, x);
        QFETCH(float, y);
        QFETCH(float, dx);
        QFETCH(float, dy);
        EditorBench bench;
        const int part = mode == ModeCarry ? bench.Pick(u"RR1"_s) : bench.Place(u"RR1"_s);
        if (mode == ModeSelected) bench.Click(part);
        // Put out of place on purpose: the label must be set anew from the cell, at 600 and 20
        // from its corner, and not just shifted by the same amount.
        bench.Store().Text2[part].Move(0, 0);
        bench.form.MousePointer.clear();

        DragPart(bench.form, part, x, y);

        QCOMPARE(bench.Cell(part).Left, 4000 + dx);
        QCOMPARE(bench.Cell(part).Top, 800 + dy);
        QCOMPARE(bench.Store().Text2[part].Left, 4600 + dx);
        QCOMPARE(bench.Store().Text2[part].Top, 820 + dy);
        QCOMPARE(bench.form.MousePointer, u"PointDD"_s);
        // Dragging does not write the table. The row keeps the old place until a click settles the
        // part.
        if (mode == ModeSelected) QCOMPARE(bench.Box(1, CellLeft).Text, u"4000"_s);
    }

    // Two reasons to ignore a drag, tested one at a time: the mode is neither carry nor selected,
    // or the part is not the active one.
    void dragIgnoresOtherPartsAndModes_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("overActive");
        QTest::newRow("idle, active") << 0 << true;
        QTest::newRow("calculated, active") << 3 << true;
        QTest::newRow("carry, another part") << 1 << false;
        QTest::newRow("selected, another part") << 2 << false;
    }
    void dragIgnoresOtherPartsAndModes() {
        QFETCH(int, mode);
        QFETCH(bool, overActive);
        EditorBench bench;
        bench.Place(u"RR1"_s);
        bench.Place(u"RR1"_s, 5600, 800);
        bench.Store().ActivePart = 2;
        bench.Store().EditMode = static_cast<qint16>(mode);
        bench.form.MousePointer.clear();
        const Snapshot before(bench.form);
        DragPart(bench.form, overActive ? 2 : 1, 0, 0);
        QVERIFY(Snapshot(bench.form) == before);
    }

    // In carry mode the clicked part counts, not the carried one. A placed part already has a row,
    // so it is only settled again, and a second row for it would be wrong.
    void carryClickOnAPlacedPartDropsIt() {
        EditorBench bench;
        CircuitStore& store = bench.Store();
        const int placed = bench.Place(u"RR1"_s);
        const int carried = bench.Pick(u"VD1"_s, 8000, 800);
        // Lands on 6400, 2400: 6500 + 320 = 6820 holds eight steps of 800, and 2500 + 320 = 2820
        // holds three.
        bench.Cell(placed).Move(6500, 2500);

        bench.Click(placed);

        QCOMPARE(store.PartCount, 1);
        QVERIFY(!store.Prm[0].Exists(2));
        QCOMPARE(store.OwnRowOf(placed), 1);
        QCOMPARE(bench.Cell(placed).Left, 6400.0f);
        QCOMPARE(bench.Cell(placed).Top, 2400.0f);
        QCOMPARE(bench.Box(1, CellLeft).Text, u"6400"_s);
        QCOMPARE(bench.Box(1, CellTop).Text, u"2400"_s);
        // The click ends the carry although the carried part was not placed. That part stays
        // loose, without a row and where it was.
        QCOMPARE(store.EditMode, ModeIdle);
        QCOMPARE(bench.form.MousePointer, u"PointNN"_s);
        QCOMPARE(store.OwnRowOf(carried), 0);
        QCOMPARE(bench.Cell(carried).Left, 8000.0f);
        QCOMPARE(TableLines(store), 1);
        // The carried part can still be placed later.
        store.EditMode = ModeCarry;
        // In the idle mode left by the drop this click would not place the part, so the carry mode
        // was restored first. The part then gets the next free row, 2.
        bench.Click(carried);
        QCOMPARE(store.OwnRowOf(carried), 2);
    }

    // The clicked loose part gets the row, with its own number 1, while ActivePart still names the
    // part that was being carried.
    void carryClickOnAnotherLoosePartPlacesIt() {
        EditorBench bench;
        const int loose = bench.Pick(u"RR1"_s, 4000, 800);
        const int carried = bench.Pick(u"RR1"_s, 5600, 800);
        bench.Click(loose);
        QCOMPARE(bench.Store().OwnRowOf(loose), 1);
        QCOMPARE(bench.Store().OwnRowOf(carried), 0);
        QCOMPARE(bench.Box(1, Designation).Text, u"R1"_s);
        QCOMPARE(bench.Store().ActivePart, carried);
        QCOMPARE(bench.Store().EditMode, ModeIdle);
    }

    void placementPastTheTableIsRefused_data() {
        QTest::addColumn<QString>("fill");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("refused");
        QTest::newRow("row 200") << u"UU1"_s << 199 << u"RR1"_s << false;
        QTest::newRow("row 201") << u"UU1"_s << 200 << u"RR1"_s << true;
        QTest::newRow("row 201 without a line") << u"ZZ1"_s << 200 << u"UU1"_s << true;
        QTest::newRow("line 110") << u"RR1"_s << 109 << u"VD1"_s << false;
        QTest::newRow("line 111") << u"RR1"_s << 110 << u"AD1"_s << true;
        QTest::newRow("no line after 110") << u"RR1"_s << 110 << u"ZZ1"_s << false;
    }
    void placementPastTheTableIsRefused() {
        QFETCH(QString, fill);
        QFETCH(int, count);
        QFETCH(QString, tag);
        QFETCH(bool, refused);
        EditorBench bench;
        CircuitStore& store = bench.Store();
        // All the parts go to the same spot, as only the number of rows and lines matters here.
        for (int i = 0; i < count; ++i) bench.Place(fill);
        QCOMPARE(store.PartCount, count);
        QVERIFY(bench.prompter.told.isEmpty());
        // Off the grid, so that a refusal which had already snapped the part would show in the
        // snapshot.
        const int part = bench.Pick(tag, 4100, 900);
        const Snapshot before(bench.form);

        bench.Click(part);

        QCOMPARE(bench.prompter.told.size(), refused ? 1 : 0);
        if (!refused) {
            QCOMPARE(store.PartCount, count + 1);
            QVERIFY(store.TableHeight <= 32700);
            return;
        }
        QVERIFY(Snapshot(bench.form) == before);
        // A refused part is still carried, so nothing is lost and it can be placed once there is
        // room.
        QCOMPARE(store.EditMode, ModeCarry);
        QCOMPARE(store.OwnRowOf(part), 0);
        QVERIFY(!store.Prm[0].Exists(count + 1));
        QCOMPARE(bench.Cell(part).Left, 4100.0f);
    }

    // Deleting gives back a line but not a row: after one deletion and one new part there are 110
    // lines again, but 111 rows. Only clearing the circuit gives the rows back.
    void freedLinesAndClearingMakeRoomAgain() {
        EditorBench bench;
        CircuitStore& store = bench.Store();
        for (int i = 0; i < 110; ++i) bench.Place(u"RR1"_s);
        QCOMPARE(store.TableHeight, 32700);
        bench.Delete(50);
        QCOMPARE(store.TableHeight, 32400);
        bench.Place(u"RR1"_s);
        QCOMPARE(store.PartCount, 111);
        QCOMPARE(store.TableHeight, 32700);
        QVERIFY(bench.prompter.told.isEmpty());

        ClearCircuit(store);
        // Exactly the full 200 rows, so a single row left over from before the clear would cause a
        // refusal.
        for (int i = 0; i < 200; ++i) bench.Place(u"UU1"_s);
        QCOMPARE(store.PartCount, 200);
        QVERIFY(bench.prompter.told.isEmpty());
    }
};

// As the handlers are called as plain functions, no window system is needed and a QCoreApplication
// will do.
QTEST_GUILESS_MAIN(TestEditing)
#include "tst_editing.moc"
