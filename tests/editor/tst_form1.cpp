/*
 * Compares a newly built Form1 with literal tables of captions, places and visibility, and calls
 * the editor's free functions directly in place of user events. The tests that need a window
 * construct their own Form1, so a change made by one cannot reach the next. A function ending in
 * _data fills the rows for the slot of the same name, and the QFETCH names there must match its
 * addColumn names. The main macro starts a core application without a GUI, and pictures are
 * compared by name alone.
 */
#include "editor/form1.h"

#include <QLineF>
#include <QRectF>
#include <QTest>

#include <vector>

using namespace Qt::StringLiterals;
using kor::editor::Form1;

namespace {

// The control is held by reference, so the Form1 it belongs to must outlive the entry; the name
// serves the failure text.
struct Placed {
    QString name;
    const kor::Control& control;
    QRectF place;  // Left, Top, Width, Height in twips
};

QString Listed(const QRectF& r) {
    return u"(%1, %2) %3 x %4"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Gathers the four fields into one rectangle so that a place is compared in a single step.
QRectF PlaceOf(const kor::Control& c) { return QRectF(c.Left, c.Top, c.Width, c.Height); }

}  // namespace

class TestForm1 : public QObject {
    Q_OBJECT

private slots:
    void loadHandlerMaximisesAndRecordsTheRestoredPlacement() {
        Form1 form;
        // A minimum other than 0 goes in first, so the check for 0 below passes only if
        // BuildCatalog sets it.
        form.VScroll1.SetMin(-50);
        kor::editor::BuildCatalog(form);
        QVERIFY(form.Maximized);
        QCOMPARE(form.Left, 1000.0f);
        QCOMPARE(form.Top, 1000.0f);
        QCOMPARE(form.Width, 10000.0f);
        QCOMPARE(form.Height, 11500.0f);
        QCOMPARE(form.VScroll1.Min(), 0);
        // A missing row turns into 0 here, and into an empty string on the next line; neither
        // equals the expected value, so it shows as an ordinary mismatch.
        QCOMPARE(form.Catalog.FindKindRow(u"RR1"_s).value_or(0), 5);
        QCOMPARE(form.Poles.FindPoleRow(u"RR1"_s).value_or(QString()), u"SN"_s);
    }

    // No handler runs here: these are the values the constructor leaves. The mode box test starts
    // from them too, with Check1 at 1 and Check2 at 0.
    void designState() {
        const Form1 form;
        QCOMPARE(form.Caption, u"KOR1_01_DC"_s);
        QCOMPARE(form.Check1.Value, 1);
        QCOMPARE(form.Check2.Value, 0);
        QVERIFY(!form.Frame2.Visible && !form.Check3.Visible && !form.Check4.Visible);
        QVERIFY(!form.Command7.Visible);
        QCOMPARE(form.Command1.Caption, u"Calcu-  late"_s);
        QCOMPARE(form.Label2[3].Caption, u"К А С С А  "_s);
        QCOMPARE(form.Label1.Caption.size(), 100);
        // The word fills indexes 71 to 78 of the 100 characters, so adding or dropping a character
        // before it fails both checks.
        QCOMPARE(form.Label1.Caption.indexOf(u"Параметр"_s), 71);
        int shown = 0;
        for (const auto& item : form.Picture1) shown += item.Visible ? 1 : 0;
        // The 11 agrees with the rows marked true in paletteAsTabled; showing or hiding an item
        // means changing both.
        QCOMPARE(shown, 11);
        QCOMPARE(form.Picture1[17].Tag, u"OS1"_s);
        QVERIFY(!form.Picture1[17].Visible);
        QCOMPARE(form.store.Text2.Template().Text, u"1"_s);
        QCOMPARE(form.store.Prm[9].Template().Left, 1140.0f);
    }

    // Every design control where the window's design puts it; the mode boxes within their frame.
    void designPlacesEveryControl() {
        const Form1 form;
        const kor::editor::CircuitStore& store = form.store;
        std::vector<Placed> expected{
            {u"Shape3"_s, form.Shape3, {60, 0, 2595, 6795}},
            {u"Label2(3)"_s, form.Label2[3], {840, 60, 1395, 255}},
            {u"Label2(0)"_s, form.Label2[0], {120, 360, 975, 255}},
            {u"Label2(1)"_s, form.Label2[1], {720, 540, 1275, 315}},
            {u"Label2(2)"_s, form.Label2[2], {1740, 360, 915, 255}},
            {u"Command3"_s, form.Command3, {2745, 120, 675, 615}},
            {u"Command6"_s, form.Command6, {2745, 840, 675, 615}},
            {u"Command1"_s, form.Command1, {2745, 1560, 675, 675}},
            {u"Command5"_s, form.Command5, {2745, 2400, 675, 555}},
            {u"Command4"_s, form.Command4, {2745, 3120, 675, 495}},
            {u"Command2"_s, form.Command2, {2745, 3840, 675, 555}},
            {u"Command7"_s, form.Command7, {2760, 4560, 495, 495}},
            {u"Frame2"_s, form.Frame2, {2640, 4800, 735, 1035}},
            {u"Check2"_s, form.Check2, {60, 600, 615, 255}},
            {u"Check1"_s, form.Check1, {60, 840, 615, 255}},
            {u"Check4"_s, form.Check4, {2760, 6000, 1815, 495}},
            {u"Check3"_s, form.Check3, {2760, 6360, 1935, 495}},
            {u"Shape2"_s, form.Shape2, {3480, 0, 15135, 10815}},
            {u"Shape4"_s, form.Shape4, {60, 7020, 3135, 3855}},
            {u"Label1"_s, form.Label1, {60, 7080, 3315, 495}},
            {u"Frame1"_s, form.Frame1, {120, 7560, 2955, 3255}},
            {u"VScroll1"_s, form.VScroll1, {2760, 7560, 255, 3255}},
            {u"Picture2(0)"_s, store.Picture2.Template(), {960, 5880, 800, 800}},
            {u"Text2(0)"_s, store.Text2.Template(), {1380, 6180, 315, 255}},
        };
        // The boxes of a parameter row: Left, Top, Width, Height of Prm0 to Prm22.
        const QRectF boxes[] = {
            {0, 480, 435, 315},     {60, 480, 255, 315},    {120, 480, 255, 315},
            {60, 120, 435, 315},    {180, 480, 195, 285},   {180, 480, 255, 285},
            {240, 480, 255, 285},   {240, 480, 255, 285},   {540, 120, 555, 285},
            {1140, 120, 795, 315},  {1980, 120, 615, 285},  {540, 420, 555, 285},
            {1140, 420, 795, 285},  {1980, 420, 555, 285},  {540, 720, 555, 285},
            {1140, 720, 795, 285},  {1980, 720, 555, 285},  {540, 1020, 555, 285},
            {1140, 1020, 795, 285}, {1980, 1020, 555, 285}, {540, 1320, 555, 285},
            {1140, 1320, 795, 285}, {1980, 1320, 555, 285},
        };
        // The index ties row n of boxes to Prm[n], so their order matters: row 9, {1140, 120, 795,
        // 315}, belongs to Prm9. The 23 is written out and must stay equal to the number of rows.
        for (int n = 0; n < 23; ++n) {
            expected.push_back({u"Prm%1(0)"_s.arg(n), store.Prm[n].Template(), boxes[n]});
        }
        // Misplaced controls are gathered and reported together, one to a line, so a single run
        // shows them all instead of stopping at the first.
        QStringList wrong;
        for (const Placed& p : expected) {
            if (PlaceOf(p.control) != p.place) {
                wrong << p.name + u" at "_s + Listed(PlaceOf(p.control)) + u", expected "_s +
                             Listed(p.place);
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
        QCOMPARE(form.Shape3.BorderWidth, 2);
        QCOMPARE(form.Shape2.BorderWidth, 3);
        QCOMPARE(form.Shape4.BorderWidth, 2);
        // Line1 is given by two end points rather than Left, Top, Width and Height, so it stays
        // out of the table.
        QCOMPARE(QLineF(form.Line1.X1, form.Line1.Y1, form.Line1.X2, form.Line1.Y2),
                 QLineF(60, 7500, 3180, 7500));
    }

    // Row i of the table must describe Picture1[i]. Neighbours lie 840 twips apart (120, 960, 1800
    // across and 840, 1680, 2520 down), which leaves 40 between pictures of 800. Hidden items must
    // be in place as well.
    void paletteAsTabled() {
        struct Item {
            const char16_t* tag;
            int left;
            int top;
            bool shown;
            const char16_t* picture;
        };
        // clang-format off
        const Item items[20] = {
            {u"ED1", 120, 840, true, u"Part_ED1"},       {u"ES1", 120, 1680, false, u"Part_ES1"},
            {u"JD1", 120, 2520, true, u"Palette_JD1"},   {u"JS1", 120, 3360, false, u"Part_JS1"},
            {u"RR1", 120, 4200, true, u"Part_RR1"},      {u"LL1", 120, 5040, false, u"Palette_LL1"},
            {u"CC1", 120, 5880, false, u"Palette_CC1"},  {u"UU1", 960, 840, true, u"Part_UU1"},
            {u"UG1", 960, 1680, true, u"Part_UG1"},      {u"US1", 960, 2520, true, u"Part_US1"},
            {u"UX1", 960, 3360, true, u"Part_UX1"},      {u"VD1", 1800, 840, true, u"Part_VD1"},
            {u"VS1", 1800, 1680, false, u"Part_VS1"},    {u"AD1", 1800, 2520, true, u"Part_AD1"},
            {u"AS1", 1800, 3360, false, u"Part_AS1"},    {u"WW1", 1800, 4200, false, u"Palette_WW1"},
            {u"FI1", 1800, 5040, false, u"Palette_FI1"}, {u"OS1", 1800, 5880, false, u"Palette_OS1"},
            {u"ZZ1", 960, 4200, true, u"Part_ZZ1"},      {u"UN1", 960, 5040, true, u"Part_UN1"},
        };
        // clang-format on
        const Form1 form;
        for (int i = 0; i < 20; ++i) {
            const kor::PictureBox& item = form.Picture1[i];
            // The same checks run 20 times, so the failure text has to say which item was meant.
            const QString name = u"item %1"_s.arg(i);
            QVERIFY2(item.Tag == QString::fromUtf16(items[i].tag), qPrintable(name));
            QVERIFY2(PlaceOf(item) == QRectF(items[i].left, items[i].top, 800, 800),
                     qPrintable(name + u" at "_s + Listed(PlaceOf(item))));
            QVERIFY2(item.Visible == items[i].shown, qPrintable(name));
            // This name need not be the one GlyphPicture gives for the tag: LL1 has Palette_LL1
            // here, while glyphPictures expects none for it.
            QVERIFY2(item.Picture == QString::fromUtf16(items[i].picture), qPrintable(name));
            QCOMPARE(item.BorderStyle, 0);
        }
    }

    void modeBoxesKeepExactlyOneChecked_data() {
        QTest::addColumn<bool>("clickFirst");  // which box the user clicked
        QTest::addColumn<int>("newValue");     // the clicked box's value after the click
        QTest::newRow("check Check1") << true << 1;
        QTest::newRow("uncheck Check1") << true << 0;
        QTest::newRow("check Check2") << false << 1;
        QTest::newRow("uncheck Check2") << false << 0;
    }
    void modeBoxesKeepExactlyOneChecked() {
        QFETCH(bool, clickFirst);
        QFETCH(int, newValue);
        Form1 form;
        if (clickFirst) {
            // Calling a handler directly does not toggle the box, so the click's value is set by
            // hand first. For "uncheck Check1" the boxes go from 1 and 0 to 0 and 0, and after
            // both calls they must stand at 0 and 1.
            form.Check1.Value = newValue;
            kor::editor::SetDcMode(form);
            // The platform may raise the other box's click for that change: it settles there.
            kor::editor::SetAcMode(form);
        } else {
            form.Check2.Value = newValue;
            kor::editor::SetAcMode(form);
            kor::editor::SetDcMode(form);
        }
        // A sum of 1 rules out both boxes on and both off. The next check rules out a handler that
        // gets there by undoing the user's click.
        QCOMPARE(form.Check1.Value + form.Check2.Value, 1);
        QCOMPARE(clickFirst ? form.Check1.Value : form.Check2.Value, newValue);
    }

    // Rows with an empty picture expect no result: three kinds without a glyph, a digit above 4,
    // and a tag of four characters.
    void glyphPictures_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("picture");
        QTest::newRow("RR2") << u"RR2"_s << u"Part_RR2"_s;
        QTest::newRow("UN4") << u"UN4"_s << u"Part_UN4"_s;
        QTest::newRow("LL1 has none") << u"LL1"_s << QString();
        QTest::newRow("WW2 has none") << u"WW2"_s << QString();
        QTest::newRow("OS1 has none") << u"OS1"_s << QString();
        QTest::newRow("digit 5") << u"RR5"_s << QString();
        QTest::newRow("too long") << u"RR11"_s << QString();
    }
    void glyphPictures() {
        QFETCH(QString, tag);
        QFETCH(QString, picture);
        QCOMPARE(kor::editor::GlyphPicture(tag).value_or(QString()), picture);
    }
};

// The class is defined in a source file, so the moc output has to be included after it; otherwise
// the Q_OBJECT members would lack their definitions at link time.
QTEST_GUILESS_MAIN(TestForm1)
#include "tst_form1.moc"
