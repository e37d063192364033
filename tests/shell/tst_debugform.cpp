/*
 * Calls the pick, drag and snap functions of Form5 directly, without widgets, and reads the
 * outcome from the form's fields. A pick sets DragMode to 2 and records the picture; drags from
 * that picture then move it, and a left press snaps it to the grid of the test field and sets
 * DragMode to 1. The order matters, because drags and presses outside mode 2 must leave the
 * picture where it is. Filling the test texts is checked separately.
 */
#include "shell/debugform.h"

#include <QTest>

using namespace Qt::StringLiterals;
using kor::shell::Form5;

namespace {

// The corner of the test field in twips, from which the snap grid of 800 is counted.
constexpr kor::Twips kFieldLeft = 4440;
constexpr kor::Twips kFieldTop = 120;

void LeftPress(Form5& form, int index) { kor::shell::DebugSnapPicture(form, index, 1, 0, 0, 0); }

}  // namespace

class TestDebugForm : public QObject {
    Q_OBJECT

private slots:
    void fillTestTextsSkipsTheMissingElement() {
        Form5 form;
        QVERIFY(!form.Text1.Exists(1));
        kor::shell::FillTestTexts(form);
        QCOMPARE(form.Text1[0].Text, u"IstText0"_s);
        QCOMPARE(form.Text1[2].Text, u"IstText2"_s);
        // Asked again at the end, since neither filling nor reading the neighbours may create
        // element 1.
        QVERIFY(!form.Text1.Exists(1));
    }

    void pickTakesTheDoubleClickedPicture() {
        Form5 form;
        // A copy, so the later comparison shows whether the pick itself moved the picture.
        const kor::PictureBox before = form.Picture1[4];
        kor::shell::DebugPickPicture(form, 4);
        QCOMPARE(form.DragMode, qint16(2));
        QCOMPARE(form.PickedIndex, qint16(4));
        QCOMPARE(form.MousePointer, u"PointDD"_s);
        QCOMPARE(form.FieldLeft, qint16(kFieldLeft));
        QCOMPARE(form.FieldTop, qint16(kFieldTop));
        const kor::PictureBox& picked = form.Picture1[4];
        QCOMPARE(picked.Left, before.Left);
        QCOMPARE(picked.Top, before.Top);
        QVERIFY(picked.Visible);
        for (int i = 0; i <= 5; ++i) {
            // Strictly above the other five, so an equal ZOrder fails too.
            if (i != 4) QVERIFY(form.Picture1[i].ZOrder < picked.ZOrder);
        }
    }

    // Offsets from the test field's corner, the same on both axes.
    void snapMovesOnFromHalfACell_data() {
        // The rows fit floor((offset + 400) / 800) * 800. A tie goes towards the larger coordinate
        // on both sides of the corner: 400 gives 800, but -400 gives 0 and only -401 gives -800.
        QTest::addColumn<float>("offset");
        QTest::addColumn<float>("snapped");
        QTest::newRow("on a line") << 1600.0f << 1600.0f;
        QTest::newRow("just under half a cell") << 399.0f << 0.0f;
        QTest::newRow("half a cell") << 400.0f << 800.0f;
        QTest::newRow("just under one and a half") << 1199.0f << 800.0f;
        QTest::newRow("one and a half") << 1200.0f << 1600.0f;
        QTest::newRow("half a cell before the corner") << -400.0f << 0.0f;
        QTest::newRow("more than half before") << -401.0f << -800.0f;
    }
    void snapMovesOnFromHalfACell() {
        QFETCH(float, offset);
        QFETCH(float, snapped);
        Form5 form;
        // The pick must come first, as a press snaps only in mode 2.
        kor::shell::DebugPickPicture(form, 3);
        form.Picture1[3].Move(kFieldLeft + offset, kFieldTop + offset);
        LeftPress(form, 3);
        QCOMPARE(form.Picture1[3].Left, kFieldLeft + snapped);
        QCOMPARE(form.Picture1[3].Top, kFieldTop + snapped);
        QCOMPARE(form.DragMode, qint16(1));
    }

    void snapNeedsAPickAndTheLeftButton_data() {
        QTest::addColumn<bool>("picked");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("pressesBefore");
        // The mode expected afterwards: 0 never picked, 2 still following the pointer, 1 already
        // dropped.
        QTest::addColumn<int>("dragMode");
        QTest::newRow("no pick") << false << 1 << 0 << 0;
        QTest::newRow("right button") << true << 2 << 0 << 2;
        QTest::newRow("already snapped") << true << 1 << 1 << 1;
    }
    void snapNeedsAPickAndTheLeftButton() {
        QFETCH(bool, picked);
        QFETCH(int, button);
        QFETCH(int, pressesBefore);
        QFETCH(int, dragMode);
        Form5 form;
        if (picked) kor::shell::DebugPickPicture(form, 0);
        for (int i = 0; i < pressesBefore; ++i) LeftPress(form, 0);
        // Off the grid on both axes: a snap would turn 450 into 800 and 50 into 0, so a press that
        // is wrongly accepted shows up in Left and in Top.
        form.Picture1[0].Move(kFieldLeft + 450, kFieldTop + 50);
        kor::shell::DebugSnapPicture(form, 0, button, 0, 0, 0);
        QCOMPARE(form.Picture1[0].Left, kFieldLeft + 450);
        QCOMPARE(form.Picture1[0].Top, kFieldTop + 50);
        QCOMPARE(form.DragMode, qint16(dragMode));
    }

    void dragKeepsThePointerAtTheCentre() {
        Form5 form;
        kor::shell::DebugPickPicture(form, 2);
        // The pointer position is relative to the picture, whose centre is at (400, 400). Pointing
        // at (500, 300) therefore moves it by (100, -100).
        kor::shell::DebugDragPicture(form, 2, 0, 0, 500, 300);
        QCOMPARE(form.Picture1[2].Left, 1080.0f + 100);
        QCOMPARE(form.Picture1[2].Top, 840.0f - 100);
        // The position recorded is the one from before the move.
        QCOMPARE(form.PickedLeft, qint16(1080));
        QCOMPARE(form.PickedTop, qint16(840));
    }

    void dragOnlyMovesThePickedPictureWhileFollowing_data() {
        QTest::addColumn<bool>("picked");
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("snapped");
        QTest::newRow("before any pick") << false << 0 << false;
        QTest::newRow("from another picture") << true << 5 << false;
        QTest::newRow("after the snap") << true << 2 << true;
    }
    void dragOnlyMovesThePickedPictureWhileFollowing() {
        QFETCH(bool, picked);
        QFETCH(int, from);
        QFETCH(bool, snapped);
        Form5 form;
        if (picked) kor::shell::DebugPickPicture(form, 2);
        if (snapped) LeftPress(form, 2);
        const int index = form.PickedIndex;
        // Taken after the snap, if there is one. Picture 2 then stands at (1240, 920): 1080 - 4440
        // = -3360 snaps to -3200, and 840 - 120 = 720 snaps to 800.
        const kor::PictureBox before = form.Picture1[index];
        kor::shell::DebugDragPicture(form, from, 0, 0, 700, 700);
        QCOMPARE(form.Picture1[index].Left, before.Left);
        QCOMPARE(form.Picture1[index].Top, before.Top);
        // In the row that drags from picture 5, the picture sending the event must stay put as
        // well as the picked one.
        QCOMPARE(form.Picture1[5].Left, 1080.0f);
        QCOMPARE(form.PickedLeft, qint16(before.Left));
        QCOMPARE(form.PickedTop, qint16(before.Top));
    }

    void pickDragAndSnapEndOnTheFieldGrid() {
        Form5 form;
        kor::shell::DebugPickPicture(form, 1);
        // Written as centre plus travel. The second drag starts from where the first one left the
        // picture, so the travels add up.
        kor::shell::DebugDragPicture(form, 1, 0, 0, 400 + 3500, 400 + 1000);
        kor::shell::DebugDragPicture(form, 1, 0, 0, 400 + 500, 400 - 20);
        LeftPress(form, 1);
        // From (120, 2520) by (4000, 980): 4120 - 4440 = -320 and 3500 - 120 = 3380.
        QCOMPARE(form.Picture1[1].Left, kFieldLeft);
        // 3380 is 180 past the line at 3200 and short of 3600, where it would move on to 4000. The
        // -320 is less than half a cell before the corner, so Left ends on the corner itself.
        QCOMPARE(form.Picture1[1].Top, kFieldTop + 3200);
    }
};

QTEST_GUILESS_MAIN(TestDebugForm)
#include "tst_debugform.moc"
